#pragma once
#include <string>
#include <string_view>
#include <utility>

// A text field of a save record. A save file may hold a null where a text is expected: it reads
// as an empty text, but the null is remembered so that writing the record back keeps it.
class SaveText {
  public:
    SaveText() = default;
    SaveText(std::string value) : value_(std::move(value)) {}
    SaveText(const char* value) : value_(value) {}

    static SaveText null() {
        SaveText text;
        text.null_ = true;
        return text;
    }

    // Replaces the content, and a null, with the text.
    void assign(std::string_view value) {
        value_ = std::string(value);
        null_ = false;
    }

    bool isNull() const { return null_; }
    const std::string& str() const { return value_; }
    operator const std::string&() const { return value_; }
    bool empty() const { return value_.empty(); }

    // Two save texts are equal when both their contents and their nullness agree; a comparison
    // with a plain text looks at the content only, so a null equals "".
    friend bool operator==(const SaveText&, const SaveText&) = default;
    friend bool operator==(const SaveText& text, const std::string& other) {
        return text.value_ == other;
    }
    friend bool operator==(const SaveText& text, const char* other) { return text.value_ == other; }

  private:
    std::string value_;
    bool null_ = false;
};
