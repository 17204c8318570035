#include "data/item_picture_state.hpp"

ItemPictureState& itemPictureState() {
    static ItemPictureState state;
    return state;
}

void resetItemPictureState() {
    itemPictureState() = ItemPictureState{};
}
