/*
 * Keeps typed preferences and separate engine records in memory, backed by one JSON file. Each
 * public call that touches them opens a Session, which holds the store's lock, loads the file on
 * first use, and logs collected errors once the lock is free. A change marks the store dirty and
 * is saved at once by writing the whole file anew. Reads are served from memory after the first
 * load, so edits made to the file from outside are not noticed until the path is set again.
 */
#include "engine/PlayerPrefs.h"

#include "engine/Debug.h"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <limits>
#include <map>
#include <mutex>
#include <pwd.h>
#include <sstream>
#include <unistd.h>
#include <variant>
#include <vector>

namespace Engine {
namespace {

namespace fs = std::filesystem;
using Value = std::variant<int, float, std::string>;

// Sections of the store file.
constexpr const char* kPrefsSection = "prefs";
constexpr const char* kEngineSection = "engine";

// The shared state, to be touched only while a Session holds the mutex. The flags pathSet and
// loaded let the first operation choose the default path and read the file; SetStorePath sets both
// early.
struct Store {
    std::mutex mutex;
    bool pathSet = false;
    fs::path path;
    bool loaded = false;
    bool dirty = false; // memory holds changes the file does not
    std::map<std::string, Value> values;
    std::map<std::string, std::string> engineRecords;
};

Store& TheStore()
{
    static Store store;
    return store;
}

// Reads errno, so it must run before another system call can overwrite it.
std::string SystemError(const std::string& what) { return what + ": " + std::strerror(errno); }

// Writes text to path so that the path holds either its old content or the
// whole new content, also across a crash or power loss: a temporary file in
// the same folder, flushed to disk, renamed over the target, then the folder
// entry flushed too. On failure the temporary file is removed.
bool WriteAtomically(const fs::path& target, const std::string& text, std::string& error)
{
    fs::path dir = target.parent_path();
    if (dir.empty())
        dir = ".";
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) {
        error = "cannot create folder " + dir.string() + ": " + ec.message();
        return false;
    }

    // The temporary file sits in the target's folder because a rename is atomic only within one
    // file system. mkostemp replaces the six X characters in place, hence the writable,
    // zero-terminated copy in a vector.
    std::string name = (dir / (target.filename().string() + ".tmp-XXXXXX")).string();
    std::vector<char> tmp(name.begin(), name.end());
    tmp.push_back('\0');
    int fd = ::mkostemp(tmp.data(), O_CLOEXEC); // created with mode 0600
    if (fd < 0) {
        error = SystemError("cannot create a temporary file in " + dir.string());
        return false;
    }
    // Builds the message first, as close and unlink may change errno. The check on fd keeps it
    // from closing a descriptor that has already been given up.
    auto fail = [&](const std::string& what) {
        error = SystemError(what);
        if (fd >= 0)
            ::close(fd);
        ::unlink(tmp.data());
        return false;
    };

    const char* data = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        // A write may take only part of the data: if 60 of 100 bytes go out, data moves on by 60
        // and the loop runs again for the other 40. An interruption by a signal is simply retried.
        ssize_t n = ::write(fd, data, left);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return fail("cannot write " + std::string(tmp.data()));
        }
        data += n;
        left -= static_cast<std::size_t>(n);
    }
    // The content must reach the disk before the rename; otherwise a power loss could leave the
    // target's name on an incomplete file.
    if (::fsync(fd) != 0)
        return fail("cannot flush " + std::string(tmp.data()));
    int closing = fd;
    // Cleared before closing so that fail does not close the same descriptor again, which by then
    // could belong to another thread's file.
    fd = -1;
    if (::close(closing) != 0)
        return fail("cannot close " + std::string(tmp.data()));
    if (::rename(tmp.data(), target.c_str()) != 0)
        return fail("cannot replace " + target.string());

    int dirFd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd); // best effort: the rename itself has happened
        ::close(dirFd);
    }
    return true;
}

// Writes each value as its own JSON type, which is how the type survives a reload: the int 2
// becomes 2 and the float 2.0 becomes 2.0, which ValueFromJson tells apart.
nlohmann::json ToJson(const Store& s)
{
    nlohmann::json prefs = nlohmann::json::object();
    for (const auto& entry : s.values) {
        const std::string& key = entry.first;
        std::visit([&](const auto& v) { prefs[key] = v; }, entry.second);
    }
    nlohmann::json engine = nlohmann::json::object();
    for (const auto& [name, value] : s.engineRecords)
        engine[name] = value;
    return nlohmann::json{{kPrefsSection, prefs}, {kEngineSection, engine}};
}

