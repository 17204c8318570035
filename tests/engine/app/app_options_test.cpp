/*
 * Checks that the command line becomes an options record, and that unusable arguments throw
 * std::invalid_argument instead of falling back to defaults.
 */
#include <gtest/gtest.h>

#include "engine/app/app_options.hpp"

using engine::parseAppOptions;

TEST(AppOptions, ReadsEveryFlag) {
    auto o = parseAppOptions({"--data-dir", "/tmp/x", "--fullscreen", "--seed", "42", "--headless",
                              "--frames", "10", "--screenshot", "shot.png"});
    EXPECT_EQ(o.dataDir, "/tmp/x");
    EXPECT_TRUE(o.fullscreen);
    EXPECT_EQ(o.seed, 42u);
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 10);
    EXPECT_EQ(o.screenshot, "shot.png");
    // Of two opposite flags the later one wins.
    EXPECT_FALSE(parseAppOptions({"--fullscreen", "--windowed"}).fullscreen);
}

TEST(AppOptions, RefusesBadFlagsWithAMessage) {
    // A number must fill its whole argument, so "1x" is refused, and --headless is refused without
    // a frame count.
    const std::vector<std::vector<std::string>> bad{{"--frames"},       {"--frames", "ten"},
                                                    {"--frames", "-3"}, {"--headless"},
                                                    {"--bogus"},        {"--seed", "1x"}};
    for (const auto& args : bad) {
        EXPECT_THROW(parseAppOptions(args), std::invalid_argument) << testing::PrintToString(args);
    }
}
