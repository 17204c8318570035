/*
 * Checks which picture key ItemMasterData gives for an item id and a use, or for an armor set key,
 * and what comes back when a look-up fails. A failed item look-up returns the key given last, so
 * results depend on the calls before; tests of this make a good call first and a bad one after it.
 * An unknown set key gives "armor/base" instead, which then counts as the last key. The fixture
 * supplies a runtime, whose restart clears that memory, and a log to search for messages.
 */
#include "data/item_master_data.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "data/armor_set_table.hpp"
#include "data/item_catalogue.hpp"
#include "data/item_picture_state.hpp"
#include "engine/platform/log.hpp"
#include "engine/platform/test_runtime.hpp"

namespace {

class ItemPictures : public ::testing::Test {
  protected:
    // Members are built in this order and destroyed in reverse, so the runtime is there before log
    // capture starts and until it has ended.
    engine::TestRuntime runtime_;
    engine::LogCapture log_;
};

TEST_F(ItemPictures, BallsAndMostSoulsUseOnePictureForBothUses) {
    EXPECT_EQ(ItemMasterData::getItemSprite(4, "icon"), "item/4");
    EXPECT_EQ(ItemMasterData::getItemSprite(4, "upper"), "item/4");
    EXPECT_EQ(ItemMasterData::getItemSprite(17, "upper"), "item/17");
}

TEST_F(ItemPictures, ShieldsAndTheFirstSoulsHaveAnIconAndABattlePicture) {
    EXPECT_EQ(ItemMasterData::getItemSprite(0, "icon"), "item/0/icon");
    EXPECT_EQ(ItemMasterData::getItemSprite(0, "upper"), "item/0/upper");
    EXPECT_EQ(ItemMasterData::getItemSprite(16, "upper"), "item/16/upper");
}

TEST_F(ItemPictures, OnlyShieldsAndSoulsEightToSixteenHaveTwoPictures) {
    for (const Item& item : itemCatalogue()) {
        // Balls and the souls from id 17 on return the same key for both uses; the others return
        // two different keys, as with "item/0/icon" and "item/0/upper".
        const bool two =
            item.type == "shield" || (item.type == "soul" && item.id >= 8 && item.id <= 16);
        const std::string icon = ItemMasterData::getItemSprite(item.id, "icon");
        const std::string upper = ItemMasterData::getItemSprite(item.id, "upper");
        EXPECT_EQ(icon != upper, two) << "id " << item.id << " " << item.type;
    }
    // A good look-up must log nothing, so one message from any item fails here.
    EXPECT_TRUE(log_.lines().empty());
}

TEST_F(ItemPictures, ArmorPicturesFollowTheSetKeys) {
    for (const ArmorSet& set : armorSetTable())
        EXPECT_EQ(ItemMasterData::getSetArmorSprite(set.key), "armor/" + set.key);
}

TEST_F(ItemPictures, AnUnknownSetKeyGivesTheBaseArmorAndIsLogged) {
    // Set keys are matched with their case: "slime" has a picture, "Slime" does not.
    EXPECT_EQ(ItemMasterData::getSetArmorSprite("Slime"), "armor/base");
    EXPECT_TRUE(log_.contains("\"Slime\""));
    EXPECT_EQ(ItemMasterData::getSetArmorSprite(""), "armor/base");
}

TEST_F(ItemPictures, ABadLookUpGivesThePictureReturnedLast) {
    struct Case {
        const char* what;
        int index;
        const char* category;
        const char* logged;
    };
    // Catalogue ids run from 0 to 122, so 123 and -1 lie just outside. The use is matched with its
    // case, which makes "Icon" unknown even for the valid id 0.
    const Case cases[] = {
        {"id past the catalogue", 123, "icon", "no catalogue item 123"},
        {"negative id", -1, "upper", "no catalogue item -1"},
        {"unknown use", 0, "Icon", "unknown use \"Icon\""},
    };
    for (const Case& c : cases) {
        // Drops the messages of the case before, so that the message found below must come from
        // this one.
        log_.clear();
        // Sets the remembered key to "armor/slime", which the bad item look-up then returns. Armor
        // and item look-ups thus share one memory, and the later call for item 5 replaces its
        // content.
        ItemMasterData::getSetArmorSprite("slime");
        EXPECT_EQ(ItemMasterData::getItemSprite(c.index, c.category), "armor/slime") << c.what;
        EXPECT_TRUE(log_.contains(c.logged)) << c.what;

        ItemMasterData::getItemSprite(5, "icon");
        EXPECT_EQ(ItemMasterData::getItemSprite(c.index, c.category), "item/5") << c.what;
    }
}

TEST_F(ItemPictures, AnUnknownSetKeyBecomesTheLastPictureAsBaseArmor) {
    ItemMasterData::getItemSprite(0, "icon");
    ItemMasterData::getSetArmorSprite("nothing");
    // The failed set look-up has replaced "item/0/icon" as the remembered key, so its fallback is
    // what comes back here.
    EXPECT_EQ(ItemMasterData::getItemSprite(200, "icon"), "armor/base");
}

TEST_F(ItemPictures, ABadLookUpBeforeAnyPictureGivesThePlaceholderAndIsLogged) {
    EXPECT_EQ(ItemMasterData::getItemSprite(123, "icon"), ItemMasterData::kPlaceholder);
    EXPECT_TRUE(log_.contains("no picture was returned yet"));

    ItemMasterData::getItemSprite(7, "icon");
    // Without the restart, the unknown use "side" would return the picture key of item 7 from the
    // line above.
    runtime_.restart();
    EXPECT_EQ(ItemMasterData::getItemSprite(7, "side"), ItemMasterData::kPlaceholder);
}

TEST_F(ItemPictures, ListsEveryPictureTheLookUpsCanReturn) {
    const auto keys = ItemMasterData::pictureKeys();
    const std::set<std::string> unique(keys.begin(), keys.end());
    EXPECT_EQ(unique.size(), keys.size());

    int shields = 0, balls = 0, souls = 0, armors = 0;
    const auto items = itemCatalogue();
    for (const std::string& key : keys) {
        if (key.rfind("armor/", 0) == 0) {
            ++armors;
            continue;
        }
        // Drops the five characters of "item/"; stoi then stops at the first character that is no
        // digit, so "item/16/upper" gives 16.
        const int id = std::stoi(key.substr(5));
        const std::string& type = items.at(id).type;
        shields += type == "shield";
        balls += type == "ball";
        souls += type == "soul";
    }
    // Pictures are counted, not items. The 31 shields have two each, making 62, the 31 balls have
    // one each, and the 61 souls have one each plus a second for ids 8 to 16, making 70.
    EXPECT_EQ(shields, 62);
    EXPECT_EQ(balls, 31);
    EXPECT_EQ(souls, 70);
    EXPECT_EQ(armors, 28);

    // The counts above cannot show that the listed keys are the right ones, so each look-up's
    // result is also searched for in the list.
    for (const Item& item : items) {
        for (const char* use : {"icon", "upper"})
            EXPECT_TRUE(unique.count(ItemMasterData::getItemSprite(item.id, use))) << item.id;
    }
}

}  // namespace
