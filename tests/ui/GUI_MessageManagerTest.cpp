// The message service: the error-tip rule, the queue policies, the table.
#include "MessageTestSupport.h"

#include "ui/CommonMessageArg.h"
#include "ui/ErrorTipArg.h"

namespace messagetest {
namespace {

// One result code given to ShowErrorTip and what the player must then see. The code is looked up
// under the tag "ErrorCode_" plus the number.
struct CodeCase {
    const char* name;
    int code;
    bool useDefault;
    bool withoutDefaultRow;
    bool wantShown;
    const char* wantText; // of the error tip; empty: none shown
};

class ErrorTipRuleTest : public MessageFixture, public ::testing::WithParamInterface<CodeCase> {};

TEST_P(ErrorTipRuleTest, ResultCodeFindsItsText)
{
    // Assigning through [] replaces a row the table may already have under the tag, so the first
    // two cases don't depend on the loaded table. The 10999 and -3 cases add no row and need the
    // table to have none, since a row's own text would be shown instead.
    const CodeCase& c = GetParam();
    // Rows of the test's own: a silent code and a code of its own text.
    Messages()._MessagesInfo["ErrorCode_10401"] =
        std::make_shared<MessageArg>("ErrorCode_10401", "silent", false, EMessageType::MESSAGE_TYPE_ERROR,
                                     EMessageQueueType::MESSAGE_QUEUE_TYPE_SEIZE);
    // Its show flag is true, and its text is shown as it stands, without the code behind it.
    Messages()._MessagesInfo["ErrorCode_10402"] =
        std::make_shared<MessageArg>("ErrorCode_10402", "verify failed", true, EMessageType::MESSAGE_TYPE_ERROR,
                                     EMessageQueueType::MESSAGE_QUEUE_TYPE_SEIZE);
    // Used when the code has no row and the caller asks for the default. The code is appended to
    // the row's text, so 10999 gives "network trouble :10999".
    Messages()._MessagesInfo["Error_Net_Default"] =
        std::make_shared<MessageArg>("Error_Net_Default", "network trouble", false, EMessageType::MESSAGE_TYPE_ERROR,
                                     EMessageQueueType::MESSAGE_QUEUE_TYPE_SEIZE); // its show flag is not consulted
    // The erase must follow the assignment above, otherwise the row would be back and the case
    // would show the default text.
    if (c.withoutDefaultRow)
        Messages()._MessagesInfo.erase("Error_Net_Default");

    EXPECT_EQ(Messages().ShowErrorTip(c.code, c.useDefault), c.wantShown);
    EXPECT_EQ(ShownErrorText(), c.wantText);
    // A tip window exists exactly when a text is expected, so a silent code must not leave an
    // empty window behind. The std::string matters: comparing two char pointers would compare
    // addresses, not text.
    EXPECT_EQ(Shown<GUI_ErrorTip>() != nullptr, std::string(c.wantText) != "");
    EXPECT_TRUE(errors.empty());
}

// DefaultNotAskedFor and NeitherRow reach the same last step by different ways: with no row to
// use, the tag itself becomes the text, "ErrorCode_10999". Each case's name becomes part of the
// test's name, so it must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Codes, ErrorTipRuleTest,
                         ::testing::Values(CodeCase{"SilentRow", 10401, true, false, false, ""},
                                           CodeCase{"OwnRow", 10402, true, false, true, "verify failed"},
                                           CodeCase{"DefaultRowWithCode", 10999, true, false, true,
                                                    "network trouble :10999"},
                                           CodeCase{"DefaultNotAskedFor", 10999, false, false, true, "ErrorCode_10999"},
                                           CodeCase{"NeitherRow", 10999, true, true, true, "ErrorCode_10999"},
                                           CodeCase{"NegativeCode", -3, false, false, true, "ErrorCode_-3"}),
                         [](const ::testing::TestParamInfo<CodeCase>& p) { return std::string(p.param.name); });

TEST_F(MessageFixture, GameTableHasTheFallbackAndASilentCode)
{
    // Runs on the loaded table, with no rows added by the test. 10999 has no row and falls back to
    // the default text, while 10405 has a silent row, which wins over the default although the
    // default is asked for.
    EXPECT_TRUE(Messages().ShowErrorTip(10999, true));
    EXPECT_EQ(ShownErrorText(), "网络异常 :10999");
    EXPECT_FALSE(Messages().ShowErrorTip(10405, true));
    // The silent code returned false and left the earlier tip up, so the old text is still the one
    // found.
    EXPECT_EQ(ShownErrorText(), "网络异常 :10999");
}

TEST_F(MessageFixture, SecondErrorOfAFrameReplacesTheFirstInANewWindow)
{
    ASSERT_TRUE(Messages().ShowErrorTip("first", false));
    GUI_ErrorTip* first = Shown<GUI_ErrorTip>();
    ASSERT_NE(first, nullptr);
    // The raw pointer dangles once the frame has destroyed the window. The Ref can still be asked
    // afterwards and turns false.
    Engine::Ref<GUI_ErrorTip> firstRef(first);
    ASSERT_TRUE(Messages().ShowErrorTip("second", false));
    GUI_ErrorTip* second = Shown<GUI_ErrorTip>();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    // Destruction is only scheduled here, so the first window can still be read until Frame()
    // runs.
    EXPECT_TRUE(first->gameObject()->IsDestroyScheduled());
    EXPECT_EQ(ShownErrorText(), "second");
    // The second error took the place of the first at once instead of waiting in the error queue.
    EXPECT_EQ(Waiting(EMessageType::MESSAGE_TYPE_ERROR), 0u);
    Frame();
    EXPECT_FALSE(firstRef);
    EXPECT_EQ(Windows().DisplayedWindows().GetAllDisplayWindow(), std::vector<std::string>{"GUI_ErrorTip"});
}

// A table row's kind and queue policy, and what must become of its message when an error tip is
// already up.
struct PolicyCase {
    const char* name;
    EMessageType type;
    EMessageQueueType policy;
    EMessageType wantQueue; // where it waits
    std::size_t wantWaiting;
    const char* wantShownText;
};

class PolicyTest : public MessageFixture, public ::testing::WithParamInterface<PolicyCase> {};

TEST_P(PolicyTest, TagShownWhileAnErrorTipIsUpFollowsItsRow)
{
    const PolicyCase& c = GetParam();
    // The show flag is true, because a tag whose row is silent would be refused before its policy
    // mattered.
    Messages()._MessagesInfo["Test_Tag"] = std::make_shared<MessageArg>("Test_Tag", "tagged", true, c.type, c.policy);
    ASSERT_TRUE(Messages().ShowErrorTip("shown", false));
    // True is expected for a dropped message as well, so the result means the message was
    // accepted, not that it is visible.
    EXPECT_TRUE(Messages().ShowErrorTip("Test_Tag", true));
    EXPECT_EQ(Waiting(c.wantQueue), c.wantWaiting);
    EXPECT_EQ(ShownErrorText(), c.wantShownText);
    // The queue is read only when something waits in it, as front() on an empty list is undefined.
    if (c.wantWaiting == 1) {
        auto waiting = Messages().GetMessageList(static_cast<int>(c.wantQueue))->front();
        EXPECT_EQ(waiting->MessageContent, "tagged");
        // The row in the table is a plain MessageArg, yet what waits is an ErrorTipArg, the record
        // type of the window that will show it.
        EXPECT_NE(dynamic_cast<ErrorTipArg*>(waiting.get()), nullptr);
    }
}

// QueueOfTheRowsType shows that a message waits under its row's kind: a SUCCESS row shown through
// ShowErrorTip lands in the SUCCESS queue, behind no error. A policy of NONE has the same outcome
// as DROP. Only SEIZE changes the visible text, from "shown" to "tagged".
INSTANTIATE_TEST_SUITE_P(
    Policies, PolicyTest,
    ::testing::Values(PolicyCase{"Drop", EMessageType::MESSAGE_TYPE_ERROR, EMessageQueueType::MESSAGE_QUEUE_TYPE_DROP,
                                 EMessageType::MESSAGE_TYPE_ERROR, 0, "shown"},
                      PolicyCase{"NoPolicy", EMessageType::MESSAGE_TYPE_ERROR, EMessageQueueType::NONE,
                                 EMessageType::MESSAGE_TYPE_ERROR, 0, "shown"},
                      PolicyCase{"Queue", EMessageType::MESSAGE_TYPE_ERROR, EMessageQueueType::MESSAGE_QUEUE_TYPE_QUEUE,
                                 EMessageType::MESSAGE_TYPE_ERROR, 1, "shown"},
                      PolicyCase{"QueueOfTheRowsType", EMessageType::MESSAGE_TYPE_SUCCESS,
                                 EMessageQueueType::MESSAGE_QUEUE_TYPE_QUEUE, EMessageType::MESSAGE_TYPE_SUCCESS, 1,
                                 "shown"},
                      PolicyCase{"Seize", EMessageType::MESSAGE_TYPE_ERROR, EMessageQueueType::MESSAGE_QUEUE_TYPE_SEIZE,
                                 EMessageType::MESSAGE_TYPE_ERROR, 0, "tagged"}),
    [](const ::testing::TestParamInfo<PolicyCase>& p) { return std::string(p.param.name); });

TEST_F(MessageFixture, KindOutsideTheQueuesIsNeitherShownNorQueued)
{
    // The call returns true although no window opens and no queue receives the message, so callers
    // can't take the result as proof of display.
    const bool accepted = Messages().ShowMessage<GUI_MessageTip, MessageArg>(
        "nowhere", EMessageType::NONE, false, EMessageQueueType::MESSAGE_QUEUE_TYPE_QUEUE);
    EXPECT_TRUE(accepted);
    EXPECT_EQ(Shown<GUI_MessageTip>(), nullptr);
    for (int type = 1; type <= 4; ++type)
        EXPECT_TRUE(Messages().GetMessageList(type)->empty());
    // Kinds 1 to 4 each have a list, empty or not. A number outside them gives a null list, which
    // a caller must check before using it.
    EXPECT_EQ(Messages().GetMessageList(5), nullptr);
    EXPECT_EQ(Messages().GetNextMessage(5), nullptr);
}

TEST_F(MessageFixture, TextAndTagFormsRefuseWhatHasNothingToShow)
{
    using Tip = GUI_MessageTip;
    const auto common = EMessageType::MESSAGE_TYPE_COMMON;
    const auto queue = EMessageQueueType::MESSAGE_QUEUE_TYPE_QUEUE;
    // The extra parentheses keep the commas between template arguments from being read as separate
    // macro arguments.
    EXPECT_FALSE((Messages().ShowMessage<Tip, CommonMessageArg>("", common, false, queue)));
    EXPECT_FALSE((Messages().ShowMessage<Tip, CommonMessageArg>("No_Such_Tag", common, true, queue)));
    EXPECT_FALSE((Messages().ShowMessage<Tip, CommonMessageArg>("Tip_None", common, true, queue))) << "not shown";
    EXPECT_FALSE(Messages().ShowErrorTip("", false));
    EXPECT_FALSE(Messages().ShowErrorTip("No_Such_Tag", true));
    EXPECT_EQ(Shown<Tip>(), nullptr);
    EXPECT_EQ(Shown<GUI_ErrorTip>(), nullptr);

    // A tag shown as a tip takes its row's kind and policy, not the given ones.
    EXPECT_TRUE((Messages().ShowMessage<Tip, CommonMessageArg>("Tip_Common", EMessageType::MESSAGE_TYPE_ERROR, true,
                                                               EMessageQueueType::MESSAGE_QUEUE_TYPE_DROP)));
    GUI_MessageTip* tip = Shown<Tip>();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->Content->GetText(), "提示");
    // The first tip is still up, so this one has to wait. Had the given ERROR and DROP been used,
    // nothing would be waiting under the common kind; the count of 1 there shows that both values
    // came from the row.
    EXPECT_TRUE((Messages().ShowMessage<Tip, CommonMessageArg>("Tip_Common", EMessageType::MESSAGE_TYPE_ERROR, true,
                                                               EMessageQueueType::MESSAGE_QUEUE_TYPE_DROP)));
    EXPECT_EQ(Waiting(common), 1u) << "the row's policy queues it";
}

