/*
 * Plays the change of stars and division after a battle. Init shows the old division and starts a
 * chain: after three frames StartAni leads to PlayStarAni, which moves stars and calls itself
 * again until the row refuses a step; PlayNextDivision then switches to the new division and
 * returns to PlayStarAni for the rest. The chain's state is m_curRank, the division now on show,
 * m_curChangeStarNum, the stars still to move, and m_curStarsGrops, the visible row. Init sets all
 * three before the chain starts. Continue and Skip are the two ways out.
 */
#include "screens/battle/DivisionChangesUI.h"

#include "assets/AM_PathHelper.h"
#include "assets/AssetManager.h"
#include "data/DataCenter.h"
#include "data/config/CSV_b_division_temlate.h"
#include "data/config/DefaultConfig.h"
#include "data/config/TextLocalization.h"
#include "engine/Debug.h"
#include "engine/Template.h"
#include "engine/Transform.h"
#include "screens/battle/DivisionTweens.h"
#include "shell/PL_AsyncSceneLoader.h"
#include "shell/PL_Manager.h"
#include "ui/GUI_Manager.h"
#include "ui/GUI_RecordReader.h"
#include "ui/GUI_Tools.h"
#include "ui/GUI_Tweener.h"
#include "ui/GUI_WindowNeeds.h"

#include <algorithm>
#include <cstdlib>

namespace {

CSV_b_division_temlate::RowPtr RowOf(int csvId) { return CSV_b_division_temlate::FindData(csvId); }

// The top division is the one whose cumulative need is negative.
bool IsTopDivision(int csvId)
{
    // An id without a row does not count as the top division.
    const CSV_b_division_temlate::RowPtr row = RowOf(csvId);
    return row && row->NeedStar < 0;
}

// The path of go below root ("Stars/Group3/Star_01"); empty when it is not
// below root.
std::string PathBelow(const Engine::GameObject* root, const Engine::GameObject* go)
{
    if (root == nullptr || go == nullptr)
        return {};
    std::string path;
    // Climbs from the object towards the root and puts each name in front, so Star_01 becomes
    // Group3/Star_01 and then Stars/Group3/Star_01. The root itself also gives an empty path.
    for (const Engine::Transform* t = go->transform(); t != nullptr; t = t->Parent()) {
        if (t == root->transform())
            return path;
        path = path.empty() ? t->gameObject()->Name() : t->gameObject()->Name() + "/" + path;
    }
    return {};
}

// What one star of a row needs: the lit star and its two effects, each
// effect with its own tweener.
void NeedStar(GUI_WindowNeeds& needs, const std::string& star)
{
    needs.Child(star + "/Normal");
    needs.ChildWith<GUI_Tweener>(star + "/HighLight_Effect", "GUI_Tweener");
    needs.ChildWith<GUI_Tweener>(star + "/Disappear_Effect", "GUI_Tweener");
}

} // namespace

int DivisionChangesUI::GetCurrentNeedStar(int csvId) { return CSV_b_division_temlate::GetCurrentNeedStar(csvId); }

std::string DivisionChangesUI::RuleLine(const DivisionChangeInfo& info, bool teamRoom)
{
    // The rule comes from the division the battle was played in, not the one it led to.
    const CSV_b_division_temlate::RowPtr row = RowOf(info.oldInfo.csvId);
    if (!row)
        return {};
    const int s = info.starChange;
    std::string id;
    int number = 0;
    if (teamRoom) {
        id = std::string("Team") + (s > 0 ? "DivisionGetStar" : s < 0 ? "DivisionLoseStar" : "DivisionInvariantStar");
        // The losing text takes the condition less one: a condition of 4 shows 3. An unchanged
        // count shares the gaining number.
        number = s < 0 ? row->TeamLoseStarCondition - 1 : row->TeamGainStarBase;
    } else if (s < 0) {
        id = "DivisionLoseStar";
        number = row->LoseStarCondition - 1;
    } else {
        id = s > 0 ? "DivisionGetStar" : "DivisionInvariantStar";
        number = row->GainStarBase;
    }
    // A missing text becomes an empty line, on which Init leaves the tip as it is.
    return TextLocalization::ReplaceLocalizationText(id, {std::to_string(number)}).value_or(std::string());
}

