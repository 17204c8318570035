/*
 * Turns a save stream into a record in two stages. NrbfStreamReader first parses the bytes into a
 * graph of objects, then a builder walks that graph from the root, pairs the members of each
 * stream class with the record's fields by name and converts each value to its field's type. A
 * list field leads back into the same build step for its elements, so records nest. One work
 * budget is shared by the whole walk and charged before texts, arrays and lists are copied. A
 * mismatch between stream and record throws NrbfError, so the caller gets a complete record or
 * none.
 */
#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "data/nrbf_codec.hpp"
#include "data/nrbf_field_type.hpp"
#include "data/nrbf_graph.hpp"
#include "data/nrbf_stream_reader.hpp"
#include "data/nrbf_value_cursor.hpp"

namespace {

// Work allowed for building a record, in copied elements and text bytes: enough for any stream
// the game writes, while a small stream cannot make the decoder copy one long text or spell out
// a long run of nulls a million times.
constexpr std::size_t kBaseWork = std::size_t{1} << 16;
// A stream of 1,000 bytes may use 65,536 + 64 * 1,000 = 129,536 units.
constexpr std::size_t kWorkPerInputByte = 64;

[[noreturn]] void fail(const std::string& message) {
    throw NrbfError("NRBF: " + message);
}

std::string describe(const NrbfGraph& graph, const NrbfObject& object) {
    switch (object.kind) {
        case NrbfObject::Kind::Class:
            return "object " + std::to_string(object.id) + " of class " +
                   std::string(graph.classes[object.classIndex].name);
        case NrbfObject::Kind::String:
            return "string " + std::to_string(object.id);
        case NrbfObject::Kind::PrimitiveArray:
            return "primitive array " + std::to_string(object.id);
        case NrbfObject::Kind::ElementArray:
            return "array " + std::to_string(object.id);
    }
    return "object";
}

// Builds a save record from the objects of a stream, matching members to fields by name.
class NrbfRecordBuilder {
  public:
    NrbfRecordBuilder(const NrbfGraph& graph, std::size_t inputSize)
        : graph_(graph),
          workLeft_(kBaseWork + kWorkPerInputByte * inputSize),
          memberMaps_(graph.classes.size()) {}

    template <SaveRecord Record>
    Record buildRoot() {
        Record record;
        const auto where = [] { return std::string("the root"); };
        build(*graph_.find(graph_.rootId), where, record);
        return record;
    }

  private:
    // Compares before it subtracts, as the unsigned budget would wrap round to a huge value
    // otherwise.
    void charge(std::size_t units) {
        if (units > workLeft_) fail("the stream would take too much work to decode");
        workLeft_ -= units;
    }

    // Fills the record in place. where() names the object for a message; it is only called
    // when something is wrong.
    template <SaveRecord Record, class Where>
    void build(const NrbfObject& object, Where where, Record& record) {
        constexpr std::string_view className = SaveSchema<Record>::className;
        // The kind is tested first, because classIndex is used only for objects of kind Class.
        if (object.kind != NrbfObject::Kind::Class ||
            graph_.classes[object.classIndex].name != className) {
            fail(where() + " is " + describe(graph_, object) + ", expected " +
                 std::string(className));
        }
        const std::vector<std::size_t>& members = memberMap<Record>(object.classIndex);
        const Depth depth(*this);
        const std::vector<NrbfValue>& values = valuesOf(object, depth.level);
        std::size_t field = 0;
        // The counter relies on forEachSaveField visiting the fields in the same order as in
        // memberMap. If the stream class lists b, a and the record declares a, b, the map is {1,
        // 0} and field a takes values[1].
        forEachSaveField<Record>([&](const auto& entry) {
            fieldValue(values[members[field++]], record.*(entry.member), className, entry.name);
        });
    }

    // Objects being built nest (a record, its list, the list's elements); each level reads its
    // member values into a list of its own, kept for reuse.
    struct Depth {
        explicit Depth(NrbfRecordBuilder& builder) : builder(builder), level(builder.depth_++) {
            if (builder.values_.size() <= level) builder.values_.emplace_back();
        }
        // Runs on a throw too, so the level is given back however the build ends.
        ~Depth() { --builder.depth_; }
        Depth(const Depth&) = delete;
        Depth& operator=(const Depth&) = delete;

