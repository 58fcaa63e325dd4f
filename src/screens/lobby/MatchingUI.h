#pragma once

#include "ui/GUI_Window.h"

#include "gateproto/gateproto.pb.h"

// The room of a team before a team match.
class MatchingUI : public GUI_Window {
public:
    void OnTeamPlayersChange(const gateproto::TeamList& list);
};
