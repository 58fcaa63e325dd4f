#pragma once

// The pages of the friends window: the friend list, the friend
// applications, and the friend list in removal mode. 0 is no page yet.
enum class E_GUI_Social_PageType : int {
    CurrentFriend = 1,
    NewFriend = 2,
    RemoveFriend = 4,
};
