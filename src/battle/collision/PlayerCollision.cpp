#include "battle/collision/PlayerCollision.h"

void PlayerCollision::InitConfig() {}

PlayerCollision::~PlayerCollision() = default;

void PlayerCollision::Initialize(Player* player)
{
    PlayerComponentBase::Initialize(player);
    initialized = true;
}

void PlayerCollision::RegistCollisionCallback(bool) {}

bool PlayerCollision::OnEnter(Fixture*, Fixture*, Contact*) { return true; }

void PlayerCollision::OnStay(Fixture*, Fixture*, Contact*) {}

void PlayerCollision::OnExit(Fixture*, Fixture*) {}
