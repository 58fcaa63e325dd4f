// Offscreen pictures of the result windows, written under the build tree for
// review: the result window with the double-experience line and with its
// bonus tip held at the top level, the settlement of a full solo room, and
// the team ranking of a full team room.
#include "ResultSupport.h"

#include "screens/battle/GameResultUI.h"
#include "screens/battle/GameSettlementUI.h"
#include "screens/battle/GameTeamRankUI.h"

#include "engine/Input.h"

#include "../ui/OffscreenPicture.h"

namespace {

using resulttest::Entry;
using resulttest::LocalId;

// Draws each result window with fixed data and writes it as a PNG; apart from the check that
// nothing logged an error, the tests do not judge what is drawn. Each test fills the roster and
// data store first, then opens its window, then calls Save. The room has to be selected before
// players are made, because Make reads the room's task to decide whether a value counts as score
// or as crowns.
class ResultPicture : public uitest::OffscreenPicture<resulttest::ResultFixture> {
protected:
    void TearDown() override
    {
        // Checked before the base tear-down, which hides windows and may log more. The streamed
        // front() is evaluated only when the check fails, so an empty list is never read.
        EXPECT_TRUE(errors.empty()) << errors.front();
        OffscreenPicture::TearDown();
    }
    void Save(const std::string& name)
    {
        // Two more frames run first, so a window shown or input queued just before the call has
        // passed through the loop.
        Frame(2);
        EXPECT_TRUE(backend->SavePng(std::string(QUORVEL_PICTURE_DIR) + "/" + name + ".png")) << name;
    }
    GameResultUI* OpenResult(int addExp, int counted, std::uint32_t level, std::uint32_t experience)
    {
        // Level and experience go to the data store before the window exists; the gains reach it
        // through Init. Returns null when the window cannot be shown, which callers assert on.
        DataCenter::MetaData().SetLevel(level);
        DataCenter::MetaData().Experience = experience;
        DivisionChangeInfo info;
        info.newInfo.addExp = addExp;
        info.newInfo.addCoin = 136;
        info.newInfo.expCount = counted;
        // 10800 + 1500 + 9 = 12309 seconds, or 3:25:09.
        info.newInfo.nextRefreshTime = 3 * 3600 + 25 * 60 + 9;
        info.newInfo.level = static_cast<int>(level);
        auto* window = Windows().ShowWindowWithName<GameResultUI>("GameResultUI");
        if (window != nullptr)
            window->Init(info);
        return window;
    }
    // Eight players of a solo room; the local player third.
    void MakeSoloRoom()
    {
        SelectRoom(1001);
        MakeAll({{101, -1, 180, 6, 14, 2, 13, 7, 98},
                 {102, -1, 150, 4, 11, 5, 10, 3, 86},
                 {LocalId, -1, 120, 3, 9, 3, 7, 2, 75},
                 {104, -1, 90, 2, 7, 7, 6, 1, 63},
                 {105, -1, 60, 2, 5, 9, 4, 0, 52},
                 {106, -1, 40, 1, 3, 11, 3, 2, 41},
                 {107, -1, 20, 0, 2, 4, 2, 1, 30},
                 {108, -1, 0, 0, 0, 12, 1, 0, 20}});
        // Replaces the nickname Make built from the id. Index 2 is the local player, so names[2]
        // falls on that row.
        for (std::size_t i = 0; i < made.size(); ++i)
            made[i]->SetNickname(names[i]);
    }
    const char* names[12] = {"云端飞侠", "小熊快跑", "我是玩家", "气球猎手", "泡泡糖", "风之子",
                             "阿狸",     "星星点灯", "棉花糖",   "飞天猪",   "小丸子", "追风少年"};
};

TEST_F(ResultPicture, TheResultWithTheDoubleExperienceLine)
{
    MakeSoloRoom();
    GameResultUI* window = OpenResult(180, 2, 6, 1000);
    ASSERT_NE(window, nullptr);
    Seconds(0.5);
    Save("GameResultUI");
}

TEST_F(ResultPicture, TheResultAtTheTopLevelWithTheBonusTipHeld)
{
    Player* local = Make({LocalId});
    local->prepareInfo.skinEffectList = {{4, 15}};
    GameResultUI* window = OpenResult(300, 12, 29, 17920);
    ASSERT_NE(window, nullptr);
    Frame(2);
    Engine::GameObject* tip = uidriver::FindNamed(*window->gameObject(), "BonusTipButton");
    ASSERT_NE(tip, nullptr);
    // No pointer-up is ever queued, so the press taken up by the next frame still holds while Save
    // steps its own frames.
    Engine::Input::QueuePointerDown(0, uidriver::CentreOf(*tip->GetComponent<Engine::RectTransform>()));
    Frame();
    Save("GameResultUI_TopLevelTip");
}

TEST_F(ResultPicture, TheResultCountingDownToTheRefresh)
{
    MakeSoloRoom();
    GameResultUI* window = OpenResult(0, 11, 6, 1000);
    ASSERT_NE(window, nullptr);
    Save("GameResultUI_Countdown");
}

TEST_F(ResultPicture, TheSettlementOfAFullSoloRoom)
{
    MakeSoloRoom();
    gateproto::FriendInfo friendInfo;
    // Role 104 is the fourth player of the solo room, so exactly one row belongs to a friend.
    friendInfo.set_role_id(104);
    DataCenter::SocialData().AddCurrentFriend(friendInfo);
    // This window gets no Init call here; the coin gain is left on the blackboard before it opens.
    DataCenter::UIBlackBoard().divisionChangeInfo.newInfo.addCoin = 136;
    auto* window = Windows().ShowWindowWithName<GameSettlementUI>("GameSettlementUI");
    ASSERT_NE(window, nullptr);
    Save("GameSettlementUI");
}

TEST_F(ResultPicture, TheTeamRankingOfAFullTeamRoom)
{
    SelectRoom(2001);
    std::vector<Entry> entries;
    const int values[12] = {60, 35, 20, 10, 50, 30, 25, 5, 40, 15, 12, 8};
    for (int i = 0; i < 12; ++i) {
        const std::uint32_t id = i == 5 ? LocalId : static_cast<std::uint32_t>(200 + i);
        // Teams are blocks of four: i / 4 + 1 gives 1, 2 and 3, with score sums 125, 110 and 75.
        // For i = 5 the entry is the local player in team 2 with score 30, 1 kill, 3 bursts, head
        // 6, division 6, 2 stars and 55 coins.
        entries.push_back({id, i / 4 + 1, values[i], i % 4, 3 + i % 5, static_cast<std::uint32_t>(i % 12 + 1),
                           1 + i % 13, i % 3, 40 + i * 3});
    }
    MakeAll(entries);
    for (std::size_t i = 0; i < made.size(); ++i)
        made[i]->SetNickname(names[i]);
    // The local player sits at index 5 here, not 2, so these two names are swapped to keep
    // names[2] on it.
    made[2]->SetNickname(names[5]);
    made[5]->SetNickname(names[2]);
    auto* window = Windows().ShowWindowWithName<GameTeamRankUI>("GameTeamRankUI");
    ASSERT_NE(window, nullptr);
    Save("GameTeamRankUI");
}

} // namespace
