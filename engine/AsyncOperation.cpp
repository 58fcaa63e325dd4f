/*
 * Steps the operations in one shared queue, once per RunPending call, and drops those that are
 * done or failed.
 */
#include "engine/AsyncOperation.h"

#include "engine/Runtime.h"

namespace Engine {
namespace {
std::vector<std::shared_ptr<AsyncOperation>>& Pending()
{
    static std::vector<std::shared_ptr<AsyncOperation>> pending;
    return pending;
}
} // namespace

void AsyncOperation::MarkDone()
{
    if (done_)
        return;
    // Set before the callbacks run, so a handler already reads the operation as done and a nested
    // call returns early.
    done_ = true;
    progress_ = 1.0f;
    Runtime::CallbackScope scope;
    Completed.Invoke(*this);
}

void AsyncOperation::Enqueue(std::shared_ptr<AsyncOperation> operation) { Pending().push_back(std::move(operation)); }

void AsyncOperation::RunPending()
{
    // Looping over a copy lets a step enqueue another operation without invalidating the
    // iteration; the newcomer is first stepped by the next call.
    auto due = Pending();
    for (const auto& op : due) {
        if (!op->done_ && !op->failed_)
            op->Step();
    }
    std::erase_if(Pending(), [](const auto& op) { return op->done_ || op->failed_; });
}

void AsyncOperation::Reset() { Pending().clear(); }

std::size_t AsyncOperation::PendingCount() { return Pending().size(); }

} // namespace Engine
