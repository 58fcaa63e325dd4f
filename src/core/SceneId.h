#pragma once

// The scenes loaded by build index; Battle names the battle maps as a kind
// (they are loaded by name, never by this value).
enum class SceneId : int {
    Start = 0,
    Main = 1,
    Guide = 2,
    Battle = 3,
};
