/*
 * Checks the physics debug drawing through the draw calls it leaves in Engine::Drawing, without
 * looking at pixels. A test sets up a scene, a world or a component, starts a fresh recording,
 * draws, and then counts the recorded lines, triangles and texts by kind and colour. The first
 * test goes through a loaded scene, the DebugViewTest group drives PhysicsDebugView directly on a
 * small world, and the rest cover the digit drawing and the gizmos of shape components. Exact
 * counts follow from the primitives: a box outline is 4 lines, and a circle is 32 plus its radius
 * line. The recording is shared by all tests, so each drawing pass has to begin a new frame.
 */
#include "PhysicsSceneSupport.h"

#include <algorithm>

#include "engine/Drawing.h"
#include "physics/Collision/Shapes/CircleShape.h"
#include "physics/Collision/Shapes/PolygonShape.h"
#include "physics/components/GizmosHelper.h"
#include "physics/components/KRConcaveComponent.h"
#include "physics/components/KRDebugDrawComponent.h"
#include "physics/components/PhysicsDebugView.h"

namespace PhysicsSceneTest {
namespace {

using Engine::DrawCall;
using KestrowPhysics::DebugViewFlags;

// Copies the matching calls in the order they were drawn. Tests rely on that order when they look
// at lines[0], and the copy stays valid after the next BeginFrame.
std::vector<DrawCall> OfKind(DrawCall::Kind kind)
{
    std::vector<DrawCall> found;
    for (const DrawCall& c : Engine::Drawing::Calls()) {
        if (c.kind == kind)
            found.push_back(c);
    }
    return found;
}

// Colours must match exactly, alpha included, so a fill that differs from its outline only in
// alpha is counted separately.
std::size_t CountColored(const std::vector<DrawCall>& calls, Engine::Color color)
{
    return static_cast<std::size_t>(
        std::count_if(calls.begin(), calls.end(), [&color](const DrawCall& c) { return c.color == color; }));
}

TEST_F(PhysicsSceneFixture, DebugDrawComponentRecordsShapesTransformsAndPanel)
{
    ASSERT_TRUE(Engine::SceneManager::LoadScene("Debug"));
    Frame();
    ASSERT_TRUE(errors.empty()) << errors.front();

    auto* draw = Engine::GameObject::Find("Camera")->GetComponent<KRDebugDrawComponent>();
    ASSERT_NE(draw->debugView, nullptr);
    const PhysicsDebugView& view = *draw->debugView;
    std::vector<DrawCall> lines = OfKind(DrawCall::Kind::Line);
    std::vector<DrawCall> triangles = OfKind(DrawCall::Kind::Triangle);
    std::vector<DrawCall> texts = OfKind(DrawCall::Kind::Text);

    // Box: 4 outline lines and 2 fill triangles; circle: 32 outline lines,
    // its radius line and 30 fill triangles; two transforms of 2 axes each.
    EXPECT_EQ(lines.size(), 4u + 33u + 4u);
    // A convex outline of n corners is filled with n - 2 triangles: 4 corners give 2, and the
    // circle's 32 give 30.
    EXPECT_EQ(triangles.size(), 2u + 30u);
    EXPECT_EQ(CountColored(lines, view.StaticShapeColor), 4u);
    EXPECT_EQ(CountColored(lines, view.DefaultShapeColor), 33u);
    EXPECT_EQ(CountColored(lines, Engine::Color::Red()), 2u);
    EXPECT_EQ(CountColored(lines, Engine::Color::Green()), 2u);
    // Only the static box may use this half-transparent fill, so the circle's 30 triangles must
    // have another colour.
    EXPECT_EQ(CountColored(triangles, Engine::Color(0.25f, 0.45f, 0.25f, 0.5f)), 2u);

    // The ground's first outline line: its lower edge, in world units.
    EXPECT_EQ(lines[0].a, Engine::Vector3(-2.0f, -2.5f, 0.0f));
    EXPECT_EQ(lines[0].b, Engine::Vector3(2.0f, -2.5f, 0.0f));

    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, "Objects:\n- Bodies: 2\n- Fixtures: 2\n- Contacts: 0\n- Proxies: 2");
    EXPECT_EQ(texts[1].text, "Update time:\n- Body: 0\n- Contact: 0\n- CCD: 0\n- Total: 0");
    EXPECT_EQ(texts[0].color, Engine::Color::White());
    EXPECT_EQ(texts[0].rect.x, 55.0f);
    EXPECT_EQ(texts[1].rect.x, 165.0f);
}

// A world with a static box and a dynamic circle resting on it.
class DebugViewTest : public PhysicsSceneFixture {
protected:
    // The box's top edge is at y = 0 and the ball's lowest point at 0.4 - 0.5 = -0.1, so they
    // overlap and the first step already yields a contact. The ground is never given a type: it
    // has to be static by default, because the colour test counts its lines as such.
    void SetUp() override
    {
        PhysicsSceneFixture::SetUp();
        using namespace KestrowPhysics::Collision::Shapes;
        KestrowPhysics::Common::Vertices box(4);
        box.push_back(DVector2(-2, -1));
        box.push_back(DVector2(2, -1));
        box.push_back(DVector2(2, 0));
        box.push_back(DVector2(-2, 0));
        ground = world.CreateBody();
        ground->CreateFixture(PolygonShape(box, DFloat(0)), 1, 0);
        ball = world.CreateBody();
        ball->CreateFixture(CircleShape(DVector2(), DFloat(0.5f), DFloat(0)), 2, 0);
        ball->SetBodyType(BodyType::Dynamic);
        ball->SetPosition(DVector2(DFloat(0), DFloat(0.4f)));
    }
    // Starts a new recording, so a test sees only the calls of its latest Render. The world is not
    // stepped here, which lets a test draw the same state several times.
    void Render()
    {
        Engine::Drawing::BeginFrame();
        view.RenderDebugData(FMatrix::Identity(), Engine::ResourceRef{});
        view.DrawStrings();
    }

