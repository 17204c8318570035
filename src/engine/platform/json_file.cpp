#include "engine/platform/json_file.hpp"

#include "engine/platform/whole_file.hpp"

namespace engine {

namespace {
using nlohmann::json;

// The game's JSON files are flat objects; anything nested this deep is not one of them, and
// refusing it early keeps the parser's and the printer's work bounded.
constexpr int kMaxDepth = 64;

struct TooDeep {};
}  // namespace

JsonFileRead readJsonObjectFile(const std::filesystem::path& file) {
    if (!fileExists(file)) return {JsonFileRead::Outcome::Missing, {}, {}};
    std::string content;
    try {
        content = readWholeFile(file);
    } catch (const UnusableFileError& error) {
        return {JsonFileRead::Outcome::Unusable, {}, error.what()};
    }
    json document;
    try {
        document = json::parse(content, [](int depth, json::parse_event_t, json&) {
            if (depth > kMaxDepth) throw TooDeep{};
            return true;
        });
    } catch (const TooDeep&) {
        return {JsonFileRead::Outcome::Damaged,
                {},
                "nested deeper than " + std::to_string(kMaxDepth) + " levels"};
    } catch (const json::parse_error& error) {
        // The parser's own message quotes the text it last read, which may be a value that
        // must stay out of the log; the byte offset is enough to find the fault.
        return {JsonFileRead::Outcome::Damaged,
                {},
                "not JSON: syntax error near byte " + std::to_string(error.byte)};
    } catch (const json::exception& error) {
        return {JsonFileRead::Outcome::Damaged,
                {},
                "not usable JSON: error " + std::to_string(error.id)};
    }
    if (!document.is_object()) {
        return {JsonFileRead::Outcome::Damaged, {}, "not a JSON object"};
    }
    return {JsonFileRead::Outcome::Read, std::move(document), {}};
}

const char* jsonKindName(const json& value) {
    switch (value.type()) {
        case json::value_t::null:
            return "null";
        case json::value_t::object:
            return "an object";
        case json::value_t::array:
            return "an array";
        case json::value_t::string:
            return "a text";
        case json::value_t::boolean:
            return "true or false";
        case json::value_t::number_float:
            return "a fractional number";
        case json::value_t::binary:
            return "binary data";
        case json::value_t::discarded:
            return "nothing";
        default:
            return "an integer";
    }
}

}  // namespace engine
