/*
 * Supplies small record classes whose fields cover scalars, value holders, lists and nested
 * records. One Transfer per class serves both writing and reading: it hands the archive references
 * to its fields, and the archive decides which way the values go. The strings passed along are the
 * XML element names, and the call order is the order in which they are written.
 */
#pragma once

#include "battle/snapshot/IMemento.h"
#include "battle/snapshot/MementoArchive.h"
#include "battle/snapshot/MementoRegistry.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Record classes of every property kind, for the snapshot tests.
class SampleBaseRecord : public IMemento {
public:
    std::uint64_t owerId = 0;

    void Transfer(MementoArchive& archive) override { archive.Value("owerId", owerId); }
};

class SampleRecord : public SampleBaseRecord {
public:
    DFloatMedium remainTime;
    DVector2Medium position;
    std::int32_t hp = 0;
    std::int64_t big = 0;
    bool beHidden = false;
    std::string nickname;
    std::vector<std::int32_t> ids;
    std::unique_ptr<IMemento> child;
    std::vector<std::unique_ptr<IMemento>> items;

    void Transfer(MementoArchive& archive) override
    {
        // The base goes first so that owerId leads in the XML, as MementoXmlTest expects.
        SampleBaseRecord::Transfer(archive);
        archive.Value("remainTime", remainTime);
        archive.Value("position", position);
        archive.Value("hp", hp);
        archive.Value("big", big);
        archive.Value("beHidden", beHidden);
        archive.Value("nickname", nickname);
        archive.Value("ids", ids);
        archive.Record("child", child);
        archive.Records("items", items);
    }
};

class SampleIdListRecord : public IMemento {
public:
    std::vector<std::uint64_t> players;

    void Transfer(MementoArchive& archive) override { archive.Value("players", players); }
};

// Ties each class to the name used in xsi:type. Several tests call it, so registration may be
// repeated within one process.
inline void RegisterSampleRecords()
{
    MementoRegistry::Instance().Register<SampleIdListRecord>("SampleIdListRecord");
    MementoRegistry::Instance().Register<SampleBaseRecord>("SampleBaseRecord");
    MementoRegistry::Instance().Register<SampleRecord>("SampleRecord");
}
