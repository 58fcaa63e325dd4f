/*
 * Checks that reminder marks in windows follow the counts in DataCenter. Setting a count makes the
 * manager look up the units of that kind and switch the object at each unit's path, if its window
 * is shown: on for a count above 0, off for 0. A window opened later has to ask through
 * CheckRemindForWindow.
 */
#include "WindowTestSupport.h"

#include "data/DataCenter.h"
#include "ui/GUI_ReminderManager.h"

namespace uitest {
namespace {

class GUI_ReminderManagerTest : public WindowFixture {
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        GUI_ReminderManager::Instance()->Init();
    }
    void TearDown() override
    {
        // The counts live in DataCenter, outside the fixture, so they are set back to 0 before the
        // windows go; otherwise the next test would start with them.
        for (auto type : {PbCommon::E_Message_Friend_Apply, PbCommon::E_Message_Mail, PbCommon::E_Season_Award})
            DataCenter::ReminderData().SetReminderData(type, 0);
        WindowFixture::TearDown();
    }

    static void SetCount(PbCommon::ENewMessageType type, std::uint32_t count)
    {
        DataCenter::ReminderData().SetReminderData(type, count);
    }

    static bool Shown(GUI_Window* window, const std::string& path)
    {
        // The path must exist in the window, as the found transform is used without a check.
        return window->WindowObject()->transform()->Find(path)->gameObject()->ActiveSelf();
    }
};

TEST_F(GUI_ReminderManagerTest, MarksOfAShownWindowFollowTheCountOfTheirKind)
{
    GUI_Window* lobby = Manager().ShowWindowWithName("Lobby");
    SetCount(PbCommon::E_Message_Friend_Apply, 3);
    EXPECT_TRUE(Shown(lobby, "Bar/FriendDot"));
    EXPECT_FALSE(Shown(lobby, "Bar/SeasonDot")); // another kind
    SetCount(PbCommon::E_Message_Friend_Apply, 0);
    EXPECT_FALSE(Shown(lobby, "Bar/FriendDot"));
}

TEST_F(GUI_ReminderManagerTest, ACountSetWhileTheWindowIsNotShownIsTakenWhenTheWindowChecks)
{
    SetCount(PbCommon::E_Message_Friend_Apply, 2);
    SetCount(PbCommon::E_Season_Award, 1);
    GUI_Window* lobby = Manager().ShowWindowWithName("Lobby");
    EXPECT_FALSE(Shown(lobby, "Bar/FriendDot")); // the template's state until the window checks

    // Updates the marks of one kind, so the season mark stays hidden although its count is already
    // 1.
    GUI_ReminderManager::Instance()->CheckRemindForWindow("Lobby", PbCommon::E_Message_Friend_Apply);
    EXPECT_TRUE(Shown(lobby, "Bar/FriendDot"));
    EXPECT_FALSE(Shown(lobby, "Bar/SeasonDot"));
    GUI_ReminderManager::Instance()->CheckRemindForWindow("lobby", PbCommon::E_Season_Award); // case matters
    EXPECT_FALSE(Shown(lobby, "Bar/SeasonDot"));
    GUI_ReminderManager::Instance()->CheckRemindForWindow("Lobby", PbCommon::E_Season_Award);
    EXPECT_TRUE(Shown(lobby, "Bar/SeasonDot"));
}

TEST_F(GUI_ReminderManagerTest, OnlyTheShownWindowOfTwoWithMarksOfOneKindChanges)
{
    GUI_Window* social = Manager().ShowWindowWithName("Social");
    SetCount(PbCommon::E_Message_Friend_Apply, 1);
    EXPECT_TRUE(Shown(social, "Tabs/Dot"));
    // Lobby has a mark of this kind too, but a count change must not create a window to show it.
    EXPECT_EQ(Manager().FindWindowWithName("Lobby"), nullptr); // not made by the change
}

TEST_F(GUI_ReminderManagerTest, AKindWithoutRowsAndAMissingMarkChangeNothing)
{
    GUI_Window* lobby = Manager().ShowWindowWithName("Lobby");
    // The object is gone only after the frame, so Frame() has to run before the count changes for
    // the mark to be really missing.
    Engine::Destroy(lobby->WindowObject()->transform()->Find("Bar/FriendDot")->gameObject());
    Frame();
    SetCount(PbCommon::E_Message_Mail, 1); // no row of this kind in the test table
    SetCount(PbCommon::E_Message_Friend_Apply, 1);
    EXPECT_FALSE(Shown(lobby, "Bar/SeasonDot"));
    EXPECT_TRUE(errors.empty());
}

TEST_F(GUI_ReminderManagerTest, InitTwiceKeepsOneSubscriptionAndOneUnitPerRow)
{
    // SetUp has already called Init once. Rows appended a second time would make four units of
    // this kind instead of two.
    GUI_ReminderManager::Instance()->Init();
    const auto& units = GUI_ReminderManager::Instance()->Units();
    ASSERT_EQ(units.count(PbCommon::E_Message_Friend_Apply), 1u);
    const auto& friends = units.at(PbCommon::E_Message_Friend_Apply);
    ASSERT_EQ(friends.size(), 2u);
    EXPECT_EQ(friends[0].WindowName, "Lobby");
    EXPECT_EQ(friends[1].ReminderPath, "Tabs/Dot");
}

} // namespace
} // namespace uitest
