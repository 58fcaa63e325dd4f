#include "screens/lobby/MatchingUI.h"

void MatchingUI::OnTeamPlayersChange(const gateproto::TeamList&) {}
