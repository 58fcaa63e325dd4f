// The mode guide: its pages from the guide-mode table, paging with the
// page buttons, the end button, the not-show-again switch, page lists with
// empty or hostile names, and the completion that may outlive its caller;
// and the two plain information windows.
#include "MainSupport.h"

#include "../ui/OffscreenPicture.h"

#include "assets/AssetManager.h"
#include "data/config/CSV_c_guide_mode.h"
#include "engine/PlayerPrefs.h"
#include "engine/Template.h"
#include "screens/lobby/GUI_ModeGuideItem.h"
#include "screens/lobby/ModeGuideUI.h"
#include "ui/GUI_ScrollItem.h"

#include <string>
#include <vector>

namespace {

using screentest::MainFixture;

constexpr const char* GuideTable = "Configs/Csv/C_csv/c_guide_mode";
constexpr const char* GuideHeader =
    "Id,RoomType,RoomTaskType,Prefab,DescriptionPrefabList\nid,type,task,prefab,pages\n";

class ModeGuideUITest : public MainFixture {
protected:
    // Opens the guide of room 1001 with that page list; the completion
    // counts into finished.
    ModeGuideUI* OpenGuide(const std::string& pages)
    {
        WriteTable(GuideTable, std::string(GuideHeader) + "1001,1,1,ModeGuideUI," + pages + "\n");
        Engine::Resources::UnloadUnusedAssets();
        DataCenter::UIBlackBoard().SetSelectedRoomId(1001);
        ModeGuideUI::CheckModeGuide([this] { ++finished; });
        Frame(3);
        return Shown<ModeGuideUI>("ModeGuideUI");
    }
    // The page shown in the slot of that page index (none while its slot is
    // outside the view).
    static GUI_ModeGuideItem* Page(ModeGuideUI& guide, int index)
    {
        GUI_ScrollItem* slot = guide.GridLayoutHelper->GetAtIndex(index);
        return slot != nullptr ? dynamic_cast<GUI_ModeGuideItem*>(slot->LogicObject()) : nullptr;
    }
    // Taps the page's next or previous button and lets the glide end.
    void Turn(GUI_ModeGuideItem& page, const char* method)
    {
        ASSERT_TRUE(uidriver::TapBound(*page.gameObject(), method));
        Frame(40);
    }

    int finished = 0;
};

TEST_F(ModeGuideUITest, ThreePagesHaveTheirButtonsAndTheEndButtonShowsOnTheLastPage)
{
    ModeGuideUI* guide = OpenGuide("ModeGuide_Score_01|ModeGuide_Score_02|ModeGuide_Crown_01");
    ASSERT_NE(guide, nullptr);
    ASSERT_EQ(guide->GridLayoutHelper->ItemCount(), 3);
    struct Expect {
        bool pre, post, end;
    };
    const Expect expected[] = {{false, true, false}, {true, true, false}, {true, false, true}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        GUI_ModeGuideItem* page = Page(*guide, i);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(guide->SlipFocus->_CurrentFocusIndex, i);
        EXPECT_EQ(page->PreButtonObject->ActiveSelf(), expected[i].pre);
        EXPECT_EQ(page->PostButtonObject->ActiveSelf(), expected[i].post);
        EXPECT_EQ(guide->EndButtonObject->ActiveSelf(), expected[i].end);
        ASSERT_NE(page->DescriptionContent(), nullptr);
        EXPECT_EQ(page->DescriptionContent()->Name(), guide->GuideDescriptionArray()[static_cast<std::size_t>(i)]);
        if (i < 2)
            Turn(*page, "OnRightButtonClicked");
    }
    // Back one page and forward again: the end button follows the page.
    Turn(*Page(*guide, 2), "OnLeftButtonClicked");
    EXPECT_FALSE(guide->EndButtonObject->ActiveSelf());
    Turn(*Page(*guide, 1), "OnRightButtonClicked");
    ASSERT_TRUE(guide->EndButtonObject->ActiveSelf());

    EXPECT_EQ(finished, 0);
    ASSERT_TRUE(uidriver::TapBound(*guide->gameObject(), "EndBrowse"));
    Frame();
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(Shown("ModeGuideUI"), nullptr);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// Every page the game's guide-mode table names is a template that loads.
TEST_F(ModeGuideUITest, EveryPageOfTheGuideTableLoads)
{
    int pages = 0;
    for (const auto& row : CSV_c_guide_mode::AllData()) {
        if (row->DescriptionPrefabList.empty())
            continue;
        std::size_t start = 0;
        for (;;) {
            const std::size_t end = row->DescriptionPrefabList.find('|', start);
            const std::string name = row->DescriptionPrefabList.substr(start, end - start);
            SCOPED_TRACE(name);
            EXPECT_FALSE(name.empty());
            auto source = AssetManager::Load<Engine::Template>(std::string("GUI/UIPrefab/") + name);
            ASSERT_NE(source, nullptr);
            Engine::GameObject* page = source->Instantiate(uiRoot->transform());
            ASSERT_NE(page, nullptr);
            Engine::Destroy(page);
            ++pages;
            if (end == std::string::npos)
                break;
            start = end + 1;
        }
    }
    Frame();
    EXPECT_GT(pages, 0);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(ModeGuideUITest, TheNotShowAgainSwitchStoresOneOrZeroAndThenTheGuideIsSkipped)
{
    ModeGuideUI* guide = OpenGuide("ModeGuide_Score_01|ModeGuide_Score_02");
    ASSERT_NE(guide, nullptr);
    const std::string key = "GuideUI_NotShowAgain_1001";
    EXPECT_FALSE(guide->NotShowAgain->IsOn());
    ASSERT_TRUE(uidriver::Tap(guide->NotShowAgain.Get()));
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(key, -1), 1);
    ASSERT_TRUE(uidriver::Tap(guide->NotShowAgain.Get()));
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(key, -1), 0);
    ASSERT_TRUE(uidriver::Tap(guide->NotShowAgain.Get()));
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(key, -1), 1);
    guide->EndBrowse();
    Frame();
    EXPECT_EQ(finished, 1);

