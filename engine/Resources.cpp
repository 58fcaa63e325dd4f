/*
 * Resolve walks a resource path segment by segment below the root and then checks that the file
 * found really lies there. LoadCached puts two maps in front of that walk, one from requested path
 * to asset key and one from key to asset, so different spellings of one file share one asset. The
 * untyped Load tries a list of kind loaders, and those registered through the header go back
 * through the typed Load and so the same cache. Asynchronous loads wrap these calls in a queued
 * request.
 */
#include "engine/Resources.h"

#include "engine/Debug.h"
#include "engine/ResourceRequest.h"
#include "engine/Template.h"
#include "engine/TextAsset.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <vector>

namespace Engine {
namespace fs = std::filesystem;

namespace {

std::mutex gRootMutex;

fs::path DefaultRoot()
{
    // A variable that is set but empty counts as unset. The choice is made once, on the first use
    // of RootStorage.
    if (const char* env = std::getenv("QUORVEL_ASSETS_DIR"); env != nullptr && *env != '\0')
        return fs::path(env);
#ifdef QUORVEL_ASSETS_DIR
    return fs::path(QUORVEL_ASSETS_DIR);
#else
    return fs::path("assets");
#endif
}

fs::path& RootStorage()
{
    static fs::path root = DefaultRoot();
    return root;
}

// Folds ASCII letters only, whatever the locale. Other bytes stay as they are, so accented letters
// in file names must match exactly.
std::string Lower(std::string s)
{
    for (char& c : s) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return s;
}

// Keeps empty parts: "a//b" gives "a", "", "b" and "a/" gives "a", "". IsSafePath relies on this
// to refuse such paths. The result has at least one part, so back() is valid on it.
std::vector<std::string> Split(const std::string& path)
{
    std::vector<std::string> parts;
    std::string current;
    for (char c : path) {
        if (c == '/') {
            parts.push_back(current);
            current.clear();
        } else {
            current.push_back(c);
        }
    }
    parts.push_back(current);
    return parts;
}

// Directory entries in name order, so the choice among look-alikes is stable.
std::vector<fs::directory_entry> SortedEntries(const fs::path& dir)
{
    std::vector<fs::directory_entry> entries;
    std::error_code ec;
    // The error_code overloads do not throw on a file system error; a directory that cannot be
    // opened gives an empty list.
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
        entries.push_back(*it);
    std::sort(entries.begin(), entries.end(),
              [](const auto& a, const auto& b) { return a.path().filename() < b.path().filename(); });
    return entries;
}

// The exact spelling is tried first, which spares a directory scan and lets it win where several
// names differ only in case.
std::optional<fs::path> FindDirectory(const fs::path& dir, const std::string& segment)
{
    std::error_code ec;
    if (fs::is_directory(dir / segment, ec))
        return dir / segment;
    std::string wanted = Lower(segment);
    for (const auto& entry : SortedEntries(dir)) {
        if (entry.is_directory(ec) && Lower(entry.path().filename().string()) == wanted)
            return entry.path();
    }
    return std::nullopt;
}

std::optional<fs::path> FindFile(const fs::path& dir, const std::string& segment)
{
    std::error_code ec;
    if (fs::is_regular_file(dir / segment, ec))
        return dir / segment;
    std::string wanted = Lower(segment);
    // A match without extension is only remembered, because a later entry may still match the
    // whole name. With "Icon.csv" and "Icon.png", the request "icon" gets "Icon.csv". Only the
    // last extension is dropped, so "a.b.txt" is found as "a.b" and not as "a".
    std::optional<fs::path> byStem;
    for (const auto& entry : SortedEntries(dir)) {
        if (!entry.is_regular_file(ec))
            continue;
        std::string name = Lower(entry.path().filename().string());
        if (name == wanted)
            return entry.path();
        if (!byStem && Lower(entry.path().stem().string()) == wanted)
            byStem = entry.path();
    }
    return byStem;
}

struct AssetCache {
    using Key = std::pair<std::type_index, std::string>;
    // Keyed by type and resolved file, so one file loaded as two types has two entries.
    std::map<Key, std::shared_ptr<Asset>> assets;
    // A requested path of a type -> its asset's key, so that loading an asset
    // again (renderers ask every frame) skips resolving the path on disk.
    std::map<Key, Key> requested;
    std::vector<std::function<std::shared_ptr<Asset>(const std::string&)>> kinds;
    bool defaultsRegistered = false;
};

AssetCache& Cache()
{
    static AssetCache cache;
    return cache;
}

} // namespace

void Resources::SetRoot(const fs::path& root)
{
    {
        std::lock_guard lock(gRootMutex);
        RootStorage() = root;
    }
    // Both maps hold results found under the old root. Registered kinds do not depend on it and
    // stay.
    Cache().assets.clear();
    Cache().requested.clear();
}

const fs::path& Resources::Root()
{
    std::lock_guard lock(gRootMutex);
    return RootStorage();
}

bool Resources::IsSafePath(const std::string& path)
{
    if (path.empty() || path.front() == '/')
        return false;
    if (path.find('\\') != std::string::npos || path.find('\0') != std::string::npos)
        return false;
    // On Windows, joining a path that has a drive to the root would replace the root instead of
    // extending it.
    if (path.size() >= 2 && path[1] == ':')
        return false; // drive-letter form
    for (const std::string& part : Split(path)) {
        if (part.empty() || part == "." || part == "..")
            return false;
    }
    return true;
}

// A refused path and a missing file both give none, but only the refusal is logged.
std::optional<fs::path> Resources::Resolve(const std::string& path)
{
    if (!IsSafePath(path)) {
        Debug::LogError("Resources: refused path \"" + path + "\"");
        return std::nullopt;
    }
    fs::path dir = Root();
    std::vector<std::string> parts = Split(path);
    for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
        auto next = FindDirectory(dir, parts[i]);
        if (!next)
            return std::nullopt;
        dir = *next;
    }
    auto file = FindFile(dir, parts.back());
    if (!file)
        return std::nullopt;
    // A link inside the store must not lead out of it either.
    std::error_code ec;
    fs::path real = fs::weakly_canonical(*file, ec);
    fs::path realRoot = fs::weakly_canonical(Root(), ec);
    // Compares whole path components after links are resolved, not characters: a root /data/assets
    // is no prefix of /data/assets2/x, though the strings begin alike.
    auto [rootEnd, at] = std::mismatch(realRoot.begin(), realRoot.end(), real.begin(), real.end());
    if (ec || rootEnd != realRoot.end()) {
        Debug::LogError("Resources: refused path \"" + path + "\" (it leads out of the resource folder)");
        return std::nullopt;
    }
    return file;
}

