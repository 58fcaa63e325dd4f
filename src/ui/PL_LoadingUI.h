#pragma once

#include <cstdint>
#include <string>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "shell/ILoadingWindow.h"
#include "shell/LoadingIndex.h"
#include "shell/PL_Manager.h"
#include "ui/GUI_Window.h"

namespace ProgressLoading {

// The loading window: a progress bar and its text over the background of
// the run, shown by the loading manager for the length of a run. It survives
// scene changes while it is shown. While enabled it follows the manager's
// start and progress events. The bar, the text and the background are each
// optional: what is missing is left out.
class PL_LoadingUI : public GUI_Window, public ILoadingWindow {
public:
    std::string LoadingTextFormat = "Loading:{0}%";
    Engine::Ref<Engine::Slider> _ProgressBar;
    Engine::Ref<Engine::Text> text;
    Engine::Ref<Engine::GameObject> background; // the background of the current run

    // Destroys the background, if there is one.
    void RemoveBackground() override;
    void OnClose() { RemoveBackground(); }

    // The format with the whole percent of p (truncated) in place of "{0}":
    // "Loading:0%" at 0.005, "Loading:99%" at 0.999, "Loading:100%" at 1.
    static std::string ProgressText(const std::string& format, float p);

protected:
    void OnAwake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnStartLoading(LoadingIndex index);
    void OnProgressChanged(float p);
    void SetProgress(float p);

    Engine::Ref<PL_Manager> subscribed_;
    std::uint64_t progressToken_ = 0;
    std::uint64_t startToken_ = 0;
};

} // namespace ProgressLoading
