/*
 * Writes plain text reports to the stream it is given. The profile and the room list are drawn
 * from the shared DataCenter and the config tables, so these should be filled first, while the
 * battle result comes from the outcome passed in. Ids are looked up in the tables for their names,
 * and a missing row shortens the line instead of stopping the report.
 */
#include "app/ClientReport.h"

#include "app/TerminalText.h"
#include "data/DataCenter.h"
#include "data/config/CSV_b_division_temlate.h"
#include "data/config/CSV_b_map_template.h"
#include "data/config/CSV_b_room_template.h"
#include "data/config/CSV_b_skin_template.h"

namespace {

// Names taken from the player's data or the tables pass through here before printing; fixed labels
// and numbers do not.
std::string Shown(std::string_view text) { return TerminalText::Printable(text); }

const char* RoomTypeName(int type)
{
    switch (type) {
    case 1: return "solo";
    case 2: return "team";
    case 3: return "practice";
    default: return "unknown";
    }
}

void PrintSkin(std::ostream& out, const char* label, PbCommon::ESkinType type)
{
    std::uint32_t id = DataCenter::MetaData().GetExterior(type);
    auto row = CSV_b_skin_template::FindData(static_cast<int>(id));
    out << "  " << label << ": " << id;
    // An id without a table row is still printed, just without a name.
    if (row)
        out << " (" << Shown(row->Name) << ")";
    out << "\n";
}

} // namespace

void PrintProfile(std::ostream& out)
{
    const PlayerMetaData& meta = DataCenter::MetaData();
    const DivisionInfo& division = DataCenter::divisionData();
    out << "player profile\n";
    out << "  name: " << Shown(meta.NikeName) << "\n";
    out << "  role id: " << meta.RoleId << "\n";
    out << "  level: " << meta.Level() << " (experience " << meta.Experience << ")\n";
    out << "  coins: " << meta.GoldCoin() << "\n";
    out << "  head icon: " << meta.HeadIconId << "\n";
    out << "  division: " << division.csvId;
    // Without a row, both the name and the stars within the division are left out; the id and the
    // overall star total still appear.
    if (division.csv)
        out << " (" << Shown(division.csv->Name) << ", " << division.star << " star(s) in it)";
    out << ", stars in all " << DataCenter::totalStar << "\n";
    PrintSkin(out, "character", PbCommon::E_Character);
    PrintSkin(out, "balloon", PbCommon::E_Balloon);
    PrintSkin(out, "fly", PbCommon::E_Fly);
    PrintSkin(out, "dash", PbCommon::E_Dash);
    out << "  tutorial finished: " << (DataCenter::StatisticsData().FinishGreenerGuide ? "yes" : "no") << "\n";
    const auto& friends = DataCenter::SocialData().CurrentFriendList();
    // A null list prints as not loaded, which keeps it apart from a loaded list of 0 friends.
    out << "  friends: " << (friends ? std::to_string(friends->size()) : std::string("not loaded")) << "\n";
}

void PrintRooms(std::ostream& out)
{
    const std::uint32_t level = DataCenter::MetaData().Level();
    out << "rooms\n";
    for (const auto& room : CSV_b_room_template::AllData()) {
        auto map = CSV_b_map_template::FindData(room->MapsID);
        // A negative OpenLevel means no level limit. The cast keeps the unsigned level's value in
        // a signed comparison. With an OpenLevel of 5, level 4 prints the opening level and level
        // 5 can enter.
        bool open = room->OpenLevel < 0 || static_cast<std::int64_t>(level) >= room->OpenLevel;
        out << "  " << room->RoomID << " " << Shown(room->Name) << " (" << RoomTypeName(room->RoomType) << ", "
            << room->RoomTime << " s, map " << (map ? Shown(map->MapName) : std::string("?"))
            << "): " << (open ? "can enter" : "opens at level " + std::to_string(room->OpenLevel)) << "\n";
    }
}

void PrintBattleResult(std::ostream& out, const HeadlessPractice::Outcome& outcome)
{
    // Level, gains and division are read from this record, but the star change is held beside it
    // in outcome.change.
    const DivisionInfo& after = outcome.change.newInfo;
    out << "battle result\n";
    out << "  place: " << outcome.place << " of " << outcome.players << "\n";
    out << "  score: " << outcome.score << ", kills: " << outcome.kills << ", balloons burst: " << outcome.bursts
        << ", revives: " << outcome.revives << "\n";
    out << "  experience: +" << after.addExp << " (level " << after.level << ")\n";
    out << "  coins: +" << after.addCoin << "\n";
    out << "  division: " << after.csvId;
    if (after.csv)
        out << " (" << Shown(after.csv->Name) << ", " << after.star << " star(s) in it)";
    // Only the plus sign is added here, as a negative number prints its own minus: 2 gives +2, 0
    // gives +0 and -1 gives -1.
    out << ", stars " << (outcome.change.starChange >= 0 ? "+" : "") << outcome.change.starChange << "\n";
}
