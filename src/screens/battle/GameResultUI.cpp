/*
 * Fills the result window from one DivisionChangeInfo, then animates the level bar frame by frame.
 * Init draws everything from the stored level and experience as they were before the battle, and
 * only then writes the new experience total to the shared meta data. OnUpdate counts the refresh
 * time down and moves tmpCount towards expValueSum, raising the stored level as thresholds are
 * passed. PreHideWindow settles the level if the bar was cut short, and Continue or Skip chooses
 * what opens next.
 */
#include "screens/battle/GameResultUI.h"

#include "battle/Team.h"
#include "battle/player/Player.h"
#include "battle/player/PlayerManager.h"
#include "data/DataCenter.h"
#include "data/config/DefaultConfig.h"
#include "data/config/TextLocalization.h"
#include "screens/battle/ResultLobbyLoading.h"
#include "shell/TimeFormater.h"
#include "ui/GUI_Manager.h"
#include "ui/GUI_Tools.h"
#include "ui/GUI_WindowNeeds.h"

#include "engine/ClassRegistry.h"
#include "engine/Debug.h"
#include "engine/Time.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>

namespace {

// The one effectType that ShowBonusTip adds up; skin effects of other types leave the percentages
// alone.
constexpr int SkinCoinBonusEffect = 4;

void ShowObject(const Engine::Ref<Engine::GameObject>& object, bool shown)
{
    if (Engine::GameObject* go = object.Get())
        go->SetActive(shown);
}

void SetText(const Engine::Ref<Engine::Text>& text, const std::string& content)
{
    GUI_Tools::TextTool::SetText(text.Get(), content);
}

// An id without a text leaves the label as it was instead of blanking it.
void SetTextById(const Engine::Ref<Engine::Text>& text, const std::string& id)
{
    std::string content;
    if (TextLocalization::GetText(id, content))
        SetText(text, content);
}

// A single-precision value in its shortest form ("1.5", "140").
std::string Shortest(float value)
{
    char buffer[32];
    // to_chars writes no terminating zero, so the string is built from the range up to the
    // returned end.
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return std::string(buffer, end);
}

// Only the first number is rounded: 39.6 of 140 gives "40/140".
std::string Progress(float done, float span) { return std::to_string(std::lround(done)) + "/" + Shortest(span); }

} // namespace

// The last playable level is one below MaxLevel: with MaxLevel 31, level 30 already counts as top.
bool GameResultUI::IsTopLevel(int level)
{
    CSV_b_player_levels::GetFastList();
    return level >= CSV_b_player_levels::MaxLevel - 1;
}

// Climbs one row at a time and stops at the first threshold above the experience. If levels 2 and
// 3 need 100 and 250, then 180 from level 1 gives 2. The result is never below the level passed
// in.
int GameResultUI::LevelForExperience(int level, float experience)
{
    CSV_b_player_levels::GetFastList();
    const int top = CSV_b_player_levels::MaxLevel - 1;
    while (level < top) {
        CSV_b_player_levels::RowPtr next;
        if (!CSV_b_player_levels::GetLevelFast(level + 1, next) || static_cast<float>(next->need_exp) > experience)
            break;
        ++level;
    }
    return level;
}

std::string GameResultUI::Percent(float value) { return Shortest(value) + "%"; }

void GameResultUI::DeclareNeeds(GUI_WindowNeeds& needs) const
{
    needs.Field("ranktxt", ranktxt);
    needs.Field("processExpSlider", processExpSlider);
    needs.Field("ExpLevel", ExpLevel);
}

// All optional parts start hidden, so ShowExpLine and ShowLevelFull only have to switch on the one
// that applies.
void GameResultUI::OnAwake()
{
    ShowObject(TipObj, false);
    ShowObject(DoubleExp, false);
    ShowObject(NormalExp, false);
    ShowObject(TimeExp, false);
    ShowObject(LevelFull, false);
    isShowTime = false;
}

