/*
 * Pins down the bytes the encoder chooses where the format leaves room: null runs, length
 * prefixes, shared texts, object ids and the capacity of lists. Expected streams come from the
 * builder or from literal bytes and are compared as a whole, or searched for as a fragment when
 * only one part matters. Most cases then decode the result as well, so that a change in the
 * encoder has to keep both the exact bytes and the round trip.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include "data/nrbf_codec.hpp"
#include "nrbf_stream_builder.hpp"
#include "support/save_record_dump.hpp"
#include "support/save_record_samples.hpp"

namespace {

StreamBuilder streamStart() {
    StreamBuilder stream;
    stream.header().library();
    return stream;
}

// An item file whose list has no elements and the given spare capacity, up to its array.
StreamBuilder emptyItemFileUpToArray(std::int32_t capacity, std::int32_t version) {
    // The array's slots are left for the caller to add, together with the end record.
    StreamBuilder stream = streamStart();
    stream.classRecord(1, "ItemData", {listMember("itemOwn", "ItemOwn")}).reference(3);
    stream.systemClassRecord(3, nrbfListClassName("ItemOwn", kNrbfLibraryName),
                             listMembers("ItemOwn"));
    stream.reference(4).int32(0).int32(version);
    stream.classArray(4, capacity, "ItemOwn");
    return stream;
}

// A number of consecutive nulls and the exact record bytes that must stand for them.
struct NullRunCase {
    std::int32_t count;
    std::vector<std::uint8_t> encoded;
};

class NrbfNullRuns : public testing::TestWithParam<NullRunCase> {};

TEST_P(NrbfNullRuns, SpareListCapacityIsOneNullRecord) {
    const NullRunCase& run = GetParam();
    ItemData data;
    data.itemOwn = SaveList<ItemOwn>({}, run.count, 3);
    StreamBuilder expected = emptyItemFileUpToArray(run.count, 3);
    // The literal bytes come from the case, so the choice of null record is checked without
    // relying on the builder's own helpers.
    for (const std::uint8_t byte : run.encoded) expected.byte(byte);
    expected.end();

    const std::vector<std::uint8_t> bytes = encodeNrbf(data);

    EXPECT_EQ(bytes, expected.bytes());
    const ItemData decoded = decodeNrbf<ItemData>(bytes);
    EXPECT_EQ(decoded.itemOwn.capacity(), run.count);
    EXPECT_TRUE(decoded.itemOwn.empty());
}

TEST_P(NrbfNullRuns, NullTextsInAnArrayAreOneNullRecord) {
    const NullRunCase& run = GetParam();
    CodeData codes = firstRunCodes();
    codes.code2.assign(static_cast<std::size_t>(run.count), SaveText::null());
    // A real text after the run forces the encoder to close the run before the array ends.
    codes.code2.push_back("last");

    const std::vector<std::uint8_t> bytes = encodeNrbf(codes);

    StreamBuilder array;
    // Ids 3 to 7 go to the five arrays, which makes code2 number 4. The "0" shared by code1 takes
    // 8, so "last" gets 9.
    array.stringArray(4, run.count + 1);
    for (const std::uint8_t byte : run.encoded) array.byte(byte);
    array.string(9, "last");
    EXPECT_TRUE(containsBytes(bytes, array.bytes()));
    EXPECT_EQ(decodeNrbf<CodeData>(bytes), codes);
}

// The counts sit on the edges between the forms: none writes nothing, one has a record without a
// count, 2 to 255 use a one-byte count and 256 upwards a four-byte one. 300 is 0x012C, stored low
// byte first as 2C 01 00 00.
INSTANTIATE_TEST_SUITE_P(Lengths, NrbfNullRuns,
                         testing::Values(NullRunCase{0, {}}, NullRunCase{1, {0x0A}},
                                         NullRunCase{2, {0x0D, 0x02}},
                                         NullRunCase{255, {0x0D, 0xFF}},
                                         NullRunCase{256, {0x0E, 0x00, 0x01, 0x00, 0x00}},
                                         NullRunCase{300, {0x0E, 0x2C, 0x01, 0x00, 0x00}}),
                         [](const auto& info) { return "Run" + std::to_string(info.param.count); });

// The length is in UTF-8 bytes, not in characters.
struct PrefixCase {
    std::size_t length;
    std::vector<std::uint8_t> prefix;
};

class NrbfTextLengths : public testing::TestWithParam<PrefixCase> {};

TEST_P(NrbfTextLengths, LengthPrefixGrowsBySevenBitGroups) {
    const PrefixCase& text = GetParam();
    ItemOwn item = woodenShield(0);
    // Two-byte characters fill half the length and an "e" makes up an odd byte: 127 is 63 pairs
    // and one "e". A prefix that counted characters would therefore be wrong.
    item.name =
        repeated("\xC3\xA9", static_cast<int>(text.length / 2)) + std::string(text.length % 2, 'e');

    const std::vector<std::uint8_t> bytes = encodeNrbf(item);

    // A string record with id 4, because the item's type has already taken 3; the length prefix
    // and the text follow directly.
    std::vector<std::uint8_t> needle = {0x06, 0x04, 0x00, 0x00, 0x00};
    needle.insert(needle.end(), text.prefix.begin(), text.prefix.end());
    needle.insert(needle.end(), item.name.str().begin(), item.name.str().end());
    EXPECT_TRUE(containsBytes(bytes, needle));
    EXPECT_EQ(decodeNrbf<ItemOwn>(bytes), item);
}

// Each prefix byte holds seven bits, lowest first, with the top bit set while more follow. 300 is
// 2 * 128 + 44, so 44 with the top bit gives AC and then comes 02. 127 and 16383 are the last
// lengths that fit one and two bytes.
INSTANTIATE_TEST_SUITE_P(Lengths, NrbfTextLengths,
                         testing::Values(PrefixCase{127, {0x7F}}, PrefixCase{128, {0x80, 0x01}},
                                         PrefixCase{300, {0xAC, 0x02}},
                                         PrefixCase{16383, {0xFF, 0x7F}},
                                         PrefixCase{16384, {0x80, 0x80, 0x01}}),
                         [](const auto& info) {
                             return "Bytes" + std::to_string(info.param.length);
                         });

TEST(NrbfEncoding, RepeatedTextsAreReferencesAndAdvanceTheIdsOnlyWhenNotJustSeen) {
    const ItemOwn item{7, 9, "x", "x", "y", "x", 1, 2, 3, 4, 5, "z", "x", false, -1};
    StreamBuilder expected = streamStart();
    expected.classRecord(1, "ItemOwn", itemOwnMembers()).int32(7).int32(9);
    // "x" takes 3; its repeat right after changes nothing; "y" takes 4; the later "x" moves the
    // counter on, so "z" takes 6.
    expected.string(3, "x").reference(3).string(4, "y").reference(3);
    expected.int32(1).int32(2).int32(3).int32(4).int32(5);
    // Id 5 appears nowhere in the stream, since the later "x" used it up without writing a record.
    expected.string(6, "z").reference(3).byte(0).int32(-1).end();

    const std::vector<std::uint8_t> bytes = encodeNrbf(item);

    EXPECT_EQ(bytes, expected.bytes());
    EXPECT_EQ(decodeNrbf<ItemOwn>(bytes), item);
}

TEST(NrbfEncoding, ItemsWithEqualTextsShareOneString) {
    ItemData data;
    for (int i = 0; i < 3; ++i) data.itemOwn.add(woodenShield(i));

    const std::vector<std::uint8_t> bytes = encodeNrbf(data);

    const std::string name = "Wooden Shield";
    // The length byte, 13, goes in front of the name, so the search matches the text as it is
    // stored.
    std::vector<std::uint8_t> written = {static_cast<std::uint8_t>(name.size())};
    written.insert(written.end(), name.begin(), name.end());
    std::size_t occurrences = 0;
    // The step after a match moves past its first byte; without it the search would find the same
    // place forever.
    for (auto at = bytes.begin();
         (at = std::search(at, bytes.end(), written.begin(), written.end())) != bytes.end(); ++at) {
        ++occurrences;
    }
    EXPECT_EQ(occurrences, 1u);
    EXPECT_EQ(decodeNrbf<ItemData>(bytes), data);
}

TEST(NrbfEncoding, NegativeNumbersAreTwosComplement) {
    PlayerData player = firstRunPlayer();
    player.gold = -5;
    player.gem = std::numeric_limits<std::int32_t>::min();
    player.exp = std::numeric_limits<std::int32_t>::max();

    const std::vector<std::uint8_t> bytes = encodeNrbf(player);

    // Gold and gem are neighbours, so one search covers both: -5 is FB FF FF FF and the smallest
    // number 00 00 00 80, low byte first.
    EXPECT_TRUE(containsBytes(bytes, {0xFB, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x80}));
    // The largest exp is followed by the first-run hp of 20, which is 0x14.
    EXPECT_TRUE(containsBytes(bytes, {0xFF, 0xFF, 0xFF, 0x7F, 0x14, 0x00, 0x00, 0x00}));
    EXPECT_EQ(decodeNrbf<PlayerData>(bytes), player);
}

TEST(NrbfEncoding, InventoryGrownTo1025AndSoldTo10KeepsItsCapacity) {
    const ItemData data = grownAndSoldInventory(1025, 10);
    ASSERT_EQ(data.itemOwn.capacity(), 2048);
    // Each of the 1025 additions and 1015 removals raises the version by one, giving 2040.
    // Removals leave the capacity alone.
    ASSERT_EQ(data.itemOwn.version(), 1025 + 1015);

    const std::vector<std::uint8_t> bytes = encodeNrbf(data);
    const ItemData decoded = decodeNrbf<ItemData>(bytes);

    EXPECT_EQ(decoded, data);
    EXPECT_EQ(decoded.itemOwn.capacity(), 2048);
    EXPECT_EQ(decoded.itemOwn.version(), 2040);
    // Ten references to the elements, then 2038 spare slots in one null record.
    StreamBuilder array;
    array.classArray(4, 2048, "ItemOwn");
    for (int id = 5; id < 15; ++id) array.reference(id);
    // 2038 is above 255, so the run needs the record with the four-byte count.
    array.nullsMultiple(2038);
    EXPECT_TRUE(containsBytes(bytes, array.bytes()));
    // One null record per spare slot would take 2038 bytes on its own.
    EXPECT_LT(bytes.size(), 3000u);
    EXPECT_EQ(encodeNrbf(decoded), bytes);
}

TEST(NrbfEncoding, EmptyListsWriteTheirCapacityAsNulls) {
    ItemData fresh;
    ItemData cleared = firstRunItems();
    cleared.itemOwn.clear();

    const ItemData freshBack = decodeNrbf<ItemData>(encodeNrbf(fresh));
    const ItemData clearedBack = decodeNrbf<ItemData>(encodeNrbf(cleared));

    StreamBuilder freshBytes = emptyItemFileUpToArray(0, 0);
    EXPECT_EQ(encodeNrbf(fresh), freshBytes.end().bytes());
    // The two first-run items leave a capacity of 4 and a version of 2. Clearing keeps the
    // capacity and raises the version to 3, and both have to reach the file.
    StreamBuilder clearedBytes = emptyItemFileUpToArray(4, 3);
    EXPECT_EQ(encodeNrbf(cleared), clearedBytes.nulls256(4).end().bytes());
    EXPECT_EQ(freshBack, fresh);
    EXPECT_EQ(clearedBack, cleared);
    EXPECT_EQ(clearedBack.itemOwn.capacity(), 4);
}

TEST(NrbfEncoding, NullTextsStayNullThroughARoundTrip) {
    ItemOwn item = woodenBall(3);
    item.name = SaveText::null();
    item.effect = SaveText::null();
    CodeData codes = firstRunCodes();
    codes.code1[4] = SaveText::null();

    const std::vector<std::uint8_t> itemBytes = encodeNrbf(item);
    const ItemOwn itemBack = decodeNrbf<ItemOwn>(itemBytes);
    const CodeData codesBack = decodeNrbf<CodeData>(encodeNrbf(codes));

    EXPECT_TRUE(itemBack.name.isNull());
    // A null text compares equal to an empty one, so this check alone would not notice a null that
    // came back as an empty string.
    EXPECT_EQ(itemBack.name, "");
    EXPECT_TRUE(itemBack.effect.isNull());
    EXPECT_FALSE(itemBack.type.isNull());
    // The same bytes again show that the nulls were kept as nulls and not turned into empty
    // strings.
    EXPECT_EQ(encodeNrbf(itemBack), itemBytes);
    EXPECT_TRUE(codesBack.code1[4].isNull());
    EXPECT_EQ(codesBack, codes);
}

TEST(NrbfEncoding, StrayBytesInTextsAreWrittenAsReplacementCharacters) {
    ItemOwn item = woodenShield(0);
    item.name = std::string("Sword \xFF\xC3 of \xED\xA0\x80 ice \xC3\xA9");
    // The equal text is written as a reference to the first one, so the repair has to show through
    // that path too.
    item.desc = item.name;
    CodeData codes = firstRunCodes();
    codes.code1[0] = std::string("\xF0\x9F\x90");

    const ItemOwn back = decodeNrbf<ItemOwn>(encodeNrbf(item));
    const CodeData codesBack = decodeNrbf<CodeData>(encodeNrbf(codes));

    // Each stray byte becomes one replacement character: two for FF and the C3 that lacks its
    // second byte, three for the encoded surrogate ED A0 80. The complete C3 A9 at the end stays
    // as it is.
    const std::string mended =
        "Sword \xEF\xBF\xBD\xEF\xBF\xBD of \xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD ice \xC3\xA9";
    EXPECT_EQ(back.name, mended);
    EXPECT_EQ(back.desc, mended);
    // A character cut off after three of its four bytes also gives one replacement for each byte.
    EXPECT_EQ(codesBack.code1[0], "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD");
    EXPECT_EQ(codesBack.code1[1], "0");
}

TEST(NrbfEncoding, EveryStoredClassRoundTripsWithAwkwardContent) {
    forEachSampleRecord([](const std::string& name, const auto& record) {
        using Record = std::remove_cvref_t<decltype(record)>;
        SCOPED_TRACE(name);
        const std::vector<std::uint8_t> bytes = encodeNrbf(record);
        const Record decoded = decodeNrbf<Record>(bytes);
        EXPECT_EQ(decoded, record);
        // Encoding the decoded record again checks that decoding loses nothing the encoder depends
        // on, even if the comparison of records were to overlook it.
        EXPECT_EQ(encodeNrbf(decoded), bytes);
    });
}

}  // namespace
