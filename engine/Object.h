#pragma once

#include <cstdint>
#include <string>

namespace Engine {

// Identity of an engine object: a slot in the object table and the slot's
// generation when the object took it. Once the object is destroyed the slot's
// generation moves on, so every old id reads as gone.
struct ObjectId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0; // 0: no object
    constexpr bool operator==(const ObjectId&) const = default;
};

// Base of game objects and components. Objects are made and freed by the
// engine only; game code holds them through raw pointers while it knows they
// live (inside one callback) and through Ref<T> otherwise.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    ObjectId InstanceId() const { return id_; }
    // False once the engine has destroyed the object (after the end of the
    // frame in which Destroy was asked for).
    bool IsAlive() const;
    // True from the Destroy call on.
    bool IsDestroyScheduled() const { return destroyScheduled_; }

    // For logs: the object's name (a component names its object and class).
    virtual std::string DebugName() const = 0;

    // Whether an id still names a live object.
    static bool IsAlive(ObjectId id);
    // Objects currently in the table (for tests of leaks).
    static std::size_t LiveCount();

protected:
    Object();

private:
    friend class Runtime;
    void Release(); // retires the id; the memory is freed by the owner
    ObjectId id_;
    bool destroyScheduled_ = false;
};

} // namespace Engine
