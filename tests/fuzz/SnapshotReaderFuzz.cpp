// Snapshot reading of arbitrary bytes, both as the gzip stream a ready notice
// carries and as the XML inside it: every input is read or refused with a
// SnapshotError, and an accepted document writes back to a document that
// reads back to the same text. The first byte chooses: odd for gzip, even
// for XML.
//
// Every record class is registered, the element registry's and the bots'
// too. At start, when the first argument is a corpus folder, one seed per
// record class goes into it in both forms (seed-xml-<class>,
// seed-gz-<class>): a snapshot whose one entity is that class's record with
// every property filled, nested records and lists included; and one shaped
// as a battle's (seed-xml-battle, seed-gz-battle).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "RecordFiller.h"
#include "ai/AIComponents.h"
#include "battle/elements/ElemManager.h"
#include "battle/elements/PlacedElements.h"
#include "battle/snapshot/GZipCompress.h"
#include "battle/snapshot/MementoReader.h"
#include "battle/snapshot/MementoXml.h"
#include "battle/snapshot/SnapshotError.h"

namespace {

void WriteSeed(const std::filesystem::path& path, char form, const std::string& body)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.put(form);
    out.write(body.data(), static_cast<std::streamsize>(body.size()));
}

// Both forms of a snapshot holding the container's records.
void WriteSeedPair(const std::filesystem::path& folder, const std::string& name, MementoContainer& container)
{
    const std::string xml = MementoXml::Write(container);
    WriteSeed(folder / ("seed-xml-" + name), '\0', xml);
    const std::vector<std::uint8_t> gzip = GZipCompress().Compress(std::vector<std::uint8_t>(xml.begin(), xml.end()));
    WriteSeed(folder / ("seed-gz-" + name), '\1', std::string(gzip.begin(), gzip.end()));
}

void WriteSeeds(const std::filesystem::path& folder)
{
    const std::vector<std::string> classes = MementoRegistry::Instance().Names();
    RecordFiller filler({classes, true, 2});
    for (const std::string& name : classes) {
        MementoContainer container;
        container.Initialize();
        MementoContainer::MementoList entities;
        entities.push_back(filler.Make(name));
        container.SetEntityMementoList(std::move(entities));
        WriteSeedPair(folder, name, container);
    }
    // Shaped as a battle's: the five global records of their own classes,
    // two players and a crown.
    MementoContainer battle;
    battle.Initialize();
    battle.SetBattleRandomMemento(filler.Make("BattleRandomMemento"));
    battle.SetAISpawnerMemento(filler.Make("AISpawnerMemento"));
    battle.SetGameTimerMemento(filler.Make("GameTimerMemento"));
    battle.SetBattleManagerMemento(filler.Make("BattleManagerMemento"));
    battle.SetElemManagerMemento(filler.Make("ElemManagerMmt"));
    MementoContainer::MementoList entities;
    for (const char* name : {"PlayerMemento", "PlayerMemento", "CrownMmt"})
        entities.push_back(filler.Make(name));
    battle.SetEntityMementoList(std::move(entities));
    WriteSeedPair(folder, "battle", battle);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    RegisterElementRecords();
    RegisterPlacedElementRecords();
    RegisterAIComponents();
    for (int i = 1; i < *argc; ++i) {
        const std::string_view argument = (*argv)[i];
        if (argument.empty() || argument[0] == '-')
            continue;
        std::error_code error;
        if (std::filesystem::is_directory(argument, error))
            WriteSeeds(std::filesystem::path(argument));
        break;
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    try {
        if (data[0] & 1) {
            MementoReader reader;
            reader.Initialize();
            reader.SetBuffer(std::vector<std::uint8_t>(data + 1, data + size));
            reader.Deserialize();
        } else {
            MementoContainer container =
                MementoXml::Read(std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));
            std::string written = MementoXml::Write(container);
            MementoContainer again = MementoXml::Read(written);
            if (MementoXml::Write(again) != written)
                std::abort();
        }
    } catch (const SnapshotError&) {
    }
    return 0;
}
