#include "battle/EnterOperation.h"

#include "battle/SpawnPoint.h"
#include "battle/player/Player.h"
#include "engine/GameObject.h"
#include "physics/components/KRBodyComponent.h"

void EnterOperation::RandomPosition(Player& player)
{
    const DVector2 position = SpawnPoint::GetOneSpawnPoint();
    auto* component = player.gameObject()->GetComponentInChildren<KRBodyComponent>(true);
    if (component == nullptr || component->PhysicsBody() == nullptr)
        return;
    component->PhysicsBody()->SetPosition(position);
    component->SyncRenderImmediately();
}
