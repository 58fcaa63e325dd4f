// The gate server's lobby requests: skins, name, head icon, tutorial end,
// rank lists and seasons.
#include <algorithm>
#include <ctime>

#include "GateService.h"
#include "TextRules.h"
#include "data/config/CSV_b_division_temlate.h"
#include "data/config/CSV_b_head_icon.h"
#include "data/config/CSV_b_season_template.h"
#include "data/config/CSV_b_skin_template.h"

namespace QuorvelServer {

namespace {

// Upper bound on the rows in one rank answer. The full account list is still sorted first, so the
// cut falls after the fiftieth best row.
constexpr std::size_t kRankListLength = 50;

// Linear search through the skins the player holds. BuySkin and DrawSeasonAward use it to keep an
// id from being added twice, ChangeSkin to refuse a skin that was not acquired.
bool Owns(const PlayerRecord& player, std::uint32_t skinId)
{
    const auto& owned = player.data.skin_list().skin_id();
    return std::find(owned.begin(), owned.end(), skinId) != owned.end();
}

// Unlocked is kept apart from owned: an id in this list may be bought, and BuySkin then adds it to
// the owned list without taking it out of this one.
bool Unlocked(const PlayerRecord& player, std::uint32_t skinId)
{
    const auto& unlocked = player.data.unlock_skin_list().skin_id();
    return std::find(unlocked.begin(), unlocked.end(), skinId) != unlocked.end();
}

// Local date and time of a season table's columns as Unix seconds.
std::int64_t LocalTime(int year, int month, int day, int hour, int minute)
{
    // Zeroing the struct also sets the seconds to 0. The C library counts years from 1900 and
    // months from 0, so year 2024 and month 3 are stored as 124 and 2.
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    // A negative value lets mktime work out whether daylight saving time applies on that date. The
    // 0 left by the initializer would claim standard time and shift dates in summer.
    tm.tm_isdst = -1;
    return static_cast<std::int64_t>(std::mktime(&tm));
}

} // namespace

// The checks run in a fixed order and the first failure picks the error: table row, already owned,
// not unlocked, price. Coins and skin list change after they have passed, so a refused purchase
// leaves the record as it was.
void GateService::BuySkin(PeerId peer, const Incoming& message, PlayerRecord& player,
                          const gateproto::BuySkinReq& request)
{
    auto row = CSV_b_skin_template::FindData(static_cast<int>(request.skin_id()));
    std::uint16_t result = 0;
    if (!row)
        result = gateproto::ERR_CSV_HAS_NO_THIS_SKIN;
    else if (Owns(player, request.skin_id()))
        result = gateproto::ERR_RESULT_FALSE;
    else if (!Unlocked(player, request.skin_id()))
        result = row->UnlockType == 1 ? gateproto::ERR_DIVISION_NOT_ENOUGH : gateproto::ERR_LEVEL_NOT_ENOUGH;
    else if (row->Cost < 0 || static_cast<std::int64_t>(player.data.coin()) < row->Cost)
        result = gateproto::ERR_COIN_NOT_ENOUGH;
    if (result != 0) {
        context_.outbox.Error(Host::Gate, peer, message, result);
        return;
    }
    // The price check compares in 64 bits and turns away negative costs, so this unsigned
    // subtraction cannot wrap: 300 coins at a cost of 300 leave 0, while 299 coins are refused. A
    // negative cost cast to unsigned would have raised the balance.
    player.data.set_coin(player.data.coin() - static_cast<std::uint32_t>(row->Cost));
    player.data.mutable_skin_list()->add_skin_id(request.skin_id());
    AnswerOk<gateproto::BuySkinRsp>(peer, message);
}

// Puts an owned skin into use. The table row is needed beyond the existence check, because its
// type tells which field of the player data holds the id.
void GateService::ChangeSkin(PeerId peer, const Incoming& message, PlayerRecord& player,
                             const gateproto::ChangeSkinReq& request)
{
    auto row = CSV_b_skin_template::FindData(static_cast<int>(request.skin_id()));
    if (!row) {
        context_.outbox.Error(Host::Gate, peer, message, gateproto::ERR_CSV_HAS_NO_THIS_SKIN);
        return;
    }
    if (!Owns(player, request.skin_id())) {
        context_.outbox.Error(Host::Gate, peer, message, gateproto::ERR_PLAYER_HAS_NO_THIS_SKIN);
        return;
    }
    quorveldb::PlayerData& data = player.data;
    // One of the four fields is replaced and the other three keep their skins. A type outside
    // these cases returns from within the switch, so no success answer follows its error.
    switch (row->Type) {
    case PbCommon::E_Character: data.set_character_id(request.skin_id()); break;
    case PbCommon::E_Balloon: data.set_balloon_id(request.skin_id()); break;
    case PbCommon::E_Fly: data.set_fly_id(request.skin_id()); break;
    case PbCommon::E_Dash: data.set_dash_id(request.skin_id()); break;
    default: context_.outbox.Error(Host::Gate, peer, message, gateproto::ERR_CSV_HAS_NO_THIS_SKIN); return;
    }
    AnswerOk<gateproto::ChangeSkinRsp>(peer, message);
}

void GateService::ChangeName(PeerId peer, const Incoming& message, PlayerRecord& player,
                             const gateproto::ChangeGameNameReq& request)
{
    NameCheck check = CheckName(request.game_name());
    // An emoji has its own error code; the other failures share the general one. The old name
    // stays in place on either.
    if (check != NameCheck::Ok) {
        context_.outbox.Error(Host::Gate, peer, message,
                              check == NameCheck::Emoji ? gateproto::ERR_HAS_EMOJI_CHAR : gateproto::ERR_RESULT_FALSE);
        return;
    }
    player.data.set_name(request.game_name());
    AnswerOk<gateproto::ChangeGameNameRsp>(peer, message);
}

// A row in the icon table is the one condition here. The stored icon also shows up in rank lists,
// team lists and invitations.
void GateService::ChangeIcon(PeerId peer, const Incoming& message, PlayerRecord& player,
                             const gateproto::ChangeIconReq& request)
{
    if (!CSV_b_head_icon::FindData(static_cast<int>(request.icon_id()))) {
        context_.outbox.Error(Host::Gate, peer, message, gateproto::ERR_RESULT_FALSE);
        return;
    }
    player.data.set_icon(request.icon_id());
    AnswerOk<gateproto::ChangeIconRsp>(peer, message);
}

// The request body carries nothing that is read. Repeating the request does no harm, since the
// flag is set to the same value again.
void GateService::GuideEnd(PeerId peer, const Incoming& message, PlayerRecord& player,
                           const gateproto::NewerGuideEndReq&)
{
    player.data.set_guide_end(1);
    AnswerOk<gateproto::NewerGuideEndRsp>(peer, message);
}

// Makes one row per account for the requested type, sorts them and sends the top. The asking
// player's record is not used, so the answer does not depend on who asks.
void GateService::RankList(PeerId peer, const Incoming& message, PlayerRecord&, const gateproto::RankInfoReq& request)
{
    std::uint32_t type = request.type();
    // Refusing types outside the range here is what lets the switch below treat its default case
    // as the kill ranking.
    if (type < PbCommon::E_Rank_Division || type > PbCommon::E_Rank_Kill) {
        context_.outbox.Error(Host::Gate, peer, message, gateproto::ERR_RESULT_FALSE);
        return;
    }
    struct Row {
        const PlayerRecord* who;
        std::uint32_t param;
        std::uint32_t star;
    };
    std::vector<Row> rows;
    for (const auto& [roleId, other] : context_.accounts.All()) {
        switch (type) {
        case PbCommon::E_Rank_Division: rows.push_back({&other, other.data.division(), other.data.star_num()}); break;
        case PbCommon::E_Rank_Break: rows.push_back({&other, other.totalBreak, 0}); break;
        case PbCommon::E_Rank_Score: rows.push_back({&other, other.maxScore, 0}); break;
        case PbCommon::E_Rank_Crown: rows.push_back({&other, other.totalCrown, 0}); break;
        default: rows.push_back({&other, other.totalKill, 0}); break;
        }
    }
    // Larger value first, then more stars, then the older role.
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
        // Stars matter between equal values, and the other rankings pass 0 for them. Rows (5, 2
        // stars), (7, 0 stars) and (5, 3 stars) come out as 7, then 5 with 3, then 5 with 2. A
        // full tie is false both ways, which leaves it to the stable sort.
        return a.param != b.param ? a.param > b.param : a.star > b.star;
    });
    gateproto::RankInfoRsp answer;
    for (std::size_t i = 0; i < rows.size() && i < kRankListLength; ++i) {
        gateproto::RankInfo* rank = answer.add_ranks();
        // The place is the index plus 1, so tied rows still get different, consecutive ranks.
        rank->set_rank(static_cast<std::uint32_t>(i + 1));
        rank->set_name(rows[i].who->data.name());
        rank->set_icon(rows[i].who->data.icon());
        rank->set_param(rows[i].param);
        rank->set_star(rows[i].star);
    }
    context_.outbox.Answer(Host::Gate, peer, message, 0, &answer);
}

