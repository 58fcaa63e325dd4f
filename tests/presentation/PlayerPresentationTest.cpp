// The player presentation on the null backend: what a battle step shows and
// plays for a character, and what it keeps quiet while fast-forwarding.
#include "BattleSceneSupport.h"

#include "battle/BattleHooks.h"
#include "battle/CameraMove.h"
#include "battle/player/Player.h"
#include "battle/player/PlayerManager.h"
#include "battle/player/PlayerPredefine.h"
#include "engine/Animator.h"
#include "engine/AnimatorOverrideController.h"
#include "engine/ParticleSystem.h"
#include "engine/Presentation.h"
#include "engine/SpriteRenderer.h"
#include "engine/TextMesh.h"
#include "engine/Transform.h"
#include "engine/backends/null/NullBackend.h"
#include "presentation/PlayerLook.h"
#include "presentation/PlayerPresentation.h"
#include "presentation/PlayerSoundHooks.h"
#include "presentation/SkinAnimations.h"
#include "shell/AudioManager.h"

#include <algorithm>

namespace battletest {
namespace {

constexpr std::uint32_t kLocal = 31;
constexpr std::uint32_t kOther = 32;
constexpr std::uint32_t kRightDown = 2;

std::string SpriteName(const Engine::SpriteRenderer* renderer)
{
    return renderer != nullptr && renderer->GetSprite() ? renderer->GetSprite()->name : "";
}

class PlayerPresentationTest : public BattleSceneTest {
protected:
    void SetUp() override
    {
        BattleSceneTest::SetUp();
        view.Install();
        // The game's audio manager plays the local player's sounds.
        AudioManager::CreateInstance();
        AudioManager::InstallHooks();
    }
    void TearDown() override
    {
        IPlayerView::ClearCurrent(&view);
        PlayerSoundHooks::ResetToDefaults();
        BattleSceneTest::TearDown();
    }

    // Both players entered and `steps` more frames played.
    void Start(int steps, std::vector<std::pair<std::uint32_t, std::uint32_t>> inputs = {})
    {
        Ready();
        manager = Enter();
        Send(1, {{kLocal, 5}, {kOther, 6}});
        Send(1, {}, std::move(inputs));
        Send(steps);
        RunQueued();
    }
    // Rendered frames until every frame sent has been stepped.
    void RunQueued()
    {
        for (int i = 0; i < 400 && driver->QueuedCount() > 0; ++i)
            Frame();
        Frame();
    }
    Player* Get(std::uint32_t id) { return PlayerManager::Instance()->GetPlayer(id); }
    // Both players enter in one frame, the local one wearing these character
    // and balloon skins, the other none.
    void EnterWearing(std::uint32_t characterId, std::uint32_t balloonId)
    {
        Ready();
        manager = Enter();
        DataCenter::FrameQueue queue;
        BucketMessage::Ptr bucket = BucketMessage::Spawn();
        bucket->frame = ++framesSent;
        for (std::uint32_t id : {kLocal, kOther}) {
            EnterMessage::Ptr entry = EnterMessage::Spawn();
            entry->playerId = id;
            entry->seed = id;
            entry->nickname = "P" + std::to_string(id);
            entry->characterId = id == kLocal ? characterId : 0;
            entry->balloonId = id == kLocal ? balloonId : 0;
            entry->flyId = entry->dashId = 0;
            bucket->enterQueue.push_back(std::move(entry));
        }
        queue.push_back(std::move(bucket));
        DataCenter::RaiseOnSendFrames(1, queue);
        BucketMessage::DespawnAll(queue);
    }

