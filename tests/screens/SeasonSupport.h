#pragma once

// The season and world-rank windows on the screen fixture: seasons and
// rankings put into the store, the answers the gate server gives, and the
// tip text a claim shows.

#include "ScreenFixture.h"

#include "data/DataCenter.h"
#include "shell/TimeFormater.h"
#include "ui/GUI_ErrorTip.h"

#include "engine/Text.h"

#include "gateproto/gateproto.pb.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace seasontest {

inline quorveldb::Season MakeSeason(std::uint32_t id, PbCommon::ESeasonState state, std::uint32_t division = 1,
                                    std::uint32_t afterDivision = 1, bool bestDrawn = false)
{
    quorveldb::Season season;
    season.set_season_id(id);
    season.set_state(state);
    season.set_division_id(division);
    season.set_after_division_id(afterDivision);
    season.set_seconds(0);
    season.set_best_drawn(bestDrawn);
    season.set_normal_drawn(false);
    return season;
}

inline void AddSeason(const quorveldb::Season& season)
{
    DataCenter::CompetitionSeason()
        .GetSeasonList(static_cast<PbCommon::ESeasonState>(season.state()))
        .push_back(season);
}

// The server time whose local date and time lies `before` ahead of the
// midnight that starts the date.
inline std::uint32_t ServerTimeBefore(std::chrono::year_month_day date, std::chrono::seconds before)
{
    const std::chrono::local_seconds end{std::chrono::local_days{date}};
    const auto sinceZero = end - TimeFormater::GetDateTime(0) - before;
    return static_cast<std::uint32_t>(sinceZero.count());
}

struct Entry {
    std::uint32_t rank;
    std::string name;
    std::uint32_t icon;
    std::uint32_t param;
    std::uint32_t star = 0;
};

inline std::shared_ptr<gateproto::RankInfoRsp> RankAnswer(const std::vector<Entry>& entries)
{
    auto rsp = std::make_shared<gateproto::RankInfoRsp>();
    for (const Entry& e : entries) {
        gateproto::RankInfo* info = rsp->add_ranks();
        info->set_rank(e.rank);
        info->set_name(e.name);
        info->set_icon(e.icon);
        info->set_param(e.param);
        info->set_star(e.star);
    }
    return rsp;
}

// The text of the shown error tip (empty without one).
inline std::string TipText()
{
    auto* tip = GUI_Manager::Instance()->FindWindowWithName<GUI_ErrorTip>("GUI_ErrorTip", false);
    return tip != nullptr && tip->Content ? tip->Content->GetText() : std::string();
}

// The sprite name an image shows (empty without a sprite).
template <class ImageRef>
std::string SpriteOf(const ImageRef& image)
{
    return image && image->GetSprite() ? image->GetSprite()->name : std::string();
}

} // namespace seasontest
