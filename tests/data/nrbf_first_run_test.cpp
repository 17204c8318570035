/*
 * Fixes the complete files of a new game: player, items, pets, codes and stages. Each test builds
 * the expected stream, encodes the matching first-run record, compares every byte and decodes it
 * back. The player file is spelled out mostly in hexadecimal, while the others use the stream
 * builder with explicit object ids. Those ids follow the order in which the encoder meets objects,
 * so a new member or a changed text shifts the ones after it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "data/nrbf_codec.hpp"
#include "nrbf_stream_builder.hpp"
#include "support/save_record_dump.hpp"
#include "support/save_record_samples.hpp"

namespace {

// Reads pairs separated by white space, so "0A 50" gives 10 and 80. The spaces matter: digits run
// together would be read as one number and cut down to its lowest byte.
std::vector<std::uint8_t> hexBytes(const std::string& hex) {
    std::istringstream in(hex);
    std::vector<std::uint8_t> out;
    std::string pair;
    while (in >> pair) out.push_back(static_cast<std::uint8_t>(std::stoul(pair, nullptr, 16)));
    return out;
}

std::vector<std::uint8_t> concat(std::initializer_list<std::vector<std::uint8_t>> parts) {
    std::vector<std::uint8_t> out;
    for (const auto& part : parts) out.insert(out.end(), part.begin(), part.end());
    return out;
}

// The root is object 1 and the library 2, so the ids written after this start at 3.
StreamBuilder streamStart() {
    StreamBuilder stream;
    stream.header().library();
    return stream;
}

TEST(NrbfFirstRun, FirstRunPlayerFileBytes) {
    const std::vector<std::uint8_t> header =
        hexBytes("00 01 00 00 00 FF FF FF FF 01 00 00 00 00 00 00 00");
    const std::vector<std::uint8_t> library = StreamBuilder().library().bytes();
    // Written out by hand so that a mistake shared by the builder and the encoder cannot go
    // unnoticed. The 13 members (0D) are listed by name, each behind its length, then by type, and
    // the record ends with library id 2.
    const std::vector<std::uint8_t> classRecord = hexBytes(
        "05 01 00 00 00 0A 50 6C 61 79 65 72 44 61 74 61 0D 00 00 00"
        " 03 65 78 70  02 68 70  03 61 74 6B  03 64 65 66  03 73 70 64"
        " 0A 74 6F 74 61 6C 50 6F 69 6E 74"
        " 0E 72 65 6D 61 69 6E 69 6E 67 50 6F 69 6E 74"
        " 04 67 6F 6C 64  03 67 65 6D  06 65 6E 65 72 67 79  07 6D 61 78 53 6C 6F 74"
        " 09 69 73 46 72 65 65 41 64 73  0C 69 73 46 72 65 65 45 6E 65 72 67 79"
        " 00 00 00 00 00 00 00 00 00 00 00 00 00"
        " 08 08 08 08 08 08 08 08 08 08 08 01 01"
        " 02 00 00 00");
    // Eleven four-byte numbers and two flags make 46 bytes. Those that are not zero are hp 20,
    // atk, def and spd 1, gold 100, energy 20 and maxSlot 60.
    const std::vector<std::uint8_t> values = hexBytes(
        "00 00 00 00 14 00 00 00 01 00 00 00 01 00 00 00 01 00 00 00 00 00 00 00 00 00 00 00"
        " 64 00 00 00 00 00 00 00 14 00 00 00 3C 00 00 00 00 00");
    ASSERT_EQ(classRecord.size(), 142u);
    ASSERT_EQ(values.size(), 46u);
    // One byte for the record type, four for the id and one for the length, which holds only while
    // the library name is shorter than 128 bytes.
    ASSERT_EQ(library.size(), 5 + 1 + kNrbfLibraryName.size());

    const std::vector<std::uint8_t> bytes = encodeNrbf(firstRunPlayer());

    EXPECT_EQ(bytes, concat({header, library, classRecord, values, {0x0B}}));
    // The header's 17 bytes, 142 for the class, 46 for the values and one for the end make 206.
    // The library record is left out because its size depends on the name.
    EXPECT_EQ(bytes.size() - library.size(), 206u);
    EXPECT_EQ(decodeNrbf<PlayerData>(bytes), firstRunPlayer());
}

TEST(NrbfFirstRun, FirstRunItemFileBytes) {
    StreamBuilder expected = streamStart();
    expected.classRecord(1, "ItemData", {listMember("itemOwn", "ItemOwn")}).reference(3);
    expected.systemClassRecord(3, nrbfListClassName("ItemOwn", kNrbfLibraryName),
                               listMembers("ItemOwn"));
    expected.reference(4).int32(2).int32(2);
    // Both items get their ids, 5 and 6, when the array is written, which is why their texts start
    // at 7. The capacity of 4 leaves two nulls.
    expected.classArray(4, 4, "ItemOwn").reference(5).reference(6).nulls256(2);
    expected.classRecord(5, "ItemOwn", itemOwnMembers()).int32(0).int32(0);
    expected.string(7, "shield").string(8, "Wooden Shield");
    expected.string(9, "Basic Shield made by wood.").string(10, "1");
    expected.int32(2).int32(0).int32(1).int32(0).int32(1000);
    expected.string(11, "gold").string(12, "-").byte(1).int32(0);
    // The second item refers to the layout given with object 5 and carries only its own values.
    expected.classWithId(6, 5).int32(1).int32(4);
    expected.string(13, "ball").string(14, "Wooden Ball").string(15, "Ball made by wood.");
    // The ball's grade, cost type and effect equal the shield's, so they are references to 10, 11
    // and 12.
    expected.reference(10).int32(0).int32(1).int32(0).int32(0).int32(1000);
    expected.reference(11).reference(12).byte(1).int32(0);
    expected.end();

    const std::vector<std::uint8_t> bytes = encodeNrbf(firstRunItems());

    EXPECT_EQ(bytes, expected.bytes());
    EXPECT_EQ(decodeNrbf<ItemData>(bytes), firstRunItems());
}

TEST(NrbfFirstRun, FirstRunPetFileSharesItsDashAndEndsWithTwoNulls) {
    const PetData pets = firstRunPets();
    StreamBuilder expected = streamStart();
    expected.classRecord(1, "PetData", {listMember("petOwn", "PetOwn")}).reference(3);
    expected.systemClassRecord(3, nrbfListClassName("PetOwn", kNrbfLibraryName),
                               listMembers("PetOwn"));
    expected.reference(4).int32(6).int32(6);
    expected.classArray(4, 8, "PetOwn");
    // The six pets reserve 5 to 10 before the first of them is written, so the first name gets 11
    // and the dash 12.
    for (int id = 5; id <= 10; ++id) expected.reference(id);
    expected.nulls256(2);
    // The counter also advances when "-" is met again, so the names take every other id.
    const std::int32_t nameIds[] = {11, 13, 15, 17, 19, 21};
    for (std::size_t i = 0; i < 6; ++i) {
        const PetOwn& pet = pets.petOwn[i];
        // Only the first pet carries the member layout; the others name object 5 as its source.
        if (i == 0) {
            expected.classRecord(5, "PetOwn", petOwnMembers());
        } else {
            expected.classWithId(static_cast<std::int32_t>(5 + i), 5);
        }
        expected.int32(pet.id).string(nameIds[i], pet.name.str());
        if (i == 0) {
            expected.string(12, "-");
        } else {
            expected.reference(12);
        }
        expected.int32(pet.grade).int32(pet.baseHp).int32(pet.baseAtk).int32(pet.baseDef);
        expected.int32(pet.baseSpd).int32(0).byte(0).byte(0).int32(0);
        expected.int32(pet.material1).int32(pet.material2).int32(pet.material3);
        expected.int32(pet.material4);
    }
    expected.end();

    const std::vector<std::uint8_t> bytes = encodeNrbf(pets);

    EXPECT_EQ(bytes, expected.bytes());
    const PetData decoded = decodeNrbf<PetData>(bytes);
    EXPECT_EQ(decoded, pets);
    EXPECT_EQ(decoded.petOwn.capacity(), 8);
    EXPECT_EQ(decoded.petOwn.version(), 6);
}

TEST(NrbfFirstRun, FirstRunCodeFileWritesItsZeroOnce) {
    StreamBuilder expected = streamStart();
    expected.classRecord(
        1, "CodeData",
        {stringArrayMember("code1"), stringArrayMember("code2"), stringArrayMember("code3"),
         stringArrayMember("code4"), stringArrayMember("code5")});
    // All five references come first and the arrays follow in the same order, because the root
    // finishes its members before the objects it refers to are written.
    for (int id = 3; id <= 7; ++id) expected.reference(id);
    for (int id = 3; id <= 7; ++id) {
        expected.stringArray(id, 20);
        for (int element = 0; element < 20; ++element) {
            // Of the 100 elements only the very first holds the text; the other 99 refer to it,
            // across array borders too.
            if (id == 3 && element == 0) {
                expected.string(8, "0");
            } else {
                expected.reference(8);
            }
        }
    }
    expected.end();

    const std::vector<std::uint8_t> bytes = encodeNrbf(firstRunCodes());

    EXPECT_EQ(bytes, expected.bytes());
    EXPECT_EQ(decodeNrbf<CodeData>(bytes), firstRunCodes());
}

TEST(NrbfFirstRun, FirstRunStageFileHoldsTwentyFiveArrays) {
    StreamBuilder expected = streamStart();
    std::vector<StreamMember> members;
    for (int i = 1; i <= 20; ++i) members.push_back(int32ArrayMember("stage" + std::to_string(i)));
    for (int i = 1; i <= 5; ++i)
        members.push_back(int32ArrayMember("stageEvent" + std::to_string(i)));
    expected.classRecord(1, "StageData", members);
    // Twenty stages and five events make 25 members, numbered 3 to 27.
    for (int id = 3; id <= 27; ++id) expected.reference(id);
    // Arrays with equal content are not shared as texts are: each one is written in full with its
    // twenty zeros under its own id.
    for (int id = 3; id <= 27; ++id) expected.int32Array(id, std::vector<std::int32_t>(20, 0));
    expected.end();

    const std::vector<std::uint8_t> bytes = encodeNrbf(firstRunStages());

    EXPECT_EQ(bytes, expected.bytes());
    EXPECT_EQ(decodeNrbf<StageData>(bytes), firstRunStages());
}

}  // namespace
