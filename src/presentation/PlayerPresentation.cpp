/*
 * Turns requests about a character into changes on its engine objects. Most methods fetch the
 * character's PlayerLook, which is filled on first use, and skip whatever reference is empty.
 * Animation requests end in PlayState, while the state last asked for is kept in the player's
 * playerAnim; it is replayed from there when the root is shown again or a skin's controller has
 * been applied. Sounds and the battle and resurrection screens are reached through hooks that
 * others register.
 */
#include "presentation/PlayerPresentation.h"

#include "battle/BattleHooks.h"
#include "battle/CameraMove.h"
#include "battle/player/DigitSprites.h"
#include "battle/player/Player.h"
#include "battle/player/PlayerEffect.h"
#include "battle/player/PlayerManager.h"
#include "battle/player/PlayerPredefine.h"
#include "engine/Animator.h"
#include "engine/AudioSource.h"
#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/Resources.h"
#include "engine/SpriteRenderer.h"
#include "engine/Template.h"
#include "engine/TextMesh.h"
#include "engine/Transform.h"
#include "presentation/PlayerLook.h"
#include "presentation/PlayerSoundHooks.h"
#include "presentation/SkinAnimations.h"

#include <string>

namespace {

using Ani = PlayerEffect::Ani;

constexpr const char* kTakeScore = "Player/Take_the_Score";

// Works for sprite renderers and text meshes alike, since it needs only GetColor and SetColor;
// red, green and blue are kept.
template <typename T>
void WithAlpha(T* renderer, float alpha)
{
    if (renderer == nullptr)
        return;
    Engine::Color color = renderer->GetColor();
    color.a = alpha;
    renderer->SetColor(color);
}

// Starts the state unless the animator is in it already, so a looping
// animation is not restarted every step.
void PlayState(Engine::Animator* animator, const std::string& state)
{
    if (animator == nullptr || !animator->HasController() || animator->CurrentStateName() == state)
        return;
    animator->Play(state);
}

// With six effects, 0 to 5 pass while -1 and 6 are refused. It has to come before the cast to an
// array index, where -1 would become a huge number.
bool IsValidAni(int ani) { return ani >= 0 && ani < PlayerLook::EffectCount; }

} // namespace

PlayerPresentation::PlayerPresentation() = default;

PlayerPresentation::~PlayerPresentation() { IPlayerView::ClearCurrent(this); }

// Hands over a plain pointer to this object, so the view must stay alive while installed; the
// destructor withdraws it.
void PlayerPresentation::Install() { IPlayerView::SetCurrent(this); }

// Part names are matched exactly as spelled here, and an unknown name leaves the target null and
// changes nothing.
void PlayerPresentation::SetActive(Player& player, const std::string& part, bool active)
{
    PlayerPredefine* predefine = player.playerPredefine;
    if (predefine == nullptr)
        return;
    Engine::GameObject* target = nullptr;
    if (part == "root")
        target = predefine->root.Get();
    else if (part == "mark")
        target = predefine->mark.Get();
    else if (part == "No1Mark")
        target = predefine->No1Mark.Get();
    else if (part == "supplyProgres")
        target = predefine->supplyProgres.Get();
    if (target == nullptr)
        return;
    target->SetActive(active);
    // A root shown again (the live frame after a fast-forward) takes up the
    // states the animation part asked for while its animators were inactive.
    if (part == "root" && active && player.comRef.playerAnim) {
        // Goes to PlayState directly instead of through BodyPlay, so the body gets its state back
        // even when the balloon's animator is missing or inactive.
        PlayerLook& look = PlayerLook::Of(player);
        const PlayerAnim& anim = *player.comRef.playerAnim;
        if (!anim.bodyState.empty())
            PlayState(look.bodyAnimator.Get(), anim.bodyState);
        if (!anim.balloonState.empty())
            PlayState(look.ballAnimator.Get(), anim.balloonState);
    }
}

