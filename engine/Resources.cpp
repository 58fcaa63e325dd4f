#include "engine/Resources.h"

#include "engine/Debug.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <sstream>
#include <vector>

namespace Engine {
namespace fs = std::filesystem;

namespace {

std::mutex gRootMutex;

fs::path DefaultRoot()
{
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

std::string Lower(std::string s)
{
    for (char& c : s) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return s;
}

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
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
        entries.push_back(*it);
    std::sort(entries.begin(), entries.end(),
              [](const auto& a, const auto& b) { return a.path().filename() < b.path().filename(); });
    return entries;
}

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

} // namespace

void Resources::SetRoot(const fs::path& root)
{
    std::lock_guard lock(gRootMutex);
    RootStorage() = root;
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
    if (path.size() >= 2 && path[1] == ':')
        return false; // drive-letter form
    for (const std::string& part : Split(path)) {
        if (part.empty() || part == "." || part == "..")
            return false;
    }
    return true;
}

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
    return FindFile(dir, parts.back());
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
    text << in.rdbuf();
    return text.str();
}

} // namespace Engine
