/*
 * Keeps two tables in step: names to factories for reading, and class types to names for writing.
 * The one instance is built on first use and fills itself with the battle's own records; other
 * code adds more through Register.
 */
#include "battle/snapshot/MementoRegistry.h"

#include "battle/BattleManagerMemento.h"
#include "battle/GameTimerMemento.h"
#include "battle/buffs/BuffMementos.h"
#include "battle/movement/MovementMemento.h"
#include "battle/player/PlayerMemento.h"
#include "battle/snapshot/BattleRandomMemento.h"
#include "battle/snapshot/SnapshotError.h"

MementoRegistry& MementoRegistry::Instance()
{
    static MementoRegistry registry;
    return registry;
}

MementoRegistry::MementoRegistry()
{
    Register<BattleManagerMemento>("BattleManagerMemento");
    Register<BattleRandomMemento>("BattleRandomMemento");
    Register<GameTimerMemento>("GameTimerMemento");
    // The registry is passed as an argument because Instance() is still constructing its static
    // here; a nested call to Instance() from this point would re-enter that initialization.
    RegisterBuffMementos(*this);
    Register<MovementMemento>("MovementMemento");
    PlayerMemento::RegisterRecords(*this);
}

void MementoRegistry::Register(const std::string& name, std::type_index type,
                               std::function<std::unique_ptr<IMemento>()> make)
{
    // Registering a name again replaces its factory.
    makers[name] = std::move(make);
    names.insert_or_assign(type, name);
}

bool MementoRegistry::Knows(std::string_view name) const { return makers.find(name) != makers.end(); }

std::unique_ptr<IMemento> MementoRegistry::Create(std::string_view name) const
{
    auto it = makers.find(name);
    if (it == makers.end())
        throw SnapshotError("unknown record type '" + std::string(name) + "'");
    return it->second();
}

const std::string& MementoRegistry::NameOf(const IMemento& record) const
{
    // typeid of the reference gives the object's dynamic class, and the match is exact: a class
    // derived from a registered one needs its own entry.
    auto it = names.find(std::type_index(typeid(record)));
    if (it == names.end())
        throw SnapshotError(std::string("record class not registered: ") + typeid(record).name());
    return it->second;
}

std::vector<std::string> MementoRegistry::Names() const
{
    std::vector<std::string> list;
    list.reserve(makers.size());
    for (const auto& entry : makers)
        list.push_back(entry.first);
    return list;
}
