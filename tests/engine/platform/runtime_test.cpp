/*
 * Exercises the life of a runtime: how it becomes the current one, holds per-type state, restarts,
 * is asked to quit and leaves its files behind. Test runtimes nest, each putting the previous one
 * back when it goes, and many tests use the folder of an outer one as scratch space for a runtime
 * built by the factory. What was written is checked after the inner runtime is destroyed, by
 * reading the folder again. The quit test forks a child, because a real signal has to end a real
 * loop.
 */
#include "engine/platform/runtime.hpp"
#include "engine/platform/atomic_file.hpp"
#include "engine/platform/log.hpp"
#include "engine/platform/quit_signals.hpp"
#include "engine/platform/runtime_factory.hpp"
#include "engine/platform/seeded_random.hpp"
#include "engine/platform/test_runtime.hpp"
#include "engine/platform/whole_file.hpp"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "support/hostile_files.hpp"

namespace {
namespace fs = std::filesystem;
using engine::Runtime;

TEST(Runtime, CurrentThrowsWhenNoneIsInstalled) {
    // Needs every earlier test in this process to have taken its runtime down again, as the
    // current runtime is shared by the whole process.
    ASSERT_FALSE(Runtime::hasCurrent());
    EXPECT_THROW(Runtime::current(), std::logic_error);
}

TEST(TestRuntime, InstallsItselfAndPutsThePreviousBack) {
    // Declared outside the block so that the path is still known once the runtime, and with it the
    // folder, is gone.
    fs::path outerFolder;
    {
        engine::TestRuntime outer;
        outerFolder = outer.dataDir();
        EXPECT_EQ(&Runtime::current(), &outer.runtime());
        EXPECT_TRUE(fs::is_directory(outerFolder));
        {
            engine::TestRuntime inner;
            EXPECT_EQ(&Runtime::current(), &inner.runtime());
            EXPECT_NE(inner.dataDir(), outer.dataDir());
        }
        EXPECT_EQ(&Runtime::current(), &outer.runtime());
    }
    EXPECT_FALSE(Runtime::hasCurrent());
    EXPECT_FALSE(fs::exists(outerFolder)) << "the temporary folder is deleted";
}

// A helper's state, counting how many were made and remembering the order they went.
std::vector<std::string> destroyed;
struct CounterState {
    int calls = 0;
    // The destructor is the only witness of the order in which a runtime drops its states, so it
    // reports to a list that outlives the runtime.
    ~CounterState() { destroyed.push_back("counter"); }
};
struct CacheState {
    std::string text = "fresh";
    ~CacheState() { destroyed.push_back("cache"); }
};

TEST(Runtime, StateIsPerRuntimeAndMadeOnFirstUse) {
    // The list is global and other tests destroy counters too, so leftovers are dropped first.
    destroyed.clear();
    {
        engine::TestRuntime rt;
        // The counter is made here and the cache on the next line. The later += 1 finds the same
        // counter again, giving 2 + 1 = 3, and does not change its place in the order.
        Runtime::current().state<CounterState>().calls += 2;
        Runtime::current().state<CacheState>().text = "used";
        Runtime::current().state<CounterState>().calls += 1;
        EXPECT_EQ(Runtime::current().state<CounterState>().calls, 3);
        {
            engine::TestRuntime other;
            EXPECT_EQ(Runtime::current().state<CounterState>().calls, 0);
            EXPECT_EQ(Runtime::current().state<CacheState>().text, "fresh");
        }
        // The inner runtime has just destroyed its own two states and reported them. Clearing here
        // leaves only the outer runtime's entries for the comparison below.
        destroyed.clear();
        EXPECT_EQ(Runtime::current().state<CacheState>().text, "used");
    }
    EXPECT_EQ(destroyed, (std::vector<std::string>{"cache", "counter"})) << "newest first";
}

TEST(TestRuntime, RestartKeepsPreferencesAndTimeButForgetsState) {
    engine::TestRuntime rt;
    rt.prefs().setInt("tutorialSeq", 3);
    rt.clock().advance(std::chrono::hours(5));
    Runtime::current().state<CounterState>().calls = 9;
    rt.analytics().send("battle", {});
    // Taken after the five-hour advance, so a restart that reset the clock would show as a
    // difference.
    engine::DateTime before = rt.clock().now();

    rt.restart();
    // A restart may replace the runtime behind the helper, so the current one is compared with
    // what the helper returns now instead of with a reference kept from before.
    EXPECT_EQ(&Runtime::current(), &rt.runtime());
    EXPECT_EQ(rt.prefs().getInt("tutorialSeq"), 3);
    EXPECT_EQ(rt.clock().now(), before);
    EXPECT_EQ(Runtime::current().state<CounterState>().calls, 0);
    EXPECT_TRUE(rt.analytics().events().empty());
}

TEST(Runtime, QuitRequestIsReadByTheLoop) {
    engine::TestRuntime rt;
    EXPECT_FALSE(rt.runtime().quitRequested());
    rt.runtime().requestQuit();
    EXPECT_TRUE(rt.runtime().quitRequested());
    // The first runtime is still alive and still asked to quit, so a false here shows that the
    // request belongs to one runtime.
    engine::TestRuntime fresh;
    EXPECT_FALSE(fresh.runtime().quitRequested());
}

TEST(Runtime, DestroyingItWritesChangedPreferences) {
    engine::TestRuntime rt;
    fs::path folder = rt.dataDir();
    {
        // Built in a folder of its own, so its preferences do not mix with those of the
        // surrounding test runtime. Nothing flushes them by hand: the end of the block has to do
        // it.
        auto runtime = engine::makeRuntime({folder / "run", 5});
        runtime->prefs().setString("previousScreen", "cover");
    }
    engine::closeLogFile();
    // A second Preferences object reads from disk, so the value can only come from what the
    // destroyed runtime wrote.
    EXPECT_EQ(engine::Preferences(folder / "run").getString("previousScreen"), "cover");
}

// A child runs a frame loop as the app does; SIGTERM (or SIGINT) must end it cleanly, with the
// preferences written after the signal, not in the handler.
TEST(QuitSignals, SignalEndsTheLoopWhichThenWritesThePreferences) {
    for (int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal);
        engine::TestRuntime rt;
        fs::path ready = rt.dataDir() / "ready";
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Asks the kernel to kill the child if the test process dies first, since its loop
            // would otherwise run on with nobody left to signal it.
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            try {
                // Must come before the ready file appears. A signal that arrived earlier would
                // meet the default action and kill the child.
                engine::installQuitSignalHandlers();
                int frame = 0;
                while (!rt.runtime().quitRequested()) {
                    rt.prefs().setInt("frames", ++frame);
                    // Written once, in the first frame, to tell the parent that the handlers are
                    // in place and the loop is running.
                    if (frame == 1) engine::writeFileAtomically(ready, "");
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                }
                rt.prefs().setString("quit", "clean");
                // Has to be called explicitly, because the _exit that follows runs no destructors
                // that could write the preferences.
                rt.prefs().flushIfChanged();
                // The child holds a copy of the parent's test runtime. A normal return would run
                // its destructor, deleting the folder that the parent still reads, and would carry
                // on with the remaining tests in a second process.
                _exit(0);
            } catch (...) {
                // A code of its own tells an exception in the child apart from a clean end.
                _exit(3);
            }
        }
        // Waits up to 1000 times 5 ms, about five seconds, and stops as soon as the file is there.
        for (int i = 0; i < 1000 && !fs::exists(ready); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        ASSERT_TRUE(fs::exists(ready));
        ASSERT_EQ(kill(child, signal), 0);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        // False when a signal ended the process, which is what happens if the handler did not take
        // effect. The exit code means something only after this check.
        ASSERT_TRUE(WIFEXITED(status)) << "the signal killed the loop instead of ending it";
        EXPECT_EQ(WEXITSTATUS(status), 0);
        engine::Preferences written(rt.dataDir());
        EXPECT_EQ(written.getString("quit"), "clean");
        EXPECT_GE(written.getInt("frames"), 1);
    }
}

