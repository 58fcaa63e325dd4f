/*
 * Tests the held-button state of a battle and the routes by which button codes reach it. A code
 * packs a button and a press or release into one integer, and the first tests drive InputHandle
 * and InputData directly, comparing the held buttons as a bit mask. The send tests swap the static
 * network protocol for one that copies requests into a vector, and steer the senders through
 * static query hooks. The key test puts its own sender into the handle, queues key events, steps
 * one frame and then has InputKeys pass the changes on.
 */
#include "BattleServicesSupport.h"

#include "battle/StateTrace.h"
#include "battle/input/GuideInputSend.h"
#include "battle/input/InputHandle.h"
#include "battle/input/InputKeys.h"
#include "battle/input/NormalInputSend.h"
#include "battle/input/ReplayInputSend.h"
#include "battle/player/Player.h"
#include "network/NetworkManager.h"

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "gateproto/gateproto.pb.h"

#include <climits>
#include <vector>

namespace {

using battletest::ServicesTest;

// The handle owns its sender, so the codes go to a vector the test holds by itself. That vector
// must outlive the sender.
class RecordingSender : public IInputSend {
public:
    explicit RecordingSender(std::vector<int>& codes) : codes_(codes) {}
    void InputSend(int code) override { codes_.push_back(code); }

private:
    std::vector<int>& codes_;
};

// Copies each request into the fixture's vector instead of sending it. The static sendProtocol
// owns this object, so it has to be reset before that vector goes away.
class RecordingProtocol : public ISendProtocol {
public:
    explicit RecordingProtocol(std::vector<Network::NetworkReqData>& sent) : sent_(sent) {}
    void SendRequest(const Network::NetworkReqData& reqData) override { sent_.push_back(reqData); }

private:
    std::vector<Network::NetworkReqData>& sent_;
};

struct CommandCase {
    std::uint32_t before; // held buttons as bits: 1 left, 2 right, 4 up, 8 down
    int code;
    std::uint32_t after;
};

TEST(InputHandleTest, CommandInputSetsOrClearsOneButton)
{
    // code / 2 picks the button and an even code presses it: 6 gives button 3, whose bit is 8, so
    // 0 becomes 8, while 3 releases button 1 and turns 2 into 0. Codes from 8 up, and -2, whose
    // half is -1, name no button and leave the mask as it was.
    const CommandCase cases[] = {
        {0, 0, 1},      {1, 1, 0},         {0, 2, 2},         {2, 3, 0},     {0, 4, 4},
        {0, 6, 8},      {8, 7, 0},         {0, 5, 0}, // releasing up that was not held
        {15, -1, 14},                                 // -1 / 2 is 0 and -1 is odd: left released
        {15, 8, 15},    {15, 9, 15},       {15, 100, 15},     {15, 201, 15}, {15, 205, 15},
        {15, 1000, 15}, {15, INT_MAX, 15}, {15, INT_MIN, 15}, {15, -2, 15},
    };
    for (const CommandCase& c : cases) {
        // A fresh handle per row keeps one row's buttons out of the next.
        InputHandle handle;
        handle.curInput().ConvertFromUint(c.before);
        handle.CommandInput(c.code);
        EXPECT_EQ(handle.curInput().ConvertToUint(), c.after) << "code " << c.code;
    }
}

// format builds the code a button change travels as; parse reads it back.
TEST(InputHandleTest, CodesBothWays)
{
    for (int type = 0; type < 4; ++type) {
        for (int state = 0; state < 2; ++state) {
            int code = InputHandle::format(static_cast<InputType>(type), static_cast<ButtonState>(state));
            EXPECT_EQ(code, type * 2 + state);
            // Both outputs start at values that differ from a successful press of any button, so
            // parse has to write them.
            int button = 99;
            bool pressed = false;
            EXPECT_TRUE(InputHandle::parse(code, button, pressed));
            EXPECT_EQ(button, type);
            EXPECT_EQ(pressed, state == 0);
        }
    }
    // 8 / 2 is 4, one past the last button, and -3 / 2 truncates to -1. On such codes parse must
    // also overwrite the button with -1, not leave the caller's 99.
    for (int code : {8, 9, 100, 201, -3}) {
        int button = 99;
        bool pressed = false;
        EXPECT_FALSE(InputHandle::parse(code, button, pressed)) << code;
        EXPECT_EQ(button, -1);
    }
}

TEST(InputHandleTest, LockReleasesEveryButtonForGetByTypeOnly)
{
    InputHandle handle;
    InputData& input = handle.curInput();
    handle.CommandInput(0); // left
    handle.CommandInput(6); // down
    const InputType buttons[] = {InputType::Left, InputType::Right, InputType::Up, InputType::Down};

    // The lock hides the buttons from GetByType without clearing them, so the state underneath
    // survives until it is lifted.
    input.isForbidInput = true;
    for (InputType b : buttons)
        EXPECT_FALSE(input.GetByType(b));
    EXPECT_TRUE(input.left()); // the direct reads ignore the lock
    EXPECT_TRUE(input.down());
    handle.CommandInput(4); // up: a press while locked is still held
    EXPECT_FALSE(input.GetByType(InputType::Up));

    // Unlocking shows the current state, not the one from before the lock: up reads as held
    // although it was pressed in between.
    input.isForbidInput = false;
    EXPECT_TRUE(input.GetByType(InputType::Left));
    EXPECT_FALSE(input.GetByType(InputType::Right));
    EXPECT_TRUE(input.GetByType(InputType::Up));
    EXPECT_TRUE(input.GetByType(InputType::Down));
}

TEST(InputHandleTest, RecordRestoreAndClear)
{
    InputHandle handle;
    handle.CommandInput(0);
    handle.CommandInput(6);
    // Left is bit 0 and down is bit 3, so 1 + 8 = 9.
    EXPECT_EQ(handle.Record().inputState, 9u);

    InputHandle other;
    // Set before the restore to show that a memento brings back only the buttons.
    other.curInput().isForbidInput = true;
    other.Restore(InputStateMemento{9});
    EXPECT_TRUE(other.curInput().left());
    EXPECT_TRUE(other.curInput().down());
    EXPECT_FALSE(other.curInput().right());
    EXPECT_TRUE(other.curInput().isForbidInput); // the lock belongs to the buffs

    other.Clear();
    EXPECT_EQ(other.curInput().ConvertToUint(), 0u);
    EXPECT_FALSE(other.curInput().isForbidInput);

    // The clone is taken before Clear and must keep its 9, so it shares no state with the handle.
    InputData copy = handle.curInput().Clone();
    handle.Clear();
    EXPECT_EQ(copy.ConvertToUint(), 9u);
}

TEST(InputDataTest, BitTools)
{
    EXPECT_TRUE(InputData::CheckBit(9, 3));
    EXPECT_FALSE(InputData::CheckBit(9, 2));
    // A negative position is refused, not masked: -1 & 31 would be 31, a bit that is set here.
    // RemoveBit below likewise returns its value unchanged.
    EXPECT_FALSE(InputData::CheckBit(0xFFFFFFFFu, -1));
    EXPECT_EQ(InputData::AddBit(0, 33), 2u); // position & 31
    EXPECT_EQ(InputData::RemoveBit(9, 3), 1u);
    EXPECT_EQ(InputData::RemoveBit(9, 2), 9u);
    EXPECT_EQ(InputData::RemoveBit(0xFFFFFFFFu, -1), 0xFFFFFFFFu);
}

TEST(InputDataTest, TraceHoldsLockAndButtons)
{
    InputData input;
    input.SetByType(InputType::Right, true);
    input.isForbidInput = true;
    StateTrace trace(true);
    input.AddToTrace(trace);
    // The comparison is ordered: the lock comes first, then the buttons from bit 0 to bit 3.
    std::vector<std::string> expected = {"isForbidInput=true", "left=false", "right=true", "up=false", "down=false"};
    EXPECT_EQ(trace.Dump(), expected);
}

class InputSendTest : public ServicesTest {
protected:
    void SetUp() override
    {
        ServicesTest::SetUp();
        Network::NetworkManager::sendProtocol = std::make_unique<RecordingProtocol>(sent);
        DataCenter::sessionId = "session-7";
    }
    void TearDown() override
    {
        // The protocol holds a reference to `sent`, and both it and the session id are static, so
        // they are cleared here before the fixture is destroyed and the next test starts.
        Network::NetworkManager::sendProtocol.reset();
        DataCenter::sessionId.clear();
        ServicesTest::TearDown();
    }

