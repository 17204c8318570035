#pragma once

// The pictures and the jingle of the ad networks' full-screen overlay, made by our painter and
// synthesiser. Each key is defined once per run, on the overlay's first showing.
struct AdOverlayArt {
    AdOverlayArt() = delete;

    static constexpr const char* kVideo = "ads/video";
    static constexpr const char* kBall = "ads/ball";
    static constexpr const char* kClose = "ads/close";
    static constexpr const char* kButton = "ads/button";
    static constexpr const char* kBar = "ads/bar";
    static constexpr const char* kJingle = "ads/jingle";

    // The pictures (once per run) and the jingle.
    static void define();
    static void definePictures();
};
