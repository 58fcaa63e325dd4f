#include "battle/Team.h"

#include "battle/StateTrace.h"
#include "battle/player/Player.h"

#include <algorithm>

Team::~Team()
{
    for (Player* player : members) {
        player->OnScoreChange.RemoveOwner(this);
        player->OnCrownChange.RemoveOwner(this);
        if (player->team == this)
            player->team = nullptr;
    }
}

void Team::SetTeamId(int id)
{
    teamId = id;
    switch (id) {
    case 1: teamColor = TeamColor::Red; break;
    case 2: teamColor = TeamColor::Blue; break;
    case 3: teamColor = TeamColor::Yellow; break;
    default: break;
    }
}

void Team::Add(Player* player)
{
    members.push_back(player);
    player->OnScoreChange.Add([this](Player* p) { OnPlayerValueChange(p); }, this);
    player->OnCrownChange.Add([this](Player* p) { OnPlayerValueChange(p); }, this);
}

void Team::Remove(Player* player)
{
    auto it = std::find(members.begin(), members.end(), player);
    if (it != members.end())
        members.erase(it);
    player->OnScoreChange.RemoveOwner(this);
    player->OnCrownChange.RemoveOwner(this);
}

void Team::RemoveById(std::uint64_t id)
{
    auto it = std::find_if(members.begin(), members.end(), [id](const Player* p) { return p->id == id; });
    if (it != members.end())
        members.erase(it);
}

bool Team::Contains(const Player* player) const
{
    return std::find(members.begin(), members.end(), player) != members.end();
}

bool Team::IsTeammate(const Player* a, const Player* b)
{
    if (a == nullptr || b == nullptr || a->team == nullptr || b->team == nullptr)
        return false;
    return a->team->Contains(b);
}

Engine::Color Team::GetTeamColorRGBA() const
{
    switch (teamId) {
    case 1: return {1.0f, 0.0f, 0.0f, 1.0f};
    case 2: return {73.0f / 255.0f, 189.0f / 255.0f, 239.0f / 255.0f, 1.0f};
    case 3: return {1.0f, 0.92156863f, 0.015686275f, 1.0f};
    default: return {0.0f, 1.0f, 0.0f, 1.0f};
    }
}

void Team::SetTeamNo1Mark(bool mark)
{
    for (Player* member : members)
        member->SetTeamNo1Mark(mark);
}

void Team::OnPlayerValueChange(Player*)
{
    int sum = 0;
    for (const Player* member : members)
        sum += member->sortValue();
    score = sum;
    // Insertion sort: a member moves only past members of strictly lower value.
    for (std::size_t i = 1; i < members.size(); ++i) {
        Player* moving = members[i];
        int value = moving->sortValue();
        std::size_t j = i;
        while (j > 0 && members[j - 1]->sortValue() < value) {
            members[j] = members[j - 1];
            --j;
        }
        members[j] = moving;
    }
    OnTeamScoreChange.Invoke(this);
}

void Team::SortTeams(std::vector<Team*>& teams)
{
    std::stable_sort(teams.begin(), teams.end(), [](const Team* a, const Team* b) { return *a > *b; });
}

void Team::AddToTrace(StateTrace& trace) const
{
    trace.Field("teamId", teamId);
    trace.Field("teamColor", teamColor);
    trace.Field("score", score);
    for (std::size_t i = 0; i < members.size(); ++i)
        trace.Field(StateTrace::Indexed("member", i), members[i]->id);
}
