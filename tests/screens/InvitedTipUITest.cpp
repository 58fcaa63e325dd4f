// The invitation prompt: what it shows of an invitation, the countdown of
// every queued invitation, and the replies of accepting, refusing and
// dismissing.
#include "OverlaySupport.h"

#include "engine/Image.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "screens/lobby/InvitedTipUI.h"

#include "gateproto/gateproto.pb.h"

#include <string>
#include <vector>

namespace {

using overlaytest::OverlayFixture;

// Hands invitations to the real prompt window and checks what it shows, how its countdown runs and
// which replies go out. Forward shows the window by name and adds one invitation to it, so
// repeated calls queue in the same prompt. Time passes only as the tests run frames, and a closed
// prompt is seen as a null Tip. The default room, icon and division here are known ones whose
// texts and sprites the tests expect.
gateproto::InviteFriendNotify Invitation(std::uint32_t inviter, const std::string& name, std::uint32_t room = 2001,
                                         std::uint32_t icon = 3, std::uint32_t division = 5)
{
    gateproto::InviteFriendNotify notify;
    notify.set_inviter_id(inviter);
    notify.set_game_type(room);
    notify.set_icon_id(icon);
    notify.set_divison(division);
    notify.set_name(name);
    return notify;
}

class InvitedTipUITest : public OverlayFixture {
protected:
    void SetUp() override
    {
        OverlayFixture::SetUp();
        // Replies compares the session id of each sent reply with this value.
        DataCenter::sessionId = "session-7";
    }

    // What the main window does with a forwarded invitation.
    InvitedTipUI* Forward(const gateproto::InviteFriendNotify& notify)
    {
        auto* tip = Windows().ShowWindowWithName<InvitedTipUI>(InvitedTipUI::WindowName);
        EXPECT_NE(tip, nullptr);
        // EXPECT_NE does not end the function, and the fatal ASSERT form cannot be used in one
        // that returns a value, so null is checked again here.
        if (tip != nullptr)
            tip->AddInvition(notify);
        return tip;
    }
    static InvitedTipUI* Tip() { return Shown<InvitedTipUI>(InvitedTipUI::WindowName); }
    // The two countdown digits, or "" without a window.
    static std::string Countdown()
    {
        InvitedTipUI* tip = Tip();
        if (tip == nullptr)
            return {};
        // Tens come first, then units: nine seconds left reads "09".
        return tip->CountTimeTxt[0]->GetText() + tip->CountTimeTxt[1]->GetText();
    }
    static std::string ShownName() { return Tip() != nullptr ? Tip()->NameTxt->GetText() : std::string(); }
    static std::string SpriteName(const Engine::Ref<Engine::Image>& image)
    {
        return image && image->GetSprite() ? image->GetSprite()->name : std::string();
    }
    // Frames until the countdown shows the text.
    int UntilCountdown(const std::string& shown)
    {
        return FramesUntil([&] { return Countdown() == shown; });
    }

