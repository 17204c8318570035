#pragma once
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

// Things a careless or hostile player may leave at a data file's name that are not a file the
// game can read, each made by the test itself.
struct HostileThing {
    const char* name;
    void (*make)(const std::filesystem::path& at);
};

inline std::vector<HostileThing> hostileThings() {
    namespace fs = std::filesystem;
    return {
        {"a pipe",
         [](const fs::path& at) {
             if (::mkfifo(at.c_str(), 0600) != 0) throw std::runtime_error("mkfifo failed");
         }},
        {"a link to a device", [](const fs::path& at) { fs::create_symlink("/dev/zero", at); }},
        {"a folder", [](const fs::path& at) { fs::create_directories(at / "inside"); }},
        {"a link in a loop", [](const fs::path& at) { fs::create_symlink(at.filename(), at); }},
        {"a link that leads nowhere",
         [](const fs::path& at) { fs::create_symlink(at.filename().string() + ".gone", at); }},
        {"a file far larger than any save",
         [](const fs::path& at) {
             { std::ofstream touch(at); }
             fs::resize_file(at, 17 * 1024 * 1024);
         }},
    };
}

// The entries of the folder whose names start with the prefix.
inline std::vector<std::filesystem::path> entriesStartingWith(const std::filesystem::path& folder,
                                                              const std::string& prefix) {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().filename().string().rfind(prefix, 0) == 0) found.push_back(entry.path());
    }
    return found;
}

// The one thing kept aside for the file; it fails the test unless there is exactly one and it
// is of the same kind as what stood at the name (a link is kept as the link, not followed).
inline void expectKeptAsideAs(const std::filesystem::path& file, std::filesystem::file_type kind) {
    const auto aside =
        entriesStartingWith(file.parent_path(), file.filename().string() + ".damaged-");
    ASSERT_EQ(aside.size(), 1u) << "one copy of " << file << " kept aside";
    EXPECT_EQ(std::filesystem::symlink_status(aside[0]).type(), kind);
}