// Rebuilds the list from the season table and the player's record on each call. DrawSeasonAward
// judges a request by this same list, so a season skipped here cannot be drawn either.
quorveldb::SeasonList GateService::Seasons(const PlayerRecord& player, std::int64_t nowSeconds) const
{
    quorveldb::SeasonList list;
    for (const auto& row : CSV_b_season_template::AllData()) {
        std::int64_t begin =
            LocalTime(row->BeginYear, row->BeginMonth, row->BeginDate, row->BeginHour, row->BeginMinute);
        std::int64_t end = LocalTime(row->EndYear, row->EndMonth, row->EndDate, row->EndHour, row->EndMinute);
        // A season that was over before the role existed is none of its business.
        if (end <= static_cast<std::int64_t>(player.regTime))
            continue;
        quorveldb::Season* season = list.add_season();
        auto id = static_cast<std::uint32_t>(row->ID);
        season->set_season_id(id);
        // Both fields take the player's division at the time of the call. DrawSeasonAward reads
        // the first one to find the coins of the normal award.
        season->set_division_id(player.data.division());
        season->set_after_division_id(player.data.division());
        season->set_best_drawn(player.bestDrawn.count(id) != 0);
        season->set_normal_drawn(player.normalDrawn.count(id) != 0);
        // The begin belongs to the season and the end does not. With begin 1000 and end 2000, time
        // 999 gives not begun with 1 second left, 1000 gives running with 1000 left, and 2000
        // gives ended with 0. The minimum keeps a far date within the 32-bit field.
        if (nowSeconds < begin) {
            season->set_state(PbCommon::E_Season_Not_Begin);
            season->set_seconds(static_cast<std::uint32_t>(std::min<std::int64_t>(begin - nowSeconds, UINT32_MAX)));
        } else if (nowSeconds < end) {
            season->set_state(PbCommon::E_Season_Not_End);
            season->set_seconds(static_cast<std::uint32_t>(std::min<std::int64_t>(end - nowSeconds, UINT32_MAX)));
        } else {
            season->set_state(PbCommon::E_Season_End);
            season->set_seconds(0);
        }
    }
    return list;
}

