#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <utility>

// A first-in-first-out store of spare records without a size limit, shared by
// every user of the record class. Take hands out the record that has waited
// longest (it keeps the values it last held) or a new one; Put queues a record
// at the back. Main thread only.
template <typename T>
class RecordPool {
public:
    using Ptr = std::unique_ptr<T>;

    static Ptr Take()
    {
        auto& queue = Queue();
        if (queue.empty())
            return std::make_unique<T>();
        Ptr record = std::move(queue.front());
        queue.pop_front();
        return record;
    }

    static void Put(Ptr record)
    {
        if (record)
            Queue().push_back(std::move(record));
    }

    static std::size_t Count() { return Queue().size(); }

private:
    static std::deque<Ptr>& Queue()
    {
        static std::deque<Ptr> queue;
        return queue;
    }
};

// Base of the pooled record classes: T derives from PooledRecord<T> and is
// taken from and returned to its class-wide pool.
template <typename T>
class PooledRecord {
public:
    using Ptr = std::unique_ptr<T>;

    // The record that has waited longest in the pool, or a new one.
    static Ptr Spawn() { return RecordPool<T>::Take(); }
    // Queues the record in the pool as it is (not cleared).
    static void Despawn(Ptr record) { RecordPool<T>::Put(std::move(record)); }
    // Spare records waiting in the pool.
    static std::size_t CachedCount() { return RecordPool<T>::Count(); }
    // Returns every record of the queue to the pool, front first.
    static void DespawnAll(std::deque<Ptr>& queue)
    {
        while (!queue.empty()) {
            T::Despawn(std::move(queue.front()));
            queue.pop_front();
        }
    }
};
