// The division change window: the rule line, the star steps and division
// changes of a battle's star change, the top division's counter, the way on
// to the settlement windows, and what it does when content is missing.
#include "DivisionSupport.h"

#include "engine/Template.h"
#include "shell/PL_AsyncSceneLoader.h"
#include "shell/PL_Manager.h"
#include "ui/GUI_Tweener.h"

#include <filesystem>
#include <string>
#include <vector>

namespace {

using divisiontest::Change;
using divisiontest::TableWithTop;

// Each test opens the window through the fixture's Open, which sets the room type, shows the
// window and hands it a change through Init, then advances frames or seconds and reads what the
// window shows. Row and Top are two casts of the same ShownStars(), so one of them is null
// whenever the other display is up. Tables and templates are written before the Open that should
// read them. Tests that open the window repeatedly hide it and run a frame between cases. RunOut
// advances eight seconds, long enough for these changes to finish, and checks made before it look
// at a state on the way.
class DivisionChangesUITest : public divisiontest::DivisionFixture {};

TEST_F(DivisionChangesUITest, TheRuleLineNamesTheRuleOfTheRoomAndTheChange)
{
    struct Case {
        int roomType;
        int starChange;
        std::string line;
    };
    // Division 1: GainStarBase 1, LoseStarCondition 6, TeamGainStarBase 1,
    // TeamLoseStarCondition 3.
    const std::vector<Case> cases = {
        {1, 1, "名次出色，基础得星 1 颗，名列前茅另有奖励"},
        {1, -1, "名次低于第 5 名会掉星"},
        {1, 0, "本局星数不变，名次靠前可得 1 颗星"},
        {3, 0, "本局星数不变，名次靠前可得 1 颗星"},
        {2, 1, "队伍表现出色，获得 1 颗星"},
        {2, -1, "队伍名次低于第 2 名会掉星"},
        {2, 0, "本局星数不变，队伍获胜可得 1 颗星"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("room " + std::to_string(c.roomType) + ", change " + std::to_string(c.starChange));
        // The new star count follows from the change, so -1 goes from 1 to 0 and +1 from 1 to 2.
        // Both stay inside the three stars of division 1, and no division change mixes into the
        // rule line.
        auto* window = Open(Change(1, 1, 1, 1 + c.starChange, c.starChange), c.roomType);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(TextOf(window->tipTxt), c.line);
        Windows().HideAllWindow();
        Frame();
    }
    // The message after << is evaluated only when the check fails, so front() is not called on an
    // empty list. The same form ends many tests below.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(DivisionChangesUITest, TheOldDivisionShowsWithItsNameIconAndStars)
{
    // No frame runs between Open and the checks, so they see the old state: one star lit, although
    // the change leads to two.
    auto* window = Open(Change(2, 1, 2, 2, 1));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(TextOf(window->divisionTxt), "青铜 II");
    EXPECT_TRUE(IconShown(*window));
    ASSERT_NE(window->divisionIcon->GetSprite(), nullptr);
    EXPECT_EQ(window->divisionIcon->GetSprite()->name, "Rank_Bronze_2");
    ASSERT_NE(Row(*window), nullptr);
    // Entry 0 is the row of three, the length that division 2 needs.
    EXPECT_EQ(RowEntry(*window), 0);
    EXPECT_EQ(LitStars(*Row(*window)), 1);
    // Without a division change there is no change animation.
    EXPECT_EQ(window->ChangeAnimation(), nullptr);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// The star steps of a change, run to the end of the animation.
TEST_F(DivisionChangesUITest, TheStarChangeRunsOneStarAtATimeAcrossDivisions)
{
    struct Case {
        const char* what;
        DivisionChangeInfo info;
        int endDivision;
        int endLit;
        std::string endName;
        bool iconShown;
    };
    // In the second case the first star fills the row (3 of 3), the next step moves to division 2
    // with an empty row, and the remaining star makes 1. In the third case the row is already
    // empty, so division 1 comes up with 3 lit and loses one, leaving 2. The icon ends hidden in
    // the two cases that cross divisions, because the change animation hides it and nothing brings
    // it back.
    const std::vector<Case> cases = {
        {"a star won within the division", Change(1, 2, 1, 3, 1), 1, 3, "青铜 III", true},
        {"a full row changes to the next division, which starts empty", Change(1, 2, 2, 1, 2), 2, 1, "青铜 II", false},
        {"an empty row changes to the lower division, which starts full", Change(2, 0, 1, 2, -1), 1, 2, "青铜 III",
         false},
        {"two stars lost within the division", Change(2, 3, 2, 1, -2), 2, 1, "青铜 II", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* window = Open(c.info);
        ASSERT_NE(window, nullptr);
        RunOut();
        EXPECT_EQ(window->ShownDivision().csvId, c.endDivision);
        ASSERT_NE(Row(*window), nullptr);
        // m_curStar is the row's own count, while LitStars counts the star objects that look lit.
        // Checking both catches a count that moved without its picture, or the reverse.
        EXPECT_EQ(Row(*window)->m_curStar, c.endLit);
        EXPECT_EQ(LitStars(*Row(*window)), c.endLit);
        EXPECT_EQ(window->ChangeStarsLeft(), 0);
        EXPECT_EQ(TextOf(window->divisionTxt), c.endName);
        EXPECT_EQ(IconShown(*window), c.iconShown);
        // No delayed call may be left on the window once the last star has moved, or a further
        // step would follow.
        EXPECT_FALSE(window->IsInvoking());
        Windows().HideAllWindow();
        Frame();
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(DivisionChangesUITest, APromotionLightsTheLastStarThenChangesTheDivisionWithItsAnimation)
{
    auto* window = Open(Change(1, 2, 2, 1, 2));
    ASSERT_NE(window, nullptr);
    // The animation object exists as soon as the window has its change, but stays inactive under
    // divisionEffect until the division changes.
    Engine::GameObject* animation = window->ChangeAnimation();
    ASSERT_NE(animation, nullptr);
    EXPECT_EQ(animation->Name(), "LevelUp_Bronze");
    EXPECT_FALSE(animation->ActiveSelf());
    EXPECT_EQ(animation->transform()->Parent(), window->divisionEffect->transform());

    // Three frames, then the first step after the interval: star 3 of 3.
    Frame(3);
    Seconds(0.25);
    // Two stars were lit and one was added, so 3 of 3 are lit and 1 of the 2 won stars is left. A
    // full row does not change the division by itself; that waits for the next step, so division 1
    // is still shown.
    EXPECT_EQ(Row(*window)->m_curStar, 3);
    EXPECT_EQ(window->ChangeStarsLeft(), 1);
    EXPECT_EQ(window->ShownDivision().csvId, 1);
    EXPECT_FALSE(animation->ActiveSelf());
    // The effect ends, the next step finds the row full and the division
    // changes: the animation shows and the name turns into the new one.
    Seconds(1.0);
    EXPECT_TRUE(animation->ActiveSelf());
    EXPECT_FALSE(IconShown(*window));
    EXPECT_EQ(TextOf(window->divisionTxt), "青铜 II");
    RunOut();
    EXPECT_EQ(window->ShownDivision().csvId, 2);
    EXPECT_EQ(Row(*window)->m_curStar, 1);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// A row changes one star per call, whatever the change, and runs the
// callback only for a change it took, once its effect has ended.
TEST_F(DivisionChangesUITest, ARowTakesOneStarPerCallAndRefusesWhatItCannotTake)
{
    // A change of 0 keeps the window from taking steps of its own on the star objects that the row
    // below drives.
    auto* window = Open(Change(1, 0, 1, 0, 0));
    ASSERT_NE(window, nullptr);
    // A second StarsGroup is built over the window's three-star row, so that StarEffect can be
    // called directly without the window's chain of steps.
    DivisionChanges::StarsGroup row(window->groupParents[0].Get());
    ASSERT_EQ(row.m_stars.size(), 3u);
    struct Case {
        int lit;
        int dif;
        bool taken;
        int litAfter;
    };
    // The sign gives the direction and the size is ignored: 1 lit with a change of 3 gives 2, and
    // 1 lit with -2 gives 0. A change of 0, a gain on a full row and a loss on an empty row are
    // refused. Reset limits its argument to the row's length, so 9 becomes 3 and a loss then
    // leaves 2.
    const std::vector<Case> cases = {
        {1, 3, true, 2}, {1, -2, true, 0}, {1, 0, false, 1}, {3, 1, false, 3}, {0, -1, false, 0}, {9, -1, true, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("lit " + std::to_string(c.lit) + ", change " + std::to_string(c.dif));
        row.Reset(c.lit);
        // The callback holds a reference to this local, so the effect has to end within the
        // iteration, which the second of running time below provides.
        int called = 0;
        EXPECT_EQ(row.StarEffect([&called] { ++called; }, c.dif), c.taken);
        // The count moves during the call itself; only the callback waits for the effect.
        EXPECT_EQ(row.m_curStar, c.litAfter);
        EXPECT_EQ(called, 0); // not before the effect has run
        Seconds(1.0);
        EXPECT_EQ(called, c.taken ? 1 : 0);
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(DivisionChangesUITest, NoStarMovesWithoutAChange)
{
    auto* window = Open(Change(2, 2, 2, 2, 0));
    ASSERT_NE(window, nullptr);
    RunOut();
    ASSERT_NE(Row(*window), nullptr);
    EXPECT_EQ(Row(*window)->m_curStar, 2);
    // Both effects have to stay inactive on each star, since a won or lost star would leave a
    // trace there even if the total came out the same.
    for (const auto& star : Row(*window)->m_stars) {
        EXPECT_FALSE(star.highLightEffect->ActiveSelf());
        EXPECT_FALSE(star.disappearEffect->ActiveSelf());
    }
    EXPECT_EQ(TextOf(window->tipTxt), "本局星数不变，名次靠前可得 1 颗星");
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(DivisionChangesUITest, ADivisionUsesTheRowOfItsStarsOrTheLastRow)
{
    // The table is written before the first Open, so the divisions used here get their star needs
    // from it.
    WriteTable("Configs/Csv/B_csv/b_division_temlate", TableWithTop);
    struct Case {
        int division;
        int entry;
    };
    // Divisions of 3, 3, 4 and 7 stars; the template has rows of 3 to 7.
    const std::vector<Case> cases = {{1, 0}, {2, 0}, {3, 1}, {4, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE("division " + std::to_string(c.division));
        auto* window = Open(Change(c.division, 1, c.division, 1, 0));
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(RowEntry(*window), c.entry);
        EXPECT_TRUE(window->groupParents[static_cast<std::size_t>(c.entry)]->ActiveSelf());
        Windows().HideAllWindow();
        Frame();
    }
    // With fewer rows than a division needs, its last row.
    auto* window = Open(Change(4, 6, 4, 6, 0));
    ASSERT_NE(window, nullptr);
    // Only the rows of three and four stars remain. Open has already chosen a row for division 4,
    // so Init has to run again to choose from the shortened list: 7 stars are needed, entry 1 is
    // the last one, and the 6 stars are cut to its 4.
    window->groupParents.resize(2);
    window->Init(Change(4, 6, 4, 6, 0));
    EXPECT_EQ(RowEntry(*window), 1);
    EXPECT_EQ(Row(*window)->m_curStar, 4); // at most the stars of the row
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(DivisionChangesUITest, StarsWonInTheTopDivisionRaiseTheCounterOnceAfterTheAnimation)
{
    WriteTable("Configs/Csv/B_csv/b_division_temlate", TableWithTop);
    // Old and new division are both 5, whose need of -1 selects the star with a counter in place
    // of a row.
    auto* window = Open(Change(5, 4, 5, 7, 3));
    ASSERT_NE(window, nullptr);
    const auto* top = Top(*window);
    ASSERT_NE(top, nullptr);
    // The counter starts from the old count, not from the 7 it will reach.
    EXPECT_EQ(TextOf(top->starCountTxt), "4");
    EXPECT_TRUE(top->star.normal->ActiveSelf());
    // A change within the top division has a change animation too, whereas one within an ordinary
    // division has none.
    Engine::GameObject* animation = window->ChangeAnimation();
    ASSERT_NE(animation, nullptr);
    EXPECT_EQ(animation->Name(), "LevelUp_King");

    // The change animation plays first, with the icon hidden; the counter
    // waits for its end.
    Frame(4);
    EXPECT_TRUE(animation->ActiveSelf());
    EXPECT_FALSE(IconShown(*window));
    EXPECT_FALSE(top->addEffect->ActiveSelf());
    RunOut();
    // The three stars arrive in a single step: one "+3" effect, and the counter goes from 4 to 7.
    // A row would need three steps for the same change.
    EXPECT_TRUE(top->addEffect->ActiveSelf());
    EXPECT_EQ(top->addEffect->GetComponent<Engine::Text>()->GetText(), "+3");
    EXPECT_EQ(TextOf(top->starCountTxt), "7");
    EXPECT_EQ(top->m_curStar, 7);
    EXPECT_EQ(window->ChangeStarsLeft(), 0);
    EXPECT_FALSE(window->IsInvoking());
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(DivisionChangesUITest, StarsLostInTheTopDivisionLowerTheCounterWithTheSignedChange)
{
    WriteTable("Configs/Csv/B_csv/b_division_temlate", TableWithTop);
    auto* window = Open(Change(5, 4, 5, 2, -2));
    ASSERT_NE(window, nullptr);
    RunOut();
    const auto* top = Top(*window);
    ASSERT_NE(top, nullptr);
    // The effect text carries the sign of the change, and the counter drops by the whole amount at
    // once, 4 - 2 = 2.
    EXPECT_EQ(top->minusEffect->GetComponent<Engine::Text>()->GetText(), "-2");
    EXPECT_EQ(TextOf(top->starCountTxt), "2");
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// A promotion into the top division with no stars there: the new display
// takes no step (a change of 0), and the division change is shown once.
TEST_F(DivisionChangesUITest, APromotionIntoTheTopDivisionChangesTheDivisionOnce)
{
    WriteTable("Configs/Csv/B_csv/b_division_temlate", TableWithTop);
    // Six of the seven stars are lit, so the first won star fills the row and the step after it
    // finds the row full and changes to division 5, where the count is 0.
    auto* window = Open(Change(4, 6, 5, 0, 2));
    ASSERT_NE(window, nullptr);
    RunOut();
    EXPECT_EQ(window->ShownDivision().csvId, 5);
    EXPECT_NE(Top(*window), nullptr);
    EXPECT_EQ(TextOf(window->divisionTxt), "K");
    EXPECT_FALSE(window->IsInvoking());
    // A repeated division change would be scheduled only after the first had ended, so the window
    // gets three more seconds before the second check.
    Seconds(3.0);
    EXPECT_FALSE(window->IsInvoking());
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(DivisionChangesUITest, ContinueOpensTheSettlementOrTheTeamRanking)
{
    // Stand-ins for the windows that follow (plain windows of those names).
    WriteTable("Configs/Csv/C_csv/c_gui_windows",
               "WindowName,ClassName,PrefabName\nname,class,prefab\n"
               "DivisionChangesUI,DivisionChangesUI,DivisionChangesUI\n"
               "GameSettlementUI,GUI_Window,NextStandIn\nGameTeamRankUI,GUI_Window,NextStandIn\n");
    WriteAsset("GUI/UIPrefab/NextStandIn.json",
               R"({"format": 1, "object": {"name": "NextStandIn", "layer": "UI", "components": [)"
               R"({"class": "RectTransform", "fields": {}}, {"class": "GUI_Window", "fields": {}}]}})");
    // The assets read earlier are dropped first, so that LoadWindowInfo reads the table just
    // written. That table replaces the whole window list, which is why it also has a row for
    // DivisionChangesUI itself.
    Engine::Resources::UnloadUnusedAssets();
    Windows().LoadWindowInfo();
    struct Case {
        int roomType;
        const char* next;
    };
    // Rooms 1 and 3 lead to the settlement, room 2 to the team ranking. Room 0 has no following
    // window, so the change window closes and nothing opens.
    const std::vector<Case> cases = {{1, "GameSettlementUI"}, {3, "GameSettlementUI"}, {2, "GameTeamRankUI"}, {0, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE("room " + std::to_string(c.roomType));
        auto* window = Open(Change(1, 1, 1, 2, 1), c.roomType);
        ASSERT_NE(window, nullptr);
        Frame(5);
        // The button is pressed without running the animation out first, so leaving the window
        // does not depend on the star steps being over.
        window->continueBnt->Press();
        Frame();
        EXPECT_EQ(Shown(DivisionChangesUI::WindowName), nullptr);
        // An empty name stands for an empty list. Comparing the complete list of shown windows
        // also catches a second window opened by mistake.
        const std::vector<std::string> expected =
            std::string(c.next).empty() ? std::vector<std::string>{} : std::vector<std::string>{c.next};
        EXPECT_EQ(ShownNames(), expected);
        Windows().HideAllWindow();
        Frame();
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(DivisionChangesUITest, SkipHidesTheWindowMidwayAndLoadsTheLobby)
{
    // Skip hands its scene load to the progress loading manager, so one has to exist before the
    // tap.
    auto* loaderObject = Engine::GameObject::Create("PL_Manager");
    auto* loading = loaderObject->AddComponent<ProgressLoading::PL_Manager>();
    auto* window = Open(Change(1, 2, 2, 1, 2));
    ASSERT_NE(window, nullptr);
    Frame(3);
    // By now the first of the two stars has been added and the division change is still to come,
    // so the skip lands in the middle of the chain.
    Seconds(0.3);
    ASSERT_TRUE(uidriver::TapBound(*window->gameObject(), "Skip"));
    Frame();
    EXPECT_EQ(Shown(DivisionChangesUI::WindowName), nullptr);
    ASSERT_EQ(loading->Processors().size(), 1u);
    // The manager keeps its processors by a base type; the cast proves that the queued one is a
    // scene loader before its scene name is read.
    auto* scene = dynamic_cast<ProgressLoading::PL_AsyncSceneLoader*>(loading->Processors()[0].get());
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->SceneName, "Main");
    Seconds(1.0);
    // Exactly one load is expected, and the scene named Main arrives here as index 1.
    EXPECT_EQ(loadedScenes, std::vector<int>{1});
    Engine::Destroy(loaderObject);
    Frame();
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(DivisionChangesUITest, TheTemplatePreviewRunsTheChangeItsValuesDescribe)
{
    auto* window = Open(Change(1, 0, 1, 0, 0));
    ASSERT_NE(window, nullptr);
    window->test(); // not a preview template: nothing
    EXPECT_EQ(window->Info().starChange, 0);
    // isTest is what lets test() act. The pairs hold a division and its stars, so these values
    // describe the promotion from division 1 with 2 stars to division 2 with 1.
    window->isTest = true;
    window->t_olddata = {1, 2};
    window->t_newdata = {2, 1};
    window->t_changeStar = 2;
    window->test();
    EXPECT_EQ(window->Info().oldInfo.csvId, 1);
    EXPECT_EQ(window->Info().newInfo.csvId, 2);
    // The preview values give only division, stars and change; these three fields are filled in
    // without them.
    EXPECT_EQ(window->Info().newInfo.nextRefreshTime, 3600);
    EXPECT_EQ(window->Info().newInfo.expCount, 60);
    EXPECT_EQ(window->Info().newInfo.level, 1);
    RunOut();
    EXPECT_EQ(window->ShownDivision().csvId, 2);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// Missing content skips its field or goes straight on.
TEST_F(DivisionChangesUITest, AnUnknownDivisionRowLeavesItsFieldsAndTheWindowStillLeads)
{
    // Neither 77 nor 78 is in the division table, so there is no rule text and no animation name
    // to use. The chain still has to end on division 78 with no call pending, and the continue
    // button has to close the window.
    auto* window = Open(Change(77, 1, 78, 0, -1));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(TextOf(window->tipTxt), "");
    EXPECT_EQ(window->ChangeAnimation(), nullptr);
    RunOut();
    EXPECT_EQ(window->ShownDivision().csvId, 78);
    EXPECT_FALSE(window->IsInvoking());
    window->continueBnt->Press();
    Frame();
    EXPECT_EQ(Shown(DivisionChangesUI::WindowName), nullptr);
}

TEST_F(DivisionChangesUITest, AMissingChangeAnimationGoesStraightToTheNextDivision)
{
    // The file has to go before Open, because the window makes its change animation when it
    // receives the change.
    std::filesystem::remove(AssetRoot() / "Division/LevelUp_Bronze.json");
    auto* window = Open(Change(1, 2, 2, 1, 2));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->ChangeAnimation(), nullptr);
    RunOut();
    EXPECT_EQ(window->ShownDivision().csvId, 2);
    EXPECT_EQ(Row(*window)->m_curStar, 1);
    EXPECT_EQ(TextOf(window->divisionTxt), "青铜 II");
    // The failed load is reported once, with the path it looked for; the later division change
    // does not report it again.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Division/LevelUp_Bronze"), std::string::npos) << errors[0];
}

TEST_F(DivisionChangesUITest, AChangeAnimationWithoutItsOwnTweenerIsRefusedAndTheChainGoesOn)
{
    // The only tweener sits on the child Glow. The window wants one on the animation's root
    // object, whose end tells it to go on, so this template is refused although it loads.
    WriteAsset("Division/LevelUp_Bronze.json",
               R"({"format": 1, "object": {"name": "LevelUp_Bronze", "components": [)"
               R"({"class": "RectTransform", "fields": {}}], "children": [{"name": "Glow", "components": [)"
               R"({"class": "RectTransform", "fields": {}}, {"class": "GUI_TweenScale", "enabled": false,)"
               R"( "fields": {"duration": 0.5}}]}]}})");
    auto* window = Open(Change(1, 2, 2, 1, 2));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->ChangeAnimation(), nullptr);
    RunOut();
    // The refusal takes the same way on as a missing file: the division changes without an
    // animation and the remaining star is still added.
    EXPECT_EQ(window->ShownDivision().csvId, 2);
    EXPECT_EQ(Row(*window)->m_curStar, 1);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("no tweener"), std::string::npos) << errors[0];
}

TEST_F(DivisionChangesUITest, AWindowTemplateWithAnEffectWithoutItsTweenerIsRefused)
{
    struct Case {
        const char* effectPath;
        const char* tweener;
    };
    // Paths below the window, as the template's generator lays them out.
    const std::vector<Case> cases = {
        {"Panel/StarArea/Stars_5/Star_03/HighLight_Effect", "GUI_TweenScale"},
        {"Panel/StarArea/LastGrade/CountReduce_Effect", "GUI_TweenAlpha"},
        {"Panel/Division/DivisionName", "GUI_TweenAlpha"},
    };
    const std::filesystem::path file = AssetRoot() / "GUI/UIPrefab/DivisionChangesUI.json";
    std::string original;
    {
        // The inner scope closes the file before the loop writes to the same path. The text is
        // read once, so each case starts from the undamaged template and lacks the tweeners of one
        // object only.
        std::ifstream in(file);
        original.assign(std::istreambuf_iterator<char>(in), {});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.effectPath);
        auto doc = nlohmann::json::parse(original);
        nlohmann::json* object = &doc["object"];
        std::string rest = c.effectPath;
        // Each turn takes one name off the path and goes down to the child of that name:
        // "Panel/Division/DivisionName" gives Panel, then Division, then DivisionName. If no child
        // matches, object stays on the parent and the check at the end of the turn fails.
        while (!rest.empty()) {
            const std::string name = rest.substr(0, rest.find('/'));
            rest = rest.find('/') == std::string::npos ? "" : rest.substr(rest.find('/') + 1);
            for (auto& child : (*object)["children"])
                if (child["name"] == name)
                    object = &child;
            ASSERT_EQ((*object)["name"], name);
        }
        auto& components = (*object)["components"];
        // rfind with position 0 matches only at the start, so components whose class begins with
        // GUI_Tween are erased. erase returns the next position, which is why the loop header does
        // not advance by itself.
        for (auto it = components.begin(); it != components.end();)
            it = (*it)["class"].get<std::string>().rfind("GUI_Tween", 0) == 0 ? components.erase(it) : it + 1;
        WriteAsset("GUI/UIPrefab/DivisionChangesUI.json", doc.dump());
        // Without this the window could be made from the template already in memory instead of the
        // file just written.
        Engine::Resources::UnloadUnusedAssets();
        // Errors of the previous case are dropped, so the last entry checked below belongs to this
        // one.
        errors.clear();
        // A window whose template lacks a needed tweener is not shown at all; the error names the
        // object by its path below the window.
        EXPECT_EQ(Open(Change(1, 1, 1, 2, 1)), nullptr);
        ASSERT_FALSE(errors.empty());
        EXPECT_NE(errors.back().find(c.effectPath), std::string::npos) << errors.back();
        Windows().HideAllWindow();
        Frame();
    }
}

} // namespace