// Adds addExp to the stored experience on each call, so it must run once per battle result.
void GameResultUI::Init(const DivisionChangeInfo& info)
{
    m_info = info;
    ShowPlace();
    ShowValues();
    // Must come before the experience is written below: the bar reads the stored value and would
    // otherwise start at its end position.
    ShowBar();
    ShowExpLine();
    ShowBonusTip();
    PlayerMetaData& meta = DataCenter::MetaData();
    tmpCount = expValueCount = static_cast<float>(meta.Experience);
    expValueSum = static_cast<float>(meta.Experience) + static_cast<float>(m_info.newInfo.addExp);
    // Clamped because a negative float has no defined conversion to an unsigned integer.
    meta.Experience = static_cast<std::uint32_t>(std::max(expValueSum, 0.0f));
    // Without both rows (top level or missing data) there is no span to derive a speed from, and
    // AnimateBar does nothing.
    if (curpl && nextpl)
        sliderSpeed = SpeedFor(Span());
    initialised_ = true;
}

// Places count from 1, so the third entry of the sorted list gives 2 + 1 = 3. In team rooms the
// team's place is used. 0 means that there is no roster, no local player or no match in the list.
int GameResultUI::PlaceOfLocalPlayer() const
{
    const PlayerManager* manager = PlayerManager::Instance();
    if (manager == nullptr || manager->localPlayer == nullptr)
        return 0;
    const Player* local = manager->localPlayer;
    if (DataCenter::UIBlackBoard().SelectedRoomType() == PbCommon::E_Room_Team) {
        const auto& teams = manager->GetSortTeamList();
        const auto found = std::find(teams.begin(), teams.end(), local->team);
        return found == teams.end() ? 0 : static_cast<int>(std::distance(teams.begin(), found)) + 1;
    }
    const auto& players = manager->GetSortList();
    const auto found = std::find(players.begin(), players.end(), local);
    return found == players.end() ? 0 : static_cast<int>(std::distance(players.begin(), found)) + 1;
}

void GameResultUI::ShowPlace()
{
    const bool team = DataCenter::UIBlackBoard().SelectedRoomType() == PbCommon::E_Room_Team;
    SetTextById(title, team ? "YouTeamSettlement" : "Settlement1");
    SetText(ranktxt, std::to_string(PlaceOfLocalPlayer()));
}

void GameResultUI::ShowValues()
{
    SetText(ExpLevel, std::to_string(DataCenter::MetaData().Level()));
    SetText(ExpValue, std::to_string(m_info.newInfo.addExp));
    SetText(GoldValue, "x" + std::to_string(m_info.newInfo.addCoin));
}

// Reached from ShowBar for a player already at the top and from AnimateBar on arriving there.
// Clearing isShowTime also stops the countdown in OnUpdate.
void GameResultUI::ShowLevelFull()
{
    GUI_Tools::SliderTool::SetValue(processExpSlider.Get(), 1.0f);
    SetText(SliderExpText, "MAX");
    isShowTime = false;
    ShowObject(TimeExp, false);
    ShowObject(DoubleExp, false);
    ShowObject(NormalExp, false);
    ShowObject(LevelFull, true);
}

void GameResultUI::TakeRows(int level)
{
    // Cleared first so that a failed lookup leaves neither row, rather than the previous level's
    // pair.
    curpl = nullptr;
    nextpl = nullptr;
    CSV_b_player_levels::RowPtr current;
    CSV_b_player_levels::RowPtr next;
    if (CSV_b_player_levels::GetLevelFast(level, current) && CSV_b_player_levels::GetLevelFast(level + 1, next)) {
        curpl = current;
        nextpl = next;
    }
}

float GameResultUI::Span() const
{
    if (!curpl || !nextpl)
        return 0.0f;
    // need_exp is a running total, so the length of a level is a difference: rows with 100 and 250
    // span 150.
    return static_cast<float>(nextpl->need_exp - curpl->need_exp);
}

// Scales the speed to the level's length so that each full level takes the same time: a span of
// 140 over 2 seconds is 70 experience per second.
float GameResultUI::SpeedFor(float span) const
{
    // A template without a fill time fills at once.
    if (updateSliderSpeed <= 0.0f)
        return INFINITY;
    return span / updateSliderSpeed;
}

