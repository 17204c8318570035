#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio_source.hpp"
#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"
#include "engine/render/animator.hpp"
#include "engine/time/routine.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

class LoadGameInfo;

// The info screen's controller: the main menu with its two panels, the set carousel stepped by
// the arrows and by finger strokes, the back key and the hub buttons; on the pet panel, the
// preview of the six pets and their fusion from four souls and gems.
//
// The numbered fields of the pet panel (selectedMaterial1 to selectedMaterial4, soulBox1 to
// soulBox8, ...) are arrays named by their stem, element 0 holding number 1.
class TouchControllerMenuInfo
    : public engine::Cloneable<TouchControllerMenuInfo, engine::Behaviour> {
  public:
    static constexpr int kFirstSet = 2;
    static constexpr int kLastSet = 27;
    static constexpr double kArrowLockSeconds = 0.7;

    // Carousel position, kFirstSet to kLastSet; not saved, kFirstSet on every visit.
    int setNumber = kFirstSet;
    // Step lock: set from a step until its arrowBacktoIddle ends.
    bool isArrowClicked = false;
    engine::Ref<engine::Animator> listSetAnimator;
    engine::Ref<engine::Animator> setArrowRightAnimator;
    engine::Ref<engine::Animator> setArrowLeftAnimator;
    engine::ObjectRef leftArrow;
    engine::ObjectRef rightArrow;
    std::string arrowEnable;
    std::string arrowDisable;
    engine::ObjectRef menuSelection;
    engine::ObjectRef menuSetInfo;
    engine::ObjectRef menuPetInfo;

    // The pet preview.
    engine::Ref<engine::Image> selectedPet;
    engine::Ref<engine::Image> selectedPetGrade;
    std::array<engine::Ref<engine::Image>, 4> selectedMaterial;
    std::array<engine::Ref<engine::Image>, 4> selectedMaterialGrade;
    // Over the material icons while a material is still to be picked.
    std::array<engine::ObjectRef, 4> selectedMaterialCover;
    engine::ObjectRef buttonSelectMaterial;
    engine::ObjectRef buttonSelectPet;
    // Shown for an owned pet, its image telling whether it is equipped; a press does nothing.
    engine::ObjectRef buttonEquip;
    engine::ObjectRef areaSelectMaterial;
    engine::ObjectRef areaSelectPet;
    // Lies over buttonSelectMaterial and takes its presses while shown.
    engine::ObjectRef coverNotEligible;
    std::array<engine::Ref<engine::Text>, 4> materialName;
    engine::Ref<engine::Text> petCost;
    engine::Ref<engine::Text> petName;
    engine::Ref<engine::Text> petInfoLvExp;
    engine::Ref<engine::Text> petInfoHPatk;
    engine::Ref<engine::Text> petInfoDEFSPD;
    // The eight slot buttons, highlighted by scale, and their equip marks.
    std::array<engine::ObjectRef, 8> selectPet;
    std::array<engine::ObjectRef, 8> selectPetEquipFlag;
    // The soul list: icons, grade boxes, the boxes' animators (integer "material": 0 none, 1 to
    // 4 the material the box was picked for) and the enhancement texts.
    std::array<engine::Ref<engine::Image>, 8> soulMaterial;
    std::array<engine::Ref<engine::Image>, 8> soulMaterialGrade;
    std::array<engine::Ref<engine::Animator>, 8> soulBox;
    std::array<engine::Ref<engine::Text>, 8> textSoulPlusStat;
    // The fusion's confirmation.
    engine::ObjectRef popupPetConfirmation;
    engine::Ref<engine::Image> popupSelectedPet;
    engine::Ref<engine::Image> popupSelectedPetGrade;
    engine::Ref<engine::Text> popupPetCost;
    engine::Ref<engine::Text> popupPetName;
    // Pictures.
    std::string buttonEnabled;
    std::string buttonDisabled;
    std::string boxGradePurple;
    std::string boxGradeYellow;
    std::string boxGradeRed;
    std::string boxGradeBlue;
    std::string boxBlank;
    std::string blank;
    std::string auraGradePurple;
    std::string auraGradeYellow;
    std::string auraGradeRed;
    std::string petFalcon;
    std::string petHound;
    std::string petTurtle;
    std::string petTalos;
    std::string petQuelzacoatl;
    std::string petKaizer;
    // The slot shown in the preview, 1 to 6.
    int petIDSelected = 1;
    // Catalogue ids of the previewed pet's materials.
    std::array<int, 4> idMaterial{};
    // Inventory positions of the souls picked for the materials, and of the souls in the boxes;
    // empty for none (position 0 is a soul like any other).
    std::array<std::optional<int>, 4> selectedIdOwn;
    std::array<std::optional<int>, 8> boxMaterialID;

    engine::Ref<engine::AudioSource> audioSetMaterial;
    engine::Ref<engine::AudioSource> audioFuseSuccess;
    engine::Ref<LoadGameInfo> loadGameInfo;

    void onStart() override;
    void onUpdate() override;

    void nextSet();
    void prevSet();
    engine::Routine arrowBacktoIddle();
    void checkArrowAnimation();

    void openSetInfo();
    void openPetInfo();
    void backMainMenu();
    void setVolumeSound();

    void toQuest();
    void toTaskReward();
    void toStatus();
    void toShop();
    void toInfo();
    void toExitCover();

    void selectChoosePet1() { selectChoosePet(1); }
    void selectChoosePet2() { selectChoosePet(2); }
    void selectChoosePet3() { selectChoosePet(3); }
    void selectChoosePet4() { selectChoosePet(4); }
    void selectChoosePet5() { selectChoosePet(5); }
    void selectChoosePet6() { selectChoosePet(6); }
    void selectChoosePet7() { selectChoosePet(7); }
    void selectChoosePet8() { selectChoosePet(8); }
    void unselectAllPet();
    void setPreviewPet(int slot);
    void checkEligible(int slot);
    void openSelectPet();
    void openSelectMaterial();
    void setmaterialListing(int material);
    void setClearAllItemInventory();
    void selectMonsterSoulOwn1() { selectMonsterSoulOwn(1); }
    void selectMonsterSoulOwn2() { selectMonsterSoulOwn(2); }
    void selectMonsterSoulOwn3() { selectMonsterSoulOwn(3); }
    void selectMonsterSoulOwn4() { selectMonsterSoulOwn(4); }
    void selectMonsterSoulOwn5() { selectMonsterSoulOwn(5); }
    void selectMonsterSoulOwn6() { selectMonsterSoulOwn(6); }
    void selectMonsterSoulOwn7() { selectMonsterSoulOwn(7); }
    void selectMonsterSoulOwn8() { selectMonsterSoulOwn(8); }
    engine::Routine waitChooseSoul(int slot);
    void popupConfirmBack();
    void popupConfirmOK();

    // The gems a pet slot (1 to 6) costs to fuse.
    static int petPrice(int slot);
    // The slot handlers and soul-box handlers by number (1 to 8).
    void selectChoosePet(int slot);
    void selectMonsterSoulOwn(int box);

  private:
    void followSwipe();
    // The common part of a step that the position allows: the lock, the press animation of the
    // arrow and the routine that releases both.
    void step(int delta, engine::Animator& arrow);
    // Whether slot's pet is eligible: its four materials present unworn and its price in gems.
    bool isEligible(int slot) const;
    const std::string* gradeBox(const std::string& grade) const;
    // Ends the routines of a material choice that is left or started again.
    void stopSoulRoutines();

    std::vector<engine::RoutineId> soulRoutines_;
};
