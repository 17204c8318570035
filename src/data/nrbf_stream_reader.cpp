/*
 * Walks a stream of NRBF records once from front to back and builds a graph of its objects, class
 * layouts and array elements. read() takes the header and then hands each top-level record to
 * readObject, which recurses through readRecordValue and readElements for objects written inside
 * others. Objects are registered under their id before their content is read, while the ids in
 * forwardReferences_ are checked only after the last record. Claimed lengths and counts are
 * compared with the bytes left before anything is sized by them. The code after an in_.fail call
 * relies on that call not returning.
 */
#include "data/nrbf_stream_reader.hpp"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>

namespace {

// Objects written in place inside other objects nest; a stream nests this deep at most.
constexpr int kMaxDepth = 64;

// The enum has a fixed underlying type, so casting any byte to it is well defined even when no
// enumerator matches. A record type added to the enum must be listed here too, or recordType
// refuses it.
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

// These are the records that define an object with an id, and the same set that readObject has
// cases for. Nulls and references are values but not objects, so callers deal with them before
// asking.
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

// Makes a std::string of the view so that messages can be joined with +.
std::string name(NrbfRecordType type) {
    return std::string(nrbfRecordTypeName(type));
}

}  // namespace

// The two sizes below follow from the stream's length: 6,400 bytes give a plain id table of at
// most 1,664 entries and room for 100 objects. The object reserve is capped at 65,536 however long
// the stream is.
NrbfStreamReader::NrbfStreamReader(std::span<const std::uint8_t> bytes)
    : size_(bytes.size()), in_(bytes) {
    graph_.bytes = bytes;
    // Every id takes at least four bytes of the stream, so real ids stay below this.
    graph_.index = NrbfObjectIndex(bytes.size() / 4 + 64);
    // Save streams hold about an object every sixty bytes; one allocation spares a chain of
    // growing ones.
    graph_.objects.reserve(std::min<std::size_t>(bytes.size() / 64, 1 << 16));
}

NrbfGraph NrbfStreamReader::read() {
    // Offsets are kept in the graph as 32-bit numbers, so a longer stream would have them cut off
    // without notice.
    if (size_ > std::numeric_limits<std::uint32_t>::max()) in_.fail("the stream is too long");
    if (recordType("the stream header") != NrbfRecordType::SerializedStreamHeader) {
        in_.fail("the stream does not start with a SerializedStreamHeader");
    }
    // The root usually has not been read at this point, so its id is only noted here and looked up
    // after the last record.
    graph_.rootId = in_.int32("the header's RootId");
    // These three values are read to reach the first record and are not kept.
    in_.int32("the header's HeaderId");
    in_.int32("the header's MajorVersion");
    in_.int32("the header's MinorVersion");

    for (;;) {
        // Checked before the next read so that a stream cut off between records gets a message of
        // its own.
        if (in_.remaining() == 0) in_.fail("the stream ends before its MessageEnd");
        const NrbfRecordType type = recordType("a record");
        if (type == NrbfRecordType::MessageEnd) break;
        if (!isObjectRecord(type)) in_.fail("record " + name(type) + " stands outside an object");
        // Top-level objects start at depth 0. The returned id is not needed, as newObject has
        // already put the object in the index.
        readObject(type, 0);
    }
    // This has to wait for the end of the loop, because a reference may name an object that is
    // defined later in the stream.
    checkReferences();
    if (graph_.find(graph_.rootId) == nullptr) {
        in_.fail("the root object " + std::to_string(graph_.rootId) + " is not defined");
    }
    // A member is not moved implicitly on return, so without std::move the whole graph would be
    // copied. The move empties graph_, so a reader is good for one call of read().
    return std::move(graph_);
}

// The next record's type; library records may stand before any record and are passed over,
// as library names mean nothing to the save records.
NrbfRecordType NrbfStreamReader::recordType(std::string_view what) {
    for (;;) {
        const std::uint8_t code = in_.byte(what);
        // Must come before the type is used: the callers' switches and messages count on one of
        // the listed types.
        if (!isKnownRecord(code)) in_.fail("unknown record type " + std::to_string(code));
        const auto type = static_cast<NrbfRecordType>(code);
        if (type != NrbfRecordType::BinaryLibrary) return type;
        // The id and the name are read only to get past them; the loop then takes the next
        // record's type.
        in_.int32("a LibraryId");
        in_.text("a library name");
    }
}

