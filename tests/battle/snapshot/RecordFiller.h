#pragma once

#include "battle/snapshot/IMemento.h"
#include "battle/snapshot/MementoArchive.h"
#include "battle/snapshot/MementoRegistry.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

// Makes a record of a registered class with every property given a value of
// its own, unlike the one the record was made with: whole numbers from a
// running count (negative where signed, beyond 32 bits where wide), negative
// raw values in value holders, text with markup and non-ASCII letters, lists
// of three. A record member holds a filled record of the next class of the
// rotation and a list of records two of them, down to maxDepth levels; below
// that, and everywhere when recordMembers is off, record members stay none.
// It walks a record through the record's own Transfer, as a reading archive.
class RecordFiller : public MementoArchive {
public:
    struct Options {
        std::vector<std::string> rotation; // class names for nested records
        bool recordMembers = true;
        int maxDepth = 2;
    };

    explicit RecordFiller(Options options_) : shared(std::make_shared<Shared>(Shared{std::move(options_)})) {}

    // A filled record of the named class; Unchanged and RecordMembers then
    // tell about its own properties (not those of nested records).
    std::unique_ptr<IMemento> Make(const std::string& name)
    {
        unchanged.clear();
        recordMembers.clear();
        return MakeAt(name, 0, this);
    }
    // The properties that kept the value they were made with.
    const std::vector<std::string>& Unchanged() const { return unchanged; }
    // The names of the record members (single records, not lists).
    const std::vector<std::string>& RecordMembers() const { return recordMembers; }

    bool IsReading() const override { return true; }
    // Every property is there, our extension elements too.
    bool Has(const char*) const override { return true; }
    void Value(const char* name, std::int32_t& value) override
    {
        Set(name, value, static_cast<std::int32_t>(-1009 * Next()));
    }
    void Value(const char* name, std::uint32_t& value) override
    {
        Set(name, value, static_cast<std::uint32_t>(4000000000u - Next()));
    }
    void Value(const char* name, std::int64_t& value) override { Set(name, value, -1000000000007 * Next()); }
    void Value(const char* name, std::uint64_t& value) override
    {
        Set(name, value, std::numeric_limits<std::uint64_t>::max() - static_cast<std::uint64_t>(Next()));
    }
    void Value(const char* name, bool& value) override { Set(name, value, !value); }
    void Value(const char* name, std::string& value) override
    {
        Set(name, value, "n" + std::to_string(Next()) + " <&>\"' \xC3\x9Cn\xC3\xAF");
    }
    void Value(const char* name, DFloatMedium& value) override { Set(name, value, DFloatMedium(-65536 * Next() - 1)); }
    void Value(const char* name, DVector2Medium& value) override
    {
        DVector2Medium filled;
        filled.x = DFloatMedium(-65536 * Next() - 3);
        filled.y = DFloatMedium(65536000 * Next() + 7);
        Set(name, value, filled);
    }
    void Value(const char* name, std::vector<std::int32_t>& values) override
    {
        Set(name, values,
            {static_cast<std::int32_t>(-Next()), std::numeric_limits<std::int32_t>::max(),
             std::numeric_limits<std::int32_t>::min()});
    }
    void Value(const char* name, std::vector<std::uint64_t>& values) override
    {
        const auto n = static_cast<std::uint64_t>(Next());
        Set(name, values, {n, std::numeric_limits<std::uint64_t>::max() - n, 0});
    }
    void Record(const char* name, std::unique_ptr<IMemento>& record) override
    {
        if (depth == 0)
            top->recordMembers.push_back(name);
        if (!shared->options.recordMembers || depth >= shared->options.maxDepth)
            return;
        record = MakeAt(NextClass(), depth + 1, nullptr);
        if (record == nullptr && depth == 0)
            top->unchanged.push_back(name);
    }
    void Records(const char* name, std::vector<std::unique_ptr<IMemento>>& records) override
    {
        if (depth >= shared->options.maxDepth)
            return;
        for (int i = 0; i < 2; ++i)
            if (std::unique_ptr<IMemento> record = MakeAt(NextClass(), depth + 1, nullptr))
                records.push_back(std::move(record));
        if (records.empty() && depth == 0)
            top->unchanged.push_back(name);
    }

private:
    struct Shared {
        Options options;
        std::int64_t count = 0;
        std::size_t nextClass = 0;
    };

    RecordFiller(std::shared_ptr<Shared> shared_, int depth_, RecordFiller* top_)
        : shared(std::move(shared_)), depth(depth_), top(top_)
    {
    }

    std::unique_ptr<IMemento> MakeAt(const std::string& name, int level, RecordFiller* root)
    {
        if (name.empty())
            return nullptr;
        std::unique_ptr<IMemento> record = MementoRegistry::Instance().Create(name);
        RecordFiller filler(shared, level, root != nullptr ? root : top);
        record->Transfer(filler);
        return record;
    }

    std::int64_t Next() { return ++shared->count; }
    std::string NextClass()
    {
        const std::vector<std::string>& rotation = shared->options.rotation;
        return rotation.empty() ? std::string() : rotation[shared->nextClass++ % rotation.size()];
    }

    template <class T>
    void Set(const char* name, T& value, const T& filled)
    {
        if (depth == 0 && filled == value)
            top->unchanged.push_back(name);
        value = filled;
    }

    std::shared_ptr<Shared> shared;
    int depth = 0;
    RecordFiller* top = this;
    std::vector<std::string> unchanged;
    std::vector<std::string> recordMembers;
};
