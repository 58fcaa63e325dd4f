#pragma once

#include "ui/GUI_Window.h"

#include "gateproto/gateproto.pb.h"

// The prompt of a friend's invitation into a team.
class InvitedTipUI : public GUI_Window {
public:
    void AddInvition(const gateproto::InviteFriendNotify& notify);
};
