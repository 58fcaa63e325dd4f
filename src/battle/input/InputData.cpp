/*
 * Keeps four direction buttons as an array of flags and packs them into the low bits of an integer
 * for snapshots and back again. The lock only masks what GetByType reports: the flags beneath keep
 * changing, and ConvertToUint ignores it.
 */
#include "battle/input/InputData.h"

#include "battle/StateTrace.h"

namespace {

// The mask keeps the shift in range: 33 gives bit 1, -1 gives bit 31.
std::uint32_t Mask(int position) { return 1u << (static_cast<unsigned>(position) & 31u); }

} // namespace

void InputData::SetByType(InputType type, bool value) { m_continuedInput.at(static_cast<std::size_t>(type)) = value; }

bool InputData::GetByType(InputType type) const
{
    // Looked up before the lock is tested, so a bad type throws even while locked.
    bool held = m_continuedInput.at(static_cast<std::size_t>(type));
    return !isForbidInput && held;
}

void InputData::Clear()
{
    m_continuedInput.fill(false);
    isForbidInput = false;
}

std::uint32_t InputData::ConvertToUint() const
{
    std::uint32_t bits = 0;
    for (int i = 0; i < 4; ++i)
        if (m_continuedInput[static_cast<std::size_t>(i)])
            bits = AddBit(bits, i);
    return bits;
}

void InputData::ConvertFromUint(std::uint32_t bits)
{
    for (int i = 0; i < 4; ++i)
        m_continuedInput[static_cast<std::size_t>(i)] = CheckBit(bits, i);
}

bool InputData::CheckBit(std::uint32_t value, int position) { return position >= 0 && (value & Mask(position)) != 0; }

std::uint32_t InputData::AddBit(std::uint32_t value, int position) { return value | Mask(position); }

std::uint32_t InputData::RemoveBit(std::uint32_t value, int position)
{
    // CheckBit refuses negative positions; without it, -1 would clear bit 31.
    return CheckBit(value, position) ? value & ~Mask(position) : value;
}

void InputData::AddToTrace(StateTrace& trace) const
{
    trace.Field("isForbidInput", isForbidInput);
    trace.Field("left", m_continuedInput[0]);
    trace.Field("right", m_continuedInput[1]);
    trace.Field("up", m_continuedInput[2]);
    trace.Field("down", m_continuedInput[3]);
}
