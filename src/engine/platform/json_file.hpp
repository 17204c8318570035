#pragma once
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

namespace engine {

// What reading a JSON object file gave. Damaged covers content that is not a JSON object, nests
// deeper than any file of the game, or holds a number no type can carry; Unusable covers
// anything at the name that is not a regular file (see UnusableFileError).
struct JsonFileRead {
    enum class Outcome { Missing, Damaged, Unusable, Read } outcome;
    nlohmann::json document;
    // Why it is damaged or unusable, fit for the log: never a piece of the content.
    std::string problem;
};

// Reads the file as one JSON object. Throws std::system_error when it exists but cannot be read.
JsonFileRead readJsonObjectFile(const std::filesystem::path& file);

// "an array", "a text", ...: what a value is, for a log line that must not hold the value.
const char* jsonKindName(const nlohmann::json& value);

}  // namespace engine
