/*
 * ComputeReward works out stars, division, experience, level and coins from the tables and the
 * player's record without changing it, and ApplyReward writes the outcome back. The two belong
 * together: call them with the same time and an unchanged record in between, because each decides
 * for itself whether the experience period has run out, and the star change is relative to the
 * stars held at computing time.
 */
#include "BattleResults.h"

#include <algorithm>
#include <cmath>

#include "data/config/CSV_b_division_temlate.h"
#include "data/config/CSV_b_game_coin.h"
#include "data/config/CSV_b_player_levels.h"
#include "data/config/CSV_b_room_template.h"
#include "data/config/DefaultConfig.h"

namespace QuorvelServer {

namespace {

// Ranks count from 1, and rank 0 gains nothing. Base, extra and loss are tested independently and
// add up: with 1 star for the first 3 ranks and 1 extra for the first rank, rank 1 gets 2 and rank
// 3 gets 1. A loss condition of 0 or less turns losing off.
std::int32_t StarChange(const RoomSettings& room, std::uint32_t rank, std::int32_t divisionId)
{
    if (room.roomType == 3)
        return 0;
    auto row = CSV_b_division_temlate::FindData(divisionId);
    if (!row)
        return 0;
    auto r = static_cast<std::int64_t>(rank);
    std::int64_t change = 0;
    if (room.roomType == 2) {
        if (r >= 1 && r <= row->TeamGainStarBaseCount)
            change += row->TeamGainStarBase;
        if (row->TeamLoseStarCondition > 0 && r >= row->TeamLoseStarCondition)
            change -= row->TeamLoseStarConditionCount;
    } else {
        if (r >= 1 && r <= row->GainStarBaseCount)
            change += row->GainStarBase;
        if (r >= 1 && r <= row->GainStarExtraCount)
            change += row->GainStarExtra;
        if (row->LoseStarCondition > 0 && r >= row->LoseStarCondition)
            change -= row->LoseStarConditionCount;
    }
    return static_cast<std::int32_t>(change);
}

std::uint32_t Coins(const RoomSettings& room, const gateproto::GameResult& result, std::uint32_t level)
{
    auto row = CSV_b_game_coin::FindData(static_cast<int>(room.roomId));
    if (!row)
        return 0;
    // Team rooms rank teams: the coin places run four per team.
    std::int64_t place = room.roomType == 2 ? (static_cast<std::int64_t>(result.rank()) - 1) * 4
                                            : static_cast<std::int64_t>(result.rank()) - 1;
    std::int64_t coins = 0;
    // Rank 2 reads index 1 in a solo room and index 4 in a team room. Rank 0 gives a negative
    // place, and a place past the list's end is possible too; both earn no place coins but still
    // get the bonuses below.
    if (place >= 0 && place < static_cast<std::int64_t>(row->rankCoinList.size()))
        coins = std::max(0, row->rankCoinList[static_cast<std::size_t>(place)]);
    // Counts above 1000 earn no more, and a negative table factor counts as 0, so a bonus can't
    // take coins away.
    coins +=
        static_cast<std::int64_t>(std::min<std::uint32_t>(result.break_num(), 1000)) * std::max(0, row->BreakParam);
    coins += static_cast<std::int64_t>(std::min<std::uint32_t>(result.crown(), 1000)) * std::max(0, row->CrownParam);
    CSV_b_player_levels::RowPtr levelRow;
    CSV_b_player_levels::GetFastList();
    // The bonus is in thousandths of the whole sum so far, rounded down: 210 coins at a bonus of
    // 50 give 210 + 10 = 220.
    if (CSV_b_player_levels::GetLevelFast(static_cast<int>(level), levelRow) && levelRow->coin_bonus > 0)
        coins += coins * levelRow->coin_bonus / 1000;
    return static_cast<std::uint32_t>(std::clamp<std::int64_t>(coins, 0, 1000000));
}

std::uint32_t BaseExperience(const RoomSettings& room, const gateproto::GameResult& result)
{
    auto row = CSV_b_room_template::FindData(static_cast<int>(room.roomId));
    if (!row)
        return 0;
    // A negative cap counts as 0. Comparing in 64 bits keeps a large unsigned count from turning
    // negative.
    auto capped = [](std::uint32_t value, int cap) {
        return static_cast<float>(std::min<std::int64_t>(value, std::max(0, cap)));
    };
    float exp = static_cast<float>(std::max(0, row->BaseExp)) +
                capped(result.kill_num(), row->KillMaxCount) * row->KillExpBonus +
                capped(result.break_num(), row->AttackMaxCount) * row->AttackExpBonus +
                capped(result.crown(), row->StarMaxCount) * row->StarExpBonus;
    // The fraction is dropped only after summing: base 20 plus 3 kills at 1.5 is 24.5, which gives
    // 24. A negative sum gives 0, since casting it to unsigned would be undefined.
    return exp > 0 ? static_cast<std::uint32_t>(std::floor(exp)) : 0;
}

} // namespace

std::uint32_t LevelForExperience(std::uint32_t experience)
{
    std::uint32_t level = 1;
    // The whole table is scanned and the maximum kept, so row order doesn't matter. With levels 1,
    // 2 and 3 at 0, 100 and 300 experience, 299 gives level 2.
    for (const auto& row : CSV_b_player_levels::AllData()) {
        if (row->need_exp >= 0 && static_cast<std::uint32_t>(row->need_exp) <= experience && row->player_level > 0)
            level = std::max(level, static_cast<std::uint32_t>(row->player_level));
    }
    return level;
}

PlayerReward ComputeReward(const RoomSettings& room, const gateproto::GameResult& result, const PlayerRecord& player,
                           std::int64_t nowSeconds)
{
    PlayerReward reward;
    reward.roleId = player.roleId;

    std::int32_t change = StarChange(room, result.rank(), static_cast<std::int32_t>(player.data.division()));
    // The total stops at 0 and the change is then taken from it: 1 star with a change of -3 gives
    // total 0 and starChange -1. ApplyReward relies on this when it adds the change without a
    // check of its own.
    std::int64_t total = std::max<std::int64_t>(0, static_cast<std::int64_t>(player.data.star_num()) + change);
    reward.starChange = static_cast<std::int32_t>(total - static_cast<std::int64_t>(player.data.star_num()));
    reward.newDivision = static_cast<std::uint32_t>(CSV_b_division_temlate::GetDivisionId(static_cast<int>(total)));

    // At least one second, whatever the configuration says.
    std::int64_t period = std::max(1, DefaultConfig::GetInt("ExpRefreshTime"));
    std::int64_t periodStart = player.expPeriodStart;
    std::uint32_t counted = player.expCount;
    // A new period starts at the battle that finds the old one over, not at a fixed multiple of
    // its length.
    if (nowSeconds - periodStart >= period) {
        periodStart = nowSeconds;
        counted = 0;
    }
    counted += 1;
    std::uint32_t exp = BaseExperience(room, result);
    // The count already includes this battle. With limits of 3 and 10, battles 1 to 3 give double,
    // 4 to 10 the plain amount, and from 11 on nothing. The double limit is tested first, so it
    // wins if it is the larger one.
    if (counted <= static_cast<std::uint32_t>(std::max(0, DefaultConfig::GetInt("AddDoubleExpCount"))))
        exp *= 2;
    else if (counted > static_cast<std::uint32_t>(std::max(0, DefaultConfig::GetInt("AddExpCount"))))
        exp = 0;
    reward.addExp = exp;
    reward.expCount = counted;
    reward.nextRefreshSeconds =
        static_cast<std::uint32_t>(std::max<std::int64_t>(0, periodStart + period - nowSeconds));
    reward.level = LevelForExperience(player.data.exp() + exp);
    // Coins use the level held before this battle, while reward.level already includes the new
    // experience.
    reward.addCoin = Coins(room, result, player.data.level());
    return reward;
}

void ApplyReward(PlayerRecord& player, const PlayerReward& reward, const gateproto::GameResult& result,
                 std::int64_t nowSeconds)
{
    std::int64_t period = std::max(1, DefaultConfig::GetInt("ExpRefreshTime"));
    // Repeats ComputeReward's test on the still unchanged start time, so the stored start matches
    // the count stored next.
    if (nowSeconds - player.expPeriodStart >= period)
        player.expPeriodStart = nowSeconds;
    player.expCount = reward.expCount;

    quorveldb::PlayerData& data = player.data;
    data.set_star_num(static_cast<std::uint32_t>(static_cast<std::int64_t>(data.star_num()) + reward.starChange));
    data.set_division(reward.newDivision);
    data.set_exp(data.exp() + reward.addExp);
    data.set_level(reward.level);
    // Added in 64 bits and held at the 32-bit maximum, so a full purse doesn't wrap round to a
    // small one.
    data.set_coin(static_cast<std::uint32_t>(
        std::min<std::uint64_t>(static_cast<std::uint64_t>(data.coin()) + reward.addCoin, UINT32_MAX)));

    player.gameTimes += 1;
    player.maxBreak = std::max(player.maxBreak, result.break_num());
    player.maxKill = std::max(player.maxKill, result.kill_num());
    player.maxCrown = std::max(player.maxCrown, result.crown());
    player.maxScore = std::max(player.maxScore, result.score());
    auto add = [](std::uint32_t total, std::uint32_t value) {
        return static_cast<std::uint32_t>(
            std::min<std::uint64_t>(static_cast<std::uint64_t>(total) + value, UINT32_MAX));
    };
    player.totalBreak = add(player.totalBreak, result.break_num());
    player.totalKill = add(player.totalKill, result.kill_num());
    player.totalCrown = add(player.totalCrown, result.crown());
    // Comes after the new division and level are stored, because the unlock conditions read them
    // from the record.
    AccountStore::RefreshUnlocks(player);
}

} // namespace QuorvelServer
