#pragma once

#include <memory>

// Base of plain singletons: T derives from Singleton<T> and has a
// parameterless constructor (friend Singleton<T> when it is private). The
// object is made on first access and lives until the process ends. Not for
// use from two threads at once.
template <typename T>
class Singleton {
public:
    static T* Instance()
    {
        if (!instance)
            instance.reset(new T());
        return instance.get();
    }

    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;
    virtual ~Singleton() = default;

protected:
    // Runs OnConstract of this base class: during construction the derived
    // part does not exist yet, so an override would not be reached here.
    Singleton() { OnConstract(); }

    virtual void OnConstract() {}

private:
    static inline std::unique_ptr<T> instance;
};