    // Must stay declared before view, which takes its address: members are built in this order and
    // destroyed in reverse, so the world outlives the view.
    KestrowPhysics::Dynamics::World world{DVector2(0, 0)};
    Body* ground = nullptr;
    Body* ball = nullptr;
    PhysicsDebugView view{&world};
};

TEST_F(DebugViewTest, ContactPointsAreNewThenPersisting)
{
    view.AppendFlags(DebugViewFlags::ContactPoints | DebugViewFlags::ContactNormals);
    // With the shapes off, the lines left to count come from the contacts alone.
    view.RemoveFlags(DebugViewFlags::Shape);
    const Engine::Color added(0.3f, 0.95f, 0.3f);
    const Engine::Color persisting(0.3f, 0.3f, 0.95f);
    const Engine::Color normal(0.4f, 0.9f, 0.4f);

    world.Step(KRWorldComponent::FixedDelta);
    Render();
    std::vector<DrawCall> lines = OfKind(DrawCall::Kind::Line);
    // A contact point is drawn as a small square of 4 lines, so at least 4 means at least one
    // point. The lower bound leaves the exact number of points open.
    ASSERT_GE(CountColored(lines, added), 4u);
    EXPECT_EQ(CountColored(lines, persisting), 0u);
    EXPECT_GE(CountColored(lines, normal), 1u);

    // The bodies have not moved, so the second step finds the same contact point again and it
    // changes from added to persisting.
    world.Step(KRWorldComponent::FixedDelta);
    Render();
    lines = OfKind(DrawCall::Kind::Line);
    EXPECT_EQ(CountColored(lines, added), 0u);
    EXPECT_GE(CountColored(lines, persisting), 4u);

    // Drawn points are forgotten; nothing new was recorded since.
    Render();
    EXPECT_TRUE(OfKind(DrawCall::Kind::Line).empty());
}

// The line count serves twice, as the total and as the number in the given colour, so a flag that
// also draws something in another colour fails.
struct FlagCase {
    const char* name;
    DebugViewFlags flags;
    Engine::Color color;
    std::size_t lines; // of that colour
};

// GoogleTest finds this by argument-dependent lookup and prints the name instead of the raw bytes
// of the struct.
void PrintTo(const FlagCase& c, std::ostream* os) { *os << c.name; }

// Uses WithParamInterface because the fixture already derives from the GoogleTest base class;
// TestWithParam would bring in a second one.
class DebugFlagTest : public DebugViewTest, public ::testing::WithParamInterface<FlagCase> {};

TEST_P(DebugFlagTest, EachFlagDrawsItsPrimitives)
{
    const FlagCase& c = GetParam();
    // Assigned rather than appended, so the shapes drawn by default do not add to the total. The
    // step that follows creates the contact that the Pair case needs.
    view.Flags = c.flags;
    world.Step(KRWorldComponent::FixedDelta);
    Render();
    std::vector<DrawCall> lines = OfKind(DrawCall::Kind::Line);
    EXPECT_EQ(lines.size(), c.lines);
    EXPECT_EQ(CountColored(lines, c.color), c.lines);
}

INSTANTIATE_TEST_SUITE_P(Flags, DebugFlagTest,
                         ::testing::Values(
                             // The fat box of each of the two proxies.
                             FlagCase{"AABB", DebugViewFlags::AABB, Engine::Color(0.9f, 0.3f, 0.9f), 8},
                             // One line between the boxes of the one contact.
                             FlagCase{"Pair", DebugViewFlags::Pair, Engine::Color(0.3f, 0.9f, 0.9f), 1},
                             // A small square at each of the box's four corners.
                             FlagCase{"PolygonPoints", DebugViewFlags::PolygonPoints, Engine::Color::Red(), 16}),
                         [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

TEST_F(DebugViewTest, PerformanceGraphOfAnUnmeasuredWorldStaysOnItsBottomLine)
{
    view.Flags = DebugViewFlags::PerformanceGraph;
    // Each Render adds one value to the graph, and four values are joined by three segments. Only
    // the last pass is still recorded when the lines are counted.
    for (int i = 0; i < 4; ++i)
        Render();
    const Engine::Rect& bounds = view.PerformancePanelBounds;
    std::vector<DrawCall> lines = OfKind(DrawCall::Kind::Line);
    // Three graph segments (four values) and the background's outline.
    ASSERT_EQ(lines.size(), 3u + 4u);
    // The world was never stepped, so each value is 0 and lies on the bottom edge, which is y plus
    // height because screen y grows downwards. The graph comes before the background's outline, so
    // its segments are the first three lines.
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(lines[i].a.y, bounds.y + bounds.height) << "segment " << i;
        EXPECT_EQ(lines[i].b.y, bounds.y + bounds.height) << "segment " << i;
    }
    std::vector<DrawCall> texts = OfKind(DrawCall::Kind::Text);
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].text, "Max: 0");
    EXPECT_EQ(texts[1].text, "Avg: 0");
    EXPECT_EQ(texts[2].text, "Min: 0");
}

