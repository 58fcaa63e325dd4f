#pragma once

#include <mutex>

namespace Network {

// Keeps a C library set up while at least one user object exists: the first
// user runs Library::Initialize, the last one to go Library::Deinitialize.
// Library is a tag type with those two static functions.
template <typename Library>
class LibraryUse {
public:
    LibraryUse()
    {
        std::lock_guard lock(Mutex());
        if (Count() == 0)
            Library::Initialize(); // may throw: nothing counted then
        ++Count();
    }
    ~LibraryUse()
    {
        std::lock_guard lock(Mutex());
        if (--Count() == 0)
            Library::Deinitialize();
    }
    LibraryUse(const LibraryUse&) = delete;
    LibraryUse& operator=(const LibraryUse&) = delete;

private:
    // Never destroyed: a user may still go away during the exit of the process.
    static std::mutex& Mutex()
    {
        static std::mutex* mutex = new std::mutex;
        return *mutex;
    }
    static int& Count()
    {
        static int count = 0;
        return count;
    }
};

} // namespace Network
