#pragma once

#include "core/SingletonMB.h"
#include "data/IDriver.h"
#include "math/DFloat.h"

#include <functional>
#include <memory>

// The battle's step loop. Every rendered frame it adds the frame's time to
// an accumulator and, for every scheduling interval the accumulator holds
// (strictly more than the interval the driver asks for), runs one simulation
// step when the driver has a frame: the battle clock advances by exactly one
// normal interval and LockstepTick is broadcast. An interval without a frame
// is consumed without a step. The accumulator only schedules steps; the only
// time that reaches the simulation is the fixed normal interval.
//
// Added at run time to the battle manager's object, so it lives and dies
// with the battle scene.
class LockstepHeart : public SingletonMB<LockstepHeart> {
public:
    // The render sync after the steps of a rendered frame: whether a step
    // ran, and the rendered seconds those steps consumed. By default the
    // physics scene component's render update (UpdateWorldRender); a tool or
    // test may observe the sync here instead; none: nothing to sync.
    static std::function<void(bool stepped, float consumedSeconds)> RenderUpdate;
    // KRWorldComponent::UpdateRender of the scene's world, when it has one.
    static void UpdateWorldRender(bool stepped, float consumedSeconds);

    // The normal interval from the defaults key "FramesInterval"
    // (milliseconds), the fast-forward interval a thousandth of it; stores
    // the driver and starts running. An interval that is not positive could
    // never be consumed: it is logged and the heart stays stopped.
    void Initialize(std::shared_ptr<IDriver> driver);
    // Never with an interval that is not positive (see Initialize).
    void Run() { running = normalInterval > DFloat::Zero; }
    void Stop() { running = false; }

    DFloat NormalInterval() const { return normalInterval; }
    float MinInterval() const { return minInterval; }
    float RealInterval() const { return realInterval; }
    float AccumilatedTime() const { return accumilatedTime; }
    bool Running() const { return running; }

protected:
    void Update() override;

private:
    // One step when the driver holds a frame; true when it ran.
    bool ProcessGameFrame();

    DFloat normalInterval = DFloat(0.02f);
    float realInterval = 0.02f;
    float accumilatedTime = 0.0f;
    bool running = false;
    std::shared_ptr<IDriver> lockstepDriver;
    float minInterval = 0.0f;
};
