#pragma once

#include <functional>
#include <memory>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "physics/Common/UserObject.h"
#include "physics/Dynamics/Body.h"
#include "physics/components/BodyRender.h"

class KRWorldComponent;

// Gives its scene object a body in the scene's collision world, with one
// fixture per shape component on the object and its children. The body is
// built once, when the object starts or at the first PhysicsBody request,
// whichever comes first.
class KRBodyComponent : public Engine::Behaviour {
public:
    // Finds the user object of a "Player" object that has no additionInfo
    // (the battle registers it: the object's Player component).
    using PlayerResolver = std::function<KestrowPhysics::Common::UserObject(Engine::GameObject&)>;
    static void SetPlayerResolver(PlayerResolver resolver);
    static const PlayerResolver& GetPlayerResolver();

    KestrowPhysics::Dynamics::Body* body = nullptr;
    KestrowPhysics::Dynamics::BodyType Type = KestrowPhysics::Dynamics::BodyType::Dynamic;
    // False keeps the rendered object where it is.
    bool Visible = true;
    bool initialized = false;
    // The user object of the fixtures; set before the body is built.
    KestrowPhysics::Common::UserObject additionInfo;
    // Added to every shape's ID when the body is built (set it before). The
    // instances of one template (players, crowns) share their shape IDs;
    // each instance sets an offset of its own, derived from what identifies
    // it in the battle, so that its fixtures have IDs of their own and its
    // contacts pair keys of their own, equal on every client and after a
    // snapshot restore whatever the order in which the bodies were built.
    int fixtureIdOffset = 0;

    ~KRBodyComponent() override;

    // Builds the body (once). Fails with std::logic_error, logged with the
    // object's path, while no world component is awake; a later request
    // tries again.
    virtual void Initialize();
    // Leaves the world component's list and queues the body for removal
    // from the world. When that world is gone it only detaches.
    virtual void Teardown();

    // The body, built on first request; none once the world it was built
    // in has gone.
    KestrowPhysics::Dynamics::Body* PhysicsBody();
    // Lets the rendered object follow the body (not while Settings::Silent
    // is set or the component is not Visible).
    void UpdateRender();
    // The rendered object jumps to the body.
    void SyncRenderImmediately();

    BodyRender* Render() const { return _render.get(); }

protected:
    void Start() override { Initialize(); }
    void OnDestroy() override { Teardown(); }

private:
    friend class KRWorldComponent;
    void Detach();
    // Its world has gone: the body went with it.
    void ForgetBody();

    std::unique_ptr<BodyRender> _render;
    // The world component the body was made in.
    Engine::Ref<KRWorldComponent> _owner;
    bool _tornDown = false;
};
