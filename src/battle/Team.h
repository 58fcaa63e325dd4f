#pragma once

#include "battle/TeamColor.h"
#include "core/Event.h"
#include "engine/Color.h"

#include <cstdint>
#include <vector>

class Player;
class StateTrace;

// The players of one side in a team room, highest ranking value first. The
// team recounts its score whenever a member's score or crowns change.
class Team {
public:
    Team() = default;
    ~Team();
    Team(const Team&) = delete;
    Team& operator=(const Team&) = delete;

    std::vector<Player*> members;
    int teamId = 0;
    TeamColor teamColor = TeamColor::Blue;
    int score = 0;
    Event<Team*> OnTeamScoreChange;

    // Red for 1, Blue for 2, Yellow for 3; another id keeps the colour.
    void SetTeamId(int id);
    int GetTeamId() const { return teamId; }
    // Appends the player and recounts on its score and crown changes.
    void Add(Player* player);
    // Removes it and stops recounting on its changes.
    void Remove(Player* player);
    // Removes the first member with that id, without unsubscribing.
    void RemoveById(std::uint64_t id);
    bool Contains(const Player* player) const;
    const std::vector<Player*>& GetPlayerList() const { return members; }
    int GetPlayerCount() const { return static_cast<int>(members.size()); }
    // Both have a team and the first one's team holds the second.
    static bool IsTeammate(const Player* a, const Player* b);
    // The outline colour of the team's players.
    Engine::Color GetTeamColorRGBA() const;
    void SetTeamNo1Mark(bool mark);

    // The recount: score = the members' sortValue summed, members sorted by
    // it, highest first (a stable sort: equal values keep their order), then
    // OnTeamScoreChange.
    void OnPlayerValueChange(Player* player);

    // Ranks teams by score, highest first, with a stable sort: teams of equal
    // score keep their order. The roster's team ranking.
    static void SortTeams(std::vector<Team*>& teams);

    friend bool operator>(const Team& a, const Team& b) { return a.score > b.score; }
    friend bool operator<(const Team& a, const Team& b) { return a.score < b.score; }

    void AddToTrace(StateTrace& trace) const;
};
