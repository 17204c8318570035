#pragma once
#include <string>
#include <vector>

// Hands out item and armor pictures by catalogue id or by set key. Pictures are named by keys that
// the painter paints:
//   "item/<id>"        the one picture of a ball or of a soul with a single picture, for both uses
//   "item/<id>/icon"   the icon of a shield or of the souls 8 to 16 (lists, grids, popups)
//   "item/<id>/upper"  the picture of those items drawn on the battle field
//   "armor/<setKey>"   the character's armor of a set key of the armor-set table ("armor/base")
//   "placeholder"      what a look-up gives when it has no picture to fall back on
// Both look-ups remember the picture they return (ItemPictureState); a look-up with a bad id or use
// returns that picture again.
class ItemMasterData {
  public:
    static constexpr const char* kPlaceholder = "placeholder";

    // The picture of catalogue item index for category "icon" or "upper".
    static std::string getItemSprite(int index, const std::string& category);

    // The armor picture of a set key; any key outside the armor-set table gives the base armor.
    static std::string getSetArmorSprite(const std::string& setName);

    // Every item and armor picture key the look-ups can return, items in id order, then armors.
    static std::vector<std::string> pictureKeys();

    // The key of an item's picture for a use, as getItemSprite returns it but without looking it
    // up or remembering it: what the painter paints the picture under. Throws std::out_of_range
    // for an id outside the catalogue and std::invalid_argument for a use other than "icon" and
    // "upper".
    static std::string itemPictureKey(int index, const std::string& category);
    // The key of an armor set's picture ("armor/slime").
    static std::string armorPictureKey(const std::string& setKey);
};