void DivisionChangesUI::DeclareNeeds(GUI_WindowNeeds& needs) const
{
    needs.Field("tipTxt", tipTxt);
    needs.Field("continueBnt", continueBnt);
    needs.Field("divisionIcon", divisionIcon);
    needs.Field("divisionTxt", divisionTxt);
    needs.Field("divisionEffect", divisionEffect);
    needs.Field("lastGradeParent", lastGradeParent);
    const Engine::GameObject* window = gameObject();
    // With no row there is no path to name, so the field's own name is declared instead; a row
    // outside the window is treated alike below.
    if (groupParents.empty())
        needs.Child("groupParents");
    for (std::size_t i = 0; i < groupParents.size(); ++i) {
        const Engine::GameObject* row = groupParents[i].Get();
        const std::string rowPath = PathBelow(window, row);
        if (rowPath.empty()) {
            needs.Child("groupParents[" + std::to_string(i) + "]");
            continue;
        }
        // Each direct child of a row is taken for a star, so other objects must not be placed
        // directly under it.
        for (int s = 0; s < row->transform()->ChildCount(); ++s)
            NeedStar(needs, rowPath + "/" + row->transform()->GetChild(s)->gameObject()->Name());
    }
    if (const std::string last = PathBelow(window, lastGradeParent.Get()); !last.empty()) {
        needs.ChildWith<GUI_Tweener>(last + "/CountIncrease_Effect", "GUI_Tweener");
        needs.ChildWith<GUI_Tweener>(last + "/CountReduce_Effect", "GUI_Tweener");
        NeedStar(needs, last + "/Star_01");
        needs.ChildWith<Engine::Text>(last + "/StarCount_Text", "Text");
    }
    // PlayNextDivision plays a tween on the name, which is why its object needs a tweener.
    if (const Engine::Text* name = divisionTxt.Get()) {
        const std::string path = PathBelow(window, name->gameObject());
        needs.ChildWith<GUI_Tweener>(path.empty() ? "divisionTxt" : path, "GUI_Tweener");
    }
}

void DivisionChangesUI::OnAwake()
{
    if (Engine::Button* button = continueBnt.Get())
        button->OnClick().Add([this] { Continue(); }, this);
}

void DivisionChangesUI::Init(const DivisionChangeInfo& info)
{
    m_info = info;
    // Kept without its sign; PlayStarAni takes the direction from starChange.
    m_curChangeStarNum = std::abs(info.starChange);
    const bool teamRoom = DataCenter::UIBlackBoard().SelectedRoomType() == PbCommon::E_Room_Team;
    if (const std::string rule = RuleLine(info, teamRoom); !rule.empty())
        GUI_Tools::TextTool::SetText(tipTxt.Get(), rule);
    showStarsGroup(info.oldInfo.star, GetCurrentNeedStar(info.oldInfo.csvId));
    // Also stores the old division in m_curRank, where PlayStarAni starts from.
    showDivisionIcon(info.oldInfo, true);
    // The animation is wanted when the division changes, or in the top division, where StartAni
    // plays it for gained stars.
    if (info.oldInfo.csvId != info.newInfo.csvId || IsTopDivision(info.oldInfo.csvId))
        LoadChangeAnimation();
    StartRoutine(DelayStartAni());
}

void DivisionChangesUI::LoadChangeAnimation()
{
    // Init can run again on the same window, so the animation of an earlier run is removed first.
    if (Engine::GameObject* previous = m_deivisionChangeAni.Get())
        Engine::Destroy(previous);
    m_deivisionChangeAni = nullptr;
    const CSV_b_division_temlate::RowPtr row = RowOf(m_info.oldInfo.csvId);
    if (!row)
        return;
    // A starChange of 0 counts as a drop here.
    const std::string& name = m_info.starChange >= 1 ? row->DivisionLevelUp : row->DivisionLevelDrop;
    if (name.empty())
        return;
    const std::string path = AssetManage::AM_PathHelper::GetResourcesFullPath(AnimationFolder + name);
    auto source = AssetManager::Load<Engine::Template>(path);
    if (!source) {
        Engine::Debug::LogError("DivisionChangesUI: no division animation \"" + path + "\"");
        return;
    }
    Engine::GameObject* parent = divisionEffect.Get();
    Engine::GameObject* animation = source->Instantiate(parent != nullptr ? parent->transform() : nullptr);
    if (animation == nullptr)
        return;
    // The end of the tween carries the chain on. An animation without a tweener on its root is
    // therefore discarded, and the member stays null, which makes the later steps go on without
    // one.
    if (!DivisionTweens::HasOwnTweener(animation)) {
        Engine::Debug::LogError("DivisionChangesUI: the division animation \"" + path +
                                "\" has no tweener on its root");
        Engine::Destroy(animation);
        return;
    }
    // Kept hidden until StartAni or PlayNextDivision plays it.
    animation->SetActive(false);
    m_deivisionChangeAni = animation;
}

