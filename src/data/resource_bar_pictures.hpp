#pragma once

// The pictures of the resource bar, painted by our painter: the strip behind the bar, the dark
// pill behind each value, the coin, the gem, the energy bolt and the round plus of the shop button.
struct ResourceBarPictures {
    ResourceBarPictures() = delete;

    static constexpr const char* kStrip = "bar/strip";
    static constexpr const char* kPill = "bar/pill";
    static constexpr const char* kCoin = "bar/coin";
    static constexpr const char* kGem = "bar/gem";
    static constexpr const char* kEnergy = "bar/energy";
    static constexpr const char* kPlus = "bar/plus";

    // Defines the recipes not yet defined, so that building the bar on every screen paints them
    // only once.
    static void define();
};
