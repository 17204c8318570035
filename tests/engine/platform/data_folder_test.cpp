#include "engine/platform/data_folder.hpp"
#include "engine/platform/atomic_file.hpp"
#include "engine/platform/test_runtime.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <stdexcept>

#include "env_override.hpp"

namespace {
namespace fs = std::filesystem;
using engine::resolveDataFolder;

mode_t rightsOf(const fs::path& folder) {
    struct stat info {};
    EXPECT_EQ(::stat(folder.c_str(), &info), 0) << folder;
    return info.st_mode & 07777;
}

TEST(DataFolder, FollowsXdgDataHomeThenHome) {
    EnvOverride home("HOME", "/home/player");
    {
        EnvOverride xdg("XDG_DATA_HOME", "/data/xdg");
        EXPECT_EQ(resolveDataFolder(std::nullopt), fs::path("/data/xdg/clatterfall"));
    }
    {
        EnvOverride xdg("XDG_DATA_HOME", std::nullopt);
        EXPECT_EQ(resolveDataFolder(std::nullopt),
                  fs::path("/home/player/.local/share/clatterfall"));
    }
    {
        EnvOverride xdg("XDG_DATA_HOME", "");
        EXPECT_EQ(resolveDataFolder(std::nullopt),
                  fs::path("/home/player/.local/share/clatterfall"));
    }
    {
        EnvOverride xdg("XDG_DATA_HOME", "relative/dir");
        EXPECT_EQ(resolveDataFolder(std::nullopt),
                  fs::path("/home/player/.local/share/clatterfall"))
            << "a relative XDG_DATA_HOME is ignored";
    }
}

TEST(DataFolder, OverrideWinsAndIsMadeAbsolute) {
    EnvOverride xdg("XDG_DATA_HOME", "/data/xdg");
    EXPECT_EQ(resolveDataFolder(fs::path("/srv/saves/")), fs::path("/srv/saves/"));
    EXPECT_EQ(resolveDataFolder(fs::path("saves/a/../b")), fs::current_path() / "saves" / "b");
    EXPECT_THROW(resolveDataFolder(fs::path()), std::runtime_error);
}

TEST(DataFolder, CreatedFoldersAreOwnerOnly) {
    engine::TestRuntime rt;
    // A umask that takes the owner's own write right must not leave an unusable folder.
    mode_t old = ::umask(0277);
    fs::path existing = rt.dataDir() / "share";
    fs::create_directory(existing);
    fs::permissions(existing, fs::perms(0755));
    fs::path folder = existing / "deeper" / "clatterfall";

    engine::createDataFolder(folder);
    ::umask(old);
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_EQ(rightsOf(folder), 0700u);
    EXPECT_EQ(rightsOf(existing / "deeper"), 0700u);
    EXPECT_EQ(rightsOf(existing), 0755u) << "a folder that existed keeps its rights";

    EXPECT_NO_THROW(engine::createDataFolder(folder)) << "an existing folder is fine";
}

TEST(DataFolder, PathThatIsAFileIsRefused) {
    engine::TestRuntime rt;
    fs::path file = rt.dataDir() / "taken";
    engine::writeFileAtomically(file, "x");
    EXPECT_THROW(engine::createDataFolder(file), std::runtime_error);
    EXPECT_THROW(engine::createDataFolder(file / "below"), std::system_error);
}

}  // namespace
