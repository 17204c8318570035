/*
 * Assembles NRBF bytes by appending to one NrbfByteWriter through chained calls. A record method
 * writes the record's type byte and then its fields in stream order, while the small functions
 * before the class describe the members that a class record lists. The builder keeps no track of
 * ids, counts or nesting, so the caller decides the order: normally header, library, root object
 * with its values, the objects it refers to, and end(). Calling bytes() returns whatever has been
 * written so far, finished or not.
 */
#pragma once
#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/nrbf_byte_writer.hpp"
#include "data/nrbf_codec.hpp"
#include "data/nrbf_format.hpp"

// Writes NRBF records one by one, so tests can spell out the bytes a stream must have and build
// streams that the encoder never writes.

struct StreamMember {
    std::string name;
    NrbfMemberType type;
    // Set for Primitive and PrimitiveArray members. memberList() writes extra data for each field
    // that is set, without looking at the type, so these fields must fit the type or a reader
    // loses its place.
    std::optional<NrbfPrimitive> primitive;
    // Left empty when the type carries no class name; nothing is written for it then.
    std::string className;
    // Set for members of type Class, whose name is followed by the id of the library that defines
    // it. A system class has none.
    std::optional<std::int32_t> libraryId;
};

inline StreamMember int32Member(std::string name) {
    return {std::move(name), NrbfMemberType::Primitive, NrbfPrimitive::Int32, "", std::nullopt};
}
inline StreamMember boolMember(std::string name) {
    return {std::move(name), NrbfMemberType::Primitive, NrbfPrimitive::Boolean, "", std::nullopt};
}
// The value is passed through unchecked, so a test may cast a number that NrbfPrimitive does not
// define.
inline StreamMember primitiveMember(std::string name, NrbfPrimitive primitive) {
    return {std::move(name), NrbfMemberType::Primitive, primitive, "", std::nullopt};
}
inline StreamMember stringMember(std::string name) {
    return {std::move(name), NrbfMemberType::String, std::nullopt, "", std::nullopt};
}
inline StreamMember int32ArrayMember(std::string name) {
    return {std::move(name), NrbfMemberType::PrimitiveArray, NrbfPrimitive::Int32, "",
            std::nullopt};
}
inline StreamMember stringArrayMember(std::string name) {
    return {std::move(name), NrbfMemberType::StringArray, std::nullopt, "", std::nullopt};
}
// A list is a system class, so it has no library id of its own. The element's library is part of
// the list's class name instead.
inline StreamMember listMember(std::string name, std::string_view element,
                               std::string_view library = kNrbfLibraryName) {
    return {std::move(name), NrbfMemberType::SystemClass, std::nullopt,
            nrbfListClassName(element, library), std::nullopt};
}
// The default of 2 is the id that library() and classRecord() use as well; a test that changes one
// has to change them together.
inline StreamMember classMember(std::string name, std::string className,
                                std::int32_t libraryId = 2) {
    return {std::move(name), NrbfMemberType::Class, std::nullopt, std::move(className), libraryId};
}

// The members of a list object, with its element array's class.
inline std::vector<StreamMember> listMembers(std::string_view element) {
    // Values must follow in this order: the element array, the size, the version. For ItemOwn the
    // array's class is written as "ItemOwn[]".
    return {classMember("_items", std::string(element) + "[]"), int32Member("_size"),
            int32Member("_version")};
}

// The order here is the order in which a record's values have to be written, since values carry no
// names. Tests that spell out an ItemOwn by hand depend on it.
inline std::vector<StreamMember> itemOwnMembers() {
    return {int32Member("id"),      int32Member("itemId"), stringMember("type"),
            stringMember("name"),   stringMember("desc"),  stringMember("grade"),
            int32Member("hpup"),    int32Member("atkup"),  int32Member("defup"),
            int32Member("spdup"),   int32Member("price"),  stringMember("costType"),
            stringMember("effect"), boolMember("isEquip"), int32Member("plusStat")};
}

// As with ItemOwn, values follow this order. Note that grade is an Int32 here but a string in
// ItemOwn.
inline std::vector<StreamMember> petOwnMembers() {
    return {int32Member("id"),        stringMember("name"),     stringMember("desc"),
            int32Member("grade"),     int32Member("baseHp"),    int32Member("baseAtk"),
            int32Member("baseDef"),   int32Member("baseSpd"),   int32Member("currentExp"),
            boolMember("isOwn"),      boolMember("isEquip"),    int32Member("plusStat"),
            int32Member("material1"), int32Member("material2"), int32Member("material3"),
            int32Member("material4")};
}

// Eleven Int32 members come first, then two Booleans. Tests also pick members by position, such as
// index 7 for gold.
inline std::vector<StreamMember> playerMembers() {
    std::vector<StreamMember> members;
    for (const char* name : {"exp", "hp", "atk", "def", "spd", "totalPoint", "remainingPoint",
                             "gold", "gem", "energy", "maxSlot"}) {
        members.push_back(int32Member(name));
    }
    members.push_back(boolMember("isFreeAds"));
    members.push_back(boolMember("isFreeEnergy"));
    return members;
}

// Methods return the builder itself, so a stream can be written as one expression, even on a
// temporary.
class StreamBuilder {
  public:
    // Writes 17 bytes: the type, the id of the object that decoding starts from, a header id of
    // -1, and the format version 1.0.
    StreamBuilder& header(std::int32_t rootId = 1) {
        record(NrbfRecordType::SerializedStreamHeader);
        return int32(rootId).int32(-1).int32(1).int32(0);
    }

    StreamBuilder& library(std::int32_t id = 2, std::string_view name = kNrbfLibraryName) {
        record(NrbfRecordType::BinaryLibrary);
        return int32(id).text(name);
    }

