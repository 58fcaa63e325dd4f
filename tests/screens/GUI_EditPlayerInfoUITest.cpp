// The naming window: its grid of head icons, the name limit, the checks
// before sending, the two change requests and how refusals leave it.
#include "ProfileSupport.h"

#include "data/config/DefaultConfig.h"
#include "engine/Button.h"
#include "engine/InputField.h"
#include "engine/Resources.h"
#include "engine/Toggle.h"

#include <fstream>
#include <sstream>

namespace {

using profiletest::ProfileFixture;

class GUI_EditPlayerInfoUITest : public ProfileFixture {
protected:
    GUI_EditPlayerInfoUI* OpenNaming() { return Open<GUI_EditPlayerInfoUI>(GUI_EditPlayerInfoUI::WindowName); }

    // The defaults file of the copy with the row of that key replaced (an
    // empty row drops it), then read again as start-up reads it.
    void SetDefault(const std::string& key, const std::string& row)
    {
        const auto path = AssetRoot() / "Configs/Csv/b_csv/b_default_config.csv";
        std::stringstream in;
        in << std::ifstream(path).rdbuf();
        std::stringstream out;
        std::string line;
        bool replaced = false;
        while (std::getline(in, line)) {
            if (line.rfind(key + ",", 0) == 0) {
                replaced = true;
                if (!row.empty())
                    out << row << "\n";
                continue;
            }
            out << line << "\n";
        }
        ASSERT_TRUE(replaced) << key;
        WriteTable("Configs/Csv/b_csv/b_default_config", out.str());
        // The file read before stays cached while nothing holds it.
        Engine::Resources::UnloadUnusedAssets();
        Constants::InitConfig();
    }
};

TEST_F(GUI_EditPlayerInfoUITest, TheGridShowsEveryIconRowButIdZeroAndSelectsThePlayersIcon)
{
    WriteTable("Configs/Csv/B_csv/b_head_icon",
               "id,Icon\n#,#\n5,Head_05\n0,Head_01\n2,Head_02\n3,Head_03\n9,Head_09\n");
    GUI_EditPlayerInfoUI* window = OpenNaming();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(IconIds(*window), (std::vector<int>{5, 2, 3, 9}));
    GUI_HeadIconItem* three = IconWithId(*window, 3);
    ASSERT_NE(three, nullptr);
    EXPECT_TRUE(three->IsSelect());
    EXPECT_EQ(three->HeadIcon->GetSprite()->name, "Head_03");
    EXPECT_EQ(window->_CurrentHeadIcon.Get(), three);

    // Tapping another icon selects it alone.
    GUI_HeadIconItem* nine = IconWithId(*window, 9);
    ASSERT_TRUE(uidriver::Tap(nine->Target()));
    EXPECT_EQ(window->_CurrentHeadIcon.Get(), nine);
    EXPECT_TRUE(nine->IsSelect());
    EXPECT_FALSE(three->IsSelect());
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(GUI_EditPlayerInfoUITest, TypedNamesAreCutToTheNameLimitWithoutSplittingACharacter)
{
    struct Case {
        const char* what;
        std::string defaultsRow; // "NameMaxNum" row of the defaults; empty: no row
        std::string typed;
        std::string kept;
    };
    const std::string fourteen = "abcdefghijklmn";
    const std::vector<Case> cases = {
        {"20 characters", "NameMaxNum,14,x", fourteen + "opqrst", fourteen},
        {"exactly 14", "NameMaxNum,14,x", fourteen, fourteen},
        {"Chinese", "NameMaxNum,14,x", "一二三四五六七八九十一二三四五六", "一二三四五六七八九十一二三四"},
        // 13 units and a character of two units: the pair would pass 14.
        {"outside the basic plane", "NameMaxNum,14,x", "abcdefghijklm\xF0\x9F\x8E\x88z", "abcdefghijklm"},
        {"two pairs fit", "NameMaxNum,4,x", "\xF0\x9F\x8E\x88\xF0\x9F\x8E\x88\xF0\x9F\x8E\x88",
         "\xF0\x9F\x8E\x88\xF0\x9F\x8E\x88"},
        {"no key in the defaults", "", fourteen + "opqrst", fourteen},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetDefault("NameMaxNum", c.defaultsRow);
        GUI_EditPlayerInfoUI* window = OpenNaming();
        ASSERT_NE(window, nullptr);
        window->NikeName->SetText("");
        ASSERT_TRUE(uidriver::Type(window->NikeName.Get(), c.typed));
        EXPECT_EQ(NameField(*window), c.kept);
        Windows().HideWindowWithName(GUI_EditPlayerInfoUI::WindowName);
        Frame();
    }
}

TEST_F(GUI_EditPlayerInfoUITest, TheRandomNameIsCutToTheNameLimit)
{
    // 7 and 8 characters: one too many.
    WriteTable("Configs/Csv/C_csv/c_random_name", "Id,Name\n#,#\n1,超级无敌快乐的\n1000001,小飞侠勇者大人们\n");
    Constants::NameMaxNum = 14;
    GUI_EditPlayerInfoUI* window = OpenNaming();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(uidriver::TapBound(*window->gameObject(), "OnRandomNameClicked"));
    EXPECT_EQ(NameField(*window), "超级无敌快乐的小飞侠勇者大人");
}

TEST_F(GUI_EditPlayerInfoUITest, TheNameFieldStartsWithTheNameARandomNameOrEmptyWhenGuiding)
{
    WriteTable("Configs/Csv/C_csv/c_random_name", "Id,Name\n#,#\n1,快乐的\n1000001,云朵\n");
    struct Case {
        bool guiding;
        std::string name;
        std::string shown;
    };
    for (const Case& c : std::vector<Case>{{false, "阿飞", "阿飞"}, {false, "", "快乐的云朵"}, {true, "阿飞", ""}}) {
        SCOPED_TRACE(c.name + (c.guiding ? " guiding" : ""));
        DataCenter::MetaData().NikeName = c.name;
        auto* window = Windows().ShowWindowWithName<GUI_EditPlayerInfoUI>(GUI_EditPlayerInfoUI::WindowName);
        ASSERT_NE(window, nullptr);
        if (c.guiding)
            window->SetGuidingTag();
        Frame(2);
        EXPECT_EQ(NameField(*window), c.shown);
        EXPECT_EQ(window->CloseButton->ActiveSelf(), !c.guiding);
        EXPECT_EQ(uidriver::FindBound(*window->gameObject(), "HideWindow") != nullptr, !c.guiding);
        Windows().HideWindowWithName(GUI_EditPlayerInfoUI::WindowName);
        Frame();
    }
}

TEST_F(GUI_EditPlayerInfoUITest, ConfirmingWithoutAnIconOrANameAsksForItAndSendsNothing)
{
    struct Case {
        std::uint32_t headIcon;
        std::string name;
        const char* textId;
    };
    for (const Case& c :
         std::vector<Case>{{0, "", "NonHeadIcon"}, {0, "阿飞", "NonHeadIcon"}, {3, "", "NicknameEmpty"}}) {
        SCOPED_TRACE(c.textId);
        DataCenter::MetaData().HeadIconId = c.headIcon;
        GUI_EditPlayerInfoUI* window = OpenNaming();
        ASSERT_NE(window, nullptr);
        window->NikeName->SetText(c.name);
        ASSERT_TRUE(uidriver::TapBound(*window->gameObject(), "OnConfirmPlayerInfo"));
        Frame();
        EXPECT_EQ(BoxText(), TextLocalization::GetLocalizationText(c.textId));
        EXPECT_FALSE(BoxText().empty());
        EXPECT_TRUE(sent.empty());
        EXPECT_FALSE(WaitingUI::InWaiting());
        Windows().HideAllWindow();
        Frame();
    }
}

TEST_F(GUI_EditPlayerInfoUITest, BothChangesAreSentAndTheirAcceptanceClosesTheWindow)
{
    GUI_EditPlayerInfoUI* window = OpenNaming();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(uidriver::Tap(IconWithId(*window, 8)->Target()));
    ASSERT_TRUE(uidriver::TapBound(*window->gameObject(), "OnConfirmPlayerInfo"));
    EXPECT_EQ(SentNames(), (std::vector<std::string>{"gateproto.ChangeGameNameReq", "gateproto.ChangeIconReq"}));
    const auto names = Sent<gateproto::ChangeGameNameReq>();
    const auto icons = Sent<gateproto::ChangeIconReq>();
    EXPECT_EQ(names.at(0).game_name(), "飞翔的小鸟"); // unchanged names are sent too
    EXPECT_EQ(names.at(0).session_id(), kSession);
    EXPECT_EQ(icons.at(0).icon_id(), 8u);
    EXPECT_EQ(icons.at(0).session_id(), kSession);
    EXPECT_EQ(window->_RequestCount, 2);
    EXPECT_TRUE(WaitingUI::InWaiting());

    AnswerName();
    EXPECT_NE(Shown(GUI_EditPlayerInfoUI::WindowName), nullptr);
    AnswerIcon();
    Frame();
    EXPECT_EQ(Shown(GUI_EditPlayerInfoUI::WindowName), nullptr);
    EXPECT_FALSE(WaitingUI::InWaiting());
    EXPECT_EQ(DataCenter::MetaData().HeadIconId, 8u);
    EXPECT_EQ(SentNames().size(), 2u); // no end of the tutorial outside the guiding mode
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(GUI_EditPlayerInfoUITest, ARefusedChangeLowersItsOverlayAndTheWindowStaysForAnotherTry)
{
    struct Case {
        const char* what;
        std::uint16_t nameResult;
        std::uint16_t iconResult;
        bool iconFirst;
    };
    const std::vector<Case> cases = {
        {"name refused", 1001, 0, false},
        {"icon refused", 0, 1002, false},
        {"icon refused, answered first", 0, 1002, true},
        {"name refused after the icon was accepted", 1001, 0, true},
        {"both refused", 1001, 1002, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sent.clear();
        DataCenter::MetaData().NikeName = "老名字";
        DataCenter::MetaData().HeadIconId = 3;
        GUI_EditPlayerInfoUI* window = OpenNaming();
        ASSERT_NE(window, nullptr);
        window->NikeName->SetText("新名字");
        ASSERT_TRUE(uidriver::TapBound(*window->gameObject(), "OnConfirmPlayerInfo"));
        if (c.iconFirst) {
            AnswerIcon(c.iconResult);
            AnswerName(c.nameResult);
        } else {
            AnswerName(c.nameResult);
            AnswerIcon(c.iconResult);
        }
        Frame();
        EXPECT_EQ(Shown(GUI_EditPlayerInfoUI::WindowName), window);
        EXPECT_FALSE(WaitingUI::InWaiting());
        EXPECT_EQ(window->_RequestCount, 0);
        EXPECT_EQ(DataCenter::MetaData().NikeName, c.nameResult == 0 ? "新名字" : "老名字");

        // The next confirmation sends both again, and their acceptance closes it.
        ASSERT_TRUE(uidriver::TapBound(*window->gameObject(), "OnConfirmPlayerInfo"));
        EXPECT_EQ(Sent<gateproto::ChangeGameNameReq>().size(), 2u);
        EXPECT_EQ(Sent<gateproto::ChangeIconReq>().size(), 2u);
        AnswerName();
        AnswerIcon();
        Frame();
        EXPECT_EQ(Shown(GUI_EditPlayerInfoUI::WindowName), nullptr);
        EXPECT_FALSE(WaitingUI::InWaiting());
        EXPECT_EQ(DataCenter::MetaData().NikeName, "新名字");
    }
}

TEST_F(GUI_EditPlayerInfoUITest, TheCloseButtonClosesOutsideTheGuidingMode)
{
    GUI_EditPlayerInfoUI* window = OpenNaming();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(uidriver::TapBound(*window->gameObject(), "HideWindow"));
    Frame();
    EXPECT_EQ(Shown(GUI_EditPlayerInfoUI::WindowName), nullptr);
    EXPECT_TRUE(sent.empty());
}

} // namespace
