#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/platform/log.hpp"
#include "engine/render/painter.hpp"
#include "engine/render/picture_bake.hpp"
#include "engine/render/picture_pages.hpp"

using namespace engine;

namespace {

Recipe disc(std::uint8_t red) {
    Recipe r(24, 24);
    r.circle({12, 12}, 10).fill(Paint::radial({red, 200, 90}, {40, 60, 120})).outline(kBlack, 2);
    return r;
}

Recipe label() {
    Recipe r(60, 24);
    r.roundedBox({1, 1, 58, 22}, 6).fill({250, 210, 90});
    r.text("Go!", {30, 12}, 16, true).fill(kWhite).outline(kBlack, 1);
    return r;
}

std::filesystem::path freshFolder(const std::string& name) {
    auto folder = std::filesystem::temp_directory_path() /
                  ("clatter-pages-" + std::to_string(::getpid()) + "-" + name);
    std::filesystem::remove_all(folder);
    return folder;
}

int linesSaying(const LogCapture& log, const std::string& text) {
    int n = 0;
    for (const std::string& line : log.lines()) n += line.find(text) != std::string::npos;
    return n;
}

// Bakes three pictures of one family under a prefix, so every case has keys of its own; the
// pictures defined before are painted first, so that only these three wait for the pages.
struct Baked {
    std::string prefix;
    std::filesystem::path folder;
    explicit Baked(const std::string& name) : prefix("pages" + name), folder(freshFolder(name)) {
        Painter::paintAll();
        Painter::define(prefix + "/red", disc(230));
        Painter::define(prefix + "/blue", disc(20));
        Painter::define(prefix + "/label", label());
        bakeDefinedPictures(folder);
    }
    ~Baked() { std::filesystem::remove_all(folder); }
    std::filesystem::path page() const { return folder / (prefix + ".page"); }
    std::vector<std::string> keys() const {
        return {prefix + "/red", prefix + "/blue", prefix + "/label"};
    }