void PlayerPresentation::SetName(Player& player, const std::string& name)
{
    if (Engine::TextMesh* text = PlayerLook::Of(player).nameText.Get())
        text->SetText(name);
}

void PlayerPresentation::SetNameColor(Player& player, Engine::Color color)
{
    if (Engine::TextMesh* text = PlayerLook::Of(player).nameText.Get())
        text->SetColor(color);
}

void PlayerPresentation::SetOutline(Player& player, bool outline, Engine::Color color)
{
    Engine::SpriteRenderer* body = PlayerLook::Of(player).bodyRenderer.Get();
    if (body == nullptr)
        return;
    // The block is read, changed in two properties and written back, so other values already set
    // in it are carried along.
    Engine::MaterialPropertyBlock block;
    body->GetPropertyBlock(block);
    block.SetFloat("_Outline", outline ? 1.0f : 0.0f);
    block.SetColor("_OutlineColor", color);
    body->SetPropertyBlock(block);
}

void PlayerPresentation::SetCrownDigits(Player& player, int digit0, int digit1, int digit2)
{
    PlayerLook& look = PlayerLook::Of(player);
    const DigitSprites* sprites = look.digitSprites.Get();
    const int digits[3] = {digit0, digit1, digit2};
    for (std::size_t i = 0; i < look.crownDigits.size(); ++i) {
        // Without a DigitSprites component the digit's sprite is cleared rather than left showing
        // an old number.
        if (Engine::SpriteRenderer* renderer = look.crownDigits[i].Get())
            renderer->SetSprite(sprites != nullptr ? sprites->GetSprite(digits[i]) : nullptr);
    }
}

// The digits depend on the first one: if its renderer is missing, the other two keep their alpha
// as well.
void PlayerPresentation::SetAlpha(Player& player, float alpha)
{
    PlayerLook& look = PlayerLook::Of(player);
    WithAlpha(look.bodyRenderer.Get(), alpha);
    WithAlpha(look.ballRenderer.Get(), alpha);
    WithAlpha(look.nameText.Get(), alpha);
    // Every crown digit takes the first digit's colour with the new alpha.
    if (Engine::SpriteRenderer* first = look.crownDigits[0].Get()) {
        Engine::Color color = first->GetColor();
        color.a = alpha;
        for (const auto& digit : look.crownDigits) {
            if (Engine::SpriteRenderer* renderer = digit.Get())
                renderer->SetColor(color);
        }
    }
    WithAlpha(look.no1Mark.Get(), alpha);
}

void PlayerPresentation::SetSupplyProgress(Player& player, float progress)
{
    PlayerLook& look = PlayerLook::Of(player);
    // The material and the x scale receive the same number: progress 0.25 gives RepeatX 0.25 and a
    // scale of (0.25, 1, 1).
    if (Engine::SpriteRenderer* bar = look.progressRenderer.Get())
        bar->Material().SetFloat("RepeatX", progress);
    if (Engine::GameObject* bar = look.progress.Get())
        bar->transform()->SetLocalScale({progress, 1, 1});
}

void PlayerPresentation::SetUIAndCamera(Player& player, bool own)
{
    // The battle screen registers its side through the battle hooks.
    if (own && BattleHooks::BattleUISetOwnPlayer)
        BattleHooks::BattleUISetOwnPlayer(player);
    else if (!own && BattleHooks::BattleUIClearOwnPlayer)
        BattleHooks::BattleUIClearOwnPlayer(player);
    // When the player is not the own one, the camera is passed null and so has no object to aim
    // at.
    if (CameraMove* camera = CameraMove::Instance())
        camera->SetAim(own ? player.gameObject() : nullptr);
}

void PlayerPresentation::ShowResurrection(Player& player, Player* killer)
{
    if (BattleHooks::ResurrectionUISetInfo)
        BattleHooks::ResurrectionUISetInfo(player, killer);
}

