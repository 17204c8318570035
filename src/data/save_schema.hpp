/*
 * Maps each save record to a stored class name and an ordered tuple that pairs each stored field
 * name with a pointer to its member. Code that handles any record asks for the SaveRecord concept
 * and walks the tuple with forEachSaveField, so reading and writing can share one description. The
 * work is resolved at compile time, and a type without a specialization of SaveSchema is rejected
 * there. The order of the tuple entries, not the order of the struct members, decides the order of
 * the visits.
 */
#pragma once
#include <concepts>
#include <string_view>
#include <tuple>

#include "data/save_records.hpp"

// The stored shape of each save record: its class name and its fields in stored order. The
// encoder writes and the decoder matches exactly these names.

template <class Record, class Value>
struct SaveField {
    // A view, not a copy, so it needs text that outlives it; the string literals used below last
    // for the whole run.
    std::string_view name;
    // Applied to a record as record.*(field.member), it gives access to the value, and its type
    // tells a visitor at compile time which kind of value it is handling.
    Value Record::*member;
};

// Deduces both the record and the value type from the member pointer: &PlayerData::isFreeAds gives
// a SaveField<PlayerData, bool>.
template <class Record, class Value>
constexpr SaveField<Record, Value> saveField(std::string_view name, Value Record::*member) {
    return {name, member};
}

// Declared without a body on purpose: for a type that has no specialization, the expressions in
// SaveRecord are invalid and the concept is simply false.
template <class Record>
struct SaveSchema;

// Checks that className converts to a string view and that fields exists. It does not check that
// fields is a tuple or that it lists every member, so a forgotten field still compiles.
template <class Record>
concept SaveRecord = requires {
    { SaveSchema<Record>::className } -> std::convertible_to<std::string_view>;
    SaveSchema<Record>::fields;
};

// Calls visit(field) for every field of the record, in stored order.
template <SaveRecord Record, class Visit>
constexpr void forEachSaveField(Visit&& visit) {
    // The comma fold calls the visitor strictly from left to right and drops its results, so a
    // visitor cannot stop the walk by returning a value. Entries differ in type, so it has to be
    // generic, such as a lambda taking const auto&. For QuestData it runs twice, first with
    // "progress", then with "other".
    std::apply([&](const auto&... field) { (visit(field), ...); }, SaveSchema<Record>::fields);
}

template <>
struct SaveSchema<PlayerData> {
    using R = PlayerData;
    static constexpr std::string_view className = "PlayerData";
    // The visitor meets eleven 32-bit numbers and then two flags, thirteen calls in all, from
    // "exp" to "isFreeEnergy".
    static constexpr auto fields = std::tuple{
        saveField("exp", &R::exp),
        saveField("hp", &R::hp),
        saveField("atk", &R::atk),
        saveField("def", &R::def),
        saveField("spd", &R::spd),
        saveField("totalPoint", &R::totalPoint),
        saveField("remainingPoint", &R::remainingPoint),
        saveField("gold", &R::gold),
        saveField("gem", &R::gem),
        saveField("energy", &R::energy),
        saveField("maxSlot", &R::maxSlot),
        saveField("isFreeAds", &R::isFreeAds),
        saveField("isFreeEnergy", &R::isFreeEnergy),
    };
};

template <>
struct SaveSchema<ItemOwn> {
    using R = ItemOwn;
    static constexpr std::string_view className = "ItemOwn";
    // The compiler does not compare a name with its member: pairing "hpup" with &R::atkup would
    // compile, as both are 32-bit numbers, and the values would land in the wrong fields.
    static constexpr auto fields = std::tuple{
        saveField("id", &R::id),
        saveField("itemId", &R::itemId),
        saveField("type", &R::type),
        saveField("name", &R::name),
        saveField("desc", &R::desc),
        saveField("grade", &R::grade),
        saveField("hpup", &R::hpup),
        saveField("atkup", &R::atkup),
        saveField("defup", &R::defup),
        saveField("spdup", &R::spdup),
        saveField("price", &R::price),
        saveField("costType", &R::costType),
        saveField("effect", &R::effect),
        saveField("isEquip", &R::isEquip),
        saveField("plusStat", &R::plusStat),
    };
};

template <>
struct SaveSchema<ItemData> {
    using R = ItemData;
    static constexpr std::string_view className = "ItemData";
    // A tuple of one entry, so the walk makes a single call. Its value type is SaveList<ItemOwn>,
    // whose elements are described by the ItemOwn schema above.
    static constexpr auto fields = std::tuple{saveField("itemOwn", &R::itemOwn)};
};

template <>
struct SaveSchema<PetOwn> {
    using R = PetOwn;
    static constexpr std::string_view className = "PetOwn";
    // Names are looked up per record, so "id", "name" and "plusStat" can appear both here and in
    // ItemOwn without a clash.
    static constexpr auto fields = std::tuple{
        saveField("id", &R::id),
        saveField("name", &R::name),
        saveField("desc", &R::desc),
        saveField("grade", &R::grade),
        saveField("baseHp", &R::baseHp),
        saveField("baseAtk", &R::baseAtk),
        saveField("baseDef", &R::baseDef),
        saveField("baseSpd", &R::baseSpd),
        saveField("currentExp", &R::currentExp),
        saveField("isOwn", &R::isOwn),
        saveField("isEquip", &R::isEquip),
        saveField("plusStat", &R::plusStat),
        saveField("material1", &R::material1),
        saveField("material2", &R::material2),
        saveField("material3", &R::material3),
        saveField("material4", &R::material4),
    };
};

