/*
 * Hides the target through the switch it shares with GuiderShowObject; an empty target is skipped.
 */
#include "battle/tutorial/GuiderHideObject.h"

#include "battle/tutorial/GuiderShowObject.h"

void GuiderHideObject::Execute()
{
    if (Engine::GameObject* object = target.Get())
        GuiderShowObject::SetShown(*object, false);
}