void PlayerPresentation::LoadSkinAnimations(Player& player)
{
    PlayerLook& look = PlayerLook::Of(player);
    PlayerPredefine* predefine = player.playerPredefine;
    // The host runs the routines. The player's own look serves when there is no roster.
    Engine::Behaviour* host = PlayerManager::Instance();
    if (host == nullptr)
        host = &look;
    // The new controller starts in its default state: the character's view
    // (whichever is installed then) is asked again for the state the
    // animation part last started.
    Engine::Ref<Player> who(&player);
    // Runs after a load that may outlast the player or this view. It therefore holds a Ref instead
    // of a pointer, does not capture this, and looks up the current view at that moment.
    auto replay = [who](bool body) {
        Player* p = who.Get();
        IPlayerView* view = IPlayerView::Current();
        if (p == nullptr || view == nullptr || !p->comRef.playerAnim)
            return;
        const PlayerAnim& anim = *p->comRef.playerAnim;
        const std::string& state = body ? anim.bodyState : anim.balloonState;
        if (state.empty())
            return;
        if (body)
            view->BodyPlay(*p, state);
        else
            view->BalloonPlay(*p, state);
    };
    const PlayerPrepareInfo& info = player.prepareInfo;
    // The two loads run independently and may finish in either order, so each replays only its own
    // animator's state. The callbacks copy replay because this method has returned by the time a
    // load completes.
    host->StartRoutine(SkinAnimations::AsyncLoadAnimatorController(
        look.bodyAnimator, predefine != nullptr ? predefine->bodyDefault : Engine::Ref<Engine::GameObject>(),
        info.bodyAnimCtrl, [replay] { replay(true); }));
    host->StartRoutine(SkinAnimations::AsyncLoadAnimatorController(
        look.ballAnimator, predefine != nullptr ? predefine->balloonDefault : Engine::Ref<Engine::GameObject>(),
        info.balloonAnimCtrl, [replay] { replay(false); }));
}

// The gate is the balloon's animator, not the body's: while the balloon is missing or inactive,
// the body does not change state either.
void PlayerPresentation::BodyPlay(Player& player, const std::string& state)
{
    PlayerLook& look = PlayerLook::Of(player);
    Engine::Animator* balloon = look.ballAnimator.Get();
    if (balloon == nullptr || !balloon->IsActiveAndEnabled())
        return;
    PlayState(look.bodyAnimator.Get(), state);
}

void PlayerPresentation::BalloonPlay(Player& player, const std::string& state)
{
    Engine::Animator* balloon = PlayerLook::Of(player).ballAnimator.Get();
    if (balloon == nullptr || !balloon->IsActiveAndEnabled())
        return;
    PlayState(balloon, state);
}

void PlayerPresentation::SetFlip(Player& player, bool bodyFlip, bool balloonFlip)
{
    PlayerLook& look = PlayerLook::Of(player);
    if (Engine::SpriteRenderer* body = look.bodyRenderer.Get())
        body->SetFlipX(bodyFlip);
    if (Engine::SpriteRenderer* balloon = look.ballRenderer.Get())
        balloon->SetFlipX(balloonFlip);
}

// Only the sign of side counts: -1 and -3 both choose the left position, 0 the middle and 2 the
// right.
void PlayerPresentation::SetBalloonSide(Player& player, int side)
{
    if (player.ballooon == nullptr)
        return;
    PlayerLook& look = PlayerLook::Of(player);
    const Engine::Vector3 position =
        side < 0 ? look.balloonLeftPos : (side > 0 ? look.balloonRightPos : look.balloonMiddlePos);
    player.ballooon->transform()->SetLocalPosition(position);
}