// Reads an object's id and adds the object to the table, before its content is read.
std::uint32_t NrbfStreamReader::newObject(NrbfObject::Kind kind, std::string_view what) {
    const std::int32_t id = in_.int32(what);
    const auto position = static_cast<std::uint32_t>(graph_.objects.size());
    // The position is the table's size before the object is appended, so index and table agree. As
    // the id is known before the content is read, a value inside the object can refer back to it.
    if (!graph_.index.add(id, position)) {
        in_.fail("object id " + std::to_string(id) + " is defined twice");
    }
    NrbfObject& object = graph_.objects.emplace_back();
    object.kind = kind;
    object.id = id;
    // Callers get a position and not a reference, because objects added later can make the table
    // reallocate.
    return position;
}

// Reads the rest of one object record, whose type byte the caller has already consumed, and
// returns the object's id.
std::int32_t NrbfStreamReader::readObject(NrbfRecordType type, int depth) {
    // Each level of nesting costs several stack frames, so the limit keeps a hostile or damaged
    // stream from exhausting the stack. Depth 64 is still read and 65 is refused.
    if (depth > kMaxDepth) {
        in_.fail("objects are nested more than " + std::to_string(kMaxDepth) + " deep");
    }
    std::uint32_t object = 0;
    switch (type) {
        case NrbfRecordType::ClassWithId:
        case NrbfRecordType::SystemClassWithMembersAndTypes:
        case NrbfRecordType::ClassWithMembersAndTypes:
            object = newObject(NrbfObject::Kind::Class, "a class record's ObjectId");
            readClass(object, type, depth);
            break;
        case NrbfRecordType::BinaryObjectString: {
            object = newObject(NrbfObject::Kind::String, "a string's ObjectId");
            const std::string_view text = in_.text("a string value");
            // The reader now stands right behind the text, so its start is found by going back: a
            // text of 5 bytes that ends at offset 45 starts at 40.
            graph_.objects[object].first = static_cast<std::uint32_t>(in_.offset() - text.size());
            graph_.objects[object].count = static_cast<std::uint32_t>(text.size());
            break;
        }
        case NrbfRecordType::ArraySinglePrimitive: {
            object = newObject(NrbfObject::Kind::PrimitiveArray, "an array's ObjectId");
            // The length is stored unchecked here; readPrimitiveArray refuses a negative one or
            // one too large for the stream.
            graph_.objects[object].length = in_.int32("an array's Length");
            graph_.objects[object].primitive = primitiveType("an array's primitive type");
            readPrimitiveArray(object);
            break;
        }
        case NrbfRecordType::ArraySingleString:
            object = newObject(NrbfObject::Kind::ElementArray, "an array's ObjectId");
            graph_.objects[object].length = in_.int32("an array's Length");
            // This record carries no element type of its own, so the type is set by hand.
            graph_.objects[object].elementType = NrbfMemberType::String;
            readElements(object, depth);
            break;
        case NrbfRecordType::BinaryArray:
            // The kind is provisional: readBinaryArray changes it to PrimitiveArray once it has
            // read a primitive element type.
            object = newObject(NrbfObject::Kind::ElementArray, "an array's ObjectId");
            readBinaryArray(object, depth);
            break;
        default:
            in_.fail("record " + name(type) + " is not an object");
    }
    // Set after the content, so the end of an outer object also lies behind the objects nested in
    // it.
    graph_.objects[object].end = static_cast<std::uint32_t>(in_.offset());
    return graph_.objects[object].id;
}