    // From now on the completion runs at once.
    ModeGuideUI::CheckModeGuide([this] { ++finished; });
    Frame();
    EXPECT_EQ(finished, 2);
    EXPECT_EQ(Shown("ModeGuideUI"), nullptr);
}

TEST_F(ModeGuideUITest, ARoomWithoutPagesOrWithoutARowStartsWithoutTheGuide)
{
    for (int room : {3001, 4242}) {
        DataCenter::UIBlackBoard().SetSelectedRoomId(room);
        ModeGuideUI::CheckModeGuide([this] { ++finished; });
        Frame();
        EXPECT_EQ(Shown("ModeGuideUI"), nullptr);
    }
    EXPECT_EQ(finished, 2);
}

// An empty piece of the list names no page and is left out (no template
// named after the folder is asked for); a name that leads out of the folder
// is refused by the resource loader and logged, and its page stays empty.
// The guide still pages and ends.
TEST_F(ModeGuideUITest, EmptyPiecesAreLeftOutAndHostileNamesAreRefused)
{
    struct Case {
        const char* pages;
        std::vector<std::string> names; // the guide's pages
        bool refused;
    };
    const Case cases[] = {
        {"ModeGuide_Score_01||ModeGuide_Crown_01|", {"ModeGuide_Score_01", "ModeGuide_Crown_01"}, false},
        {"|ModeGuide_Team_01", {"ModeGuide_Team_01"}, false},
        {"../../Configs/Csv/C_csv/c_text_config|ModeGuide_Score_01",
         {"../../Configs/Csv/C_csv/c_text_config", "ModeGuide_Score_01"},
         true},
        {"/etc/passwd|ModeGuide_Score_01", {"/etc/passwd", "ModeGuide_Score_01"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pages);
        errors.clear();
        finished = 0;
        ModeGuideUI* guide = OpenGuide(c.pages);
        ASSERT_NE(guide, nullptr);
        EXPECT_EQ(guide->GuideDescriptionArray(), c.names);
        const int count = guide->GridLayoutHelper->ItemCount();
        ASSERT_EQ(count, static_cast<int>(c.names.size()));
        for (int i = 0; i < count; ++i) {
            GUI_ModeGuideItem* page = Page(*guide, i);
            ASSERT_NE(page, nullptr);
            const std::string& name = c.names[static_cast<std::size_t>(i)];
            EXPECT_EQ(page->DescriptionContent() != nullptr, name.rfind("ModeGuide_", 0) == 0) << name;
            EXPECT_EQ(page->PreButtonObject->ActiveSelf(), i > 0);
            EXPECT_EQ(page->PostButtonObject->ActiveSelf(), i + 1 < count);
            if (i + 1 < count)
                Turn(*page, "OnRightButtonClicked");
        }
        EXPECT_TRUE(guide->EndButtonObject->ActiveSelf());
        for (const std::string& error : errors)
            EXPECT_EQ(error.find("\"GUI/UIPrefab/\""), std::string::npos) << error;
        EXPECT_EQ(!errors.empty(), c.refused);
        if (c.refused) {
            EXPECT_NE(errors.front().find("refused"), std::string::npos) << errors.front();
        }
        ASSERT_TRUE(uidriver::TapBound(*guide->gameObject(), "EndBrowse"));
        Frame();
        EXPECT_EQ(finished, 1);
    }
}

// A list of empty pieces only has no page: the completion runs at once, as
// for an empty list. A guide opened without pages can still be left.
TEST_F(ModeGuideUITest, AListOfEmptyPiecesOnlyStartsWithoutTheGuide)
{
    for (const char* pages : {"|", "||"}) {
        SCOPED_TRACE(pages);
        finished = 0;
        EXPECT_EQ(OpenGuide(pages), nullptr);
        EXPECT_EQ(finished, 1);
    }
    auto* guide = Windows().ShowWindowWithName<ModeGuideUI>("ModeGuideUI");
    ASSERT_NE(guide, nullptr);
    Frame(2);
    EXPECT_EQ(guide->GridLayoutHelper->ItemCount(), 0);
    EXPECT_TRUE(guide->EndButtonObject->ActiveSelf());
    ASSERT_TRUE(uidriver::TapBound(*guide->gameObject(), "EndBrowse"));
    Frame();
    EXPECT_EQ(Shown("ModeGuideUI"), nullptr);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// The main window's completion of a solo guide holds a handle: a guide left
// after the main window went away asks for no match.
TEST_F(ModeGuideUITest, AGuideLeftAfterTheMainWindowWentAwayAsksForNoMatch)
{
    GUI_MainUI* main = ShowMain();
    ASSERT_NE(main, nullptr);
    ASSERT_TRUE(uidriver::TapBound(*main->gameObject(), "OnP2PButtonClicked"));
    AnswerCheck(0);
    Frame();
    auto* guide = Shown<ModeGuideUI>("ModeGuideUI");
    ASSERT_NE(guide, nullptr);
    Windows().HideWindowWithName("MainUI");
    Frame();
    guide->EndBrowse();
    Frame();
    EXPECT_TRUE(Sent<gateproto::PlayerMatchReq>().empty());
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(ModeGuideUITest, TheInformationWindowsCloseWithTheirButton)
{
    for (const char* name : {"DevelopingUI", "GetExpDescriptionUI"}) {
        SCOPED_TRACE(name);
        GUI_Window* window = Windows().ShowWindowWithName(name);
        ASSERT_NE(window, nullptr);
        Frame();
        ASSERT_TRUE(uidriver::TapBound(*window->gameObject(), "HideWindow"));
        Frame();
        EXPECT_EQ(Shown(name), nullptr);
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
}

using GuidePicture = uitest::OffscreenPicture<ModeGuideUITest>;

TEST_F(GuidePicture, TheGuideAndTheInformationWindows)
{
    ASSERT_NE(ShowMain(), nullptr);
    ModeGuideUI* guide = OpenGuide("ModeGuide_Score_01|ModeGuide_Score_02|ModeGuide_Crown_01");
    ASSERT_NE(guide, nullptr);
    Frame();
    EXPECT_TRUE(backend->SavePng(std::string(QUORVEL_PICTURE_DIR) + "/ModeGuideUI.png"));
    Turn(*Page(*guide, 0), "OnRightButtonClicked");
    Turn(*Page(*guide, 1), "OnRightButtonClicked");
    EXPECT_TRUE(backend->SavePng(std::string(QUORVEL_PICTURE_DIR) + "/ModeGuideUI_Last.png"));
    guide->EndBrowse();
    Frame();
    for (const char* name : {"ModeGuide_Crown_02", "ModeGuide_Team_01"}) {
        ModeGuideUI* other = OpenGuide(std::string(name) + "|ModeGuide_Score_01");
        ASSERT_NE(other, nullptr);
        Frame();
        EXPECT_TRUE(backend->SavePng(std::string(QUORVEL_PICTURE_DIR) + "/" + name + ".png"));
        other->EndBrowse();
        Frame();
    }
    for (const char* name : {"DevelopingUI", "GetExpDescriptionUI"}) {
        ASSERT_NE(Windows().ShowWindowWithName(name), nullptr);
        Frame(2);
        EXPECT_TRUE(backend->SavePng(std::string(QUORVEL_PICTURE_DIR) + "/" + name + ".png"));
        Windows().HideWindowWithName(name);
        Frame();
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
}

} // namespace