TEST(RuntimeFactory, BuildsTheRealServicesOverTheDataFolder) {
    engine::TestRuntime rt;
    fs::path folder = rt.dataDir() / "nested" / "clatterfall";
    fs::create_directories(folder);
    engine::writeFileAtomically(folder / "settings.json", R"({"window_width": 600})");
    std::vector<int> draws;
    {
        auto runtime = engine::makeRuntime({folder, 1234});
        // Declared after the runtime, so it is destroyed before it and the previous runtime is
        // current again by the time this one goes.
        engine::RuntimeScope scope(*runtime);
        EXPECT_EQ(Runtime::current().dataDir(), folder);
        EXPECT_EQ(Runtime::current().settings().getInt("window_width"), 600);
        Runtime::current().analytics().send("status", {{"stat", "hp"}});
        engine::logger().info("factory test line");
        for (int i = 0; i < 5; ++i) {
            draws.push_back(
                Runtime::current().logicRandom().range(0, 1000, engine::Upper::Excluded));
        }
        engine::DateTime now = Runtime::current().clock().now();
        EXPECT_GE(now.year(), 2024);
    }
    engine::closeLogFile();
    EXPECT_EQ(&Runtime::current(), &rt.runtime()) << "the scope put the test runtime back";
    EXPECT_NE(engine::readWholeFile(folder / "analytics.jsonl").find("\"status\""),
              std::string::npos);
    EXPECT_NE(engine::readWholeFile(folder / "clatterfall.log").find("factory test line"),
              std::string::npos);

    // The logic source must use the given seed unchanged: a plain generator with 1234 has to
    // repeat the five draws.
    engine::SeededRandom same(1234);
    for (int draw : draws) EXPECT_EQ(draw, same.range(0, 1000, engine::Upper::Excluded));
}

