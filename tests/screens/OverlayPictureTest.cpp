// Pictures of the login window, the login queue, the waiting overlay, the busy
// message and the invitation prompt, drawn offscreen on the 1280 x 720 canvas.
#include "OverlaySupport.h"

#include "../ui/OffscreenPicture.h"

#include "assets/AssetManager.h"
#include "engine/RectTransform.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "screens/lobby/GUI_NetworkBusyUI.h"
#include "screens/lobby/InvitedTipUI.h"
#include "screens/lobby/LoginUI.h"

#include "gateproto/gateproto.pb.h"

#include <string>

namespace {

// Draws each overlay offscreen and saves it as a PNG for viewing. The pictures aren't compared
// with stored ones; the tests check that saving works, that no errors were logged and, in places,
// single pixels or text heights. Windows that belong over the lobby have it shown first, so that
// it forms their background.
class OverlayPictureTest : public uitest::OffscreenPicture<overlaytest::OverlayFixture> {
protected:
    // Two frames run before the picture is written, so a change made just before the call gets
    // drawn. A failed ASSERT leaves only this helper, and the calling test goes on.
    void Save(const std::string& name)
    {
        Frame(2);
        ASSERT_TRUE(backend->SavePng(std::string(QUORVEL_PICTURE_DIR) + "/" + name + ".png"));
    }
    void ShowLobby() { ASSERT_NE(Windows().ShowWindowWithName("MainUI"), nullptr); }
};

TEST_F(OverlayPictureTest, TheLoginWindow)
{
    // This window is instantiated from its template under the GUI root, not opened through
    // Windows() as the others here are.
    auto source = AssetManager::Load<Engine::Template>("GUI/UIPrefab/LoginUI");
    ASSERT_TRUE(source);
    ASSERT_NE(source->Instantiate(GUI_Root::Instance()->GUIRootObject()->transform()), nullptr);
    Save("LoginUI");
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(OverlayPictureTest, TheLoginQueue)
{
    LoginQueneUI::Show(120);
    Save("LoginQueneUI");
    // A dimmed backdrop around a lit panel.
    const Engine::Color corner = backend->PixelAt(8, 8);
    EXPECT_LT(corner.b, 0.5f);
    // The point (640, 360) is the centre of the canvas, so panel and backdrop must differ in
    // colour.
    EXPECT_FALSE(Near(backend->PixelAt(640, 360), corner));
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(OverlayPictureTest, TheWaitingOverlayIsDrawnOnlyAfterTheDelay)
{
    ShowLobby();
    Save("WaitingUI_Lobby");
    // The lobby's centre pixel before any waiting is the reference for both comparisons below.
    const Engine::Color before = backend->PixelAt(640, 360);
    WaitingUI::Add("正在进入房间");
    Save("WaitingUI_WithinDelay");
    EXPECT_TRUE(Near(backend->PixelAt(640, 360), before));
    // Save alone advances just two frames, which stays within the delay; this step goes past it.
    Seconds(0.6);
    Save("WaitingUI");
    EXPECT_FALSE(Near(backend->PixelAt(640, 360), before));
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(OverlayPictureTest, TheBusyMessageCounting)
{
    ShowLobby();
    auto* busy = Windows().ShowWindowWithName<GUI_NetworkBusyUI>(GUI_NetworkBusyUI::WindowName);
    ASSERT_NE(busy, nullptr);
    busy->ShowBusyInfo("正在匹配队友，请稍候", 30.0f, [] {});
    // Stops at 12.5 of the 30 passed in, so the picture shows the message before that span has run
    // out.
    Seconds(12.5);
    Save("NetworkBusyUI");
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(OverlayPictureTest, TheInvitationPrompt)
{
    ShowLobby();
    auto* tip = Windows().ShowWindowWithName<InvitedTipUI>(InvitedTipUI::WindowName);
    ASSERT_NE(tip, nullptr);
    gateproto::InviteFriendNotify notify;
    notify.set_inviter_id(11);
    notify.set_game_type(2001);
    notify.set_icon_id(3);
    notify.set_divison(5);
    notify.set_name("会飞的小明同学和他的气球朋友"); // 14, the longest name
    tip->AddInvition(notify);
    Seconds(3.2);
    Save("InvitedTipUI");
    // The longest name stays on its one line.
    auto* nameRect = tip->NameTxt->gameObject()->GetComponent<Engine::RectTransform>();
    ASSERT_NE(nameRect, nullptr);
    // A name wrapped onto a second line would need more height than its rect has.
    EXPECT_LE(tip->NameTxt->PreferredHeight(), nameRect->GetRect().height);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

} // namespace
