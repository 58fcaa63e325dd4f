#pragma once

#include "engine/Transform.h"
#include "engine/Vector3.h"
#include "physics/Dynamics/Body.h"

// The interpolation of one body's rendered object between the last two
// simulated positions. The weight is shared by every body of the frame; all
// of it is single precision and presentation only.
class BodyRender {
public:
    // The rendered time that the last simulation steps took.
    static inline float StepTime = 0.02f;
    // The interpolation weight of this frame.
    static inline float W = 0.0f;
    // Rendered time since the last simulation step, slowed down once the
    // weight passes Settings::SlowInterpolation.
    static inline float Accumulator = 0.0f;
    // A simulation step ran in this frame.
    static inline bool LogicChanged = false;
    // The weight reached Settings::MaxInterpolation: bodies wait for the
    // next step.
    static inline bool WaitForLogic = false;

    BodyRender(Engine::Transform* trans, KestrowPhysics::Dynamics::Body* body) : _trans(trans), _body(body) {}

    // Once per rendered frame, with whether a simulation step ran in it and
    // the rendered time that step consumed; false while bodies wait.
    static bool Prepare(bool logicChanged, float time);

    // Places the rendered object with this frame's weight, then takes the
    // body's new position as the next target when a step ran.
    void Interpolate();
    // Places the rendered object between the interpolation start and target.
    void SyncTransform(float w);
    // The rendered object jumps to the body.
    void SynchronizeWithLogic();

    Engine::Vector3 SourcePosition() const { return _srcPos; }
    Engine::Vector3 TargetPosition() const { return _desPos; }
    float CurrentRotation() const { return _curRot; }

private:
    Engine::Vector3 BodyPosition() const;
    float BodyDegrees() const;

    Engine::Transform* _trans = nullptr;
    KestrowPhysics::Dynamics::Body* _body = nullptr;
    Engine::Vector3 _srcPos;
    Engine::Vector3 _desPos;
    float _srcRot = 0.0f;
    float _desRot = 0.0f;
    float _curRot = 0.0f;
};
