#pragma once

// Sizes shared by the menu screens' layouts, in canvas units (720 x 1280, origin at the centre).
inline constexpr float kCanvasWidth = 720;
inline constexpr float kCanvasHeight = 1280;
inline constexpr float kCanvasHalfWidth = kCanvasWidth / 2;
inline constexpr float kCanvasHalfHeight = kCanvasHeight / 2;

// Each half of the loading curtain, and how far the halves overlap where they meet.
inline constexpr float kCurtainHalfHeight = 360;
inline constexpr float kCurtainOverlap = 40;
