/*
 * Checks that a preference set during an update has reached the file once step() returns, and that
 * looking up an unknown object throws.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/app/test_host.hpp"
#include "engine/platform/runtime.hpp"

using namespace engine;

namespace {
class Writer : public Cloneable<Writer, Behaviour> {
  public:
    void onUpdate() override { Runtime::current().prefs().setInt("tutorialSeq", 2); }
};

// A file that cannot be opened reads as empty text, so the check before the step also holds if no
// file has been written yet.
std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}
}  // namespace

TEST(TestHost, PreferencesChangedInAFrameAreOnDiskWhenItEnds) {
    TestHost host;
    host.registerScene("s", [](Scene& scene) { scene.createObject("w").addComponent<Writer>(); });
    host.load("s");
    auto prefsFile = host.runtime().dataDir() / "prefs.json";
    EXPECT_EQ(readFile(prefsFile).find("tutorialSeq"), std::string::npos);
    host.step();
    EXPECT_NE(readFile(prefsFile).find("\"tutorialSeq\""), std::string::npos);
    EXPECT_THROW(host.object("nothing/here"), MissingObjectError);
}
