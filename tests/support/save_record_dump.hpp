/*
 * Turns a save record into one string by walking its schema. dumpSaveRecord writes the class name
 * and calls dumpSaveFields, which picks a dumpSaveValue overload by each field's type; the
 * overload for SaveList calls dumpSaveFields again for its elements, so paths nest. Everything is
 * appended to the same output string.
 */
#pragma once
#include <cstdint>
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "data/save_schema.hpp"

// Renders save records as text, one "path=value" line per field in stored order, so tests can
// compare records with a readable difference. The Mono peer of the interop tests writes the
// same form.

inline std::string dumpSaveText(const SaveText& text) {
    // Left unquoted, so a null differs from an empty text, "", and from a text that reads "null".
    if (text.isNull()) return "null";
    std::string out = "\"";
    for (const char c : text.str()) {
        // Plain char may be signed, and a byte such as 0xC3 would then be negative and fail the
        // range test and the hex format.
        const auto byte = static_cast<unsigned char>(c);
        // Quotes and backslashes are escaped too, so the closing quote and the \x marks stay
        // unambiguous. A line break becomes \x0A, which keeps each value on one line.
        if (byte >= 0x20 && byte <= 0x7E && c != '"' && c != '\\') {
            out.push_back(c);
        } else {
            // Room for the backslash, the x, two hex digits and the terminating zero.
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
            out.append(escaped);
        }
    }
    out.push_back('"');
    return out;
}

// Declared ahead because it and the list overload below call each other.
template <SaveRecord Record>
void dumpSaveFields(const Record& record, const std::string& prefix, std::string& out);

inline void dumpSaveValue(std::int32_t value, const std::string& path, std::string& out) {
    out += path + "=" + std::to_string(value) + "\n";
}

// Without this overload a bool would be promoted to an integer and print as 1 or 0.
inline void dumpSaveValue(bool value, const std::string& path, std::string& out) {
    out += path + (value ? "=true\n" : "=false\n");
}

inline void dumpSaveValue(const SaveText& value, const std::string& path, std::string& out) {
    out += path + "=" + dumpSaveText(value) + "\n";
}

// The count comes first, so {5, -5} gives "=[2] 5 -5" and an empty vector gives "=[0]".
inline void dumpSaveValue(const std::vector<std::int32_t>& values, const std::string& path,
                          std::string& out) {
    out.append(path).append("=[").append(std::to_string(values.size())).append("]");
    for (const std::int32_t value : values) out.append(" ").append(std::to_string(value));
    out.append("\n");
}

inline void dumpSaveValue(const std::vector<SaveText>& values, const std::string& path,
                          std::string& out) {
    out.append(path).append("=[").append(std::to_string(values.size())).append("]");
    for (const SaveText& value : values) out.append(" ").append(dumpSaveText(value));
    out.append("\n");
}

template <class Element>
void dumpSaveValue(const SaveList<Element>& list, const std::string& path, std::string& out) {
    // Capacity and version are part of the dump, so two lists with equal elements still differ if
    // either of these does.
    out += path + ".capacity=" + std::to_string(list.capacity()) + "\n";
    out += path + ".version=" + std::to_string(list.version()) + "\n";
    out += path + ".size=" + std::to_string(list.size()) + "\n";
    for (std::size_t i = 0; i < list.size(); ++i) {
        dumpSaveFields(list[i], path + "[" + std::to_string(i) + "].", out);
    }
}

template <SaveRecord Record>
void dumpSaveFields(const Record& record, const std::string& prefix, std::string& out) {
    // The overload is chosen at compile time from the member's type, so a field of a new kind
    // needs its own dumpSaveValue.
    forEachSaveField<Record>([&](const auto& field) {
        dumpSaveValue(record.*(field.member), prefix + std::string(field.name), out);
    });
}

template <SaveRecord Record>
std::string dumpSaveRecord(const Record& record) {
    std::string out = std::string(SaveSchema<Record>::className) + "\n";
    dumpSaveFields(record, "", out);
    return out;
}

// Lets test failures print records and texts readably.
template <SaveRecord Record>
void PrintTo(const Record& record, std::ostream* os) {
    *os << "\n" << dumpSaveRecord(record);
}

inline void PrintTo(const SaveText& text, std::ostream* os) {
    *os << dumpSaveText(text);
}
