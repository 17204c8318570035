#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "data/nrbf_format.hpp"

// The objects of an NRBF stream as read, before they are matched to a save record.

// One member of a class record: its name, member type and additional type information.
struct NrbfMemberInfo {
    std::string name;
    NrbfMemberType type = NrbfMemberType::Primitive;
    NrbfPrimitive primitive = NrbfPrimitive::Int32;  // for Primitive and PrimitiveArray
    std::string className;                           // for SystemClass and Class
};

struct NrbfClassInfo {
    std::string name;
    std::vector<NrbfMemberInfo> members;
};

// A member value: null, a primitive (Int32 and Boolean values are kept, others only skipped) or
// a reference to an object of the table, which is also how an object written in place is held.
struct NrbfValue {
    enum class Kind : std::uint8_t { Null, Primitive, Reference };
    Kind kind = Kind::Null;
    std::int32_t number = 0;  // the Int32 value, 1 or 0 for a Boolean, or the referenced id
};

// A non-null element of an element array, by position.
struct NrbfElement {
    std::int32_t position = 0;
    std::int32_t id = 0;
};

struct NrbfObject {
    enum class Kind : std::uint8_t { Class, String, PrimitiveArray, ElementArray };
    Kind kind = Kind::Class;
    std::int32_t id = 0;

    std::size_t classIndex = 0;     // Class: its entry in NrbfGraph::classes
    std::vector<NrbfValue> values;  // Class: one per member, in member order

    std::string text;  // String

    // Arrays keep their length as a number: null runs are never spelled out.
    std::int32_t length = 0;
    bool singleDimension = true;
    NrbfPrimitive primitive = NrbfPrimitive::Int32;  // PrimitiveArray
    std::vector<std::int32_t> numbers;               // PrimitiveArray of Int32
    NrbfMemberInfo elementType;                      // ElementArray
    std::vector<NrbfElement> elements;               // ElementArray, in position order
};

struct NrbfGraph {
    std::int32_t rootId = 0;
    std::vector<NrbfClassInfo> classes;
    std::vector<NrbfObject> objects;
    std::unordered_map<std::int32_t, std::size_t> objectIndex;

    const NrbfObject* find(std::int32_t id) const {
        const auto found = objectIndex.find(id);
        return found == objectIndex.end() ? nullptr : &objects[found->second];
    }
};
