#pragma once

// The buttons of a message box.
enum class MessageBoxType : int {
    Confirm = 0,
    ConfirmAndCancell = 1,
    RetryAndCancell = 2,
    ReconnectAndCancell = 3,
    One = 4,
    None = 5,
};
