/*
 * Keeps all roles in one map by role id, with a second index from account text to role id, so an
 * account lookup takes two steps. Create fills a record, gives it its first skins and runs
 * RefreshUnlocks, which tests the skin table against the player's division and level. Both maps
 * are std::map, so a returned record pointer stays valid when other roles are added.
 */
#include "AccountStore.h"

#include <ctime>

#include "data/config/CSV_b_skin_template.h"

namespace QuorvelServer {

namespace {

// The first row of a skin type in table order, 0 when the table has none.
std::uint32_t FirstSkinOfType(int type)
{
    for (const auto& row : CSV_b_skin_template::AllData()) {
        if (row->Type == type)
            return static_cast<std::uint32_t>(row->Id);
    }
    return 0;
}

// An unlock type other than 0, 1 or 2 keeps the skin locked.
bool ConditionMet(const CSV_b_skin_template& row, const quorveldb::PlayerData& data)
{
    switch (row.UnlockType) {
    case 0: return true;
    case 1: return static_cast<std::int64_t>(data.division()) >= row.UnlockValue;
    // A negative level requirement never unlocks; without the first test every level would meet
    // it.
    case 2: return row.UnlockValue >= 0 && static_cast<std::int64_t>(data.level()) >= row.UnlockValue;
    default: return false;
    }
}

} // namespace

PlayerRecord* AccountStore::FindByAccount(const std::string& account)
{
    auto found = byAccount_.find(account);
    return found == byAccount_.end() ? nullptr : FindByRole(found->second);
}

PlayerRecord* AccountStore::FindByRole(std::uint32_t roleId)
{
    auto found = roles_.find(roleId);
    return found == roles_.end() ? nullptr : &found->second;
}

PlayerRecord& AccountStore::Create(const std::string& account, const std::string& name, std::int32_t aid,
                                   std::int32_t sid, bool guideEnd, std::uint32_t coins)
{
    std::uint32_t roleId = nextRoleId_++;
    PlayerRecord& player = roles_[roleId];
    player.account = account;
    player.roleId = roleId;
    player.aid = aid;
    player.sid = sid;
    player.regTime = static_cast<std::uint64_t>(std::time(nullptr));
    player.expPeriodStart = static_cast<std::int64_t>(player.regTime);

    quorveldb::PlayerData& data = player.data;
    data.set_roleid(roleId);
    data.set_account(account);
    data.set_name(name);
    data.set_division(1);
    data.set_star_num(0);
    data.set_icon(1);
    data.set_coin(coins);
    data.set_exp(0);
    data.set_level(1);
    data.set_guide_end(guideEnd ? 1 : 0);
    // Every skin type starts with its first row of the skin table.
    const std::uint32_t character = FirstSkinOfType(1);
    const std::uint32_t balloon = FirstSkinOfType(2);
    const std::uint32_t fly = FirstSkinOfType(3);
    const std::uint32_t dash = FirstSkinOfType(4);
    data.set_character_id(character);
    data.set_balloon_id(balloon);
    data.set_fly_id(fly);
    data.set_dash_id(dash);
    for (std::uint32_t skin : {character, balloon, fly, dash}) {
        // 0 stands for a type without a row and must not enter the list as a skin id.
        if (skin != 0)
            data.mutable_skin_list()->add_skin_id(skin);
    }
    // Must follow the setting of division and level, which the conditions read.
    RefreshUnlocks(player);
    byAccount_[account] = roleId;
    return player;
}

void AccountStore::RefreshUnlocks(PlayerRecord& player)
{
    quorveldb::UnlockedSkinList* unlocked = player.data.mutable_unlock_skin_list();
    // Ids already listed are skipped, and each new id joins the set too, so a repeated table row
    // adds nothing. Nothing is removed, so a skin stays unlocked after the division drops.
    std::set<std::uint32_t> have(unlocked->skin_id().begin(), unlocked->skin_id().end());
    for (const auto& row : CSV_b_skin_template::AllData()) {
        auto id = static_cast<std::uint32_t>(row->Id);
        if (have.count(id) == 0 && ConditionMet(*row, player.data)) {
            unlocked->add_skin_id(id);
            have.insert(id);
        }
    }
}

} // namespace QuorvelServer
