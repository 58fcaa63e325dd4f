// Message boxes: their buttons by box type, callbacks, the queue of boxes.
#include "MessageTestSupport.h"

#include "engine/Button.h"
#include "engine/Image.h"

#include <algorithm>
#include <functional>

namespace messagetest {
namespace {

// The icon and its button sit on the same object, so the image reference is enough to reach the
// button.
Engine::Button* ButtonOf(const Engine::Ref<Engine::Image>& icon) { return icon->GetComponent<Engine::Button>(); }

// A box type and the look expected of it. confirmTextId is a localization key, not the text;
// confirmCentred means x = 0, with y as the template has it.
struct BoxCase {
    const char* name;
    MessageBoxType type;
    const char* confirmTextId;
    bool cancelShown;
    bool confirmShown;
    bool confirmCentred;
};

class BoxTypeTest : public MessageFixture, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(BoxTypeTest, TypeChoosesTheButtonsAndTheirTexts)
{
    const BoxCase& c = GetParam();
    Messages().ShowMessage("body", c.type);
    GUI_MessageBox* box = Shown<GUI_MessageBox>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->MessageType, EMessageType::MESSAGE_TYPE_CONFIRM_AND_CANCEL);
    EXPECT_EQ(box->Title->GetText(), "");
    EXPECT_EQ(box->Message->GetText(), "body");
    EXPECT_EQ(box->ConfirmLabel->GetText(), TextLocalization::GetLocalizationText(c.confirmTextId));
    // If the lookup gave an empty string, an empty label would pass the check above, so the text
    // must also be there.
    EXPECT_FALSE(box->ConfirmLabel->GetText().empty());
    EXPECT_EQ(box->CancelLabel->GetText(), "取消");
    EXPECT_EQ(box->CancelIcon->gameObject()->ActiveSelf(), c.cancelShown);
    EXPECT_EQ(box->ConfirmIcon->gameObject()->ActiveSelf(), c.confirmShown);
    const Engine::Vector3 confirm = box->ConfirmIcon->transform()->LocalPosition();
    // Confirm and One show a single button, which moves to x = 0. The other types leave it at the
    // position saved from the template.
    EXPECT_FLOAT_EQ(confirm.x, c.confirmCentred ? 0.0f : box->origConfirmPos.x);
    EXPECT_FLOAT_EQ(confirm.y, box->origConfirmPos.y);
    // Were the saved x already 0, the centred and uncentred cases could not be told apart.
    EXPECT_NE(box->origConfirmPos.x, 0.0f) << "the template places confirm off centre";
    if (c.cancelShown) {
        EXPECT_EQ(box->CancelIcon->transform()->LocalPosition(), box->origCancelPos);
    }
}

// One shows the confirm button with the Cancel text. None hides both buttons, yet its label is
// still set. The lambda turns the case name into the test name, for which GoogleTest accepts just
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Types, BoxTypeTest,
    ::testing::Values(BoxCase{"Confirm", MessageBoxType::Confirm, "Confirm", false, true, true},
                      BoxCase{"One", MessageBoxType::One, "Cancel", false, true, true},
                      BoxCase{"ConfirmAndCancell", MessageBoxType::ConfirmAndCancell, "Confirm", true, true, false},
                      BoxCase{"RetryAndCancell", MessageBoxType::RetryAndCancell, "Retry", true, true, false},
                      BoxCase{"ReconnectAndCancell", MessageBoxType::ReconnectAndCancell, "Reconnect", true, true,
                              false},
                      BoxCase{"None", MessageBoxType::None, "Cancel", false, false, false}),
    [](const ::testing::TestParamInfo<BoxCase>& p) { return std::string(p.param.name); });

TEST_F(MessageFixture, BoxWithoutButtonsCentresItsMessage)
{
    Messages().ShowMessage("no way out", MessageBoxType::None);
    GUI_MessageBox* box = Shown<GUI_MessageBox>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->Message->transform()->LocalPosition(), (Engine::Vector3{0.0f, 0.0f, 0.0f}));
}