TEST_F(DebugViewTest, ShapeColourTellsTheBodyState)
{
    world.Step(KRWorldComponent::FixedDelta);
    // Put to sleep after the step, so that no later step can change the state before it is drawn.
    ball->SetAwake(false);
    Render();
    std::vector<DrawCall> lines = OfKind(DrawCall::Kind::Line);
    EXPECT_EQ(CountColored(lines, view.StaticShapeColor), 4u);
    EXPECT_EQ(CountColored(lines, view.SleepingShapeColor), 33u);

    // The ball was put to sleep just before, yet the inactive colour must now replace the sleeping
    // one on all 33 lines.
    ball->SetEnabled(false);
    Render();
    EXPECT_EQ(CountColored(OfKind(DrawCall::Kind::Line), view.InactiveShapeColor), 33u);
}

TEST_F(DebugViewTest, NothingIsDrawnWhileDisabledOrWithoutFlags)
{
    world.Step(KRWorldComponent::FixedDelta);
    view.Enabled = false;
    Render();
    EXPECT_TRUE(Engine::Drawing::Calls().empty());
    view.Enabled = true;
    // Removing this single flag is enough to empty the recording, so no other flag that would draw
    // something here may be on by default.
    view.RemoveFlags(DebugViewFlags::Shape);
    Render();
    EXPECT_TRUE(Engine::Drawing::Calls().empty());
}

