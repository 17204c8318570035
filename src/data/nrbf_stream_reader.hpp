#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <unordered_map>

#include "data/nrbf_byte_reader.hpp"
#include "data/nrbf_format.hpp"
#include "data/nrbf_graph.hpp"

// Reads the records of an NRBF stream up to its MessageEnd into a table of objects, checking
// that the stream is well formed: known records only, unique ids, references that resolve,
// sizes that the remaining bytes can hold. Nothing is allocated from a claimed size.
class NrbfStreamReader {
  public:
    explicit NrbfStreamReader(std::span<const std::uint8_t> bytes) : in_(bytes) {}

    NrbfGraph read();

  private:
    NrbfRecordType recordType(std::string_view what);
    std::int32_t readObject(NrbfRecordType type, int depth);
    void readClass(NrbfObject& object, NrbfRecordType type, int depth);
    void readMemberTypes(NrbfClassInfo& info, std::int32_t count);
    void readTypeInfo(NrbfMemberInfo& member);
    NrbfPrimitive primitiveType(std::string_view what);
    NrbfValue readValue(NrbfMemberType type, NrbfPrimitive primitive, int depth);
    NrbfValue readPrimitive(NrbfPrimitive primitive);
    void readBinaryArray(NrbfObject& object, int depth);
    void readPrimitiveArray(NrbfObject& object);
    void readElements(NrbfObject& object, int depth);
    void claimId(std::int32_t id);
    void checkReferences() const;

    NrbfByteReader in_;
    NrbfGraph graph_;
    std::unordered_map<std::int32_t, std::size_t> classOfObject_;
};
