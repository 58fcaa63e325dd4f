/*
 * Keeps one running sum per effect type. Adding and removing are plain addition and subtraction,
 * so a removal must pass the same type and value as its addition to cancel it.
 */
#include "battle/player/ExteriorEffectManager.h"

#include "battle/StateTrace.h"
#include "battle/player/PlayerPrepareInfo.h"

namespace {
// Guards the type - 1 index in the methods below: type 0 would wrap to a huge index and type 14
// would lie past the end.
bool Known(int type) { return type >= 1 && type <= ExteriorEffectManager::EffectTypeCount; }
} // namespace

void ExteriorEffectManager::AddEffect(const std::vector<SkinEffect>& effects)
{
    for (const SkinEffect& effect : effects)
        AddEffect(effect.effectType, DFloat(effect.effectValue));
}

void ExteriorEffectManager::AddEffect(int type, DFloat value)
{
    if (Known(type))
        effectList[static_cast<std::size_t>(type - 1)] = effectList[static_cast<std::size_t>(type - 1)] + value;
}

void ExteriorEffectManager::RemoveEffect(int type, DFloat value)
{
    if (Known(type))
        effectList[static_cast<std::size_t>(type - 1)] = effectList[static_cast<std::size_t>(type - 1)] - value;
}

void ExteriorEffectManager::Clear() { effectList.fill(DFloat(0)); }

DFloat ExteriorEffectManager::GetValue(int type) const
{
    return Known(type) ? effectList[static_cast<std::size_t>(type - 1)] : DFloat(0);
}

// A sum of 250 gives 0.25, and an unknown type gives 0.
DFloat ExteriorEffectManager::GetRealValue(int type) const { return GetValue(type) / DFloat(1000); }

void ExteriorEffectManager::AddToTrace(StateTrace& trace) const
{
    for (std::size_t i = 0; i < effectList.size(); ++i)
        trace.Field("effect", effectList[i]);
}
