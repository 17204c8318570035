/*
 * Tests replacing files with writeFileAtomically and reading them back with readWholeFile. A
 * successful write puts the new content in place, keeps the previous one under the same name plus
 * .bak and leaves no .tmp files. The tests cover normal writes, failures, and a child process
 * killed while it writes. Each works in the data folder of its own TestRuntime.
 */
#include "engine/platform/atomic_file.hpp"
#include "engine/platform/test_runtime.hpp"
#include "engine/platform/whole_file.hpp"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <system_error>
#include <thread>

namespace {
namespace fs = std::filesystem;
using engine::readWholeFile;
using engine::writeFileAtomically;

TEST(AtomicFile, ReplacesContentAndKeepsThePreviousAsBackup) {
    engine::TestRuntime rt;
    fs::path file = rt.dataDir() / "player.wps";

    writeFileAtomically(file, "first");
    EXPECT_EQ(readWholeFile(file), "first");
    EXPECT_FALSE(fs::exists(rt.dataDir() / "player.wps.bak")) << "nothing to keep yet";

    // Only one older version is kept: the third write replaces the backup "first" with "second".
    writeFileAtomically(file, "second");
    writeFileAtomically(file, "third");
    EXPECT_EQ(readWholeFile(file), "third");
    EXPECT_EQ(readWholeFile(rt.dataDir() / "player.wps.bak"), "second");
    EXPECT_FALSE(fs::exists(rt.dataDir() / "player.wps.tmp"));
    EXPECT_FALSE(fs::exists(rt.dataDir() / "player.wps.bak.tmp"));
}

TEST(AtomicFile, EmptyContentIsAValidFile) {
    engine::TestRuntime rt;
    fs::path file = rt.dataDir() / "empty";
    // Starting from non-empty content shows that the empty write really replaced something.
    writeFileAtomically(file, "x");
    writeFileAtomically(file, "");
    EXPECT_TRUE(engine::fileExists(file));
    EXPECT_EQ(readWholeFile(file), "");
}

TEST(AtomicFile, FailureNamesTheFileAndLeavesNoFile) {
    engine::TestRuntime rt;
    fs::path file = rt.dataDir() / "no-such-folder" / "item.wps";
    try {
        writeFileAtomically(file, "data");
        FAIL() << "writing into a missing folder must throw";
    } catch (const std::system_error& error) {
        EXPECT_NE(std::string(error.what()).find("no-such-folder"), std::string::npos)
            << error.what();
    }
    EXPECT_FALSE(engine::fileExists(file));
}

TEST(AtomicFile, FailedReplaceKeepsTheOldContentAndLeavesNoTemporaryFile) {
    engine::TestRuntime rt;
    fs::path file = rt.dataDir() / "quest.wps";
    // The first write has nothing to back up, so the .bak name is still free for the folder.
    writeFileAtomically(file, "old");
    // A folder in the backup's place makes keeping the backup fail, after the new content was
    // already staged.
    fs::create_directories(rt.dataDir() / "quest.wps.bak" / "blocker");
    EXPECT_THROW(writeFileAtomically(file, "new"), std::system_error);
    EXPECT_EQ(readWholeFile(file), "old");
    EXPECT_FALSE(fs::exists(rt.dataDir() / "quest.wps.tmp"));
}

TEST(WholeFile, ReadingAMissingFileThrowsWithItsName) {
    engine::TestRuntime rt;
    fs::path file = rt.dataDir() / "missing.wps";
    EXPECT_FALSE(engine::fileExists(file));
    try {
        readWholeFile(file);
        FAIL() << "reading a missing file must throw";
    } catch (const std::system_error& error) {
        EXPECT_EQ(error.code(), std::errc::no_such_file_or_directory);
        EXPECT_NE(std::string(error.what()).find("missing.wps"), std::string::npos);
    }
}

TEST(WholeFile, ReadsBinaryContentWhole) {
    engine::TestRuntime rt;
    fs::path file = rt.dataDir() / "blob";
    std::string content;
    // Runs through all 256 byte values, zero and line breaks included, so stopping at a zero byte
    // or translating newlines would show.
    for (int i = 0; i < 200000; ++i) content += static_cast<char>(i % 256);
    writeFileAtomically(file, content);
    EXPECT_EQ(readWholeFile(file), content);
}

// A child rewrites the file in a loop and is killed at a random moment, again and again: the file
// (and its backup) must always hold one whole version, never a torn one, and never be missing.
TEST(AtomicFile, KilledWriterNeverLeavesTheFileMissingOrTorn) {
    engine::TestRuntime rt;
    fs::path file = rt.dataDir() / "stage.wps";
    fs::path backup = rt.dataDir() / "stage.wps.bak";
    // The versions differ in letter and in length, 1048584 and 1572872 bytes, and end in a marker,
    // so a cut or mixed file equals neither.
    const std::string versionA = std::string(1 << 20, 'a') + "end of A";
    const std::string versionB = std::string(3 << 19, 'b') + "end of B";
    // The file must exist before the first child starts, since a kill may come before its first
    // write.
    writeFileAtomically(file, versionA);

    std::mt19937 pick(20261226);
    std::uniform_int_distribution<int> delayMicros(0, 6000);
    int sawA = 0;
    int sawB = 0;
    constexpr int kKills = 200;
    for (int round = 0; round < kKills; ++round) {
        // The child begins with the version not in the file, so its first finished write changes
        // the content.
        bool startWithB = readWholeFile(file) == versionA;
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // If the test process dies, the kernel kills the child too; its endless loop would
            // otherwise go on.
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            try {
                for (bool writeB = startWithB;; writeB = !writeB) {
                    writeFileAtomically(file, writeB ? versionB : versionA);
                }
            } catch (...) {
                // _exit skips the exit handlers and output buffers copied from the parent. A child
                // that ends this way was not killed by a signal, so the parent's WIFSIGNALED check
                // fails.
                _exit(3);
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(pick)));
        ASSERT_EQ(kill(child, SIGKILL), 0);
        int status = 0;
        // Once the child has been reaped it writes no more, so the checks below see a fixed state.
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the writer failed on its own in round " << round;

        ASSERT_TRUE(engine::fileExists(file)) << "missing after kill " << round;
        std::string content = readWholeFile(file);
        ASSERT_TRUE(content == versionA || content == versionB)
            << "torn file after kill " << round << ": " << content.size() << " bytes";
        (content == versionA ? sawA : sawB)++;
        // Early kills can come before any replacement, so the backup may not exist yet.
        if (engine::fileExists(backup)) {
            std::string kept = readWholeFile(backup);
            ASSERT_TRUE(kept == versionA || kept == versionB)
                << "torn backup after kill " << round << ": " << kept.size() << " bytes";
        }
    }
    // Both versions turned up, so the kills did land while the writer was making progress.
    EXPECT_GT(sawA, 0);
    EXPECT_GT(sawB, 0);
}

}  // namespace
