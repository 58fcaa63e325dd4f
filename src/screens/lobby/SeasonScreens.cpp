/*
 * Registers the competition season and world ranking classes with the class registry: windows,
 * ranking rows and award items. The windows name GUI_Window as their base, the two ranking rows
 * name ExtrScrollItem, and the season award item goes through ToggleItemFields. A registered
 * string is the link for code that knows a member only by name, so a string and its member have to
 * change together.
 */
#include "screens/lobby/LobbyScreens.h"

#include "engine/ClassRegistry.h"
#include "screens/lobby/GUI_CompetitionSeasonUI.h"
#include "screens/lobby/GUI_CompetitionSeason_AwardItem.h"
#include "screens/lobby/GUI_SeasonAwardAlertUI.h"
#include "screens/lobby/GUI_SeasonKingAwardItem.h"
#include "screens/lobby/WorldRankComItem.h"
#include "screens/lobby/WorldRankDivisionItem.h"
#include "screens/lobby/WorldRankUI.h"

void RegisterSeasonScreens()
{
    using Engine::ClassRegistry;
    // This chain names no base class and does not go through ToggleItemFields, unlike the award
    // item below, so it registers just the five fields listed.
    ClassRegistry::Register<GUI_SeasonKingAwardItem>("GUI_SeasonKingAwardItem")
        .Field("KingAwardIcon", &GUI_SeasonKingAwardItem::KingAwardIcon)
        .Field("_ShowEffectTip", &GUI_SeasonKingAwardItem::_ShowEffectTip)
        .Field("TouchArea", &GUI_SeasonKingAwardItem::TouchArea)
        .Field("EffectTipObject", &GUI_SeasonKingAwardItem::EffectTipObject)
        .Field("EffectContent", &GUI_SeasonKingAwardItem::EffectContent);
    // The builder needs a name because ToggleItemFields takes it as an argument; the call's result
    // carries the chain on with the four fields of this class.
    auto awardItem = ClassRegistry::Register<GUI_CompetitionSeason_AwardItem>("GUI_CompetitionSeason_AwardItem");
    ToggleItemFields(awardItem)
        .Field("RankTitleIcon", &GUI_CompetitionSeason_AwardItem::RankTitleIcon)
        .Field("RankTitleName", &GUI_CompetitionSeason_AwardItem::RankTitleName)
        .Field("AwardIcon", &GUI_CompetitionSeason_AwardItem::AwardIcon)
        .Field("AwardCount", &GUI_CompetitionSeason_AwardItem::AwardCount);
    // TryGetKingAward has a near namesake, TryGetAward, on GUI_SeasonAwardAlertUI. They are
    // registered on different classes and cannot stand in for each other.
    ClassRegistry::Register<GUI_CompetitionSeasonUI>("GUI_CompetitionSeasonUI")
        .Inherit<GUI_Window>()
        .Field("DataFormat", &GUI_CompetitionSeasonUI::DataFormat)
        .Field("SeasonId", &GUI_CompetitionSeasonUI::SeasonId)
        .Field("StartDate", &GUI_CompetitionSeasonUI::StartDate)
        .Field("EndDate", &GUI_CompetitionSeasonUI::EndDate)
        .Field("EndDateCount", &GUI_CompetitionSeasonUI::EndDateCount)
        .Field("AwardButtonCouple", &GUI_CompetitionSeasonUI::AwardButtonCouple)
        .Field("KingAwardButton", &GUI_CompetitionSeasonUI::KingAwardButton)
        .Field("AwardConditionFormat", &GUI_CompetitionSeasonUI::AwardConditionFormat)
        .Field("AwardCondition", &GUI_CompetitionSeasonUI::AwardCondition)
        .Field("KingAwardItems", &GUI_CompetitionSeasonUI::KingAwardItems)
        .Field("GridLayoutHelper", &GUI_CompetitionSeasonUI::GridLayoutHelper)
        .Method("TryGetKingAward", &GUI_CompetitionSeasonUI::TryGetKingAward);
    // AwardCount is a field name of GUI_CompetitionSeason_AwardItem too; the two entries are added
    // to separate builders.
    ClassRegistry::Register<GUI_SeasonAwardAlertUI>("GUI_SeasonAwardAlertUI")
        .Inherit<GUI_Window>()
        .Field("PreSeasonId", &GUI_SeasonAwardAlertUI::PreSeasonId)
        .Field("PreRankTitleIcon", &GUI_SeasonAwardAlertUI::PreRankTitleIcon)
        .Field("PreRankName", &GUI_SeasonAwardAlertUI::PreRankName)
        .Field("PostRankTitleIcon", &GUI_SeasonAwardAlertUI::PostRankTitleIcon)
        .Field("PostRankName", &GUI_SeasonAwardAlertUI::PostRankName)
        .Field("AwardCount", &GUI_SeasonAwardAlertUI::AwardCount)
        .Method("TryGetAward", &GUI_SeasonAwardAlertUI::TryGetAward);
    // m_mamager is not registered, because SetManager fills it at run time. bg1 is the background
    // for odd ranks and bg2 the one for even ranks, so swapping the two pointers would invert the
    // stripes.
    ClassRegistry::Register<WorldRankComItem>("WorldRankComItem")
        .Inherit<ExtrScrollItem>()
        .Field("image", &WorldRankComItem::image)
        .Field("ranktxt", &WorldRankComItem::ranktxt)
        .Field("nametxt", &WorldRankComItem::nametxt)
        .Field("numtxt", &WorldRankComItem::numtxt)
        .Field("bg1", &WorldRankComItem::bg1)
        .Field("bg2", &WorldRankComItem::bg2)
        .Field("headerIcon", &WorldRankComItem::headerIcon);
    // Neither row class derives from the other, so the six fields they have in common are
    // registered again here, although WorldRankComItem's static helpers fill them for both.
    ClassRegistry::Register<WorldRankDivisionItem>("WorldRankDivisionItem")
        .Inherit<ExtrScrollItem>()
        .Field("image", &WorldRankDivisionItem::image)
        .Field("ranktxt", &WorldRankDivisionItem::ranktxt)
        .Field("nametxt", &WorldRankDivisionItem::nametxt)
        .Field("dIcon", &WorldRankDivisionItem::dIcon)
        .Field("gradetxt", &WorldRankDivisionItem::gradetxt)
        .Field("starName", &WorldRankDivisionItem::starName)
        .Field("bg1", &WorldRankDivisionItem::bg1)
        .Field("bg2", &WorldRankDivisionItem::bg2)
        .Field("headerIcon", &WorldRankDivisionItem::headerIcon);
    // The strings for the close button, the five tabs and the scroll view appear again in
    // WorldRankUI::DeclareNeeds, so a rename has to be made in both places. valueText is not
    // declared there, and ShowRank tests it before use.
    ClassRegistry::Register<WorldRankUI>("WorldRankUI")
        .Inherit<GUI_Window>()
        .Field("closeBnt", &WorldRankUI::closeBnt)
        .Field("divisionBnt", &WorldRankUI::divisionBnt)
        .Field("breakBnt", &WorldRankUI::breakBnt)
        .Field("scoreBnt", &WorldRankUI::scoreBnt)
        .Field("killBnt", &WorldRankUI::killBnt)
        .Field("crownBnt", &WorldRankUI::crownBnt)
        .Field("valueText", &WorldRankUI::valueText)
        .Field("scroll", &WorldRankUI::scroll)
        .Field("divisionItemPre", &WorldRankUI::divisionItemPre)
        .Field("comItemPre", &WorldRankUI::comItemPre)
        .Method("Close", &WorldRankUI::Close);
}
