/*
 * Keeps the scene's physics world, advances it in fixed steps and updates the rendered dynamic
 * bodies. Awake publishes the instance that PhysicsWorld reads, UpdatePhysics turns varying deltas
 * into whole steps through the accumulator, and OnDestroy withdraws the instance and makes the
 * listed components forget their bodies.
 */
#include "physics/components/KRWorldComponent.h"

#include <algorithm>
#include <stdexcept>

#include "physics/components/BodyRender.h"
#include "physics/components/KRBodyComponent.h"

using KestrowPhysics::Dynamics::BodyType;
using KestrowPhysics::Dynamics::World;

const DFloat KRWorldComponent::FixedDelta = DFloat(0.033333335f);

World& KRWorldComponent::PhysicsWorld()
{
    if (_instance == nullptr)
        throw std::logic_error("no KRWorldComponent is awake: the scene has no physics world");
    return *_instance->_world;
}

void KRWorldComponent::Awake()
{
    _instance = this;
    _world = std::make_unique<KestrowPhysics::Dynamics::World>(DVector2(0, 0));
    _fixedDelta = FixedDelta;
}

void KRWorldComponent::OnDestroy()
{
    _tornDown = true;
    // A component that woke later may have taken over the instance, which then stays in place.
    if (_instance == this)
        _instance = nullptr;
    // The bodies go with the world; components that outlive it must not
    // keep pointers to them.
    std::vector<KRBodyComponent*> bodies;
    // Swapped out first, so a RemoveBody call made during ForgetBody would find an empty list and
    // not disturb the loop.
    bodies.swap(_bodyComList);
    for (KRBodyComponent* body : bodies)
        body->ForgetBody();
}

void KRWorldComponent::AddBody(KRBodyComponent* body) { _bodyComList.push_back(body); }

void KRWorldComponent::RemoveBody(KRBodyComponent* body)
{
    auto it = std::find(_bodyComList.begin(), _bodyComList.end(), body);
    if (it != _bodyComList.end())
        _bodyComList.erase(it);
}

void KRWorldComponent::UpdatePhysics(DFloat delta)
{
    _accumulator += delta;
    // With a step of raw 2184, a delta of raw 5000 on an empty accumulator runs two steps and
    // leaves 632 for the next call.
    while (_accumulator >= _fixedDelta) {
        _world->Step(_fixedDelta);
        _accumulator -= _fixedDelta;
    }
}

void KRWorldComponent::UpdateRender(bool logicChanged, float time)
{
    if (!BodyRender::Prepare(logicChanged, time))
        return;
    for (std::size_t i = 0; i < _bodyComList.size(); ++i) {
        KRBodyComponent* body = _bodyComList[i];
        if (body->Enabled() && body->Type == BodyType::Dynamic)
            body->UpdateRender();
    }
}