template <>
struct SaveSchema<PetData> {
    using R = PetData;
    static constexpr std::string_view className = "PetData";
    // As with the inventory, the list is the record's only entry, and each pet in it has its own
    // schema.
    static constexpr auto fields = std::tuple{saveField("petOwn", &R::petOwn)};
};

template <>
struct SaveSchema<SkillData> {
    using R = SkillData;
    static constexpr std::string_view className = "SkillData";
    // Two entries stand on a line, but the order runs across and then down: skillHP1, skillHP2,
    // skillHP3 and so on to skillSPD5.
    static constexpr auto fields = std::tuple{
        saveField("skillHP1", &R::skillHP1),   saveField("skillHP2", &R::skillHP2),
        saveField("skillHP3", &R::skillHP3),   saveField("skillHP4", &R::skillHP4),
        saveField("skillHP5", &R::skillHP5),   saveField("skillATK1", &R::skillATK1),
        saveField("skillATK2", &R::skillATK2), saveField("skillATK3", &R::skillATK3),
        saveField("skillATK4", &R::skillATK4), saveField("skillATK5", &R::skillATK5),
        saveField("skillDEF1", &R::skillDEF1), saveField("skillDEF2", &R::skillDEF2),
        saveField("skillDEF3", &R::skillDEF3), saveField("skillDEF4", &R::skillDEF4),
        saveField("skillDEF5", &R::skillDEF5), saveField("skillSPD1", &R::skillSPD1),
        saveField("skillSPD2", &R::skillSPD2), saveField("skillSPD3", &R::skillSPD3),
        saveField("skillSPD4", &R::skillSPD4), saveField("skillSPD5", &R::skillSPD5),
    };
};

template <>
struct SaveSchema<StageData> {
    using R = StageData;
    static constexpr std::string_view className = "StageData";
    // Numeric order, not alphabetical: stage10 follows stage9, and the five event arrays come
    // after stage20. Sorting these lines by name would change the order of the visits.
    static constexpr auto fields = std::tuple{
        saveField("stage1", &R::stage1),           saveField("stage2", &R::stage2),
        saveField("stage3", &R::stage3),           saveField("stage4", &R::stage4),
        saveField("stage5", &R::stage5),           saveField("stage6", &R::stage6),
        saveField("stage7", &R::stage7),           saveField("stage8", &R::stage8),
        saveField("stage9", &R::stage9),           saveField("stage10", &R::stage10),
        saveField("stage11", &R::stage11),         saveField("stage12", &R::stage12),
        saveField("stage13", &R::stage13),         saveField("stage14", &R::stage14),
        saveField("stage15", &R::stage15),         saveField("stage16", &R::stage16),
        saveField("stage17", &R::stage17),         saveField("stage18", &R::stage18),
        saveField("stage19", &R::stage19),         saveField("stage20", &R::stage20),
        saveField("stageEvent1", &R::stageEvent1), saveField("stageEvent2", &R::stageEvent2),
        saveField("stageEvent3", &R::stageEvent3), saveField("stageEvent4", &R::stageEvent4),
        saveField("stageEvent5", &R::stageEvent5),
    };
};

template <>
struct SaveSchema<QuestData> {
    using R = QuestData;
    static constexpr std::string_view className = "QuestData";
    // Both entries have the same value type, so swapping the two names would compile and exchange
    // the arrays.
    static constexpr auto fields =
        std::tuple{saveField("progress", &R::progress), saveField("other", &R::other)};
};

template <>
struct SaveSchema<QuestEventData> {
    using R = QuestEventData;
    static constexpr std::string_view className = "QuestEventData";
    // All five arrays are listed although only event1 has a length check; leaving one out would
    // drop it from the walk.
    static constexpr auto fields = std::tuple{
        saveField("event1", &R::event1), saveField("event2", &R::event2),
        saveField("event3", &R::event3), saveField("event4", &R::event4),
        saveField("event5", &R::event5),
    };
};

template <>
struct SaveSchema<RewardData> {
    using R = RewardData;
    static constexpr std::string_view className = "RewardData";
    // Seven plain numbers, so any decoded record of this shape is complete without a length check.
    static constexpr auto fields = std::tuple{
        saveField("getLogin1", &R::getLogin1), saveField("getLogin2", &R::getLogin2),
        saveField("getLogin3", &R::getLogin3), saveField("getLogin4", &R::getLogin4),
        saveField("getLogin5", &R::getLogin5), saveField("getLogin6", &R::getLogin6),
        saveField("getLogin7", &R::getLogin7),
    };
};

template <>
struct SaveSchema<CodeData> {
    using R = CodeData;
    static constexpr std::string_view className = "CodeData";
    // The value type here is a vector of SaveText, unlike the number arrays of the stage and quest
    // records, so a visitor needs to handle both kinds.
    static constexpr auto fields = std::tuple{
        saveField("code1", &R::code1), saveField("code2", &R::code2), saveField("code3", &R::code3),
        saveField("code4", &R::code4), saveField("code5", &R::code5),
    };
};

template <>
struct SaveSchema<ConsumeData> {
    using R = ConsumeData;
    static constexpr std::string_view className = "ConsumeData";
    // Three entries a line, visited from item1 to item9. A further save record needs a
    // specialization like this one before writeSaveFile or loadSaveFile accepts it.
    static constexpr auto fields = std::tuple{
        saveField("item1", &R::item1), saveField("item2", &R::item2), saveField("item3", &R::item3),
        saveField("item4", &R::item4), saveField("item5", &R::item5), saveField("item6", &R::item6),
        saveField("item7", &R::item7), saveField("item8", &R::item8), saveField("item9", &R::item9),
    };
};
