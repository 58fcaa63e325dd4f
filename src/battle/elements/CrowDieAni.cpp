/*
 * Plays once and then destroys its own object, at once when no tween player is registered.
 */
#include "battle/elements/CrowDieAni.h"

#include "engine/GameObject.h"
#include "engine/Ref.h"

void CrowDieAni::Play()
{
    if (!PlayTweens) {
        AniEnd();
        return;
    }
    // The object may go before its tweens end; the Ref then reads null and the callback does
    // nothing.
    Engine::Ref<CrowDieAni> self(this);
    PlayTweens(*gameObject(), [self] {
        if (CrowDieAni* effect = self.Get())
            effect->AniEnd();
    });
}

void CrowDieAni::AniEnd() { Engine::Destroy(gameObject()); }
