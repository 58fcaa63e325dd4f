#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace Engine {

// The resource store: files below one root folder (assets/), named by
// '/'-separated paths relative to that root. The game names resources without
// their file extension ("Configs/Csv/B_csv/b_room_template" finds
// ".../b_room_template.csv"); each path segment is matched regardless of
// letter case, since the game's paths and the files differ in case. A path
// that could leave the root (absolute, "..", ".", empty segments, backslashes)
// is refused and logged. A missing resource is simply none.
class Resources {
public:
    // Default root: the environment variable QUORVEL_ASSETS_DIR when set,
    // else the assets folder the build was configured with.
    static void SetRoot(const std::filesystem::path& root);
    static const std::filesystem::path& Root();

    // The file a resource path names, or none (refused or missing).
    // When several files share the name with different extensions, an exact
    // match of the whole name wins, then the first in name order.
    static std::optional<std::filesystem::path> Resolve(const std::string& path);

    // The whole file as text, or none.
    static std::optional<std::string> LoadText(const std::string& path);

    // Whether a path is acceptable at all (no escape from the root).
    static bool IsSafePath(const std::string& path);
};

} // namespace Engine
