/*
 * Reads a member value that is stored as a record. Library records may stand before it and are
 * passed over until a null, a reference or an object gives the value.
 */
#include "data/nrbf_value_cursor.hpp"

NrbfValue NrbfValueCursor::nextRecord() {
    for (;;) {
        const auto type = static_cast<NrbfRecordType>(in_.byte("a member value"));
        switch (type) {
            case NrbfRecordType::BinaryLibrary:
                in_.int32("a LibraryId");
                in_.text("a library name");
                continue;
            case NrbfRecordType::ObjectNull:
                return {};
            case NrbfRecordType::MemberReference:
                return {NrbfValue::Kind::Reference, in_.int32("a MemberReference's IdRef")};
            default: {
                // Every object record starts with its ObjectId.
                const std::int32_t id = in_.int32("an ObjectId");
                const NrbfObject& object = *graph_.find(id);
                // object.end counts from the start of the stream, so the current offset, already
                // past the type and id, is taken off.
                in_.skip(object.end - in_.offset(), "an object");
                return {NrbfValue::Kind::Reference, id};
            }
        }
    }
}
