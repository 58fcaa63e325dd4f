/*
 * Ties a scene object to a body in the collision world from setup to removal. Initialize builds
 * the body, its fixtures and the BodyRender, then joins the world component's list; Teardown and
 * the destructor both leave through Detach. The flags initialized and _tornDown keep each of these
 * from running twice.
 */
#include "physics/components/KRBodyComponent.h"

#include <stdexcept>

#include "engine/Debug.h"
#include "physics/Settings.h"
#include "physics/components/KRShapeComponent.h"
#include "physics/components/KRWorldComponent.h"
#include "physics/components/ObjectPath.h"

using KestrowPhysics::Common::UserObject;
using KestrowPhysics::Dynamics::Fixture;

namespace {
// The function-local static is created on first use, so a resolver can be registered at any point
// of program start.
KRBodyComponent::PlayerResolver& Resolver()
{
    static KRBodyComponent::PlayerResolver resolver;
    return resolver;
}
constexpr float kDegToRad = 0.017453292f;
} // namespace

void KRBodyComponent::SetPlayerResolver(PlayerResolver resolver) { Resolver() = std::move(resolver); }

const KRBodyComponent::PlayerResolver& KRBodyComponent::GetPlayerResolver() { return Resolver(); }

KRBodyComponent::~KRBodyComponent()
{
    // A component that was set up but never woke gets no OnDestroy: it must
    // not stay in the world component's list.
    if (!_tornDown)
        Detach();
}

void KRBodyComponent::Initialize()
{
    if (initialized)
        return;
    KRWorldComponent* world = KRWorldComponent::Instance();
    if (world == nullptr) {
        std::string message = "KRBodyComponent on \"" + PhysicsObjectPath(gameObject()) +
                              "\" was set up before any KRWorldComponent woke: the world object must come "
                              "before every body in the scene file";
        Engine::Debug::LogError(message);
        throw std::logic_error(message);
    }
    // Set only after the world check, so a call that threw leaves the component unbuilt and can be
    // repeated.
    initialized = true;
    _owner = world;

    UserObject user = additionInfo;
    // An additionInfo that was set wins; the resolver is asked only for an object tagged "Player",
    // and only if one is registered.
    if (!user.HasValue() && gameObject()->CompareTag("Player") && Resolver())
        user = Resolver()(*gameObject());

    body = KRWorldComponent::PhysicsWorld().CreateBody();
    int layer = gameObject()->Layer();
    for (KRShapeComponent* shapeComponent : gameObject()->GetComponentsInChildren<KRShapeComponent>(true)) {
        std::unique_ptr<KestrowPhysics::Collision::Shapes::Shape> shape = shapeComponent->GetShape();
        if (!shape)
            continue;
        // A shape ID of 3 with an offset of 100 gives fixture ID 103. A later change of the offset
        // does not reach this fixture.
        Fixture* fixture = body->CreateFixture(*shape, user, shapeComponent->ID + fixtureIdOffset, layer);
        const std::string& tag = shapeComponent->gameObject()->Tag();
        if (!tag.empty())
            fixture->UserTag = tag;
    }

    body->SetBodyType(Type);
    Engine::Vector3 position = transform()->Position();
    body->SetPosition(DVector2(DFloat(position.x), DFloat(position.y)));
    body->SetRotation(DFloat(transform()->EulerAngles().z * kDegToRad));
    if (!gameObject()->Tag().empty())
        body->UserTag = gameObject()->Tag();
    body->UserKRBodyComponent = this;

    _render = std::make_unique<BodyRender>(transform(), body);
    // Must follow the body's placement above, because it copies that pose into source and target;
    // otherwise the object would turn from angle zero.
    _render->SynchronizeWithLogic();
    world->AddBody(this);
}

void KRBodyComponent::Teardown()
{
    if (_tornDown)
        return;
    // A body that was never built is built now, so that it exists and is
    // removed like every other.
    if (!initialized && KRWorldComponent::Instance() != nullptr)
        Initialize();
    Detach();
}

void KRBodyComponent::Detach()
{
    _tornDown = true;
    // Without its world (destroyed, or torn down together with this
    // component) there is nothing to leave.
    KRWorldComponent* world = _owner.Get();
    if (world == nullptr || world->IsTornDown() || body == nullptr) {
        body = nullptr;
        return;
    }
    world->RemoveBody(this);
    // The link back is cut before the body is handed over for removal, so the body no longer leads
    // to this component.
    body->UserKRBodyComponent = nullptr;
    world->World()->RemoveBody(body);
}

// The initialized flag stays set, so PhysicsBody then returns null instead of building a second
// body.
void KRBodyComponent::ForgetBody()
{
    body = nullptr;
    _render.reset();
    _owner = nullptr;
}

KestrowPhysics::Dynamics::Body* KRBodyComponent::PhysicsBody()
{
    if (!initialized)
        Initialize();
    return body;
}

void KRBodyComponent::UpdateRender()
{
    if (KestrowPhysics::Settings::Silent || !Visible || !_render)
        return;
    _render->Interpolate();
}

void KRBodyComponent::SyncRenderImmediately()
{
    if (_render)
        _render->SynchronizeWithLogic();
}
