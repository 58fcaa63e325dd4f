#pragma once

#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "physics/Common/FixedPoint.h"
#include "physics/Dynamics/World.h"

class KRBodyComponent;

// The collision world of a battle scene. It makes the world when it wakes,
// steps it in fixed steps of raw 2184 (1/30 s) from the battle's simulation
// steps, and once per rendered frame lets the rendered objects of the
// dynamic bodies follow their bodies. Body components find it through
// Instance(), so it must wake before any of them is set up.
class KRWorldComponent : public Engine::Behaviour {
public:
    // Declared for the scene editor; nothing reads or writes it.
    static inline bool Silent = false;

    // The physics step: the single-precision 1/30 s (0.033333335) converted.
    static const DFloat FixedDelta;

    // The component that woke last; none once it is destroyed.
    static KRWorldComponent* Instance() { return _instance; }
    // The instance's world; std::logic_error when no world component is awake.
    static KestrowPhysics::Dynamics::World& PhysicsWorld();

    // The list of body components whose set-up ran (the world's own body
    // queues are not involved).
    void AddBody(KRBodyComponent* body);
    void RemoveBody(KRBodyComponent* body);
    const std::vector<KRBodyComponent*>& BodyComponents() const { return _bodyComList; }

    // Adds the delta to the accumulator, then steps the world by the fixed
    // step while the accumulator holds one. Every contact handler runs
    // inside. An exception of a step leaves the accumulator as it was before
    // that step.
    void UpdatePhysics(DFloat delta);
    // Once per rendered frame: whether a simulation step ran in it and the
    // rendered time those steps consumed.
    void UpdateRender(bool logicChanged, float time);

    DFloat Accumulator() const { return _accumulator; }
    // A battle snapshot puts the accumulator back.
    void SetAccumulator(DFloat value) { _accumulator = value; }
    // Inside a world step of UpdatePhysics: whether it is the update's last.
    bool InLastStepOfUpdate() const { return _accumulator - _fixedDelta < _fixedDelta; }
    KestrowPhysics::Dynamics::World* World() const { return _world.get(); }
    // True once the component's teardown ran (its world is about to go).
    bool IsTornDown() const { return _tornDown; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static inline KRWorldComponent* _instance = nullptr;

    std::unique_ptr<KestrowPhysics::Dynamics::World> _world;
    DFloat _accumulator;
    DFloat _fixedDelta = FixedDelta;
    std::vector<KRBodyComponent*> _bodyComList;
    bool _tornDown = false;
};
