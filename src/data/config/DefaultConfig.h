#pragma once

#include "data/config/CSVDataFile.h"

#include <map>
#include <string>

// Typed access to the key-value defaults file "b_csv/b_default_config"
// (columns "Name" and "Value"), read on the first look-up.
//
// A missing key or an empty value reads as 0, false or the empty string. A
// value that does not have its getter's syntax throws std::invalid_argument to
// the caller; so does a repeated key while the file is read (the file is then
// read again by the next look-up).
class DefaultConfig {
public:
    struct Color {
        float r = 0, g = 0, b = 0, a = 0;
        bool operator==(const Color&) const = default;
    };

    static constexpr const char* FileName = "b_csv/b_default_config";

    static void InitConfig();
    // Forgets the file read so far: the next look-up reads it anew (tools and tests).
    static void Unload();
    // A value that takes the place of the file's for that key until the
    // overrides are cleared (the command line's server address, tests).
    static void SetOverride(const std::string& key, std::string value);
    static void ClearOverrides();

    static int GetInt(const std::string& key);
    static float GetFloat(const std::string& key);
    // Only the words true and false, in any letter case, white space around ignored.
    static bool GetBool(const std::string& key);
    static std::string GetString(const std::string& key);
    // "r|g|b|a" in 0..255 each; transparent black unless there are four parts.
    static Color GetColor(const std::string& key);

private:
    static const std::string& Value(const std::string& key);

    static inline std::map<std::string, std::string> _configPool;
    static inline std::map<std::string, std::string> _overrides;
    static inline CSVDataFile _table;
    static inline bool inited = false;
};
