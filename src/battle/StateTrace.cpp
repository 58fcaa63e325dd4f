#include "battle/StateTrace.h"

#include <cstdio>

namespace {

constexpr std::uint64_t kOffsetBasis = 14695981039346656037ULL;
constexpr std::uint64_t kPrime = 1099511628211ULL;

std::string FixedText(const DFloat& value)
{
    // The raw value decides; the decimal is for the reader.
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%lld (%.6f)", static_cast<long long>(value.GetRaw()),
                  static_cast<double>(value));
    return buffer;
}

} // namespace

StateTrace::StateTrace(bool keepDump) : hash_(kOffsetBasis), keepDump_(keepDump) {}

void StateTrace::Byte(std::uint8_t byte)
{
    hash_ ^= byte;
    hash_ *= kPrime;
}

void StateTrace::Bytes(std::string_view bytes)
{
    for (char c : bytes)
        Byte(static_cast<std::uint8_t>(c));
}

void StateTrace::Word(std::uint64_t word)
{
    for (int i = 0; i < 8; ++i)
        Byte(static_cast<std::uint8_t>(word >> (8 * i)));
}

void StateTrace::Begin(std::string_view name, Tag tag)
{
    Bytes(prefix_);
    Bytes(name);
    Byte(0);
    Byte(static_cast<std::uint8_t>(tag));
    ++fieldCount_;
}

void StateTrace::Line(std::string_view name, std::string_view value)
{
    if (!keepDump_)
        return;
    std::string line;
    line.reserve(prefix_.size() + name.size() + 1 + value.size());
    line.append(prefix_).append(name).append("=").append(value);
    dump_.push_back(std::move(line));
}

void StateTrace::Field(std::string_view name, std::int64_t value)
{
    Begin(name, Tag::Signed);
    Word(static_cast<std::uint64_t>(value));
    if (keepDump_)
        Line(name, std::to_string(value));
}

void StateTrace::Field(std::string_view name, std::uint64_t value)
{
    Begin(name, Tag::Unsigned);
    Word(value);
    if (keepDump_)
        Line(name, std::to_string(value));
}

void StateTrace::Field(std::string_view name, bool value)
{
    Begin(name, Tag::Bool);
    Byte(value ? 1 : 0);
    Line(name, value ? "true" : "false");
}

void StateTrace::Field(std::string_view name, const DFloat& value)
{
    Begin(name, Tag::Fixed);
    Word(static_cast<std::uint64_t>(value.GetRaw()));
    if (keepDump_)
        Line(name, FixedText(value));
}

void StateTrace::Field(std::string_view name, const DVector2& value)
{
    Begin(name, Tag::Vector);
    Word(static_cast<std::uint64_t>(value.x.GetRaw()));
    Word(static_cast<std::uint64_t>(value.y.GetRaw()));
    if (keepDump_)
        Line(name, "(" + FixedText(value.x) + ", " + FixedText(value.y) + ")");
}

void StateTrace::Field(std::string_view name, std::string_view value)
{
    Begin(name, Tag::Text);
    Word(value.size());
    Bytes(value);
    if (keepDump_)
        Line(name, "\"" + std::string(value) + "\"");
}

void StateTrace::Push(std::string_view scope)
{
    prefixEnds_.push_back(prefix_.size());
    prefix_.append(scope).append(".");
}

void StateTrace::Pop()
{
    if (prefixEnds_.empty())
        return;
    prefix_.resize(prefixEnds_.back());
    prefixEnds_.pop_back();
}

std::string StateTrace::Indexed(std::string_view name, std::uint64_t index)
{
    std::string s(name);
    s.append("[").append(std::to_string(index)).append("]");
    return s;
}
