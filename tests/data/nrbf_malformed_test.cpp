/*
 * Feeds broken NRBF streams to decodeNrbf and expects each failure to surface as an NrbfError. The
 * bulk is a table of named cases, each pairing a function that builds the bytes with the record
 * type to decode them as and a piece of the expected message; one parameterized test runs them
 * all. Small helpers write the sound part of a stream and leave the damaged part to the case. Two
 * further tests start from encoder output instead, cutting it at every length or overwriting one
 * byte at a time.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "data/nrbf_codec.hpp"
#include "nrbf_test_streams.hpp"
#include "support/save_record_samples.hpp"

namespace {

using Bytes = std::vector<std::uint8_t>;
using Decode = void (*)(std::span<const std::uint8_t>);

// Gives each record type's decoder the same plain signature, so the table can hold it as a Decode
// pointer. The decoded record is dropped because the cases care about the exception and its text.
template <class Record>
void decodeAs(std::span<const std::uint8_t> bytes) {
    decodeNrbf<Record>(bytes);
}

// One row of the table. The name ends up in the test's name, so it must be unique and made of
// letters, digits or underscores.
struct Malformed {
    std::string name;
    // A function rather than finished bytes, so a stream is built when its test runs and not while
    // the tests are being registered.
    std::function<Bytes()> stream;
    Decode decode;
    // Matched as a substring, so a row may quote just the telling part of a longer message.
    std::string message;
};

// Puts arbitrary bytes where an ItemOwn's name belongs: id and itemId are 0, type is "shield", and
// string 4 carries the given bytes. The length goes out as a single byte, so name must stay below
// 128 bytes. The stream stops right there, without the remaining members or a MessageEnd, so the
// text has to be refused as it is read.
Bytes withUtf8Name(std::initializer_list<std::uint8_t> name) {
    StreamBuilder stream = streamStart();
    stream.classRecord(1, "ItemOwn", itemOwnMembers()).int32(0).int32(0);
    stream.string(3, "shield").record(NrbfRecordType::BinaryObjectString).int32(4);
    stream.byte(static_cast<std::uint8_t>(name.size())).raw(name);
    return stream.bytes();
}

// Writes a QuestData root whose two members refer to objects 3 and 4, then lets the callback
// define those arrays. Cases that fail while reading array 3 never define array 4.
Bytes questWith(const std::function<void(StreamBuilder&)>& arrays) {
    StreamBuilder stream = streamStart();
    stream.classRecord(1, "QuestData", questMembers()).reference(3).reference(4);
    arrays(stream);
    return stream.end().bytes();
}

// Builds an ItemData whose list says it holds size elements while its backing array, object 4,
// says it has length slots. The two are separate so that cases can make them disagree. The
// callback writes the elements and then any records they refer to.
Bytes itemsWith(std::int32_t size, std::int32_t length,
                const std::function<void(StreamBuilder&)>& elements) {
    StreamBuilder stream = itemsUpToElements(size, length);
    elements(stream);
    return stream.end().bytes();
}

// Swaps one member's declaration in place and keeps the order of the others. The name must match
// an entry of playerMembers(); otherwise nothing is replaced and the case would decode a sound
// stream.
Bytes playerReplacing(const std::string& member, const StreamMember& replacement) {
    std::vector<StreamMember> members = playerMembers();
    for (StreamMember& entry : members) {
        if (entry.name == member) entry = replacement;
    }
    return playerWithMembers(members);
}

// Each record's one member is given inline by the next class record, so every record opens inside
// the one before it. Ids 3 to 72 give 70 levels under the root, beyond the limit of 64. Ids start
// at 3 because 1 is the root and 2 is the library that class records name by default.
Bytes nestedTooDeep() {
    StreamBuilder stream = streamStart();
    stream.classRecord(1, "PlayerData", {classMember("deep", "Deep")});
    for (int id = 3; id < 3 + 70; ++id)
        stream.classRecord(id, "Deep", {classMember("deep", "Deep")});
    // No innermost value or MessageEnd is written: the decoder has to give up on depth before it
    // could miss them.
    return stream.bytes();
}

// Many streams stop just after the damage, because the decoder must fail at that point. Cases
// about references, element classes or nulls are mostly written to the end, since a reference may
// stand before the object it names and can be checked only once that object has been read.
std::vector<Malformed> malformedStreams() {
    return {
        {"Empty", [] { return Bytes{}; }, decodeAs<PlayerData>, "ends inside the stream header"},
        {"NoHeader",
         [] {
             Bytes bytes = encodeNrbf(firstRunPlayer());
             // The header takes 17 bytes, one for the record type and four for each of its four
             // integers, so this starts the stream at the record after it.
             return Bytes(bytes.begin() + 17, bytes.end());
         },
         decodeAs<PlayerData>, "does not start with a SerializedStreamHeader"},
        {"UnknownRecordType", [] { return streamStart().byte(8).bytes(); }, decodeAs<PlayerData>,
         "unknown record type 8"},
        {"ObjectArrayRecord", [] { return streamStart().byte(16).bytes(); }, decodeAs<PlayerData>,
         "unknown record type 16"},
        {"NoMessageEnd",
         [] {
             Bytes bytes = encodeNrbf(firstRunPlayer());
             // MessageEnd is a single type byte and the last one in the file.
             bytes.pop_back();
             return bytes;
         },
         decodeAs<PlayerData>, "ends before its MessageEnd"},
        {"ReferenceOutsideAnObject", [] { return streamStart().reference(1).end().bytes(); },
         decodeAs<PlayerData>, "record MemberReference stands outside an object"},
        {"SecondHeader",
         [] {
             Bytes bytes = encodeNrbf(firstRunPlayer());
             // The closing MessageEnd has to go first, or decoding would end before it reached the
             // second header.
             bytes.pop_back();
             const Bytes tail = StreamBuilder().header().end().bytes();
             bytes.insert(bytes.end(), tail.begin(), tail.end());
             return bytes;
         },
         decodeAs<PlayerData>, "record SerializedStreamHeader stands outside an object"},
        {"LengthPrefixOverFiveBytes",
         [] {
             // The library record is spelled out by hand because text() would write a proper
             // length prefix. A set high bit means another prefix byte follows, so after five
             // bytes of 0x80 the length is still unfinished and a sixth byte would be needed.
             return StreamBuilder()
                 .header()
                 .byte(12)
                 .int32(2)
                 .raw({0x80, 0x80, 0x80, 0x80, 0x80, 0x01})
                 .bytes();
         },
         decodeAs<PlayerData>, "length prefix of a library name is longer than 5 bytes"},
        {"TextPastTheEnd",
         [] {
             // 0x7F has its high bit clear, so it is a complete one-byte length of 127, followed
             // by just three bytes of text.
             return streamStart()
                 .record(NrbfRecordType::BinaryObjectString)
                 .int32(3)
                 .raw({0x7F, 'a', 'b', 'c'})
                 .bytes();
         },
         decodeAs<PlayerData>, "a string value claims 127 bytes, but only 3 are left"},
        {"HugeTextLength",
         [] {
             // Each prefix byte carries seven bits, lowest first: four times 0xFF gives 28 set
             // bits and 0x0F adds four more, which makes 4294967295. Held in a signed 32-bit
             // integer, that length would turn into -1 and slip past a check against the bytes
             // left.
             return streamStart()
                 .record(NrbfRecordType::BinaryObjectString)
                 .int32(3)
                 .raw({0xFF, 0xFF, 0xFF, 0xFF, 0x0F})
                 .bytes();
         },
         decodeAs<PlayerData>, "claims 4294967295 bytes"},
        {"InvalidUtf8",
         [] {
             // 0xC3 opens a two-byte character, but 0x28 is not a continuation byte, which would
             // have to lie between 0x80 and 0xBF.
             return withUtf8Name({0xC3, 0x28});
         },
         decodeAs<ItemOwn>, "a string value is not valid UTF-8"},
        {"OverlongUtf8",
         [] {
             // These two bytes spell 0x2F, a slash, which fits in one byte. UTF-8 allows just the
             // shortest form.
             return withUtf8Name({0xC0, 0xAF});
         },
         decodeAs<ItemOwn>, "not valid UTF-8"},
        {"SurrogateInUtf8",
         [] {
             // Decodes to U+D800, the first surrogate. Surrogates belong to UTF-16 and may not
             // appear in UTF-8.
             return withUtf8Name({0xED, 0xA0, 0x80});
         },
         decodeAs<ItemOwn>, "not valid UTF-8"},
        {"TruncatedUtf8",
         [] {
             // 0xF0 announces a four-byte character, but the text ends after its second byte. The
             // check must stop at the end of the text and not read on into whatever follows.
             return withUtf8Name({'a', 0xF0, 0x9F});
         },
         decodeAs<ItemOwn>, "not valid UTF-8"},
        {"InvalidUtf8ClassName",
         [] {
             // A class name of length 1 holding 0xFF, a byte that never occurs in UTF-8. Names in
             // class records need the same check as string values.
             return streamStart()
                 .record(NrbfRecordType::ClassWithMembersAndTypes)
                 .int32(1)
                 .raw({1, 0xFF})
                 .bytes();
         },
         decodeAs<PlayerData>, "a class name is not valid UTF-8"},
        {"NegativePrimitiveArrayLength",
         [] {
             // The id is 3 and the length -1; the byte 8 after them is the element type, reported
             // as Int32 in the case that claims too many values.
             return questWith([](StreamBuilder& s) {
                 s.record(NrbfRecordType::ArraySinglePrimitive).int32(3).int32(-1).byte(8);
             });
         },
         decodeAs<QuestData>, "array 3 has the negative length -1"},
        {"NegativeStringArrayLength",
         [] {
             // The class declares code1 alone. That is enough here, because the array's length is
             // refused while reading, before the record's members are matched against CodeData.
             StreamBuilder stream = streamStart();
             stream.classRecord(1, "CodeData", {stringArrayMember("code1")}).reference(3);
             return stream.stringArray(3, -5).end().bytes();
         },
         decodeAs<CodeData>, "array 3 has the negative length -5"},
        {"NegativeListArrayLength", [] { return itemsWith(0, -2, [](StreamBuilder&) {}); },
         decodeAs<ItemData>, "array 4 has the negative length -2"},
        {"ArrayLengthBelowSize",
         [] {
             // Both elements are present and well formed, so the sole disagreement is a _size of 3
             // against an array of 2. Without the check a reader trusting _size would step past
             // the array.
             return itemsWith(3, 2, [](StreamBuilder& s) {
                 s.reference(5).reference(6);
                 itemOwnRecord(s, 5, 20);
                 itemOwnRecord(s, 6, 30, 5);
             });
         },
         decodeAs<ItemData>, "ItemData.itemOwn has _size 3 but an array of only 2"},
        {"NegativeSize", [] { return itemsWith(-1, 0, [](StreamBuilder&) {}); }, decodeAs<ItemData>,
         "ItemData.itemOwn has the negative _size -1"},
        {"MorePrimitiveValuesThanBytes",
         [] {
             // A billion Int32 values need 4000000000 bytes, which is itself too large for a
             // signed 32-bit integer, while eight bytes of values follow. The claim has to be
             // weighed against the bytes left before space is set aside for it.
             return questWith([](StreamBuilder& s) {
                 s.record(NrbfRecordType::ArraySinglePrimitive).int32(3).int32(1000000000).byte(8);
                 s.int32(1).int32(2);
             });
         },
         decodeAs<QuestData>, "array 3 claims 1000000000 Int32 values"},
        {"MoreElementsThanBytes",
         [] {
             // A class array's length cannot be refused up front the way a primitive array's can,
             // since one short null run may fill any number of slots. The decoder therefore reads
             // the two references and fails when the third element is missing.
             StreamBuilder stream = itemsUpToElements(2, 1000000);
             return stream.reference(5).reference(6).bytes();
         },
         decodeAs<ItemData>, "the stream ends inside an array element"},
        {"NullRunOverrunsArray",
         [] { return itemsWith(0, 4, [](StreamBuilder& s) { s.null().nulls256(4); }); },
         decodeAs<ItemData>, "a run of 4 nulls overruns array 4, which has 3 elements left"},
        {"LongNullRunOverrunsArray",
         [] { return itemsWith(0, 300, [](StreamBuilder& s) { s.nullsMultiple(2147483647); }); },
         decodeAs<ItemData>, "a run of 2147483647 nulls overruns array 4"},
        {"NegativeNullRun",
         [] { return itemsWith(0, 4, [](StreamBuilder& s) { s.nullsMultiple(-1); }); },
         decodeAs<ItemData>, "a run of -1 nulls"},
        {"NullRunAsMemberValue",
         [] {
             // The run stands where the member type expects its value. A run of nulls may fill
             // several array slots, but a member takes exactly one value, so even a run that would
             // cover type and name together is refused.
             StreamBuilder stream = streamStart();
             stream.classRecord(1, "ItemOwn", itemOwnMembers()).int32(0).int32(0).nulls256(2);
             stream.int32(0).int32(0).int32(0).int32(0);
             return stream.bytes();
         },
         decodeAs<ItemOwn>, "record ObjectNullMultiple256 cannot stand as a member value"},
        {"DuplicateObjectId",
         [] {
             // Type and name both define string 7. If the second were accepted, a reference to 7
             // could mean either text.
             StreamBuilder stream = streamStart();
             stream.classRecord(1, "ItemOwn", itemOwnMembers()).int32(0).int32(0);
             return stream.string(7, "a").string(7, "b").bytes();
         },
         decodeAs<ItemOwn>, "object id 7 is defined twice"},
        {"DuplicateRootId",
         [] {
             // The root's own id is taken as soon as its record begins, so a string inside it
             // cannot claim id 1 again.
             StreamBuilder stream = streamStart();
             return stream.classRecord(1, "PlayerData", {stringMember("nick")})
                 .string(1, "x")
                 .bytes();
         },
         decodeAs<PlayerData>, "object id 1 is defined twice"},
        {"ReferenceToUndefinedId",
         [] { return itemsWith(1, 1, [](StreamBuilder& s) { s.reference(99); }); },
         decodeAs<ItemData>, "a reference names object 99, which no record defines"},
        {"MetadataIdUndefined",
         [] {
             // A ClassWithId record carries no member list and borrows that of an earlier class
             // record. With 42 undefined, the decoder cannot tell which values follow or how many
             // bytes they take.
             return itemsWith(1, 1, [](StreamBuilder& s) { s.reference(5).classWithId(5, 42); });
         },
         decodeAs<ItemData>,
         "ClassWithId 5 names metadata 42, which no earlier class record defines"},
        {"MetadataIdNamesAString",
         [] {
             return itemsWith(2, 2, [](StreamBuilder& s) {
                 s.reference(5).reference(6);
                 itemOwnRecord(s, 5, 20);
                 // Id 21 does exist, but it belongs to one of the strings written with record 5.
                 // Finding the id is not enough; it must name a class record.
                 s.classWithId(6, 21);
             });
         },
         decodeAs<ItemData>, "ClassWithId 6 names metadata 21, which is not a class record"},
        {"TextMemberRefersToAnArray",
         [] {
             // Here type refers to array 3, which is defined after the object. All fifteen members
             // get a value, in the order of itemOwnMembers(), so that reading reaches the array
             // and the mismatch shows when the reference is followed.
             StreamBuilder stream = streamStart();
             stream.classRecord(1, "ItemOwn", itemOwnMembers()).int32(0).int32(0).reference(3);
             stream.null().null().null().int32(0).int32(0).int32(0).int32(0).int32(0);
             stream.null().null().byte(0).int32(0).int32Array(3, {1}).end();
             return stream.bytes();
         },
         decodeAs<ItemOwn>, "ItemOwn.type is primitive array 3, expected a string"},
        {"NumberArrayMemberRefersToAString",
         [] { return questWith([](StreamBuilder& s) { s.string(3, "x").int32Array(4, {}); }); },
         decodeAs<QuestData>, "QuestData.progress is string 3, expected an Int32 array"},
        {"TextArrayMemberRefersToANumberArray",
         [] {
             StreamBuilder stream = streamStart();
             stream.classRecord(1, "CodeData",
                                {stringArrayMember("code1"), stringArrayMember("code2"),
                                 stringArrayMember("code3"), stringArrayMember("code4"),
                                 stringArrayMember("code5")});
             // The counter just supplies one value for each of the five members; all of them point
             // to array 3, and the first, code1, is the one reported.
             for (int i = 0; i < 5; ++i) stream.reference(3);
             return stream.int32Array(3, {}).end().bytes();
         },
         decodeAs<CodeData>, "CodeData.code1 is primitive array 3, expected a string array"},
        {"ListMemberRefersToTheRoot",
         [] {
             // The list member points back to the object that holds it. The id is defined, so the
             // refusal must come from the object's class.
             StreamBuilder stream = streamStart();
             stream.classRecord(1, "ItemData", {listMember("itemOwn", "ItemOwn")}).reference(1);
             return stream.end().bytes();
         },
         decodeAs<ItemData>,
         "ItemData.itemOwn is object 1 of class ItemData, expected a list of ItemOwn"},
        {"ListOfPetsWhereItemsBelong",
         [] {
             // The member is declared as a list of ItemOwn, as ItemData requires, but the object
             // it points to is a list of PetOwn. The declaration alone would pass, so the object's
             // own class has to be checked as well.
             StreamBuilder stream = streamStart();
             stream.classRecord(1, "ItemData", {listMember("itemOwn", "ItemOwn")}).reference(3);
             stream.systemClassRecord(3, nrbfListClassName("PetOwn", kNrbfLibraryName),
                                      listMembers("PetOwn"));
             // The list is empty, with _size 0 and no slots, so there is no element whose class
             // could give the mismatch away.
             stream.reference(4).int32(0).int32(0).classArray(4, 0, "PetOwn");
             return stream.end().bytes();
         },
         decodeAs<ItemData>, "expected a list of ItemOwn"},
        {"ElementOfAnotherClass",
         [] {
             return itemsWith(1, 1, [](StreamBuilder& s) {
                 s.reference(5).classRecord(5, "PetOwn", petOwnMembers());
                 // Object 5 is the pet itself, so ids for the strings among its values start at 6.
                 // The pet is complete, which leaves its class as the one thing wrong.
                 std::int32_t next = 6;
                 plainValues(s, petOwnMembers(), next);
             });
         },
         decodeAs<ItemData>, "ItemData.itemOwn[0] is object 5 of class PetOwn, expected ItemOwn"},
        {"ElementIsAString",
         [] { return itemsWith(1, 1, [](StreamBuilder& s) { s.string(5, "item"); }); },
         decodeAs<ItemData>, "ItemData.itemOwn[0] is string 5, expected ItemOwn"},
        {"NullInsideSize",
         [] {
             // Slots 0 to 3 hold item, null, item, null. With _size 3 the null in slot 1 counts as
             // an element and is refused; the one in slot 3 is spare room beyond the size.
             return itemsWith(3, 4, [](StreamBuilder& s) {
                 s.reference(5).null().reference(6).null();
                 itemOwnRecord(s, 5, 20);
                 itemOwnRecord(s, 6, 30, 5);
             });
         },
         decodeAs<ItemData>, "ItemData.itemOwn holds a null among its first 3 elements"},
        {"RootOfAnotherClass", [] { return encodeNrbf(firstRunItems()); }, decodeAs<PlayerData>,
         "the root is object 1 of class ItemData, expected PlayerData"},
        {"RootUndefined",
         [] {
             Bytes bytes = encodeNrbf(firstRunPlayer());
             // Byte 0 is the header's record type and bytes 1 to 4 are the root id, lowest byte
             // first. This makes the root 5 while the player record still calls itself object 1.
             bytes[1] = 5;
             return bytes;
         },
         decodeAs<PlayerData>, "the root object 5 is not defined"},
        {"MissingMember",
         [] {
             std::vector<StreamMember> members = playerMembers();
             // Index 7 of playerMembers() is gold, after exp, hp, atk, def, spd, totalPoint and
             // remainingPoint. A change to that order has to be followed here.
             members.erase(members.begin() + 7);
             return playerWithMembers(members);
         },
         decodeAs<PlayerData>, "PlayerData has no member gold"},
        {"MemberOfAnotherType", [] { return playerReplacing("exp", stringMember("exp")); },
         decodeAs<PlayerData>, "PlayerData member exp is String, expected Primitive Int32"},
        {"MemberOfAnotherPrimitive",
         [] { return playerReplacing("gold", primitiveMember("gold", NrbfPrimitive::Int64)); },
         decodeAs<PlayerData>,
         "PlayerData member gold is Primitive Int64, expected Primitive Int32"},
        {"BooleanGivenAsInt32",
         [] { return playerReplacing("isFreeAds", int32Member("isFreeAds")); },
         decodeAs<PlayerData>, "member isFreeAds is Primitive Int32, expected Primitive Boolean"},
        {"ListFieldHoldsNull",
         [] {
             StreamBuilder stream = streamStart();
             stream.classRecord(1, "ItemData", {listMember("itemOwn", "ItemOwn")}).null();
             return stream.end().bytes();
         },
         decodeAs<ItemData>, "ItemData.itemOwn holds null"},
        {"ArrayFieldHoldsNull",
         [] {
             StreamBuilder stream = streamStart();
             // The first member gets a proper array, so the null in the second is what must be
             // reported.
             stream.classRecord(1, "QuestData", questMembers()).reference(3).null();
             return stream.int32Array(3, {}).end().bytes();
         },
         decodeAs<QuestData>, "QuestData.other holds null"},
        {"ListItemsHoldNull",
         [] {
             StreamBuilder stream = streamStart();
             stream.classRecord(1, "ItemData", {listMember("itemOwn", "ItemOwn")}).reference(3);
             stream.systemClassRecord(3, nrbfListClassName("ItemOwn", kNrbfLibraryName),
                                      listMembers("ItemOwn"));
             // The list object exists but its _items is null. It is refused even though _size is 0
             // and no element would ever be read.
             return stream.null().int32(0).int32(0).end().bytes();
         },
         decodeAs<ItemData>, "ItemData.itemOwn._items holds null"},
        {"NestedTooDeep", nestedTooDeep, decodeAs<PlayerData>, "nested more than 64 deep"},
        {"TooMuchWork",
         [] {
             StreamBuilder stream = streamStart();
             stream.classRecord(1, "CodeData",
                                {stringArrayMember("code1"), stringArrayMember("code2"),
                                 stringArrayMember("code3"), stringArrayMember("code4"),
                                 stringArrayMember("code5")});
             for (int id = 3; id <= 7; ++id) stream.reference(3);
             // A null run of a few bytes fills 2147483647 slots, and five members share the array,
             // so building the record would mean over ten billion strings from a tiny file. The
             // byte count alone cannot bound the work, hence a separate limit.
             return stream.stringArray(3, 2147483647).nullsMultiple(2147483647).end().bytes();
         },
         decodeAs<CodeData>, "would take too much work"},
        {"OneLongTextCopiedManyTimes",
         [] {
             StreamBuilder stream = streamStart();
             stream.classRecord(1, "CodeData",
                                {stringArrayMember("code1"), stringArrayMember("code2"),
                                 stringArrayMember("code3"), stringArrayMember("code4"),
                                 stringArrayMember("code5")});
             for (int id = 3; id <= 7; ++id) stream.reference(3);
             // String 8 is defined in the first slot and referred to from the other 4999. One
             // array then expands to 500 million bytes and the five members to 2.5 billion, from a
             // file of about 125 KB. There are just 25000 elements in all, so the limit has to
             // count text length too.
             stream.stringArray(3, 5000).string(8, std::string(100000, 'x'));
             for (int i = 1; i < 5000; ++i) stream.reference(8);
             return stream.end().bytes();
         },
         decodeAs<CodeData>, "would take too much work"},
        {"UnknownMemberType",
         [] {
             // No primitive, class name or library id is set, so the builder writes the type byte
             // 9 with no extra data behind it.
             return playerReplacing(
                 "gem", {"gem", static_cast<NrbfMemberType>(9), std::nullopt, "", std::nullopt});
         },
         decodeAs<PlayerData>, "member gem of class PlayerData has the unknown member type 9"},
        {"UnknownPrimitiveType",
         [] {
             return playerReplacing("gem", primitiveMember("gem", static_cast<NrbfPrimitive>(4)));
         },
         decodeAs<PlayerData>, "unknown primitive type 4"},
        {"StringAsPrimitiveType",
         [] {
             return playerReplacing("gem", primitiveMember("gem", static_cast<NrbfPrimitive>(18)));
         },
         decodeAs<PlayerData>, "unknown primitive type 18"},
        {"TooManyMembers",
         [] {
             // The stream ends right after the count, so the claim must be judged by itself,
             // before names are read or room is made for a million members.
             return streamStart()
                 .record(NrbfRecordType::ClassWithMembersAndTypes)
                 .int32(1)
                 .text("PlayerData")
                 .int32(1000000)
                 .bytes();
         },
         decodeAs<PlayerData>, "class PlayerData claims 1000000 members"},
        {"NegativeMemberCount",
         [] {
             // Read as unsigned, -1 would be a count of 4294967295; it has to be reported as the
             // negative number it is.
             return streamStart()
                 .record(NrbfRecordType::ClassWithMembersAndTypes)
                 .int32(1)
                 .text("PlayerData")
                 .int32(-1)
                 .bytes();
         },
         decodeAs<PlayerData>, "class PlayerData claims -1 members"},
        {"UnknownArrayKind",
         [] {
             return questWith(
                 [](StreamBuilder& s) { s.record(NrbfRecordType::BinaryArray).int32(3).byte(9); });
         },
         decodeAs<QuestData>, "unknown array kind 9"},
        {"ArrayWithoutDimensions",
         [] {
             return questWith([](StreamBuilder& s) {
                 s.record(NrbfRecordType::BinaryArray).int32(3).byte(2).int32(0);
             });
         },
         decodeAs<QuestData>, "array 3 has rank 0"},
        {"ArrayOfTwoBillionElements",
         [] {
             // The two lengths multiply to 4294967296, which is 0 in 32-bit arithmetic. The
             // product must be formed in a wider type, or this array would pass as empty.
             return questWith([](StreamBuilder& s) {
                 s.record(NrbfRecordType::BinaryArray)
                     .int32(3)
                     .byte(2)
                     .int32(2)
                     .int32(65536)
                     .int32(65536);
             });
         },
         decodeAs<QuestData>, "array 3 has more than 2^31 elements"},
    };
}

// GoogleTest finds this through the namespace of Malformed and prints the case's name in place of
// the raw bytes of the struct.
void PrintTo(const Malformed& stream, std::ostream* os) {
    *os << stream.name;
}

class NrbfMalformed : public testing::TestWithParam<Malformed> {};

TEST_P(NrbfMalformed, IsRefusedWithAClearMessage) {
    const Malformed& stream = GetParam();
    // Built outside the try block, so an NrbfError thrown while preparing the stream is not
    // mistaken for the decoder's refusal. The vector must also outlive the call, because the
    // decoder is handed a view of it.
    const Bytes bytes = stream.stream();
    try {
        stream.decode(bytes);
        // Reached when decoding returns normally. An exception of another type is not caught below
        // and fails the test as well.
        FAIL() << "decoded without an error";
    } catch (const NrbfError& error) {
        EXPECT_NE(std::string(error.what()).find(stream.message), std::string::npos)
            << "message: " << error.what();
    }
}

INSTANTIATE_TEST_SUITE_P(Streams, NrbfMalformed, testing::ValuesIn(malformedStreams()),
                         [](const auto& info) { return info.param.name; });

// Every shorter prefix of a good file and every single-byte change is either refused with an
// NrbfError or decoded; nothing else may happen.
TEST(NrbfDamagedFiles, EveryTruncationIsRefused) {
    // Each sample is decoded as all four record types, so a cut file must also be refused when the
    // caller asks for the wrong one.
    for (const Bytes& file : {encodeNrbf(firstRunItems()), encodeNrbf(firstRunPets()),
                              encodeNrbf(firstRunCodes()), encodeNrbf(firstRunPlayer())}) {
        // Runs from an empty prefix to one byte short of the file. The whole file is left out
        // because it decodes as its own type.
        for (std::size_t size = 0; size < file.size(); ++size) {
            const std::span<const std::uint8_t> prefix(file.data(), size);
            EXPECT_THROW(decodeNrbf<ItemData>(prefix), NrbfError) << size;
            EXPECT_THROW(decodeNrbf<PetData>(prefix), NrbfError) << size;
            EXPECT_THROW(decodeNrbf<CodeData>(prefix), NrbfError) << size;
            EXPECT_THROW(decodeNrbf<PlayerData>(prefix), NrbfError) << size;
        }
    }
}

TEST(NrbfDamagedFiles, EveryChangedByteIsRefusedOrDecoded) {
    const Bytes file = encodeNrbf(firstRunItems());
    for (std::size_t at = 0; at < file.size(); ++at) {
        // The values sit at the edges that matter to the format: 0x7F is the largest one-byte
        // length, 0x80 sets the bit that continues a length, and 0x80 or 0xFF in the top byte of
        // an integer makes it negative.
        for (const std::uint8_t value : {0x00, 0x01, 0x7F, 0x80, 0xFF}) {
            // A fresh copy each time, so at most one byte differs from the good file.
            Bytes damaged = file;
            damaged[at] = value;
            try {
                const ItemData data = decodeNrbf<ItemData>(damaged);
                // A changed byte may still give a valid record, such as one with another number in
                // it. That record need not equal the original, but it must survive being encoded
                // and decoded again.
                EXPECT_EQ(decodeNrbf<ItemData>(encodeNrbf(data)), data);
            } catch (const NrbfError&) {
            }
        }
    }
}

}  // namespace
