/*
 * Lays out a 44-byte header and then the samples in one buffer of exact size; a single write
 * position moves through it, so the order of the calls is the layout of the file.
 */
#include "engine/audio/wav_image.hpp"

#include <string_view>

namespace engine {

namespace {
// Writes little-endian fields into a buffer sized up front.
class Writer {
  public:
    explicit Writer(std::vector<std::uint8_t>& out) : out_(out) {}
    void u32(std::uint32_t v) {
        for (int i = 0; i < 4; ++i) out_[at_++] = static_cast<std::uint8_t>(v >> (8 * i));
    }
    void u16(std::uint16_t v) {
        out_[at_++] = static_cast<std::uint8_t>(v);
        out_[at_++] = static_cast<std::uint8_t>(v >> 8);
    }
    void tag(std::string_view tag) {
        for (char c : tag) out_[at_++] = static_cast<std::uint8_t>(c);
    }

  private:
    std::vector<std::uint8_t>& out_;
    // Nothing here grows the buffer, so the fields written must add up to its size.
    std::size_t at_ = 0;
};
}  // namespace

std::vector<std::uint8_t> wavImage(const std::vector<std::int16_t>& samples, int sampleRate) {
    constexpr std::uint16_t kChannels = 1;
    constexpr std::uint16_t kBytesPerSample = 2;
    constexpr std::uint32_t kHeaderBytes = 44;
    auto dataBytes = static_cast<std::uint32_t>(samples.size() * kBytesPerSample);
    std::vector<std::uint8_t> out(kHeaderBytes + dataBytes);
    Writer w(out);
    w.tag("RIFF");
    // Leaves out the first 8 bytes, the tag and this field: 100 samples give 44 - 8 + 200 = 236.
    w.u32(kHeaderBytes - 8 + dataBytes);
    w.tag("WAVE");
    w.tag("fmt ");
    w.u32(16);
    w.u16(1);  // PCM
    w.u16(kChannels);
    w.u32(static_cast<std::uint32_t>(sampleRate));
    w.u32(static_cast<std::uint32_t>(sampleRate) * kChannels * kBytesPerSample);
    w.u16(kChannels * kBytesPerSample);
    w.u16(16);
    w.tag("data");
    w.u32(dataBytes);
    // The cast keeps the bit pattern, so -2 is stored as FE FF.
    for (std::int16_t s : samples) w.u16(static_cast<std::uint16_t>(s));
    return out;
}

}  // namespace engine