TEST_F(MessageFixture, SecondBoxWaitsAndComesInTheSameWindowAfterTheFirstsCallback)
{
    std::vector<std::string> calls;
    Messages().ShowMessage(
        "first", MessageBoxType::ConfirmAndCancell, [&] { calls.push_back("first confirm"); },
        [&] { calls.push_back("first cancel"); });
    Messages().ShowMessage("second", MessageBoxType::Confirm, [&] { calls.push_back("second confirm"); });
    GUI_MessageBox* box = Shown<GUI_MessageBox>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->Message->GetText(), "first");
    // The first message is on screen and does not count as waiting.
    EXPECT_EQ(Waiting(EMessageType::MESSAGE_TYPE_CONFIRM_AND_CANCEL), 1u);
    Frame();

    // One press runs the callback, takes the next message off the queue and fills the same window
    // with it. The cancel button shown for the first must be hidden for the second, whose type is
    // Confirm.
    ButtonOf(box->ConfirmIcon)->Press();
    EXPECT_EQ(calls, std::vector<std::string>{"first confirm"});
    EXPECT_EQ(Shown<GUI_MessageBox>(), box);
    EXPECT_EQ(box->Message->GetText(), "second");
    EXPECT_FALSE(box->CancelIcon->gameObject()->ActiveSelf());

    // The queue is empty now, so this press closes the window.
    ButtonOf(box->ConfirmIcon)->Press();
    EXPECT_EQ(calls, (std::vector<std::string>{"first confirm", "second confirm"}));
    EXPECT_EQ(Shown<GUI_MessageBox>(), nullptr);
    EXPECT_TRUE(errors.empty());
}

TEST_F(MessageFixture, CallbackThatShowsABoxGetsItNextInTheSameWindow)
{
    int retries = 0;
    // The callback runs while its box is still shown, so the new message joins the queue and is
    // picked up next. Were the queue read before the callback, it would look empty and the window
    // would close.
    std::function<void()> fail = [&] {
        Messages().ShowMessage("failed again", MessageBoxType::RetryAndCancell, [&] { ++retries; });
    };
    Messages().ShowMessage("failed", MessageBoxType::RetryAndCancell, fail);
    GUI_MessageBox* box = Shown<GUI_MessageBox>();
    ASSERT_NE(box, nullptr);
    ButtonOf(box->ConfirmIcon)->Press();
    EXPECT_EQ(Shown<GUI_MessageBox>(), box);
    EXPECT_EQ(box->Message->GetText(), "failed again");
    EXPECT_EQ(Waiting(EMessageType::MESSAGE_TYPE_CONFIRM_AND_CANCEL), 0u);
    ButtonOf(box->CancelIcon)->Press();
    EXPECT_EQ(retries, 0) << "cancel runs the cancel callback, which is none";
    EXPECT_EQ(Shown<GUI_MessageBox>(), nullptr);
}

TEST_F(MessageFixture, ClosingWithoutCallbacksKeepsWaitingBoxesForTheNextBox)
{
    int called = 0;
    Messages().ShowMessage("first", MessageBoxType::Confirm, [&] { ++called; });
    Messages().ShowMessage("second", MessageBoxType::Confirm, [&] { ++called; });
    GUI_MessageBox* box = Shown<GUI_MessageBox>();
    ASSERT_NE(box, nullptr);
    // Closes the window without taking the next message, so second stays queued with no box to
    // show it.
    box->OnButtonCloseClicked();
    EXPECT_EQ(called, 0);
    EXPECT_EQ(Shown<GUI_MessageBox>(), nullptr);
    EXPECT_EQ(Waiting(EMessageType::MESSAGE_TYPE_CONFIRM_AND_CANCEL), 1u);
    Frame();

    // No box is shown, so third goes straight to the screen, ahead of second, which has waited
    // longer. Confirming third then brings up second.
    Messages().ShowMessage("third", MessageBoxType::Confirm);
    box = Shown<GUI_MessageBox>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->Message->GetText(), "third");
    ButtonOf(box->ConfirmIcon)->Press();
    EXPECT_EQ(box->Message->GetText(), "second");
}

