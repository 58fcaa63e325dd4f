/*
 * Mixes two surfaces' friction as their geometric mean and their restitution as the larger value.
 */
#include "physics/Settings.h"

namespace KestrowPhysics {

DFloat Settings::MixFriction(DFloat friction1, DFloat friction2) { return DFloat::Sqrt(friction1 * friction2); }

DFloat Settings::MixRestitution(DFloat restitution1, DFloat restitution2)
{
    return restitution1 > restitution2 ? restitution1 : restitution2;
}

} // namespace KestrowPhysics
