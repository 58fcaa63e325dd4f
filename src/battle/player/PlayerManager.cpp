/*
 * Tracks the characters and teams of a running battle and keeps both rankings up to date. A
 * character enters through AddPlayer, which hooks its change events; a score, crown or break event
 * then moves it within sortList, passes the leader's mark on and broadcasts the change. Teams work
 * alike: a score event re-sorts sortTeamList. The teams vector owns the Team objects, while the
 * ranked and on-screen lists hold plain pointers into it. Awake installs the RosterQuery hooks
 * that let other battle code reach this roster, and OnDestroy undoes them along with the event
 * subscriptions.
 */
#include "battle/player/PlayerManager.h"

#include "battle/GameTicker.h"
#include "battle/RosterQuery.h"
#include "battle/StateTrace.h"
#include "battle/Team.h"
#include "battle/player/Player.h"
#include "battle/player/PlayerPredefine.h"
#include "battle/player/PlayerPrepareInfo.h"
#include "battle/snapshot/EntityManager.h"
#include "core/Messenger.h"
#include "data/DataCenter.h"
#include "data/config/CSV_b_division_temlate.h"
#include "engine/Debug.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "engine/Transform.h"
#include "physics/components/KRBodyComponent.h"

#include <algorithm>
#include <limits>

namespace {

constexpr const char* kPlayerPrefab = "Player/Player";

// A character without a movement component counts as standing at the default vector instead of
// being dereferenced.
DVector2 PositionOf(const Player* player)
{
    return player->comRef.movement ? player->comRef.movement->position() : DVector2();
}

} // namespace

PlayerManager::PlayerManager() = default;
PlayerManager::~PlayerManager() = default;