Engine::Routine DivisionChangesUI::DelayStartAni()
{
    for (int frame = 0; frame < 3; ++frame)
        co_await Engine::WaitForNextFrame{};
    StartAni();
}

void DivisionChangesUI::StartAni()
{
    Engine::GameObject* animation = m_deivisionChangeAni.Get();
    // The animation comes before the stars just for a gain that starts in the top division. In the
    // other cases the stars go first, and the animation waits for PlayNextDivision.
    if (!IsTopDivision(m_info.oldInfo.csvId) || m_info.starChange <= 0 || animation == nullptr) {
        Invoke("PlayStarAni", starsAniInterval);
        return;
    }
    if (Engine::Image* icon = divisionIcon.Get())
        icon->gameObject()->SetActive(false);
    // The stars start from the tween's end callback, so they do not move while the animation
    // plays.
    DivisionTweens::Play(
        animation, [this] { Invoke("PlayStarAni", starsAniInterval); }, true, true);
}

void DivisionChangesUI::PlayStarAni()
{
    if (m_info.starChange == 0)
        return;
    // With no stars left the chain ends if the new division is already on show. Otherwise it goes
    // on, so that a refused step can still lead to the change of division.
    if (m_curChangeStarNum == 0) {
        if (m_curRank.csvId == m_info.newInfo.csvId)
            return;
    } else if (m_curChangeStarNum < 1) {
        return;
    }
    int dif = m_info.starChange >= 1 ? 1 : -1;
    // A top division has no fixed row, so its stars move in one step: the whole change if the
    // division stays, else the stars of the division on show. Rising by 3 with one star missing in
    // the old row, the first step moves 1; the top division then holds 2 stars, dif is 2, and the
    // count goes 3, 2, 0.
    if (GetCurrentNeedStar(m_curRank.csvId) < 0)
        dif = m_info.oldInfo.csvId == m_info.newInfo.csvId ? m_info.starChange : dif * m_curRank.star;
    const bool started = m_curStarsGrops != nullptr &&
                         m_curStarsGrops->StarEffect([this] { Invoke("PlayStarAni", starsAniInterval); }, dif);
    // A refused step leaves the count as it is, so the same star is tried again in the new
    // division.
    if (!started)
        Invoke("PlayNextDivision", divisionStartDelay);
    else
        m_curChangeStarNum -= std::abs(dif);
}

void DivisionChangesUI::PlayNextDivision()
{
    // A refused step without a change of division ends the chain here.
    if (m_info.newInfo.csvId == m_info.oldInfo.csvId)
        return;
    // The change is shown once: a row of the new division that cannot take
    // a step (full, empty or without stars) ends the animation instead of
    // changing into the same division again and again.
    if (m_curRank.csvId == m_info.newInfo.csvId)
        return;
    Invoke("delayShowStars", starRefreshDelay);
    if (Engine::Image* icon = divisionIcon.Get())
        icon->gameObject()->SetActive(false);
    const CSV_b_division_temlate::RowPtr newRow = RowOf(m_info.newInfo.csvId);
    // The callbacks keep this copy of the Ref and test it, because the text may be gone when a
    // tween ends.
    Engine::Ref<Engine::Text> name = divisionTxt;
    if (Engine::Text* text = name.Get()) {
        // Without a row for the new division the old name stays.
        const std::string newName = newRow ? newRow->Name : text->GetText();
        DivisionTweens::Play(
            text->gameObject(),
            [name, newName] {
                if (Engine::Text* shown = name.Get()) {
                    // The name is exchanged between two plays of the tweener, the second started
                    // when the first has ended.
                    shown->SetText(newName);
                    DivisionTweens::Play(shown->gameObject(), {}, false, false);
                }
            },
            true, false);
    }
    auto arrived = [this] {
        // Moves m_curRank on to the new division. This must come before the next PlayStarAni,
        // which would otherwise still count in the old one.
        showDivisionIcon(m_info.newInfo, false);
        Invoke("PlayStarAni", divisionEndDelay);
    };
    if (Engine::GameObject* animation = m_deivisionChangeAni.Get())
        DivisionTweens::Play(animation, arrived, true, true);
    else
        arrived();
}

void DivisionChangesUI::delayShowStars()
{
    const int n = GetCurrentNeedStar(m_info.newInfo.csvId);
    // After a drop the new row starts full and loses the remaining stars; after a rise it starts
    // empty and gains them. Dropping into a division of 4 stars shows 4 of 4, rising into it 0 of
    // 4.
    showStarsGroup(m_info.starChange <= 0 ? n : 0, n);
}