    struct Reply {
        std::uint32_t inviter;
        std::uint32_t result;
        // Lets a test compare whole reply lists at once, which also checks their number and order.
        bool operator==(const Reply&) const = default;
    };
    // Also checks the session and the room of every reply, so a test that answers an invitation
    // has to keep the default room 2001.
    std::vector<Reply> Replies() const
    {
        std::vector<Reply> replies;
        for (const auto& reply : Sent<gateproto::InviteFriendReply>()) {
            EXPECT_EQ(reply.session_id(), "session-7");
            EXPECT_EQ(reply.game_type(), 2001u);
            replies.push_back({reply.inviter_id(), reply.result()});
        }
        return replies;
    }
};

TEST_F(InvitedTipUITest, TheInvitationShowsTheInviterTheRoomAndTheCountdown)
{
    InvitedTipUI* tip = Forward(Invitation(11, "小明"));
    Frame();
    EXPECT_EQ(tip->NameTxt->GetText(), "小明");
    EXPECT_EQ(tip->ModeTxt->GetText(), "团队积分赛");
    EXPECT_EQ(tip->DivisionTxt->GetText(), "白银 II");
    EXPECT_EQ(SpriteName(tip->DivisionImg), "Rank_Silver_2");
    EXPECT_EQ(SpriteName(tip->Headericon), "Head_03");
    EXPECT_EQ(Countdown(), "15");
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(InvitedTipUITest, TheCountdownFallsEverySecondAndTheLastSecondClosesTheWindow)
{
    Forward(Invitation(11, "小明"));
    // The starting "15" is stored with frame 0, so the first difference below measures the first
    // second as well.
    std::vector<std::string> shown{Countdown()};
    std::vector<int> frames{0};
    // Fifteen seconds take at most about 915 frames; the cap of 1000 only ends the loop if the
    // window never closes.
    for (int frame = 1; frame <= 1000 && Tip() != nullptr; ++frame) {
        Frame();
        // The closing is recorded too: the frame that removes the window turns the text from "01"
        // to "", and "00" is never shown.
        if (Countdown() != shown.back()) {
            shown.push_back(Countdown());
            frames.push_back(frame);
        }
    }
    const std::vector<std::string> expected = {"15", "14", "13", "12", "11", "10", "09", "08",
                                               "07", "06", "05", "04", "03", "02", "01", ""};
    EXPECT_EQ(shown, expected);
    // One second apart: a second strictly passes after 61 frames of 1/60 s.
    for (std::size_t i = 1; i < frames.size(); ++i)
        EXPECT_NEAR(frames[i] - frames[i - 1], 60, 1) << i;
    // An invitation that runs out is not answered, not even with a refusal.
    EXPECT_TRUE(sent.empty());
}

TEST_F(InvitedTipUITest, ALaterInvitationWaitsAndCountsDownMeanwhile)
{
    Forward(Invitation(11, "小明"));
    // Falling from 15 to 10 takes five seconds, about 305 frames, so 400 leaves some room.
    ASSERT_LE(UntilCountdown("10"), 400);
    Forward(Invitation(22, "小红"));
    Frame();
    EXPECT_EQ(ShownName(), "小明");
    ASSERT_LE(UntilCountdown("05"), 400);

    ASSERT_TRUE(uidriver::Tap(Tip()->RefuseBnt.Get()));
    EXPECT_EQ(ShownName(), "小红");
    // The second invitation arrived with 15 seconds when the first had 10 left. Five seconds later
    // the first reads 05 and the second 15 - 5 = 10, although it was not on show meanwhile.
    EXPECT_EQ(Countdown(), "10");
    EXPECT_EQ(Replies(), (std::vector<Reply>{{11, 0}}));
}

TEST_F(InvitedTipUITest, AcceptingRepliesOnlyToTheFirstAndDropsTheRest)
{
    Forward(Invitation(11, "小明"));
    Forward(Invitation(22, "小红"));
    Frame();
    ASSERT_TRUE(uidriver::Tap(Tip()->AgreeBnt.Get()));
    Frame();
    EXPECT_EQ(Tip(), nullptr);
    // Longer than the 15 seconds an invitation lasts, so a late reply for the dropped second one
    // would show up in the list below.
    Seconds(20.0);
    EXPECT_EQ(Replies(), (std::vector<Reply>{{11, 1}}));
}

TEST_F(InvitedTipUITest, DismissingSendsNothingAndShowsTheNext)
{
    Forward(Invitation(11, "小明"));
    Forward(Invitation(22, "小红"));
    Frame();
    ASSERT_TRUE(uidriver::Tap(Tip()->CloseBnt.Get()));
    // No frame passes between the tap and this check: the next invitation has to appear within the
    // tap itself.
    EXPECT_EQ(ShownName(), "小红");
    ASSERT_TRUE(uidriver::Tap(Tip()->CloseBnt.Get()));
    Frame();
    EXPECT_EQ(Tip(), nullptr);
    EXPECT_TRUE(sent.empty());
}

TEST_F(InvitedTipUITest, RefusingTheLastInvitationClosesTheWindow)
{
    Forward(Invitation(11, "小明"));
    Frame();
    ASSERT_TRUE(uidriver::Tap(Tip()->RefuseBnt.Get()));
    Frame();
    EXPECT_EQ(Tip(), nullptr);
    EXPECT_EQ(Replies(), (std::vector<Reply>{{11, 0}}));
}

TEST_F(InvitedTipUITest, AnUnknownRoomShowsNoNameAndAnUnknownDivisionKeepsThePrevious)
{
    // A known invitation goes first so that its division and head icon are there to be kept when
    // the unknown one takes over.
    Forward(Invitation(11, "小明", 2001, 3, 5));
    Forward(Invitation(22, "小红", 9999, 999, 999));
    Frame();
    InvitedTipUI* tip = Tip();
    ASSERT_TRUE(uidriver::Tap(tip->CloseBnt.Get()));
    EXPECT_EQ(tip->NameTxt->GetText(), "小红");
    // The mode text is cleared for an unknown room, while the division text, its image and the
    // head icon below keep their earlier values.
    EXPECT_EQ(tip->ModeTxt->GetText(), "");
    EXPECT_EQ(tip->DivisionTxt->GetText(), "白银 II");
    EXPECT_EQ(SpriteName(tip->DivisionImg), "Rank_Silver_2");
    EXPECT_EQ(SpriteName(tip->Headericon), "Head_03");
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(InvitedTipUITest, TheTemplateMaySetAnotherValidTime)
{
    InvitedTipUI* tip = Windows().ShowWindowWithName<InvitedTipUI>(InvitedTipUI::WindowName);
    ASSERT_NE(tip, nullptr);
    // Set before the invitation is added, because its countdown starts from this value. That is
    // why the window is opened here without Forward.
    tip->InvitedValidTime = 5;
    tip->AddInvition(Invitation(11, "小明"));
    EXPECT_EQ(Countdown(), "05");
    // Each second may take up to 61 frames, which gives 305 frames for the five seconds.
    EXPECT_LE(FramesUntil([] { return Tip() == nullptr; }), 5 * 61);
}

} // namespace