    std::vector<Network::NetworkReqData> sent;
};

TEST_F(InputSendTest, NormalSendGoesOutOnlyWhileABattleRuns)
{
    NormalInputSend sender;
    sender.InputSend(6); // no battle manager
    EXPECT_TRUE(sent.empty());

    bool ended = false;
    BattleManagerQuery::exists = [] { return true; };
    // Captured by reference, so setting the local flag later ends the battle for the same sender.
    BattleManagerQuery::ended = [&ended] { return ended; };
    sender.InputSend(6);
    ASSERT_EQ(sent.size(), 1u);
    const auto* request = Network::MessageAs<gateproto::SendInputReq>(sent[0].Request);
    ASSERT_NE(request, nullptr);
    EXPECT_EQ(request->session_id(), "session-7");
    EXPECT_EQ(request->input(), 6u);
    EXPECT_FALSE(sent[0].needResponse);

    ended = true;
    sender.InputSend(7); // after the battle's end
    EXPECT_EQ(sent.size(), 1u);
}

TEST_F(InputSendTest, SenderFollowsTheBattleMode)
{
    const std::pair<LevelMode, const char*> modes[] = {
        {LevelMode::Normal, "normal"}, {LevelMode::Replay, "replay"}, {LevelMode::Guide, "guide"}};
    for (const auto& [mode, label] : modes) {
        DataCenter::UIBlackBoard().BattleMode = mode;
        InputHandle handle;
        // Initialize chooses the sender from the battle mode, so the mode must be set first. The
        // three casts below check that the matching type was created and neither of the others.
        handle.Initialize(nullptr);
        IInputSend* s = handle.inputSend.get();
        EXPECT_EQ(dynamic_cast<NormalInputSend*>(s) != nullptr, mode == LevelMode::Normal) << label;
        EXPECT_EQ(dynamic_cast<ReplayInputSend*>(s) != nullptr, mode == LevelMode::Replay) << label;
        EXPECT_EQ(dynamic_cast<GuideInputSend*>(s) != nullptr, mode == LevelMode::Guide) << label;
    }
}

// The tutorial's sender applies a code to the roster's local player at once,
// and finds a new one after the old one is gone.
TEST_F(InputSendTest, GuideSendAppliesToTheLocalPlayerAtOnce)
{
    DataCenter::UIBlackBoard().BattleMode = LevelMode::Guide;
    Player* local = nullptr;
    // Reads the local variable at call time, which lets the test switch from no player to the
    // first and then the second.
    RosterQuery::localPlayer = [&local] { return local; };
    GuideInputSend sender;
    // Passes if the call returns without touching the null player.
    sender.InputSend(6); // no local player yet

    auto makePlayer = [](std::uint32_t id) {
        Player* p = Engine::GameObject::Create("Player")->AddComponent<Player>();
        PlayerPrepareInfo info;
        info.playerId = id;
        p->Initialize(info, nullptr);
        return p;
    };
    local = makePlayer(1);
    sender.InputSend(6);
    EXPECT_TRUE(local->comRef.inputHandle->curInput().down());

    Engine::Destroy(local->gameObject());
    Engine::FrameLoop::Step(1.0 / 60);
    local = makePlayer(2);
    // The same sender is used across the swap, so code 0 reaching player 2 shows that it looks the
    // player up again and keeps no pointer to the destroyed one.
    sender.InputSend(0);
    EXPECT_TRUE(local->comRef.inputHandle->curInput().left());
    // The guide sender works on the player directly, so nothing reached the network protocol.
    EXPECT_TRUE(sent.empty());
}

// Key events queued before each of two rendered frames, with the codes expected from that frame
// alone.
struct KeyCase {
    const char* label;
    std::vector<std::pair<Engine::KeyCode, bool>> frame1, frame2;
    std::vector<int> codes1, codes2;
};

// Keys A, D, J, K hand their changes to the input handle once per rendered
// frame; a key pressed and released within one frame sends both codes.
TEST_F(InputSendTest, KeysSendEveryChangeOfTheFrame)
{
    using K = Engine::KeyCode;
    // A, D, J and K stand for left, right, up and down, so their press codes are 0, 2, 4 and 6 and
    // a release adds 1. In the fourth row J is queued before A, yet the codes come out as 0, 4:
    // keys are visited in a fixed order, and only the changes of one key keep their own order.
    const KeyCase cases[] = {
        {"K down, up later", {{K::K, true}}, {{K::K, false}}, {6}, {7}},
        {"A down and up in one frame", {{K::A, true}, {K::A, false}}, {}, {0, 1}, {}},
        {"D held, released and pressed again", {{K::D, true}}, {{K::D, false}, {K::D, true}}, {2}, {3, 2}},
        {"two keys, in key order", {{K::J, true}, {K::A, true}}, {{K::A, false}}, {0, 4}, {1}},
        {"other keys send nothing", {{K::W, true}}, {{K::W, false}}, {}, {}},
    };
    for (const KeyCase& c : cases) {
        // Some rows end with a key still down, such as D in the third, and that must not leak into
        // the next row.
        Engine::Input::Reset();
        std::vector<int> codes;
        InputHandle handle;
        handle.inputSend = std::make_unique<RecordingSender>(codes);
        for (auto [key, down] : c.frame1)
            Engine::Input::QueueKey(key, down);
        // The queued events become this frame's changes only once the frame is stepped, so
        // SendChanges has to come after it.
        Engine::FrameLoop::Step(1.0 / 60);
        InputKeys::SendChanges(&handle);
        EXPECT_EQ(codes, c.codes1) << c.label;
        codes.clear();
        for (auto [key, down] : c.frame2)
            Engine::Input::QueueKey(key, down);
        Engine::FrameLoop::Step(1.0 / 60);
        InputKeys::SendChanges(&handle);
        EXPECT_EQ(codes, c.codes2) << c.label;
    }
    InputKeys::SendChanges(nullptr); // no handle: nothing
}

} // namespace