    PlayerPresentation view;
    BattleManager* manager = nullptr;
};

std::vector<Engine::WorldDraw> DrawsOf(const std::string& objectName)
{
    std::vector<Engine::WorldDraw> found;
    for (const auto& item : Engine::Presentation::Null().Draws())
        if (item.objectName == objectName)
            found.push_back(item);
    return found;
}

TEST_F(PlayerPresentationTest, ABattleStepDrawsBodyBalloonsNameAndTheLocalMarker)
{
    Start(20, {{kLocal, kRightDown}});
    Player* local = Get(kLocal);
    ASSERT_NE(local, nullptr);
    PlayerLook& look = PlayerLook::Of(*local);
    // Holding right on the ground: it runs right, facing right (a flipped body).
    EXPECT_TRUE(local->comRef.playerAnim->realRight);
    EXPECT_TRUE(look.bodyRenderer->FlipX());
    EXPECT_TRUE(look.ballRenderer->FlipX());
    const std::string bodyState = look.bodyAnimator->CurrentStateName();
    EXPECT_TRUE(bodyState == "Player_LandRun" || bodyState == "Player_SkyIdle") << bodyState;
    EXPECT_EQ(look.ballAnimator->CurrentStateName().substr(0, 8), "Balloon_");
    EXPECT_EQ(look.ballAnimator->CurrentStateName().back(), '3'); // three balloons
    EXPECT_EQ(look.nameText->Text(), "P31");
    EXPECT_TRUE(local->playerPredefine->mark->ActiveInHierarchy());
    EXPECT_FALSE(Get(kOther)->playerPredefine->mark->ActiveInHierarchy());
    // The other player (no team) is outlined in red, the local one is not.
    EXPECT_EQ(look.bodyRenderer->Material().GetFloat("_Outline"), 0.0f);
    const auto& other = PlayerLook::Of(*Get(kOther)).bodyRenderer->Material();
    EXPECT_EQ(other.GetFloat("_Outline"), 1.0f);
    EXPECT_EQ(other.GetColor("_OutlineColor").r, 1.0f);

    // The null backend's records of the last frame: the body sprite, the
    // balloon sprite under its animator's clip, the name text.
    const auto bodies = DrawsOf("Body");
    const auto balloons = DrawsOf("Balloon");
    const auto names = DrawsOf("NameText");
    ASSERT_EQ(bodies.size(), 2u);
    ASSERT_EQ(balloons.size(), 2u);
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(bodies[0].sprite->name, "Body");
    EXPECT_EQ(balloons[0].animation.substr(0, 8), "Balloon_");
    EXPECT_LT(balloons[0].sortingOrder, bodies[0].sortingOrder);
    std::vector<std::string> texts{names[0].text, names[1].text};
    std::sort(texts.begin(), texts.end());
    EXPECT_EQ(texts, (std::vector<std::string>{"P31", "P32"}));
    // The local player's run sound went to the audio backend, looping.
    const auto& audio = Engine::Presentation::Null().AudioCalls();
    auto run =
        std::find_if(audio.begin(), audio.end(), [](const Engine::AudioCall& c) { return c.clip == "Audio/Sfx_Run"; });
    ASSERT_NE(run, audio.end());
    EXPECT_TRUE(run->loop);
    EXPECT_EQ(local->comRef.playerAudio->loopList, std::vector<std::string>{"Run"});
}

TEST_F(PlayerPresentationTest, CrownDigitsShowOnesAndTensAndOnlyTheLastTwoDigits)
{
    Start(2);
    Player* local = Get(kLocal);
    PlayerLook& look = PlayerLook::Of(*local);
    struct Row {
        int crowns;
        const char* r0;
        const char* r1;
        const char* r2;
    };
    // Two digits sit on renderers 1 (ones) and 2 (tens); one on renderer 0.
    // Only ones and tens are shown, so 105 shows "5".
    const Row rows[] = {{7, "Digit_7", "", ""},
                        {10, "", "Digit_0", "Digit_1"},
                        {42, "", "Digit_2", "Digit_4"},
                        {105, "Digit_5", "", ""},
                        {0, "", "", ""}};
    for (const Row& row : rows) {
        local->SetCrownCount(row.crowns);
        EXPECT_EQ(SpriteName(look.crownDigits[0].Get()), row.r0) << row.crowns;
        EXPECT_EQ(SpriteName(look.crownDigits[1].Get()), row.r1) << row.crowns;
        EXPECT_EQ(SpriteName(look.crownDigits[2].Get()), row.r2) << row.crowns;
    }
}

TEST_F(PlayerPresentationTest, ShelterAlphaAndHiddenEffectsComeBackWhenShown)
{
    Start(2);
    Player* local = Get(kLocal);
    PlayerLook& look = PlayerLook::Of(*local);
    local->SetCrownCount(3);
    local->SetNo1Mark(true); // the leader: its mark and its trail
    Engine::ParticleSystem* trail = look.effects[static_cast<std::size_t>(PlayerEffect::Ani::Trail)].Get();
    ASSERT_NE(trail, nullptr);
    EXPECT_TRUE(trail->IsPlaying());
    EXPECT_TRUE(local->playerPredefine->No1Mark->ActiveInHierarchy());
    EXPECT_FALSE(local->playerPredefine->mark->ActiveInHierarchy());

    local->SetVisible(Player::VisibleState::Translucence);
    EXPECT_EQ(look.bodyRenderer->GetColor().a, 0.5f);
    EXPECT_EQ(look.ballRenderer->GetColor().a, 0.5f);
    EXPECT_EQ(look.nameText->GetColor().a, 0.5f);
    EXPECT_EQ(look.crownDigits[2]->GetColor().a, 0.5f);
    EXPECT_EQ(look.no1Mark->GetColor().a, 0.5f);
    EXPECT_TRUE(trail->IsPlaying());

    local->SetVisible(Player::VisibleState::Hide);
    EXPECT_EQ(look.bodyRenderer->GetColor().a, 0.0f);
    EXPECT_FALSE(trail->IsPlaying());
    EXPECT_FALSE(trail->gameObject()->ActiveInHierarchy());

    local->SetVisible(Player::VisibleState::Normal);
    EXPECT_EQ(look.bodyRenderer->GetColor().a, 1.0f);
    EXPECT_TRUE(trail->IsPlaying());
    EXPECT_TRUE(trail->gameObject()->ActiveInHierarchy());
}

TEST_F(PlayerPresentationTest, SupplyBarScoreTextAndTheCamerasAim)
{
    Start(2);
    Player* local = Get(kLocal);
    PlayerLook& look = PlayerLook::Of(*local);
    local->SetSupplyProgress(0.25f);
    EXPECT_EQ(look.progressRenderer->Material().GetFloat("RepeatX"), 0.25f);
    EXPECT_EQ(look.progress->transform()->LocalScale().x, 0.25f);

    local->comRef.playerEffect->PlayTakeScoreEffect(5);
    Engine::Transform* slot = look.takeScore->transform();
    ASSERT_EQ(slot->ChildCount(), 1);
    auto* text = slot->GetChild(0)->gameObject()->GetComponentInChildren<Engine::TextMesh>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->Text(), "+5");
    for (int i = 0; i < 4 * 60; ++i) // gone after three seconds
        Frame();
    EXPECT_EQ(slot->ChildCount(), 0);

