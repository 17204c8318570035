#include "data/nrbf_stream_reader.hpp"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>

namespace {

// Objects written in place inside other objects nest; a stream nests this deep at most.
constexpr int kMaxDepth = 64;

// Marks an id whose object is still being read.
constexpr std::size_t kUnfinished = std::numeric_limits<std::size_t>::max();

bool isKnownRecord(std::uint8_t code) {
    switch (static_cast<NrbfRecordType>(code)) {
        case NrbfRecordType::SerializedStreamHeader:
        case NrbfRecordType::ClassWithId:
        case NrbfRecordType::SystemClassWithMembersAndTypes:
        case NrbfRecordType::ClassWithMembersAndTypes:
        case NrbfRecordType::BinaryObjectString:
        case NrbfRecordType::BinaryArray:
        case NrbfRecordType::MemberReference:
        case NrbfRecordType::ObjectNull:
        case NrbfRecordType::MessageEnd:
        case NrbfRecordType::BinaryLibrary:
        case NrbfRecordType::ObjectNullMultiple256:
        case NrbfRecordType::ObjectNullMultiple:
        case NrbfRecordType::ArraySinglePrimitive:
        case NrbfRecordType::ArraySingleString:
            return true;
    }
    return false;
}

bool isObjectRecord(NrbfRecordType type) {
    switch (type) {
        case NrbfRecordType::ClassWithId:
        case NrbfRecordType::SystemClassWithMembersAndTypes:
        case NrbfRecordType::ClassWithMembersAndTypes:
        case NrbfRecordType::BinaryObjectString:
        case NrbfRecordType::BinaryArray:
        case NrbfRecordType::ArraySinglePrimitive:
        case NrbfRecordType::ArraySingleString:
            return true;
        default:
            return false;
    }
}

bool isKnownPrimitive(std::uint8_t code) {
    return code >= 1 && code <= 16 && code != 4;
}

// Bytes of one value of a fixed-size primitive; 0 for Char and Decimal, whose size varies.
std::size_t fixedSize(NrbfPrimitive primitive) {
    switch (primitive) {
        case NrbfPrimitive::Boolean:
        case NrbfPrimitive::Byte:
        case NrbfPrimitive::SByte:
            return 1;
        case NrbfPrimitive::Int16:
        case NrbfPrimitive::UInt16:
            return 2;
        case NrbfPrimitive::Int32:
        case NrbfPrimitive::UInt32:
        case NrbfPrimitive::Single:
            return 4;
        case NrbfPrimitive::Int64:
        case NrbfPrimitive::UInt64:
        case NrbfPrimitive::Double:
        case NrbfPrimitive::TimeSpan:
        case NrbfPrimitive::DateTime:
            return 8;
        case NrbfPrimitive::Char:
        case NrbfPrimitive::Decimal:
            return 0;
    }
    return 0;
}

std::string name(NrbfRecordType type) {
    return std::string(nrbfRecordTypeName(type));
}

}  // namespace

NrbfGraph NrbfStreamReader::read() {
    if (recordType("the stream header") != NrbfRecordType::SerializedStreamHeader) {
        in_.fail("the stream does not start with a SerializedStreamHeader");
    }
    graph_.rootId = in_.int32("the header's RootId");
    in_.int32("the header's HeaderId");
    in_.int32("the header's MajorVersion");
    in_.int32("the header's MinorVersion");

    for (;;) {
        if (in_.remaining() == 0) in_.fail("the stream ends before its MessageEnd");
        const NrbfRecordType type = recordType("a record");
        if (type == NrbfRecordType::MessageEnd) break;
        if (!isObjectRecord(type)) in_.fail("record " + name(type) + " stands outside an object");
        readObject(type, 0);
    }
    checkReferences();
    if (graph_.find(graph_.rootId) == nullptr) {
        in_.fail("the root object " + std::to_string(graph_.rootId) + " is not defined");
    }
    return std::move(graph_);
}

