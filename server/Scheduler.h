#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>

namespace QuorvelServer {

// Milliseconds on a monotonic scale.
inline std::int64_t NowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Work to run at a later moment of the monotonic clock, in time order (and
// in the order it was scheduled for equal times).
class Scheduler {
public:
    using Task = std::function<void()>;

    void At(std::int64_t whenMs, Task task) { tasks_.emplace(whenMs, std::move(task)); }
    void After(std::int64_t delayMs, Task task) { At(NowMs() + delayMs, std::move(task)); }

    // Runs every task that is due; tasks they schedule run in a later call.
    void RunDue(std::int64_t nowMs)
    {
        std::multimap<std::int64_t, Task> due;
        auto end = tasks_.upper_bound(nowMs);
        due.insert(std::make_move_iterator(tasks_.begin()), std::make_move_iterator(end));
        tasks_.erase(tasks_.begin(), end);
        for (auto& [when, task] : due)
            task();
    }

    // Milliseconds until the next task (cap when there is none or it is further).
    std::int64_t MsUntilNext(std::int64_t nowMs, std::int64_t cap) const
    {
        if (tasks_.empty())
            return cap;
        std::int64_t wait = tasks_.begin()->first - nowMs;
        return wait < 0 ? 0 : (wait < cap ? wait : cap);
    }

    void Clear() { tasks_.clear(); }

private:
    std::multimap<std::int64_t, Task> tasks_;
};

} // namespace QuorvelServer