// A ClassWithId borrows the layout of an earlier class object, while the other two records bring
// their own. Both ways yield a classIndex, and the member values are then read alike.
void NrbfStreamReader::readClass(std::uint32_t object, NrbfRecordType type, int depth) {
    std::uint32_t classIndex = 0;
    if (type == NrbfRecordType::ClassWithId) {
        const std::int32_t id = graph_.objects[object].id;
        const std::int32_t metadataId = in_.int32("a ClassWithId's MetadataId");
        const std::uint32_t metadata = graph_.index.at(metadataId);
        const auto refuse = [&](std::string_view why) {
            in_.fail("ClassWithId " + std::to_string(id) + " names metadata " +
                     std::to_string(metadataId) + ", which " + std::string(why));
        };
        // The order matters: kAbsent is the largest 32-bit number and must be ruled out before it
        // is used as a position.
        if (metadata == NrbfObjectIndex::kAbsent) refuse("no earlier class record defines");
        // The object being read is already in the index with kind Class and classIndex 0, so
        // without the first test a record naming itself would silently take the layout of class 0.
        if (metadata == object || graph_.objects[metadata].kind != NrbfObject::Kind::Class) {
            refuse("is not a class record");
        }
        classIndex = graph_.objects[metadata].classIndex;
    } else {
        NrbfClassInfo info;
        info.name = in_.text("a class name");
        // readMemberTypes sizes a vector by this count, so it is bounded first: with 10 bytes
        // left, 5 members are possible and 6 are refused.
        const std::int32_t count = in_.int32("a member count");
        // Every member needs at least a name length and a type byte.
        if (count < 0 || static_cast<std::size_t>(count) > in_.remaining() / 2) {
            in_.fail("class " + std::string(info.name) + " claims " + std::to_string(count) +
                     " members, which the " + std::to_string(in_.remaining()) +
                     " bytes left cannot hold");
        }
        readMemberTypes(info, count);
        if (type == NrbfRecordType::ClassWithMembersAndTypes) in_.int32("a class's LibraryId");
        classIndex = static_cast<std::uint32_t>(graph_.classes.size());
        graph_.classes.push_back(std::move(info));
    }

    const std::size_t count = graph_.classes[classIndex].members.size();
    // Every member value takes at least one byte, either of a primitive or of a record type, so
    // more members than bytes cannot be complete.
    if (count > in_.remaining()) {
        in_.fail("object " + std::to_string(graph_.objects[object].id) + " of class " +
                 std::string(graph_.classes[classIndex].name) + " has " + std::to_string(count) +
                 " members, which the " + std::to_string(in_.remaining()) +
                 " bytes left cannot hold");
    }
    // This reference is used only before the loop below, since nested objects may move the table.
    NrbfObject& entry = graph_.objects[object];
    // Must be set before the values are read, because an object nested in them may be a
    // ClassWithId that names this one as its metadata.
    entry.classIndex = classIndex;
    entry.first = static_cast<std::uint32_t>(in_.offset());
    entry.count = static_cast<std::uint32_t>(count);
    // Reading a value may add objects and classes, so everything is found by index.
    for (std::size_t i = 0; i < count; ++i) {
        const NrbfMemberInfo& member = graph_.classes[classIndex].members[i];
        // A primitive member has no record type byte in front of it; its type is known from the
        // layout alone. The value is read only to move past it, and first remembers where the
        // values begin.
        if (member.type == NrbfMemberType::Primitive) {
            readNrbfPrimitive(in_, member.primitive);
        } else {
            readRecordValue(depth);
        }
    }
}

// The stream holds all names, then all type bytes, then all additional information, so the three
// loops cannot be merged into one.
void NrbfStreamReader::readMemberTypes(NrbfClassInfo& info, std::int32_t count) {
    info.members.resize(static_cast<std::size_t>(count));
    for (NrbfMemberInfo& member : info.members) member.name = in_.text("a member name");
    for (NrbfMemberInfo& member : info.members) {
        const std::uint8_t code = in_.byte("a member type");
        if (code > static_cast<std::uint8_t>(NrbfMemberType::PrimitiveArray)) {
            in_.fail("member " + std::string(member.name) + " of class " + std::string(info.name) +
                     " has the unknown member type " + std::to_string(code));
        }
        member.type = static_cast<NrbfMemberType>(code);
    }
    for (NrbfMemberInfo& member : info.members) readTypeInfo(member);
}

