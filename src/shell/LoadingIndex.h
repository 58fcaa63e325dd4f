#pragma once

#include <string>

namespace ProgressLoading {

// Which loading background a run shows.
enum class LoadingIndex : int {
    None = 0,
    Start = 1,
    Battle = 2,
};

// The member's name ("None", "Start", "Battle"): the key of the background
// table's rows. An unknown value gives the empty text.
inline std::string LoadingIndexName(LoadingIndex index)
{
    switch (index) {
    case LoadingIndex::None:
        return "None";
    case LoadingIndex::Start:
        return "Start";
    case LoadingIndex::Battle:
        return "Battle";
    }
    return {};
}

} // namespace ProgressLoading
