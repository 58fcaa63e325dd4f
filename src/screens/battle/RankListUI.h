#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "screens/battle/RankItem.h"

#include <memory>
#include <vector>

namespace Engine {
class RectTransform;
class Sprite;
class Template;
class Text;
class Toggle;
class Transform;
class VerticalLayoutGroup;
} // namespace Engine

// The battle screen's fold-out leaderboard: the first RankMaxNum players of
// the ranking, the local player's own row with its true rank, and today's
// best result. It follows the ranking's changes while enabled; a toggle
// folds the list in and out. Hidden as a whole in the tutorial.
class RankListUI : public Engine::Behaviour {
public:
    using Colors = RankItem::Colors;

    // Set on the template.
    std::vector<Colors> Rankcolors; // ranks 1, 2, 3, ... by index
    Colors DefaultColor;            // every rank beyond Rankcolors
    std::vector<std::shared_ptr<const Engine::Sprite>> RankIcons;
    int RankMaxNum = 10;
    Engine::Ref<Engine::Toggle> Switch;
    Engine::Ref<Engine::RectTransform> RankPanel;
    Engine::Ref<Engine::Text> TodayBestName;
    Engine::Ref<Engine::Text> TodayBestScore;
    Engine::Ref<Engine::RectTransform> TodayItemTran;
    std::shared_ptr<Engine::Template> RankItemPre; // a RankItem row
    Engine::Ref<RankItem> OwnItem;
    Engine::Ref<Engine::VerticalLayoutGroup> layout;

    std::vector<Engine::Ref<RankItem>> m_rankItems;
    float m_itemHigh = 0.0f;
    Engine::Ref<Engine::Transform> m_switchBackGround;

    void RefreshRank();
    bool isShow() const { return _isShow; }
    void SetIsShow(bool value);
    void SwitchEvent(bool isOn);
    // The colours and badge of a rank (1 the first).
    void getStyle(int rank, Colors& colors, std::shared_ptr<const Engine::Sprite>& sprite) const;
    // Today's best row; the whole leaderboard leaves the tutorial.
    void init();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void MakeRows();
    void FitPanel(int rows);

    bool _isShow = false;
    bool subscribed_ = false;
};
