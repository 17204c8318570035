/*
 * Builds binary save streams record by record for decoder tests, from the header up to a chosen
 * point. Both larger helpers begin with streamStart: playerWithMembers returns finished bytes,
 * while itemsUpToElements returns the open builder, to which the caller still adds the elements
 * and the end. Object ids are fixed by hand, so ids 1, 3 and 4 are taken in an item stream.
 */
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "nrbf_stream_builder.hpp"

// Pieces of hand-written save streams shared by the decoder tests.

inline StreamBuilder streamStart(std::int32_t rootId = 1) {
    StreamBuilder stream;
    stream.header(rootId).library();
    return stream;
}

// Zero or a fresh text for every member, by its type.
inline void plainValues(StreamBuilder& stream, const std::vector<StreamMember>& members,
                        std::int32_t& nextId) {
    // Values carry no names in the stream, so they must come in the order of the class record's
    // members.
    for (const StreamMember& member : members) {
        if (member.type == NrbfMemberType::String) {
            stream.string(nextId++, member.name);
        } else if (member.primitive == NrbfPrimitive::Boolean) {
            stream.byte(0);
        } else if (member.primitive == NrbfPrimitive::Int32) {
            stream.int32(0);
        } else {
            // Any other primitive gets eight zero bytes; a member of another width would shift all
            // that follows.
            stream.int32(0).int32(0);
        }
    }
}

inline std::vector<std::uint8_t> playerWithMembers(const std::vector<StreamMember>& members) {
    StreamBuilder stream = streamStart();
    stream.classRecord(1, "PlayerData", members);
    // With two text members the strings become objects 3 and 4.
    std::int32_t nextId = 3;
    plainValues(stream, members, nextId);
    return stream.end().bytes();
}

// An item file up to its array's elements: ItemData 1, list 3, array 4.
inline StreamBuilder itemsUpToElements(std::int32_t size, std::int32_t length,
                                       std::int32_t rootId = 1) {
    StreamBuilder stream = streamStart(rootId);
    // The list is referred to before its record is written, so record 3 has to follow.
    stream.classRecord(1, "ItemData", {listMember("itemOwn", "ItemOwn")}).reference(3);
    stream.systemClassRecord(3, nrbfListClassName("ItemOwn", kNrbfLibraryName),
                             listMembers("ItemOwn"));
    // The values follow the list's members: array, size, version. Size and array length are
    // independent, so a list can claim 2 items in an array of 4.
    stream.reference(4).int32(size).int32(2);
    stream.classArray(4, length, "ItemOwn");
    return stream;
}

// An ItemOwn with its six texts as new strings, from firstTextId on.
inline void itemOwnRecord(StreamBuilder& stream, std::int32_t id, std::int32_t firstTextId,
                          std::int32_t metadataId = 0) {
    // A metadataId names an earlier record of the same class, whose member list is then reused
    // instead of written again.
    if (metadataId == 0) {
        stream.classRecord(id, "ItemOwn", itemOwnMembers());
    } else {
        stream.classWithId(id, metadataId);
    }
    stream.int32(id).int32(0);
    // The six texts take consecutive ids: from 10 they use 10 to 15, leaving 16 as the next free
    // one.
    stream.string(firstTextId, "shield").string(firstTextId + 1, "Shield " + std::to_string(id));
    stream.string(firstTextId + 2, "desc").string(firstTextId + 3, "1");
    stream.int32(1).int32(2).int32(3).int32(4).int32(5);
    stream.string(firstTextId + 4, "gold").string(firstTextId + 5, "-").byte(1).int32(0);
}

inline std::vector<StreamMember> questMembers() {
    return {int32ArrayMember("progress"), int32ArrayMember("other")};
}
