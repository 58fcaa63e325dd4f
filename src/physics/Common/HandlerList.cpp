/*
 * Issues subscription tokens from one function-local counter, the first being 1.
 */
#include "physics/Common/HandlerList.h"

namespace KestrowPhysics::Common {

HandlerToken NextHandlerToken()
{
    static HandlerToken last = 0;
    return ++last;
}

} // namespace KestrowPhysics::Common
