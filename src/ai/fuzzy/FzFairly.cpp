/*
 * Reads the shared set's current degree on each call and passes it through InvSqrt.
 */
#include "ai/fuzzy/FzFairly.h"

#include "physics/Common/MathUtils.h"

namespace FuzzyModule {

DFloat FzFairly::GetDOM() const { return KestrowPhysics::Common::MathUtils::InvSqrt(set->GetDOM()); }

} // namespace FuzzyModule