TEST_F(MessageFixture, CallbackThatHidesItsBoxLeavesTheWaitingBoxQueued)
{
    Messages().ShowMessage("first", MessageBoxType::Confirm,
                           [] { GUI_Manager::Instance()->HideWindowWithName("GUI_MessageBox"); });
    Messages().ShowMessage("second", MessageBoxType::Confirm);
    GUI_MessageBox* box = Shown<GUI_MessageBox>();
    ASSERT_NE(box, nullptr);
    // The callback hides the window it was called from. The box must notice this when the callback
    // returns: taking second into a window about to be destroyed would lose that message.
    ButtonOf(box->ConfirmIcon)->Press();
    EXPECT_EQ(Shown<GUI_MessageBox>(), nullptr);
    EXPECT_EQ(Waiting(EMessageType::MESSAGE_TYPE_CONFIRM_AND_CANCEL), 1u) << "not taken into the box that goes";
}

TEST_F(MessageFixture, BoxWindowRefusesOtherMessages)
{
    // The template argument sends a tip's argument to the box window, which refuses it and is not
    // shown. A null box argument ends the same way.
    Messages().ShowMessage<GUI_MessageBox>(std::make_shared<ErrorTipArg>("", "not a box", true));
    EXPECT_EQ(Shown<GUI_MessageBox>(), nullptr);
    Messages().ShowMessage(std::shared_ptr<MessageBoxArg>());
    EXPECT_EQ(Shown<GUI_MessageBox>(), nullptr);
}

TEST_F(MessageFixture, OwnTitleAndButtonTextsAreUsedOnlyWhenAsked)
{
    // The last argument decides whether the title and button texts are used; the body is used
    // either way. The empty braces are unset callbacks, so Press must cope with having nothing to
    // call.
    Messages().ShowMessage("Title", "body", "Yes", "No", {}, {}, MessageBoxType::ConfirmAndCancell, false);
    GUI_MessageBox* box = Shown<GUI_MessageBox>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->Title->GetText(), "") << "the template's own title stays";
    EXPECT_EQ(box->ConfirmLabel->GetText(), "确定") << "and its own button text";
    EXPECT_EQ(box->Message->GetText(), "body");
    ButtonOf(box->ConfirmIcon)->Press();
    // Finishes the destruction of the first window, so the texts checked next belong to the second
    // box.
    Frame();
    Messages().ShowMessage("Title", "body", "Yes", "No", {}, {}, MessageBoxType::ConfirmAndCancell, true);
    box = Shown<GUI_MessageBox>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->Title->GetText(), "Title");
    EXPECT_EQ(box->ConfirmLabel->GetText(), "Yes");
    EXPECT_EQ(box->CancelLabel->GetText(), "No");
}

// Content rule: the login's retry box waits for retry or cancel, so no
// control of the box may close it without either.
TEST_F(MessageFixture, BoxTemplateBindsOnlyConfirmAndCancel)
{
    // Made but not shown: the bindings come from the template, so no message is needed.
    GUI_Window* window = Windows().FindWindowWithName("GUI_MessageBox", true);
    auto* box = dynamic_cast<GUI_MessageBox*>(window);
    ASSERT_NE(box, nullptr);
    std::vector<std::string> bound;
    for (Engine::Button* button : box->gameObject()->GetComponentsInChildren<Engine::Button>(true)) {
        // A binding names its method as text, so the compiler cannot notice when the template and
        // the class part ways.
        for (const Engine::MethodBinding& binding : button->Bindings) {
            EXPECT_NE(binding.method, "OnButtonCloseClicked") << button->Name();
            EXPECT_EQ(binding.target.Get(), box) << button->Name();
            bound.push_back(button->Name() + ":" + binding.method);
        }
    }
    // Sorted so that the order of the buttons in the template does not matter.
    std::sort(bound.begin(), bound.end());
    EXPECT_EQ(bound, (std::vector<std::string>{"CancelButton:Cancel", "ConfirmButton:Confirm"}));
    EXPECT_EQ(ButtonOf(box->ConfirmIcon)->Name(), "ConfirmButton");
    EXPECT_EQ(ButtonOf(box->CancelIcon)->Name(), "CancelButton");
    EXPECT_TRUE(errors.empty());
}

} // namespace
} // namespace messagetest
