#pragma once

#include "engine/CallbackList.h"

#include <memory>
#include <vector>

namespace Engine {

// A load that completes over frames (a scene or a resource). Progress runs
// from 0 to 0.9 while loading; a scene load then waits for activation, which
// happens at the end of a frame when allowed (the default), after which the
// operation is done and reads 1. A load that fails stays not done and
// reports Failed(); the error is in the log.
class AsyncOperation : public std::enable_shared_from_this<AsyncOperation> {
public:
    virtual ~AsyncOperation() = default;

    float Progress() const { return progress_; }
    bool IsDone() const { return done_; }
    bool Failed() const { return failed_; }
    bool AllowSceneActivation() const { return allowActivation_; }
    void SetAllowSceneActivation(bool allow) { allowActivation_ = allow; }

    // Raised once when the operation is done.
    CallbackList<AsyncOperation&> Completed{"AsyncOperation.Completed"};

    // Engine side: operations in flight advance once per frame, after the
    // routines of that frame.
    static void Enqueue(std::shared_ptr<AsyncOperation> operation);
    static void RunPending();
    static void Reset();
    static std::size_t PendingCount();

protected:
    // One frame's work; the operation leaves the queue once done or failed.
    virtual void Step() = 0;
    void SetProgress(float progress) { progress_ = progress; }
    void MarkDone();
    void MarkFailed() { failed_ = true; }

private:
    float progress_ = 0.0f;
    bool done_ = false;
    bool failed_ = false;
    bool allowActivation_ = true;
};

} // namespace Engine
