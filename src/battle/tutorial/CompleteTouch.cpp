/*
 * Latches a touch announced on the event bus: the constructor subscribes, the handler sets a flag
 * that stays set, and the destructor unsubscribes.
 */
#include "battle/tutorial/CompleteTouch.h"

#include "core/Messenger.h"

CompleteTouch::CompleteTouch(Engine::GameObject* object) : target(object)
{
    Messenger::AddListener(MessengerType::GuideTouchObject, this, &CompleteTouch::OnTouchObject);
}

CompleteTouch::~CompleteTouch()
{
    Messenger::RemoveListener(MessengerType::GuideTouchObject, this, &CompleteTouch::OnTouchObject);
}

void CompleteTouch::OnTouchObject(Engine::GameObject* object)
{
    // Without the null test, a null in the message would match an empty target.
    if (object != nullptr && object == target.Get())
        touched = true;
}
