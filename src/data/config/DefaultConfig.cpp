/*
 * Parses the defaults file into a map of texts and converts a text each time a getter asks for it.
 * The getters go through Value, which looks at the overrides first and then at the file's map,
 * loading that on demand. No converted value is kept, so a new override takes effect at the next
 * call.
 */
#include "data/config/DefaultConfig.h"

#include "data/config/CSVSyntax.h"

#include "engine/Debug.h"

#include <stdexcept>
#include <utility>
#include <vector>

namespace {

[[noreturn]] void Unfit(const std::string& key, const std::string& value, const char* what)
{
    throw std::invalid_argument("defaults key \"" + key + "\": \"" + value + "\" is not " + what);
}

// The value converted by parse; the type's zero for an empty value.
template <class T, class Parse>
T Converted(const std::string& key, const std::string& value, Parse parse, const char* what)
{
    // Tested before parsing, so an empty text gives zero, while a text of blanks still goes to the
    // parser.
    if (value.empty())
        return T{};
    auto parsed = parse(value);
    if (!parsed)
        Unfit(key, value, what);
    return *parsed;
}

} // namespace

void DefaultConfig::InitConfig()
{
    _table.ParseCSVFor(std::string(FileName));
    // A load that threw leaves pairs behind; without this clearing, the next attempt would report
    // its first key as repeated.
    _configPool.clear();
    // Row 0 holds the column names, so the pairs start at row 1.
    for (int index = 1; index < _table.RowCount(); ++index) {
        _table.SetRow(index);
        std::string key;
        std::string value;
        try {
            key = _table.GetString("Name");
            value = _table.GetString("Value");
        } catch (const std::out_of_range& error) {
            // A short row ends the file at that row; the pairs before it stay.
            Engine::Debug::LogError(CSVDataFile::FixPath(FileName) + ": row " + std::to_string(index) + " (line " +
                                    std::to_string(_table.LineOfRow(index)) +
                                    ") is shorter than the header, load stopped: " + error.what());
            break;
        }
        if (!_configPool.emplace(key, value).second)
            throw std::invalid_argument(CSVDataFile::FixPath(FileName) + ": repeated key \"" + key + "\"");
    }
    // A short row also leads here: the pairs before it count as the loaded file, with no second
    // attempt until Unload.
    inited = true;
}

// The overrides stay; only ClearOverrides removes them.
void DefaultConfig::Unload()
{
    _configPool.clear();
    _table = CSVDataFile();
    inited = false;
}

void DefaultConfig::SetOverride(const std::string& key, std::string value) { _overrides[key] = std::move(value); }

void DefaultConfig::ClearOverrides() { _overrides.clear(); }

const std::string& DefaultConfig::Value(const std::string& key)
{
    static const std::string empty;
    // An override wins before the file is touched, so an overridden key needs no load. An empty
    // override also wins and makes the key read as 0, false or "".
    if (auto over = _overrides.find(key); over != _overrides.end())
        return over->second;
    if (!inited)
        InitConfig();
    auto it = _configPool.find(key);
    return it == _configPool.end() ? empty : it->second;
}

int DefaultConfig::GetInt(const std::string& key)
{
    return Converted<int>(key, Value(key), CSVSyntax::ParseInt, "a 32-bit integer");
}

float DefaultConfig::GetFloat(const std::string& key)
{
    return Converted<float>(key, Value(key), CSVSyntax::ParseFloat, "a number");
}

bool DefaultConfig::GetBool(const std::string& key)
{
    const std::string& value = Value(key);
    if (value.empty())
        return false;
    // " True " becomes "TRUE" and passes; "1" or "yes" matches neither word and throws.
    std::string word = CSVSyntax::ToUpper(CSVSyntax::Trim(value));
    if (word == "TRUE")
        return true;
    if (word == "FALSE")
        return false;
    Unfit(key, value, "true or false");
}

std::string DefaultConfig::GetString(const std::string& key) { return Value(key); }

DefaultConfig::Color DefaultConfig::GetColor(const std::string& key)
{
    const std::string& value = Value(key);
    if (value.empty())
        return {};
    std::vector<std::string> parts = CSVSyntax::Split(value, '|');
    if (parts.size() != 4)
        return {};
    float channel[4];
    for (int i = 0; i < 4; ++i) {
        auto parsed = CSVSyntax::ParseFloat(parts[static_cast<std::size_t>(i)]);
        if (!parsed)
            Unfit(key, value, "a colour");
        // "255|51|0|255" gives 1, 0.2, 0 and 1. Three parts give transparent black, but four parts
        // with an unreadable one throw.
        channel[i] = *parsed / 255.0f;
    }
    return {channel[0], channel[1], channel[2], channel[3]};
}
