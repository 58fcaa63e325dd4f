#pragma once

// The codes that travel with a player's operations, and their bounds. A
// direction change travels as InputType × 2 + ButtonState; a revive or a
// quick-chat code travels as its own value.
enum class InputType : int {
    Left = 0,
    Right = 1,
    Up = 2,          // lift
    Down = 3,        // dive
    UserInfoEnd = 4, // bound of the direction buttons; never travels
    Revive = 100,
    BD_Start = 200, // bound; never travels
    BD_Guard = 201,
    BD_Praise = 202,
    BD_Attack_Red = 203,
    BD_Attack_Blue = 204,
    BD_Attack_Yellow = 205,
    BD_End = 206, // bound; never travels
};

enum class ButtonState : int {
    Down = 0, // pressed
    Up = 1,   // released
};
