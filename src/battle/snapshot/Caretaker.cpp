/*
 * Turns the live battle into a snapshot to send, and rebuilds a battle from a received one. Both
 * directions find the five global objects through Target, so an override applies to reading and
 * writing alike. Writing has two stages: PrepareWrite collects records from the live objects on
 * the calling thread, then Serialize turns them into bytes, on a worker thread if wanted. The
 * worker passes its request back through finished, guarded by finishedLock, and Update sends it.
 */
#include "battle/snapshot/Caretaker.h"

#include "battle/BattleManager.h"
#include "battle/GameTimer.h"
#include "battle/IAISpawner.h"
#include "battle/elements/ElemManager.h"
#include "battle/snapshot/BattleRandomRecorder.h"
#include "battle/snapshot/EntityManager.h"
#include "battle/snapshot/GameTimerRecorder.h"
#include "battle/snapshot/MementoReader.h"
#include "battle/snapshot/SnapshotError.h"
#include "data/DataCenter.h"
#include "data/config/DefaultConfig.h"
#include "engine/Debug.h"
#include "gateproto/gateproto.pb.h"
#include "network/NetworkManager.h"
#include "random/BattleRandom.h"

#include <exception>
#include <string>

namespace {

const char* FieldName(Caretaker::Global global)
{
    switch (global) {
    case Caretaker::Global::BattleRandom: return "battleRandomMemento";
    case Caretaker::Global::AISpawner: return "aiSpawnerMemento";
    case Caretaker::Global::GameTimer: return "gameTimerMemento";
    case Caretaker::Global::BattleManager: return "battleManagerMemento";
    case Caretaker::Global::ElemManager: return "elemManagerMemento";
    }
    return "?";
}

} // namespace

int Caretaker::sendStateAtStep = 0;

Caretaker::Caretaker()
    : randomRecorder(std::make_unique<BattleRandomRecorder>(BattleRandom::Instance())),
      timerRecorder(std::make_unique<GameTimerRecorder>(GameTimer::Instance()))
{
}

// The worker writes to members of this object, so it must end before they are destroyed.
Caretaker::~Caretaker() { JoinWorker(); }

void Caretaker::SetRecordable(Global global, IRecordable* recordable)
{
    // The pointer is borrowed: the object must outlive its use here, or the override must be set
    // back to null first.
    overrides[static_cast<int>(global)] = recordable;
}

IRecordable* Caretaker::Target(Global global) const
{
    if (IRecordable* chosen = overrides[static_cast<int>(global)])
        return chosen;
    switch (global) {
    case Global::BattleRandom: return randomRecorder.get();
    // The cast gives null when the current spawner is not an IRecordable; Read and PrepareWrite
    // then throw.
    case Global::AISpawner: return dynamic_cast<IRecordable*>(IAISpawner::Current());
    case Global::GameTimer: return timerRecorder.get();
    case Global::BattleManager: return BattleManager::Instance();
    case Global::ElemManager: return ElemManager::Instance();
    default: return nullptr;
    }
}