        NrbfRecordBuilder& builder;
        std::size_t level;
    };

    // Reads all members in stream order, including those the record has no field for, because the
    // cursor finds each value by stepping past the one before. The result stays valid until the
    // same level is used again, which is why a caller holds a Depth while it uses the list.
    const std::vector<NrbfValue>& valuesOf(const NrbfObject& object, std::size_t level) {
        const std::vector<NrbfMemberInfo>& members = graph_.classes[object.classIndex].members;
        std::vector<NrbfValue>& values = values_[level];
        values.resize(members.size());
        NrbfValueCursor cursor(graph_, object.first);
        for (std::size_t i = 0; i < members.size(); ++i) values[i] = cursor.next(members[i]);
        return values;
    }

    // For each field of the record, the index of its member in the class; checked once per class.
    template <SaveRecord Record>
    const std::vector<std::size_t>& memberMap(std::size_t classIndex) {
        // The class index alone is enough as a key, because build has already matched the class
        // name to Record before it asks for the map.
        std::optional<std::vector<std::size_t>>& cached = memberMaps_[classIndex];
        if (cached) return *cached;
        const NrbfClassInfo& info = graph_.classes[classIndex];
        std::vector<std::size_t> map;
        forEachSaveField<Record>([&](const auto& entry) {
            using Value = std::remove_cvref_t<decltype(std::declval<Record>().*(entry.member))>;
            map.push_back(memberIndex(info, entry.name, NrbfFieldType<Value>::memberType,
                                      NrbfFieldType<Value>::primitive));
        });
        cached = std::move(map);
        return *cached;
    }

    // Finds a member by name, so the order of members in the stream does not matter and extra ones
    // are ignored. A missing member or one of another type throws. An empty primitive means that
    // the member type alone decides.
    static std::size_t memberIndex(const NrbfClassInfo& info, std::string_view field,
                                   NrbfMemberType type, std::optional<NrbfPrimitive> primitive) {
        for (std::size_t i = 0; i < info.members.size(); ++i) {
            const NrbfMemberInfo& member = info.members[i];
            if (member.name != field) continue;
            const bool primitiveMatches = !primitive || member.primitive == *primitive;
            if (member.type != type || !primitiveMatches) {
                fail(std::string(info.name) + " member " + std::string(field) + " is " +
                     typeName(member) + ", expected " + typeName(type, primitive));
            }
            return i;
        }
        fail(std::string(info.name) + " has no member " + std::string(field));
    }

    static std::string typeName(NrbfMemberType type, std::optional<NrbfPrimitive> primitive) {
        std::string text(nrbfMemberTypeName(type));
        if (primitive) text.append(" ").append(nrbfPrimitiveName(*primitive));
        return text;
    }

    static std::string typeName(const NrbfMemberInfo& member) {
        // The primitive is named only for the two member types it has a meaning for.
        const bool hasPrimitive = member.type == NrbfMemberType::Primitive ||
                                  member.type == NrbfMemberType::PrimitiveArray;
        return typeName(member.type, hasPrimitive ? std::optional(member.primitive) : std::nullopt);
    }

    static std::string place(std::string_view owner, std::string_view field) {
        return std::string(owner) + "." + std::string(field);
    }

    // No type check is needed here, since memberIndex has compared the member's type with the
    // field's. The unnamed parameters let build call every overload in the same way.
    void fieldValue(const NrbfValue& value, std::int32_t& out, std::string_view, std::string_view) {
        out = value.number;
    }

    void fieldValue(const NrbfValue& value, bool& out, std::string_view, std::string_view) {
        // Any number other than 0 counts as true.
        out = value.number != 0;
    }

    void fieldValue(const NrbfValue& value, SaveText& out, std::string_view owner,
                    std::string_view field) {
        const auto where = [&] { return place(owner, field); };
        text(value, where, out);
    }

