/*
 * Feeds the decoder hand-built streams that are valid but laid out differently from what the
 * encoder writes: shuffled and unknown members, library records in odd places, forward references,
 * nested objects and mixed null runs. Each stream is assembled record by record with the builder,
 * decoded into a save record and compared with the expected values. The order of the builder calls
 * is the byte order, so values have to follow the member list declared just before them.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "data/nrbf_codec.hpp"
#include "nrbf_test_streams.hpp"
#include "support/save_record_dump.hpp"
#include "support/save_record_samples.hpp"

namespace {

TEST(NrbfDecoderAccepts, MembersInAnyOrderAmongMembersTheClassDoesNotHave) {
    std::vector<StreamMember> members = playerMembers();
    std::reverse(members.begin(), members.end());
    // The second position counts the member inserted first: reversed, "bonus" lands at 3 behind
    // maxSlot, energy moves to 4 and "nick" takes 5.
    members.insert(members.begin() + 3, primitiveMember("bonus", NrbfPrimitive::Int64));
    members.insert(members.begin() + 5, stringMember("nick"));
    members.push_back(primitiveMember("ratio", NrbfPrimitive::Double));
    members.push_back(primitiveMember("letter", NrbfPrimitive::Char));
    members.push_back(primitiveMember("price", NrbfPrimitive::Decimal));
    members.push_back(primitiveMember("when", NrbfPrimitive::DateTime));
    members.push_back(primitiveMember("tiny", NrbfPrimitive::SByte));
    members.push_back(primitiveMember("small", NrbfPrimitive::UInt16));
    members.push_back(
        {"flags", NrbfMemberType::PrimitiveArray, NrbfPrimitive::Byte, "", std::nullopt});
    members.push_back(classMember("extra", "Extra"));
    members.push_back({"bag", NrbfMemberType::Object, std::nullopt, "", std::nullopt});

    StreamBuilder stream = streamStart();
    stream.classRecord(1, "PlayerData", members);
    // Reversed: isFreeEnergy, isFreeAds, maxSlot, (bonus), energy, (nick), gem, ..., exp.
    stream.byte(1).byte(0).int32(60).int32(0).int32(-1).int32(20).string(3, "Nick").int32(5);
    // These are gold -100, remainingPoint 2, totalPoint 4, spd 4, def 3, atk 2, hp 21 and exp 77,
    // which the expected record lists the other way round.
    stream.int32(-100).int32(2).int32(4).int32(4).int32(3).int32(2).int32(21).int32(77);
    // The two halves of the eight-byte "ratio", low half first, giving 2.0. From here on the
    // values belong to members that PlayerData lacks, and each must be consumed at its exact width
    // or everything after it shifts.
    stream.int32(0).int32(0x40000000);
    // "letter" is a character of two UTF-8 bytes, "price" a decimal kept as text, "when" eight
    // bytes, "tiny" one byte and "small" two.
    stream.raw({0xC3, 0xA9}).text("12.5").int32(0).int32(0).byte(0xFF).raw({1, 2});
    // "flags" is written in place as object 4 with three byte elements.
    stream.record(NrbfRecordType::ArraySinglePrimitive).int32(4).int32(3).byte(2).raw({7, 8, 9});
    stream.classRecord(5, "Extra", {primitiveMember("small", NrbfPrimitive::Int16)}).raw({1, 0});
    // "bag" refers to object 3, the text of the unknown member "nick", so skipped values must
    // still be known by their ids.
    stream.reference(3).end();

    const PlayerData player = decodeNrbf<PlayerData>(stream.bytes());

    EXPECT_EQ(player, (PlayerData{77, 21, 2, 3, 4, 4, 2, -100, 5, 20, 60, false, true}));
}

TEST(NrbfDecoderAccepts, LibraryRecordsBeforeAnyRecordWithAnyName) {
    const std::string other = "Elsewhere, Version=9.8.7.6, Culture=neutral, PublicKeyToken=null";
    StreamBuilder stream;
    // A library record may come even before the header, and its id 40 is used by no class.
    stream.library(40, "Before the header").header().library(2, other);
    stream.classRecord(1, "ItemData", {listMember("itemOwn", "ItemOwn", other)}).reference(3);
    stream.library(41, "Before the list");
    stream.systemClassRecord(3, nrbfListClassName("ItemOwn", other), listMembers("ItemOwn"));
    // A library record between the members of a list takes no member's place: the array reference,
    // size 2 and version 2 still follow in order.
    stream.library(42, "Before a value").reference(4).int32(2).int32(2);
    stream.classArray(4, 4, "ItemOwn").library(43, "Before an element").reference(5);
    // Two references and a run of two nulls fill the four slots of the array; the library records
    // between them do not count as elements.
    stream.reference(6).library(44, "Before the nulls").nulls256(2);
    const ItemOwn shield = woodenShield(0);
    const ItemOwn ball = woodenBall(1);
    stream.classRecord(5, "ItemOwn", itemOwnMembers()).int32(0).int32(0);
    stream.library(45, "Before a string").string(7, "shield").string(8, "Wooden Shield");
    stream.string(9, "Basic Shield made by wood.").string(10, "1");
    stream.int32(2).int32(0).int32(1).int32(0).int32(1000);
    stream.string(11, "gold").string(12, "-").byte(1).int32(0);
    // The second item takes its member layout from object 5 instead of repeating it, and the
    // library before it has an empty name.
    stream.library(46, "").classWithId(6, 5).int32(1).int32(4);
    stream.string(13, "ball").string(14, "Wooden Ball").string(15, "Ball made by wood.");
    stream.reference(10).int32(0).int32(1).int32(0).int32(0).int32(1000);
    stream.reference(11).reference(12).byte(1).int32(0);
    stream.library(47, "Before the end").end();

    EXPECT_EQ(decodeNrbf<ItemData>(stream.bytes()), firstRunItems());
}

TEST(NrbfDecoderAccepts, ReferencesForwardAndBack) {
    StreamBuilder stream = streamStart();
    // The arrays stand before the root that refers to them, and an element before its list.
    stream.int32Array(3, {1, 2, 3});
    stream.int32Array(4, {-4});
    stream.classRecord(1, "QuestData", questMembers()).reference(3).reference(4);
    stream.end();
    EXPECT_EQ(decodeNrbf<QuestData>(stream.bytes()), (QuestData{{1, 2, 3}, {-4}}));

    StreamBuilder items = streamStart();
    itemOwnRecord(items, 5, 20);
    items.classRecord(1, "ItemData", {listMember("itemOwn", "ItemOwn")}).reference(3);
    // The array comes before list 3, which refers to it, and after element 5, so both directions
    // of reference occur in one stream.
    items.classArray(4, 1, "ItemOwn").reference(5);
    items.systemClassRecord(3, nrbfListClassName("ItemOwn", kNrbfLibraryName),
                            listMembers("ItemOwn"));
    items.reference(4).int32(1).int32(1).end();
    const ItemData decoded = decodeNrbf<ItemData>(items.bytes());
    ASSERT_EQ(decoded.itemOwn.size(), 1u);
    EXPECT_EQ(decoded.itemOwn[0].name, "Shield 5");
}

TEST(NrbfDecoderAccepts, ObjectsWrittenInPlaceOfReferences) {
    StreamBuilder stream = streamStart();
    stream.classRecord(1, "ItemData", {listMember("itemOwn", "ItemOwn")});
    stream.systemClassRecord(3, nrbfListClassName("ItemOwn", kNrbfLibraryName),
                             listMembers("ItemOwn"));
    // The array stands where the list's first member would hold a reference, and the two items
    // stand where the array would hold theirs.
    stream.classArray(4, 2, "ItemOwn");
    itemOwnRecord(stream, 5, 20);
    itemOwnRecord(stream, 6, 30, 5);
    // Size 2 and version 9 belong to the list, whose remaining members resume only after the
    // nested array has received its last element.
    stream.int32(2).int32(9).end();

    const ItemData decoded = decodeNrbf<ItemData>(stream.bytes());

    ASSERT_EQ(decoded.itemOwn.size(), 2u);
    EXPECT_EQ(decoded.itemOwn[1].name, "Shield 6");
    EXPECT_EQ(decoded.itemOwn.capacity(), 2);
    EXPECT_EQ(decoded.itemOwn.version(), 9);
}

TEST(NrbfDecoderAccepts, ElementArrayLongerThanTheSizeCountsOnlyTheSize) {
    StreamBuilder stream = itemsUpToElements(2, 6);
    // Three items and three nulls fill the capacity of 6. Item 7 is a real object but lies beyond
    // the size of 2, so it has to be dropped while the capacity is kept.
    stream.reference(5).reference(6).reference(7).nulls256(3);
    itemOwnRecord(stream, 5, 20);
    itemOwnRecord(stream, 6, 30, 5);
    itemOwnRecord(stream, 7, 40, 5);
    stream.end();

    const ItemData decoded = decodeNrbf<ItemData>(stream.bytes());

    ASSERT_EQ(decoded.itemOwn.size(), 2u);
    EXPECT_EQ(decoded.itemOwn[1].name, "Shield 6");
    EXPECT_EQ(decoded.itemOwn.capacity(), 6);
}

TEST(NrbfDecoderAccepts, AnyNonZeroBooleanByteIsTrue) {
    for (const std::uint8_t flag : {0x01, 0x02, 0x80, 0xFF}) {
        StreamBuilder stream = streamStart();
        stream.classRecord(1, "PlayerData", playerMembers());
        // The eleven numbers from exp to maxSlot come before the two flags.
        for (int i = 0; i < 11; ++i) stream.int32(i);
        stream.byte(flag).byte(0).end();
        const PlayerData player = decodeNrbf<PlayerData>(stream.bytes());
        // The cast prints the flag as a number; a std::uint8_t would be streamed as a character.
        EXPECT_TRUE(player.isFreeAds) << int{flag};
        EXPECT_FALSE(player.isFreeEnergy);
    }
}

TEST(NrbfDecoderAccepts, TextsGivenAsReferencesAndNulls) {
    StreamBuilder stream = streamStart();
    std::vector<StreamMember> members = itemOwnMembers();
    // ItemOwn has no member "later", yet its string, object 9, supplies the text of type. The
    // decoder must keep the values of unknown members until all references are resolved.
    members.push_back(stringMember("later"));
    stream.classRecord(1, "ItemOwn", members).int32(0).int32(0);
    // type names a string written further on; grade one written before it; desc is null.
    stream.reference(9).string(3, "Name").null().reference(3);
    stream.int32(0).int32(0).int32(0).int32(0).int32(0);
    stream.null().string(4, "").byte(0).int32(0).string(9, "soul").end();

    const ItemOwn item = decodeNrbf<ItemOwn>(stream.bytes());

    EXPECT_EQ(item.type, "soul");
    EXPECT_EQ(item.grade, "Name");
    EXPECT_TRUE(item.desc.isNull());
    EXPECT_TRUE(item.costType.isNull());
    // A null text and an empty one are different states, and only isNull tells them apart here.
    EXPECT_FALSE(item.effect.isNull());
    EXPECT_EQ(item.effect, "");
}

TEST(NrbfDecoderAccepts, NullElementsOfTextArraysAreKept) {
    StreamBuilder stream = streamStart();
    stream.classRecord(
        1, "CodeData",
        {stringArrayMember("code1"), stringArrayMember("code2"), stringArrayMember("code3"),
         stringArrayMember("code4"), stringArrayMember("code5")});
    for (int id = 3; id <= 7; ++id) stream.reference(id);
    // One null, one text and a run of two nulls make up the four elements.
    stream.stringArray(3, 4).null().string(8, "A").nulls256(2);
    stream.stringArray(4, 2).nulls256(1).null();
    // The only element of code4 refers to the "A" written inside code1, so texts are shared across
    // arrays. The 300 nulls of code5 are too many for a one-byte count and use the longer record.
    stream.stringArray(5, 0).stringArray(6, 1).reference(8).stringArray(7, 300).nullsMultiple(300);
    stream.end();

    const CodeData codes = decodeNrbf<CodeData>(stream.bytes());

    const SaveText null = SaveText::null();
    EXPECT_EQ(codes.code1, (std::vector<SaveText>{null, "A", null, null}));
    EXPECT_EQ(codes.code2, (std::vector<SaveText>{null, null}));
    EXPECT_TRUE(codes.code3.empty());
    EXPECT_EQ(codes.code4, (std::vector<SaveText>{"A"}));
    EXPECT_EQ(codes.code5, std::vector<SaveText>(300, null));
}

}  // namespace
