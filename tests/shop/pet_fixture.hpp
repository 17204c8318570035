#pragma once
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "data/owned_item.hpp"
#include "data/save_system.hpp"
#include "info_fixture.hpp"

// One soul or other item of a fixture bag: its catalogue id, whether it is worn, its level.
struct BagItem {
    int itemId;
    bool worn = false;
    int plusStat = 0;
};

// The info screen's pet panel on small fixture files: the bag, the gems and the pet file are
// written before the screen opens, and read back (or compared byte for byte) afterwards.
struct PetFixture : InfoFixture {
    static constexpr const char* kBoard = "Canvas/Panels/MenuPetInfo/Board";
    // Slime Falcon's and Skull Hound's souls.
    static inline const std::vector<int> kFalconSouls = {8, 17, 27, 95};
    static inline const std::vector<int> kHoundSouls = {92, 94, 9, 116};

    void SetUp() override {
        InfoFixture::SetUp();
        SaveSystem::LoadPlayer();
        SaveSystem::LoadPetOwn();
        setBag({});
    }

    static void setGems(int gems) {
        PlayerData p = SaveSystem::LoadPlayer();
        SaveSystem::SavePlayer(p.exp, p.hp, p.atk, p.def, p.spd, p.totalPoint, p.remainingPoint,
                               p.gold, gems, p.energy, p.maxSlot, p.isFreeAds, p.isFreeEnergy);
    }
    static void setBag(const std::vector<BagItem>& items) {
        const std::vector<Item> catalogue = SaveSystem::getListItem();
        SaveList<ItemOwn> bag;
        for (const BagItem& b : items) {
            ItemOwn own = ownedCopyOf(catalogue.at(static_cast<std::size_t>(b.itemId)),
                                      static_cast<std::int32_t>(bag.size()), b.worn);
            own.plusStat = b.plusStat;
            bag.add(own);
        }
        SaveSystem::SaveItem(bag);
    }
    static std::vector<BagItem> unworn(const std::vector<int>& ids) {
        std::vector<BagItem> items;
        for (int id : ids) items.push_back({id});
        return items;
    }
    // Changes the pet file's entries before the screen reads them.
    static void editPets(const std::function<void(SaveList<PetOwn>&)>& edit) {
        SaveList<PetOwn> pets = SaveSystem::LoadPetOwn().petOwn;
        edit(pets);
        SaveSystem::SavePet(pets);
    }

    std::string bytes(const char* file) {
        std::ifstream in(host.runtime().dataDir() / file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    // Opens the screen on its pet panel.
    void openPets() {
        open();
        host.tap("Canvas/Panels/MenuSelection/EntryPets");
    }
    std::string boardText(const std::string& path) {
        return text(std::string(kBoard) + "/" + path);
    }
    bool boardShown(const std::string& path) { return shown(std::string(kBoard) + "/" + path); }
    std::string soulBox(int box) { return "AreaSelectMaterial/SoulBox" + std::to_string(box); }
    // Taps a soul box and lets its pick run its course (0.8 s).
    void pick(int box) {
        host.tap(std::string(kBoard) + "/" + soulBox(box));
        host.step(kPastLockFrames);
    }
};
