/*
 * Checks the save-file codec against a Mono program in both directions. The suite starts the peer
 * once to fill a shared folder, and two tests read it: one decodes each file and compares a text
 * dump, the other encodes the decoded record again and compares bytes. The third test goes the
 * other way, writing sample records here and letting the peer dump them. In both directions
 * manifest.txt ties a file name to a class name and an expectation, and withRecordClass turns that
 * class name into a C++ record type.
 */
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <sstream>
#include <stdexcept>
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
    // The strings must all be in place before their pointers are taken, because a growing vector
    // would move them and leave argv dangling. The first word also serves as the program's
    // argv[0].
    std::vector<std::string> words = {CLATTER_MONO, CLATTER_INTEROP_PEER};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    // posix_spawn finds the end of the arguments by this null pointer.
    argv.push_back(nullptr);
    pid_t pid = 0;
    // posix_spawn returns an error number instead of setting errno, so anything but 0 means no
    // child was started. The result -1 cannot be confused with a real exit status, which lies
    // between 0 and 255.
    if (posix_spawn(&pid, CLATTER_MONO, nullptr, nullptr, argv.data(), environ) != 0) return -1;
    int status = 0;
    // A child ended by a signal has no exit status, so it counts as a failure too.
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

// A new folder under the temporary folder, removed with its content at the end of its scope.
class TempFolder {
  public:
    TempFolder() {
        std::string pattern = (fs::temp_directory_path() / "clatterfall-interop-XXXXXX").string();
        // mkdtemp replaces the six X characters in place, so it needs a writable buffer, and the
        // changed pattern is the folder's real name.
        if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a folder");
        path_ = pattern;
    }
    ~TempFolder() { fs::remove_all(path_); }
    // Two copies would both remove the same folder, the first one while the other still uses it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const fs::path& path() const { return path_; }

  private:
    fs::path path_;
};

