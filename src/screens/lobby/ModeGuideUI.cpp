/*
 * Decides whether the selected room gets its paged guide, and runs that guide while it is open.
 * CheckModeGuide either calls the continuation at once or hands it to OnClose, which EndBrowse
 * fires. OnStart builds the page list and connects the scroll grid, whose entries come back
 * through DisplayGuideItem to receive a pooled page and a cached description object. The
 * preference written by the toggle is what the next CheckModeGuide reads.
 */
#include "screens/lobby/ModeGuideUI.h"

#include "assets/AssetManager.h"
#include "data/DataCenter.h"
#include "data/config/CSV_c_guide_mode.h"
#include "engine/Debug.h"
#include "engine/LayoutGroup.h"
#include "engine/PlayerPrefs.h"
#include "engine/RectTransform.h"
#include "engine/Template.h"
#include "screens/lobby/GUI_ModeGuideItem.h"
#include "ui/GUI_Manager.h"
#include "ui/GUI_ScrollItem.h"
#include "ui/GUI_Tools.h"
#include "ui/GUI_WindowNeeds.h"

#include <algorithm>

namespace {

// The page names of a "|" separated list. An empty piece names no page (it
// would name the template folder itself) and is left out.
std::vector<std::string> PageNames(const std::string& text, const std::string& separator)
{
    // For "a||b" the pieces are "a", "" and "b", and the result is a and b. A trailing separator
    // leaves start at text.size(), which substr still accepts as an empty piece. The separator
    // must not be empty, or start would never advance.
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = text.find(separator, start);
        std::string piece = text.substr(start, at == std::string::npos ? std::string::npos : at - start);
        if (!piece.empty())
            pieces.push_back(std::move(piece));
        if (at == std::string::npos)
            return pieces;
        start = at + separator.size();
    }
}

// The pages lie in one row: the content is as wide as the row.
void FitContentToPages(GUI_GridLayoutGroupHelper& grid, int count)
{
    Engine::RectTransform* content = grid.ContentRect();
    const Engine::GridLayoutGroup* layout = grid.Grid();
    if (content == nullptr || layout == nullptr)
        return;
    // Padding, plus one cell per page, plus a gap between neighbours: padding 20, three cells of
    // 100 and spacing 10 give 20 + 300 + 20 = 340. The max keeps a count of 0 from subtracting a
    // gap.
    const float width = static_cast<float>(layout->Padding.Horizontal()) +
                        static_cast<float>(count) * layout->CellSize.x +
                        static_cast<float>(std::max(count - 1, 0)) * layout->Spacing.x;
    content->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal, width);
}

} // namespace

void ModeGuideUI::CheckModeGuide(std::function<void()> OnFinish)
{
    const int roomId = DataCenter::UIBlackBoard().SelectedRoomId();
    const CSV_c_guide_mode::RowPtr row = CSV_c_guide_mode::FindData(roomId);
    // A list of empty pieces only has no page either.
    if (Engine::PlayerPrefs::GetInt(NotShowAgainKey(roomId), 0) != 0 || !row ||
        PageNames(row->DescriptionPrefabList, Spliter).empty()) {
        if (OnFinish)
            OnFinish();
        return;
    }
    auto* guide = GUI_Manager::Instance()->ShowWindowWithName<ModeGuideUI>(WindowNameOfGuide, false);
    if (guide == nullptr) {
        // Without its window the guide cannot be left, so the mode goes on.
        Engine::Debug::LogError("ModeGuideUI: the guide window could not be shown");
        if (OnFinish)
            OnFinish();
        return;
    }
    // The callback is moved only here, once the window exists, because the failure branch above
    // still needs it.
    if (OnFinish)
        guide->OnClose.Add(std::move(OnFinish));
}

void ModeGuideUI::DeclareNeeds(GUI_WindowNeeds& needs) const
{
    needs.Field("GridLayoutHelper", GridLayoutHelper);
    needs.Field("SlipFocus", SlipFocus);
    needs.Field("EndButtonObject", EndButtonObject);
    needs.Field("NotShowAgain", NotShowAgain);
}

