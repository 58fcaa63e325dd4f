/*
 * Checks what players show and play, by putting a recording view in place of the real one and
 * comparing the calls it receives. The players' animation, effect and audio parts keep their own
 * state and pass requests to the current view, so the cases check both sides: what was asked of
 * the view and what the part remembers. The view has to be set before the action of interest, and
 * its list is cleared right before it. The last case checks that changes of player state alter the
 * trace hash.
 */
#include "PlayerTestSupport.h"

#include "battle/StateTrace.h"
#include "battle/player/IPlayerView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using playertest::PlayerTest;

// Records what the characters ask of their view.
class RecordingView : public IPlayerView {
public:
    // Calls in the order they came. Requests that no case looks at have empty bodies, so they do
    // not get into the exact comparisons.
    std::vector<std::string> calls;
    void SetActive(Player&, const std::string& part, bool active) override
    {
        calls.push_back(part + (active ? " on" : " off"));
    }
    void SetName(Player&, const std::string&) override {}
    void SetNameColor(Player&, Engine::Color) override { calls.push_back("name colour"); }
    void SetOutline(Player& player, bool outline, Engine::Color color) override
    {
        calls.push_back("outline " + std::to_string(player.id) + (outline ? " on " : " off ") +
                        (color == Engine::Color::Red() ? "red" : "team"));
    }
    void SetCrownDigits(Player&, int, int, int) override {}
    void SetAlpha(Player&, float) override {}
    void SetSupplyProgress(Player&, float) override {}
    void SetUIAndCamera(Player&, bool) override {}
    void ShowResurrection(Player&, Player*) override {}
    void LoadSkinAnimations(Player&) override {}
    void BodyPlay(Player&, const std::string& state) override { calls.push_back("body " + state); }
    void BalloonPlay(Player&, const std::string& state) override { calls.push_back("balloon " + state); }
    void SetFlip(Player&, bool, bool) override {}
    void SetBalloonSide(Player&, int) override {}
    void PlayEffect(Player&, int ani) override { calls.push_back("play " + std::to_string(ani)); }
    void StopEffect(Player&, int ani) override { calls.push_back("stop " + std::to_string(ani)); }
    void PlayTakeScore(Player&, int score) override { calls.push_back("score " + std::to_string(score)); }
    bool PlaySound(Player&, const std::string& name) override
    {
        calls.push_back("sound " + name);
        // The result marks a sound as looping: the audio part keeps names answered with true in
        // loopList, so that it can stop them later.
        return name == "Run" || name == "Fly" || name == "Dash";
    }
    bool StopSound(Player&, const std::string& name) override
    {
        calls.push_back("stop sound " + name);
        return true;
    }
    bool AudioExists() const override { return true; }
};

class PlayerPresentationTest : public PlayerTest {
protected:
    void TearDown() override
    {
        // The view is a member of this fixture and registered by address, so it is withdrawn
        // before it goes. This also runs for cases that never set it.
        IPlayerView::ClearCurrent(&view);
        PlayerTest::TearDown();
    }
    RecordingView view;
};

// Buttons held, diving or not, and the facing before and after JudgeFlip. The row with both
// buttons starts from left, so it shows that right really wins.
struct FlipCase {
    const char* name;
    bool right;
    bool left;
    bool diving;
    bool before;
    bool after;
};

TEST_F(PlayerPresentationTest, TheIntentionFollowsTheButtonsUnlessDiving)
{
    const FlipCase cases[] = {
        {"right", true, false, false, false, true},
        {"left", false, true, false, true, false},
        {"both: right wins", true, true, false, false, true},
        {"right while diving keeps the intention", true, false, true, false, false},
        {"left while diving keeps it too", false, true, true, true, true},
        {"nothing held keeps it", false, false, false, true, true},
    };
    Player* player = Make(5);
    EXPECT_FALSE(player->comRef.playerAnim->IntentionRight()); // a new player faces left
    for (const FlipCase& c : cases) {
        SCOPED_TRACE(c.name);
        InputData& input = player->comRef.inputHandle->curInput();
        input.SetRight(c.right);
        input.SetLeft(c.left);
        // Diving is switched on directly through the dash state, without a real dash, so only its
        // effect on the facing is examined.
        player->dashState.inUsing = c.diving;
        player->comRef.playerAnim->intentionRight = c.before;
        player->comRef.playerAnim->JudgeFlip();
        EXPECT_EQ(player->comRef.playerAnim->IntentionRight(), c.after);
        // At rest the motion faces the intention.
        EXPECT_EQ(player->comRef.playerAnim->realRight, c.after);
    }
}

