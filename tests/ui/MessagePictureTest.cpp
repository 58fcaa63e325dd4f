// An offscreen picture of a message box and an error tip over a window,
// saved as a PNG beside the test binary.
#include "MessageTestSupport.h"
#include "OffscreenPicture.h"

#include "engine/Image.h"
#include "ui/CommonMessageArg.h"

#include <cmath>
#include <memory>

namespace messagetest {
namespace {

class MessagePictureTest : public uitest::OffscreenPicture<MessageFixture> {
protected:
    void SetUp() override
    {
        OffscreenPicture::SetUp();
        nearTolerance = 0.06f;
    }

    // A lobby-like window on a canvas of its own below the interface root:
    // a light backdrop with a heading.
    void Backdrop()
    {
        Engine::GameObject* window = Engine::GameObject::Create("Lobby");
        auto* rect = window->AddComponent<Engine::RectTransform>();
        window->AddComponent<Engine::Canvas>()->SetSortingOrder(-10);
        window->AddComponent<Engine::CanvasScaler>();
        rect->SetAnchorMin({0.0f, 0.0f});
        rect->SetAnchorMax({1.0f, 1.0f});
        rect->SetSizeDelta({0.0f, 0.0f});
        window->AddComponent<Engine::Image>()->SetColor({0.55f, 0.78f, 0.62f, 1.0f});
        Engine::GameObject* heading = Engine::GameObject::Create("Heading", window->transform());
        auto* headingRect = heading->AddComponent<Engine::RectTransform>();
        headingRect->SetAnchorMin({0.5f, 1.0f});
        headingRect->SetAnchorMax({0.5f, 1.0f});
        headingRect->SetPivot({0.5f, 1.0f});
        headingRect->SetSizeDelta({600.0f, 80.0f});
        headingRect->SetAnchoredPosition({0.0f, -20.0f});
        auto* text = heading->AddComponent<Engine::Text>();
        text->SetText("大厅");
        text->FontSize = 48;
        text->Alignment = Engine::TextAnchor::MiddleCenter;
        text->SetColor({0.1f, 0.2f, 0.15f, 1.0f});
    }
};

TEST_F(MessagePictureTest, RetryBoxAndErrorTipDrawOverTheWindow)
{
    Backdrop();
    Messages().ShowMessage(TextLocalization::GetLocalizationText("LoginFail"), MessageBoxType::RetryAndCancell);
    Messages().ShowErrorTip(10999, true);
    Seconds(0.5);
    EXPECT_TRUE(errors.empty());
    ASSERT_TRUE(backend->SavePng(std::string(QUORVEL_PICTURE_DIR) + "/MessageBox.png"));

    // The orange retry button right of centre, the grey cancel button left of
    // it, both below the middle; the backdrop shows dimmed at the corner.
    const Engine::Color orange{0xf0 / 255.0f, 0xa0 / 255.0f, 0x30 / 255.0f};
    const Engine::Color grey{0x9a / 255.0f, 0xa0 / 255.0f, 0xa8 / 255.0f};
    EXPECT_TRUE(Near(backend->PixelAt(640 + 140 - 60, 360 + 120), orange));
    EXPECT_TRUE(Near(backend->PixelAt(640 - 140 + 60, 360 + 120), grey));
    EXPECT_TRUE(Near(backend->PixelAt(400, 140), {0.72f, 0.16f, 0.16f})) << "the error tip above the box";
    const Engine::Color corner = backend->PixelAt(20, 700);
    EXPECT_TRUE(Near(corner, {0.55f * 0.45f, 0.78f * 0.45f, 0.62f * 0.45f})) << corner.r << " " << corner.g;
}

TEST_F(MessagePictureTest, PlainTipDrawsBelowTheMiddleOverTheWindow)
{
    Backdrop();
    ASSERT_TRUE((Messages().ShowMessage<GUI_MessageTip, CommonMessageArg>(
        "Tip_Common", EMessageType::MESSAGE_TYPE_COMMON, true, EMessageQueueType::MESSAGE_QUEUE_TYPE_QUEUE)));
    Seconds(0.5);
    ASSERT_TRUE(backend->SavePng(std::string(QUORVEL_PICTURE_DIR) + "/MessageTip.png"));
    EXPECT_TRUE(errors.empty());
    // The tip's dark panel under the middle; the backdrop undimmed elsewhere.
    EXPECT_TRUE(Near(backend->PixelAt(400, 360 + 250), {0x2b / 255.0f, 0x3a / 255.0f, 0x55 / 255.0f}));
    EXPECT_TRUE(Near(backend->PixelAt(20, 360), {0.55f, 0.78f, 0.62f}));
}

} // namespace
} // namespace messagetest
