// The fixture of the window tests itself: a request sent through the network
// layer is recorded, a scene load is recorded without loading content, and a
// button of a window made from a template is tapped at its centre.
#include "ScreenFixture.h"

#include "gateproto/gateproto.pb.h"

namespace {

using screentest::ScreenFixture;

TEST_F(ScreenFixture, RecordsRequestsScenesAndTapsBoundButtons)
{
    auto request = std::make_shared<gateproto::CheckRoomReq>();
    request->set_session_id("s");
    Network::NetworkManager::SendRequest(Network::ProtocolDataType::Udp, request, false);
    ASSERT_EQ(Sent<gateproto::CheckRoomReq>().size(), 1u);
    EXPECT_EQ(SentNames(), std::vector<std::string>{"gateproto.CheckRoomReq"});

    Engine::SceneManager::LoadScene(2);
    Frame();
    EXPECT_EQ(loadedScenes, std::vector<int>{2});
    EXPECT_NE(Engine::GameObject::Find(GUI_Root::RootObjectName), nullptr);

    // The message box's confirm button, tapped where it is drawn, closes it.
    bool confirmed = false;
    GUI_MessageManager::Instance()->ShowMessage("Hello", MessageBoxType::Confirm, [&] { confirmed = true; });
    Frame(2);
    ASSERT_EQ(BoxText(), "Hello");
    auto* box = Shown("GUI_MessageBox");
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(uidriver::TapBound(*box->gameObject(), "Confirm"));
    Frame(30);
    EXPECT_TRUE(confirmed);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

} // namespace