// A table of its own: two rows of one tag, an empty tag.
TEST_F(MessageFixture, FirstRowOfATagWins)
{
    StartWith(QUORVEL_UI_MESSAGE_ASSETS);
    const MessageArg* row = Messages().FindMessageInfo("Twice");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->MessageContent, "first");
    EXPECT_EQ(row->MessageType, EMessageType::MESSAGE_TYPE_COMMON);
    EXPECT_EQ(row->MessageQueueType, EMessageQueueType::MESSAGE_QUEUE_TYPE_DROP);
    EXPECT_EQ(Messages().FindMessageInfo(""), nullptr);
    // The repeated tag takes one entry of the two, so its second row neither replaced the first
    // nor was added beside it.
    EXPECT_EQ(Messages()._MessagesInfo.size(), 2u);
}

TEST(MessageArgTest, RecordsStartWithTheirDefaultsAndCopyTheFiveFields)
{
    const MessageArg plain;
    EXPECT_EQ(plain.MessageType, EMessageType::MESSAGE_TYPE_COMMON);
    EXPECT_EQ(plain.MessageQueueType, EMessageQueueType::MESSAGE_QUEUE_TYPE_QUEUE);
    EXPECT_FALSE(plain.Show);
    const ErrorTipArg error("tag", "text", true);
    EXPECT_EQ(error.MessageType, EMessageType::MESSAGE_TYPE_ERROR);
    EXPECT_EQ(error.MessageQueueType, EMessageQueueType::MESSAGE_QUEUE_TYPE_SEIZE);
    // The cast picks the constructor that copies from another record. With no source to copy, the
    // kind stays COMMON even for an error tip, unlike the text constructor above, which sets ERROR
    // and SEIZE.
    const ErrorTipArg none(static_cast<const MessageArg*>(nullptr));
    EXPECT_EQ(none.MessageType, EMessageType::MESSAGE_TYPE_COMMON) << "an absent source leaves the defaults";
    // The kind of a box follows from its buttons: RetryAndCancell is filed under
    // CONFIRM_AND_CANCEL.
    const MessageBoxArg box("title", "body", "ok", "no", {}, {}, MessageBoxType::RetryAndCancell, true);
    EXPECT_EQ(box.MessageType, EMessageType::MESSAGE_TYPE_CONFIRM_AND_CANCEL);
    EXPECT_EQ(box.BoxType, MessageBoxType::RetryAndCancell);
    EXPECT_EQ(box.MessageQueueType, EMessageQueueType::MESSAGE_QUEUE_TYPE_QUEUE);
    EXPECT_TRUE(box.Show);
    EXPECT_EQ(box.MessageContent, "body");
    // Copies through the base record, so the box's title, button texts and box type are left
    // behind and the fields of MessageArg are carried over.
    MessageArg copy(&box);
    EXPECT_EQ(copy.MessageContent, "body");
    EXPECT_EQ(copy.MessageType, EMessageType::MESSAGE_TYPE_CONFIRM_AND_CANCEL);
}

} // namespace
} // namespace messagetest