// Reads what follows a type code; the types under default have nothing to read. Class members and
// the elements of a BinaryArray share this step.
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

// A member value that is not a primitive: null, a reference or an object written in place.
void NrbfStreamReader::readRecordValue(int depth) {
    // A member is exactly one value, so the records for runs of nulls are refused here and
    // accepted only in readElements.
    const NrbfRecordType record = recordType("a member value");
    if (record == NrbfRecordType::ObjectNull) return;
    if (record == NrbfRecordType::MemberReference) {
        reference(in_.int32("a MemberReference's IdRef"));
    } else if (isObjectRecord(record)) {
        readObject(record, depth + 1);
    } else {
        in_.fail("record " + name(record) + " cannot stand as a member value");
    }
}

// Several dimensions are flattened into one length, the product of them all; singleDimension
// records whether the array was a plain one.
void NrbfStreamReader::readBinaryArray(std::uint32_t object, int depth) {
    const std::int32_t id = graph_.objects[object].id;
    // Kinds: 0 single, 1 jagged, 2 rectangular; 3 to 5 the same with lower bounds.
    const std::uint8_t kind = in_.byte("an array kind");
    if (kind > 5) in_.fail("unknown array kind " + std::to_string(kind));
    const std::int32_t rank = in_.int32("an array's Rank");
    if (rank < 1) in_.fail("array " + std::to_string(id) + " has rank " + std::to_string(rank));
    // 64 bits are needed: before each step the total and the length are both below 2^31, so the
    // product fits and can then be checked. 50,000 by 50,000 gives 2,500,000,000 and is refused.
    std::int64_t total = 1;
    for (std::int32_t i = 0; i < rank; ++i) {
        const std::int32_t length = in_.int32("an array's Length");
        if (length < 0) {
            in_.fail("array " + std::to_string(id) + " has the negative length " +
                     std::to_string(length));
        }
        total *= length;
        if (total > std::numeric_limits<std::int32_t>::max()) {
            in_.fail("array " + std::to_string(id) + " has more than 2^31 elements");
        }
    }
    // Lower bounds stand between the lengths and the element type, so they must be consumed even
    // though their values are not kept.
    if (kind >= 3) {
        for (std::int32_t i = 0; i < rank; ++i) in_.int32("an array's lower bound");
    }
    const std::uint8_t code = in_.byte("an array's element type");
    if (code > static_cast<std::uint8_t>(NrbfMemberType::PrimitiveArray)) {
        in_.fail("array " + std::to_string(id) + " has the unknown element type " +
                 std::to_string(code));
    }
    NrbfMemberInfo elementType;
    elementType.type = static_cast<NrbfMemberType>(code);
    readTypeInfo(elementType);

    NrbfObject& entry = graph_.objects[object];
    entry.length = static_cast<std::int32_t>(total);
    // Kinds with lower bounds give false even if the bound is 0, and so does a jagged array of
    // rank 1.
    entry.singleDimension = kind == kNrbfSingleArray && rank == 1;
    entry.elementType = elementType.type;
    // Primitive elements are packed one after another without record types, so they cannot go
    // through readElements.
    if (elementType.type == NrbfMemberType::Primitive) {
        entry.kind = NrbfObject::Kind::PrimitiveArray;
        entry.primitive = elementType.primitive;
        readPrimitiveArray(object);
    } else {
        readElements(object, depth);
    }
}

