/*
 * Runs the world ranking window: a tab picks a category, and its list is shown from a per-category
 * cache or requested from the server. ToRank makes that choice, ReceiveData stores an arriving
 * list, and ShowRank hands the scroll view a list of indices. The rows then call GetRankInfo with
 * such an index, which reads the cache of the current category. A failed request leads to a
 * message box that either sends it again or closes the window.
 */
#include "screens/lobby/WorldRankUI.h"

#include "screens/lobby/WaitingUI.h"

#include "data/DataCenter.h"
#include "data/config/TextLocalization.h"
#include "network/NetworkManager.h"
#include "ui/GUI_MessageManager.h"
#include "ui/GUI_WindowNeeds.h"

#include "engine/Debug.h"

#include "gateproto/gateproto.pb.h"

#include <algorithm>
#include <numeric>

void WorldRankUI::DeclareNeeds(GUI_WindowNeeds& needs) const
{
    needs.Field("closeBnt", closeBnt);
    needs.Field("divisionBnt", divisionBnt);
    needs.Field("breakBnt", breakBnt);
    needs.Field("scoreBnt", scoreBnt);
    needs.Field("killBnt", killBnt);
    needs.Field("crownBnt", crownBnt);
    needs.Field("scroll", scroll);
}

void WorldRankUI::OnAwake()
{
    // The tabs are set before OnTab attaches their listeners, so these calls do not reach ToRank.
    divisionBnt->SetIsOn(true);
    breakBnt->SetIsOn(false);
    scoreBnt->SetIsOn(false);
    killBnt->SetIsOn(false);
    crownBnt->SetIsOn(false);
    m_tmpData.assign(RankTypeCount, {});
    m_bntStr.assign(RankTypeCount, {});
    // ShowRank picks a heading by the category's value minus one, so the order here is tied to the
    // numbering of PbCommon::ERankType.
    const char* headings[RankTypeCount] = {"Division", "Break", "Score", "Star", "Kill"};
    for (int i = 0; i < RankTypeCount; ++i)
        m_bntStr[static_cast<std::size_t>(i)] = TextLocalization::GetLocalizationText(headings[i]);
    // force skips the same-category test, so the first load happens whatever m_curRankType starts
    // as.
    ToRank(PbCommon::E_Rank_Division, true);
    closeBnt->OnClick().Add([this] { Close(); }, this);
    OnTab(breakBnt.Get(), PbCommon::E_Rank_Break);
    OnTab(scoreBnt.Get(), PbCommon::E_Rank_Score);
    OnTab(divisionBnt.Get(), PbCommon::E_Rank_Division);
    OnTab(killBnt.Get(), PbCommon::E_Rank_Kill);
    OnTab(crownBnt.Get(), PbCommon::E_Rank_Crown);
}

void WorldRankUI::OnTab(Engine::Toggle* tab, PbCommon::ERankType type)
{
    tab->OnValueChanged().Add(
        [this, type](bool isOn) {
            // Changing tabs also reports the old one going off; only the one going on may switch
            // the category.
            if (isOn)
                ToRank(type, false);
        },
        this);
}

void WorldRankUI::OnEnable()
{
    DataCenter::OnGetRankInfo.Add([this] { ReceiveData(); }, this);
    Network::NetworkManager::OnSendProtocolError.Add(
        [this](const std::vector<std::uint32_t>& commands) { OnSendProtocolError(commands); }, this);
}

void WorldRankUI::OnDisable()
{
    DataCenter::OnGetRankInfo.RemoveOwner(this);
    Network::NetworkManager::OnSendProtocolError.RemoveOwner(this);
}

std::vector<RankInfo>* WorldRankUI::Cache(PbCommon::ERankType type)
{
    // Category values start at 1 and the cache at 0: value 1 uses slot 0, and value 0 gives -1 and
    // so null.
    const int index = static_cast<int>(type) - 1;
    if (index < 0 || index >= static_cast<int>(m_tmpData.size()))
        return nullptr;
    return &m_tmpData[static_cast<std::size_t>(index)];
}

