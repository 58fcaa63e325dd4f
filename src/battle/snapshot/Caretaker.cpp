#include "battle/snapshot/Caretaker.h"

#include "battle/BattleManager.h"
#include "battle/GameTimer.h"
#include "battle/snapshot/BattleRandomRecorder.h"
#include "battle/snapshot/EntityManager.h"
#include "battle/snapshot/GameTimerRecorder.h"
#include "battle/snapshot/MementoReader.h"
#include "battle/snapshot/SnapshotError.h"
#include "data/DataCenter.h"
#include "engine/Debug.h"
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

Caretaker::Caretaker()
    : randomRecorder(std::make_unique<BattleRandomRecorder>(BattleRandom::Instance())),
      timerRecorder(std::make_unique<GameTimerRecorder>(GameTimer::Instance()))
{
}

Caretaker::~Caretaker() = default;

void Caretaker::SetRecordable(Global global, IRecordable* recordable)
{
    overrides[static_cast<int>(global)] = recordable;
}

IRecordable* Caretaker::Target(Global global) const
{
    if (IRecordable* chosen = overrides[static_cast<int>(global)])
        return chosen;
    switch (global) {
    case Global::BattleRandom: return randomRecorder.get();
    case Global::GameTimer: return timerRecorder.get();
    case Global::BattleManager: return BattleManager::Instance();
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
        DataCenter::mementoBytes.reset();
    } catch (const std::exception& error) {
        Engine::Debug::LogError(std::string("Caretaker: the battle snapshot was not restored: ") + error.what());
    }
}

void Caretaker::Read(const std::vector<std::uint8_t>& buffer)
{
    MementoReader reader;
    reader.Initialize();
    reader.SetBuffer(buffer);
    reader.Deserialize();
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
    for (auto& record : reader.GetEntityMementoList())
        record->Build();
    for (auto& record : reader.GetEntityMementoList())
        record->PostBuild();
}

std::unique_ptr<MementoWriter> Caretaker::PrepareWrite()
{
    auto writer = std::make_unique<MementoWriter>();
    writer->Initialize();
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
