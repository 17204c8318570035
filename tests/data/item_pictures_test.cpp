/*
 * Checks the painted art behind the picture keys: that each key has a picture of its own, shows
 * the right grade colour, stays clear of its edges and can be told from its neighbours.
 * registerItemPictures() has to run before a picture is fetched, so the fixture calls it ahead of
 * its tests, while the plain tests call it themselves or read only the look tables. Pictures are
 * compared in two ways, by pixel hash where equality matters and by mean difference where likeness
 * does. The last tests cover the tables of looks and the errors thrown for bad requests.
 */
#include "data/item_pictures.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "data/armor_pictures.hpp"
#include "data/armor_set_table.hpp"
#include "data/grade_frame.hpp"
#include "data/item_catalogue.hpp"
#include "data/item_look.hpp"
#include "data/item_master_data.hpp"
#include "engine/render/painter.hpp"

namespace {

using engine::Color;
using engine::Painter;
using engine::PixelBuffer;

const PixelBuffer& pixelsOf(const std::string& key) {
    return Painter::picture(key).pixels;
}

// The share of pixels with any paint, from 0 to 1; a faint pixel counts as much as a solid one.
// The cast keeps the division from being done in whole numbers, and the picture must not be empty,
// as its area is the divisor.
double coveredShare(const PixelBuffer& p) {
    int covered = 0;
    for (int y = 0; y < p.height(); ++y) {
        for (int x = 0; x < p.width(); ++x) covered += p.at(x, y).a > 0;
    }
    return static_cast<double>(covered) / (p.width() * p.height());
}

// Average difference of two pictures of one size, 0 to 255 per channel, clear counted as black.
double meanDifference(const PixelBuffer& a, const PixelBuffer& b) {
    // The loops follow the size of the first picture and read the second at the same places, so
    // both must really be of one size.
    double sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            Color p = a.at(x, y);
            Color q = b.at(x, y);
            // Weighs a channel by its alpha, so colour stored in a clear pixel does not count: 200
            // at alpha 51 becomes 40, and 200 at alpha 0 becomes 0.
            auto premul = [](std::uint8_t c, std::uint8_t alpha) { return c * alpha / 255.0; };
            sum += std::fabs(premul(p.r, p.a) - premul(q.r, q.a)) +
                   std::fabs(premul(p.g, p.a) - premul(q.g, q.a)) +
                   std::fabs(premul(p.b, p.a) - premul(q.b, q.a));
        }
    }
    return sum / (3.0 * a.width() * a.height());
}

// The key fetches the picture; the other text only helps to name it in a failure message.
struct FieldPicture {
    std::string key;
    std::string what;
};

// Every picture drawn on the battle field or as the character: shields' and souls' second
// pictures, balls (one picture for both uses) and armor.
std::vector<FieldPicture> fieldPictures() {
    std::vector<FieldPicture> out;
    for (const Item& item : itemCatalogue()) {
        std::string icon = ItemMasterData::itemPictureKey(item.id, "icon");
        std::string upper = ItemMasterData::itemPictureKey(item.id, "upper");
        // Balls need their own condition because their two keys are equal. Souls with a single
        // picture are left out, since that picture is a framed icon.
        if (item.type == "ball" || upper != icon) out.push_back({upper, item.name});
    }
    for (const ArmorSet& set : armorSetTable()) {
        out.push_back({ItemMasterData::armorPictureKey(set.key), set.key + " armor"});
    }
    return out;
}

class PaintedItemArt : public ::testing::Test {
  protected:
    // Runs before each test of the fixture, so registering must stand being repeated in one
    // process.
    void SetUp() override { registerItemPictures(); }
};

TEST_F(PaintedItemArt, EveryLookUpKeyHasAPaintedPictureOfItsOwn) {
    const std::vector<std::string> keys = ItemMasterData::pictureKeys();
    std::map<std::uint64_t, std::string> seen;
    for (const std::string& key : keys) {
        // Stops the test at the first undefined key, so the checks below work only on pictures
        // that have a recipe.
        ASSERT_TRUE(Painter::isDefined(key)) << key;
        const engine::Picture& picture = Painter::picture(key);
        EXPECT_FALSE(picture.placeholder) << key;
        EXPECT_GT(coveredShare(picture.pixels), 0.2) << key << " is nearly empty";
        // emplace() does not overwrite: if the hash is already there, the iterator points to the
        // earlier key, and the message can name both pictures that came out alike.
        auto [at, fresh] = seen.emplace(picture.pixels.hash(), key);
        EXPECT_TRUE(fresh) << key << " paints exactly like " << at->second;
    }
}

