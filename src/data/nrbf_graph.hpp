#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "data/nrbf_format.hpp"

// The objects of an NRBF stream as read, before they are matched to a save record. Member
// values are not copied out: each object knows where its content lies in the stream, which
// has been checked, and texts are views into it. A graph lives no longer than its bytes.

// One member of a class record: its name, member type and additional type information.
struct NrbfMemberInfo {
    std::string_view name;
    NrbfMemberType type = NrbfMemberType::Primitive;
    NrbfPrimitive primitive = NrbfPrimitive::Int32;  // for Primitive and PrimitiveArray
    std::string_view className;                      // for SystemClass and Class
};

struct NrbfClassInfo {
    std::string_view name;
    std::vector<NrbfMemberInfo> members;
};

// A non-null element of an element array, by position.
struct NrbfElement {
    std::int32_t position = 0;
    std::int32_t id = 0;
};

struct NrbfObject {
    enum class Kind : std::uint8_t { Class, String, PrimitiveArray, ElementArray };
    Kind kind = Kind::Class;
    bool singleDimension = true;                         // arrays: one dimension, lower bound 0
    NrbfPrimitive primitive = NrbfPrimitive::Int32;      // PrimitiveArray
    NrbfMemberType elementType = NrbfMemberType::Class;  // ElementArray
    std::int32_t id = 0;
    // Arrays keep their length as a number: null runs are never spelled out.
    std::int32_t length = 0;
    std::uint32_t classIndex = 0;  // Class: its entry in NrbfGraph::classes
    // Class: the offset of its member values in the stream; PrimitiveArray: of its values;
    // String: of its text, `count` bytes long; ElementArray: its first non-null element in
    // NrbfGraph::elements, of `count`.
    std::uint32_t first = 0;
    std::uint32_t count = 0;
    std::uint32_t end = 0;  // the offset right after the object's record and content
};

// Object ids to positions in the object table. Ids of a sane stream are small, so they are
// looked up in a plain table; any other id goes to a hash map.
class NrbfObjectIndex {
  public:
    static constexpr std::uint32_t kAbsent = std::numeric_limits<std::uint32_t>::max();

    explicit NrbfObjectIndex(std::size_t denseLimit = 0) : denseLimit_(denseLimit) {}

    // False when the id is already taken.
    bool add(std::int32_t id, std::uint32_t position) {
        if (id >= 0 && static_cast<std::size_t>(id) < denseLimit_) {
            const auto slot = static_cast<std::size_t>(id);
            if (slot >= dense_.size()) {
                dense_.resize(std::min(denseLimit_, std::max(slot + 1, dense_.size() * 2)),
                              kAbsent);
            }
            if (dense_[slot] != kAbsent) return false;
            dense_[slot] = position;
            return true;
        }
        return sparse_.emplace(id, position).second;
    }

    std::uint32_t at(std::int32_t id) const {
        if (id >= 0 && static_cast<std::size_t>(id) < dense_.size()) {
            return dense_[static_cast<std::size_t>(id)];
        }
        const auto found = sparse_.find(id);
        return found == sparse_.end() ? kAbsent : found->second;
    }

  private:
    std::size_t denseLimit_;
    std::vector<std::uint32_t> dense_;
    std::unordered_map<std::int32_t, std::uint32_t> sparse_;
};

struct NrbfGraph {
    std::span<const std::uint8_t> bytes;
    std::int32_t rootId = 0;
    std::vector<NrbfClassInfo> classes;
    std::vector<NrbfObject> objects;
    std::vector<NrbfElement> elements;
    NrbfObjectIndex index;

    std::string_view text(const NrbfObject& string) const {
        return {reinterpret_cast<const char*>(bytes.data()) + string.first, string.count};
    }

    const NrbfObject* find(std::int32_t id) const {
        const std::uint32_t position = index.at(id);
        return position == NrbfObjectIndex::kAbsent ? nullptr : &objects[position];
    }
};
