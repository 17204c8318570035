#pragma once
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "data/nrbf_value_cursor.hpp"

#include "data/nrbf_byte_reader.hpp"
#include "data/nrbf_format.hpp"
#include "data/nrbf_graph.hpp"

// Reads the records of an NRBF stream up to its MessageEnd into a table of objects, checking
// that the stream is well formed: known records only, unique ids, references that resolve,
// sizes that the remaining bytes can hold. Nothing is allocated from a claimed size.
class NrbfStreamReader {
  public:
    explicit NrbfStreamReader(std::span<const std::uint8_t> bytes);

    NrbfGraph read();

  private:
    NrbfRecordType recordType(std::string_view what);
    std::int32_t readObject(NrbfRecordType type, int depth);
    std::uint32_t newObject(NrbfObject::Kind kind, std::string_view what);
    void readClass(std::uint32_t object, NrbfRecordType type, int depth);
    void readMemberTypes(NrbfClassInfo& info, std::int32_t count);
    void readTypeInfo(NrbfMemberInfo& member);
    NrbfPrimitive primitiveType(std::string_view what);
    void readRecordValue(int depth);
    void reference(std::int32_t id) {
        if (graph_.index.at(id) == NrbfObjectIndex::kAbsent) forwardReferences_.push_back(id);
    }
    void readBinaryArray(std::uint32_t object, int depth);
    void readPrimitiveArray(std::uint32_t object);
    void readElements(std::uint32_t object, int depth);
    void checkReferences() const;

    std::size_t size_;
    NrbfByteReader in_;
    NrbfGraph graph_;
    // The elements of the arrays being read, one list per nesting depth.
    std::vector<std::vector<NrbfElement>> pendingElements_;
    // References to ids not defined yet, checked once every record is read.
    std::vector<std::int32_t> forwardReferences_;
};