TEST_F(PaintedItemArt, ALookUpWithNothingToShowGetsAPaintedPlaceholder) {
    ASSERT_TRUE(Painter::isDefined(ItemMasterData::kPlaceholder));
    const engine::Picture& picture = Painter::picture(ItemMasterData::kPlaceholder);
    // The flag and the key are two different things. kPlaceholder has a recipe like other
    // pictures, so fetching it must give a picture that is not flagged as a placeholder.
    EXPECT_FALSE(picture.placeholder);
    EXPECT_GT(coveredShare(picture.pixels), 0.5);
}

TEST(ItemArt, APlaceholderDefinedElsewhereIsKept) {
    engine::Recipe own(8, 8);
    own.box({0, 0, 8, 8}).fill(Color{10, 200, 30});
    // The hash is taken before the recipe is moved into define(), because the moved-from recipe
    // must not be painted afterwards.
    const std::uint64_t ownHash = Painter::paint(own).hash();
    Painter::define(ItemMasterData::kPlaceholder, std::move(own));
    // Registering has to leave an existing recipe for this key alone; were it replaced, the hash
    // below would differ.
    registerItemPictures();
    EXPECT_EQ(pixelsOf(ItemMasterData::kPlaceholder).hash(), ownHash);
}

// The frames read as the grade's colour: green, blue, red, yellow and purple from "1" to "5".
TEST_F(PaintedItemArt, IconsAreFramedAndBallsRingedInTheirGradesColour) {
    // Compares channels with each other instead of with fixed colours, so shades may vary within a
    // grade. A sample of 230, 190, 60 passes as grade "4", because 230 is above 60 + 80 and 190
    // above 60 + 60, but fails as "3", because 230 is not above 190 + 60. An unknown grade matches
    // nothing.
    auto looksLike = [](const std::string& grade, Color c) {
        const int r = c.r, g = c.g, b = c.b;
        if (grade == "1") return g > r + 40 && g > b + 40;
        if (grade == "2") return b > r + 40 && b > g + 20;
        if (grade == "3") return r > g + 60 && r > b + 60;
        if (grade == "4") return r > b + 80 && g > b + 60;
        if (grade == "5") return r > g + 40 && b > g + 60;
        return false;
    };
    for (const Item& item : itemCatalogue()) {
        const std::string key = ItemMasterData::itemPictureKey(item.id, "icon");
        const PixelBuffer& p = pixelsOf(key);
        // A framed icon's frame band on its left side; a ball's ring below the sphere.
        Color sample = item.type == "ball" ? p.at(p.width() / 2, p.height() / 2 + 54)
                                           : p.at(8, p.height() / 2);
        // A sample that is not solid would mean the point missed the frame or ring, and its colour
        // would then say nothing about the grade.
        EXPECT_EQ(sample.a, 255) << key;
        EXPECT_TRUE(looksLike(item.grade, sample))
            << key << " grade " << item.grade << " shows " << int(sample.r) << "," << int(sample.g)
            << "," << int(sample.b);
    }
}

TEST_F(PaintedItemArt, FieldPicturesHaveNoFrameAndAreNotCutOff) {
    for (const FieldPicture& f : fieldPictures()) {
        const PixelBuffer& p = pixelsOf(f.key);
        // Counts painted pixels in the outermost rows and columns. Corners are counted twice,
        // which does no harm because only zero passes.
        int covered = 0;
        for (int x = 0; x < p.width(); ++x)
            covered += (p.at(x, 0).a > 0) + (p.at(x, p.height() - 1).a > 0);
        for (int y = 0; y < p.height(); ++y)
            covered += (p.at(0, y).a > 0) + (p.at(p.width() - 1, y).a > 0);
        EXPECT_EQ(covered, 0) << f.key << " (" << f.what << ") reaches its edge";
    }
}

