#pragma once

#include <cstddef>
#include <vector>

namespace KestrowPhysics::Common {

// A first-in first-out queue in one ring buffer that doubles when full and
// never shrinks, so that a queue whose length stays bounded stops allocating
// (unlike std::deque, which takes and frees blocks as it moves).
template <typename T>
class RingQueue {
public:
    explicit RingQueue(std::size_t capacity = 16) : items_(capacity > 0 ? capacity : 1) {}

    bool empty() const { return count_ == 0; }
    std::size_t size() const { return count_; }

    T& front() { return items_[head_]; }
    const T& front() const { return items_[head_]; }

    void push_back(const T& value)
    {
        if (count_ == items_.size())
            Grow();
        items_[(head_ + count_) % items_.size()] = value;
        ++count_;
    }

    void pop_front()
    {
        head_ = (head_ + 1) % items_.size();
        --count_;
    }

    void clear()
    {
        head_ = 0;
        count_ = 0;
    }

private:
    void Grow()
    {
        std::vector<T> grown(items_.size() * 2);
        for (std::size_t i = 0; i < count_; ++i)
            grown[i] = items_[(head_ + i) % items_.size()];
        items_.swap(grown);
        head_ = 0;
    }

    std::vector<T> items_;
    std::size_t head_ = 0;
    std::size_t count_ = 0;
};

} // namespace KestrowPhysics::Common
