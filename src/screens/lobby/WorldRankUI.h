#pragma once

#include "data/RankInfo.h"
#include "ui/ExtrScrollView.h"
#include "ui/GUI_Window.h"

#include "engine/Button.h"
#include "engine/Ref.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "engine/Toggle.h"

#include "PbCommon/PbCommon.pb.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The world ranking ("WorldRankUI") in five categories, one tab each. A
// category is asked from the gate server the first time it is shown and
// kept for as long as the window lives; a request that fails to arrive
// offers a retry.
class WorldRankUI : public GUI_Window {
public:
    static constexpr std::uint32_t RankInfoCommand = 535;
    static constexpr int RankTypeCount = 5;

    Engine::Ref<Engine::Button> closeBnt;
    Engine::Ref<Engine::Toggle> divisionBnt;
    Engine::Ref<Engine::Toggle> breakBnt;
    Engine::Ref<Engine::Toggle> scoreBnt;
    Engine::Ref<Engine::Toggle> killBnt;
    Engine::Ref<Engine::Toggle> crownBnt;
    Engine::Ref<Engine::Text> valueText;
    Engine::Ref<ExtrScrollView> scroll;
    std::shared_ptr<Engine::Template> divisionItemPre;
    std::shared_ptr<Engine::Template> comItemPre;
    PbCommon::ERankType m_curRankType = PbCommon::E_Rank_Division;
    std::vector<std::vector<RankInfo>> m_tmpData;
    std::vector<std::string> m_bntStr;

    // The shown category's entry at that position, none past its end.
    const RankInfo* GetRankInfo(int index) const;
    void ToRank(PbCommon::ERankType type, bool force);
    void ShowRank();
    int getDataNum(PbCommon::ERankType type) const;
    void SendRequest(PbCommon::ERankType type);
    void ReceiveData();
    void OnSendProtocolError(const std::vector<std::uint32_t>& commands);
    void OnConfirmRetryGetRankInfo();
    void OnCancelRetryGetRankInfo();
    void Close();

protected:
    void OnAwake() override;
    void OnEnable() override;
    void OnDisable() override;
    void DeclareNeeds(GUI_WindowNeeds& needs) const override;

private:
    // The category's cache, none for a value outside the five.
    std::vector<RankInfo>* Cache(PbCommon::ERankType type);
    const std::vector<RankInfo>* Cache(PbCommon::ERankType type) const;
    void OnTab(Engine::Toggle* tab, PbCommon::ERankType type);

    ExtrScrollView::ItemIds ids_;
};
