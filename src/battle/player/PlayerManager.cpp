#include "battle/player/PlayerManager.h"

#include "battle/GameTicker.h"
#include "battle/RosterQuery.h"
#include "battle/StateTrace.h"
#include "battle/Team.h"
#include "battle/player/Player.h"
#include "core/Messenger.h"
#include "data/DataCenter.h"
#include "engine/Debug.h"
#include "engine/Resources.h"
#include "engine/Template.h"

#include <algorithm>

namespace {

constexpr const char* kPlayerPrefab = "Player/Player";

// Before the first entry of strictly lower value: a player whose value
// changed goes behind every player it ties with.
void InsertRanked(std::vector<Player*>& list, Player* player)
{
    const int value = player->sortValue();
    auto at = std::find_if(list.begin(), list.end(), [value](Player* other) { return other->sortValue() < value; });
    list.insert(at, player);
}

} // namespace

PlayerManager::PlayerManager() = default;
PlayerManager::~PlayerManager() = default;

void PlayerManager::Awake()
{
    SingletonMB<PlayerManager>::Awake();
    RosterQuery::localPlayer = [] { return Valid() ? Instance()->localPlayer : nullptr; };
    RosterQuery::teamFor = [](int teamId) -> Team* {
        PlayerManager* roster = Instance();
        if (roster == nullptr || teamId <= 0)
            return nullptr;
        if (Team* found = roster->FindTeam(teamId))
            return found;
        auto team = std::make_unique<Team>();
        team->SetTeamId(teamId);
        return roster->AddTeam(std::move(team));
    };
}

void PlayerManager::OnDestroy()
{
    for (const Subscription& s : subscriptions) {
        s.player->OnScoreChange.Remove(s.score);
        s.player->OnCrownChange.Remove(s.crown);
    }
    subscriptions.clear();
    RosterQuery::Reset();
    SingletonMB<PlayerManager>::OnDestroy();
}

Player* PlayerManager::GetPlayer(std::uint64_t id) const
{
    for (Player* player : players)
        if (player->id == id)
            return player;
    return nullptr;
}

int PlayerManager::GetAIPlayerCount() const
{
    return static_cast<int>(std::count_if(players.begin(), players.end(), [](Player* p) { return p->isAIPlayer; }));
}

std::vector<Player*> PlayerManager::GetEnemyList() const
{
    std::vector<Player*> enemies;
    for (Player* player : players)
        if (player->id != DataCenter::MetaData().RoleId)
            enemies.push_back(player);
    return enemies;
}

void PlayerManager::AddPlayer(Player* player)
{
    if (player == nullptr || std::find(players.begin(), players.end(), player) != players.end())
        return;
    players.push_back(player);
    InsertRanked(sortList, player);
    if (GameTicker* ticker = GameTicker::Instance())
        ticker->Add(player);
    subscriptions.push_back({player, player->OnScoreChange.Add([this](Player* p) { OnPlayerValueChange(p); }, this),
                             player->OnCrownChange.Add([this](Player* p) { OnPlayerValueChange(p); }, this)});
    if (player->isLocalPlayer)
        localPlayer = player;
    Messenger::Broadcast<>(MessengerType::BattleSortListChange);
}

void PlayerManager::RemovePlayer(Player* player)
{
    auto it = std::find(players.begin(), players.end(), player);
    if (it == players.end())
        return;
    players.erase(it);
    std::erase(sortList, player);
    if (GameTicker* ticker = GameTicker::Instance())
        ticker->Remove(player);
    for (auto s = subscriptions.begin(); s != subscriptions.end(); ++s) {
        if (s->player == player) {
            player->OnScoreChange.Remove(s->score);
            player->OnCrownChange.Remove(s->crown);
            subscriptions.erase(s);
            break;
        }
    }
    if (player->team != nullptr) {
        player->team->Remove(player);
        player->team = nullptr;
    }
    if (localPlayer == player)
        localPlayer = nullptr;
    Messenger::Broadcast<>(MessengerType::BattleSortListChange);
}

Team* PlayerManager::FindTeam(int teamId) const
{
    for (const auto& team : teams)
        if (team->GetTeamId() == teamId)
            return team.get();
    return nullptr;
}

Team* PlayerManager::AddTeam(std::unique_ptr<Team> team)
{
    Team* added = team.get();
    teams.push_back(std::move(team));
    sortTeamList.push_back(added);
    uiTeamList.push_back(added);
    added->OnTeamScoreChange.Add([this](Team* t) { OnTeamScoreChange(t); }, this);
    return added;
}

void PlayerManager::AdjustUITeamList()
{
    if (localPlayer != nullptr && localPlayer->team != nullptr) {
        auto it = std::find(uiTeamList.begin(), uiTeamList.end(), localPlayer->team);
        if (it != uiTeamList.end())
            std::rotate(uiTeamList.begin(), it, it + 1);
    }
    OnTeamInitializeFinish.Invoke();
}

void PlayerManager::SetReachPassedState() {}

std::vector<gateproto::GameResult> PlayerManager::ConvertToProto() const
{
    std::vector<gateproto::GameResult> results;
    for (std::size_t i = 0; i < sortList.size(); ++i) {
        const Player* player = sortList[i];
        if (player->isAIPlayer)
            continue;
        gateproto::GameResult result;
        result.set_role_id(player->id);
        const auto personal = static_cast<std::uint32_t>(i + 1);
        result.set_rank(personal);
        result.set_rank_personal(personal);
        if (player->team != nullptr) {
            auto place = std::find(sortTeamList.begin(), sortTeamList.end(), player->team);
            if (place != sortTeamList.end())
                result.set_rank(static_cast<std::uint32_t>(place - sortTeamList.begin() + 1));
        }
        // Bursts, kills and supply points come with the characters' collisions.
        result.set_break_num(0);
        result.set_kill_num(0);
        result.set_score(static_cast<std::uint32_t>(std::max(player->score(), 0)));
        result.set_crown(static_cast<std::uint32_t>(std::max(player->crownCount(), 0)));
        result.set_property_num(0);
        results.push_back(std::move(result));
    }
    return results;
}

void PlayerManager::LoadPlayerPrefab()
{
    if (playerPrefab)
        return;
    playerPrefab = Engine::Resources::Load<Engine::Template>(kPlayerPrefab);
    if (!playerPrefab)
        Engine::Debug::LogError(std::string("PlayerManager: the character template ") + kPlayerPrefab + " is missing");
}

void PlayerManager::AddToTrace(StateTrace& trace) const
{
    for (std::size_t i = 0; i < players.size(); ++i) {
        StateTrace::Scope scope(trace, StateTrace::Indexed("player", i));
        players[i]->AddToTrace(trace);
    }
    for (std::size_t i = 0; i < sortTeamList.size(); ++i) {
        StateTrace::Scope scope(trace, StateTrace::Indexed("team", i));
        sortTeamList[i]->AddToTrace(trace);
    }
}

void PlayerManager::OnPlayerValueChange(Player* player)
{
    std::erase(sortList, player);
    InsertRanked(sortList, player);
    Messenger::Broadcast<>(MessengerType::BattleSortListChange);
}

void PlayerManager::OnTeamScoreChange(Team*)
{
    SortTeams();
    for (std::size_t i = 0; i < sortTeamList.size(); ++i)
        sortTeamList[i]->SetTeamNo1Mark(i == 0 && sortTeamList[i]->score > 0);
    OnSortTeamListChange.Invoke();
}

void PlayerManager::SortTeams()
{
    std::stable_sort(sortTeamList.begin(), sortTeamList.end(), [](Team* a, Team* b) { return *a > *b; });
}
