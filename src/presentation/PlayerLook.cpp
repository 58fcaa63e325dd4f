/*
 * Collects a character's renderers, animators, texts and effect objects into one component on the
 * player's own object. Of is the way in: it returns the component already there, or adds one and
 * fills it through Gather. Gather copes with a missing body, balloon or predefine by leaving the
 * matching references empty. It also changes the character as it goes, putting on the team's body
 * sprite and creating the skin's effects under their slots.
 */
#include "presentation/PlayerLook.h"

#include "battle/Team.h"
#include "battle/player/DigitSprites.h"
#include "battle/player/Player.h"
#include "battle/player/PlayerPredefine.h"
#include "engine/Animator.h"
#include "engine/Atlas.h"
#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/SpriteRenderer.h"
#include "engine/Template.h"
#include "engine/TextMesh.h"
#include "engine/Transform.h"

#include <string>

namespace {

constexpr const char* kPlayerAtlas = "Atlas_Battle_Player";

Engine::GameObject* Target(const Engine::Ref<Engine::GameObject>& ref) { return ref.Get(); }

// A skin's effect made under its slot at the slot's origin.
void MakeSkinEffect(const std::string& path, Engine::GameObject* slot)
{
    if (path.empty() || slot == nullptr)
        return;
    if (Engine::GameObject* effect = Engine::Instantiate(path, slot->transform()))
        effect->transform()->SetLocalPosition({0, 0, 0});
}

} // namespace

// Gather runs only when the component is added, so the team, prepareInfo and predefine have to be
// set before the first call; later changes to them are not picked up here.
PlayerLook& PlayerLook::Of(Player& player)
{
    Engine::GameObject* object = player.gameObject();
    if (PlayerLook* look = object->GetComponent<PlayerLook>())
        return *look;
    PlayerLook* look = object->AddComponent<PlayerLook>();
    look->Gather(player);
    return *look;
}

void PlayerLook::Gather(Player& player)
{
    if (player.body != nullptr) {
        bodyRenderer = player.body->GetComponent<Engine::SpriteRenderer>();
        bodyAnimator = player.body->GetComponent<Engine::Animator>();
    }
    if (player.ballooon != nullptr) {
        ballRenderer = player.ballooon->GetComponent<Engine::SpriteRenderer>();
        ballAnimator = player.ballooon->GetComponent<Engine::Animator>();
        // Only x differs between the three places. A balloon starting at (3, 5, 0) without a
        // predefine gets (-10, 5, 0), (10, 5, 0) and (0, 5, 0).
        const Engine::Vector3 start = player.ballooon->transform()->LocalPosition();
        const float left = player.playerPredefine != nullptr ? player.playerPredefine->leftBalloonOffset : -10.0f;
        const float right = player.playerPredefine != nullptr ? player.playerPredefine->rightBalloonOffset : 10.0f;
        balloonLeftPos = {left, start.y, start.z};
        balloonRightPos = {right, start.y, start.z};
        balloonMiddlePos = {0, start.y, start.z};
    }
    nameText = player.nameTxt;
    digitSprites = player.gameObject()->GetComponent<DigitSprites>();
    // A team member wears its team's body when the atlas has one.
    if (Engine::SpriteRenderer* body = bodyRenderer.Get(); body != nullptr && player.team != nullptr) {
        const std::string name = "Body_Team" + std::to_string(player.team->GetTeamId());
        if (auto atlas = Engine::Atlas::Load(kPlayerAtlas); atlas && atlas->HasSprite(name))
            body->SetSprite(atlas->GetSprite(name));
    }
    PlayerPredefine* predefine = player.playerPredefine;
    if (predefine == nullptr)
        return;
    if (Engine::GameObject* mark = Target(predefine->No1Mark))
        no1Mark = mark->GetComponent<Engine::SpriteRenderer>();
    // Bounded by both sizes: with two sprites in the predefine the third digit stays an empty
    // reference.
    for (std::size_t i = 0; i < crownDigits.size() && i < predefine->crownNumSprites.size(); ++i)
        crownDigits[i] = predefine->crownNumSprites[i];
    progress = predefine->progress_f;
    if (Engine::GameObject* bar = Target(predefine->progress_f))
        progressRenderer = bar->GetComponent<Engine::SpriteRenderer>();
    takeScore = predefine->takeScore;
    // The skin effects of the entry: the fly halo and the dive trail.
    MakeSkinEffect(player.prepareInfo.flyEffect, Target(predefine->haloEffect));
    // Both skin effects are made before the loop below, so its search through the slots' children
    // can find their particle systems.
    MakeSkinEffect(player.prepareInfo.downEffect, Target(predefine->downEffect));
    // The position here is the number PlayEffect and StopEffect index with, so the order has to
    // agree with PlayerEffect::Ani.
    const std::array<const Engine::Ref<Engine::GameObject>*, EffectCount> slots{
        &predefine->boomEffect,  &predefine->invinciblEffect, &predefine->trailffect,
        &predefine->dizzyEffect, &predefine->haloEffect,      &predefine->downEffect};
    for (std::size_t i = 0; i < slots.size(); ++i) {
        effectObjects[i] = *slots[i];
        if (Engine::GameObject* slot = slots[i]->Get())
            effects[i] = slot->GetComponentInChildren<Engine::ParticleSystem>(true);
    }
}
