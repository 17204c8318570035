/*
 * Turns a save record into a complete NRBF stream, breadth first. Numbers, flags and texts are
 * written in place, while an array, list or list element leaves only a reference behind and joins
 * a queue. Draining that queue writes the bodies, which may queue further objects, until it is
 * empty and the end mark follows. Texts and objects draw their ids from one counter, and the order
 * of lookups decides the ids, so reordering any writes changes the bytes. The queue holds plain
 * pointers into the record, which must stay unchanged until the stream is done.
 */
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "data/nrbf_byte_writer.hpp"
#include "data/nrbf_codec.hpp"
#include "data/nrbf_field_type.hpp"
#include "data/nrbf_format.hpp"
#include "data/nrbf_text_ids.hpp"
#include "data/nrbf_utf8.hpp"

namespace {

// Writes one record as a complete NRBF stream: the root first, then every array, list and list
// element in the order they were referenced.
class NrbfWriter {
  public:
    template <SaveRecord Record>
    std::vector<std::uint8_t> write(const Record& root) {
        out_.byte(static_cast<std::uint8_t>(NrbfRecordType::SerializedStreamHeader));
        out_.int32(kNrbfRootId);
        // The header id, followed by the major and minor version of the format, 1 and 0.
        out_.int32(-1);
        out_.int32(1);
        out_.int32(0);
        out_.byte(static_cast<std::uint8_t>(NrbfRecordType::BinaryLibrary));
        out_.int32(kNrbfLibraryId);
        out_.text(kNrbfLibraryName);
        // Counting starts past the library's id, so that no text or object can take it.
        nextId_ = kNrbfLibraryId + 1;

        writeObject(root, kNrbfRootId);
        while (!queue_.empty()) {
            // Copied out, as the pop destroys the queued entry. The write may then add new entries
            // at the back.
            const Pending pending = queue_.front();
            queue_.pop_front();
            pending.write(*this, pending.object, pending.id);
        }
        out_.byte(static_cast<std::uint8_t>(NrbfRecordType::MessageEnd));
        return out_.take();
    }

  private:
    // An object written after the root, in its turn.
    struct Pending {
        // The function knows the real type behind object and casts it back, so the two must always
        // be queued as a matching pair.
        void (*write)(NrbfWriter&, const void*, std::int32_t);
        const void* object;
        std::int32_t id;
    };

    struct TextId {
        std::int32_t id;
        bool isNew;
    };

    // Ids follow the rule of the streams the save files were first written with: the counter
    // advances on every lookup except a repeat of the value looked up just before, and only a
    // new value takes the counter's value. Texts are the same value when equal.
    TextId textId(std::string_view text) {
        if (previousIsText_ && previousText_ == text) return {previousId_, false};
        // Taken even when the text turns out to be known, which leaves a gap. With the counter at
        // 3, the texts a, b, a, a, c get the ids 3, 4, 3, 3 and 6: the second a uses up 5, and the
        // third is a direct repeat and uses up nothing.
        const std::int32_t counter = nextId_++;
        NrbfTextIds::Slot& slot = texts_.find(text);
        const bool isNew = !slot.used;
        previousIsText_ = true;
        previousText_ = text;
        previousId_ = isNew ? counter : slot.id;
        if (isNew) texts_.add(slot, text, counter);
        return {previousId_, isNew};
    }

    // Arrays, lists and list elements are distinct objects in a record, so each is new.
    std::int32_t objectId() {
        // The object is now the value looked up last, so the same text before and after it is no
        // direct repeat and advances the counter again.
        previousIsText_ = false;
        return nextId_++;
    }

    void byte(NrbfRecordType type) { out_.byte(static_cast<std::uint8_t>(type)); }
    void byte(NrbfMemberType type) { out_.byte(static_cast<std::uint8_t>(type)); }
    void byte(NrbfPrimitive type) { out_.byte(static_cast<std::uint8_t>(type)); }

    void reference(std::int32_t id) {
        byte(NrbfRecordType::MemberReference);
        out_.int32(id);
    }

    // Writes a run of nulls in its shortest form: nothing for 0, one byte for 1, two bytes for 4
    // and five bytes for 300. Callers can therefore pass an empty run without a check.
    void nulls(std::int64_t count) {
        if (count == 1) {
            byte(NrbfRecordType::ObjectNull);
        } else if (count >= 2 && count <= 255) {
            byte(NrbfRecordType::ObjectNullMultiple256);
            out_.byte(static_cast<std::uint8_t>(count));
        } else if (count > 255) {
            byte(NrbfRecordType::ObjectNullMultiple);
            out_.int32(static_cast<std::int32_t>(count));
        }
    }

    // The id of the object that carried the member list of the class, if one was written.
    const std::int32_t* classId(std::string_view name) const {
        for (const auto& [known, id] : classIds_) {
            if (known == name) return &id;
        }
        return nullptr;
    }