// The view subscribes to PreSolve when it is constructed, so the count is 1 before any step.
// Dispose has to take that handler off again, or the world would go on calling it.
TEST_F(DebugViewTest, DisposeStopsRecording)
{
    EXPECT_EQ(world.ContactManager().PreSolve.Count(), 1u);
    view.Dispose();
    EXPECT_EQ(world.ContactManager().PreSolve.Count(), 0u);
}

// The end points belong to the first line drawn and include any distance the pen has moved before
// it. They are ignored when no lines are expected.
struct DigitCase {
    const char* text;
    Engine::Vector3 scale;
    std::size_t lines;
    Engine::Vector3 firstFrom; // relative to the position
    Engine::Vector3 firstTo;
};

void PrintTo(const DigitCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class DigitTest : public PhysicsSceneFixture, public ::testing::WithParamInterface<DigitCase> {};

TEST_P(DigitTest, DigitsAreSevenSegmentFigures)
{
    const DigitCase& c = GetParam();
    // A position away from the origin, so that a figure drawn without its offset is noticed.
    const Engine::Vector3 at(1.0f, 2.0f, 0.0f);
    Engine::Drawing::BeginFrame();
    GizmosHelper::DrawString(at, c.scale, c.text);
    std::vector<DrawCall> lines = OfKind(DrawCall::Kind::Line);
    ASSERT_EQ(lines.size(), c.lines);
    // With no lines expected there is no lines[0] to look at.
    if (c.lines == 0)
        return;
    EXPECT_NEAR(lines[0].a.x - at.x, c.firstFrom.x, 1e-6f);
    EXPECT_NEAR(lines[0].a.y - at.y, c.firstFrom.y, 1e-6f);
    EXPECT_NEAR(lines[0].b.x - at.x, c.firstTo.x, 1e-6f);
    EXPECT_NEAR(lines[0].b.y - at.y, c.firstTo.y, 1e-6f);
}

INSTANTIATE_TEST_SUITE_P(Texts, DigitTest,
                         ::testing::Values(
                             // "1": the two right segments.
                             DigitCase{"1", {1, 1, 1}, 2, {0.125f, 0.125f, 0}, {0.125f, 0, 0}},
                             DigitCase{"8", {1, 1, 1}, 7, {-0.125f, 0.125f, 0}, {0.125f, 0.125f, 0}},
                             // Scaled component-wise.
                             DigitCase{"7", {2, 4, 1}, 3, {-0.25f, 0.5f, 0}, {0.25f, 0.5f, 0}},
                             // A letter draws nothing but still moves the pen by 0.3 * scale.x.
                             DigitCase{"a1", {2, 1, 1}, 2, {0.6f + 0.25f, 0.125f, 0}, {0.6f + 0.25f, 0, 0}},
                             DigitCase{"-", {1, 1, 1}, 0, {}, {}}),
                         [](const auto& paramInfo) {
                             // GoogleTest allows only letters, digits and underscores in a test
                             // name and needs each to be unique. Other characters become
                             // underscores and the index is appended: "a1" gives a1_3 and "-"
                             // gives __4.
                             std::string name;
                             for (const char* p = paramInfo.param.text; *p; ++p)
                                 name += (*p >= '0' && *p <= '9') || (*p >= 'a' && *p <= 'z') ? *p : '_';
                             return name + "_" + std::to_string(paramInfo.index);
                         });

TEST_F(PhysicsSceneFixture, ShapeGizmosFollowTheBodyOnceItIsBuilt)
{
    MakeWorld();
    KRBodyComponent* body = MakeBody("Carrier", BodyType::Dynamic, Engine::Vector3(10, 0, 0));
    // The shape sits on a child object, so the component has to find the body on its parent.
    Engine::GameObject* part = Engine::GameObject::Create("Part", body->transform());
    KRBoxComponent* box = AddShape<KRBoxComponent>(part, 1);
    box->Size = {2, 2};

    Engine::Drawing::BeginFrame();
    box->OnDrawGizmos();
    EXPECT_TRUE(Engine::Drawing::Calls().empty()); // Edit is off

    box->Edit = true;
    Engine::Drawing::BeginFrame();
    box->OnDrawGizmos();
    std::vector<DrawCall> lines = OfKind(DrawCall::Kind::Line);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(box->CarryBody(), body);
    EXPECT_EQ(lines[0].color, GizmosHelper::ShapeColor());
    EXPECT_EQ(lines[0].a, Engine::Vector3(9, -1, 0)); // the body object's position, before the body exists

    // PhysicsBody builds the body on demand. No frame runs afterwards, so the object itself is
    // still at x = 10, and the lower left corner at (0 - 1, 5 - 1) can only come from the body.
    body->PhysicsBody()->SetPosition(DVector2(0, 5));
    Engine::Drawing::BeginFrame();
    box->OnDrawGizmos();
    lines = OfKind(DrawCall::Kind::Line);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].a, Engine::Vector3(-1, 4, 0)); // the body's transform
}

