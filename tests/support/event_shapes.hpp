#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/platform/file_analytics.hpp"
#include "engine/platform/recording_analytics.hpp"
#include "engine/platform/test_clock.hpp"
#include "engine/platform/whole_file.hpp"

// The keys of every analytics event the game sends, in the order it sends them, each with the
// JSON type the service receives. A test that makes the game send an event checks it here, so
// a key renamed, reordered or turned from a number into a text fails.
namespace event_shapes {

using Type = nlohmann::json::value_t;
using Keys = std::vector<std::pair<std::string, Type>>;

struct Shape {
    std::string name;
    Keys keys;
};

inline const std::vector<Shape>& landedEvents() {
    static const std::vector<Shape> shapes = {
        {"battle",
         {{"condition", Type::string},
          {"location", Type::string},
          {"stage", Type::number_integer},
          {"level", Type::number_integer},
          {"star", Type::number_integer},
          {"charLv", Type::number_integer}}},
        {"tutorial", {{"step", Type::string}}},
        {"adsClick", {{"type", Type::string}, {"isFree", Type::boolean}}},
        {"bugs", {{"bugType", Type::string}, {"bugDesc", Type::string}}},
        {"reward", {{"type", Type::string}, {"misc", Type::number_integer}}},
        {"status",
         {{"charLevel", Type::number_integer},
          {"charTotalHP", Type::number_integer},
          {"charTotalATK", Type::number_integer},
          {"charTotalDEF", Type::number_integer},
          {"charTotalSPD", Type::number_integer},
          {"gold", Type::number_integer},
          {"gem", Type::number_integer},
          {"totalItem", Type::number_integer}}},
    };
    return shapes;
}

// The keys and JSON types of data, in order; numbers count as integers whatever their sign.
template <class Json>
Keys keysOf(const Json& object) {
    Keys keys;
    for (auto it = object.begin(); it != object.end(); ++it) {
        Type type = it.value().type();
        if (type == Type::number_unsigned) type = Type::number_integer;
        keys.emplace_back(it.key(), type);
    }
    return keys;
}

// The keys of recorded data, each with the JSON type its value is written as.
inline Keys keysOf(const engine::AnalyticsData& data) {
    Keys keys;
    for (const auto& [key, value] : data) {
        const Type types[] = {Type::string, Type::number_integer, Type::boolean};
        keys.emplace_back(key, types[value.value().index()]);
    }
    return keys;
}

// Checks an event the game sent against its shape, as the recording analytics holds it and as
// the line the analytics file gets for it (written into a folder of its own under `scratch`).
inline void expectLandedShape(const engine::AnalyticsEvent& event,
                              const std::filesystem::path& scratch) {
    SCOPED_TRACE(event.name);
    const Shape* shape = nullptr;
    for (const Shape& s : landedEvents()) {
        if (s.name == event.name) shape = &s;
    }
    ASSERT_NE(shape, nullptr) << "an event the table does not know";
    EXPECT_EQ(keysOf(event.data), shape->keys) << "as recorded";

    const std::filesystem::path folder = scratch / "event-shape";
    std::filesystem::create_directories(folder);
    engine::TestClock clock(engine::DateTime::at(2026, 12, 26, 14, 5, 9));
    engine::FileAnalytics file(folder, clock);
    file.send(event.name, event.data);
    std::istringstream lines(engine::readWholeFile(folder / engine::FileAnalytics::kFileName));
    std::string line;
    std::getline(lines, line);
    std::filesystem::remove_all(folder);
    const auto written = nlohmann::ordered_json::parse(line);
    EXPECT_EQ(written.at("event"), event.name);
    EXPECT_EQ(keysOf(written.at("data")), shape->keys) << "as written: " << line;
}

}  // namespace event_shapes
