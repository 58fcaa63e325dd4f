#pragma once

#include "math/DFloat.h"
#include "math/DVector2.h"

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// Collects the simulation state of one step: a 64-bit FNV-1a hash over every
// field, and optionally a readable dump that two runs can diff line by line to
// find the first field that diverges.
//
// A field enters the hash as its full path (scopes and name joined by '.'),
// a zero byte, a one-byte type tag and its value: integers as eight bytes,
// low byte first (signed values sign-extended, unsigned ones zero-extended),
// bools as one byte, DFloat as its raw value, DVector2 as raw x then raw y,
// text as its eight-byte length and its bytes. Two traces hash equal exactly
// when they saw the same fields with the same values in the same order.
//
// Floating-point values are refused at compile time: nothing of the kind may
// be simulation state.
class StateTrace {
public:
    explicit StateTrace(bool keepDump = false);

    void Field(std::string_view name, std::int64_t value);
    void Field(std::string_view name, std::uint64_t value);
    void Field(std::string_view name, bool value);
    void Field(std::string_view name, const DFloat& value);   // raw value
    void Field(std::string_view name, const DVector2& value); // raw x, raw y
    void Field(std::string_view name, std::string_view value);
    // Without it a string literal would pick the bool overload.
    void Field(std::string_view name, const char* value) { Field(name, std::string_view(value)); }
    void Field(std::string_view name, const std::string& value) { Field(name, std::string_view(value)); }

    // Other integer types forward by signedness; enumerations by their
    // underlying value.
    template <std::integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, std::int64_t> &&
             !std::same_as<T, std::uint64_t>) void Field(std::string_view name, T value)
    {
        if constexpr (std::is_signed_v<T>)
            Field(name, static_cast<std::int64_t>(value));
        else
            Field(name, static_cast<std::uint64_t>(value));
    }
    template <typename E>
    requires std::is_enum_v<E>
    void Field(std::string_view name, E value) { Field(name, static_cast<std::underlying_type_t<E>>(value)); }
    void Field(std::string_view name, float value) = delete;
    void Field(std::string_view name, double value) = delete;

    // Names are prefixed "scope." until the matching Pop; scopes nest
    // ("player[3].input.left").
    void Push(std::string_view scope);
    // Ends the innermost scope; nothing when none is open.
    void Pop();

    std::uint64_t Hash() const { return hash_; }
    // One "path=value" line per field when the dump is kept, else empty.
    const std::vector<std::string>& Dump() const { return dump_; }
    // Fields taken so far.
    std::size_t FieldCount() const { return fieldCount_; }

    // "name[index]", for scopes of list entries.
    static std::string Indexed(std::string_view name, std::uint64_t index);

    // Opens a scope for its lifetime.
    class Scope {
    public:
        Scope(StateTrace& trace, std::string_view scope) : trace_(trace) { trace_.Push(scope); }
        ~Scope() { trace_.Pop(); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        StateTrace& trace_;
    };

private:
    enum class Tag : std::uint8_t { Signed = 1, Unsigned, Bool, Fixed, Vector, Text };

    void Begin(std::string_view name, Tag tag);
    void Byte(std::uint8_t byte);
    void Bytes(std::string_view bytes);
    void Word(std::uint64_t word);
    void Line(std::string_view name, std::string_view value);

    std::uint64_t hash_;
    bool keepDump_;
    std::size_t fieldCount_ = 0;
    std::string prefix_;                  // every open scope followed by '.'
    std::vector<std::size_t> prefixEnds_; // length of prefix_ before each Push
    std::vector<std::string> dump_;
};