std::optional<std::string> Resources::LoadText(const std::string& path)
{
    auto file = Resolve(path);
    if (!file)
        return std::nullopt;
    std::ifstream in(*file, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream text;
    // An empty file gives an empty string, which differs from none.
    text << in.rdbuf();
    return text.str();
}

} // namespace Engine

namespace Engine {

std::shared_ptr<Asset> Resources::LoadCached(const std::string& path, std::type_index type, const Loader& loader)
{
    AssetCache& cache = Cache();
    const AssetCache::Key request(type, path);
    if (auto known = cache.requested.find(request); known != cache.requested.end()) {
        if (auto it = cache.assets.find(known->second); it != cache.assets.end())
            return it->second;
        // UnloadUnusedAssets erases from assets alone, so a remembered request can point at a key
        // that is gone. It is dropped here and the path resolved afresh.
        cache.requested.erase(known);
    }
    auto file = Resolve(path);
    if (!file)
        return nullptr;
    AssetCache::Key key(type, file->lexically_normal().string());
    if (auto it = cache.assets.find(key); it != cache.assets.end()) {
        cache.requested.emplace(request, key);
        return it->second;
    }
    // A failed load is not remembered, so the next request tries the loader again.
    std::shared_ptr<Asset> asset = loader(*file, path);
    if (asset) {
        cache.assets.emplace(key, asset);
        cache.requested.emplace(request, std::move(key));
    }
    return asset;
}

void Resources::RegisterKindLoader(std::function<std::shared_ptr<Asset>(const std::string&)> loader)
{
    auto& kinds = Cache().kinds;
    // Inserting at the front makes the newest kind the first one tried. The defaults are appended
    // on the first untyped Load, so they stay behind registered kinds even when those came
    // earlier.
    kinds.insert(kinds.begin(), std::move(loader));
}

std::shared_ptr<Asset> Resources::Load(const std::string& path)
{
    AssetCache& cache = Cache();
    if (!cache.defaultsRegistered) {
        cache.defaultsRegistered = true;
        cache.kinds.push_back([](const std::string& p) { return std::static_pointer_cast<Asset>(Load<Template>(p)); });
        cache.kinds.push_back([](const std::string& p) { return std::static_pointer_cast<Asset>(Load<TextAsset>(p)); });
    }
    // Checking here logs a refused path once; otherwise each typed load below would log it again.
    if (!Resolve(path))
        return nullptr;
    // Iterates over a copy, since a loader that registers another kind would invalidate iterators
    // into the shared vector.
    auto kinds = cache.kinds;
    for (const auto& kind : kinds) {
        if (auto asset = kind(path))
            return asset;
    }
    return nullptr;
}

std::shared_ptr<ResourceRequest> Resources::MakeRequest(const std::string& path,
                                                        std::function<std::shared_ptr<Asset>()> load)
{
    auto request = std::make_shared<ResourceRequest>(path, std::move(load));
    AsyncOperation::Enqueue(request);
    return request;
}

std::shared_ptr<ResourceRequest> Resources::LoadAsync(const std::string& path)
{
    // The path is captured by value because the load runs later, when the caller's string may be
    // gone.
    return MakeRequest(path, [path] { return Load(path); });
}

void Resources::UnloadUnusedAssets()
{
    // A count of 1 means the cache is the sole holder. An asset held by another cached asset may
    // need a second call, once its holder has been dropped.
    std::erase_if(Cache().assets, [](const auto& entry) { return entry.second.use_count() == 1; });
}

std::size_t Resources::CachedCount() { return Cache().assets.size(); }

} // namespace Engine
