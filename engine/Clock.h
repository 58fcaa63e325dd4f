#pragma once

namespace Engine {

// The frame loop's source of real time, in seconds on a monotonic scale.
class Clock {
public:
    virtual ~Clock() = default;
    virtual double Now() const = 0;
    // Waits until Now() reaches the given moment (the frame-rate limiter).
    virtual void SleepUntil(double moment) = 0;
};

// Real monotonic time; SleepUntil really sleeps.
class SystemClock final : public Clock {
public:
    SystemClock();
    double Now() const override;
    void SleepUntil(double moment) override;

private:
    double origin_;
};

// Time that moves only when told: tests step the frame loop with it, frame by
// frame, without sleeping. SleepUntil jumps forward to the moment at once.
class TestClock final : public Clock {
public:
    double Now() const override { return now_; }
    void SleepUntil(double moment) override
    {
        if (moment > now_)
            now_ = moment;
    }
    void Advance(double seconds) { now_ += seconds; }

private:
    double now_ = 0.0;
};

} // namespace Engine
