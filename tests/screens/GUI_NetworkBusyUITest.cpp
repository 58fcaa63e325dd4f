// The busy message: plain, counting up, counting to a time-out, in another
// format, and hidden by the battle's ready notice.
#include "OverlaySupport.h"

#include "data/DataCenterHooks.h"
#include "engine/Text.h"
#include "screens/lobby/GUI_NetworkBusyUI.h"

#include <string>
#include <vector>

namespace {

using overlaytest::OverlayFixture;

class GUI_NetworkBusyUITest : public OverlayFixture {
protected:
    // EXPECT is used because ASSERT can only leave a function that returns nothing; after a
    // failure the caller receives the null pointer.
    GUI_NetworkBusyUI* Open()
    {
        auto* busy = Windows().ShowWindowWithName<GUI_NetworkBusyUI>(GUI_NetworkBusyUI::WindowName);
        EXPECT_NE(busy, nullptr);
        return busy;
    }
    static GUI_NetworkBusyUI* Busy() { return Shown<GUI_NetworkBusyUI>(GUI_NetworkBusyUI::WindowName); }
    // A missing window reads as an empty text, which lets TextsOver record the end of the window
    // like any other change.
    static std::string BusyText() { return Busy() != nullptr ? Busy()->BusyText->GetText() : std::string(); }

    // The texts shown, each once, over so many seconds of frames (the
    // window's end included as an empty text).
    std::vector<std::string> TextsOver(double seconds)
    {
        // The text before the first frame is the first entry. Later ones are compared only with
        // the last entry, so the list keeps the order of the changes.
        std::vector<std::string> texts{BusyText()};
        // Sixty frames make a second. Adding 0.5 rounds to the nearest frame, so a product just
        // below a whole number does not lose one.
        const int frames = static_cast<int>(seconds * 60.0 + 0.5);
        for (int i = 0; i < frames; ++i) {
            Frame();
            if (BusyText() != texts.back())
                texts.push_back(BusyText());
        }
        return texts;
    }
    // Both ends are included: 0 to 2 gives three texts, ending in 0s, 1s and 2s.
    static std::vector<std::string> Counted(const std::string& message, int from, int to)
    {
        std::vector<std::string> texts;
        for (int n = from; n <= to; ++n)
            texts.push_back(message + std::to_string(n) + "s");
        return texts;
    }
};

TEST_F(GUI_NetworkBusyUITest, APlainMessageStaysAsItIs)
{
    GUI_NetworkBusyUI* busy = Open();
    busy->ShowBusyInfo("网络繁忙");
    EXPECT_EQ(TextsOver(5.0), std::vector<std::string>{"网络繁忙"});
    EXPECT_FALSE(busy->_CoutingTime);
}

TEST_F(GUI_NetworkBusyUITest, ATimeOutOf30CountsFrom0To30AndThenEndsOnce)
{
    GUI_NetworkBusyUI* busy = Open();
    std::vector<std::string> shownAtTheEnd;
    // The text is read inside the callback because the window is gone once that step is over, and
    // a frame-by-frame look would miss the 30.
    busy->ShowBusyInfo("匹配中", 30.0f, [&] { shownAtTheEnd.push_back(busy->BusyText->GetText()); });
    // The count 30 shows in the step that ends the window.
    std::vector<std::string> expected = Counted("匹配中", 0, 29);
    expected.push_back("");
    EXPECT_EQ(TextsOver(31.0), expected);
    // A single entry also proves that the callback ran only once.
    EXPECT_EQ(shownAtTheEnd, std::vector<std::string>{"匹配中30s"});
    EXPECT_EQ(Busy(), nullptr);
}

TEST_F(GUI_NetworkBusyUITest, TheTimeOutComesRightAfterTheLastCountShows)
{
    GUI_NetworkBusyUI* busy = Open();
    bool ended = false;
    busy->ShowBusyInfo("匹配中", 3.0f, [&ended] { ended = true; });
    // At 2.95 seconds the count is still 2; the next 0.1 seconds pass the limit of 3.
    Seconds(2.95);
    EXPECT_EQ(BusyText(), "匹配中2s");
    EXPECT_FALSE(ended);
    Seconds(0.1);
    EXPECT_TRUE(ended);
}

TEST_F(GUI_NetworkBusyUITest, WithoutATimeOutItCountsUntilTheReadyNoticeHidesIt)
{
    GUI_NetworkBusyUI* busy = Open();
    busy->ShowBusyInfo("等待队友", true);
    EXPECT_TRUE(busy->_CoutingTime);
    // The extra half second keeps the count of 100 away from the last frame.
    EXPECT_EQ(TextsOver(100.5), Counted("等待队友", 0, 100));
    DataCenterHooks::HideWindowWithName(GUI_NetworkBusyUI::WindowName);
    // Two more seconds of frames would let a counter that survived the hiding reveal itself.
    Frame(120);
    EXPECT_EQ(Busy(), nullptr);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(GUI_NetworkBusyUITest, AnotherFormatPlacesTheMessageAndTheSeconds)
{
    GUI_NetworkBusyUI* busy = Open();
    busy->ShowBusyInfo("等待", "{0}（已等待{1}秒）", true);
    Frame();
    EXPECT_EQ(BusyText(), "等待（已等待0秒）");
    Seconds(1.05);
    EXPECT_EQ(BusyText(), "等待（已等待1秒）");
    // The false also has to stop the running counter; the three seconds below would show it
    // writing over the text.
    busy->ShowBusyInfo("完成", "{0}", false);
    EXPECT_EQ(BusyText(), "完成");
    Seconds(3.0);
    EXPECT_EQ(BusyText(), "完成");
}

TEST_F(GUI_NetworkBusyUITest, ANewCounterReplacesTheRunningOne)
{
    GUI_NetworkBusyUI* busy = Open();
    busy->ShowBusyInfo("第一次", true);
    Seconds(3.5);
    EXPECT_EQ(BusyText(), "第一次3s");
    busy->ShowBusyInfo("第二次", true);
    // The count starts again at 0, and a surviving first counter would mix its own texts into the
    // list.
    EXPECT_EQ(TextsOver(2.2), Counted("第二次", 0, 2));
}

TEST_F(GUI_NetworkBusyUITest, ATimeOutThatShowsABoxOrHidesTheWindowItselfEndsCleanly)
{
    // The matching window's time-out shows a message box; another caller
    // may hide the busy window from its callback.
    for (bool hideInCallback : {false, true}) {
        // The time-out closed the window of the first round, so each round opens it again.
        GUI_NetworkBusyUI* busy = Open();
        busy->ShowBusyInfo("匹配中", 2.0f, [&] {
            GUI_MessageManager::Instance()->ShowMessage("匹配超时", MessageBoxType::Confirm, {}, {});
            if (hideInCallback)
                Windows().HideWindowWithName(GUI_NetworkBusyUI::WindowName);
        });
        // Well past the two seconds, so the callback has run and the window must be gone in both
        // rounds.
        Seconds(3.5);
        EXPECT_EQ(Busy(), nullptr) << hideInCallback;
        EXPECT_EQ(BoxText(), "匹配超时") << hideInCallback;
        Windows().HideWindowWithName("GUI_MessageBox");
        Frame();
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
}

} // namespace
