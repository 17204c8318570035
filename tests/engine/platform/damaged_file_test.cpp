#include "engine/platform/damaged_file.hpp"
#include "engine/platform/atomic_file.hpp"
#include "engine/platform/log.hpp"
#include "engine/platform/test_runtime.hpp"
#include "engine/platform/whole_file.hpp"

#include <gtest/gtest.h>

#include <regex>
#include <system_error>

namespace {
namespace fs = std::filesystem;

TEST(DamagedFile, IsMovedAsideWithItsContentAndLogged) {
    engine::TestRuntime rt;
    engine::LogCapture log;
    fs::path file = rt.dataDir() / "item.wps";
    engine::writeFileAtomically(file, "broken bytes");

    fs::path aside = engine::moveDamagedAside(file, "bad header");
    EXPECT_FALSE(fs::exists(file));
    EXPECT_EQ(aside.parent_path(), rt.dataDir());
    EXPECT_TRUE(std::regex_match(aside.filename().string(),
                                 std::regex(R"(item\.wps\.damaged-\d{8}-\d{6})")))
        << aside.filename();
    EXPECT_EQ(engine::readWholeFile(aside), "broken bytes");
    EXPECT_TRUE(log.contains("item.wps could not be loaded (bad header); kept aside as " +
                             aside.filename().string()));
}

TEST(DamagedFile, ACopyKeptAsideLeavesTheFileInPlaceForAnAtomicReplace) {
    engine::TestRuntime rt;
    fs::path file = rt.dataDir() / "stage.wps";
    engine::writeFileAtomically(file, "good");
    engine::writeFileAtomically(file, "broken");

    fs::path aside = engine::keepDamagedCopy(file, "bad header");
    EXPECT_EQ(engine::readWholeFile(file), "broken");
    EXPECT_EQ(engine::readWholeFile(aside), "broken");

    engine::replaceDamagedFileAtomically(file, "recovered");
    EXPECT_EQ(engine::readWholeFile(file), "recovered");
    fs::path backup = file;
    backup += ".bak";
    EXPECT_EQ(engine::readWholeFile(backup), "good");
}

TEST(DamagedFile, SecondDamageInTheSameMomentOverwritesNothing) {
    engine::TestRuntime rt;
    fs::path file = rt.dataDir() / "pet.wps";
    std::vector<fs::path> aside;
    for (const char* content : {"first", "second", "third"}) {
        engine::writeFileAtomically(file, content);
        aside.push_back(engine::moveDamagedAside(file, "test"));
    }
    EXPECT_NE(aside[0], aside[1]);
    EXPECT_NE(aside[1], aside[2]);
    EXPECT_NE(aside[0], aside[2]);
    EXPECT_EQ(engine::readWholeFile(aside[0]), "first");
    EXPECT_EQ(engine::readWholeFile(aside[1]), "second");
    EXPECT_EQ(engine::readWholeFile(aside[2]), "third");
}

TEST(DamagedFile, MissingFileCannotBeMovedAside) {
    engine::TestRuntime rt;
    EXPECT_THROW(engine::moveDamagedAside(rt.dataDir() / "none.wps", "test"), std::system_error);
}

}  // namespace
