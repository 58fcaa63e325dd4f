/*
 * Checks what a frame hands to the presentation backend: which renderers are drawn, in what order,
 * and with which screen positions and material values. The scene tests build objects around one
 * camera, run them with Frame() and read the outcome from a recording backend. A frame replaces
 * the draws recorded by the one before, so results have to be read before the next Frame() call.
 * Two tests use a backend of their own, one to receive frames and one to fill its audio record.
 */
#include "PresentationFixture.h"

#include "engine/Animator.h"
#include "engine/Atlas.h"
#include "engine/Camera.h"
#include "engine/Drawing.h"
#include "engine/ParticleSystem.h"
#include "engine/SpriteRenderer.h"
#include "engine/TextMesh.h"

namespace EngineTest {
namespace {

using Engine::GameObject;
using Engine::WorldDraw;

class PresentationTest : public PresentationFixture {
protected:
    void SetUp() override
    {
        PresentationFixture::SetUp();
        // Fixed so that the pixel values can be worked out by hand: 1280 px at 72 px a unit make
        // the view about 17.8 units wide, 8.9 to each side of the camera.
        Engine::Screen::SetSize(1280, 720);
        camera = GameObject::Create("Main Camera")->AddComponent<Engine::Camera>(); // 5 high, 16:9: 72 px a unit
        camera->SetPosition({0, 0, -10});
    }
    // Keeps the order in which the draws were handed over, so comparing the list checks sorting as
    // well as visibility.
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const WorldDraw& d : Engine::Presentation::Null().Draws())
            names.push_back(d.objectName);
        return names;
    }
    // Gives the first draw of that name, or null when there is none. The pointer leads into the
    // backend's record, so don't keep it across a Frame() call.
    const WorldDraw* Drawn(const std::string& name) const
    {
        for (const WorldDraw& d : Engine::Presentation::Null().Draws())
            if (d.objectName == name)
                return &d;
        return nullptr;
    }
    Engine::Camera* camera = nullptr;
};

TEST_F(PresentationTest, ASceneIsDrawnBackToFrontThroughTheCamera)
{
    ASSERT_NE(Engine::Instantiate("Templates/Stage"), nullptr);
    Frame();
    // Sorting order first, then order of creation; inactive, disabled,
    // sprite-less and out-of-view renderers are left out.
    EXPECT_EQ(Names(), (std::vector<std::string>{"Back", "Front", "Label"}));
    const auto& view = Recorded().View();
    EXPECT_TRUE(view.hasCamera);
    EXPECT_FLOAT_EQ(view.pixelsPerUnit, 72.0f);
    EXPECT_EQ(Recorded().FramesPresented(), 1);

    const WorldDraw* front = Drawn("Front");
    ASSERT_NE(front, nullptr);
    EXPECT_EQ(front->kind, WorldDraw::Kind::Sprite);
    EXPECT_EQ(front->sprite->name, "Dot");
    EXPECT_TRUE(front->flipX);
    EXPECT_FALSE(front->flipY);
    EXPECT_EQ(front->color.a, 0.5f);
    EXPECT_EQ(front->material.GetFloat("_Outline"), 1.0f);
    EXPECT_EQ(front->material.GetColor("_OutlineColor"), Engine::Color(1, 0, 0, 1));
    // (1, 0) is 640 + 72 px right of the left edge, half way down; the
    // pivot sits at the bottom middle of the 72 px dot.
    EXPECT_NEAR(front->screenPoint.x, 712.0f, 1e-3);
    EXPECT_NEAR(front->screenPoint.y, 360.0f, 1e-3);
    // The pivot is the bottom middle, so the rectangle starts half a width to the left (712 - 36)
    // and a full height above (360 - 72).
    EXPECT_NEAR(front->screenRect.x, 676.0f, 1e-3);
    EXPECT_NEAR(front->screenRect.y, 288.0f, 1e-3);
    EXPECT_NEAR(front->screenRect.width, 72.0f, 1e-3);

    const WorldDraw* label = Drawn("Label");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->kind, WorldDraw::Kind::Text);
    EXPECT_EQ(label->text, "+3");
    EXPECT_EQ(label->fontSize, 24);
    // Screen y grows downward: 432 is 360 + 72, one unit below the centre.
    EXPECT_NEAR(label->screenPoint.y, 432.0f, 1e-3);
    EXPECT_TRUE(errors.empty());
}

TEST_F(PresentationTest, TheViewFollowsTheCameraOfTheSameFrame)
{
    ASSERT_NE(Engine::Instantiate("Templates/Stage"), nullptr);
    camera->SetPosition({36, 0, -10}); // "Far" at x 40 comes into view, the other sprites leave it
    Frame();
    // Texts have no extent before a font measures them: the backend clips them.
    EXPECT_EQ(Names(), (std::vector<std::string>{"Far", "Label"}));
    // A camera at x 36 sees x 40 four units right of the centre, at 928 px.
    EXPECT_NEAR(Drawn("Far")->screenPoint.x, 640.0f + 4 * 72.0f, 1e-3);

    camera->SetEnabled(false);
    Frame();
    EXPECT_TRUE(Names().empty()); // no camera: nothing of the world is drawn
    EXPECT_FALSE(Recorded().View().hasCamera);
    // The frame without a camera is presented too, so it counts.
    EXPECT_EQ(Recorded().FramesPresented(), 2);
}

