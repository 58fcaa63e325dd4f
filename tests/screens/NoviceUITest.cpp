// The end of the tutorial: the tutorial-end window leads into the naming
// window in the guiding mode, whose accepted changes report the end of the
// tutorial, whose acceptance loads the lobby; and the unlock notice.
#include "ProfileSupport.h"

#include "screens/lobby/AfterUnlockUI.h"
#include "screens/lobby/NoviceUI.h"

#include "core/SceneId.h"

namespace {

using profiletest::ProfileFixture;

// Walks a new player from the tutorial-end window to the lobby by tapping and typing on the
// windows, with the server's replies fed in by the Answer helpers. The order carries the tests:
// confirming sends a name change and an icon change, the tutorial-end request goes out only once
// both are accepted, and the lobby scene loads only once that request is accepted too. Refusals
// and a lost request are put in at these points to show that the naming window stays and a new
// confirmation starts the sequence again. Requests, scene loads and the player's data are read
// from state shared with the fixture.
class NoviceUITest : public ProfileFixture {
protected:
    void SetUp() override
    {
        ProfileFixture::SetUp();
        // A new player: no name, no icon, the tutorial not finished.
        DataCenter::MetaData().NikeName.clear();
        DataCenter::MetaData().HeadIconId = 0;
    }

    // From the tutorial-end window to the naming window's confirmation with
    // icon 4 and the name typed.
    GUI_EditPlayerInfoUI* ConfirmThroughTheTutorialEnd(const std::string& name)
    {
        // Each step that fails returns null, so a caller has to check the result before using it.
        // On success both changes are still unanswered, and the caller goes on with AnswerName and
        // AnswerIcon.
        auto* novice = Open<NoviceUI>(NoviceUI::WindowName);
        if (novice == nullptr || !uidriver::Tap(novice->buttonConfirm.Get()))
            return nullptr;
        Frame(2);
        auto* naming = Shown<GUI_EditPlayerInfoUI>(GUI_EditPlayerInfoUI::WindowName);
        if (naming == nullptr)
            return nullptr;
        GUI_HeadIconItem* icon = IconWithId(*naming, 4);
        if (icon == nullptr || !uidriver::Tap(icon->Target()) || !uidriver::Type(naming->NikeName.Get(), name))
            return nullptr;
        if (!uidriver::TapBound(*naming->gameObject(), "OnConfirmPlayerInfo"))
            return nullptr;
        return naming;
    }
};

TEST_F(NoviceUITest, TheTutorialEndLeadsThroughTheGuidedNamingToTheLobby)
{
    // Done step by step instead of through the helper, because the state between the steps is
    // checked here.
    auto* novice = Open<NoviceUI>(NoviceUI::WindowName);
    ASSERT_NE(novice, nullptr);
    ASSERT_TRUE(uidriver::Tap(novice->buttonConfirm.Get()));
    Frame(2);
    EXPECT_EQ(Shown(NoviceUI::WindowName), nullptr);
    auto* naming = Shown<GUI_EditPlayerInfoUI>(GUI_EditPlayerInfoUI::WindowName);
    ASSERT_NE(naming, nullptr);
    EXPECT_TRUE(naming->_GuidingNewbe);
    EXPECT_EQ(NameField(*naming), "");
    // The guided naming can't be left early: no close button, no control bound to HideWindow, and
    // escape keeps the same window up.
    EXPECT_FALSE(naming->CloseButton->ActiveSelf());
    EXPECT_EQ(uidriver::FindBound(*naming->gameObject(), "HideWindow"), nullptr);
    naming->OnEscape();
    Frame();
    ASSERT_EQ(Shown(GUI_EditPlayerInfoUI::WindowName), naming);

    ASSERT_TRUE(uidriver::Tap(IconWithId(*naming, 4)->Target()));
    ASSERT_TRUE(uidriver::Type(naming->NikeName.Get(), "新手飞行员"));
    ASSERT_TRUE(uidriver::TapBound(*naming->gameObject(), "OnConfirmPlayerInfo"));
    AnswerName();
    EXPECT_TRUE(Sent<gateproto::NewerGuideEndReq>().empty()); // one change still waits
    AnswerIcon();
    const auto ends = Sent<gateproto::NewerGuideEndReq>();
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].session_id(), kSession);
    // Accepted changes alone neither close the window nor load a scene; both checks run before the
    // tutorial end is answered.
    EXPECT_NE(Shown(GUI_EditPlayerInfoUI::WindowName), nullptr);
    EXPECT_TRUE(loadedScenes.empty());

    AnswerGuideEnd();
    Frame();
    EXPECT_TRUE(DataCenter::StatisticsData().FinishGreenerGuide);
    // Comparing the whole list also proves that the scene was loaded just once.
    EXPECT_EQ(loadedScenes, std::vector<int>{static_cast<int>(SceneId::Main)});
    EXPECT_EQ(DataCenter::MetaData().NikeName, "新手飞行员");
    EXPECT_EQ(DataCenter::MetaData().HeadIconId, 4u);
    EXPECT_FALSE(WaitingUI::InWaiting());
    // The streamed message is evaluated only when the check fails, so front() is never called on
    // an empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(NoviceUITest, ARefusedOrLostTutorialEndShowsItsErrorAndTheNextConfirmationSendsItAgain)
{
    struct Case {
        const char* what;
        bool lost; // no answer: the request timed out
    };
    for (const Case& c : std::vector<Case>{{"refused", false}, {"lost", true}}) {
        SCOPED_TRACE(c.what);
        // Both rounds count from zero. The first leaves two end requests behind, so without this
        // the second would count three where one is expected.
        sent.clear();
        loadedScenes.clear();
        GUI_EditPlayerInfoUI* naming = ConfirmThroughTheTutorialEnd("新手飞行员");
        ASSERT_NE(naming, nullptr);
        AnswerName();
        AnswerIcon();
        ASSERT_EQ(Sent<gateproto::NewerGuideEndReq>().size(), 1u);
        if (c.lost)
            LoseRequests({gateproto::CMD_NEWER_GUIDE_END_REQ});
        else
            AnswerGuideEnd(1003);
        Frame(2);
        EXPECT_NE(Shown("GUI_ErrorTip"), nullptr);
        EXPECT_TRUE(loadedScenes.empty());
        EXPECT_FALSE(DataCenter::StatisticsData().FinishGreenerGuide);
        ASSERT_EQ(Shown(GUI_EditPlayerInfoUI::WindowName), naming);
        EXPECT_FALSE(naming->CloseButton->ActiveSelf());
        EXPECT_FALSE(WaitingUI::InWaiting());

        // The next confirmation sends both changes and the end again.
        ASSERT_TRUE(uidriver::TapBound(*naming->gameObject(), "OnConfirmPlayerInfo"));
        AnswerName();
        AnswerIcon();
        // The list isn't cleared within a round: one request from the failed attempt plus one from
        // this confirmation.
        EXPECT_EQ(Sent<gateproto::NewerGuideEndReq>().size(), 2u);
        EXPECT_EQ(Shown(GUI_EditPlayerInfoUI::WindowName), naming);
        AnswerGuideEnd();
        Frame();
        EXPECT_EQ(loadedScenes, std::vector<int>{static_cast<int>(SceneId::Main)});
        Windows().HideAllWindow();
        // The accepted end has set this flag, which would fail the next round's check that it is
        // still false.
        DataCenter::StatisticsData().FinishGreenerGuide = false;
        Frame();
    }
}

