#include "engine/platform/atomic_file.hpp"
#include "engine/platform/log.hpp"
#include "engine/platform/recording_browser.hpp"
#include "engine/platform/test_runtime.hpp"
#include "engine/platform/whole_file.hpp"
#include "engine/platform/xdg_browser.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "env_override.hpp"

namespace {
namespace fs = std::filesystem;

TEST(Browser, OpensOnlyHttpsAddresses) {
    struct Case {
        std::string address;
        bool opens;
    };
    const std::vector<Case> cases = {
        {"https://clatterfall.example/store", true},
        {"https://clatterfall.example/newsletter?from=title&x=1", true},
        {"http://clatterfall.example/", false},
        {"file:///etc/passwd", false},
        {"-https://clatterfall.example/", false},
        {"--help", false},
        {"javascript:alert(1)", false},
        {"HTTPS://clatterfall.example/", false},
        {"https://", false},
        {"https:///path-without-host", false},
        {" https://clatterfall.example/", false},
        {"https://clatterfall.example/a b", false},
        {"https://clatterfall.example/\n--new-window", false},
        {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        engine::RecordingBrowser browser;
        engine::LogCapture log;
        EXPECT_EQ(browser.open(c.address), c.opens);
        EXPECT_EQ(browser.opened().size(), c.opens ? 1u : 0u);
        EXPECT_EQ(log.contains("refused to open"), !c.opens);
    }
}

class XdgBrowserTest : public ::testing::Test {
  protected:
    // A fake xdg-open that writes its argument count and arguments, one a line, then a marker.
    void SetUp() override {
        bin_ = rt.dataDir() / "bin";
        fs::create_directory(bin_);
        record_ = rt.dataDir() / "argv.txt";
        fs::path script = bin_ / "xdg-open";
        engine::writeFileAtomically(script,
                                    "#!/bin/sh\n"
                                    "{ echo \"$#\"; for a in \"$@\"; do printf '%s\\n' "
                                    "\"$a\"; done; } > \"" +
                                        record_.string() +
                                        ".part\"\n"
                                        "mv \"" +
                                        record_.string() + ".part\" \"" + record_.string() +
                                        "\"\n");
        fs::permissions(script, fs::perms::owner_all);
    }

    // The opener runs on its own; wait for its record.
    std::string waitForRecord() {
        for (int i = 0; i < 500 && !fs::exists(record_); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return fs::exists(record_) ? engine::readWholeFile(record_) : std::string();
    }

    engine::TestRuntime rt;
    fs::path bin_;
    fs::path record_;
};

TEST_F(XdgBrowserTest, HostileAddressReachesXdgOpenAsOneLiteralArgument) {
    EnvOverride path("PATH", bin_.string() + ":/usr/bin:/bin");
    const std::string hostile =
        "https://evil.example/$(touch${IFS}pwned);rm${IFS}-rf${IFS}x|cat&`id`'\"<>*?~%0a";
    engine::XdgBrowser browser;
    ASSERT_TRUE(browser.open(hostile));
    EXPECT_EQ(waitForRecord(), "1\n" + hostile + "\n");
    EXPECT_FALSE(fs::exists("pwned"));
    EXPECT_FALSE(fs::exists(rt.dataDir() / "pwned"));
}

TEST_F(XdgBrowserTest, RefusedAddressStartsNothing) {
    EnvOverride path("PATH", bin_.string() + ":/usr/bin:/bin");
    engine::XdgBrowser browser;
    EXPECT_FALSE(browser.open("-https://clatterfall.example/"));
    EXPECT_FALSE(browser.open("file:///etc/passwd"));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(fs::exists(record_));
}

TEST_F(XdgBrowserTest, MissingXdgOpenIsReportedAsFailure) {
    EnvOverride path("PATH", (rt.dataDir() / "empty").string());
    engine::LogCapture log;
    engine::XdgBrowser browser;
    EXPECT_FALSE(browser.open("https://clatterfall.example/store"));
    EXPECT_TRUE(log.contains("cannot start xdg-open"));
}

}  // namespace
