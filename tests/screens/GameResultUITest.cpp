// The result window: the place, the experience line of the allowance, the
// level bar filling level by level, the bonus tip, and the hand-over to the
// division change window, the settlement or the lobby.
#include "ResultSupport.h"

#include "screens/battle/GameResultUI.h"
#include "shell/TimeFormater.h"

#include "engine/ClassRegistry.h"
#include "engine/Input.h"

#include <fstream>
#include <optional>

namespace {

using resulttest::ActiveSelf;
using resulttest::Entry;
using resulttest::LocalId;
using resulttest::TextOf;

// The fixture fixes the allowance at 3 battles with double experience out of 10 that count in all,
// which leaves 7 with normal experience. The expected texts such as "(1/3)" and "(6/7)" follow
// from these two numbers, so changing an override means changing those texts as well.
class GameResultUITest : public resulttest::ResultFixture {
protected:
    void SetUp() override
    {
        ResultFixture::SetUp();
        SelectRoom(1001);
        DefaultConfig::SetOverride("AddDoubleExpCount", "3");
        DefaultConfig::SetOverride("AddExpCount", "10");
    }
    void TearDown() override
    {
        // The overrides are dropped before the base fixture is torn down, so the numbers set here
        // do not reach tests of other fixtures.
        DefaultConfig::ClearOverrides();
        ResultFixture::TearDown();
    }