// Pays one of a season's two awards, each at most once per player. Refusals are settled first,
// then the award is marked as drawn and paid.
void GateService::DrawSeasonAward(PeerId peer, const Incoming& message, PlayerRecord& player,
                                  const gateproto::DrawSeasonAwardReq& request)
{
    auto now = static_cast<std::int64_t>(std::time(nullptr));
    auto row = CSV_b_season_template::FindData(static_cast<int>(request.season_id()));
    const quorveldb::Season* season = nullptr;
    // Kept in a local variable because the season pointer refers into it until the end of the
    // method.
    quorveldb::SeasonList seasons = Seasons(player, now);
    for (const auto& s : seasons.season()) {
        if (s.season_id() == request.season_id())
            season = &s;
    }
    std::uint16_t result = 0;
    // The best award can be drawn while the season runs as well as after it, given the required
    // division. The normal award has to wait for the end. Another type is refused, so the payout
    // below needs just two branches.
    if (!row || season == nullptr || season->state() == PbCommon::E_Season_Not_Begin)
        result = gateproto::ERR_SEASON_NOT_EXIST;
    else if (request.type() == PbCommon::E_BEST_AWARD) {
        if (player.bestDrawn.count(request.season_id()) != 0)
            result = gateproto::ERR_SEASON_AWARD_DRAWN;
        else if (static_cast<std::int64_t>(player.data.division()) < row->DivisionID)
            result = gateproto::ERR_DIVISION_NOT_ENOUGH;
    } else if (request.type() == PbCommon::E_NORMAL_AWARD) {
        if (season->state() != PbCommon::E_Season_End)
            result = gateproto::ERR_SEASON_NOT_END;
        else if (player.normalDrawn.count(request.season_id()) != 0)
            result = gateproto::ERR_SEASON_AWARD_DRAWN;
    } else {
        result = gateproto::ERR_RESULT_FALSE;
    }
    if (result != 0) {
        context_.outbox.Error(Host::Gate, peer, message, result);
        return;
    }
    // Adds in 64 bits and stops at the largest 32-bit value, so a nearly full balance does not
    // wrap round to a small one. Zero and negative amounts change nothing.
    auto addCoins = [&player](std::int64_t coins) {
        if (coins > 0)
            player.data.set_coin(static_cast<std::uint32_t>(
                std::min<std::int64_t>(static_cast<std::int64_t>(player.data.coin()) + coins, UINT32_MAX)));
    };
    if (request.type() == PbCommon::E_BEST_AWARD) {
        player.bestDrawn.insert(request.season_id());
        const std::pair<int, int> rewards[] = {{row->RewardType01, row->RewardValue01},
                                               {row->RewardType02, row->RewardValue02},
                                               {row->RewardType03, row->RewardValue03}};
        // The three reward columns are handled alike, and other reward types are passed over. A
        // skin is granted if it has a table row and is not yet owned; a duplicate is skipped and
        // nothing is paid in its place.
        for (auto [type, value] : rewards) {
            if (type == PbCommon::E_Award_Type_Coin)
                addCoins(value);
            else if (type == PbCommon::E_Award_Type_Skin && value > 0 &&
                     !Owns(player, static_cast<std::uint32_t>(value)) && CSV_b_skin_template::FindData(value))
                player.data.mutable_skin_list()->add_skin_id(static_cast<std::uint32_t>(value));
        }
    } else {
        player.normalDrawn.insert(request.season_id());
        if (auto division = CSV_b_division_temlate::FindData(static_cast<int>(season->division_id())))
            addCoins(division->GainCoin);
    }
    AnswerOk<gateproto::DrawSeasonAwardRsp>(peer, message);
}

} // namespace QuorvelServer