// The next record's type; library records may stand before any record and are passed over,
// as library names mean nothing to the save records.
NrbfRecordType NrbfStreamReader::recordType(std::string_view what) {
    for (;;) {
        const std::uint8_t code = in_.byte(what);
        if (!isKnownRecord(code)) in_.fail("unknown record type " + std::to_string(code));
        const auto type = static_cast<NrbfRecordType>(code);
        if (type != NrbfRecordType::BinaryLibrary) return type;
        in_.int32("a LibraryId");
        in_.text("a library name");
    }
}

void NrbfStreamReader::claimId(std::int32_t id) {
    if (!graph_.objectIndex.emplace(id, kUnfinished).second) {
        in_.fail("object id " + std::to_string(id) + " is defined twice");
    }
}

std::int32_t NrbfStreamReader::readObject(NrbfRecordType type, int depth) {
    if (depth > kMaxDepth) {
        in_.fail("objects are nested more than " + std::to_string(kMaxDepth) + " deep");
    }
    NrbfObject object;
    switch (type) {
        case NrbfRecordType::ClassWithId:
        case NrbfRecordType::SystemClassWithMembersAndTypes:
        case NrbfRecordType::ClassWithMembersAndTypes:
            readClass(object, type, depth);
            break;
        case NrbfRecordType::BinaryObjectString:
            object.kind = NrbfObject::Kind::String;
            object.id = in_.int32("a string's ObjectId");
            claimId(object.id);
            object.text = in_.text("a string value");
            break;
        case NrbfRecordType::ArraySinglePrimitive:
            object.kind = NrbfObject::Kind::PrimitiveArray;
            object.id = in_.int32("an array's ObjectId");
            claimId(object.id);
            object.length = in_.int32("an array's Length");
            object.primitive = primitiveType("an array's primitive type");
            readPrimitiveArray(object);
            break;
        case NrbfRecordType::ArraySingleString:
            object.kind = NrbfObject::Kind::ElementArray;
            object.id = in_.int32("an array's ObjectId");
            claimId(object.id);
            object.length = in_.int32("an array's Length");
            object.elementType.type = NrbfMemberType::String;
            readElements(object, depth);
            break;
        case NrbfRecordType::BinaryArray:
            readBinaryArray(object, depth);
            break;
        default:
            in_.fail("record " + name(type) + " is not an object");
    }
    const std::int32_t id = object.id;
    graph_.objectIndex[id] = graph_.objects.size();
    graph_.objects.push_back(std::move(object));
    return id;
}

void NrbfStreamReader::readClass(NrbfObject& object, NrbfRecordType type, int depth) {
    object.kind = NrbfObject::Kind::Class;
    object.id = in_.int32("a class record's ObjectId");
    claimId(object.id);
    if (type == NrbfRecordType::ClassWithId) {
        const std::int32_t metadataId = in_.int32("a ClassWithId's MetadataId");
        const auto found = classOfObject_.find(metadataId);
        if (found == classOfObject_.end()) {
            in_.fail("ClassWithId " + std::to_string(object.id) + " names metadata " +
                     std::to_string(metadataId) +
                     (graph_.objectIndex.contains(metadataId)
                          ? ", which is not a class record"
                          : ", which no earlier class record defines"));
        }
        object.classIndex = found->second;
    } else {
        NrbfClassInfo info;
        info.name = in_.text("a class name");
        const std::int32_t count = in_.int32("a member count");
        // Every member needs at least a name length and a type byte.
        if (count < 0 || static_cast<std::size_t>(count) > in_.remaining() / 2) {
            in_.fail("class " + info.name + " claims " + std::to_string(count) +
                     " members, which the " + std::to_string(in_.remaining()) +
                     " bytes left cannot hold");
        }
        readMemberTypes(info, count);
        if (type == NrbfRecordType::ClassWithMembersAndTypes) in_.int32("a class's LibraryId");
        object.classIndex = graph_.classes.size();
        graph_.classes.push_back(std::move(info));
    }
    classOfObject_.emplace(object.id, object.classIndex);

    // Reading a value may add classes, so members are looked up by index each time.
    const std::size_t count = graph_.classes[object.classIndex].members.size();
    object.values.reserve(std::min(count, in_.remaining()));
    for (std::size_t i = 0; i < count; ++i) {
        const NrbfMemberInfo& member = graph_.classes[object.classIndex].members[i];
        object.values.push_back(readValue(member.type, member.primitive, depth));
    }
}

