#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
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
};

TEST(PicturePages, ABakedPictureIsReadFromItsPageAndPaintsNothingAtStart) {
    Baked baked("Read");
    // Darken the page's bytes: what the painter then hands out must be these bytes.
    std::vector<char> bytes(std::filesystem::file_size(baked.page()), 7);
    std::ofstream(baked.page(), std::ios::binary).write(bytes.data(), bytes.size());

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

// What goes wrong between the bake and the start, and what the one log line then says.
struct Fault {
    const char* name;
    void (*spoil)(const Baked&);
    const char* reason;
    std::size_t painted;
};

const Fault kFaults[] = {
    {"ChangedRecipe", [](const Baked& b) { Painter::define(b.prefix + "/red", disc(140)); },
     "1 changed since the bake", 1},
    {"NewRecipe", [](const Baked& b) { Painter::define(b.prefix + "/green", disc(90)); },
     "1 not baked", 1},
    {"PageMissing", [](const Baked& b) { std::filesystem::remove(b.page()); }, "3 on a lost page",
     3},
    {"PageCutShort", [](const Baked& b) { std::filesystem::resize_file(b.page(), 1000); },
     "3 on a lost page", 3},
    {"IndexMissing",
     [](const Baked& b) { std::filesystem::remove(b.folder / PicturePages::kIndexFile); },
     "there is no picture index", 3},
    {"IndexDamaged",
     [](const Baked& b) {
         std::ofstream(b.folder / PicturePages::kIndexFile) << "clatterfall picture pages 1\n1 2\n";
     },
     "is damaged at line 2", 3},
};

class PicturePagesFault : public testing::TestWithParam<Fault> {};

TEST_P(PicturePagesFault, IsPaintedLiveAtStartWithOneLogLine) {
    const Fault& fault = GetParam();
    Baked baked(fault.name);
    fault.spoil(baked);

    LogCapture log;
    Painter::PageCheck check = Painter::usePages(baked.folder);
    EXPECT_EQ(check.painted, fault.painted);
    EXPECT_EQ(check.baked + check.painted, fault.name == std::string("NewRecipe") ? 4u : 3u);
    EXPECT_EQ(linesSaying(log, "pictures painted at start"), 1);
    EXPECT_EQ(linesSaying(log, fault.reason), 1);
    for (const std::string& key : Painter::keys()) {
        if (!key.starts_with(baked.prefix + "/")) continue;
        EXPECT_EQ(Painter::picture(key).pixels.hash(), Painter::paint(Painter::recipe(key)).hash())
            << key;
    }
    EXPECT_EQ(log.lines().size(), 1u);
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
    EXPECT_EQ(linesSaying(log, "is cut short"), 1);
}

TEST(PicturePages, PixelsLetGoAreReadBackFromTheirPageUnderTheSameVersion) {
    Baked baked("LetGo");
    Painter::usePages(baked.folder);
    const std::string key = baked.prefix + "/red";
    const std::uint64_t version = Painter::picture(key).version;
    const std::uint64_t live = Painter::paint(Painter::recipe(key)).hash();

    Painter::letGo(key);
    Painter::Outline outline = Painter::outline(key);
    EXPECT_EQ(outline.width, 24);
    EXPECT_EQ(outline.height, 24);
    EXPECT_EQ(outline.version, version);
    // Bytes changed on the page show that the pixels come from it again.
    std::vector<char> bytes(std::filesystem::file_size(baked.page()), 7);
    std::ofstream(baked.page(), std::ios::binary).write(bytes.data(), bytes.size());
    EXPECT_EQ(Painter::picture(key).pixels.at(12, 12), Color(7, 7, 7, 7));
    EXPECT_EQ(Painter::picture(key).version, version);

    // With the page lost meanwhile, the picture is painted again, alike.
    Painter::letGo(key);
    std::filesystem::resize_file(baked.page(), 10);
    LogCapture log;
    EXPECT_EQ(Painter::picture(key).pixels.hash(), live);
    EXPECT_EQ(Painter::picture(key).version, version);
    EXPECT_EQ(linesSaying(log, "is cut short"), 1);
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