TEST_F(PhysicsSceneFixture, ConcaveAidMarksListedPointsAndNumbersTheOutline)
{
    Engine::GameObject* outline = Engine::GameObject::Create("Outline");
    KRConcaveComponent* aid = outline->AddComponent<KRConcaveComponent>();
    std::vector<Engine::Transform*> points;
    for (int i = 0; i < 3; ++i) {
        Engine::GameObject* p = Engine::GameObject::Create("P" + std::to_string(i), outline->transform());
        p->transform()->SetPosition(Engine::Vector3(static_cast<float>(i), static_cast<float>(i * i), 0));
        points.push_back(p->transform());
    }
    // Only the middle point is listed, so it alone is drawn as a filled magenta disc; the other
    // two children get white circles. The outline and the numbers still cover all three.
    aid->TransformPoints = {Engine::Ref<Engine::Transform>(points[1])};

    Engine::Drawing::BeginFrame();
    aid->OnDrawGizmos();
    const Engine::Color magenta(1, 0, 1, 1);
    std::vector<DrawCall> lines = OfKind(DrawCall::Kind::Line);
    std::vector<DrawCall> triangles = OfKind(DrawCall::Kind::Triangle);
    EXPECT_EQ(triangles.size(), static_cast<std::size_t>(GizmosHelper::SphereSegments));
    EXPECT_EQ(CountColored(triangles, magenta), triangles.size());
    // Two white circles, three magenta outline lines and the white digits
    // "0", "1" and "2" (6 + 2 + 5 segments).
    EXPECT_EQ(CountColored(lines, magenta), 3u);
    EXPECT_EQ(CountColored(lines, Engine::Color::White()), 2u * GizmosHelper::SphereSegments + 13u);

    // With points entered as plain vectors the child objects play no part, so the aid must draw
    // nothing even though they and the list are still there.
    aid->PointInput = KRShapePointInput::Vector2List;
    Engine::Drawing::BeginFrame();
    aid->OnDrawGizmos();
    EXPECT_TRUE(Engine::Drawing::Calls().empty());
}

} // namespace
} // namespace PhysicsSceneTest
