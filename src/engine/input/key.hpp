#pragma once
#include <cstdint>

namespace engine {

// Keyboard keys the game reads by key code. Letters and digits carry their lowercase ASCII
// codes; the rest have codes of their own, so game code never sees the platform's numbering.
enum class Key : std::int32_t {
    Backspace = 8,
    Tab = 9,
    Return = 13,
    Escape = 27,
    Space = 32,
    Num0 = '0',
    Num1,
    Num2,
    Num3,
    Num4,
    Num5,
    Num6,
    Num7,
    Num8,
    Num9,
    A = 'a',
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Delete = 127,
    Left = 1000,
    Right,
    Up,
    Down,
    F11,
    // The platform's back button (Android's, or a keyboard's AC Back key).
    Back,
};

}  // namespace engine
