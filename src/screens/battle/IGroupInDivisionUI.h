#pragma once

#include <functional>

// A display of the stars of one division in the division change window.
class IGroupInDivisionUI {
public:
    using Callback = std::function<void()>;

    virtual ~IGroupInDivisionUI() = default;
    // Shows curStar stars lit.
    virtual void Reset(int curStar) = 0;
    virtual void SetVisible(bool visible) = 0;
    // Starts the effect of a change by dif and runs callback when it has
    // ended; false (and the callback is not run) when the display cannot
    // take the change.
    virtual bool StarEffect(Callback callback, int dif) = 0;
};