    // Writes the description of the class but none of its values. The caller must append one value
    // per member, in the same order, before any other record.
    StreamBuilder& classRecord(std::int32_t id, std::string_view name,
                               const std::vector<StreamMember>& members,
                               std::int32_t libraryId = 2) {
        record(NrbfRecordType::ClassWithMembersAndTypes);
        int32(id).memberList(name, members);
        return int32(libraryId);
    }

    // Differs from classRecord() in that no library id closes the record.
    StreamBuilder& systemClassRecord(std::int32_t id, std::string_view name,
                                     const std::vector<StreamMember>& members) {
        record(NrbfRecordType::SystemClassWithMembersAndTypes);
        return int32(id).memberList(name, members);
    }

    // Reuses the member list of the class record with id metadataId, so that record must come
    // earlier. The values follow in its order.
    StreamBuilder& classWithId(std::int32_t id, std::int32_t metadataId) {
        record(NrbfRecordType::ClassWithId);
        return int32(id).int32(metadataId);
    }

    StreamBuilder& string(std::int32_t id, std::string_view value) {
        record(NrbfRecordType::BinaryObjectString);
        return int32(id).text(value);
    }

    // The object may be defined before or after this point; the id is written without checking
    // that it exists.
    StreamBuilder& reference(std::int32_t id) {
        record(NrbfRecordType::MemberReference);
        return int32(id);
    }

    StreamBuilder& null() { return record(NrbfRecordType::ObjectNull); }

    // The count takes one byte, so a run ends at 255; longer ones need nullsMultiple().
    StreamBuilder& nulls256(std::uint8_t count) {
        record(NrbfRecordType::ObjectNullMultiple256);
        return byte(count);
    }

    StreamBuilder& nullsMultiple(std::int32_t count) {
        record(NrbfRecordType::ObjectNullMultiple);
        return int32(count);
    }

    // The values follow the element type directly, with no record type in front of each. An array
    // with id 3 and the value 1 takes 14 bytes: 1 for the type, 4 for the id, 4 for the length, 1
    // for the element type and 4 for the value.
    StreamBuilder& int32Array(std::int32_t id, const std::vector<std::int32_t>& values) {
        record(NrbfRecordType::ArraySinglePrimitive);
        int32(id).int32(static_cast<std::int32_t>(values.size()));
        byte(static_cast<std::uint8_t>(NrbfPrimitive::Int32));
        for (const std::int32_t value : values) int32(value);
        return *this;
    }

    // The elements follow as separate calls.
    StreamBuilder& stringArray(std::int32_t id, std::int32_t length) {
        // The length is written as given and never compared with the elements that follow, so it
        // may be negative or too large on purpose.
        record(NrbfRecordType::ArraySingleString);
        return int32(id).int32(length);
    }

    // A one-dimensional array of class elements; the elements follow as separate calls.
    StreamBuilder& classArray(std::int32_t id, std::int32_t length, std::string_view elementClass,
                              std::int32_t libraryId = 2) {
        record(NrbfRecordType::BinaryArray);
        // The 1 is the rank, and a reader expects as many lengths after it as the rank says, hence
        // the single length.
        int32(id).byte(kNrbfSingleArray).int32(1).int32(length);
        byte(static_cast<std::uint8_t>(NrbfMemberType::Class));
        return text(elementClass).int32(libraryId);
    }

    StreamBuilder& end() { return record(NrbfRecordType::MessageEnd); }

    // Writes the type byte alone. Together with byte(), int32() and raw() it lets a test compose
    // records that the named methods would not produce.
    StreamBuilder& record(NrbfRecordType type) { return byte(static_cast<std::uint8_t>(type)); }
    StreamBuilder& byte(std::uint8_t value) {
        out_.byte(value);
        return *this;
    }
    StreamBuilder& int32(std::int32_t value) {
        out_.int32(value);
        return *this;
    }
    StreamBuilder& text(std::string_view value) {
        out_.text(value);
        return *this;
    }
    // Adds no length in front, unlike text(), so a test can pair bytes with a wrong length or use
    // bytes that are not valid text.
    StreamBuilder& raw(std::initializer_list<std::uint8_t> bytes) {
        for (const std::uint8_t value : bytes) out_.byte(value);
        return *this;
    }

    // Returns a vector of its own, so the result stays valid after a temporary builder is gone.
    std::vector<std::uint8_t> bytes() const { return out_.bytes(); }

  private:
    // The format groups this data by kind: first all names, then all type bytes, then the extra
    // data of the members that have any. For a list's _items, _size and _version that is three
    // names, three type bytes, the array's class name with its library id, and two Int32 bytes.
    // Writing each member in one go would break the layout, hence three loops.
    StreamBuilder& memberList(std::string_view name, const std::vector<StreamMember>& members) {
        text(name).int32(static_cast<std::int32_t>(members.size()));
        for (const StreamMember& member : members) text(member.name);
        for (const StreamMember& member : members) byte(static_cast<std::uint8_t>(member.type));
        for (const StreamMember& member : members) {
            if (member.primitive) byte(static_cast<std::uint8_t>(*member.primitive));
            if (!member.className.empty()) text(member.className);
            if (member.libraryId) int32(*member.libraryId);
        }
        return *this;
    }

    NrbfByteWriter out_;
};

// Whether needle occurs in haystack as a contiguous run of bytes.
inline bool containsBytes(const std::vector<std::uint8_t>& haystack,
                          const std::vector<std::uint8_t>& needle) {
    // An empty needle is found at the start of any haystack that has bytes, but not in an empty
    // one, where start and end are the same.
    return std::search(haystack.begin(), haystack.end(), needle.begin(), needle.end()) !=
           haystack.end();
}
