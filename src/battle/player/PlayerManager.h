#pragma once

#include "core/Event.h"
#include "core/SingletonMB.h"
#include "math/DFloat.h"

#include <cstdint>
#include <memory>
#include <vector>

#include "gateproto/gateproto.pb.h"

namespace Engine {
class Template;
}
class Player;
class PlayerPrepareInfo;
class StateTrace;
class Team;

// The roster of a battle map scene: every character in the room, the
// incremental ranking (a player whose score or crowns change is taken out
// and inserted again, so the others keep their order), the teams and their
// ranking, a bot's chase target and the result list of the battle.
class PlayerManager : public SingletonMB<PlayerManager> {
public:
    PlayerManager();
    ~PlayerManager() override;

    Player* localPlayer = nullptr;
    std::shared_ptr<Engine::Template> playerPrefab;
    Event<> OnSortTeamListChange;
    Event<> OnTeamInitializeFinish;

    // The first player whose 32-bit id equals id; none for an id above the
    // 32-bit range.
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
    // Out of the ranked and the on-screen lists (the roster still keeps it).
    void RemoveTeam(Team* team);
    // The local player's team first on screen, the others in their order.
    void AdjustUITeamList();
    const std::vector<Player*>& GetSortList() const { return sortList; }
    const std::vector<Team*>& GetSortTeamList() const { return sortTeamList; }
    // A restored battle's rankings in the recorded order (ties keep the
    // order in which they arose); ids not listed keep their order after the
    // listed ones.
    void RestoreRankOrder(const std::vector<std::uint64_t>& playerIds, const std::vector<std::int32_t>& teamIds);
    const std::vector<Team*>& GetUITeamList() const { return uiTeamList; }

    // A bot's chase target: the nearest living non-teammate within 600
    // units (a candidate in a supply point ends the search), or, when asked
    // for a real player, the last human that was the running nearest.
    Player* FindTargetPlayer(Player* player, bool targetRealPlayer) const;
    // One candidate of that walk, in roster order: its squared distance,
    // whether it is a bot and whether it stands in a supply point.
    struct TargetCandidate {
        Player* player = nullptr;
        DFloat distanceSquared;
        bool isAI = false;
        bool inSupply = false;
    };
    // The choice of FindTargetPlayer among the candidates it kept.
    static Player* ChooseTarget(const std::vector<TargetCandidate>& candidates, bool targetRealPlayer);

    // The fast-forward is over: the characters' visual roots show again.
    void SetReachPassedState();
    // One result per human player, in ranking order: rank in the whole
    // ranking (bots counted), or the team's place with the personal one in
    // rank_personal.
    std::vector<gateproto::GameResult> ConvertToProto() const;
    // The division change of each player the server's result notice names.
    void UpdateResult(const google::protobuf::RepeatedPtrField<gateproto::NtfResult>& resultList);
    // The character template "Player/Player", loaded once.
    void LoadPlayerPrefab();
    // A character from the roster's template (a bare object, with an error,
    // when there is no roster or template), parked far above the arena,
    // initialised with the entry and its body built at once, inside the
    // step. Not yet in the roster.
    static Player* CreateCharacter(const PlayerPrepareInfo& info);

    // The players in roster order, then the teams in ranked order.
    void AddToTrace(StateTrace& trace) const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // Before the first entry of a smaller value, or of the same value and
    // fewer burst balloons; at the end when there is none.
    void InsertPlayerList(Player* player);
    void OnPlayerSortChange(Player* player);
    void OnTeamScoreChange(Team* team);
    void Unsubscribe(Player* player);

    struct Subscription {
        Player* player;
        std::uint64_t score;
        std::uint64_t crown;
        std::uint64_t breaks;
        std::uint64_t nickname;
    };

    std::vector<Player*> players;
    std::vector<Player*> sortList;
    std::vector<Subscription> subscriptions;
    std::vector<std::unique_ptr<Team>> teams;
    std::vector<Team*> sortTeamList;
    std::vector<Team*> uiTeamList;
    std::uint64_t divisionToken = 0;
    bool divisionSubscribed = false;
};