void GameResultUI::ShowBar()
{
    const int level = static_cast<int>(DataCenter::MetaData().Level());
    if (IsTopLevel(level)) {
        ShowLevelFull();
        return;
    }
    TakeRows(level);
    if (!curpl || !nextpl) {
        Engine::Debug::LogWarning("GameResultUI: no level rows for level " + std::to_string(level));
        return;
    }
    const float span = Span();
    // The bar shows only the part beyond the current level's threshold. With 180 experience and
    // rows at 100 and 250, done is 80, the fill about 0.53 and the text "80/150". A span of zero
    // shows a full bar instead of dividing by zero.
    const float done = static_cast<float>(DataCenter::MetaData().Experience) - static_cast<float>(curpl->need_exp);
    const float fill = span > 0.0f ? std::clamp(done / span, 0.0f, 1.0f) : 1.0f;
    GUI_Tools::SliderTool::SetValue(processExpSlider.Get(), fill);
    SetText(SliderExpText, Progress(done, span));
}

void GameResultUI::ShowExpLine()
{
    if (IsTopLevel(static_cast<int>(DataCenter::MetaData().Level())))
        return;
    // AI rooms use the DoubleExp line for a fixed prompt, with the count left blank.
    if (DataCenter::UIBlackBoard().SelectedRoomType() == PbCommon::E_Room_AI) {
        ShowObject(DoubleExp, true);
        SetTextById(DoubleText, "PromptExp");
        SetText(DoubleValue, std::string());
        return;
    }
    const int doubleCount = DefaultConfig::GetInt("AddDoubleExpCount");
    const int normalCount = DefaultConfig::GetInt("AddExpCount");
    const int counted = m_info.newInfo.expCount;
    // With doubleCount 3 and normalCount 10, an expCount of 1 shows "(2/3)" and 3 still shows
    // "(0/3)". An expCount of 5 moves to the normal line with "(5/7)", since the normal share
    // excludes the double one. Above 10, or when no experience was gained past the double share,
    // the countdown is shown.
    if (doubleCount - counted >= 0) {
        ShowObject(DoubleExp, true);
        SetTextById(DoubleText, "PromptExpDouble");
        SetText(DoubleValue, "(" + std::to_string(doubleCount - counted) + "/" + std::to_string(doubleCount) + ")");
    } else if (normalCount - counted >= 0 && m_info.newInfo.addExp >= 1) {
        ShowObject(NormalExp, true);
        SetTextById(NormalText, "PromptExpCount");
        SetText(NormalValue,
                "(" + std::to_string(normalCount - counted) + "/" + std::to_string(normalCount - doubleCount) + ")");
    } else {
        ShowObject(TimeExp, true);
        timecount = 0.0f;
        isShowTime = true;
        // Drawn now so that the label is right before the first OnUpdate.
        ShowCountdown();
        SetTextById(ExpTimeText, "PromptExpTime");
    }
}

void GameResultUI::ShowCountdown()
{
    // A negative time would turn into a huge unsigned number, hence the floor of 0.
    SetText(ExpTimeValue,
            TimeFormater::Format(static_cast<std::uint32_t>(std::max(m_info.newInfo.nextRefreshTime, 0))));
}

void GameResultUI::ShowBonusTip()
{
    int skinBonus = 0;
    if (const PlayerManager* manager = PlayerManager::Instance(); manager != nullptr && manager->localPlayer != nullptr)
        for (const SkinEffect& effect : manager->localPlayer->prepareInfo.skinEffectList)
            if (effect.effectType == SkinCoinBonusEffect)
                skinBonus += effect.effectValue;
    // Effect values are tenths of a percent: effects of 10 and 5 add up to 15 and show as "1.5%".
    // With a coin_bonus of 20 the total becomes "3.5%".
    const float skin = static_cast<float>(skinBonus) * 0.1f;
    SetText(TipExteriorValue, Percent(skin));
    CSV_b_player_levels::GetFastList();
    CSV_b_player_levels::RowPtr row;
    // Takes the level from the battle's result, because the stored level is still the old one
    // until the bar has passed it.
    if (!CSV_b_player_levels::GetLevelFast(m_info.newInfo.level, row)) {
        // Without the level's row only the skin's part is known.
        SetText(AddProportionValue, Percent(skin));
        return;
    }
    const float level = static_cast<float>(row->coin_bonus) * 0.1f;
    SetText(TipLevelValue, Percent(level));
    SetText(AddProportionValue, Percent(skin + level));
}