TEST_F(NoviceUITest, ARefusedChangeInTheGuidingModeSendsNoTutorialEndUntilBothAreAccepted)
{
    GUI_EditPlayerInfoUI* naming = ConfirmThroughTheTutorialEnd("重名的玩家");
    ASSERT_NE(naming, nullptr);
    AnswerName(1004);
    // The icon is accepted although the name was refused. With both answers in, the waiting ends,
    // but one acceptance out of two sends no tutorial end.
    AnswerIcon();
    Frame();
    EXPECT_TRUE(Sent<gateproto::NewerGuideEndReq>().empty());
    EXPECT_FALSE(WaitingUI::InWaiting());
    ASSERT_EQ(Shown(GUI_EditPlayerInfoUI::WindowName), naming);

    // Only the name is replaced; the icon picked in the helper isn't tapped again, yet both
    // changes are answered once more.
    naming->NikeName->SetText("另一个名字");
    ASSERT_TRUE(uidriver::TapBound(*naming->gameObject(), "OnConfirmPlayerInfo"));
    AnswerName();
    AnswerIcon();
    EXPECT_EQ(Sent<gateproto::NewerGuideEndReq>().size(), 1u);
    AnswerGuideEnd();
    Frame();
    EXPECT_EQ(loadedScenes, std::vector<int>{static_cast<int>(SceneId::Main)});
    EXPECT_EQ(DataCenter::MetaData().NikeName, "另一个名字");
}

TEST_F(NoviceUITest, TheUnlockNoticeClosesItself)
{
    auto* notice = Open<AfterUnlockUI>(AfterUnlockUI::WindowName);
    ASSERT_NE(notice, nullptr);
    ASSERT_TRUE(uidriver::Tap(notice->buttonConfirm.Get()));
    Frame();
    EXPECT_EQ(Shown(AfterUnlockUI::WindowName), nullptr);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

} // namespace