void Caretaker::Initialize()
{
    if (!DataCenter::mementoBytes.has_value())
        return;
    const std::string& bytes = *DataCenter::mementoBytes;
    try {
        Read(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
        // The snapshot was written inside its last step, after that step's
        // contacts: the restore step finishes it, with the frame of that step.
        const int stepsDone = GameTimer::Instance().frameCount - 1;
        // The count comes from the clock that Read has just restored: a frameCount of 101 gives
        // stepsDone 100, and the error would name step 101.
        if (DataCenter::lockstepDriver && !DataCenter::lockstepDriver->RestoredAt(stepsDone))
            throw SnapshotError("the frame of the snapshot's step " + std::to_string(stepsDone + 1) +
                                " did not arrive");
        // Reached only after both the read and the driver succeeded. It also destroys the string
        // that bytes refers to, so bytes must not be used below.
        DataCenter::mementoBytes.reset();
    } catch (const std::exception& error) {
        Engine::Debug::LogError(std::string("Caretaker: the battle snapshot was not restored: ") + error.what());
        // Half a restored battle would compute another battle than everyone
        // else's: it does not start.
        if (BattleManager* manager = BattleManager::Instance())
            manager->AbandonRestore();
    }
}

void Caretaker::Read(const std::vector<std::uint8_t>& buffer)
{
    MementoReader reader;
    reader.Initialize();
    reader.SetBuffer(buffer);
    reader.Deserialize();
    // The array order is the restore order. The pointers are borrowed from reader, which therefore
    // has to live until the loops below are done.
    const std::pair<Global, IMemento*> globals[] = {
        {Global::BattleRandom, reader.GetBattleRandomMemento()},
        {Global::AISpawner, reader.GetAISpawnerMemento()},
        {Global::GameTimer, reader.GetGameTimerMemento()},
        {Global::BattleManager, reader.GetBattleManagerMemento()},
        {Global::ElemManager, reader.GetElemManagerMemento()},
    };
    for (const auto& [global, record] : globals) {
        if (record == nullptr)
            throw SnapshotError(std::string("the snapshot has no ") + FieldName(global));
        IRecordable* target = Target(global);
        if (target == nullptr)
            throw SnapshotError(std::string("nothing to restore ") + FieldName(global) + " to");
        target->Restore(*record);
    }
    // Two passes, so that PostBuild of the first entity can already rely on the last one having
    // been built.
    for (auto& record : reader.GetEntityMementoList())
        record->Build();
    for (auto& record : reader.GetEntityMementoList())
        record->PostBuild();
    if (BattleManager* manager = BattleManager::Instance())
        manager->OnEntitiesRestored();
}

std::unique_ptr<MementoWriter> Caretaker::PrepareWrite()
{
    auto writer = std::make_unique<MementoWriter>();
    writer->Initialize();
    // A missing target throws instead of leaving a gap, since Read refuses a snapshot that lacks
    // one of the five global records.
    auto record = [this](Global global) -> std::unique_ptr<IMemento> {
        IRecordable* target = Target(global);
        if (target == nullptr)
            throw SnapshotError(std::string("nothing to take ") + FieldName(global) + " from");
        return target->Record();
    };
    writer->SetBattleRandomMemento(record(Global::BattleRandom));
    writer->SetAISpawnerMemento(record(Global::AISpawner));
    writer->SetGameTimerMemento(record(Global::GameTimer));
    writer->SetBattleManagerMemento(record(Global::BattleManager));
    writer->SetElemManagerMemento(record(Global::ElemManager));
    // Unlike the globals, entities are optional here: without an entity manager the list is simply
    // not set.
    if (EntityManager* entities = EntityManager::Instance())
        writer->SetEntityMementoList(entities->Record());
    return writer;
}

std::unique_ptr<MementoWriter> Caretaker::Write()
{
    std::unique_ptr<MementoWriter> writer = PrepareWrite();
    writer->Serialize();
    return writer;
}

std::shared_ptr<gateproto::SendStateReq> Caretaker::MakeRequest() const
{
    const std::int64_t framesNum = DefaultConfig::GetInt("FramesNum");
    const std::int64_t frames = GameTimer::Instance().frameCount;
    auto request = std::make_shared<gateproto::SendStateReq>();
    request->set_session_id(DataCenter::sessionId);
    // Whole-number division: with a FramesNum of 5, a frameCount of 12 gives frame id 2. A zero or
    // negative value on either side gives 0.
    request->set_frame_id(framesNum > 0 && frames > 0 ? static_cast<std::uint32_t>(frames / framesNum) : 0u);
    return request;
}

void Caretaker::SerializeAndSend(MementoWriter& writer)
{
    writer.Serialize();
    // The frame id is read from the clock now, not when the writer was filled, so both have to
    // happen in the same step to agree.
    std::shared_ptr<gateproto::SendStateReq> request = MakeRequest();
    request->set_state_bytes(std::string(writer.GetBuffer().begin(), writer.GetBuffer().end()));
    Network::NetworkManager::SendRequest(DataCenter::protocolDataType, std::move(request), false);
}

void Caretaker::ThreadWriteAndSend()
{
    // Assigning to a std::thread that is still joinable ends the program, so the old worker is
    // joined first. Only then can finished no longer change, and Update empties it before the new
    // worker stores its own request there.
    JoinWorker();
    Update(); // an earlier snapshot finished but not yet sent goes first
    // Records and request are made before the thread starts, so the frame id belongs to the
    // recorded step even if the clock moves on during serialising.
    std::shared_ptr<MementoWriter> writer = PrepareWrite();
    std::shared_ptr<gateproto::SendStateReq> request = MakeRequest();
    worker = std::thread([this, writer, request] {
        try {
            // An exception that left the thread function would end the program, so it is logged
            // here and no request is handed over.
            writer->Serialize();
        } catch (const std::exception& error) {
            Engine::Debug::LogError(std::string("Caretaker: the battle snapshot was not written: ") + error.what());
            return;
        }
        request->set_state_bytes(std::string(writer->GetBuffer().begin(), writer->GetBuffer().end()));
        std::lock_guard<std::mutex> guard(finishedLock);
        finished = request;
    });
}

void Caretaker::Update()
{
    // The request is moved out under the lock and sent after the lock is released, so the worker
    // is not held up by the send.
    std::shared_ptr<gateproto::SendStateReq> request;
    {
        std::lock_guard<std::mutex> guard(finishedLock);
        request = std::move(finished);
        finished.reset();
    }
    if (request != nullptr) {
        // The worker has already stored its request, so this wait covers no more than its last
        // instructions.
        JoinWorker();
        Network::NetworkManager::SendRequest(DataCenter::protocolDataType, std::move(request), false);
    }
}

void Caretaker::JoinWorker()
{
    if (worker.joinable())
        worker.join();
}