void NrbfStreamReader::readMemberTypes(NrbfClassInfo& info, std::int32_t count) {
    info.members.resize(static_cast<std::size_t>(count));
    for (NrbfMemberInfo& member : info.members) member.name = in_.text("a member name");
    for (NrbfMemberInfo& member : info.members) {
        const std::uint8_t code = in_.byte("a member type");
        if (code > static_cast<std::uint8_t>(NrbfMemberType::PrimitiveArray)) {
            in_.fail("member " + member.name + " of class " + info.name +
                     " has the unknown member type " + std::to_string(code));
        }
        member.type = static_cast<NrbfMemberType>(code);
    }
    for (NrbfMemberInfo& member : info.members) readTypeInfo(member);
}

void NrbfStreamReader::readTypeInfo(NrbfMemberInfo& member) {
    switch (member.type) {
        case NrbfMemberType::Primitive:
        case NrbfMemberType::PrimitiveArray:
            member.primitive = primitiveType("a primitive type");
            break;
        case NrbfMemberType::SystemClass:
            member.className = in_.text("a system class name");
            break;
        case NrbfMemberType::Class:
            member.className = in_.text("a class name");
            in_.int32("a class's LibraryId");
            break;
        default:
            break;
    }
}

NrbfPrimitive NrbfStreamReader::primitiveType(std::string_view what) {
    const std::uint8_t code = in_.byte(what);
    if (!isKnownPrimitive(code)) in_.fail("unknown primitive type " + std::to_string(code));
    return static_cast<NrbfPrimitive>(code);
}

NrbfValue NrbfStreamReader::readValue(NrbfMemberType type, NrbfPrimitive primitive, int depth) {
    if (type == NrbfMemberType::Primitive) return readPrimitive(primitive);
    const NrbfRecordType record = recordType("a member value");
    NrbfValue value;
    if (record == NrbfRecordType::ObjectNull) return value;
    value.kind = NrbfValue::Kind::Reference;
    if (record == NrbfRecordType::MemberReference) {
        value.number = in_.int32("a MemberReference's IdRef");
    } else if (isObjectRecord(record)) {
        value.number = readObject(record, depth + 1);
    } else {
        in_.fail("record " + name(record) + " cannot stand as a member value");
    }
    return value;
}

NrbfValue NrbfStreamReader::readPrimitive(NrbfPrimitive primitive) {
    NrbfValue value;
    value.kind = NrbfValue::Kind::Primitive;
    switch (primitive) {
        case NrbfPrimitive::Boolean:
            value.number = in_.byte("a Boolean") != 0 ? 1 : 0;
            break;
        case NrbfPrimitive::Int32:
            value.number = in_.int32("an Int32");
            break;
        case NrbfPrimitive::Char:
            in_.skipChar("a Char");
            break;
        case NrbfPrimitive::Decimal:
            in_.text("a Decimal");
            break;
        default:
            in_.skip(fixedSize(primitive), "a primitive value");
            break;
    }
    return value;
}

void NrbfStreamReader::readBinaryArray(NrbfObject& object, int depth) {
    object.id = in_.int32("an array's ObjectId");
    claimId(object.id);
    // Kinds: 0 single, 1 jagged, 2 rectangular; 3 to 5 the same with lower bounds.
    const std::uint8_t kind = in_.byte("an array kind");
    if (kind > 5) in_.fail("unknown array kind " + std::to_string(kind));
    const std::int32_t rank = in_.int32("an array's Rank");
    if (rank < 1)
        in_.fail("array " + std::to_string(object.id) + " has rank " + std::to_string(rank));
    std::int64_t total = 1;
    for (std::int32_t i = 0; i < rank; ++i) {
        const std::int32_t length = in_.int32("an array's Length");
        if (length < 0) {
            in_.fail("array " + std::to_string(object.id) + " has the negative length " +
                     std::to_string(length));
        }
        total *= length;
        if (total > std::numeric_limits<std::int32_t>::max()) {
            in_.fail("array " + std::to_string(object.id) + " has more than 2^31 elements");
        }
    }
    if (kind >= 3) {
        for (std::int32_t i = 0; i < rank; ++i) in_.int32("an array's lower bound");
    }
    object.length = static_cast<std::int32_t>(total);
    object.singleDimension = kind == kNrbfSingleArray && rank == 1;

    const std::uint8_t code = in_.byte("an array's element type");
    if (code > static_cast<std::uint8_t>(NrbfMemberType::PrimitiveArray)) {
        in_.fail("array " + std::to_string(object.id) + " has the unknown element type " +
                 std::to_string(code));
    }
    object.elementType.type = static_cast<NrbfMemberType>(code);
    readTypeInfo(object.elementType);
    if (object.elementType.type == NrbfMemberType::Primitive) {
        object.kind = NrbfObject::Kind::PrimitiveArray;
        object.primitive = object.elementType.primitive;
        readPrimitiveArray(object);
    } else {
        object.kind = NrbfObject::Kind::ElementArray;
        readElements(object, depth);
    }
}

