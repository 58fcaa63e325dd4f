#pragma once

// The kinds of buff: a buff's id is its kind; buffs of one kind combine their
// effect on the player's bridge data.
namespace BuffTypes {
enum : int {
    Protection = 0,
    DamageImmune = 1,
    Damageless = 2,
    SpeedUp = 3,
    SpeedLimitAdd = 4,
    FlySpeedScale = 5,
    SpeedLimitScale = 6,
    AcceleratedSpeedScale = 7,
    Dizzy = 8,
    ForbidInput = 9,
    SpeedDrag = 10,
    ElemSign = 11,
    AcceleratedSpeedAdd = 12,
};
}

// The sub-kinds; -1 is none.
namespace SubBuffTypes {
enum : int {
    None = -1,
    AccSpeedScale_Player = 0,
    Elem_Windmill = 1,
    Elem_PowerGrid = 2,
    Elem_SupplyLoading = 3,
};
}
