#pragma once

// A window that wants to know when it becomes the current window again
// because the window shown after it was hidden.
class GUI_IOnTopHandler {
public:
    virtual ~GUI_IOnTopHandler() = default;
    virtual void OnTop() = 0;
};
