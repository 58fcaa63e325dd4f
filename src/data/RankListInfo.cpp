/*
 * Turns the rank entries of a server message into this program's own records, replacing the
 * previous list as a whole and reducing total stars to stars within a division where the category
 * calls for it.
 */
#include "data/RankListInfo.h"

#include "data/config/CSV_b_division_temlate.h"

#include "gateproto/gateproto.pb.h"

void RankListInfo::ConvertRanks(std::uint32_t type,
                                const google::protobuf::RepeatedPtrField<gateproto::RankInfo>& ranks)
{
    rankType = static_cast<PbCommon::ERankType>(type);
    rankList.clear();
    rankList.reserve(static_cast<std::size_t>(ranks.size()));
    for (const gateproto::RankInfo& entry : ranks) {
        RankInfo info;
        info.rankType = rankType;
        info.rank = entry.rank();
        info.nickname = entry.name();
        info.headIconId = entry.icon();
        info.param = entry.param();
        if (type == PbCommon::E_Rank_Division) {
            int below = CSV_b_division_temlate::GetLastTotalNeedStar(static_cast<int>(entry.param()));
            // The entry arrives with a running total: 27 stars, with the divisions before it
            // ending at 20, leave 7.
            info.star = entry.star() - static_cast<std::uint32_t>(below);
        }
        rankList.push_back(std::move(info));
    }
}
