#pragma once

#include "core/Event.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Toggle.h"
#include "ui/GUI_GridLayoutGroupHelper.h"
#include "ui/GUI_HorizentalSlipAutoFocus.h"
#include "ui/GUI_LogicObjectPool.h"
#include "ui/GUI_Window.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class GUI_ScrollItem;

// "ModeGuideUI": the paged introduction of the selected room, made of the
// description pages the guide-mode table lists for it. It is shown before a
// solo or practice match and before a team is created, unless the player
// switched it off for that room ("GuideUI_NotShowAgain_" + room id) or the
// room has no pages; leaving it with the end button runs the callbacks of
// OnClose.
class ModeGuideUI : public GUI_Window {
public:
    static constexpr const char* WindowNameOfGuide = "ModeGuideUI";
    static constexpr const char* PageTemplate = "GUI/UIPrefab/ModeGuide_Item";
    static constexpr const char* DescriptionFolder = "GUI/UIPrefab/";
    static constexpr const char* Spliter = "|";
    static constexpr const char* _NotShowGuideAgain = "GuideUI_NotShowAgain_";

    Engine::Ref<Engine::GameObject> guidePicPoint;
    Event<> OnClose;
    Engine::Ref<GUI_GridLayoutGroupHelper> GridLayoutHelper;
    Engine::Ref<GUI_HorizentalSlipAutoFocus> SlipFocus;
    Engine::Ref<Engine::GameObject> EndButtonObject;
    Engine::Ref<Engine::Toggle> NotShowAgain;

    // Runs OnFinish now when the selected room needs no guide; otherwise
    // opens the guide and runs OnFinish when the player leaves it.
    static void CheckModeGuide(std::function<void()> OnFinish);
    // The preference key of a room's switch.
    static std::string NotShowAgainKey(int roomId) { return _NotShowGuideAgain + std::to_string(roomId); }

    void DisplayGuideItem(GUI_ScrollItem* entry);
    void OnNotShowAgainChanged(bool isOn);
    void EndBrowse();

    const std::vector<std::string>& GuideDescriptionArray() const { return _GuideDescriptionArray; }

protected:
    void OnStart() override;
    void OnDestroyed() override;
    void DeclareNeeds(GUI_WindowNeeds& needs) const override;

private:
    // The page object of that description template, made on first use;
    // none for an empty name or a template that cannot be loaded.
    Engine::GameObject* DescriptionOf(const std::string& name);

    std::unique_ptr<GUI_LogicObjectPool> _ModeGuideItemPool;
    std::vector<std::string> _GuideDescriptionArray;
    std::map<std::string, Engine::Ref<Engine::GameObject>> _DescriptionGODic;
    int _GuideId = 0;
};
