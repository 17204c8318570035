#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

// The ids the encoder gave to texts, by value. The keys are views of the record's own texts,
// which outlive the encoder. Open addressing with a cheap hash: looking texts up is most of
// the encoder's work.
class NrbfTextIds {
  public:
    struct Slot {
        std::string_view text;
        std::int32_t id = 0;
        bool used = false;
    };

    // The slot holding the text, or a free slot where it belongs.
    Slot& find(std::string_view text) {
        if (slots_.empty()) slots_.resize(64);
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t at = hash(text) & mask;; at = (at + 1) & mask) {
            Slot& slot = slots_[at];
            if (!slot.used || slot.text == text) return slot;
        }
    }

    // Fills a free slot returned by find; the slot must not be used after this call.
    void add(Slot& slot, std::string_view text, std::int32_t id) {
        slot = {text, id, true};
        if (++count_ * 2 > slots_.size()) grow();
    }

  private:
    static std::size_t hash(std::string_view text) {
        std::uint64_t h = 0x9E3779B97F4A7C15ull ^ text.size();
        const char* data = text.data();
        std::size_t left = text.size();
        for (; left >= 8; left -= 8, data += 8) {
            std::uint64_t word = 0;
            std::memcpy(&word, data, 8);
            h = (h ^ word) * 0xFF51AFD7ED558CCDull;
            h ^= h >> 32;
        }
        std::uint64_t tail = 0;
        std::memcpy(&tail, data, left);
        h = (h ^ tail) * 0xC4CEB9FE1A85EC53ull;
        h ^= h >> 29;
        return static_cast<std::size_t>(h);
    }

    void grow() {
        std::vector<Slot> old(slots_.size() * 2);
        old.swap(slots_);
        for (const Slot& slot : old) {
            if (slot.used) find(slot.text) = slot;
        }
    }

    std::vector<Slot> slots_;
    std::size_t count_ = 0;
};