TEST_F(PlayerPresentationTest, OutlinesByTeamOrRedForEveryOtherPlayer)
{
    // Before the players are made, since outlines are set while they are being created.
    IPlayerView::SetCurrent(&view);
    // Id 31 is the local player: it gets a call too, but with the outline off. The others get red
    // without a team and the team's colour, with a coloured name, when they have one.
    Make(31);
    Make(5);
    Make(6, 2);
    std::vector<std::string> outlines;
    // rfind with position 0 asks whether the text starts with the word. Other calls made during
    // creation are left out.
    for (const std::string& call : view.calls)
        if (call.rfind("outline", 0) == 0 || call == "name colour")
            outlines.push_back(call);
    EXPECT_EQ(outlines,
              (std::vector<std::string>{"outline 31 off red", "outline 5 on red", "outline 6 on team", "name colour"}));
}

TEST_F(PlayerPresentationTest, TheCrownDigitsShowOnesAndTens)
{
    struct DigitCase {
        int value;
        std::array<int, 3> digits;
    };
    // Slot 0 is for a single digit; a two-digit number uses slot 1 for the ones and slot 2 for the
    // tens. A slot of -1 shows nothing, so 0 crowns show no digit, and 42 gives 2 and 4 in the
    // last two slots.
    const DigitCase cases[] = {
        {0, {-1, -1, -1}}, {7, {7, -1, -1}}, {10, {-1, 0, 1}}, {42, {-1, 2, 4}}, {105, {5, -1, -1}},
    };
    for (const DigitCase& c : cases)
        EXPECT_EQ(Player::CrownDigits(c.value), c.digits) << c.value;
}

TEST_F(PlayerPresentationTest, HiddenEffectsStopWeaklyAndComeBack)
{
    IPlayerView::SetCurrent(&view);
    Player* player = Make(5);
    PlayerEffect& effect = *player->comRef.playerEffect;
    effect.Reset(); // the halo plays
    effect.Play(PlayerEffect::Ani::Trail);
    effect.Play(PlayerEffect::Ani::Invincible);
    // Drops the play calls made so far, so that only the effect of hiding is compared.
    view.calls.clear();

    player->SetVisible(Player::VisibleState::Hide);
    EXPECT_EQ(view.calls, (std::vector<std::string>{"stop 1", "stop 2", "stop 4"}));
    // The view was told to stop, but the part still counts the effect as playing. That memory is
    // what lets it start the same three again when the player is visible.
    EXPECT_TRUE(effect.IsPlaying(PlayerEffect::Ani::Trail));
    EXPECT_TRUE(effect.isHide());
    view.calls.clear();
    player->SetVisible(Player::VisibleState::Normal);
    EXPECT_EQ(view.calls, (std::vector<std::string>{"play 1", "play 2", "play 4"}));
    EXPECT_FALSE(effect.isHide());
}

TEST_F(PlayerPresentationTest, TheLeadersTrailAndMarksOutsideTeamRooms)
{
    Player* local = Make(31);
    local->SetNo1Mark(true);
    EXPECT_TRUE(local->no1Mark);
    EXPECT_TRUE(local->comRef.playerEffect->IsPlaying(PlayerEffect::Ani::Trail));
    local->SetNo1Mark(false);
    EXPECT_FALSE(local->comRef.playerEffect->IsPlaying(PlayerEffect::Ani::Trail));
    // The same call has no effect in a team room: neither the mark nor the trail is switched on.
    DataCenter::UIBlackBoard().SetSelectedRoomType(PbCommon::E_Room_Team);
    local->SetNo1Mark(true);
    EXPECT_FALSE(local->no1Mark);
    EXPECT_FALSE(local->comRef.playerEffect->IsPlaying(PlayerEffect::Ani::Trail));
}