void PlayerPresentation::PlayEffect(Player& player, int ani)
{
    if (!IsValidAni(ani) || Player::IsFastForwarding())
        return;
    PlayerLook& look = PlayerLook::Of(player);
    const auto index = static_cast<std::size_t>(ani);
    Engine::ParticleSystem* effect = look.effects[index].Get();
    Engine::GameObject* object = look.effectObjects[index].Get();
    // Boom and Dizzy just play, with their object's active flag left alone. The other four need
    // their object switched on before Play, because StopEffect switches it off.
    switch (static_cast<Ani>(ani)) {
    case Ani::Boom:
    case Ani::Dizzy:
        if (effect != nullptr)
            effect->Play(true);
        break;
    case Ani::Invincible:
    case Ani::Trail:
    case Ani::Holo:
    case Ani::Down:
        if (effect == nullptr || object == nullptr)
            break;
        object->SetActive(true);
        effect->Play(true);
        // The dive trail points behind the way the player means to go.
        if (static_cast<Ani>(ani) == Ani::Down) {
            // Turns the parent of the particle system's object around y: 180 degrees when the
            // player intends to go right, 0 when left. A player without playerAnim counts as going
            // left.
            if (Engine::Transform* parent = effect->gameObject()->transform()->Parent()) {
                const bool right = player.comRef.playerAnim && player.comRef.playerAnim->IntentionRight();
                parent->SetLocalEulerAngles({0, right ? 180.0f : 0.0f, 0});
            }
        }
        break;
    }
}

// Unlike PlayEffect this also works during a fast-forward, so an effect started before it can
// still be ended.
void PlayerPresentation::StopEffect(Player& player, int ani)
{
    if (!IsValidAni(ani))
        return;
    PlayerLook& look = PlayerLook::Of(player);
    const auto index = static_cast<std::size_t>(ani);
    Engine::ParticleSystem* effect = look.effects[index].Get();
    Engine::GameObject* object = look.effectObjects[index].Get();
    if (effect == nullptr)
        return;
    effect->Stop(true);
    const Ani kind = static_cast<Ani>(ani);
    // Mirrors PlayEffect: the objects of Boom and Dizzy are not switched on there, so switching
    // them off here would keep their next Play from showing.
    if (kind != Ani::Boom && kind != Ani::Dizzy && object != nullptr)
        object->SetActive(false);
}

void PlayerPresentation::PlayTakeScore(Player& player, int score)
{
    if (score == 0 || Player::IsFastForwarding())
        return;
    Engine::GameObject* parent = PlayerLook::Of(player).takeScore.Get();
    if (parent == nullptr)
        return;
    // Loaded at the first pop-up and kept for later ones. A failed load leaves the pointer empty,
    // so the next score tries again.
    if (!takeScorePrefab_)
        takeScorePrefab_ = Engine::Resources::Load<Engine::Template>(kTakeScore);
    if (!takeScorePrefab_)
        return;
    Engine::GameObject* popup = Engine::Instantiate(takeScorePrefab_, parent->transform());
    if (popup == nullptr)
        return;
    // Gains need their plus sign added, while to_string already writes the minus: 5 shows as "+5"
    // and -3 as "-3". Zero has returned above.
    if (auto* text = popup->GetComponentInChildren<Engine::TextMesh>(true))
        text->SetText(score >= 1 ? "+" + std::to_string(score) : std::to_string(score));
    Engine::Destroy(popup, TakeScoreSeconds);
}

// The result tells whether the sound loops, not whether it played: a one-shot sound gives false
// just as a missing source does.
bool PlayerPresentation::PlaySound(Player&, const std::string& name)
{
    if (Player::IsFastForwarding())
        return false;
    Engine::AudioSource* source = PlayerSoundHooks::PlaySound(name);
    return source != nullptr && source->Loop();
}

// Not held back during a fast-forward, so a loop that was already playing can be stopped. It
// returns true only when the stopped source was a looping one.
bool PlayerPresentation::StopSound(Player&, const std::string& name)
{
    Engine::AudioSource* source = PlayerSoundHooks::StopSound(name);
    return source != nullptr && source->Loop();
}

bool PlayerPresentation::AudioExists() const { return PlayerSoundHooks::AudioExists(); }
