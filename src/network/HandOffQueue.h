#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <optional>
#include <utility>

namespace Network {

// A queue between threads, guarded by its own lock. A consumer may sleep in
// WaitTake until an item arrives or the stop flag is raised and Wake called;
// the wait checks both under the lock, so no wake-up is lost.
template <typename T>
class HandOffQueue {
public:
    void Put(T item)
    {
        {
            std::lock_guard lock(mutex_);
            items_.push_back(std::move(item));
        }
        ready_.notify_one();
    }

    std::optional<T> WaitTake(const std::atomic<bool>& stopping)
    {
        std::unique_lock lock(mutex_);
        ready_.wait(lock, [&] { return stopping.load() || !items_.empty(); });
        if (stopping.load())
            return std::nullopt;
        return PopLocked();
    }

    std::optional<T> TryTake()
    {
        std::lock_guard lock(mutex_);
        if (items_.empty())
            return std::nullopt;
        return PopLocked();
    }

    std::deque<T> TakeAll()
    {
        std::lock_guard lock(mutex_);
        return std::exchange(items_, {});
    }

    void Clear()
    {
        std::lock_guard lock(mutex_);
        items_.clear();
    }

    // Wakes every sleeping consumer so that it looks at the stop flag.
    void Wake()
    {
        {
            std::lock_guard lock(mutex_);
        }
        ready_.notify_all();
    }

    std::size_t Count() const
    {
        std::lock_guard lock(mutex_);
        return items_.size();
    }

private:
    T PopLocked()
    {
        T item = std::move(items_.front());
        items_.pop_front();
        return item;
    }

    mutable std::mutex mutex_;
    std::condition_variable ready_;
    std::deque<T> items_;
};

} // namespace Network