void ModeGuideUI::OnStart()
{
    auto proto = AssetManager::Load<Engine::Template>(PageTemplate);
    if (!proto) {
        Engine::Debug::LogError("ModeGuideUI: no page template \"" + std::string(PageTemplate) + "\"");
        return;
    }
    _ModeGuideItemPool = std::make_unique<GUI_LogicObjectPool>(proto, 2, 1);

    const CSV_c_guide_mode::RowPtr row = CSV_c_guide_mode::FindData(DataCenter::UIBlackBoard().SelectedRoomId());
    // The id is kept for the window's life, so the toggle goes on writing this room's key even if
    // the selection changes later.
    _GuideId = row ? row->Id : DataCenter::UIBlackBoard().SelectedRoomId();
    _GuideDescriptionArray = row ? PageNames(row->DescriptionPrefabList, Spliter) : std::vector<std::string>{};
    _DescriptionGODic.clear();

    if (GUI_GridLayoutGroupHelper* grid = GridLayoutHelper.Get()) {
        // _GuideDescriptionArray must be filled before this point, since DisplayGuideItem takes
        // both the page names and the page count from it. The action is set before FillPage so
        // that it is in place for the entries being filled.
        grid->SetScrollAction([this](GUI_ScrollItem* entry) { DisplayGuideItem(entry); });
        FitContentToPages(*grid, static_cast<int>(_GuideDescriptionArray.size()));
        grid->FillPage(static_cast<int>(_GuideDescriptionArray.size()));
    }
    if (GUI_HorizentalSlipAutoFocus* slip = SlipFocus.Get())
        slip->InitSlip();
    // Without a page to end on (the guide opened for a room without pages),
    // the end button shows at once so that the guide can be left.
    if (_GuideDescriptionArray.empty())
        GUI_Tools::ObjectTool::ActiveObject(EndButtonObject.Get(), true);
    if (Engine::Toggle* toggle = NotShowAgain.Get()) {
        // Loads the stored choice without running the handler, which would only write the same
        // preference back.
        toggle->SetIsOnWithoutNotify(Engine::PlayerPrefs::GetInt(NotShowAgainKey(_GuideId), 0) != 0);
        toggle->OnValueChanged().Add([this](bool isOn) { OnNotShowAgainChanged(isOn); }, this);
    }
}

void ModeGuideUI::OnDestroyed()
{
    // The handler captures this window, so it must be gone from the toggle before the window is.
    if (Engine::Toggle* toggle = NotShowAgain.Get())
        toggle->OnValueChanged().RemoveOwner(this);
    // Contents given back by their pages are no longer below the window.
    for (auto& [name, content] : _DescriptionGODic)
        if (Engine::GameObject* object = content.Get())
            Engine::Destroy(object);
    _DescriptionGODic.clear();
}

Engine::GameObject* ModeGuideUI::DescriptionOf(const std::string& name)
{
    if (name.empty())
        return nullptr;
    // A failed load is stored as null and found here too, so its error is logged once per name and
    // not at every scroll. A name listed twice yields the same object.
    if (auto found = _DescriptionGODic.find(name); found != _DescriptionGODic.end())
        return found->second.Get();
    Engine::GameObject* content = nullptr;
    // The resource loader refuses names that lead out of the template folder.
    if (auto source = AssetManager::Load<Engine::Template>(DescriptionFolder + name)) {
        content = source->Instantiate();
        GUI_Tools::LirnBehaviourTool::DisableRaycast(content);
    } else {
        Engine::Debug::LogError("ModeGuideUI: no description page \"" + name + "\"");
    }
    _DescriptionGODic[name] = content;
    return content;
}

void ModeGuideUI::DisplayGuideItem(GUI_ScrollItem* entry)
{
    if (entry == nullptr)
        return;
    const int count = static_cast<int>(_GuideDescriptionArray.size());
    const int index = entry->LogicIndex();
    // An index outside the list leaves the entry without a page.
    if (_ModeGuideItemPool && index >= 0 && index < count) {
        if (auto* page = dynamic_cast<GUI_ModeGuideItem*>(_ModeGuideItemPool->GetOneLogicComponent())) {
            entry->SetTarget(page);
            Engine::GameObject* content = DescriptionOf(_GuideDescriptionArray[static_cast<std::size_t>(index)]);
            // The button actions hold their own handle and look the component up at each press, so
            // they do not depend on this window and do nothing when the handle is empty.
            Engine::Ref<GUI_HorizentalSlipAutoFocus> slip = SlipFocus;
            // The last two arguments mark the first and the last page: of three pages, index 0
            // gives true and false, index 2 false and true. A single page is both.
            page->ShowModeItem(
                content,
                [slip] {
                    if (GUI_HorizentalSlipAutoFocus* s = slip.Get())
                        s->FocusOnPreItem();
                },
                [slip] {
                    if (GUI_HorizentalSlipAutoFocus* s = slip.Get())
                        s->FocusOnPostItem();
                },
                index == 0, index + 1 == count);
        }
    }
    // Follows the entry displayed latest: with three pages, index 2 shows the button and index 1
    // hides it again.
    GUI_Tools::ObjectTool::ActiveObject(EndButtonObject.Get(), index + 1 == count);
}

void ModeGuideUI::OnNotShowAgainChanged(bool)
{
    // The state is read from the toggle, not from the argument; without a toggle 0 is stored,
    // which keeps the guide showing.
    const Engine::Toggle* toggle = NotShowAgain.Get();
    Engine::PlayerPrefs::SetInt(NotShowAgainKey(_GuideId), toggle != nullptr && toggle->IsOn() ? 1 : 0);
}

void ModeGuideUI::EndBrowse()
{
    // Hidden before the callbacks run, so whatever they open does not meet the guide still
    // showing.
    HideWindow();
    OnClose.Invoke();
}
