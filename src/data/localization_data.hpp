#pragma once
#include <string>

// Turns a text key into the English text shown to the player.
class LocalizationData {
  public:
    // The text whose key equals id exactly (case-sensitive), or "" when the table lacks the key.
    static std::string getText(const std::string& id);
};