// Restores a preference with its type. Booleans, null, lists and objects give no value, and
// neither does an integer outside int: 2147483647 is accepted, 2147483648 is not.
std::optional<Value> ValueFromJson(const nlohmann::json& j)
{
    if (j.is_number_integer()) {
        // Integers that do not fit an int were not written by this store.
        if (j.is_number_unsigned()) {
            auto u = j.get<std::uint64_t>();
            if (u > static_cast<std::uint64_t>(std::numeric_limits<int>::max()))
                return std::nullopt;
            return Value(static_cast<int>(u));
        }
        auto i = j.get<std::int64_t>();
        if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max())
            return std::nullopt;
        return Value(static_cast<int>(i));
    }
    if (j.is_number_float())
        return Value(static_cast<float>(j.get<double>()));
    if (j.is_string())
        return Value(j.get<std::string>());
    return std::nullopt;
}

// Runs one operation under the store's lock and logs what went wrong after
// the lock is released (a log listener may use the store itself).
class Session {
public:
    // The lock is held for the Session's whole life and the mutex is not recursive, so code
    // running under one Session must not open another. store_ has to be declared before lock_,
    // which is built from its mutex.
    Session() : store_(TheStore()), lock_(store_.mutex) {}
    ~Session()
    {
        // Unlocks by hand because the lock_ member would only let go after this body, with the
        // logging already done. In a call such as Session().Set(key, value) this happens at the
        // end of the statement.
        lock_.unlock();
        for (const std::string& e : errors_)
            Debug::LogError(e);
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Gives access to the store with path and content ready. Operations go through it before they
    // use the values, so whichever comes first triggers the load.
    Store& Loaded()
    {
        if (!store_.pathSet) {
            store_.path = PlayerPrefs::DefaultStorePath();
            store_.pathSet = true;
        }
        if (!store_.loaded)
            Load();
        return store_;
    }

    // Replaces what is in memory with the file's content; changes not yet saved are dropped.
    // loaded is set before reading, so a missing or damaged file is reported at most once and not
    // read again on every call.
    void Load()
    {
        store_.values.clear();
        store_.engineRecords.clear();
        store_.dirty = false;
        store_.loaded = true;

        std::error_code ec;
        if (!fs::exists(store_.path, ec))
            return; // first run
        std::ifstream in(store_.path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        if (!in.good() && !in.eof()) {
            errors_.push_back("The preference store " + store_.path.string() +
                              " cannot be read; starting with no preferences.");
            return;
        }
        // With exceptions turned off, bad JSON comes back as a discarded value, tested below.
        nlohmann::json j = nlohmann::json::parse(text.str(), nullptr, false);
        if (j.is_discarded() || !j.is_object()) {
            errors_.push_back("The preference store " + store_.path.string() +
                              " is damaged; starting with no preferences.");
            return;
        }
        // Entries that cannot be used do not stop the load; the flag gathers them into a single
        // message. Since the file is rewritten from memory, they are gone from it after the next
        // save.
        bool skipped = false;
        auto prefs = j.find(kPrefsSection);
        if (prefs != j.end() && prefs->is_object()) {
            for (const auto& [key, value] : prefs->items()) {
                if (auto v = ValueFromJson(value))
                    store_.values.emplace(key, std::move(*v));
                else
                    skipped = true;
            }
        } else if (prefs != j.end()) {
            skipped = true;
        }
        auto engine = j.find(kEngineSection);
        if (engine != j.end() && engine->is_object()) {
            for (const auto& [name, value] : engine->items()) {
                if (value.is_string())
                    store_.engineRecords.emplace(name, value.get<std::string>());
                else
                    skipped = true;
            }
        } else if (engine != j.end()) {
            skipped = true;
        }
        if (skipped)
            errors_.push_back("The preference store " + store_.path.string() +
                              " holds entries of an unknown form; they were left out.");
    }

    // Returns true without touching the disk when nothing has changed. After a failed write dirty
    // stays set, so the next save tries again with all changes so far.
    bool Save()
    {
        Store& s = Loaded();
        if (!s.dirty)
            return true;
        std::string error;
        if (!WriteAtomically(s.path, ToJson(s).dump(2) + "\n", error)) {
            errors_.push_back("The preferences could not be saved (" + error + ").");
            return false;
        }
        s.dirty = false;
        return true;
    }

    void Set(const std::string& key, Value value)
    {
        Store& s = Loaded();
        auto it = s.values.find(key);
        // Storing an equal value costs no write. The comparison includes the type, so the int 1
        // over a stored float 1.0 counts as a change.
        if (it != s.values.end() && it->second == value)
            return;
        s.values[key] = std::move(value);
        s.dirty = true;
        Save();
    }

    // Gives the default both for an absent key and for a value of another type; nothing is
    // converted, so GetInt on a key stored as 2.0 by SetFloat returns the default.
    template <typename T>
    T Get(const std::string& key, const T& defaultValue)
    {
        Store& s = Loaded();
        auto it = s.values.find(key);
        if (it == s.values.end())
            return defaultValue;
        const T* v = std::get_if<T>(&it->second);
        return v ? *v : defaultValue;
    }

private:
    Store& store_;
    std::unique_lock<std::mutex> lock_;
    std::vector<std::string> errors_;
};

} // namespace

void PlayerPrefs::SetInt(const std::string& key, int value) { Session().Set(key, value); }
int PlayerPrefs::GetInt(const std::string& key, int defaultValue) { return Session().Get(key, defaultValue); }

void PlayerPrefs::SetFloat(const std::string& key, float value) { Session().Set(key, value); }
float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) { return Session().Get(key, defaultValue); }

