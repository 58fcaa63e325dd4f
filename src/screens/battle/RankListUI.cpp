/*
 * Builds the leaderboard's rows once and rewrites them whenever the ranking changes. Awake creates
 * and styles the rows, fills today's row and applies the toggle's state, while OnEnable and
 * OnDisable add and remove RefreshRank as a listener. RefreshRank updates the local player's row
 * even when the list is folded, and the list rows only when it is open, after which FitPanel sizes
 * the panel. These steps share m_rankItems, m_itemHigh and _isShow.
 */
#include "screens/battle/RankListUI.h"

#include "battle/player/Player.h"
#include "battle/player/PlayerManager.h"
#include "core/Messenger.h"
#include "data/DataCenter.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/LayoutGroup.h"
#include "engine/RectTransform.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "engine/Toggle.h"
#include "engine/Transform.h"
#include "ui/GUI_Tools.h"

#include <algorithm>
#include <string>

void RankListUI::Awake()
{
    if (Switch) {
        if (Engine::Transform* background = Switch->transform()->Find("Background"))
            m_switchBackGround = Engine::Ref<Engine::Transform>(background);
    }
    MakeRows();
    // The today row first, so that the first panel height counts it.
    init();
    // _isShow is still false here, so this fills only the local player's row. SetIsShow(false)
    // doesn't refresh, so without this call that row would wait for the next ranking message.
    RefreshRank();
    // The toggle's present state is applied by hand because the listener added below hears only
    // later changes. Without a toggle the list starts folded.
    SetIsShow(Switch ? Switch->IsOn() : false);
    if (Switch)
        Switch->OnValueChanged().Add([this](bool isOn) { SwitchEvent(isOn); }, this);
}

void RankListUI::MakeRows()
{
    if (!RankItemPre || !RankPanel) {
        Engine::Debug::LogError("RankListUI: the template sets no row template RankItemPre or panel RankPanel");
        return;
    }
    for (int i = 0; i < RankMaxNum; ++i) {
        Engine::GameObject* row = RankItemPre->Instantiate(RankPanel->transform());
        RankItem* item = row != nullptr ? row->GetComponent<RankItem>() : nullptr;
        if (item == nullptr) {
            Engine::Debug::LogError("RankListUI: the row template RankItemPre has no RankItem");
            return;
        }
        // One measurement serves for all rows, as they come from the same template; FitPanel
        // multiplies it by the row count.
        if (m_rankItems.empty()) {
            if (auto* rect = row->GetComponent<Engine::RectTransform>())
                m_itemHigh = rect->GetRect().height;
        }
        Colors colors;
        std::shared_ptr<const Engine::Sprite> sprite;
        // A list row keeps its rank for good, so it is styled once here; RefreshRank later
        // replaces only name and value.
        getStyle(i + 1, colors, sprite);
        item->SetStyle(i + 1, colors, sprite);
        m_rankItems.emplace_back(item);
    }
}

void RankListUI::getStyle(int rank, Colors& colors, std::shared_ptr<const Engine::Sprite>& sprite) const
{
    // Ranks count from 1 and the tables from 0. With three Rankcolors, rank 3 takes index 2 and
    // rank 4 gets DefaultColor. The icon table is checked separately, so it may have another
    // length; a rank beyond it gets no sprite, which hides the badge.
    const int i = rank - 1;
    colors = i >= 0 && i < static_cast<int>(Rankcolors.size()) ? Rankcolors[static_cast<std::size_t>(i)] : DefaultColor;
    sprite = i >= 0 && i < static_cast<int>(RankIcons.size()) ? RankIcons[static_cast<std::size_t>(i)] : nullptr;
}

void RankListUI::init()
{
    const std::string name = DataCenter::TodayHighestName();
    if (TodayItemTran) {
        // An empty name means there is no result to show. FitPanel reads this active state to
        // decide whether the row counts towards the height.
        TodayItemTran->gameObject()->SetActive(!name.empty());
        if (!name.empty()) {
            GUI_Tools::TextTool::SetText(TodayBestName.Get(), name);
            GUI_Tools::TextTool::SetText(TodayBestScore.Get(), std::to_string(DataCenter::TodayHighest()));
        }
    }
    if (DataCenter::UIBlackBoard().BattleMode == LevelMode::Guide)
        gameObject()->SetActive(false);
}

