#pragma once

#include <functional>

class Player;
class Team;

// What the battle's services ask of the roster (PlayerManager), which sits
// above them: the roster sets the queries when it wakes and resets them when
// it is destroyed. Unset, there is no local player and no team.
class RosterQuery {
public:
    // The roster's localPlayer, or none.
    static inline std::function<Player*()> localPlayer;
    // The roster's team of this id, made (and added to the roster) when it has
    // none; none for an id the roster refuses.
    static inline std::function<Team*(int teamId)> teamFor;

    static Player* LocalPlayer() { return localPlayer ? localPlayer() : nullptr; }
    static Team* TeamFor(int teamId) { return teamFor ? teamFor(teamId) : nullptr; }
    static void Reset()
    {
        localPlayer = nullptr;
        teamFor = nullptr;
    }
};