const std::vector<RankInfo>* WorldRankUI::Cache(PbCommon::ERankType type) const
{
    // The non-const overload changes nothing itself, and its result becomes const again on return.
    return const_cast<WorldRankUI*>(this)->Cache(type);
}

int WorldRankUI::getDataNum(PbCommon::ERankType type) const
{
    const std::vector<RankInfo>* cache = Cache(type);
    return cache != nullptr ? static_cast<int>(cache->size()) : 0;
}

const RankInfo* WorldRankUI::GetRankInfo(int index) const
{
    const std::vector<RankInfo>* cache = Cache(m_curRankType);
    if (cache == nullptr || index < 0 || index >= static_cast<int>(cache->size()))
        return nullptr;
    return &(*cache)[static_cast<std::size_t>(index)];
}

void WorldRankUI::ToRank(PbCommon::ERankType type, bool force)
{
    if (!force && type == m_curRankType)
        return;
    // Rows look up their index in the current category, so the old rows are cleared before
    // m_curRankType changes.
    if (ExtrScrollView* view = scroll.Get())
        view->Clear();
    m_curRankType = type;
    // An empty list counts as not loaded, so returning to such a category asks the server again.
    if (getDataNum(type) > 0)
        ShowRank();
    else
        SendRequest(type);
}

void WorldRankUI::ShowRank()
{
    ExtrScrollView* view = scroll.Get();
    if (view == nullptr)
        return;
    const auto& pre = m_curRankType == PbCommon::E_Rank_Division ? divisionItemPre : comItemPre;
    const int index = static_cast<int>(m_curRankType) - 1;
    if (Engine::Text* heading = valueText.Get(); heading != nullptr && index >= 0 && index < RankTypeCount)
        heading->SetText(m_bntStr[static_cast<std::size_t>(index)]);
    // The ids are plain list positions: three entries give 0, 1, 2.
    ids_ = std::make_shared<std::vector<int>>(static_cast<std::size_t>(getDataNum(m_curRankType)));
    std::iota(ids_->begin(), ids_->end(), 0);
    view->ResetScroll(ids_, pre, this);
}

void WorldRankUI::SendRequest(PbCommon::ERankType type)
{
    auto request = std::make_shared<gateproto::RankInfoReq>();
    request->set_session_id(DataCenter::sessionId);
    request->set_type(static_cast<std::uint32_t>(type));
    Network::NetworkManager::SendRequest(DataCenter::protocolDataType, request, true);
}

void WorldRankUI::ReceiveData()
{
    const RankListInfo& list = DataCenter::rankListData();
    std::vector<RankInfo>* cache = Cache(list.rankType);
    if (cache == nullptr) {
        Engine::Debug::LogWarning("WorldRankUI: a ranking of unknown category " +
                                  std::to_string(static_cast<int>(list.rankType)));
        return;
    }
    *cache = list.rankList;
    // An answer for a category the player has since left is cached but not drawn.
    if (list.rankType == m_curRankType)
        ShowRank();
}

void WorldRankUI::OnSendProtocolError(const std::vector<std::uint32_t>& commands)
{
    // The event reports failed commands in general, so those without the ranking request are
    // ignored.
    if (std::find(commands.begin(), commands.end(), RankInfoCommand) == commands.end())
        return;
    WaitingUI::ForeceRemove();
    // The box can outlive this window, so its callbacks hold a Ref and test it instead of
    // capturing this.
    Engine::Ref<WorldRankUI> self(this);
    GUI_MessageManager::Instance()->ShowMessage(
        TextLocalization::GetLocalizationText("GetRankInfoFaild"), MessageBoxType::ConfirmAndCancell,
        [self] {
            if (WorldRankUI* window = self.Get())
                window->OnConfirmRetryGetRankInfo();
        },
        [self] {
            if (WorldRankUI* window = self.Get())
                window->OnCancelRetryGetRankInfo();
        });
}

// Asks for the category current at the time of the click, which may differ from the one that
// failed.
void WorldRankUI::OnConfirmRetryGetRankInfo() { SendRequest(m_curRankType); }

void WorldRankUI::OnCancelRetryGetRankInfo() { Close(); }

void WorldRankUI::Close() { HideWindow(); }