void NrbfStreamReader::readPrimitiveArray(NrbfObject& object) {
    if (object.length < 0) {
        in_.fail("array " + std::to_string(object.id) + " has the negative length " +
                 std::to_string(object.length));
    }
    const auto count = static_cast<std::size_t>(object.length);
    // Char and Decimal values take at least one byte each.
    const std::size_t size = std::max<std::size_t>(fixedSize(object.primitive), 1);
    if (count > in_.remaining() / size) {
        in_.fail("array " + std::to_string(object.id) + " claims " + std::to_string(count) + " " +
                 std::string(nrbfPrimitiveName(object.primitive)) + " values, which the " +
                 std::to_string(in_.remaining()) + " bytes left cannot hold");
    }
    if (object.primitive == NrbfPrimitive::Int32) {
        object.numbers.resize(count);
        for (std::int32_t& number : object.numbers) number = in_.int32("an Int32 element");
    } else if (fixedSize(object.primitive) > 0) {
        in_.skip(count * size, "an array's values");
    } else {
        for (std::size_t i = 0; i < count; ++i) readPrimitive(object.primitive);
    }
}

void NrbfStreamReader::readElements(NrbfObject& object, int depth) {
    if (object.length < 0) {
        in_.fail("array " + std::to_string(object.id) + " has the negative length " +
                 std::to_string(object.length));
    }
    const std::int64_t total = object.length;
    std::int64_t filled = 0;
    const auto nullRun = [&](std::int64_t count) {
        if (count < 0 || count > total - filled) {
            in_.fail("a run of " + std::to_string(count) + " nulls overruns array " +
                     std::to_string(object.id) + ", which has " + std::to_string(total - filled) +
                     " elements left");
        }
        filled += count;
    };
    while (filled < total) {
        const NrbfRecordType record = recordType("an array element");
        switch (record) {
            case NrbfRecordType::ObjectNull:
                nullRun(1);
                break;
            case NrbfRecordType::ObjectNullMultiple256:
                nullRun(in_.byte("an ObjectNullMultiple256's NullCount"));
                break;
            case NrbfRecordType::ObjectNullMultiple:
                nullRun(in_.int32("an ObjectNullMultiple's NullCount"));
                break;
            case NrbfRecordType::MemberReference:
                object.elements.push_back(NrbfElement{static_cast<std::int32_t>(filled),
                                                      in_.int32("a MemberReference's IdRef")});
                ++filled;
                break;
            default:
                if (!isObjectRecord(record)) {
                    in_.fail("record " + name(record) + " cannot stand as an array element");
                }
                object.elements.push_back(
                    NrbfElement{static_cast<std::int32_t>(filled), readObject(record, depth + 1)});
                ++filled;
                break;
        }
    }
}

void NrbfStreamReader::checkReferences() const {
    const auto check = [&](std::int32_t id) {
        if (!graph_.objectIndex.contains(id)) {
            in_.fail("a reference names object " + std::to_string(id) +
                     ", which no record defines");
        }
    };
    for (const NrbfObject& object : graph_.objects) {
        for (const NrbfValue& value : object.values) {
            if (value.kind == NrbfValue::Kind::Reference) check(value.number);
        }
        for (const NrbfElement& element : object.elements) check(element.id);
    }
}
