/*
 * Describes two template components to the engine's class registry by pairing text names with
 * member pointers.
 */
#include "battle/player/PlayerComponents.h"

#include "battle/player/DigitSprites.h"
#include "battle/player/PlayerPredefine.h"
#include "engine/ClassRegistry.h"
#include "engine/PresentationComponents.h"
#include "engine/SpriteRenderer.h"
#include "physics/components/KRCircleComponent.h"

void RegisterPlayerComponents()
{
    // The compiler checks each member pointer but not the text beside it, so a mistyped name still
    // builds. Spellings such as "trailffect", "invinciblEffect" and "supplyProgres" match their
    // members as declared. Renaming a member forces a change to its pointer here, while the string
    // stays as it was unless edited too. A new member is not covered by this chain until it gets
    // its own Field call.
    Engine::ClassRegistry::Register<PlayerPredefine>("PlayerPredefine")
        .Field("balloonDefault", &PlayerPredefine::balloonDefault)
        .Field("bodyDefault", &PlayerPredefine::bodyDefault)
        .Field("mark", &PlayerPredefine::mark)
        .Field("No1Mark", &PlayerPredefine::No1Mark)
        .Field("root", &PlayerPredefine::root)
        .Field("leftBalloonOffset", &PlayerPredefine::leftBalloonOffset)
        .Field("rightBalloonOffset", &PlayerPredefine::rightBalloonOffset)
        .Field("boomEffect", &PlayerPredefine::boomEffect)
        .Field("trailffect", &PlayerPredefine::trailffect)
        .Field("invinciblEffect", &PlayerPredefine::invinciblEffect)
        .Field("dizzyEffect", &PlayerPredefine::dizzyEffect)
        .Field("haloEffect", &PlayerPredefine::haloEffect)
        .Field("downEffect", &PlayerPredefine::downEffect)
        .Field("pickArea", &PlayerPredefine::pickArea)
        .Field("supplyProgres", &PlayerPredefine::supplyProgres)
        .Field("progress_f", &PlayerPredefine::progress_f)
        .Field("crownNumSprites", &PlayerPredefine::crownNumSprites)
        .Field("takeScore", &PlayerPredefine::takeScore)
        .Field("predictionSprites", &PlayerPredefine::predictionSprites);
    // The same pairing for the single sprites member.
    Engine::ClassRegistry::Register<DigitSprites>("DigitSprites").Field("sprites", &DigitSprites::sprites);
}
