#pragma once

// The kind of a message; also the number of its waiting queue.
enum class EMessageType : int {
    MESSAGE_TYPE_COMMON = 1,             // a plain tip (GUI_MessageTip)
    MESSAGE_TYPE_SUCCESS = 2,            // drawn by no window
    MESSAGE_TYPE_ERROR = 3,              // an error tip (GUI_ErrorTip)
    MESSAGE_TYPE_CONFIRM_AND_CANCEL = 4, // a message box (GUI_MessageBox)
    NONE = 5,                            // never shown
};
