#pragma once

#include <string>

namespace ProgressLoading {

// One step of a loading run. The manager calls Begin when the step becomes
// current, Load once per rendered frame while it is current (1 or more ends
// it) and End when it has ended. Steps keep their state for one run only:
// callers make new ones for each run.
class PL_LoadingProcessor {
public:
    virtual ~PL_LoadingProcessor() = default;

    // Set-up before the run.
    virtual void Prepare(const std::string& text);
    virtual void Prepare(const std::string& text, int value);
    // The step's progress, 0 to 1.
    virtual float Load();
    virtual void Begin();
    virtual void End();

    // True once the step can never end (a scene that cannot be loaded); the
    // manager then ends the run with a message instead of waiting for ever.
    virtual bool Failed() const;

    // p clamped to [0, 1].
    static float Progress(float p);
};

} // namespace ProgressLoading