void DivisionChangesUI::showStarsGroup(int curStar, int needStar)
{
    // The old row is hidden before its holder is let go, or it would stay visible next to the new
    // one.
    if (m_curStarsGrops)
        m_curStarsGrops->SetVisible(false);
    m_curStarsGrops.reset();
    // A need of 0 or less, as in the top division, has no row of fixed length and uses the single
    // star with a count.
    if (needStar <= 0) {
        if (lastGradeParent)
            m_curStarsGrops = std::make_unique<LastStar>(lastGradeParent.Get());
    } else if (!groupParents.empty()) {
        const int last = static_cast<int>(groupParents.size()) - 1;
        // The first row is for 3 stars: a need of 3 takes entry 0, 4 takes entry 1 and 5 takes
        // entry 2. Smaller needs use the first row, larger ones the last.
        const int entry = std::min(std::max(needStar - 3, 0), last);
        if (Engine::GameObject* row = groupParents[static_cast<std::size_t>(entry)].Get())
            m_curStarsGrops = std::make_unique<StarsGroup>(row);
    }
    if (!m_curStarsGrops)
        return;
    // The stars are set while the row is still hidden, so its earlier state does not show.
    m_curStarsGrops->Reset(curStar);
    m_curStarsGrops->SetVisible(true);
}

void DivisionChangesUI::showDivisionIcon(const DivisionInfo& info, bool init)
{
    // Stored whether or not the id has a row, since the star steps read it from here.
    m_curRank = info;
    Engine::Image* icon = divisionIcon.Get();
    // The first call fills in icon and name and shows the icon; the later call hides it and leaves
    // the name to the tween in PlayNextDivision.
    if (init) {
        if (const CSV_b_division_temlate::RowPtr row = RowOf(info.csvId)) {
            GUI_Tools::IconTool::SetIconByAtlasName(icon, RankIconAtlas, row->Icon);
            GUI_Tools::TextTool::SetText(divisionTxt.Get(), row->Name);
        }
    }
    if (icon != nullptr)
        icon->gameObject()->SetActive(init);
}

void DivisionChangesUI::Continue()
{
    HideWindow();
    // The room type picks the next window; for a type not listed, this one closes and nothing
    // follows.
    switch (DataCenter::UIBlackBoard().SelectedRoomType()) {
    case PbCommon::E_Room_Single:
    case PbCommon::E_Room_AI: GUI_Manager::Instance()->ShowWindowWithName(SettlementWindow); break;
    case PbCommon::E_Room_Team: GUI_Manager::Instance()->ShowWindowWithName(TeamRankWindow); break;
    default: break;
    }
}

void DivisionChangesUI::Skip()
{
    HideWindow();
    ProgressLoading::PL_Manager* loading = ProgressLoading::PL_Manager::Instance();
    if (loading == nullptr) {
        Engine::Debug::LogError("DivisionChangesUI: no loading manager to load \"" + std::string(LobbyScene) + "\"");
        return;
    }
    // Processors left from an earlier loading run are dropped, so this run holds the lobby scene
    // alone.
    loading->ClearProcessors();
    auto scene = std::make_shared<ProgressLoading::PL_AsyncSceneLoader>();
    scene->Prepare(LobbyScene, 0);
    loading->AddProcessor(scene);
    loading->StartProcessors(true);
}

void DivisionChangesUI::test()
{
    if (!isTest)
        return;
    DivisionChangeInfo info;
    info.oldInfo.ReadFromCsv(t_olddata.csvid);
    // The id and the stars are written after ReadFromCsv, so the test's values stand whatever that
    // call fills in.
    info.oldInfo.csvId = t_olddata.csvid;
    info.oldInfo.star = t_olddata.star;
    info.newInfo.ReadFromCsv(t_newdata.csvid);
    info.newInfo.csvId = t_newdata.csvid;
    info.newInfo.star = t_newdata.star;
    info.newInfo.nextRefreshTime = DefaultConfig::GetInt("ExpRefreshTime");
    info.newInfo.expCount = 60;
    info.newInfo.level = 1;
    info.newInfo.addExp = 0;
    info.newInfo.addCoin = 0;
    info.starChange = t_changeStar;
    Init(info);
}

DivisionChanges::TestData Engine::FieldTraits<DivisionChanges::TestData>::Read(const nlohmann::json& j,
                                                                               LoadContext& ctx)
{
    DivisionChanges::TestData data;
    GUI_RecordReader reader(j, ctx, "TestData", {"csvid", "star"});
    reader.Read("csvid", data.csvid);
    reader.Read("star", data.star);
    return data;
}