    // The change a result notice brings: experience and coins gained and the
    // battles counted towards the allowance.
    static DivisionChangeInfo Change(int addExp, int expCount = 0, int refresh = 0, int level = 1)
    {
        DivisionChangeInfo info;
        info.newInfo.addExp = addExp;
        info.newInfo.addCoin = 120;
        info.newInfo.expCount = expCount;
        info.newInfo.nextRefreshTime = refresh;
        // This level picks the row for the bonus tip, whereas the bar starts from the level stored
        // in DataCenter, which Open sets. A test of the tip has to pass it here.
        info.newInfo.level = level;
        return info;
    }
    // Opens the window as the battle screen does, at this level and experience.
    GameResultUI* Open(const DivisionChangeInfo& info, std::uint32_t level = 1, std::uint32_t experience = 0)
    {
        // Both values are those from before the battle. Init adds the gain to the stored
        // experience itself, so a test passes 50 with a gain of 230 and then finds 280. They must
        // therefore be stored before Init is called.
        DataCenter::MetaData().SetLevel(level);
        DataCenter::MetaData().Experience = experience;
        auto* window = Windows().ShowWindowWithName<GameResultUI>("GameResultUI");
        if (window != nullptr)
            window->Init(info);
        return window;
    }
    // The copy's window table with the division window's row replaced.
    std::string WindowTableWith(const std::string& divisionRow) const
    {
        // Binary mode leaves the line ends of the file as they are. The search includes the comma,
        // so another window whose name merely begins the same keeps its row. The replacement
        // begins with the same text, so the row can be found and replaced again on a later call.
        std::ifstream in(AssetRoot() / "Configs/Csv/C_csv/c_gui_windows.csv", std::ios::binary);
        std::string table, line;
        while (std::getline(in, line))
            table += (line.rfind("DivisionChangesUI,", 0) == 0 ? divisionRow : line) + "\n";
        return table;
    }
    static std::string Lines(const GameResultUI& w)
    {
        // Names the active lines in a fixed order with a space between them. Comparing the result
        // with a single name therefore also proves that the other three are hidden.
        std::string lines;
        for (const auto& [name, object] :
             {std::pair{"double", w.DoubleExp.Get()}, std::pair{"normal", w.NormalExp.Get()},
              std::pair{"time", w.TimeExp.Get()}, std::pair{"full", w.LevelFull.Get()}})
            if (ActiveSelf(object))
                lines += lines.empty() ? name : std::string(" ") + name;
        return lines;
    }
};

TEST_F(GameResultUITest, TheExperienceLineFollowsTheAllowance)
{
    struct Case {
        int room;
        int counted;
        int addExp;
        const char* line;
        const char* text;
        const char* value;
    };
    // With 3 double battles of 10, a count of 2 leaves 3 - 2 = 1, shown as "(1/3)", and the third
    // battle is still on the double line with none left. A count of 4 leaves 10 - 4 = 6 of the 7
    // normal ones. The two rows with count 4 differ only in the gain: without experience the
    // countdown shows, although the count is still below 10. The practice room borrows the double
    // line for its own text and leaves the value empty.
    const Case cases[] = {
        {1001, 2, 60, "double", "双倍经验剩余场次", "(1/3)"},   {1001, 3, 60, "double", "双倍经验剩余场次", "(0/3)"},
        {1001, 4, 60, "normal", "经验奖励剩余场次", "(6/7)"},   {1001, 10, 60, "normal", "经验奖励剩余场次", "(0/7)"},
        {1001, 4, 0, "time", "经验奖励恢复倒计时", "00:00:05"}, {1001, 11, 0, "time", "经验奖励恢复倒计时", "00:00:05"},
        {2001, 1, 80, "double", "双倍经验剩余场次", "(2/3)"},   {3001, 20, 0, "double", "练习场不获得经验", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.room) + " counted " + std::to_string(c.counted));
        SelectRoom(c.room);
        // Every case gets 5 seconds to the refresh, but only the countdown line may show them, as
        // "00:00:05".
        GameResultUI* window = Open(Change(c.addExp, c.counted, 5));
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(Lines(*window), c.line);
        const std::string line = c.line;
        const auto& text = line == "double"   ? window->DoubleText
                           : line == "normal" ? window->NormalText
                                              : window->ExpTimeText;
        const auto& value = line == "double"   ? window->DoubleValue
                            : line == "normal" ? window->NormalValue
                                               : window->ExpTimeValue;
        EXPECT_EQ(TextOf(text), c.text);
        EXPECT_EQ(TextOf(value), c.value);
        // The flag has to agree with the line shown.
        EXPECT_EQ(window->isShowTime, line == "time");
        Windows().HideWindowWithName("GameResultUI");
        Frame();
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(GameResultUITest, TheRefreshCountdownTicksOncePerSecondAndStopsAtZero)
{
    // No gain puts the window on the countdown line, which starts from 2 seconds.
    GameResultUI* window = Open(Change(0, 11, 2));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(TextOf(window->ExpTimeValue), "00:00:02");
    // The steps fall on both sides of a whole second: 0.9 s changes nothing, 1.1 s in all takes
    // one second off, 2.1 s takes the second one. The last 3 seconds show that it stays at zero
    // and does not run below it.
    Seconds(0.9);
    EXPECT_EQ(TextOf(window->ExpTimeValue), "00:00:02");
    Seconds(0.2);
    EXPECT_EQ(TextOf(window->ExpTimeValue), "00:00:01");
    Seconds(1.0);
    EXPECT_EQ(TextOf(window->ExpTimeValue), "00:00:00");
    Seconds(3.0);
    EXPECT_EQ(TextOf(window->ExpTimeValue), "00:00:00");
    // The remaining time is counted down in the window's own copy of the change, so that field
    // ends at zero together with the text.
    EXPECT_EQ(window->m_info.newInfo.nextRefreshTime, 0);
}

TEST_F(GameResultUITest, AGainOverTwoLevelBoundariesFillsTheBarTwiceAndRaisesTheStoredLevelTwice)
{
    // Level 1 at 50: 50 + 230 = 280 passes 100 (level 2) and 240 (level 3).
    GameResultUI* window = Open(Change(230, 1), 1, 50);
    ASSERT_NE(window, nullptr);
    // The stored experience takes the whole gain at once, while the level and the bar still stand
    // at the start and catch up frame by frame.
    EXPECT_EQ(DataCenter::MetaData().Experience, 280u);
    EXPECT_EQ(TextOf(window->ExpLevel), "1");
    EXPECT_EQ(TextOf(window->SliderExpText), "50/100");
    EXPECT_FLOAT_EQ(window->processExpSlider->Value(), 0.5f);
    std::vector<std::string> levels{TextOf(window->ExpLevel)};
    int resets = 0;
    float last = window->processExpSlider->Value();
    // The texts are sampled on every frame and only changes are kept, so a level that was jumped
    // over would be missing from the list.
    for (int frame = 0; frame < 60 * 5; ++frame) {
        Frame();
        if (levels.back() != TextOf(window->ExpLevel))
            levels.push_back(TextOf(window->ExpLevel));
        // The value can only drop when a full bar starts again for the next level, so each drop
        // counts one boundary passed: two here, at 100 and at 240.
        if (window->processExpSlider->Value() < last)
            ++resets;
        last = window->processExpSlider->Value();
    }
    EXPECT_EQ(levels, (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(resets, 2);
    EXPECT_EQ(DataCenter::MetaData().Level(), 3u);
    // 280 - 240 = 40 into level 3, whose span is 180.
    EXPECT_EQ(TextOf(window->SliderExpText), "40/180");
    EXPECT_NEAR(window->processExpSlider->Value(), 40.0f / 180.0f, 1e-5);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// The level rises with the bar; leaving before it has finished still leaves
// the level the experience gives.
TEST_F(GameResultUITest, LeavingBeforeTheBarHasFinishedStillSetsTheLevelTheExperienceGives)
{
    for (const char* button : {"Skip", "Continue"}) {
        SCOPED_TRACE(button);
        // A gain of 700 from nothing is too much for the bar to run through in one frame, so both
        // buttons are pressed with the stored level still at 1.
        GameResultUI* window = Open(Change(700, 1), 1, 0);
        ASSERT_NE(window, nullptr);
        Frame();
        EXPECT_EQ(DataCenter::MetaData().Level(), 1u);
        ASSERT_TRUE(uidriver::TapBound(*window->gameObject(), button));
        EXPECT_EQ(DataCenter::MetaData().Level(), 5u); // 640 <= 700 < 900
        // Leaving early sets the level only; the gain was added when the window opened and must
        // not be added a second time.
        EXPECT_EQ(DataCenter::MetaData().Experience, 700u);
        Windows().HideAllWindow();
        Frame();
    }
}

TEST_F(GameResultUITest, AtTheTopLevelTheBarIsFullWithMaxAndNoExperienceLine)
{
    // This is the first counted battle with a gain, which at a lower level would show the double
    // line. At the top level the full line takes its place.
    GameResultUI* window = Open(Change(500, 1), 29, 17920);
    ASSERT_NE(window, nullptr);
    EXPECT_FLOAT_EQ(window->processExpSlider->Value(), 1.0f);
    EXPECT_EQ(TextOf(window->SliderExpText), "MAX");
    EXPECT_EQ(Lines(*window), "full");
    // With no next level there is nothing to fill towards, so curpl stays null and the bar does
    // not move afterwards.
    EXPECT_EQ(window->curpl, nullptr);
    Seconds(2.0);
    EXPECT_EQ(DataCenter::MetaData().Level(), 29u);
    EXPECT_EQ(TextOf(window->SliderExpText), "MAX");
}

TEST_F(GameResultUITest, ReachingTheTopLevelStopsTheBarAtMax)
{
    // The gain takes the experience to 18740, enough to reach level 29 while the bar is running.
    // The double line shows until then, and the switch to the full line has to happen on arrival
    // and not just when the window opens.
    GameResultUI* window = Open(Change(2000, 1), 28, 16740);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Lines(*window), "double");
    Seconds(3.0);
    EXPECT_EQ(DataCenter::MetaData().Level(), 29u);
    EXPECT_EQ(TextOf(window->ExpLevel), "29");
    EXPECT_EQ(TextOf(window->SliderExpText), "MAX");
    EXPECT_EQ(Lines(*window), "full");
    EXPECT_FLOAT_EQ(window->processExpSlider->Value(), 1.0f);
}

// Two levels needing the same experience, and a level without a row: the
// bar passes the first at once and the window shows what it can.
TEST_F(GameResultUITest, AZeroLevelSpanIsPassedAtOnceAndAMissingLevelRowLeavesTheBar)
{
    // Levels 2 and 3 both start at 100, which makes the span of level 2 zero, and there is no row
    // for level 5.
    WriteTable("Configs/Csv/B_csv/b_player_levels", "player_level,need_exp,coin_bonus,friend_bonus\n"
                                                    "l,e,c,f\n1,0,0,0\n2,100,10,0\n3,100,20,0\n4,300,30,0\n"
                                                    "6,500,50,0\n7,600,60,0\n");
    // The level list has to be dropped after the table is written, so that the rows above are the
    // ones used.
    resulttest::ForgetLevelList();
    GameResultUI* window = Open(Change(150, 1, 0, 2), 2, 100);
    ASSERT_NE(window, nullptr);
    // A span of 100 - 100 = 0 cannot be divided by. The bar counts as full and the text reads
    // "0/0" until the next level is taken.
    EXPECT_FLOAT_EQ(window->processExpSlider->Value(), 1.0f);
    EXPECT_EQ(TextOf(window->SliderExpText), "0/0");
    Seconds(2.0);
    EXPECT_EQ(DataCenter::MetaData().Level(), 3u);
    // 100 + 150 = 250 in all; level 3 runs from 100 to 300, so the bar stands at 150 of 200.
    EXPECT_EQ(TextOf(window->SliderExpText), "150/200");
    Windows().HideWindowWithName("GameResultUI");
    Frame();

    // Level 4 has no row 5 after it: no bar, no fill, no level rise.
    window = Open(Change(100, 1, 0, 5), 4, 300);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->curpl, nullptr);
    EXPECT_EQ(TextOf(window->SliderExpText), "0/0"); // as the template has it
    EXPECT_EQ(TextOf(window->TipLevelValue), "0%");  // no row for level 5 either
    EXPECT_EQ(TextOf(window->AddProportionValue), "0%");
    Seconds(2.0);
    EXPECT_EQ(DataCenter::MetaData().Level(), 4u);
    ASSERT_TRUE(uidriver::TapBound(*window->gameObject(), "Skip"));
    // Skip sets the level from the experience, here 300 + 100 = 400. That is past the row of level
    // 4 but short of the 500 of level 6, so the level stays at 4 although the row between is
    // absent.
    EXPECT_EQ(DataCenter::MetaData().Level(), 4u);
}

TEST_F(GameResultUITest, ThePlaceIsThePlayersOrItsTeamsOrZeroWithoutTheBattle)
{
    // The third number decides the place: 70, 50, 30, 20, which puts the local player third. The
    // same players are ranked again by team further down, where team 1 gets 50 + 20 = 70.
    MakeAll({{7, 1, 50}, {LocalId, 2, 30}, {9, 1, 20}, {10, 3, 70}});
    GameResultUI* window = Open(Change(10, 1));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(TextOf(window->title), "个人排名");
    EXPECT_EQ(TextOf(window->ranktxt), "3");
    EXPECT_EQ(TextOf(window->ExpValue), "10");
    EXPECT_EQ(TextOf(window->GoldValue), "x120");
    Windows().HideWindowWithName("GameResultUI");
    Frame();

    SelectRoom(2001); // teams: 1 has 70, 3 has 70, 2 has 30
    window = Open(Change(10, 1));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(TextOf(window->title), "队伍排名");
    // Teams 1 and 3 are level at 70 and still take a place each, so the local team with 30 is
    // third and not second.
    EXPECT_EQ(TextOf(window->ranktxt), "3");
    Windows().HideWindowWithName("GameResultUI");
    Frame();

    // Without the battle there are no players to rank. The window must still open, with "0" as the
    // place and no error logged.
    UnloadBattle();
    window = Open(Change(10, 1));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(TextOf(window->ranktxt), "0");
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(GameResultUITest, TheBonusTipAddsTheLevelAndSkinBonusesAndShowsWhileHeld)
{
    Player* local = Make({LocalId});
    // The bonuses are in tenths of a percent. Only the entries with 4 count and they add up: 15 +
    // 5 = 20 gives 2%, while the 100 of the entry with 2 is left out. The level adds 10, or 1%,
    // for a total of 3%.
    local->prepareInfo.skinEffectList = {{4, 15}, {2, 100}, {4, 5}};
    GameResultUI* window = Open(Change(10, 1, 0, 2)); // level 2: coin bonus 10
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(TextOf(window->TipExteriorValue), "2%");
    EXPECT_EQ(TextOf(window->TipLevelValue), "1%");
    EXPECT_EQ(TextOf(window->AddProportionValue), "3%");
    // A whole number is shown without decimals, but a fraction must be kept.
    EXPECT_EQ(GameResultUI::Percent(15 * 0.1f), "1.5%");

    Frame(2);
    EXPECT_FALSE(ActiveSelf(window->TipObj.Get()));
    Engine::GameObject* tipButton = uidriver::FindNamed(*window->gameObject(), "BonusTipButton");
    ASSERT_NE(tipButton, nullptr);
    const Engine::Vector2 at = uidriver::CentreOf(*tipButton->GetComponent<Engine::RectTransform>());
    // Press and release are queued apart, with a frame after each, because the tip is visible only
    // between them and a complete tap would leave no moment to look. The queued event takes effect
    // during the frame.
    Engine::Input::QueuePointerDown(0, at);
    Frame();
    EXPECT_TRUE(ActiveSelf(window->TipObj.Get()));
    Engine::Input::QueuePointerUp(0, at);
    Frame();
    EXPECT_FALSE(ActiveSelf(window->TipObj.Get()));
}

// A stand-in for the division change window, recording what it was given.
class ResultDivisionStandIn : public GUI_Window {
public:
    // The window system creates the window object, so the test reads what it was given through
    // this static. It outlives a single window and has to be reset before each case; an empty
    // value means that Init was not called.
    static inline std::optional<DivisionChangeInfo> given;
    void Init(const DivisionChangeInfo& info) { given = info; }
};

TEST_F(GameResultUITest, ContinueHandsOverByRoomTypeAndPastAMissingDivisionWindow)
{
    struct Case {
        int room;
        bool standIn;
        const char* opened;
    };
    // Without a division window the room type decides: the team room goes to the team ranking, the
    // other two to the settlement. When the window can be opened, it comes first for rooms 1001
    // and 2001 alike.
    const Case cases[] = {
        {3001, false, "GameSettlementUI"}, {1001, false, "GameSettlementUI"}, {2001, false, "GameTeamRankUI"},
        {1001, true, "DivisionChangesUI"}, {2001, true, "DivisionChangesUI"},
    };
    // The template written below names this class, so the class is registered before anything
    // loads that template. Init is registered by name along with it.
    Engine::ClassRegistry::Register<ResultDivisionStandIn>("ResultDivisionStandIn")
        .Inherit<GUI_Window>()
        .Method("Init", &ResultDivisionStandIn::Init);
    WriteAsset("GUI/UIPrefab/ResultDivisionStandIn.json",
               R"({"format": 1, "object": {"name": "ResultDivisionStandIn", "components": [)"
               R"({"class": "RectTransform"}, {"class": "ResultDivisionStandIn"}]}})");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.room) + (c.standIn ? " with" : " without") + " a division window");
        // The window table names the stand-in, or a template that is not there.
        const char* row = c.standIn ? "DivisionChangesUI,ResultDivisionStandIn,ResultDivisionStandIn"
                                    : "DivisionChangesUI,ResultDivisionMissing,ResultDivisionMissing";
        // The order matters: the table is written, the copy already read is unloaded, and only
        // then is the window list loaded again. Loading before unloading could bring back the rows
        // of the case before.
        WriteTable("Configs/Csv/C_csv/c_gui_windows", WindowTableWith(row));
        Engine::Resources::UnloadUnusedAssets(); // the window table was read at set-up
        Windows().LoadWindowInfo();
        ResultDivisionStandIn::given.reset();
        errors.clear();
        SelectRoom(c.room);
        DivisionChangeInfo change = Change(10, 1);
        change.starChange = -1;
        GameResultUI* window = Open(change);
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(uidriver::TapBound(*window->gameObject(), "Continue"));
        Frame();
        // The whole list is compared, so this also checks that the result window itself has
        // closed.
        EXPECT_EQ(ShownNames(), std::vector<std::string>{c.opened});
        if (c.standIn) {
            ASSERT_TRUE(ResultDivisionStandIn::given.has_value()) << (errors.empty() ? "" : errors.front());
            EXPECT_EQ(ResultDivisionStandIn::given->starChange, -1);
            EXPECT_TRUE(errors.empty()) << errors.front();
        } else {
            EXPECT_FALSE(ResultDivisionStandIn::given.has_value());
            // The practice room never asks for it; the others log its absence.
            EXPECT_EQ(errors.size(), c.room == 3001 ? 0u : 1u);
        }
        // Continue only moves on to another window; no scene is loaded yet, unlike with Skip.
        EXPECT_TRUE(LoadingSteps().empty());
        Windows().HideAllWindow();
        Frame();
    }
    errors.clear();
}

TEST_F(GameResultUITest, SkipGoesBackToTheLobbyScene)
{
    GameResultUI* window = Open(Change(10, 1));
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(uidriver::TapBound(*window->gameObject(), "Skip"));
    Frame();
    EXPECT_EQ(Shown("GameResultUI"), nullptr);
    // The lobby scene is the only step; no next round is asked for here.
    EXPECT_EQ(LoadingSteps(), std::vector<std::string>{"scene Main"});
    EXPECT_TRUE(loading->IsLoading());
}

} // namespace
