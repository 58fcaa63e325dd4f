#pragma once

#include "battle/snapshot/IRecordable.h"
#include "battle/snapshot/MementoWriter.h"
#include "core/SingletonMB.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace gateproto {
class SendStateReq;
}

// Restores a battle from a snapshot and builds snapshots of the live battle.
// The five global objects are the battle random generator, the bot spawner,
// the battle clock, the battle manager and the element registry; the
// generator, the clock, the manager, the registry and the scene's spawner
// (when it can be recorded) are found by default; SetRecordable overrides.
class Caretaker : public SingletonMB<Caretaker> {
public:
    enum class Global { BattleRandom, AISpawner, GameTimer, BattleManager, ElemManager };

    Caretaker();
    ~Caretaker() override;

    // Overrides where a global object's record is taken from and restored to;
    // none returns to the default (none for the spawner and the registry).
    void SetRecordable(Global global, IRecordable* recordable);

    // Reads the data store's snapshot, if any, hands the frame driver the
    // steps it holds, then clears it. A snapshot that cannot be read (or
    // whose next frame is missing) is logged and kept, and the battle ends
    // before its first step (BattleManager::AbandonRestore).
    void Initialize();
    // Restores the five global objects in order, then builds and post-builds
    // every entity record in list order. SnapshotError (or the restoring
    // object's error) for a fault; objects restored before it stay restored.
    void Read(const std::vector<std::uint8_t>& buffer);
    // A writer filled from the live battle.
    std::unique_ptr<MementoWriter> PrepareWrite();
    // PrepareWrite, then Serialize.
    std::unique_ptr<MementoWriter> Write();
    // PrepareWrite here, Serialize on a thread of its own; the finished
    // snapshot goes out from the next Update on the main thread (the network
    // layer's request numbering is not shared across threads). A send still
    // being serialised is waited for first.
    void ThreadWriteAndSend();
    // Serialize, then send the snapshot to the gate server without waiting
    // for an answer, frame id = the clock's step count / "FramesNum".
    void SerializeAndSend(MementoWriter& writer);

    // The step after which this client writes a snapshot of its battle and
    // sends it to the gate server (ThreadWriteAndSend); 0 sends none. Set
    // from the command line before a battle starts.
    static int sendStateAtStep;

protected:
    // Sends a snapshot finished by the thread of ThreadWriteAndSend.
    void Update() override;

private:
    IRecordable* Target(Global global) const;

    std::unique_ptr<IRecordable> randomRecorder;
    std::unique_ptr<IRecordable> timerRecorder;
    std::shared_ptr<gateproto::SendStateReq> MakeRequest() const;
    void JoinWorker();

    IRecordable* overrides[5] = {};
    std::thread worker;
    std::mutex finishedLock;
    std::shared_ptr<gateproto::SendStateReq> finished;
};