    // The first object of a class carries the member list; later ones name that object.
    template <SaveRecord Record>
    void classHeader(std::int32_t id) {
        constexpr std::string_view name = SaveSchema<Record>::className;
        if (const std::int32_t* known = classId(name)) {
            byte(NrbfRecordType::ClassWithId);
            out_.int32(id);
            out_.int32(*known);
            return;
        }
        classIds_.emplace_back(name, id);
        byte(NrbfRecordType::ClassWithMembersAndTypes);
        out_.int32(id);
        out_.text(name);
        out_.int32(
            static_cast<std::int32_t>(std::tuple_size_v<decltype(SaveSchema<Record>::fields)>));
        // The format groups the member list: all names first, then all type bytes, then the extra
        // type details. That takes three passes over the fields, each in the same order.
        forEachSaveField<Record>([&](const auto& field) { out_.text(field.name); });
        forEachSaveField<Record>([&](const auto& field) {
            using Value = std::remove_cvref_t<decltype(std::declval<Record>().*(field.member))>;
            byte(NrbfFieldType<Value>::memberType);
        });
        forEachSaveField<Record>([&](const auto& field) {
            using Value = std::remove_cvref_t<decltype(std::declval<Record>().*(field.member))>;
            // The null pointer only carries the type that selects the overload and is never read.
            typeInfo(static_cast<const Value*>(nullptr));
        });
        out_.int32(kNrbfLibraryId);
    }

    // Writes the detail that follows a member's type byte. A field type without a primitive adds
    // nothing here; a list is handled by the overload below, which adds its class name.
    template <class Value>
    void typeInfo(const Value*) {
        if constexpr (NrbfFieldType<Value>::primitive) byte(*NrbfFieldType<Value>::primitive);
    }

    template <class Element>
    void typeInfo(const SaveList<Element>*) {
        out_.text(listClassName<Element>());
    }

    // Kept for the whole stream, as the class table refers to it.
    template <class Element>
    const std::string& listClassName() {
        static const std::string name =
            nrbfListClassName(SaveSchema<Element>::className, kNrbfLibraryName);
        return name;
    }

    template <SaveRecord Record>
    void writeObject(const Record& object, std::int32_t id) {
        classHeader<Record>(id);
        // The values carry no names, so they must come in the order in which classHeader listed
        // the fields.
        forEachSaveField<Record>([&](const auto& field) { value(object.*(field.member)); });
    }

    void value(std::int32_t number) { out_.int32(number); }
    void value(bool flag) { out_.byte(flag ? 1 : 0); }

    void value(const SaveText& text) {
        // A null neither takes an id nor touches the previous text, so equal texts on both sides
        // of it still count as a direct repeat.
        if (text.isNull()) {
            byte(NrbfRecordType::ObjectNull);
            return;
        }
        // Looked up by the stored bytes, before any replacement. Two different malformed texts
        // therefore keep separate ids even if they end up written alike.
        const TextId found = textId(text.str());
        if (!found.isNew) {
            reference(found.id);
            return;
        }
        byte(NrbfRecordType::BinaryObjectString);
        out_.int32(found.id);
        // A text that is not well-formed UTF-8 would make the file unreadable, so its stray
        // bytes are written as U+FFFD, as a runtime with UTF-16 texts writes a broken surrogate.
        if (isValidUtf8(text.str())) {
            out_.text(text.str());
        } else {
            out_.text(withInvalidUtf8Replaced(text.str()));
        }
    }

    template <class Value>
    void later(void (*write)(NrbfWriter&, const void*, std::int32_t), const Value& object) {
        // The id is taken when the reference is written, not when the body is, so ids follow the
        // order of references. The body later repeats this id, which is how a reader joins the
        // two.
        const std::int32_t id = objectId();
        reference(id);
        queue_.push_back({write, &object, id});
    }

    void value(const std::vector<std::int32_t>& numbers) { later(&writeNumbers, numbers); }
    void value(const std::vector<SaveText>& texts) { later(&writeTexts, texts); }

    template <class Element>
    void value(const SaveList<Element>& list) {
        later(&writeList<Element>, list);
    }

    static void writeNumbers(NrbfWriter& self, const void* object, std::int32_t id) {
        const auto& numbers = *static_cast<const std::vector<std::int32_t>*>(object);
        self.byte(NrbfRecordType::ArraySinglePrimitive);
        self.out_.int32(id);
        self.out_.int32(static_cast<std::int32_t>(numbers.size()));
        self.byte(NrbfPrimitive::Int32);
        for (const std::int32_t number : numbers) self.out_.int32(number);
    }

