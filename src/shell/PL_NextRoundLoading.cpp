/*
 * Finishes in a single pass, because Load returns full progress at once.
 */
#include "shell/PL_NextRoundLoading.h"

#include "shell/ShellHooks.h"

namespace ProgressLoading {

float PL_NextRoundLoading::Load()
{
    ShellHooks::PressModeButton(strParam);
    return 1.0f;
}

} // namespace ProgressLoading