TEST_F(PlayerPresentationTest, SoundMarksChangeForEveryoneButOnlyTheLocalPlayerIsHeard)
{
    IPlayerView::SetCurrent(&view);
    Player* local = Make(31);
    Player* other = Make(5);
    for (Player* p : {local, other}) {
        // On the ground with a direction held gives the run sound, up held gives the fly sound;
        // both players get the same input, so only being local differs.
        p->isOnGround = true;
        p->comRef.inputHandle->curInput().SetRight(true);
        p->comRef.inputHandle->curInput().SetUp(true);
    }
    view.calls.clear();
    local->comRef.playerAudio->Tick();
    other->comRef.playerAudio->Tick();
    // Two calls for two players: the other one's marks change as well, which keeps its state equal
    // on each machine, but it asks for no sound.
    EXPECT_EQ(view.calls, (std::vector<std::string>{"sound Run", "sound Fly"}));
    EXPECT_TRUE(other->comRef.playerAudio->playRun);
    EXPECT_TRUE(other->comRef.playerAudio->playFly);
    EXPECT_EQ(local->comRef.playerAudio->loopList, (std::vector<std::string>{"Run", "Fly"}));
    EXPECT_TRUE(other->comRef.playerAudio->loopList.empty());
    view.calls.clear();
    local->comRef.playerAudio->StopLoopSound();
    // Stopped in the order they were started; the list is emptied, so a second call would have
    // nothing to stop.
    EXPECT_EQ(view.calls, (std::vector<std::string>{"stop sound Run", "stop sound Fly"}));
    EXPECT_TRUE(local->comRef.playerAudio->loopList.empty());
}

TEST_F(PlayerPresentationTest, TheScorePopUpOnlyInScoreRooms)
{
    IPlayerView::SetCurrent(&view);
    Player* local = Make(31);
    Player* victim = Make(5, -1, false, 1);
    // Changed after the players are made, as the room is looked at when the blow lands.
    SelectRoomTask(2);
    view.calls.clear();
    victim->DoHurt(1, local);
    EXPECT_EQ(std::count(view.calls.begin(), view.calls.end(), "score 15"), 0);
    SelectRoomTask(1);
    // A new victim, since the first one lost its only balloon. The same 15 points for a last
    // balloon now appear exactly once.
    Player* second = Make(6, -1, false, 1);
    second->DoHurt(1, local);
    EXPECT_EQ(std::count(view.calls.begin(), view.calls.end(), "score 15"), 1);
}

TEST_F(PlayerPresentationTest, TheTraceCoversThePlayersState)
{
    Player* player = Make(5);
    Player* other = Make(6);
    // Uses a new trace for each call, so a hash depends only on the player's state at that moment
    // and two of them can be compared.
    auto hash = [player] {
        StateTrace trace(false);
        player->AddToTrace(trace);
        return trace.Hash();
    };
    // One entry for each piece of state. The changes add up and are not undone, so each has to set
    // a value the player does not have yet, or the hash would stay equal.
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"lifeScore", [&] { player->lifeScore = 4; }},
        {"lifeCrown", [&] { player->lifeCrown = 2; }},
        {"lifeBreakCount", [&] { player->lifeBreakCount = 1; }},
        {"lifeAliveTime", [&] { player->lifeAliveTime = DFloat(2); }},
        {"killCount", [&] { player->SetKillCount(3); }},
        {"breakCount", [&] { player->SetBreakCount(9); }},
        {"supplyScoreCount", [&] { player->supplyScoreCount = 1; }},
        {"beHidden", [&] { player->beHidden = true; }},
        {"deathStartTime", [&] { player->deathStartTime = DFloat(5); }},
        {"killer", [&] { player->killer = other; }},
        {"isOnGround", [&] { player->isOnGround = true; }},
        {"nickname", [&] { player->RefreshName("Other"); }},
        {"intentionRight", [&] { player->comRef.playerAnim->intentionRight = true; }},
        {"skin effects", [&] { player->exteriorEffectManager.AddEffect(3, DFloat(10)); }},
        {"prepareInfo", [&] { player->prepareInfo.targetPlayerRate = 30; }},
        {"leftRoom", [&] { player->leftRoom = true; }},
        {"no1Mark", [&] { player->no1Mark = true; }},
    };
    for (const auto& [name, change] : changes) {
        // Taken again for each entry, so a difference comes from that entry's change alone and not
        // from those before it.
        const std::uint64_t before = hash();
        change();
        EXPECT_NE(hash(), before) << name;
    }
}

} // namespace
