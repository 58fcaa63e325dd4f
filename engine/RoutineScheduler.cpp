/*
 * Runs coroutines as records under rising ids, and delayed method calls from a separate queue.
 * Start registers a frame and runs its first segment through Resume; a suspending awaiter leaves
 * its wait in the promise, and Resume copies that into the record and stamps it with the current
 * frame, fixed step and any deadline. The three coroutine passes share ResumeDue and differ in
 * their test for a finished wait. Finish frees a frame and may resume the parent, so code looks
 * records up again by id after running a routine.
 */
#include "engine/RoutineScheduler.h"

#include "engine/AsyncOperation.h"
#include "engine/Behaviour.h"
#include "engine/ClassRegistry.h"
#include "engine/Debug.h"
#include "engine/Ref.h"
#include "engine/Runtime.h"
#include "engine/Time.h"

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

namespace Engine {
namespace {

struct Record {
    std::uint64_t id = 0;
    Behaviour* owner = nullptr;
    // Tells whether the owner is still alive. The raw pointer beside it serves to match the owner
    // in StopAll even when this reads as none.
    Ref<Behaviour> ownerRef;
    Routine::Handle handle;
    std::uint64_t parent = 0;
    Routine::WaitRequest wait;
    double until = 0.0;
    std::int64_t setFrame = 0;
    std::int64_t setFixedStep = 0;
    // True while the coroutine is executing. Its frame must not be destroyed then, so Stop just
    // marks it and Resume finishes it afterwards.
    bool running = false;
    bool stopped = false;
};

struct Invocation {
    std::uint64_t id;
    Behaviour* owner;
    Ref<Behaviour> ownerRef;
    std::string method;
    double at;
    std::int64_t setFrame;
};

struct SchedulerState {
    // The records are held by pointer, so their addresses hold while routines started meanwhile
    // are added.
    std::map<std::uint64_t, std::unique_ptr<Record>> records; // start order
    std::uint64_t lastId = 0;
    std::vector<Invocation> invokes;
    std::uint64_t lastInvokeId = 0;
};

SchedulerState& S()
{
    static SchedulerState state;
    return state;
}

Record* FindRecord(std::uint64_t id)
{
    auto it = S().records.find(id);
    return it == S().records.end() ? nullptr : it->second.get();
}

void Resume(Record* record);

// Ends a routine: frees its frame and lets a parent waiting for it go on.
void Finish(std::uint64_t id)
{
    Record* record = FindRecord(id);
    if (record == nullptr)
        return;
    // Copied out first, because the erase below destroys the record.
    std::uint64_t parent = record->parent;
    bool wasStopped = record->stopped;
    if (record->handle)
        record->handle.destroy();
    S().records.erase(id);
    if (wasStopped)
        return;
    Record* waiting = FindRecord(parent);
    // The parent goes on only if this very routine is what it waits for. While a child's first
    // segment runs, the parent's record still holds its earlier wait, so a child that ends there
    // does not resume a parent that has yet to suspend.
    if (waiting != nullptr && !waiting->stopped && waiting->wait.kind == WaitKind::Routine &&
        waiting->wait.routine == id)
        Resume(waiting);
}

void Resume(Record* record)
{
    std::uint64_t id = record->id;
    Behaviour* owner = record->owner;
    record->running = true;
    {
        Runtime::CallbackScope scope;
        record->handle.resume();
    }
    // The routine may have started, stopped or finished others, so the old pointer is not relied
    // on.
    record = FindRecord(id);
    if (record == nullptr)
        return;
    record->running = false;
    auto& promise = record->handle.promise();
    if (promise.error) {
        std::exception_ptr error = promise.error;
        promise.error = nullptr;
        // Rethrows inside the guard so that the error is handled as in other callbacks. The
        // routine is then marked stopped, and Finish does not resume its parent.
        Guarded([owner] { return owner->DebugName() + " routine"; }, [&] { std::rethrow_exception(error); });
        record->stopped = true;
    }
    if (record->stopped || record->handle.done()) {
        Finish(id);
        return;
    }
    record->wait = promise.wait;
    // The stamps let the passes hold a wait back until a later frame or step. For seconds, the
    // deadline counts from the suspension: 2.5 seconds asked for at scaled time 10 ends at 12.5.
    record->setFrame = Time::FrameCount();
    record->setFixedStep = Time::FixedStepCount();
    if (record->wait.kind == WaitKind::ScaledSeconds)
        record->until = Time::ScaledTime() + record->wait.seconds;
    else if (record->wait.kind == WaitKind::RealSeconds)
        record->until = Time::RealtimeSinceStartup() + record->wait.seconds;
}

template <typename Due>
void ResumeDue(Due due)
{
    // Works from a snapshot of ids, since resuming can add and erase records. Routines started
    // during the pass are not visited by it, and one that waits again for the same thing is
    // resumed at most once by this loop. Ids rise, so older routines go first.
    std::vector<std::uint64_t> ids;
    for (const auto& [id, record] : S().records)
        ids.push_back(id);
    for (std::uint64_t id : ids) {
        Record* record = FindRecord(id);
        if (record == nullptr || record->running || record->stopped)
            continue;
        if (!record->ownerRef) {
            record->stopped = true;
            Finish(id);
            continue;
        }
        if (due(*record))
            Resume(record);
    }
}

} // namespace

// A routine stopped from within its own segment still has a record until that segment returns, but
// already counts as not running.
bool RoutineHandle::IsRunning() const { return id_ != 0 && FindRecord(id_) != nullptr && !FindRecord(id_)->stopped; }

bool Routine::WaitAwaiter::await_ready() const noexcept
{
    // Only an absent or completed operation lets the routine go on without suspending; a wait of
    // zero seconds still suspends.
    return request.kind == WaitKind::Operation && (request.operation == nullptr || request.operation->IsDone());
}

bool Routine::ChildAwaiter::await_suspend(Handle parent)
{
    std::uint64_t parentId = parent.promise().id;
    Record* record = FindRecord(parentId);
    if (record == nullptr) {
        // The child's frame was released to this awaiter, so without a scheduler record to own it,
        // it has to be destroyed here.
        child.destroy();
        return false;
    }
    RoutineHandle started = RoutineScheduler::Start(record->owner, child, parentId);
    if (!started.IsRunning())
        return false; // finished within its first segment: go on at once
    // Resume copies this into the parent's record once the parent's segment returns, and Finish of
    // the child looks for it there.
    parent.promise().wait = {WaitKind::Routine, 0.0, started.Id(), nullptr};
    return true;
}

void Routine::HandleAwaiter::await_suspend(Handle parent) noexcept
{
    parent.promise().wait = {WaitKind::Routine, 0.0, target.Id(), nullptr};
    if (Record* child = FindRecord(target.Id()); child != nullptr && child->parent == 0)
        child->parent = parent.promise().id;
}

RoutineHandle RoutineScheduler::Start(Behaviour* owner, Routine::Handle routine, std::uint64_t parent)
{
    auto record = std::make_unique<Record>();
    record->id = ++S().lastId;
    record->owner = owner;
    record->ownerRef = Ref<Behaviour>(owner);
    record->handle = routine;
    record->parent = parent;
    routine.promise().id = record->id;
    Record* raw = record.get();
    S().records.emplace(raw->id, std::move(record));
    // Made before Resume, because the first segment may run to its end and take the record with
    // it. The record is already registered by then, as awaiters inside that segment look it up by
    // id.
    RoutineHandle handle(raw->id);
    Resume(raw);
    return handle;
}

void RoutineScheduler::Stop(std::uint64_t id)
{
    Record* record = FindRecord(id);
    if (record == nullptr || record->stopped)
        return;
    // Marked before the children are visited, so a recursive call that comes back to this id
    // returns at once. The children are gathered first because stopping them can erase from the
    // map being walked.
    record->stopped = true;
    // Children waited for by this routine end with it.
    std::vector<std::uint64_t> children;
    for (const auto& [childId, child] : S().records) {
        if (child->parent == id)
            children.push_back(childId);
    }
    for (std::uint64_t child : children)
        Stop(child);
    if (!record->running)
        Finish(id);
}

void RoutineScheduler::StopAll(const Behaviour* owner)
{
    std::vector<std::uint64_t> ids;
    for (const auto& [id, record] : S().records) {
        if (record->owner == owner)
            ids.push_back(id);
    }
    for (std::uint64_t id : ids)
        Stop(id);
}

bool RoutineScheduler::IsRunning(std::uint64_t id) { return RoutineHandle(id).IsRunning(); }

std::size_t RoutineScheduler::Count() { return S().records.size(); }

void RoutineScheduler::RunFixedStep()
{
    std::int64_t step = Time::FixedStepCount();
    ResumeDue([step](const Record& r) { return r.wait.kind == WaitKind::FixedStep && r.setFixedStep < step; });
}

void RoutineScheduler::RunFramePhase()
{
    std::int64_t frame = Time::FrameCount();
    double scaled = Time::ScaledTime();
    double real = Time::RealtimeSinceStartup();
    ResumeDue([=](const Record& r) {
        // A wait set in frame 10 is first tested in frame 11, so even zero seconds last until the
        // next frame.
        if (r.setFrame >= frame)
            return false;
        switch (r.wait.kind) {
        case WaitKind::NextFrame: return true;
        case WaitKind::ScaledSeconds: return scaled >= r.until;
        case WaitKind::RealSeconds: return real >= r.until;
        case WaitKind::Operation: return r.wait.operation == nullptr || r.wait.operation->IsDone();
        // Fixed-step and end-of-frame waits have their own passes, and a wait for a routine is
        // ended by Finish.
        default: return false;
        }
    });
}

void RoutineScheduler::RunEndOfFrame()
{
    // There is no frame test, so a wait set earlier in the same frame ends here.
    ResumeDue([](const Record& r) { return r.wait.kind == WaitKind::EndOfFrame; });
}

void RoutineScheduler::Invoke(Behaviour* owner, const std::string& method, float seconds)
{
    if (!ClassRegistry::HasMethod(*owner, method)) {
        Debug::LogError("Invoke: " + owner->DebugName() + " has no method " + method);
        return;
    }
    // A negative delay counts as zero. The frame stamp still puts the call off to a later frame.
    S().invokes.push_back({++S().lastInvokeId, owner, Ref<Behaviour>(owner), method,
                           Time::ScaledTime() + std::max(0.0f, seconds), Time::FrameCount()});
}

namespace {
// A delayed call of the owner, of the method or of any method when none is named.
auto Of(const Behaviour* owner, const std::string* method)
{
    return
        [owner, method](const Invocation& i) { return i.owner == owner && (method == nullptr || i.method == *method); };
}
} // namespace

void RoutineScheduler::CancelInvoke(const Behaviour* owner, const std::string* method)
{
    std::erase_if(S().invokes, Of(owner, method));
}

bool RoutineScheduler::IsInvoking(const Behaviour* owner, const std::string* method)
{
    return std::any_of(S().invokes.begin(), S().invokes.end(), Of(owner, method));
}

void RoutineScheduler::RunInvokes()
{
    std::int64_t frame = Time::FrameCount();
    double now = Time::ScaledTime();
    std::vector<Invocation> due;
    // Due calls leave the queue before any of them runs, so a method may schedule or cancel calls
    // without disturbing this walk. They run in the order queued, not by due time.
    std::erase_if(S().invokes, [&](const Invocation& i) {
        if (!i.ownerRef)
            return true;
        if (i.setFrame >= frame || i.at > now)
            return false;
        due.push_back(i);
        return true;
    });
    for (const Invocation& i : due) {
        // Asked again because an earlier call in this batch may have destroyed the owner.
        if (Behaviour* b = i.ownerRef.Get()) {
            Runtime::Call(b, i.method.c_str(), [&] { ClassRegistry::CallMethod(*b, i.method, {}); });
        }
    }
}

// Destroys the frames without resuming them. The id counters carry on, so a handle kept from
// before cannot name a later routine.
void RoutineScheduler::Reset()
{
    for (auto& [id, record] : S().records) {
        if (record->handle)
            record->handle.destroy();
    }
    S().records.clear();
    S().invokes.clear();
}

} // namespace Engine
