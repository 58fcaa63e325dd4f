#pragma once

#include "ui/GUI_Window.h"

#include "quorveldb/quorveldb.pb.h"

// The end award of a finished season.
class GUI_SeasonAwardAlertUI : public GUI_Window {
public:
    const quorveldb::Season& FinishedSeason() const { return _FinishedSeason; }
    void SetFinishedSeason(const quorveldb::Season& season) { _FinishedSeason = season; }
    void RefreshAwardInfo();
    void RefreshPreSeasonInfo();
    void RefreshPostSeasonInfo();

private:
    quorveldb::Season _FinishedSeason;
};