    ASSERT_NE(CameraMove::Instance(), nullptr);
    EXPECT_EQ(CameraMove::Instance()->Aim(), local->gameObject());
    local->SetUIAndCamera(false);
    EXPECT_EQ(CameraMove::Instance()->Aim(), nullptr);
}

TEST_F(PlayerPresentationTest, FastForwardShowsNothingPlaysNothingAndStillMarksTheRun)
{
    // The ready notice says 40 frames were played: the first 40 are stepped
    // through fast.
    Ready(1001, 40);
    manager = Enter();
    Engine::Presentation::Null().Clear();
    Send(1, {{kLocal, 5}, {kOther, 6}});
    Send(1, {}, {{kLocal, kRightDown}});
    Send(8);
    RunQueued();
    ASSERT_TRUE(driver->IsInPassed());
    Player* local = Get(kLocal);
    ASSERT_NE(local, nullptr);
    EXPECT_FALSE(local->playerPredefine->root->ActiveSelf());
    EXPECT_TRUE(local->comRef.playerAudio->playRun);
    EXPECT_TRUE(local->comRef.playerAudio->loopList.empty());
    local->comRef.playerEffect->PlayTakeScoreEffect(5);
    local->comRef.playerEffect->PlayBoomEffect();
    EXPECT_EQ(PlayerLook::Of(*local).takeScore->transform()->ChildCount(), 0);
    EXPECT_FALSE(PlayerLook::Of(*local).effects[0]->IsPlaying());
    EXPECT_TRUE(Engine::Presentation::Null().AudioCalls().empty());
    for (const auto& item : Engine::Presentation::Null().Draws())
        EXPECT_NE(item.objectName, "Body");

    // At the live frame the root is shown and the animators take up the
    // states asked for while they were inactive.
    Send(35);
    RunQueued();
    ASSERT_FALSE(driver->IsInPassed());
    EXPECT_TRUE(local->playerPredefine->root->ActiveSelf());
    PlayerLook& look = PlayerLook::Of(*local);
    EXPECT_EQ(look.bodyAnimator->CurrentStateName(), local->comRef.playerAnim->bodyState);
    EXPECT_EQ(look.ballAnimator->CurrentStateName(), local->comRef.playerAnim->balloonState);
}

TEST_F(PlayerPresentationTest, SkinLooksReachTheAnimatorsSomeFramesAfterTheEntry)
{
    EnterWearing(1002, 2003); // the bear, the heart balloons
    Send(1, {}, {{kLocal, kRightDown}});
    ASSERT_TRUE(RunUntil([&] { return Get(kLocal) != nullptr; }, 400));
    Player* local = Get(kLocal);
    Player* other = Get(kOther);
    ASSERT_NE(local, nullptr);
    ASSERT_NE(other, nullptr);
    PlayerLook& look = PlayerLook::Of(*local);
    // Asynchronous: the entry's frame still shows the template's look.
    EXPECT_EQ(look.bodyAnimator->RuntimeAnimatorController()->Path(), "Player/Anim/Body");
    EXPECT_TRUE(local->playerPredefine->bodyDefault->ActiveSelf());
    Send(10);
    RunQueued();

    // The skin's override controllers replace the defaults and the default
    // looks are hidden; the animators are in the states the animation part
    // asked for, showing the skin's sprites.
    EXPECT_EQ(look.bodyAnimator->RuntimeAnimatorController()->Path(), "Player/Anim/Body_Bear");
    EXPECT_EQ(look.ballAnimator->RuntimeAnimatorController()->Path(), "Player/Anim/Balloon_Heart");
    EXPECT_FALSE(local->playerPredefine->bodyDefault->ActiveSelf());
    EXPECT_FALSE(local->playerPredefine->balloonDefault->ActiveSelf());
    EXPECT_EQ(look.bodyAnimator->CurrentStateName(), local->comRef.playerAnim->bodyState);
    EXPECT_EQ(look.ballAnimator->CurrentStateName(), local->comRef.playerAnim->balloonState);
    EXPECT_EQ(look.bodyAnimator->CurrentClipName(), "Body_Bear");
    std::vector<std::string> bodies;
    std::vector<std::string> balloons;
    for (const auto& item : DrawsOf("Body"))
        bodies.push_back(item.sprite->name);
    for (const auto& item : DrawsOf("Balloon"))
        balloons.push_back(item.sprite->name.substr(0, 14));
    std::sort(bodies.begin(), bodies.end());
    std::sort(balloons.begin(), balloons.end());
    EXPECT_EQ(bodies, (std::vector<std::string>{"Body", "Body_Bear"}));
    EXPECT_EQ(balloons, (std::vector<std::string>{"Balloon_Heart_", "Balloon_LandId"}));

    // A player without skins keeps the template's look.
    PlayerLook& plain = PlayerLook::Of(*other);
    EXPECT_EQ(plain.bodyAnimator->RuntimeAnimatorController()->Path(), "Player/Anim/Body");
    EXPECT_TRUE(other->playerPredefine->bodyDefault->ActiveSelf());
}

TEST_F(PlayerPresentationTest, ASkinLookIsAnOverrideControllerOrTheDefaultLookStays)
{
    Start(1);
    Player* local = Get(kLocal);
    PlayerLook& look = PlayerLook::Of(*local);
    Engine::GameObject* defaultGo = local->playerPredefine->bodyDefault.Get();
    struct Row {
        const char* path;
        bool applied;
    };
    // A plain controller, a missing file and no name at all keep the look.
    const Row rows[] = {
        {"Player/Anim/Body", false}, {"Player/Anim/Body_Nobody", false}, {"", false}, {"Player/Anim/Body_Fox", true}};
    for (const Row& row : rows) {
        EXPECT_EQ(SkinAnimations::LoadAnimatorController(look.bodyAnimator.Get(), defaultGo, row.path), row.applied)
            << row.path;
        EXPECT_EQ(defaultGo->ActiveSelf(), !row.applied) << row.path;
        EXPECT_EQ(look.bodyAnimator->RuntimeAnimatorController()->Path(), row.applied ? row.path : "Player/Anim/Body")
            << row.path;
    }
    // No animator: nothing to put it on.
    EXPECT_FALSE(SkinAnimations::LoadAnimatorController(nullptr, nullptr, "Player/Anim/Body_Fox"));
}

TEST_F(PlayerPresentationTest, TheBattleScreenAndTheReviveWindowAreReachedThroughTheHooks)
{
    std::vector<std::string> screen;
    BattleHooks::BattleUISetOwnPlayer = [&](Player& p) { screen.push_back("own " + std::to_string(p.id)); };
    BattleHooks::BattleUIClearOwnPlayer = [&](Player& p) { screen.push_back("clear " + std::to_string(p.id)); };
    BattleHooks::ResurrectionUISetInfo = [&](Player& p, Player* killer) {
        screen.push_back("revive " + std::to_string(p.id) + " by " +
                         (killer != nullptr ? std::to_string(killer->id) : std::string("nobody")));
    };
    Start(1);
    Player* local = Get(kLocal);
    // The local player's first life made it the screen's own player.
    EXPECT_EQ(screen, std::vector<std::string>{"own 31"});
    screen.clear();
    local->SetUIAndCamera(false);
    local->killer = Get(kOther);
    local->Hidden();
    EXPECT_EQ(screen, (std::vector<std::string>{"clear 31", "revive 31 by 32"}));
}

} // namespace
} // namespace battletest