    // Bakes the pages again with every picture one flat dark grey, each under its true recipe
    // fingerprint: sound pages whose pixels no painting gives, so a picture seen so grey came
    // from its page.
    void forge() const {
        std::vector<PixelBuffer> flat;
        for (const std::string& key : keys()) {
            const Recipe& r = Painter::recipe(key);
            const auto bytes = static_cast<std::size_t>(r.width() * r.height() * 4);
            flat.emplace_back(r.width(), r.height(), std::vector<std::uint8_t>(bytes, 7));
        }
        std::vector<PicturePages::Baked> pictures;
        for (std::size_t i = 0; i < flat.size(); ++i) {
            pictures.push_back({keys()[i], Painter::recipe(keys()[i]).fingerprint(), &flat[i]});
        }
        PicturePages::write(folder, pictures);
    }
};

std::vector<char> bytesOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void overwrite(const std::filesystem::path& file, const std::vector<char>& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

TEST(PicturePages, ABakedPictureIsReadFromItsPageAndPaintsNothingAtStart) {
    Baked baked("Read");
    baked.forge();

    LogCapture log;
    Painter::PageCheck check = Painter::usePages(baked.folder);
    EXPECT_EQ(check.painted, 0u);
    EXPECT_EQ(check.baked, 3u);
    EXPECT_EQ(linesSaying(log, "no picture painted at start: all 3 come from the baked pages"), 1);
    const Picture& red = Painter::picture(baked.prefix + "/red");
    EXPECT_EQ(red.pixels.width(), 24);
    EXPECT_EQ(red.pixels.at(12, 12), Color(7, 7, 7, 7));
    EXPECT_EQ(Painter::picture(baked.prefix + "/red").version, red.version);
}

TEST(PicturePages, EveryBakedPictureEqualsItsLivePainting) {
    Baked baked("Equal");
    PicturePages pages = PicturePages::open(baked.folder);
    for (const char* name : {"/red", "/blue", "/label"}) {
        const std::string key = baked.prefix + name;
        EXPECT_EQ(pages.read(key).hash(), Painter::paint(Painter::recipe(key)).hash()) << key;
    }
}

// What goes wrong between the bake and the first picture shown, and what the one log line then
// says. Faults the index and the pages' sizes show are painted at start; damaged bytes are found
// when the first picture of their page is read, and the whole page is painted then.
struct Fault {
    const char* name;
    void (*spoil)(const Baked&);
    std::size_t paintedAtStart;
    const char* said;
    const char* reason;
};

const Fault kFaults[] = {
    {"ChangedRecipe", [](const Baked& b) { Painter::define(b.prefix + "/red", disc(140)); }, 1,
     "1 pictures painted at start", "1 changed since the bake"},
    {"NewRecipe", [](const Baked& b) { Painter::define(b.prefix + "/green", disc(90)); }, 1,
     "1 pictures painted at start", "1 not baked"},
    {"PageMissing", [](const Baked& b) { std::filesystem::remove(b.page()); }, 3,
     "3 pictures painted at start", "3 on a lost page"},
    {"PageCutShort",
     [](const Baked& b) {
         std::filesystem::resize_file(b.page(), std::filesystem::file_size(b.page()) / 2);
     },
     3, "3 pictures painted at start", "3 on a lost page"},
    {"PageEmpty", [](const Baked& b) { std::filesystem::resize_file(b.page(), 0); }, 3,
     "3 pictures painted at start", "3 on a lost page"},
    {"ByteFlippedInsideThePackedPixels",
     [](const Baked& b) {
         const PicturePages pages = PicturePages::open(b.folder);
         const PicturePages::Place& red = *pages.find(b.prefix + "/red");
         std::vector<char> bytes = bytesOf(b.page());
         bytes.at(red.offset + red.stored / 2) ^= '\xff';
         overwrite(b.page(), bytes);
     },
     0, "3 pictures painted in", "/red' on page"},
    {"PageOfGarbage",
     [](const Baked& b) {
         std::vector<char> bytes = bytesOf(b.page());
         for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 37 + 11);
         overwrite(b.page(), bytes);
     },
     0, "3 pictures painted in", "is damaged"},
    // A sound frame of other pixels than the bake wrote, as if the page came from another bake.
    {"PixelsOtherThanTheIndexHolds",
     [](const Baked& b) {
         const auto index = b.folder / PicturePages::kIndexFile;
         std::vector<char> bytes = bytesOf(index);
         std::string text(bytes.begin(), bytes.end());
         const std::size_t line = text.rfind('\n', text.find(" " + b.prefix + "/red\n")) + 1;
         std::size_t hash = line;
         for (int field = 0; field < 6; ++field) hash = text.find(' ', hash) + 1;
         text.replace(hash, text.find(' ', hash) - hash, "1");
         std::ofstream(index, std::ios::trunc) << text;
     },
     0, "3 pictures painted in", "its pixels differ from the baked ones"},
    {"IndexMissing",
     [](const Baked& b) { std::filesystem::remove(b.folder / PicturePages::kIndexFile); }, 3,
     "3 pictures painted at start", "there is no picture index"},
    {"IndexDamaged",
     [](const Baked& b) {
         std::ofstream(b.folder / PicturePages::kIndexFile) << "clatterfall picture pages 2\n1 2\n";
     },
     3, "3 pictures painted at start", "is damaged at line 2"},
    // An index of the first format, whose pages held plain pixels: read by this one's rules it
    // would give garbage, so it is not read at all.
    {"IndexOfAnOlderVersion",
     [](const Baked& b) {
         const auto index = b.folder / PicturePages::kIndexFile;
         std::vector<char> bytes = bytesOf(index);
         const std::string text(bytes.begin(), bytes.end());
         std::ofstream(index, std::ios::trunc)
             << "clatterfall picture pages 1" << text.substr(text.find('\n'));
     },
     3, "3 pictures painted at start", "is of another version ('1'; this game reads 2)"},
};

class PicturePagesFault : public testing::TestWithParam<Fault> {};

TEST_P(PicturePagesFault, IsPaintedLiveWithOneLogLine) {
    const Fault& fault = GetParam();
    Baked baked(fault.name);
    fault.spoil(baked);

    LogCapture log;
    Painter::PageCheck check = Painter::usePages(baked.folder);
    EXPECT_EQ(check.painted, fault.paintedAtStart);
    EXPECT_EQ(check.baked + check.painted, fault.name == std::string("NewRecipe") ? 4u : 3u);
    Painter::picture(baked.prefix + "/red");
    for (const std::string& key : Painter::keys()) {
        if (!key.starts_with(baked.prefix + "/")) continue;
        EXPECT_EQ(Painter::picture(key).pixels.hash(), Painter::paint(Painter::recipe(key)).hash())
            << key;
    }
    EXPECT_EQ(linesSaying(log, "pictures painted"), 1);
    EXPECT_EQ(linesSaying(log, fault.said), 1);
    EXPECT_EQ(linesSaying(log, fault.reason), 1);
    // Besides it only the start's own line, when it found nothing wrong.
    EXPECT_EQ(log.lines().size(), fault.paintedAtStart > 0 ? 1u : 2u);
}

INSTANTIATE_TEST_SUITE_P(Faults, PicturePagesFault, testing::ValuesIn(kFaults),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PicturePages, APageLostAfterTheStartIsPaintedWhenShownAndLoggedOnce) {
    Baked baked("LostLater");
    Painter::usePages(baked.folder);
    std::filesystem::resize_file(baked.page(), 10);

    LogCapture log;
    for (const char* name : {"/red", "/blue", "/label", "/red"}) {
        const std::string key = baked.prefix + name;
        EXPECT_EQ(Painter::picture(key).pixels.hash(), Painter::paint(Painter::recipe(key)).hash())
            << key;
    }
    EXPECT_EQ(linesSaying(log, "3 pictures painted in"), 1);
    EXPECT_EQ(linesSaying(log, "is cut short"), 1);
}

TEST(PicturePages, PixelsLetGoAreReadBackFromTheirPageUnderTheSameVersion) {
    Baked baked("LetGo");
    baked.forge();
    Painter::usePages(baked.folder);
    const std::string key = baked.prefix + "/red";
    const std::uint64_t version = Painter::picture(key).version;
    const std::uint64_t live = Painter::paint(Painter::recipe(key)).hash();

    Painter::letGo(key);
    Painter::Outline outline = Painter::outline(key);
    EXPECT_EQ(outline.width, 24);
    EXPECT_EQ(outline.height, 24);
    EXPECT_EQ(outline.version, version);
    // The forged grey, which painting never gives, shows that the pixels come from the page again.
    EXPECT_EQ(Painter::picture(key).pixels.at(12, 12), Color(7, 7, 7, 7));
    EXPECT_EQ(Painter::picture(key).version, version);

    // With the page lost meanwhile, the picture is painted again under the same version, and with
    // it the page's pictures not shown yet.
    Painter::letGo(key);
    std::filesystem::resize_file(baked.page(), 10);
    LogCapture log;
    EXPECT_EQ(Painter::picture(key).pixels.hash(), live);
    EXPECT_EQ(Painter::picture(key).version, version);
    EXPECT_EQ(linesSaying(log, "3 pictures painted in"), 1);
    EXPECT_EQ(linesSaying(log, "is cut short"), 1);
    EXPECT_EQ(log.lines().size(), 1u);
}

TEST(PicturePages, ARecipeDefinedAgainUnchangedKeepsItsPicture) {
    Painter::define("pagesAgain/red", disc(230));
    std::uint64_t version = Painter::picture("pagesAgain/red").version;
    Painter::define("pagesAgain/red", disc(230));
    EXPECT_EQ(Painter::picture("pagesAgain/red").version, version);
    Painter::define("pagesAgain/red", disc(231));
    EXPECT_NE(Painter::picture("pagesAgain/red").version, version);
}

}  // namespace
