#pragma once

#include "data/config/CSV_b_skin_template.h"

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/PointerEvents.h"
#include "engine/RectTransform.h"
#include "engine/Ref.h"
#include "engine/Text.h"

#include <climits>
#include <string>

// One reward place of the season's king award: the reward's picture and,
// for a skin, a description tip shown while a finger holds the place. The
// tip belongs to the one pointer that pressed first; other pointers neither
// take it nor end it.
class GUI_SeasonKingAwardItem : public Engine::Behaviour,
                                public Engine::IPointerDownHandler,
                                public Engine::IPointerUpHandler {
public:
    static constexpr int NoTouch = INT_MIN;

    Engine::Ref<Engine::Image> KingAwardIcon;
    bool _ShowEffectTip = false;
    Engine::Ref<Engine::RectTransform> TouchArea;
    Engine::Ref<Engine::GameObject> EffectTipObject;
    Engine::Ref<Engine::Text> EffectContent;
    bool _TouchingAwardItem = false;
    int _TouchingId = NoTouch;

    bool ShowEffectTip() const { return _ShowEffectTip; }
    void SetShowEffectTip(bool value) { _ShowEffectTip = value; }
    bool TouchingAwardItem() const { return _TouchingAwardItem; }
    int TouchingId() const { return _TouchingId; }

    virtual void OnPointerDown(const Engine::PointerEventData& eventData) override;
    virtual void OnPointerUp(const Engine::PointerEventData& eventData) override;

    // Shows the place for a reward (type by EAwardType, a skin id or a coin
    // count), its tip hidden.
    void ShowAwardItem(int type, int idOrCount);
    void HideAwardItem();
    void ShowExteriorAward(int skinId);
    void SetExteriorIcon(const CSV_b_skin_template& skin);
    void FillTipContent(const std::string& text);
    void ShowItemEffectInfo(bool show);
};
