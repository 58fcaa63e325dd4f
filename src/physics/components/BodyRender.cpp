/*
 * Blends a rendered object between two simulated poses. Prepare comes first in a frame, because it
 * sets the weight that Interpolate then applies to each body.
 */
#include "physics/components/BodyRender.h"

#include <cmath>

#include "physics/Settings.h"

using KestrowPhysics::Settings;

namespace {
constexpr float kRadToDeg = 57.29578f;
}

bool BodyRender::Prepare(bool logicChanged, float time)
{
    float a = Accumulator / StepTime;
    float slow = 1.0f;
    if (a > Settings::SlowInterpolation) {
        float base = a - Settings::SlowInterpolation + 1.0f;
        // At a ratio of 2.25 the base is 2, so this frame adds only an eighth of its time.
        slow = 1.0f / static_cast<float>(std::pow(static_cast<double>(base), 3.0));
    }
    Accumulator += slow * time;
    W = Accumulator / StepTime;
    if (W >= Settings::MaxInterpolation) {
        WaitForLogic = true;
        W = Settings::MaxInterpolation;
    }
    LogicChanged = logicChanged;
    if (logicChanged) {
        // W was computed before this reset, so the frame of a step still finishes the old segment.
        Accumulator = 0.0f;
        StepTime = time;
        WaitForLogic = false;
    }
    return !WaitForLogic;
}

Engine::Vector3 BodyRender::BodyPosition() const
{
    DVector2 p = _body->Position();
    return Engine::Vector3(static_cast<float>(p.x), static_cast<float>(p.y), 0.0f);
}

float BodyRender::BodyDegrees() const { return static_cast<float>(_body->Rotation()) * kRadToDeg; }

void BodyRender::Interpolate()
{
    SyncTransform(W);
    if (LogicChanged) {
        _srcPos = _trans->Position();
        _desPos = BodyPosition();
        // SyncTransform above has just set both the transform and _curRot, so the new segment
        // starts exactly where the object is drawn.
        _srcRot = _curRot;
        _desRot = BodyDegrees();
    }
}

void BodyRender::SyncTransform(float w)
{
    // A sleeping body is shown at its target at once, whatever the weight.
    if (!_body->Awake())
        w = 1.0f;
    _trans->SetPosition(_desPos * w + _srcPos * (1.0f - w));
    _curRot = w * _desRot + (1.0f - w) * _srcRot;
    Engine::Vector3 euler = _trans->EulerAngles();
    _trans->SetEulerAngles(Engine::Vector3(euler.x, euler.y, _curRot));
}

void BodyRender::SynchronizeWithLogic()
{
    _srcPos = _desPos = BodyPosition();
    _srcRot = _desRot = _curRot = BodyDegrees();
    SyncTransform(1.0f);
}
