#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "data/nrbf_codec.hpp"
#include "support/save_record_dump.hpp"
#include "support/save_record_samples.hpp"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// Runs the Mono peer with the arguments, waits for it and returns its exit status.
int runPeer(const std::vector<std::string>& args) {
    std::vector<std::string> words = {CLATTER_MONO, CLATTER_INTEROP_PEER};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, CLATTER_MONO, nullptr, nullptr, argv.data(), environ) != 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

fs::path freshFolder() {
    std::string pattern = (fs::temp_directory_path() / "clatterfall-interop-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a folder");
    return pattern;
}

Bytes readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string readText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void writeBytes(const fs::path& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

struct ManifestEntry {
    std::string name;
    std::string className;
    std::string expectation;
};

std::vector<ManifestEntry> readManifest(const fs::path& folder) {
    std::istringstream lines(readText(folder / "manifest.txt"));
    std::vector<ManifestEntry> entries;
    ManifestEntry entry;
    while (lines >> entry.name >> entry.className >> entry.expectation) entries.push_back(entry);
    return entries;
}

// Calls visit(std::type_identity<Record>{}) for the stored class of that name.
template <class Visit>
void withRecordClass(const std::string& name, Visit visit) {
    bool found = false;
    const auto tryClass = [&]<class Record>(std::type_identity<Record> type) {
        if (!found && name == SaveSchema<Record>::className) {
            found = true;
            visit(type);
        }
    };
    tryClass(std::type_identity<PlayerData>{});
    tryClass(std::type_identity<ItemData>{});
    tryClass(std::type_identity<ItemOwn>{});
    tryClass(std::type_identity<PetData>{});
    tryClass(std::type_identity<PetOwn>{});
    tryClass(std::type_identity<SkillData>{});
    tryClass(std::type_identity<StageData>{});
    tryClass(std::type_identity<QuestData>{});
    tryClass(std::type_identity<QuestEventData>{});
    tryClass(std::type_identity<RewardData>{});
    tryClass(std::type_identity<CodeData>{});
    tryClass(std::type_identity<ConsumeData>{});
    if (!found) ADD_FAILURE() << "no stored class " << name;
}

class NrbfInterop : public testing::Test {
protected:
    static void SetUpTestSuite() {
        monoFolder_ = freshFolder();
        monoWrote_ = runPeer({"write", monoFolder_.string()}) == 0;
    }

    static void TearDownTestSuite() { fs::remove_all(monoFolder_); }

    void SetUp() override { ASSERT_TRUE(monoWrote_) << "the Mono peer could not write its files"; }

    static inline fs::path monoFolder_;
    static inline bool monoWrote_ = false;
};

TEST_F(NrbfInterop, FilesWrittenByMonoDecodeToTheSameValues) {
    const std::vector<ManifestEntry> entries = readManifest(monoFolder_);
    ASSERT_GE(entries.size(), 30u);
    std::set<std::string> classes;
    for (const ManifestEntry& entry : entries) {
        SCOPED_TRACE(entry.name);
        classes.insert(entry.className);
        const Bytes bytes = readBytes(monoFolder_ / (entry.name + ".wps"));
        withRecordClass(entry.className, [&]<class Record>(std::type_identity<Record>) {
            if (entry.expectation == "refused") {
                EXPECT_THROW(decodeNrbf<Record>(bytes), NrbfError);
                return;
            }
            const Record record = decodeNrbf<Record>(bytes);
            EXPECT_EQ(dumpSaveRecord(record), readText(monoFolder_ / (entry.name + ".dump")));
        });
    }
    EXPECT_EQ(classes.size(), 12u);
}

TEST_F(NrbfInterop, FilesWeWriteAreReadByMonoToTheSameValues) {
    const fs::path folder = freshFolder();
    std::ostringstream manifest;
    std::vector<std::pair<std::string, std::string>> expected;
    std::set<std::string> classes;
    forEachSampleRecord([&](const std::string& name, const auto& record) {
        using Record = std::remove_cvref_t<decltype(record)>;
        writeBytes(folder / (name + ".wps"), encodeNrbf(record));
        manifest << name << ' ' << SaveSchema<Record>::className << " ok\n";
        expected.emplace_back(name, dumpSaveRecord(record));
        classes.insert(std::string(SaveSchema<Record>::className));
    });
    std::ofstream(folder / "manifest.txt") << manifest.str();

    ASSERT_EQ(runPeer({"dump", folder.string()}), 0);

    EXPECT_EQ(classes.size(), 12u);
    for (const auto& [name, dump] : expected) {
        EXPECT_EQ(readText(folder / (name + ".mono.dump")), dump) << name;
    }
    fs::remove_all(folder);
}

// Both writers number objects the same way until a text repeats after another value, and both
// share a text that the other runtime holds as one object; there the bytes must agree.
TEST_F(NrbfInterop, BothWritersGiveTheSameBytesWhereTheirIdRulesAgree) {
    const std::set<std::string> agreeing = {
        "player-first-run", "player-extremes",  "items-first-run",  "items-empty",
        "items-cleared",    "skills-empty",     "skills-learned",   "stages-first-run",
        "stages-other-build", "quests-first-run", "quests-claimed", "event-quests-first-run",
        "event-quests-claimed", "rewards-first-run", "rewards-claimed", "codes-first-run",
        "consume-empty",    "consume-counted"};
    for (const ManifestEntry& entry : readManifest(monoFolder_)) {
        if (!agreeing.contains(entry.name)) continue;
        SCOPED_TRACE(entry.name);
        const Bytes bytes = readBytes(monoFolder_ / (entry.name + ".wps"));
        withRecordClass(entry.className, [&]<class Record>(std::type_identity<Record>) {
            EXPECT_EQ(encodeNrbf(decodeNrbf<Record>(bytes)), bytes);
        });
    }
}

}  // namespace
