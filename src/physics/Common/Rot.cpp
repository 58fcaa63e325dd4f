/*
 * Formats a rotation as its sine, then its cosine, not its angle.
 */
#include "physics/Common/Rot.h"

namespace KestrowPhysics::Common {

std::string Rot::ToString() const { return "(" + s.ToString() + ", " + c.ToString() + ")"; }

} // namespace KestrowPhysics::Common
