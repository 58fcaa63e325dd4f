#include "screens/lobby/InvitedTipUI.h"

void InvitedTipUI::AddInvition(const gateproto::InviteFriendNotify&) {}