    static void writeTexts(NrbfWriter& self, const void* object, std::int32_t id) {
        const auto& texts = *static_cast<const std::vector<SaveText>*>(object);
        self.byte(NrbfRecordType::ArraySingleString);
        self.out_.int32(id);
        self.out_.int32(static_cast<std::int32_t>(texts.size()));
        // Nulls are counted until a text or the end of the array comes. The texts null, null, a,
        // null are written as a run of 2, then a, then a single null.
        std::int64_t nullRun = 0;
        for (const SaveText& text : texts) {
            if (text.isNull()) {
                ++nullRun;
                continue;
            }
            self.nulls(nullRun);
            nullRun = 0;
            self.value(text);
        }
        // Without this last run the array would hold fewer entries than the length written above.
        self.nulls(nullRun);
    }

    template <class Element>
    static void writeList(NrbfWriter& self, const void* object, std::int32_t id) {
        const auto& list = *static_cast<const SaveList<Element>*>(object);
        const std::string& name = self.listClassName<Element>();
        if (const std::int32_t* known = self.classId(name)) {
            self.byte(NrbfRecordType::ClassWithId);
            self.out_.int32(id);
            self.out_.int32(*known);
        } else {
            self.classIds_.emplace_back(name, id);
            self.byte(NrbfRecordType::SystemClassWithMembersAndTypes);
            self.out_.int32(id);
            self.out_.text(name);
            self.out_.int32(3);
            self.out_.text("_items");
            self.out_.text("_size");
            self.out_.text("_version");
            self.byte(NrbfMemberType::Class);
            self.byte(NrbfMemberType::Primitive);
            self.byte(NrbfMemberType::Primitive);
            // The details of the three members, in order: the array class of _items with its
            // library, then Int32 for _size and _version. The library id belongs to the _items
            // type; the list class itself is a system class and names no library.
            self.out_.text(std::string(SaveSchema<Element>::className) + "[]");
            self.out_.int32(kNrbfLibraryId);
            self.byte(NrbfPrimitive::Int32);
            self.byte(NrbfPrimitive::Int32);
        }
        // The list object is queued a second time, now as its element array under an id of its
        // own. This call also writes the reference that is the value of _items, so it must come
        // before the size and the version.
        self.later(&writeElements<Element>, list);
        self.out_.int32(static_cast<std::int32_t>(list.size()));
        self.out_.int32(list.version());
    }

    // The list's element array: one reference per element, then the spare capacity as nulls.
    template <class Element>
    static void writeElements(NrbfWriter& self, const void* object, std::int32_t id) {
        const auto& list = *static_cast<const SaveList<Element>*>(object);
        self.byte(NrbfRecordType::BinaryArray);
        self.out_.int32(id);
        self.out_.byte(kNrbfSingleArray);
        self.out_.int32(1);
        // The length is the capacity, not the size: 3 elements with capacity 4 give three
        // references and one null. The decoder takes the capacity back from this length.
        self.out_.int32(list.capacity());
        self.byte(NrbfMemberType::Class);
        self.out_.text(SaveSchema<Element>::className);
        self.out_.int32(kNrbfLibraryId);
        // Each element gets an id of its own, even when it equals another one.
        for (const Element& element : list) self.later(&writeElement<Element>, element);
        self.nulls(std::int64_t{list.capacity()} - static_cast<std::int64_t>(list.size()));
    }

    template <class Element>
    static void writeElement(NrbfWriter& self, const void* object, std::int32_t id) {
        self.writeObject(*static_cast<const Element*>(object), id);
    }

    NrbfByteWriter out_;
    std::deque<Pending> queue_;
    NrbfTextIds texts_;
    // The names are views, so they must outlive the writer. Record names come from the schema and
    // list names from the static strings in listClassName.
    std::vector<std::pair<std::string_view, std::int32_t>> classIds_;
    bool previousIsText_ = false;
    // A view into the record being written.
    std::string_view previousText_;
    std::int32_t previousId_ = 0;
    std::int32_t nextId_ = 1;
};

}  // namespace

template <SaveRecord Record>
std::vector<std::uint8_t> encodeNrbf(const Record& record) {
    // Each stream needs a fresh writer, since write does not reset the text table, the class table
    // or the previous text.
    return NrbfWriter().write(record);
}

// The template is defined only in this source file, so each stored class must be instantiated here
// for other files to link against it.
template std::vector<std::uint8_t> encodeNrbf(const PlayerData&);
template std::vector<std::uint8_t> encodeNrbf(const ItemData&);
template std::vector<std::uint8_t> encodeNrbf(const ItemOwn&);
template std::vector<std::uint8_t> encodeNrbf(const PetData&);
template std::vector<std::uint8_t> encodeNrbf(const PetOwn&);
template std::vector<std::uint8_t> encodeNrbf(const SkillData&);
template std::vector<std::uint8_t> encodeNrbf(const StageData&);
template std::vector<std::uint8_t> encodeNrbf(const QuestData&);
template std::vector<std::uint8_t> encodeNrbf(const QuestEventData&);
template std::vector<std::uint8_t> encodeNrbf(const RewardData&);
template std::vector<std::uint8_t> encodeNrbf(const CodeData&);
template std::vector<std::uint8_t> encodeNrbf(const ConsumeData&);
