#include "data/item_picture_state.hpp"

#include "engine/platform/runtime.hpp"

// Kept in the runtime, so a fresh run (or test) starts with no picture remembered.
ItemPictureState& itemPictureState() {
    return engine::Runtime::current().state<ItemPictureState>();
}
