/*
 * Shows loading progress by listening to the loading manager while the window is enabled. The
 * start event swaps the background and sets the bar to zero; progress events then move the bar and
 * rewrite the label through SetProgress. The tokens from OnEnable are handed back in OnDisable to
 * the same manager.
 */
#include "ui/PL_LoadingUI.h"

#include <cmath>

#include "assets/AssetManager.h"
#include "data/config/CSV_c_loading_background.h"
#include "engine/Debug.h"
#include "engine/Template.h"

namespace ProgressLoading {

void PL_LoadingUI::OnAwake() { isDontDestroyOnLoad = true; }

void PL_LoadingUI::OnEnable()
{
    PL_Manager* manager = PL_Manager::Instance();
    if (manager == nullptr)
        return;
    // Remembers which manager issued the tokens, since they mean nothing to another instance.
    subscribed_ = Engine::Ref<PL_Manager>(manager);
    progressToken_ = manager->SendProgressChangedMsg.Add([this](float p) { OnProgressChanged(p); }, this);
    startToken_ = manager->SendStartMsg.Add([this](LoadingIndex index) { OnStartLoading(index); }, this);
    manager->SetLoadingUI(this);
}

void PL_LoadingUI::OnDisable()
{
    // An empty reference means there is no manager left to unsubscribe from; the tokens are
    // cleared either way.
    if (PL_Manager* manager = subscribed_.Get()) {
        manager->SendProgressChangedMsg.Remove(progressToken_);
        manager->SendStartMsg.Remove(startToken_);
    }
    subscribed_ = nullptr;
    progressToken_ = 0;
    startToken_ = 0;
}

void PL_LoadingUI::RemoveBackground()
{
    // Out of sight at once: its destruction waits for the end of the frame.
    if (Engine::GameObject* old = background.Get()) {
        old->SetActive(false);
        Engine::Destroy(old);
    }
    background = nullptr;
}

void PL_LoadingUI::OnStartLoading(LoadingIndex index)
{
    // Comes before any lookup, so a run with no index, row or template does not keep the previous
    // background.
    RemoveBackground();
    if (index != LoadingIndex::None) {
        const std::string key = LoadingIndexName(index);
        auto row = CSV_c_loading_background::FindData(key);
        if (!row) {
            Engine::Debug::LogWarning("PL_LoadingUI: no loading background row \"" + key + "\"");
        } else if (auto source = AssetManager::Load<Engine::Template>("GUI/UIPrefab/" + row->PrefabName)) {
            if (Engine::GameObject* made = source->Instantiate(transform())) {
                // The first sibling is drawn behind the others, which keeps the bar and text
                // visible over the background.
                made->transform()->SetAsFirstSibling();
                background = made;
            }
        } else {
            Engine::Debug::LogWarning("PL_LoadingUI: no loading background template \"GUI/UIPrefab/" + row->PrefabName +
                                      "\"");
        }
    }
    if (_ProgressBar)
        SetProgress(0.0f);
}

void PL_LoadingUI::OnProgressChanged(float p)
{
    // SetProgress uses the bar unchecked, so its callers test it; without a bar the label is not
    // updated either.
    if (_ProgressBar)
        SetProgress(p);
}

void PL_LoadingUI::SetProgress(float p)
{
    _ProgressBar->SetValue(p);
    if (Engine::Text* label = text.Get())
        label->SetText(ProgressText(LoadingTextFormat, p));
}

std::string PL_LoadingUI::ProgressText(const std::string& format, float p)
{
    float percent = p * 100.0f;
    // Truncated toward zero; a value no int holds (not a number, or a step
    // far beyond 1) is kept within the int range instead of overflowing.
    int whole = 0;
    // 2147483520 is the largest float below 2 to the power 31, so whatever reaches the cast fits
    // an int. A p of 0.999 gives about 99.9 and is cut to 99.
    if (std::isnan(percent))
        whole = 0;
    else if (percent >= 2147483520.0f)
        whole = 2147483520;
    else if (percent <= -2147483520.0f)
        whole = -2147483520;
    else
        whole = static_cast<int>(percent);
    const std::string number = std::to_string(whole);
    std::string result;
    std::size_t start = 0;
    // Searching resumes after each placeholder in the format. For "Loading:{0}%" the match is at
    // 8, the number is added, and copying goes on from 11 with "%".
    for (std::size_t at = format.find("{0}"); at != std::string::npos; at = format.find("{0}", start)) {
        result.append(format, start, at - start);
        result += number;
        start = at + 3;
    }
    result.append(format, start, std::string::npos);
    return result;
}

} // namespace ProgressLoading
