#pragma once

#include "battle/input/InputType.h"

#include <array>
#include <cstdint>

class StateTrace;

// The held state of a player's four direction buttons and the lock flag that
// the forbid-input buffs set.
class InputData {
public:
    bool isForbidInput = false;

    // Direct reads and writes of the entries; they ignore the lock.
    bool left() const { return m_continuedInput[0]; }
    bool right() const { return m_continuedInput[1]; }
    bool up() const { return m_continuedInput[2]; }
    bool down() const { return m_continuedInput[3]; }
    void SetLeft(bool value) { m_continuedInput[0] = value; }
    void SetRight(bool value) { m_continuedInput[1] = value; }
    void SetUp(bool value) { m_continuedInput[2] = value; }
    void SetDown(bool value) { m_continuedInput[3] = value; }

    // Buttons Left to Down; another type throws std::out_of_range.
    void SetByType(InputType type, bool value);
    // False while the input is locked, else the entry: the read of movement,
    // dash, animation, sound and the path prediction.
    bool GetByType(InputType type) const;
    // Four entries and the lock false.
    void Clear();
    InputData Clone() const { return *this; }
    // Bit i set for every held entry i.
    std::uint32_t ConvertToUint() const;
    // Entry i = bit i; the lock does not change.
    void ConvertFromUint(std::uint32_t bits);

    // Bit tools; positions are taken modulo 32.
    static bool CheckBit(std::uint32_t value, int position);
    static std::uint32_t AddBit(std::uint32_t value, int position);
    // A negative position changes nothing.
    static std::uint32_t RemoveBit(std::uint32_t value, int position);

    void AddToTrace(StateTrace& trace) const;

private:
    std::array<bool, 4> m_continuedInput{};
};