// However alike two families' colours are, no two pieces of one type look alike: the Slime
// Shield and the Golem Shield above all. Differences are per pixel and channel, 0 to 255.
TEST_F(PaintedItemArt, PiecesOfOneTypeLookApart) {
    // This pair must differ by more than 20, well above the 4 or 6 asked of the pairs below.
    EXPECT_GT(meanDifference(pixelsOf("item/18/icon"), pixelsOf("item/19/icon")), 20.0);
    struct Piece {
        std::string key;
        std::string name;
        Family family;
    };
    // Grouped by type because only pieces of the same type are compared: a shield and a ball of
    // one family may well be close in colour.
    std::map<std::string, std::vector<Piece>> byType;
    for (const Item& item : itemCatalogue()) {
        byType[item.type].push_back(
            {ItemMasterData::itemPictureKey(item.id, "icon"), item.name, itemLook(item.id).family});
    }
    for (const auto& [type, pieces] : byType) {
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            // Starting after i takes each pair once and never compares a piece with itself. The 61
            // souls alone make 1830 pairs.
            for (std::size_t j = i + 1; j < pieces.size(); ++j) {
                const Piece& a = pieces[i];
                const Piece& b = pieces[j];
                // Souls of one monster share their wisp's colour and differ in what it holds.
                const double least = a.family == b.family ? 4.0 : 6.0;
                EXPECT_GT(meanDifference(pixelsOf(a.key), pixelsOf(b.key)), least)
                    << a.name << " and " << b.name;
            }
        }
    }
}

// Pinned pictures: any change to the painting that alters a pixel of these shows here.
TEST(ItemArt, PaintingGivesTheSamePixelsEveryTime) {
    // A deliberate change to how one of these is painted needs its new hash entered here.
    const std::pair<const char*, std::uint64_t> pinned[] = {
        {"item/18/icon", 10957098991796641240u},
        {"item/20", 409281105640056341u},
        {"item/8/upper", 6810986635426839368u},
        {"armor/golem", 9334920328669740143u},
    };
    registerItemPictures();
    for (const auto& [key, hash] : pinned) EXPECT_EQ(pixelsOf(key).hash(), hash) << key;
    // Defining the recipes anew paints them anew, to the same pixels.
    std::map<std::string, std::uint64_t> before;
    // Keeps hashes, not references to pixels, so the values from before are still there to compare
    // once the pictures have been painted anew.
    for (const std::string& key : ItemMasterData::pictureKeys()) before[key] = pixelsOf(key).hash();
    registerItemPictures();
    for (const auto& [key, hash] : before) EXPECT_EQ(pixelsOf(key).hash(), hash) << key;
}

TEST(ItemArt, ASetsFourPiecesShareTheSetsFamily) {
    for (const ArmorSet& set : armorSetTable()) {
        const Family family = familyOfArmorSet(set.key);
        // Sets without pieces have nothing to compare. Their family has been looked up by then, so
        // familyOfArmorSet() is called for every key in the table.
        if (!set.pieces) continue;
        const ArmorSetPieces& pieces = *set.pieces;
        // A full set is one shield, one ball and two souls, all given as catalogue ids.
        for (int id : {pieces.shield, pieces.ball, pieces.souls[0], pieces.souls[1]}) {
            EXPECT_EQ(itemLook(id).family, family) << set.key << " piece " << id;
        }
    }
}

TEST(ItemArt, NoTwoPiecesOfOneTypeShareALook) {
    std::set<std::pair<std::string, std::pair<Family, SoulForm>>> looks;
    for (const Item& item : itemCatalogue()) {
        // Type, family and form together must be unique. A shield and a ball may therefore share a
        // family, but two souls of one family need different forms.
        ItemLook look = itemLook(item.id);
        EXPECT_TRUE(looks.insert({item.type, {look.family, look.form}}).second)
            << item.name << " looks like another " << item.type;
    }
}

// These functions throw, where getItemSprite() and getSetArmorSprite() fall back to another
// picture. Ids outside 0 to 122 give out_of_range; names that are not known give invalid_argument,
// with case counting, as "Slime" and "Icon" show.
TEST(ItemArt, RequestsOutsideTheTablesAreRefusedWithAReason) {
    EXPECT_THROW(itemLook(123), std::out_of_range);
    EXPECT_THROW(itemLook(-1), std::out_of_range);
    EXPECT_THROW(armorPicture("Slime"), std::invalid_argument);
    EXPECT_THROW(gradeColors("6"), std::invalid_argument);
    EXPECT_THROW(gradeColors(""), std::invalid_argument);
    EXPECT_THROW(ItemMasterData::itemPictureKey(123, "icon"), std::out_of_range);
    EXPECT_THROW(ItemMasterData::itemPictureKey(0, "Icon"), std::invalid_argument);
}

}  // namespace