TEST(RuntimeFactory, CreatesAMissingDataFolderOwnerOnly) {
    engine::TestRuntime rt;
    // Neither of the last two folder levels exists yet, so the factory has to create both.
    fs::path folder = rt.dataDir() / "fresh" / "clatterfall";
    { auto runtime = engine::makeRuntime({folder, std::nullopt}); }
    engine::closeLogFile();
    struct stat info {};
    ASSERT_EQ(::stat(folder.c_str(), &info), 0);
    // The mask drops the file type bits and keeps the permissions. 0700 gives the owner full
    // access and group and others none.
    EXPECT_EQ(info.st_mode & 0777, 0700u);
}

// A pipe at the log's or the analytics' name would hold the start until a reader came.
TEST(RuntimeFactory, StartsWithAnythingButAFileAtTheLogOrAnalyticsNameSetAside) {
    for (const HostileThing& thing : hostileThings()) {
        for (const char* name : {"clatterfall.log", "analytics.jsonl"}) {
            SCOPED_TRACE(std::string(name) + " is " + thing.name);
            engine::TestRuntime rt;
            const fs::path folder = rt.dataDir() / "game";
            fs::create_directories(folder);
            thing.make(folder / name);
            // Read without following links, so a symbolic link counts as a link and not as what it
            // points to. It is taken before the start, which may move the thing away.
            const fs::file_type kind = fs::symlink_status(folder / name).type();
            {
                auto runtime = engine::makeRuntime({folder, 1});
                engine::RuntimeScope scope(*runtime);
                // Sends an event so that the analytics file is really put to use, not just the
                // log.
                Runtime::current().analytics().send("status", {{"stat", "hp"}});
            }
            engine::closeLogFile();
            if (kind == fs::file_type::regular) continue;  // a large log is only appended to
            expectKeptAsideAs(folder / name, kind);
            // After the start a plain file must stand at the name itself. A link to a file would
            // not pass, as links are not followed here either.
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(folder / name)));
        }
    }
}

}  // namespace