void GameResultUI::OnUpdate()
{
    if (isShowTime) {
        if (m_info.newInfo.nextRefreshTime <= 0) {
            m_info.newInfo.nextRefreshTime = 0;
        } else {
            timecount += Engine::Time::DeltaTime();
            // Frame times gather in timecount until a second is full, then one second is taken
            // off; at 0 the value stays there.
            if (timecount >= 1.0f) {
                timecount = 0.0f;
                --m_info.newInfo.nextRefreshTime;
            }
        }
        ShowCountdown();
    }
    AnimateBar();
}

void GameResultUI::AnimateBar()
{
    PlayerMetaData& meta = DataCenter::MetaData();
    // tmpCount reaching expValueSum ends the animation, which also covers a battle that gave no
    // experience.
    if (!initialised_ || tmpCount >= expValueSum || IsTopLevel(static_cast<int>(meta.Level())) || !curpl || !nextpl)
        return;
    // Capped at the target: from 175 with a step of 10 and a sum of 180, it lands on 180.
    tmpCount = std::min(tmpCount + Engine::Time::DeltaTime() * sliderSpeed, expValueSum);
    const float need = static_cast<float>(curpl->need_exp);
    const float span = Span();
    // Two levels that need the same experience: the lower one is passed at once.
    const float fill = span > 0.0f ? std::clamp((tmpCount - need) / span, 0.0f, 1.0f) : 1.0f;
    GUI_Tools::SliderTool::SetValue(processExpSlider.Get(), fill);
    // At most one level is passed per frame. With rows at 100 and 250, a tmpCount of 250 fills the
    // bar, the stored level rises, and the next pair of rows brings its own speed. Levels still
    // open when tmpCount reaches the sum are left to PreHideWindow.
    if (fill >= 1.0f) {
        const int level = static_cast<int>(meta.Level()) + 1;
        if (!IsTopLevel(level)) {
            meta.SetLevel(static_cast<std::uint32_t>(level));
            GUI_Tools::SliderTool::SetValue(processExpSlider.Get(), 0.0f);
            TakeRows(level);
            if (curpl && nextpl)
                sliderSpeed = SpeedFor(Span());
        } else {
            meta.SetLevel(static_cast<std::uint32_t>(CSV_b_player_levels::MaxLevel - 1));
            GUI_Tools::SliderTool::SetValue(processExpSlider.Get(), 1.0f);
        }
        SetText(ExpLevel, std::to_string(meta.Level()));
    }
    // Checked again after the possible rise, so the full display appears in the same frame as the
    // last level.
    if (IsTopLevel(static_cast<int>(meta.Level()))) {
        ShowLevelFull();
        return;
    }
    if (curpl && nextpl)
        SetText(SliderExpText, Progress(tmpCount - need, Span()));
}

void GameResultUI::PreHideWindow()
{
    // The bar may not have finished: the stored level still becomes the one
    // the experience gives.
    if (!initialised_)
        return;
    PlayerMetaData& meta = DataCenter::MetaData();
    // Starts from the stored level, so levels the bar already passed are not counted twice.
    const int level = LevelForExperience(static_cast<int>(meta.Level()), expValueSum);
    if (level > static_cast<int>(meta.Level()))
        meta.SetLevel(static_cast<std::uint32_t>(level));
}

void GameResultUI::TipBtn_Down() { ShowObject(TipObj, true); }

void GameResultUI::TipBtn_Up() { ShowObject(TipObj, false); }

void GameResultUI::Continue()
{
    // The room type and m_info are still read after hiding, so neither may be reset by the hide
    // step.
    HideWindow();
    GUI_Manager* windows = GUI_Manager::Instance();
    const PbCommon::ERoomType room = DataCenter::UIBlackBoard().SelectedRoomType();
    if (room == PbCommon::E_Room_AI) {
        windows->ShowWindowWithName(SettlementWindow);
        return;
    }
    // The window has to exist before its data can be sent, so Init follows the opening.
    GUI_Window* division = windows->ShowWindowWithName(DivisionWindow);
    if (division == nullptr) {
        // No division window to play: straight on to what follows it.
        windows->ShowWindowWithName(room == PbCommon::E_Room_Team ? TeamRankWindow : SettlementWindow);
        return;
    }
    // Reaches the division window's Init through its registered name. m_info is passed as it
    // stands, with nextRefreshTime already reduced by any countdown shown here.
    division->gameObject()->SendMessage("Init", m_info);
}

void GameResultUI::Skip()
{
    HideWindow();
    LoadLobbyFromResult(false);
}
