/*
 * Turns a crown record back into a live crown: Build makes a dropped crown, which PostBuild then
 * fills, or looks up an area crown for its caller to restore.
 */
#include "battle/elements/CrownMmt.h"

#include "battle/elements/Crown.h"

namespace {
constexpr std::int32_t kCreatorCrownRect = static_cast<std::int32_t>(Crown::Creator::CrownRect);
constexpr std::int32_t kCreatorPlayer = static_cast<std::int32_t>(Crown::Creator::Player);
} // namespace

IRecordable* CrownMmt::Build()
{
    if (creator != kCreatorCrownRect)
        return Crown::CreateForRestore(id);
    return FindRecordable();
}

void CrownMmt::PostBuild()
{
    if (creator != kCreatorPlayer)
        return;
    if (IRecordable* crown = FindRecordable())
        crown->Restore(*this);
}