void PlayerManager::Awake()
{
    SingletonMB<PlayerManager>::Awake();
    // Both hooks look the instance up on every call instead of capturing this, so they yield null
    // when there is no roster.
    RosterQuery::localPlayer = [] { return Valid() ? Instance()->localPlayer : nullptr; };
    // Finds the team or creates it on first request, so callers need no separate creation step.
    // Ids of zero and below mean no team and give null. The id is set before AddTeam, so the team
    // can be found by it from the moment it is listed.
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

void PlayerManager::OnEnable()
{
    // The flag keeps enabling idempotent: a second subscription would overwrite divisionToken and
    // apply each result notice twice.
    if (divisionSubscribed)
        return;
    divisionToken = DataCenter::OnDivisionListNotify.Add(
        [this](const google::protobuf::RepeatedPtrField<gateproto::NtfResult>& results) { UpdateResult(results); },
        this);
    divisionSubscribed = true;
}

void PlayerManager::OnDisable()
{
    if (!divisionSubscribed)
        return;
    DataCenter::OnDivisionListNotify.Remove(divisionToken);
    divisionSubscribed = false;
}

void PlayerManager::OnDestroy()
{
    // Harmless if the component was already disabled, because the flag makes the second call
    // return early.
    OnDisable();
    // Unsubscribe erases the front record, which is what ends this loop. It also calls into the
    // player's events, so every player still subscribed has to be alive here.
    while (!subscriptions.empty())
        Unsubscribe(subscriptions.front().player);
    RosterQuery::Reset();
    SingletonMB<PlayerManager>::OnDestroy();
}

Player* PlayerManager::GetPlayer(std::uint64_t id) const
{
    // Checked before the cast, which would otherwise wrap: 4294967297 would become 1 and match the
    // wrong player.
    if (id > std::numeric_limits<std::uint32_t>::max())
        return nullptr;
    for (Player* player : players)
        if (player->id == static_cast<std::uint32_t>(id))
            return player;
    return nullptr;
}

int PlayerManager::GetAIPlayerCount() const
{
    return static_cast<int>(std::count_if(players.begin(), players.end(), [](Player* p) { return p->isAIPlayer; }));
}

std::vector<Player*> PlayerManager::GetEnemyList() const
{
    // Compares ids and nothing else, so bots and the local player's teammates are in the list too.
    std::vector<Player*> enemies;
    for (Player* player : players)
        if (player->id != DataCenter::MetaData().RoleId)
            enemies.push_back(player);
    return enemies;
}

void PlayerManager::AddPlayer(Player* player)
{
    // A second entry of the same player would give it two ranking places and two sets of
    // subscriptions, so null and duplicates are dropped before anything is touched.
    if (player == nullptr || std::find(players.begin(), players.end(), player) != players.end())
        return;
    if (EntityManager* entities = EntityManager::Instance())
        entities->Add(player);
    players.push_back(player);
    // Ranked before the events are hooked, so a change event always finds the player already in
    // sortList.
    InsertPlayerList(player);
    auto onSort = [this](Player* p) { OnPlayerSortChange(p); };
    // The tokens are stored per player so that Unsubscribe can take out exactly these four
    // handlers. Score, crown and break changes re-rank the player; a new nickname cannot alter the
    // order, so it just triggers the broadcast.
    subscriptions.push_back({player, player->OnScoreChange.Add(onSort, this), player->OnCrownChange.Add(onSort, this),
                             player->OnBreakChange.Add(onSort, this),
                             player->OnNicknameChange.Add(
                                 [](Player*) { Messenger::Broadcast<>(MessengerType::BattleSortListChange); }, this)});
    if (GameTicker* ticker = GameTicker::Instance())
        ticker->Add(player);
    if (player->isLocalPlayer)
        localPlayer = player;
    Messenger::Broadcast<>(MessengerType::BattleSortListChange);
}

void PlayerManager::Unsubscribe(Player* player)
{
    // Returns right after the erase, since erasing invalidates the iterator. A player with no
    // record is ignored.
    for (auto s = subscriptions.begin(); s != subscriptions.end(); ++s) {
        if (s->player == player) {
            player->OnScoreChange.Remove(s->score);
            player->OnCrownChange.Remove(s->crown);
            player->OnBreakChange.Remove(s->breaks);
            player->OnNicknameChange.Remove(s->nickname);
            subscriptions.erase(s);
            return;
        }
    }
}

void PlayerManager::RemovePlayer(Player* player)
{
    // A player not in the roster leaves everything untouched, including its team and the
    // broadcast, so a repeated removal does nothing.
    auto it = std::find(players.begin(), players.end(), player);
    if (it == players.end())
        return;
    if (EntityManager* entities = EntityManager::Instance())
        entities->Remove(player);
    players.erase(it);
    std::erase(sortList, player);
    Unsubscribe(player);
    if (GameTicker* ticker = GameTicker::Instance())
        ticker->Remove(player);
    // A player removed inside its own tick ends that tick here.
    player->leftRoom = true;
    if (localPlayer == player)
        localPlayer = nullptr;
    if (player->team != nullptr) {
        player->team->Remove(player);
        player->team = nullptr;
    }
    Messenger::Broadcast<>(MessengerType::BattleSortListChange);
}

void PlayerManager::InsertPlayerList(Player* player)
{
    // The search stops at the first entry that is strictly worse, so a newcomer goes behind its
    // equals. With value/breaks entries 10/2, 10/1 and 7/0, a new 10/1 lands third, ahead of 7/0.
    // The player must not be in the list already.
    const int value = player->sortValue();
    const int breaks = player->breakCount();
    auto at = std::find_if(sortList.begin(), sortList.end(), [value, breaks](Player* other) {
        const int otherValue = other->sortValue();
        return otherValue < value || (otherValue == value && other->breakCount() < breaks);
    });
    sortList.insert(at, player);
}

void PlayerManager::OnPlayerSortChange(Player* player)
{
    // Read before the erase, because the changed player may itself be the leader and lose the
    // first place below.
    Player* oldLeader = sortList.empty() ? nullptr : sortList.front();
    std::erase(sortList, player);
    InsertPlayerList(player);
    Messenger::Broadcast<>(MessengerType::BattleSortListChange);
    // The list cannot be empty here, as the player has just been inserted. The mark is set even
    // when the leader stays the same, and cleared on the old one only when the place changed
    // hands.
    Player* leader = sortList.front();
    leader->SetNo1Mark(true);
    if (oldLeader != nullptr && oldLeader != leader)
        oldLeader->SetNo1Mark(false);
}

Team* PlayerManager::FindTeam(int teamId) const
{
    // Searches the ranked list, so a team taken out by RemoveTeam is no longer found although the
    // teams vector still owns it.
    for (Team* team : sortTeamList)
        if (team->GetTeamId() == teamId)
            return team;
    return nullptr;
}

Team* PlayerManager::AddTeam(std::unique_ptr<Team> team)
{
    // The plain pointer is taken before the move, which leaves the parameter empty. The new team
    // joins at the end of the ranking whatever its score; the next team score change sorts it.
    Team* added = team.get();
    teams.push_back(std::move(team));
    sortTeamList.push_back(added);
    uiTeamList.push_back(added);
    added->OnTeamScoreChange.Add([this](Team* t) { OnTeamScoreChange(t); }, this);
    return added;
}

void PlayerManager::RemoveTeam(Team* team)
{
    std::erase(sortTeamList, team);
    std::erase(uiTeamList, team);
    // AddTeam keeps no token for its handler, so it is removed by owner instead.
    team->OnTeamScoreChange.RemoveOwner(this);
}

void PlayerManager::OnTeamScoreChange(Team*)
{
    // Taken before sorting moves the entries. For scores A 5, B 5, C 7 the loop shifts B and A
    // back one place and gives C, A, B; A stays ahead of B because equal scores do not swap.
    Team* oldLeader = sortTeamList.empty() ? nullptr : sortTeamList.front();
    // Stable insertion sort: a team moves in front of another only with a
    // strictly greater score.
    for (std::size_t i = 1; i < sortTeamList.size(); ++i) {
        Team* team = sortTeamList[i];
        std::size_t j = i;
        while (j > 0 && sortTeamList[j - 1]->score < team->score) {
            sortTeamList[j] = sortTeamList[j - 1];
            --j;
        }
        sortTeamList[j] = team;
    }
    // Listeners run after the sort, so they see the new order, but before the leader's mark moves.
    OnSortTeamListChange.Invoke();
    if (sortTeamList.empty())
        return;
    Team* leader = sortTeamList.front();
    leader->SetTeamNo1Mark(true);
    if (oldLeader != nullptr && oldLeader != leader)
        oldLeader->SetTeamNo1Mark(false);
}

void PlayerManager::AdjustUITeamList()
{
    if (localPlayer != nullptr) {
        // Rotating the range up to and including the team moves it to the front and shifts those
        // before it back by one: A, B, C with the local player in C becomes C, A, B. Without a
        // local player or a team holding it, the order stays, yet the finish event still fires.
        auto it = std::find_if(uiTeamList.begin(), uiTeamList.end(),
                               [this](Team* team) { return team->Contains(localPlayer); });
        if (it != uiTeamList.end())
            std::rotate(uiTeamList.begin(), it, it + 1);
    }
    OnTeamInitializeFinish.Invoke();
}

Player* PlayerManager::FindTargetPlayer(Player* player, bool targetRealPlayer) const
{
    // Candidates are collected in roster order, which matters because ChooseTarget's result
    // depends on the order as well as on the distances.
    std::vector<TargetCandidate> candidates;
    const DVector2 from = PositionOf(player);
    for (Player* candidate : players) {
        if (candidate->isDead || candidate == player || Team::IsTeammate(player, candidate))
            continue;
        candidates.push_back({candidate, DVector2::DistanceSquared(from, PositionOf(candidate)), candidate->isAIPlayer,
                              candidate->IsInSupplyState()});
    }
    return ChooseTarget(candidates, targetRealPlayer);
}

// Walks the candidates once, narrowing best as nearer ones turn up; exactly 600 units is already
// too far. A human at 500 units followed by a bot at 300 gives the human if a real player is
// wanted, else the bot. In the reverse order the human never beats best, so the bot is returned
// either way. With nobody in range the result is null.
Player* PlayerManager::ChooseTarget(const std::vector<TargetCandidate>& candidates, bool targetRealPlayer)
{
    // 600 units, squared.
    DFloat best = DFloat(360000);
    Player* nearest = nullptr;
    Player* human = nullptr;
    for (const TargetCandidate& candidate : candidates) {
        if (candidate.distanceSquared < best) {
            if (!candidate.isAI)
                human = candidate.player;
            nearest = candidate.player;
            // Ends the walk at once, so a later candidate is not considered even if it is nearer.
            if (candidate.inSupply)
                break;
            best = candidate.distanceSquared;
        }
    }
    if (human != nullptr)
        return targetRealPlayer ? human : nearest;
    return nearest;
}

void PlayerManager::SetReachPassedState()
{
    for (Player* player : players)
        player->SetReachPassedState();
}

std::vector<gateproto::GameResult> PlayerManager::ConvertToProto() const
{
    std::vector<gateproto::GameResult> results;
    // The index runs over bots as well, so the order bot, human, human yields ranks 2 and 3.
    for (std::size_t i = 0; i < sortList.size(); ++i) {
        const Player* player = sortList[i];
        if (!player->isAIPlayer)
            results.push_back(player->ConvertToProto(static_cast<std::uint32_t>(i + 1)));
    }
    return results;
}

void PlayerManager::UpdateResult(const google::protobuf::RepeatedPtrField<gateproto::NtfResult>& resultList)
{
    for (const gateproto::NtfResult& result : resultList) {
        Player* player = GetPlayer(result.roleid());
        if (player == nullptr)
            continue;
        DivisionInfo& division = player->divisionData;
        // Stars are kept relative to the division, so they are turned into a total first, using
        // the old csvId before the new division is read. If the old division starts at 10 and the
        // new one at 14, 2 stars plus a gain of 3 make 15 in total and leave 1.
        division.star += CSV_b_division_temlate::GetLastTotalNeedStar(division.csvId);
        division.star += result.star_num();
        const int newDivision = static_cast<int>(result.division());
        division.ReadFromCsv(newDivision);
        division.star -= CSV_b_division_temlate::GetLastTotalNeedStar(newDivision);
    }
}

void PlayerManager::LoadPlayerPrefab()
{
    if (playerPrefab)
        return;
    // A failed load leaves the pointer empty, so a later call tries again, and CreateCharacter
    // meanwhile falls back to a bare object.
    playerPrefab = Engine::Resources::Load<Engine::Template>(kPlayerPrefab);
    if (!playerPrefab)
        Engine::Debug::LogError(std::string("PlayerManager: the character template ") + kPlayerPrefab + " is missing");
}

void PlayerManager::RestoreRankOrder(const std::vector<std::uint64_t>& playerIds,
                                     const std::vector<std::int32_t>& teamIds)
{
    // An id that is not listed gets the place one past the end; the stable sort then leaves such
    // entries in their present order. With recorded ids 7, 3 the ranking 3, 5, 7, 9 becomes 7, 3,
    // 5, 9. Leader's marks are not touched and no event is sent.
    auto placeOf = [](const auto& order, auto id) {
        auto it = std::find(order.begin(), order.end(), id);
        return it == order.end() ? order.size() : static_cast<std::size_t>(it - order.begin());
    };
    std::stable_sort(sortList.begin(), sortList.end(), [&](const Player* a, const Player* b) {
        return placeOf(playerIds, static_cast<std::uint64_t>(a->id)) <
               placeOf(playerIds, static_cast<std::uint64_t>(b->id));
    });
    std::stable_sort(sortTeamList.begin(), sortTeamList.end(), [&](const Team* a, const Team* b) {
        return placeOf(teamIds, static_cast<std::int32_t>(a->GetTeamId())) <
               placeOf(teamIds, static_cast<std::int32_t>(b->GetTeamId()));
    });
}

void PlayerManager::AddToTrace(StateTrace& trace) const
{
    for (std::size_t i = 0; i < players.size(); ++i) {
        StateTrace::Scope scope(trace, StateTrace::Indexed("player", i));
        players[i]->AddToTrace(trace);
    }
    // The ranking is traced apart from the roster, so a different order among tied players shows
    // up too.
    for (std::size_t i = 0; i < sortList.size(); ++i)
        trace.Field(StateTrace::Indexed("rank", i), sortList[i]->id);
    for (std::size_t i = 0; i < sortTeamList.size(); ++i) {
        StateTrace::Scope scope(trace, StateTrace::Indexed("team", i));
        sortTeamList[i]->AddToTrace(trace);
    }
}

Player* PlayerManager::CreateCharacter(const PlayerPrepareInfo& info)
{
    PlayerManager* roster = Instance();
    Engine::GameObject* object = nullptr;
    if (roster != nullptr && roster->playerPrefab)
        object = roster->playerPrefab->Instantiate();
    if (object == nullptr) {
        Engine::Debug::LogError("PlayerManager: no character template; the character has no body");
        object = Engine::GameObject::Create("Player");
    }
    object->transform()->SetPosition(Engine::Vector3(0.0f, 10000.0f, 0.0f));
    // Every character's fixtures get ids of their own, derived from its role
    // id, so its contacts have pair keys no other character shares, the same
    // on every client and after a restore (the template's shape ids stay
    // below 256).
    if (auto* body = object->GetComponentInChildren<KRBodyComponent>(true))
        body->fixtureIdOffset = Player::FixtureIdOffset(info.playerId);
    Player* player = object->AddComponent<Player>();
    // Runs after the fixture offset is set and before the body is built below; keep that order
    // when adding steps.
    player->Initialize(info, object->GetComponent<PlayerPredefine>());
    // The body is built inside the step, not at the object's first rendered
    // frame, which falls after another number of steps on every client.
    if (auto* body = object->GetComponentInChildren<KRBodyComponent>(true))
        body->PhysicsBody();
    return player;
}
