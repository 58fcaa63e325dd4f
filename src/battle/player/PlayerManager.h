#pragma once

#include "core/Event.h"
#include "core/SingletonMB.h"

#include <cstdint>
#include <memory>
#include <vector>

#include "gateproto/gateproto.pb.h"

namespace Engine {
class Template;
}
class Player;
class StateTrace;
class Team;

// The roster of a battle map scene: every character in the room, the
// ranking, the teams and the character template.
//
// This is the least form the battle manager and the room entries need
// (adding, finding and removing players, teams, the ranking and the result
// list); the characters' presentation and the full roster rules join it
// with the characters.
class PlayerManager : public SingletonMB<PlayerManager> {
public:
    PlayerManager();
    ~PlayerManager() override;

    Player* localPlayer = nullptr;
    std::shared_ptr<Engine::Template> playerPrefab;
    Event<> OnSortTeamListChange;
    Event<> OnTeamInitializeFinish;

    // The roster's player with that id, or none.
    Player* GetPlayer(std::uint64_t id) const;
    int GetPlayerCount() const { return static_cast<int>(players.size()); }
    int GetAIPlayerCount() const;
    const std::vector<Player*>& GetAllPlayers() const { return players; }
    // Every character whose id differs from the local player's role id.
    std::vector<Player*> GetEnemyList() const;

    // Into the roster, the ranking and the tick list; the ranking follows
    // its score and crowns; the local player is noted;
    // BattleSortListChange is broadcast.
    void AddPlayer(Player* player);
    // The reverse, also out of its team.
    void RemovePlayer(Player* player);

    Team* FindTeam(int teamId) const;
    // The roster keeps the team; it joins the ranked and the on-screen lists.
    Team* AddTeam(std::unique_ptr<Team> team);
    // The local player's team first on screen, the others in their order.
    void AdjustUITeamList();
    const std::vector<Player*>& GetSortList() const { return sortList; }
    const std::vector<Team*>& GetSortTeamList() const { return sortTeamList; }
    const std::vector<Team*>& GetUITeamList() const { return uiTeamList; }

    // The fast-forward is over: the characters' rendered parts show again
    // (the least characters have none).
    void SetReachPassedState();
    // One result per human player, in ranking order: rank in the whole
    // ranking (bots counted), or the team's place with the personal one in
    // rank_personal.
    std::vector<gateproto::GameResult> ConvertToProto() const;
    // The character template "Player/Player", loaded once.
    void LoadPlayerPrefab();

    // The players in roster order, then the teams in ranked order.
    void AddToTrace(StateTrace& trace) const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnPlayerValueChange(Player* player);
    void OnTeamScoreChange(Team* team);
    // Teams by score, highest first; equal scores keep their order.
    void SortTeams();

    struct Subscription {
        Player* player;
        std::uint64_t score;
        std::uint64_t crown;
    };

    std::vector<Player*> players;
    std::vector<Player*> sortList;
    std::vector<Subscription> subscriptions;
    std::vector<std::unique_ptr<Team>> teams;
    std::vector<Team*> sortTeamList;
    std::vector<Team*> uiTeamList;
};
