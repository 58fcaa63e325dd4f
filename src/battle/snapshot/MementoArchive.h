#pragma once

#include "battle/snapshot/DFloatMedium.h"
#include "battle/snapshot/DVector2Medium.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class IMemento;

// One record's properties on their way into or out of a snapshot. A record
// names each property in its Transfer, base record's first, in declaration
// order; the archive writes the value under that name or reads it back.
// Reading: a missing whole number, flag or text keeps its value, a missing
// record or list reads as none/empty, a missing value holder is an error.
class MementoArchive {
public:
    virtual ~MementoArchive() = default;
    virtual bool IsReading() const = 0;

    virtual void Value(const char* name, std::int32_t& value) = 0;
    virtual void Value(const char* name, std::uint32_t& value) = 0;
    virtual void Value(const char* name, std::int64_t& value) = 0;
    virtual void Value(const char* name, std::uint64_t& value) = 0;
    virtual void Value(const char* name, bool& value) = 0;
    virtual void Value(const char* name, std::string& value) = 0;
    virtual void Value(const char* name, DFloatMedium& value) = 0;
    virtual void Value(const char* name, DVector2Medium& value) = 0;
    // One "int" element per value.
    virtual void Value(const char* name, std::vector<std::int32_t>& values) = 0;
    // Written with the item name "unsignedLong"; read from items of any name.
    virtual void Value(const char* name, std::vector<std::uint64_t>& values) = 0;
    // A record, written with its class name as xsi:type; none is left out.
    virtual void Record(const char* name, std::unique_ptr<IMemento>& record) = 0;
    // A list of records, one "IMemento" element each.
    virtual void Records(const char* name, std::vector<std::unique_ptr<IMemento>>& records) = 0;

    // Reading: whether the record being read has a property of this name
    // (writing: always).
    virtual bool Has(const char* name) const = 0;

    // A DFloat travels in the form of a DFloatMedium.
    void Value(const char* name, DFloat& value)
    {
        DFloatMedium medium(value);
        Value(name, medium);
        value = medium.ToDFloat();
    }
    // An extension property of our own writer (state the standard records
    // leave out): written when it holds a value; read as none when absent,
    // so that a snapshot without it reads as the standard form.
    template <class T>
    void Extension(const char* name, std::optional<T>& value)
    {
        if (!IsReading()) {
            if (value.has_value())
                Value(name, *value);
            return;
        }
        if (!Has(name)) {
            value.reset();
            return;
        }
        T read{};
        Value(name, read);
        value = std::move(read);
    }
};
