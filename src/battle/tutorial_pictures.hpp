#pragma once

// The painted pictures of the tutorial battle: the fairy who speaks the dialog, her name
// plate, the hand of the throw-and-slide hint and the arrows that point at what a hint shows.
namespace tutorial_pictures {

inline constexpr const char* kFairy = "battle/tutorialFairy";
inline constexpr const char* kNamePlate = "battle/tutorialNamePlate";
inline constexpr const char* kHand = "battle/tutorialHand";
inline constexpr const char* kArrowUp = "battle/tutorialArrowUp";
inline constexpr const char* kArrowSides = "battle/tutorialArrowSides";
inline constexpr const char* kHintFrame = "battle/tutorialHintFrame";

// Defines every picture above with the painter; pictures already defined are left as they are.
void defineTutorialPictures();

}  // namespace tutorial_pictures
