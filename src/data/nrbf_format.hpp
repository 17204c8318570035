/*
 * Gives the byte codes of the stream records names as enums and turns those codes into sizes and
 * readable text. The stream reader casts raw bytes to these enums after checking them, sizes
 * primitive arrays with nrbfPrimitiveSize, and puts the name functions' results into its error
 * messages. Two further functions build and recognise the class name of a generic list, and both
 * start from the same prefix constant so that they agree. Nothing here holds state.
 */
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The codes of the NRBF records, member types and primitive types that save streams use.

enum class NrbfRecordType : std::uint8_t {
    // The codes have gaps: 2, 3, 8 and 16 have no enumerator. A byte cast to this enum can
    // therefore hold an unnamed value, which isKnownRecord in the reader filters out.
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembersAndTypes = 4,
    // Unlike the system class record, this one has a library id after its member types, and the
    // reader must consume it before the values.
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    // The reader takes this record's null count from one byte, so it covers at most 255 nulls;
    // ObjectNullMultiple has a 32-bit count.
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleString = 17,
};

// The codes run from 0 to 7 without a gap. The reader accepts any byte up to PrimitiveArray, so
// that enumerator must stay the largest.
enum class NrbfMemberType : std::uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

// Code 4 is left out. The reader's isKnownPrimitive states the same set as a range with one hole,
// so a change here needs the same change there.
enum class NrbfPrimitive : std::uint8_t {
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
};

// Bytes of one value of a fixed-size primitive; 0 for Char and Decimal, whose size varies.
constexpr std::size_t nrbfPrimitiveSize(NrbfPrimitive primitive) {
    // An enumerator without a case here would come out as 0, which the reader takes to mean that
    // values must be read one by one.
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

// The array kind save streams write: one dimension, lower bound 0.
constexpr std::uint8_t kNrbfSingleArray = 0;

// The encoder's root object id and the id of its one library.
constexpr std::int32_t kNrbfRootId = 1;
constexpr std::int32_t kNrbfLibraryId = 2;

// In .NET type names, `1 says that the generic type has one parameter; the outer bracket opens the
// argument list and the inner one the argument with its library.
inline constexpr std::string_view kNrbfListClassPrefix = "System.Collections.Generic.List`1[[";

// "System.Collections.Generic.List`1[[ItemOwn, <library>]]"
inline std::string nrbfListClassName(std::string_view elementClass, std::string_view library) {
    std::string name(kNrbfListClassPrefix);
    name.append(elementClass).append(", ").append(library).append("]]");
    return name;
}

// Whether a list class name names a list of elementClass, whatever its library part says.
inline bool isNrbfListClassOf(std::string_view className, std::string_view elementClass) {
    // The name is checked from left to right: prefix, element class, comma, closing brackets. For
    // the element class "Item", "ItemOwn, Lib]]" passes the first test but leaves "Own, Lib]]",
    // which does not start with a comma, so a class whose name merely begins alike is refused.
    if (!className.starts_with(kNrbfListClassPrefix)) return false;
    className.remove_prefix(kNrbfListClassPrefix.size());
    // This test must come first: it proves that the name is at least as long as elementClass,
    // without which substr could throw.
    return className.starts_with(elementClass) &&
           className.substr(elementClass.size()).starts_with(",") && className.ends_with("]]");
}

// The three name functions return views of string literals, so the result stays valid for the
// whole run.
inline std::string_view nrbfRecordTypeName(NrbfRecordType type) {
    switch (type) {
        case NrbfRecordType::SerializedStreamHeader:
            return "SerializedStreamHeader";
        case NrbfRecordType::ClassWithId:
            return "ClassWithId";
        case NrbfRecordType::SystemClassWithMembersAndTypes:
            return "SystemClassWithMembersAndTypes";
        case NrbfRecordType::ClassWithMembersAndTypes:
            return "ClassWithMembersAndTypes";
        case NrbfRecordType::BinaryObjectString:
            return "BinaryObjectString";
        case NrbfRecordType::BinaryArray:
            return "BinaryArray";
        case NrbfRecordType::MemberReference:
            return "MemberReference";
        case NrbfRecordType::ObjectNull:
            return "ObjectNull";
        case NrbfRecordType::MessageEnd:
            return "MessageEnd";
        case NrbfRecordType::BinaryLibrary:
            return "BinaryLibrary";
        case NrbfRecordType::ObjectNullMultiple256:
            return "ObjectNullMultiple256";
        case NrbfRecordType::ObjectNullMultiple:
            return "ObjectNullMultiple";
        case NrbfRecordType::ArraySinglePrimitive:
            return "ArraySinglePrimitive";
        case NrbfRecordType::ArraySingleString:
            return "ArraySingleString";
    }
    // Reached for a value that matches no enumerator, such as a cast byte of 2.
    return "unknown record";
}

inline std::string_view nrbfMemberTypeName(NrbfMemberType type) {
    switch (type) {
        case NrbfMemberType::Primitive:
            return "Primitive";
        case NrbfMemberType::String:
            return "String";
        case NrbfMemberType::Object:
            return "Object";
        case NrbfMemberType::SystemClass:
            return "SystemClass";
        case NrbfMemberType::Class:
            return "Class";
        case NrbfMemberType::ObjectArray:
            return "ObjectArray";
        case NrbfMemberType::StringArray:
            return "StringArray";
        case NrbfMemberType::PrimitiveArray:
            return "PrimitiveArray";
    }
    return "unknown member type";
}

inline std::string_view nrbfPrimitiveName(NrbfPrimitive type) {
    switch (type) {
        case NrbfPrimitive::Boolean:
            return "Boolean";
        case NrbfPrimitive::Byte:
            return "Byte";
        case NrbfPrimitive::Char:
            return "Char";
        case NrbfPrimitive::Decimal:
            return "Decimal";
        case NrbfPrimitive::Double:
            return "Double";
        case NrbfPrimitive::Int16:
            return "Int16";
        case NrbfPrimitive::Int32:
            return "Int32";
        case NrbfPrimitive::Int64:
            return "Int64";
        case NrbfPrimitive::SByte:
            return "SByte";
        case NrbfPrimitive::Single:
            return "Single";
        case NrbfPrimitive::TimeSpan:
            return "TimeSpan";
        case NrbfPrimitive::DateTime:
            return "DateTime";
        case NrbfPrimitive::UInt16:
            return "UInt16";
        case NrbfPrimitive::UInt32:
            return "UInt32";
        case NrbfPrimitive::UInt64:
            return "UInt64";
    }
    return "unknown primitive";
}
