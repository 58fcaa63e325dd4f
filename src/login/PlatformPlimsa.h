#pragma once

#include "login/PlatformBase.h"

namespace Platform {

// The phone maker's channel platform: every operation is the base's, that is
// a call into the channel SDK (a logged no-op on this machine). Nothing
// creates it.
class PlatformPlimsa : public PlatformBase {};

} // namespace Platform