TEST_F(PresentationTest, ChangesMadeInTheFrameAreDrawnInIt)
{
    auto* renderer = GameObject::Create("Ball")->AddComponent<Engine::SpriteRenderer>();
    Frame();
    // The renderer has no sprite yet and so gives no draw.
    EXPECT_TRUE(Names().empty());
    renderer->SetSprite(Engine::Atlas::FindSprite("Atlas_Test", "Panel"));
    renderer->SetColor({1, 1, 1, 0});
    renderer->SetSortingOrder(3);
    renderer->Material().SetFloat("RepeatX", 0.25f);
    Engine::MaterialPropertyBlock block;
    block.SetFloat("RepeatY", 2);
    // RepeatX is set on the material and RepeatY in the block; the draw has to carry both.
    renderer->SetPropertyBlock(block);
    renderer->gameObject()->transform()->SetLocalScale({-2, 1, 1});
    Engine::Drawing::Text({0, 0, 100, 20}, "fps", Engine::Color::White(), 12);
    Frame();
    ASSERT_EQ(Names(), (std::vector<std::string>{"Ball"}));
    const WorldDraw& ball = Recorded().Draws()[0];
    EXPECT_EQ(ball.color.a, 0.0f); // fully transparent is still handed over
    EXPECT_EQ(ball.scale, Engine::Vector2(-2, 1));
    // The panel is 2 units wide, so 2 x 2 x 72 = 288. The mirroring sign stays in the draw's
    // scale, while the rectangle's width is positive.
    EXPECT_NEAR(ball.screenRect.width, 288.0f, 1e-3);
    EXPECT_EQ(ball.material.GetFloat("RepeatX"), 0.25f);
    EXPECT_EQ(ball.material.GetFloat("RepeatY"), 2.0f);
    // Immediate-mode calls of the frame follow the world.
    EXPECT_TRUE(Recorded().Immediate().empty()); // issued outside a frame: gone at its start

    auto* animator = renderer->gameObject()->AddComponent<Engine::Animator>();
    animator->SetRuntimeAnimatorController(Engine::Resources::Load<Engine::AnimatorController>("Anim/Body"));
    auto* fx = GameObject::Create("Spark")->AddComponent<Engine::ParticleSystem>();
    fx->StartColor = Engine::Color::Red();
    fx->Play();
    Frame();
    // Ball was created first, but its sorting order of 3 puts it behind Spark in the list.
    ASSERT_EQ(Names(), (std::vector<std::string>{"Spark", "Ball"}));
    EXPECT_EQ(Recorded().Draws()[0].kind, WorldDraw::Kind::Particles);
    EXPECT_EQ(Recorded().Draws()[0].color, Engine::Color::Red());
    EXPECT_EQ(Recorded().Draws()[1].animation, "Player_LandIdle");
}

// Issues its text from OnGUI, which runs inside the frame, so the call isn't cleared at the
// frame's start.
class Overlay : public Engine::Behaviour {
protected:
    void OnGUI() override { Engine::Drawing::Text({0, 0, 100, 20}, "score", Engine::Color::White(), 12); }
};

TEST_F(PresentationTest, ImmediateCallsOfTheFrameReachTheBackend)
{
    GameObject::Create("Hud")->AddComponent<Overlay>();
    Frame();
    ASSERT_EQ(Recorded().Immediate().size(), 1u);
    EXPECT_EQ(Recorded().Immediate()[0].text, "score");
}

TEST_F(PresentationTest, AnotherBackendReceivesTheFrames)
{
    Engine::NullBackend other;
    Engine::Presentation::SetBackend(&other);
    ASSERT_NE(Engine::Instantiate("Templates/Stage"), nullptr);
    Frame();
    EXPECT_EQ(other.Draws().size(), 3u);
    EXPECT_EQ(Recorded().FramesPresented(), 0);
    // Null makes the recording backend current again, so its count begins with the next frame.
    Engine::Presentation::SetBackend(nullptr);
    Frame();
    EXPECT_EQ(Recorded().FramesPresented(), 1);
}

TEST_F(PresentationTest, TheAudioRecordStaysBounded)
{
    Engine::NullBackend backend;
    Engine::AudioCall call;
    // Makes one call more than the limit. With a limit of 100, sources would run from 0 to 100 and
    // 51 records would remain, the last from source 100.
    for (std::size_t i = 0; i <= Engine::NullBackend::AudioLimit; ++i) {
        call.source = i;
        backend.Audio(call);
    }
    ASSERT_EQ(backend.AudioCalls().size(), Engine::NullBackend::AudioLimit / 2 + 1);
    EXPECT_EQ(backend.AudioCalls().back().source, Engine::NullBackend::AudioLimit); // the newest are kept
}

} // namespace
} // namespace EngineTest
