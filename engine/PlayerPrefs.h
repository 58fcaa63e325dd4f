#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace Engine {

// The per-user preference store: integer, float and text values by key,
// kept in one JSON file ($XDG_DATA_HOME/quorvel/prefs.json, falling back to
// ~/.local/share/quorvel/prefs.json).
//
// The file is read on first use. Every change is written at once, atomically:
// the new content goes to a temporary file in the same folder, is flushed to
// disk and then renamed over the store, so an interrupted write never leaves
// a half-written store behind. A write that fails is logged, the change stays
// in memory and Save() tries again. A store that cannot be read (bad JSON,
// wrong shape) is logged and read as empty; it is never a crash.
//
// A value has one kind: reading a key with another kind's getter gives the
// default, the same as a missing key. Setting a key replaces its value and
// its kind.
//
// Besides the game's keys the file holds a few records of the engine itself
// (the device identifier); DeleteKey and DeleteAll leave those alone.
//
// All members may be called from any thread; they share one lock.
class PlayerPrefs {
public:
    static void SetInt(const std::string& key, int value);
    static int GetInt(const std::string& key, int defaultValue = 0);

    static void SetFloat(const std::string& key, float value);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);

    static void SetString(const std::string& key, const std::string& value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = {});

    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();

    // Writes what is not yet on disk (nothing to do after a successful
    // change). False when the write failed.
    static bool Save();

    // Uses another store file from now on and reads it (changes not yet
    // written to the previous file are lost). Passing the current path reads
    // the file again.
    static void SetStorePath(const std::filesystem::path& path);
    static std::filesystem::path StorePath();
    // The per-user location described above.
    static std::filesystem::path DefaultStorePath();

    // The engine's own records in the same file (not game keys).
    static std::optional<std::string> GetEngineRecord(const std::string& name);
    static void SetEngineRecord(const std::string& name, const std::string& value);
};

} // namespace Engine
