#pragma once
#include <cstddef>
#include <cstdint>

#include "data/nrbf_byte_reader.hpp"
#include "data/nrbf_format.hpp"
#include "data/nrbf_graph.hpp"

// A member value: null, a primitive (Int32 and Boolean values are kept, others only passed
// over) or a reference to an object of the graph, which is also how an object written in place
// is held.
struct NrbfValue {
    enum class Kind : std::uint8_t { Null, Primitive, Reference };
    Kind kind = Kind::Null;
    std::int32_t number = 0;  // the Int32 value, 1 or 0 for a Boolean, or the referenced id
};

// Reads one primitive value; the stream reader and the value cursor share it.
inline NrbfValue readNrbfPrimitive(NrbfByteReader& in, NrbfPrimitive primitive) {
    switch (primitive) {
        case NrbfPrimitive::Int32:
            return {NrbfValue::Kind::Primitive, in.int32("an Int32")};
        case NrbfPrimitive::Boolean:
            return {NrbfValue::Kind::Primitive, in.byte("a Boolean") != 0 ? 1 : 0};
        case NrbfPrimitive::Char:
            in.skipChar("a Char");
            break;
        case NrbfPrimitive::Decimal:
            in.text("a Decimal");
            break;
        default:
            in.skip(nrbfPrimitiveSize(primitive), "a primitive value");
            break;
    }
    return {NrbfValue::Kind::Primitive, 0};
}

// Walks the member values of an object of a graph again, in member order. The stream reader
// has checked them, so an object written in place is simply stepped over to its end.
class NrbfValueCursor {
  public:
    NrbfValueCursor(const NrbfGraph& graph, std::size_t offset) : graph_(graph), in_(graph.bytes) {
        in_.skip(offset, "a member value");
    }

    NrbfValue next(const NrbfMemberInfo& member) {
        if (member.type == NrbfMemberType::Primitive) {
            return readNrbfPrimitive(in_, member.primitive);
        }
        return nextRecord();
    }

  private:
    NrbfValue nextRecord();

    const NrbfGraph& graph_;
    NrbfByteReader in_;
};