    template <class Where>
    void text(const NrbfValue& value, Where where, SaveText& out) {
        // Null is a value of its own for a text and is kept apart from the empty text.
        if (value.kind == NrbfValue::Kind::Null) {
            out = SaveText::null();
            return;
        }
        const NrbfObject& object = *graph_.find(value.number);
        if (object.kind != NrbfObject::Kind::String) {
            fail(where() + " is " + describe(graph_, object) + ", expected a string");
        }
        const std::string_view content = graph_.text(object);
        // Charged per reference and not per string, since each reference makes its own copy: 100
        // references to one text of 1,000 bytes cost 100 * 1,001 = 100,100 units. The extra 1
        // makes empty texts count as well.
        charge(content.size() + 1);
        out.assign(content);
    }

    // Arrays and lists may not be null, unlike texts. The object can still be of any kind, so each
    // caller checks that itself.
    const NrbfObject& array(const NrbfValue& value, const std::string& where) {
        if (value.kind == NrbfValue::Kind::Null) fail(where + " holds null");
        return *graph_.find(value.number);
    }

    void fieldValue(const NrbfValue& value, std::vector<std::int32_t>& out, std::string_view owner,
                    std::string_view field) {
        const NrbfObject& object = array(value, place(owner, field));
        if (object.kind != NrbfObject::Kind::PrimitiveArray ||
            object.primitive != NrbfPrimitive::Int32 || !object.singleDimension) {
            fail(place(owner, field) + " is " + describe(graph_, object) +
                 ", expected an Int32 array");
        }
        charge(static_cast<std::size_t>(object.length) + 1);
        NrbfByteReader in(graph_.bytes);
        // For a primitive array, first is a byte offset into the stream; for an element array it
        // is an index into graph_.elements.
        in.skip(object.first, "an array");
        out.resize(static_cast<std::size_t>(object.length));
        for (std::int32_t& number : out) number = in.int32("an Int32 element");
    }

    void fieldValue(const NrbfValue& value, std::vector<SaveText>& out, std::string_view owner,
                    std::string_view field) {
        const NrbfObject& object = array(value, place(owner, field));
        if (object.kind != NrbfObject::Kind::ElementArray ||
            object.elementType != NrbfMemberType::String || !object.singleDimension) {
            fail(place(owner, field) + " is " + describe(graph_, object) +
                 ", expected a string array");
        }
        charge(static_cast<std::size_t>(object.length) + 1);
        // Only the entries that are not null have an element, so all slots start as null and the
        // elements fill theirs by position. With length 5 and texts at positions 1 and 4, count is
        // 2 and slots 0, 2 and 3 stay null. The charge above goes by length, as a long run of
        // nulls takes only a few bytes in the stream.
        out.assign(static_cast<std::size_t>(object.length), SaveText::null());
        for (std::uint32_t i = 0; i < object.count; ++i) {
            const NrbfElement& element = graph_.elements[object.first + i];
            NrbfValue reference{NrbfValue::Kind::Reference, element.id};
            const auto where = [&] {
                return place(owner, field) + "[" + std::to_string(element.position) + "]";
            };
            text(reference, where, out[static_cast<std::size_t>(element.position)]);
        }
    }

