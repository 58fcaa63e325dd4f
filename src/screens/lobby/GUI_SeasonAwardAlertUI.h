#pragma once

#include "ui/GUI_Window.h"

#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/Text.h"

#include "PbCommon/PbCommon.pb.h"
#include "quorveldb/quorveldb.pb.h"

// The end award of a finished season ("SeasonAwardAlertUI"): the season,
// the division held at its end and the one after the reset, the coins, and
// the claim button. Claimed seasons give way to the next finished one; the
// window hides after the last.
class GUI_SeasonAwardAlertUI : public GUI_Window {
public:
    Engine::Ref<Engine::Text> PreSeasonId;
    Engine::Ref<Engine::Image> PreRankTitleIcon;
    Engine::Ref<Engine::Text> PreRankName;
    Engine::Ref<Engine::Image> PostRankTitleIcon;
    Engine::Ref<Engine::Text> PostRankName;
    Engine::Ref<Engine::Text> AwardCount;

    const quorveldb::Season& FinishedSeason() const { return _FinishedSeason; }
    void SetFinishedSeason(const quorveldb::Season& season) { _FinishedSeason = season; }
    void ShowFinishedSeason(const quorveldb::Season& season);
    void RefreshAwardInfo();
    void RefreshPreSeasonInfo();
    void RefreshPostSeasonInfo();
    void RefreshUIInfo();
    void TryGetAward();
    void OnGetNormalAward(PbCommon::ESeasonAwardType type);
    void GotAward();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void DeclareNeeds(GUI_WindowNeeds& needs) const override;

private:
    quorveldb::Season _FinishedSeason;
};
