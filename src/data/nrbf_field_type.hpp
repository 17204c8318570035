#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "data/nrbf_format.hpp"
#include "data/save_list.hpp"
#include "data/save_text.hpp"

// How each field type of the save records is described in a class record: its member type and,
// for primitives and primitive arrays, its primitive type.
template <class Value>
struct NrbfFieldType;

template <>
struct NrbfFieldType<std::int32_t> {
    static constexpr NrbfMemberType memberType = NrbfMemberType::Primitive;
    static constexpr std::optional<NrbfPrimitive> primitive = NrbfPrimitive::Int32;
};

template <>
struct NrbfFieldType<bool> {
    static constexpr NrbfMemberType memberType = NrbfMemberType::Primitive;
    static constexpr std::optional<NrbfPrimitive> primitive = NrbfPrimitive::Boolean;
};

template <>
struct NrbfFieldType<SaveText> {
    static constexpr NrbfMemberType memberType = NrbfMemberType::String;
    static constexpr std::optional<NrbfPrimitive> primitive = std::nullopt;
};

template <>
struct NrbfFieldType<std::vector<std::int32_t>> {
    static constexpr NrbfMemberType memberType = NrbfMemberType::PrimitiveArray;
    static constexpr std::optional<NrbfPrimitive> primitive = NrbfPrimitive::Int32;
};

template <>
struct NrbfFieldType<std::vector<SaveText>> {
    static constexpr NrbfMemberType memberType = NrbfMemberType::StringArray;
    static constexpr std::optional<NrbfPrimitive> primitive = std::nullopt;
};

// A list is a system class; its class name is built from the element class and the library.
template <class Element>
struct NrbfFieldType<SaveList<Element>> {
    static constexpr NrbfMemberType memberType = NrbfMemberType::SystemClass;
    static constexpr std::optional<NrbfPrimitive> primitive = std::nullopt;
};