void RankListUI::SwitchEvent(bool isOn) { SetIsShow(isOn); }

void RankListUI::SetIsShow(bool value)
{
    // Must be set before RefreshRank runs below, which skips the list rows while this is false.
    _isShow = value;
    if (value) {
        if (m_switchBackGround)
            m_switchBackGround->SetLocalEulerAngles({0.0f, 0.0f, 180.0f});
        if (RankPanel)
            RankPanel->gameObject()->SetActive(true);
        // Ranking changes that arrived while the list was folded didn't reach its rows, so they
        // are brought up to date now.
        RefreshRank();
    } else {
        if (RankPanel)
            RankPanel->gameObject()->SetActive(false);
        if (m_switchBackGround)
            m_switchBackGround->SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
    }
}

void RankListUI::OnEnable()
{
    // Keeps the listener registered at most once, even if enabling is repeated without a disable
    // between.
    if (subscribed_)
        return;
    subscribed_ = true;
    Messenger::AddListener(MessengerType::BattleSortListChange, this, &RankListUI::RefreshRank);
}

void RankListUI::OnDisable()
{
    if (!subscribed_)
        return;
    subscribed_ = false;
    Messenger::RemoveListener(MessengerType::BattleSortListChange, this, &RankListUI::RefreshRank);
}

void RankListUI::RefreshRank()
{
    PlayerManager* roster = PlayerManager::Instance();
    // Gives the reference below something to bind to when there is no roster; the list is then
    // empty and the open list hides its rows.
    static const std::vector<Player*> none;
    const std::vector<Player*>& list = roster != nullptr ? roster->GetSortList() : none;
    Player* local = roster != nullptr ? roster->localPlayer : nullptr;

    if (RankItem* own = OwnItem.Get()) {
        const auto found = local != nullptr ? std::find(list.begin(), list.end(), local) : list.end();
        if (found != list.end()) {
            // The position in the full ranking, not in the visible rows: index 14 gives rank 15
            // even if the list shows ten.
            const int rank = static_cast<int>(found - list.begin()) + 1;
            Colors colors;
            std::shared_ptr<const Engine::Sprite> sprite;
            getStyle(rank, colors, sprite);
            own->SetStyle(rank, colors, sprite);
            own->SetText(local->nickname(), local->sortValue());
        } else {
            // A local player who is missing or not ranked gets rank -1, which empties the row.
            own->SetStyle(-1, DefaultColor, nullptr);
        }
    }
    if (!_isShow)
        return;

    // With 4 players and 10 rows, 4 rows are filled and 6 hidden; with 25 players, the first 10
    // are shown.
    const int n = static_cast<int>(std::min(list.size(), m_rankItems.size()));
    for (int i = 0; i < static_cast<int>(m_rankItems.size()); ++i) {
        RankItem* row = m_rankItems[static_cast<std::size_t>(i)].Get();
        if (row == nullptr)
            continue;
        row->gameObject()->SetActive(i < n);
        if (i < n) {
            const Player* player = list[static_cast<std::size_t>(i)];
            row->SetText(player->nickname(), player->sortValue());
        }
    }
    FitPanel(n);
}

void RankListUI::FitPanel(int rows)
{
    if (!RankPanel)
        return;
    const float spacing = layout ? layout->Spacing : 0.0f;
    float height = 0.0f;
    // Below today's row, each player row adds its own gap; without it, gaps lie only between rows.
    // For 3 rows of 30, spacing 5 and a today row of 40, the height is 40 + 3 * 35 = 145, or 90 +
    // 10 = 100 without it. The max keeps zero rows from giving a negative gap.
    if (TodayItemTran && TodayItemTran->gameObject()->ActiveSelf())
        height = TodayItemTran->GetRect().height + static_cast<float>(rows) * (m_itemHigh + spacing);
    else
        height = static_cast<float>(rows) * m_itemHigh + static_cast<float>(std::max(rows - 1, 0)) * spacing;
    if (layout)
        height += static_cast<float>(layout->Padding.top + layout->Padding.bottom);
    RankPanel->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical, height);
}