void PlayerPrefs::SetString(const std::string& key, const std::string& value) { Session().Set(key, value); }
std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue)
{
    return Session().Get(key, defaultValue);
}

bool PlayerPrefs::HasKey(const std::string& key)
{
    Session session;
    return session.Loaded().values.count(key) != 0;
}

void PlayerPrefs::DeleteKey(const std::string& key)
{
    Session session;
    // Saves only if a key was removed. TheStore() is the same object that Loaded returned, still
    // under this session's lock.
    if (session.Loaded().values.erase(key) != 0) {
        TheStore().dirty = true;
        session.Save();
    }
}

// Clears the preferences only; the engine records stay and are written back with the save.
void PlayerPrefs::DeleteAll()
{
    Session session;
    Store& s = session.Loaded();
    if (!s.values.empty()) {
        s.values.clear();
        s.dirty = true;
        session.Save();
    }
}

bool PlayerPrefs::Save() { return Session().Save(); }

// Calls Load directly instead of Loaded, so the former path is not read first and the new file
// replaces the values in memory at once.
void PlayerPrefs::SetStorePath(const std::filesystem::path& path)
{
    Session session;
    Store& s = TheStore();
    s.path = path;
    s.pathSet = true;
    session.Load();
}

std::filesystem::path PlayerPrefs::StorePath()
{
    Session session;
    // Called for its effect: it makes sure a path has been chosen before it is returned.
    session.Loaded();
    return TheStore().path;
}

// Takes the first usable base: an absolute XDG_DATA_HOME, then HOME, then the home folder in the
// user database, then the current folder. With only HOME=/home/u set, the result is
// /home/u/.local/share/quorvel/prefs.json.
std::filesystem::path PlayerPrefs::DefaultStorePath()
{
    fs::path base;
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg && fs::path(xdg).is_absolute()) {
        base = xdg;
    } else {
        const char* home = std::getenv("HOME");
        if (!home || !*home) {
            const passwd* pw = ::getpwuid(::getuid());
            home = pw ? pw->pw_dir : nullptr;
        }
        base = fs::path(home && *home ? home : ".") / ".local" / "share";
    }
    return base / "quorvel" / "prefs.json";
}

std::optional<std::string> PlayerPrefs::GetEngineRecord(const std::string& name)
{
    Session session;
    const auto& records = session.Loaded().engineRecords;
    auto it = records.find(name);
    if (it == records.end())
        return std::nullopt;
    // The copy is made before the session ends, so the caller holds no reference into the locked
    // map.
    return it->second;
}

void PlayerPrefs::SetEngineRecord(const std::string& name, const std::string& value)
{
    Session session;
    Store& s = session.Loaded();
    auto it = s.engineRecords.find(name);
    if (it != s.engineRecords.end() && it->second == value)
        return;
    s.engineRecords[name] = value;
    s.dirty = true;
    session.Save();
}

} // namespace Engine