// A file that cannot be opened gives an empty vector, not an error.
Bytes readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string readText(const fs::path& path) {
    // Binary mode keeps line ends as they are, so a dump is compared character by character. A
    // missing file reads as empty text.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void writeBytes(const fs::path& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

struct ManifestEntry {
    std::string name;
    std::string className;
    std::string expectation;
};

std::vector<ManifestEntry> readManifest(const fs::path& folder) {
    std::istringstream lines(readText(folder / "manifest.txt"));
    std::vector<ManifestEntry> entries;
    // One entry is refilled for each triple and copied into the list. Fields are split at white
    // space, so none may contain a space, and an incomplete last triple is dropped.
    ManifestEntry entry;
    while (lines >> entry.name >> entry.className >> entry.expectation) entries.push_back(entry);
    return entries;
}

// Calls visit(std::type_identity<Record>{}) for the stored class of that name.
template <class Visit>
void withRecordClass(const std::string& name, Visit visit) {
    bool found = false;
    // The body of visit is compiled for every record type below but runs for at most one, the
    // first whose schema has the wanted name.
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
    // Without this, a misspelt or new class name would skip its checks and the test would still
    // pass.
    if (!found) ADD_FAILURE() << "no stored class " << name;
}

class NrbfInterop : public testing::Test {
  protected:
    static void SetUpTestSuite() {
        monoFolder_ = std::make_unique<TempFolder>();
        // A failure is only noted here. SetUp then reports it in each test and keeps the body from
        // running on an incomplete folder.
        monoWrote_ = runPeer({"write", monoFolder_->path().string()}) == 0;
    }

    // Resetting the pointer removes the folder when the suite ends, not at static destruction.
    static void TearDownTestSuite() { monoFolder_.reset(); }

    void SetUp() override { ASSERT_TRUE(monoWrote_) << "the Mono peer could not write its files"; }

    static const fs::path& monoFolder() { return monoFolder_->path(); }

    static inline std::unique_ptr<TempFolder> monoFolder_;
    static inline bool monoWrote_ = false;
};

TEST_F(NrbfInterop, FilesWrittenByMonoDecodeToTheSameValues) {
    const std::vector<ManifestEntry> entries = readManifest(monoFolder());
    // A missing manifest reads as no entries, and the loop below would then pass without checking
    // anything.
    ASSERT_GE(entries.size(), 30u);
    std::set<std::string> classes;
    for (const ManifestEntry& entry : entries) {
        SCOPED_TRACE(entry.name);
        classes.insert(entry.className);
        const Bytes bytes = readBytes(monoFolder() / (entry.name + ".wps"));
        withRecordClass(entry.className, [&]<class Record>(std::type_identity<Record>) {
            if (entry.expectation == "refused") {
                // A refused entry returns before any dump is read, so it needs no .dump file.
                EXPECT_THROW(decodeNrbf<Record>(bytes), NrbfError);
                return;
            }
            const Record record = decodeNrbf<Record>(bytes);
            EXPECT_EQ(dumpSaveRecord(record), readText(monoFolder() / (entry.name + ".dump")));
        });
    }
    // Unknown names fail in withRecordClass, which tries twelve types, so twelve distinct names
    // mean that each of them occurred.
    EXPECT_EQ(classes.size(), 12u);
}

TEST_F(NrbfInterop, FilesWeWriteAreReadByMonoToTheSameValues) {
    const TempFolder temp;
    const fs::path& folder = temp.path();
    std::ostringstream manifest;
    std::vector<std::pair<std::string, std::string>> expected;
    std::set<std::string> classes;
    // The lambda is generic because the samples have different record types, and the schema
    // supplies the class name the peer needs.
    forEachSampleRecord([&](const std::string& name, const auto& record) {
        using Record = std::remove_cvref_t<decltype(record)>;
        writeBytes(folder / (name + ".wps"), encodeNrbf(record));
        manifest << name << ' ' << SaveSchema<Record>::className << " ok\n";
        expected.emplace_back(name, dumpSaveRecord(record));
        classes.insert(std::string(SaveSchema<Record>::className));
    });
    // The temporary stream closes at the end of this statement, so the manifest is complete on
    // disk before the peer starts.
    std::ofstream(folder / "manifest.txt") << manifest.str();

    ASSERT_EQ(runPeer({"dump", folder.string()}), 0);

    EXPECT_EQ(classes.size(), 12u);
    for (const auto& [name, dump] : expected) {
        // The peer leaves its dump beside the input as name.mono.dump.
        EXPECT_EQ(readText(folder / (name + ".mono.dump")), dump) << name;
    }
}

// Both writers number objects by the same rule. They part only where the other runtime holds
// equal texts as distinct objects (texts built at run time), which it writes once each.
TEST_F(NrbfInterop, BothWritersGiveTheSameBytesUnlessEqualTextsAreDistinctObjects) {
    // These are matched by exact name against the manifest, so a renamed sample has to be renamed
    // here as well.
    const std::set<std::string> textsBuiltAtRunTime = {
        "items-37-grown-and-edited", "items-1025-sold-to-10", "items-1000", "items-trimmed",
        "items-equal-texts-not-shared"};
    std::size_t compared = 0;
    for (const ManifestEntry& entry : readManifest(monoFolder())) {
        // Entries that are not "ok" have no record to encode again.
        if (entry.expectation != "ok" || textsBuiltAtRunTime.contains(entry.name)) continue;
        SCOPED_TRACE(entry.name);
        ++compared;
        const Bytes bytes = readBytes(monoFolder() / (entry.name + ".wps"));
        withRecordClass(entry.className, [&]<class Record>(std::type_identity<Record>) {
            EXPECT_EQ(encodeNrbf(decodeNrbf<Record>(bytes)), bytes);
        });
    }
    // Guards against a loop that skipped nearly everything and so proved nothing.
    EXPECT_GE(compared, 24u);
}

}  // namespace
