#pragma once
#include <optional>
#include <string>

// What the item and armor picture look-ups remember between calls: the picture key they returned
// last, which a look-up with a bad id or use hands back again.
struct ItemPictureState {
    std::optional<std::string> tmpItem;  // none until the first picture is returned
};

// The one shared state of the picture look-ups, held by the current runtime.
ItemPictureState& itemPictureState();
