#pragma once

namespace ProgressLoading {

// The loading window as the pipeline sees it. The window layer's loading
// window implements it and hands itself to PL_Manager::SetLoadingUI when it
// is enabled.
class ILoadingWindow {
public:
    virtual ~ILoadingWindow() = default;
    // Destroys the background of the current run, if there is one.
    virtual void RemoveBackground() = 0;
};

} // namespace ProgressLoading
