// The tips: pop up, slide away, then the next waiting one in the same window.
#include "MessageTestSupport.h"

#include "engine/CanvasGroup.h"
#include "ui/GUI_TweenAlpha.h"
#include "ui/GUI_TweenPosition.h"
#include "ui/GUI_TweenScale.h"

namespace messagetest {
namespace {

// Puts an error in the waiting queue without showing it. A tip picks it up when its own slide has
// ended.
void QueueError(const std::string& text)
{
    GUI_MessageManager::Instance()->QueueMessage(std::make_shared<ErrorTipArg>("", text, true));
}

TEST_F(MessageFixture, ErrorTipPopsUpSlidesAwayAndShowsTheNextWaitingErrorInTheSameWindow)
{
    ASSERT_TRUE(Messages().ShowErrorTip("first", false));
    GUI_ErrorTip* tip = Shown<GUI_ErrorTip>();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->MessageType, EMessageType::MESSAGE_TYPE_ERROR);
    // Queued while the first tip is up, so it has to wait for that window instead of opening one.
    QueueError("second");
    Engine::GameObject* panel = tip->TweenPostion->gameObject();
    // Taken before the slide starts, as the reference for both the unmoved panel and its return.
    const float startY = panel->transform()->LocalPosition().y;

    Seconds(1.0); // popped up, not yet sliding
    EXPECT_NEAR(panel->transform()->LocalScale().x, 1.0f, 1e-4f);
    EXPECT_FLOAT_EQ(panel->transform()->LocalPosition().y, startY);
    EXPECT_EQ(ShownErrorText(), "first");

    // At 2.3 seconds in total the first tip has run its course. The same pointer shows that the
    // window was reused, and position and alpha must be back at their start values or the second
    // text would appear displaced or faded.
    Seconds(1.3); // slid away and faded: the second takes the same window
    EXPECT_EQ(Shown<GUI_ErrorTip>(), tip);
    EXPECT_EQ(ShownErrorText(), "second");
    EXPECT_EQ(Waiting(EMessageType::MESSAGE_TYPE_ERROR), 0u);
    EXPECT_FLOAT_EQ(panel->transform()->LocalPosition().y, startY) << "the panel starts again where it began";
    EXPECT_FLOAT_EQ(panel->GetComponent<Engine::CanvasGroup>()->Alpha(), 1.0f);

    Seconds(2.5);
    EXPECT_EQ(Shown<GUI_ErrorTip>(), nullptr) << "nothing waits: the tip hides";
    EXPECT_TRUE(errors.empty());
}

TEST_F(MessageFixture, PlainTipShowsAnyMessageAndTheErrorTipOnlyErrors)
{
    auto plain = std::make_shared<MessageArg>("", "plain", true, EMessageType::MESSAGE_TYPE_COMMON,
                                              EMessageQueueType::MESSAGE_QUEUE_TYPE_QUEUE);
    Messages().ShowMessage<GUI_MessageTip>(plain);
    GUI_MessageTip* tip = Shown<GUI_MessageTip>();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->MessageType, EMessageType::MESSAGE_TYPE_COMMON);
    EXPECT_EQ(tip->Content->GetText(), "plain");

    // An error tip handed a message that is no error shows nothing: it hides.
    Messages().ShowMessage<GUI_ErrorTip>(std::make_shared<MessageArg>(*plain));
    EXPECT_EQ(Shown<GUI_ErrorTip>(), nullptr);
    EXPECT_TRUE(errors.empty());
}

TEST_F(MessageFixture, SeizedTipDoesNotTakeTheNextWaitingMessageIntoTheWindowThatGoes)
{
    ASSERT_TRUE(Messages().ShowErrorTip("first", false));
    GUI_ErrorTip* first = Shown<GUI_ErrorTip>();
    ASSERT_NE(first, nullptr);
    QueueError("waiting");
    // The seized window lives on until the frame ends, so the pointer held in first can still be
    // used for the call below.
    Messages().ShowError("second"); // seizes: the first window goes at the end of the frame
    first->ShowNextMessage();       // its slide ending in that same frame
    // The outgoing window must leave the queue alone. If it took the message, the text would
    // vanish with the window and the user would miss it.
    EXPECT_EQ(Waiting(EMessageType::MESSAGE_TYPE_ERROR), 1u);
    EXPECT_EQ(ShownErrorText(), "second");
    // Once the second error has run its course, its own window takes the waiting message.
    Seconds(2.3);
    EXPECT_EQ(ShownErrorText(), "waiting");
}

TEST_F(MessageFixture, TipTemplateWithoutTweensIsRefusedNamingWhatItLacks)
{
    // Starts again with assets whose error tip template has no tweens.
    StartWith(QUORVEL_UI_MESSAGE_ASSETS);
    // The result is true although no tip appears, so a caller can't read it as proof that one is
    // on screen.
    EXPECT_TRUE(Messages().ShowErrorTip("nowhere to go", false));
    EXPECT_EQ(Shown<GUI_ErrorTip>(), nullptr);
    EXPECT_TRUE(ErrorMentions({"GUI_ErrorTip_WithoutTweens", "TweenAlpha", "TweenScale", "TweenPostion"}));
    // The refused window is removed with the frame, so the children of the root are counted after
    // it.
    Frame();
    EXPECT_EQ(uiRoot->transform()->ChildCount(), 0);
}

// A tween enabled in the template could run before the tip plays it, so the real templates are
// checked for the disabled state.
TEST_F(MessageFixture, GameTipTemplatesCarryTheirTweensDisabledUntilPlayed)
{
    for (const char* name : {"GUI_ErrorTip", "GUI_MessageTip"}) {
        GUI_Window* window = Windows().FindWindowWithName(name, true);
        ASSERT_NE(window, nullptr) << name;
        for (GUI_Tweener* tween : window->gameObject()->GetComponentsInChildren<GUI_Tweener>(true))
            EXPECT_FALSE(tween->Enabled()) << name << " " << tween->ClassName();
        // Each window is removed before the next name is looked up, so none is left over from the
        // loop.
        Engine::Destroy(window->gameObject());
    }
    EXPECT_TRUE(errors.empty());
}

} // namespace
} // namespace messagetest
