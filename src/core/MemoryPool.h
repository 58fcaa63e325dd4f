#pragma once

#include <concepts>
#include <utility>
#include <vector>

// A last-in-first-out store of reusable objects. T is a handle that may be
// none (a pointer, a smart pointer, an engine Ref); a default T is none.
// A negative capacity keeps any number of objects.
template <typename T>
requires std::default_initializable<T>
class MemoryPool {
public:
    explicit MemoryPool(int capacity) : m_capacity(capacity) {}
    virtual ~MemoryPool() = default;

    // Takes the object back; false (and the object is not kept) when the
    // pool already holds its capacity.
    bool Recollect(T object)
    {
        if (m_capacity >= 0 && m_recollectPool.size() >= static_cast<std::size_t>(m_capacity))
            return false;
        AddToPool(std::move(object));
        return true;
    }

    // The most recently returned object, taken out; none when empty.
    T TryGetObject()
    {
        if (m_recollectPool.empty())
            return T{};
        T object = std::move(m_recollectPool.back());
        m_recollectPool.pop_back();
        return object;
    }

    std::vector<T>& GetRecollectPool() { return m_recollectPool; }
    void ClearRef() { m_recollectPool.clear(); }

protected:
    // Keeps one object at the end of the list; a subclass may extend it.
    virtual void AddToPool(T object) { m_recollectPool.push_back(std::move(object)); }

    int m_capacity;
    std::vector<T> m_recollectPool;
};