void NrbfStreamReader::readPrimitiveArray(std::uint32_t object) {
    const NrbfObject entry = graph_.objects[object];
    if (entry.length < 0) {
        in_.fail("array " + std::to_string(entry.id) + " has the negative length " +
                 std::to_string(entry.length));
    }
    const auto count = static_cast<std::size_t>(entry.length);
    // Char and Decimal values take at least one byte each.
    const std::size_t size = std::max<std::size_t>(nrbfPrimitiveSize(entry.primitive), 1);
    // Dividing the bytes left avoids an overflow in count * size. With 100 bytes left, 25 Int32
    // values pass and 26 are refused.
    if (count > in_.remaining() / size) {
        in_.fail("array " + std::to_string(entry.id) + " claims " + std::to_string(count) + " " +
                 std::string(nrbfPrimitiveName(entry.primitive)) + " values, which the " +
                 std::to_string(in_.remaining()) + " bytes left cannot hold");
    }
    graph_.objects[object].first = static_cast<std::uint32_t>(in_.offset());
    // For Char and Decimal the size of 1 was only a lower bound, so their values must be read one
    // by one to find the end.
    if (nrbfPrimitiveSize(entry.primitive) > 0) {
        in_.skip(count * size, "an array's values");
    } else {
        for (std::size_t i = 0; i < count; ++i) readNrbfPrimitive(in_, entry.primitive);
    }
}

// Collects the non-null elements of one array with their positions; nulls only advance the
// position.
void NrbfStreamReader::readElements(std::uint32_t object, int depth) {
    const std::int32_t id = graph_.objects[object].id;
    const std::int64_t total = graph_.objects[object].length;
    if (total < 0) {
        in_.fail("array " + std::to_string(id) + " has the negative length " +
                 std::to_string(total));
    }
    // An element may itself hold an array, whose elements would land in the middle of this one's.
    // Each depth therefore has its own buffer, and nested arrays use deeper slots. Growing the
    // outer vector can move the buffers, so they are reached by slot and not through a reference
    // kept across readObject.
    const auto slot = static_cast<std::size_t>(depth);
    if (pendingElements_.size() <= slot) pendingElements_.resize(slot + 1);
    pendingElements_[slot].clear();
    std::int64_t filled = 0;
    const auto nullRun = [&](std::int64_t count) {
        // With 10 elements and 4 filled, a run of 6 is accepted and one of 7 refused. A run of 0
        // passes and changes nothing.
        if (count < 0 || count > total - filled) {
            in_.fail("a run of " + std::to_string(count) + " nulls overruns array " +
                     std::to_string(id) + ", which has " + std::to_string(total - filled) +
                     " elements left");
        }
        filled += count;
    };
    while (filled < total) {
        const NrbfRecordType record = recordType("an array element");
        NrbfElement element{static_cast<std::int32_t>(filled), 0};
        switch (record) {
            case NrbfRecordType::ObjectNull:
                nullRun(1);
                // Inside the switch, continue goes on with the while loop and so skips the
                // push_back and the increment below, as nullRun has already counted the nulls.
                continue;
            case NrbfRecordType::ObjectNullMultiple256:
                nullRun(in_.byte("an ObjectNullMultiple256's NullCount"));
                continue;
            case NrbfRecordType::ObjectNullMultiple:
                nullRun(in_.int32("an ObjectNullMultiple's NullCount"));
                continue;
            case NrbfRecordType::MemberReference:
                element.id = in_.int32("a MemberReference's IdRef");
                reference(element.id);
                break;
            default:
                if (!isObjectRecord(record)) {
                    in_.fail("record " + name(record) + " cannot stand as an array element");
                }
                // Storing the returned id makes an object written in place look the same as one
                // reached by reference.
                element.id = readObject(record, depth + 1);
                break;
        }
        pendingElements_[slot].push_back(element);
        ++filled;
    }
    const std::vector<NrbfElement>& elements = pendingElements_[slot];
    // Nested arrays have appended their elements by now, so this array's run is contiguous and
    // follows theirs. An array of a reference, three nulls and a reference has length 5 but count
    // 2, with positions 0 and 4.
    graph_.objects[object].first = static_cast<std::uint32_t>(graph_.elements.size());
    graph_.objects[object].count = static_cast<std::uint32_t>(elements.size());
    graph_.elements.insert(graph_.elements.end(), elements.begin(), elements.end());
}

// Called from read() after the last record, when an id that is still absent from the index can no
// longer turn up.
void NrbfStreamReader::checkReferences() const {
    for (const std::int32_t id : forwardReferences_) {
        if (graph_.index.at(id) == NrbfObjectIndex::kAbsent) {
            in_.fail("a reference names object " + std::to_string(id) +
                     ", which no record defines");
        }
    }
}
