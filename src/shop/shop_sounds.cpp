/*
 * Registers the shop's four synthesised clips under the names that buildShopScene gives its sound
 * sources, so it runs before they are made.
 */
#include "shop/shop_sounds.hpp"

#include "engine/audio/audio.hpp"
#include "engine/audio/stock_sounds.hpp"

namespace shop_sounds {

void registerShopSounds() {
    auto& clips = engine::Audio::current().clips();
    clips.add(kClick, engine::sounds::click());
    clips.add(kTyping, engine::sounds::ticks(8, 0.06));
    clips.add(kReward, engine::sounds::jingle());
    clips.add(kChestOpen, engine::sounds::sparkle());
}

}  // namespace shop_sounds