    // Unpacks a list object: its _items array, its _size and its _version. The list takes a level
    // of its own for these values, and each element is then built one level deeper.
    template <class Element>
    void fieldValue(const NrbfValue& value, SaveList<Element>& out, std::string_view owner,
                    std::string_view field) {
        constexpr std::string_view elementClass = SaveSchema<Element>::className;
        const std::string where = place(owner, field);
        const NrbfObject& list = array(value, where);
        if (list.kind != NrbfObject::Kind::Class ||
            !isNrbfListClassOf(graph_.classes[list.classIndex].name, elementClass)) {
            fail(where + " is " + describe(graph_, list) + ", expected a list of " +
                 std::string(elementClass));
        }
        const NrbfClassInfo& info = graph_.classes[list.classIndex];
        const Depth depth(*this);
        const std::vector<NrbfValue>& values = valuesOf(list, depth.level);
        const auto member = [&](std::string_view name, NrbfMemberType type,
                                std::optional<NrbfPrimitive> primitive) -> const NrbfValue& {
            return values[memberIndex(info, name, type, primitive)];
        };
        const NrbfValue& items = member("_items", NrbfMemberType::Class, std::nullopt);
        const std::int32_t size =
            member("_size", NrbfMemberType::Primitive, NrbfPrimitive::Int32).number;
        const std::int32_t version =
            member("_version", NrbfMemberType::Primitive, NrbfPrimitive::Int32).number;

        const NrbfObject& elements = array(items, where + "._items");
        // The class of the elements is not compared here, because build checks it for each
        // element.
        if (elements.kind != NrbfObject::Kind::ElementArray || !elements.singleDimension) {
            fail(where + "._items is " + describe(graph_, elements) + ", expected an array of " +
                 std::string(elementClass));
        }
        if (size < 0) fail(where + " has the negative _size " + std::to_string(size));
        // The array may be longer than _size; the rest is spare capacity.
        if (size > elements.length) {
            fail(where + " has _size " + std::to_string(size) + " but an array of only " +
                 std::to_string(elements.length));
        }
        // Elements are in position order, so the first _size are all there when the last is.
        const auto count = static_cast<std::size_t>(size);
        const NrbfElement* element = graph_.elements.data() + elements.first;
        // Comparing the counts first keeps element[count - 1] within this array's elements. With
        // _size 3 and elements at positions 0, 1 and 3, the third has position 3 instead of 2, so
        // slot 2 must be null and the list is refused.
        if (count > 0 && (elements.count < count || element[count - 1].position != size - 1)) {
            fail(where + " holds a null among its first " + std::to_string(size) + " elements");
        }
        // Paid before the elements are allocated. Each costs its number of fields plus 1, so 10
        // elements of 4 fields cost 10 * 5 + 1 = 51 units. An element referenced twice is built
        // and charged twice.
        charge(count * (std::tuple_size_v<decltype(SaveSchema<Element>::fields)> + 1) + 1);
        std::vector<Element> built(count);
        for (std::size_t i = 0; i < count; ++i) {
            const auto at = [&] { return where + "[" + std::to_string(i) + "]"; };
            build(*graph_.find(element[i].id), at, built[i]);
        }
        // Capacity and version are kept beside the elements, as the encoder writes both back.
        out = SaveList<Element>(std::move(built), elements.length, version);
    }

    const NrbfGraph& graph_;
    std::size_t workLeft_;
    // One slot per class of the graph, sized once in the constructor. It must not be resized
    // later, since build holds a reference to one map while nested builds fill others.
    std::vector<std::optional<std::vector<std::size_t>>> memberMaps_;
    // A deque, because adding a level at the end leaves the lists of the outer levels in place
    // while references to them are in use. A vector could move them.
    std::deque<std::vector<NrbfValue>> values_;
    std::size_t depth_ = 0;
};

}  // namespace

template <SaveRecord Record>
Record decodeNrbf(std::span<const std::uint8_t> bytes) {
    // Kept in a local, since the builder holds only a reference to the graph.
    const NrbfGraph graph = NrbfStreamReader(bytes).read();
    return NrbfRecordBuilder(graph, bytes.size()).buildRoot<Record>();
}

// The header only declares the template, so every stored class needs an instantiation here; a
// class without one fails to link.
template PlayerData decodeNrbf(std::span<const std::uint8_t>);
template ItemData decodeNrbf(std::span<const std::uint8_t>);
template ItemOwn decodeNrbf(std::span<const std::uint8_t>);
template PetData decodeNrbf(std::span<const std::uint8_t>);
template PetOwn decodeNrbf(std::span<const std::uint8_t>);
template SkillData decodeNrbf(std::span<const std::uint8_t>);
template StageData decodeNrbf(std::span<const std::uint8_t>);
template QuestData decodeNrbf(std::span<const std::uint8_t>);
template QuestEventData decodeNrbf(std::span<const std::uint8_t>);
template RewardData decodeNrbf(std::span<const std::uint8_t>);
template CodeData decodeNrbf(std::span<const std::uint8_t>);
template ConsumeData decodeNrbf(std::span<const std::uint8_t>);
