/*
 * Opens, tracks and closes windows by name. Init has to run first, because it loads the table that
 * maps a window name to its class and template. Showing a name reuses the registered window if it
 * is still valid and otherwise builds one from the template. Registered windows are kept in the
 * order they were added, and the last one is the current window; their drawing order is a separate
 * matter, sorted by Order whenever one is added. Hiding goes through the window itself, while the
 * sweeps also drop the record of a window that failed to unregister.
 */
#include "ui/GUI_Manager.h"

#include "assets/AssetManager.h"
#include "data/config/CSV_c_gui_windows.h"
#include "engine/ClassRegistry.h"
#include "engine/Debug.h"
#include "engine/InputField.h"
#include "engine/Template.h"
#include "ui/GUI_IOnTopHandler.h"
#include "ui/GUI_Root.h"
#include "ui/GUI_Tools.h"

#include <algorithm>
#include <exception>

namespace {

// Text made of blanks alone becomes empty.
std::string Trim(const std::string& text)
{
    const char* blanks = " \t\r\n";
    std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string::npos)
        return {};
    std::size_t last = text.find_last_not_of(blanks);
    return text.substr(first, last - first + 1);
}

void LogError(const std::string& line) { Engine::Debug::LogError("GUI_Manager: " + line); }

} // namespace

// DisplayWindow

int GUI_Manager::DisplayWindow::IndexOf(const std::string& name) const
{
    // The index is valid for both lists: names and windows are kept in parallel, so a change to
    // one must be made at the same place in the other.
    auto it = std::find(_DisplayWindowNameList.begin(), _DisplayWindowNameList.end(), name);
    return it == _DisplayWindowNameList.end() ? -1 : static_cast<int>(it - _DisplayWindowNameList.begin());
}

// The result says whether the name is registered, not whether the window lives: it can be true
// with a null window when the object was destroyed, so callers test both.
bool GUI_Manager::DisplayWindow::TryGetWindow(const std::string& name, GUI_Window*& window) const
{
    int index = IndexOf(name);
    window = index < 0 ? nullptr : _DisplayWindowList[static_cast<std::size_t>(index)].Get();
    return index >= 0;
}

bool GUI_Manager::DisplayWindow::HasWindow(const std::string& name) const { return IndexOf(name) >= 0; }

bool GUI_Manager::DisplayWindow::HasWindow(const GUI_Window* window) const
{
    if (window == nullptr)
        return false;
    return std::any_of(_DisplayWindowList.begin(), _DisplayWindowList.end(),
                       [window](const Engine::Ref<GUI_Window>& shown) { return shown.Get() == window; });
}

void GUI_Manager::DisplayWindow::AddWindow(const std::string& name, GUI_Window* window)
{
    _DisplayWindowNameList.push_back(name);
    _DisplayWindowList.emplace_back(window);
    // Only windows that implement the handler are entered, so RemoveWindow can tell by name
    // whether there is anyone to notify.
    if (dynamic_cast<GUI_IOnTopHandler*>(window) != nullptr)
        _OnTopHandlerFastList[name] = window;
}

// Drops the record silently; RemoveWindow is the variant that also notifies the window that is now
// last.
void GUI_Manager::DisplayWindow::Forget(const std::string& name)
{
    int index = IndexOf(name);
    if (index < 0)
        return;
    _DisplayWindowNameList.erase(_DisplayWindowNameList.begin() + index);
    _DisplayWindowList.erase(_DisplayWindowList.begin() + index);
    _OnTopHandlerFastList.erase(name);
}

void GUI_Manager::DisplayWindow::RemoveWindow(const std::string& name)
{
    if (name.empty() || !HasWindow(name))
        return;
    // The entry must be gone before the last name is read. With A and B shown, removing B leaves A
    // last, and A's OnTop is called.
    Forget(name);
    if (_DisplayWindowNameList.empty())
        return;
    auto handler = _OnTopHandlerFastList.find(_DisplayWindowNameList.back());
    if (handler == _OnTopHandlerFastList.end())
        return;
    if (auto* onTop = dynamic_cast<GUI_IOnTopHandler*>(handler->second.Get()))
        onTop->OnTop();
}

bool GUI_Manager::DisplayWindow::OnTop(const std::string& name) const
{
    return !_DisplayWindowNameList.empty() && _DisplayWindowNameList.back() == name;
}

// This is the window added last, which need not be the one with the highest Order; TopWindow
// answers that.
GUI_Window* GUI_Manager::DisplayWindow::_CurrentDisplayWindow() const
{
    return _DisplayWindowList.empty() ? nullptr : _DisplayWindowList.back().Get();
}

std::vector<GUI_Window*> GUI_Manager::DisplayWindow::GetAllWindows() const
{
    std::vector<GUI_Window*> windows;
    windows.reserve(_DisplayWindowList.size());
    // Destroyed windows stay in the result as null, so callers have to check each entry.
    for (const auto& window : _DisplayWindowList)
        windows.push_back(window.Get());
    return windows;
}

void GUI_Manager::DisplayWindow::Refresh()
{
    _DisplayWindowNameList.clear();
    _DisplayWindowList.clear();
    _OnTopHandlerFastList.clear();
}

// GUI_Manager

void GUI_Manager::Init() { Refresh(); }

void GUI_Manager::Refresh()
{
    // Only the records are dropped here; no window is hidden or destroyed.
    _DisplayWindowsDic.Refresh();
    _WindowInfoDic.clear();
    _WaitingQueue.clear();
    LoadWindowInfo();
}

void GUI_Manager::LoadWindowInfo()
{
    _WindowInfoDic.clear();
    for (const auto& row : CSV_c_gui_windows::AllData()) {
        // try_emplace leaves an existing entry untouched, which is why the first row wins.
        auto [it, added] = _WindowInfoDic.try_emplace(row->WindowName,
                                                      GUI_WindowInfo{row->WindowName, row->ClassName, row->PrefabName});
        if (!added)
            LogError(std::string("the window table names \"") + row->WindowName + "\" twice; its first row (template " +
                     it->second.PrefabName + ") is kept");
    }
    CSV_c_gui_windows::Recycle();
}

const GUI_Manager::GUI_WindowInfo* GUI_Manager::FindWindowInfo(const std::string& windowName) const
{
    auto it = _WindowInfoDic.find(windowName);
    return it == _WindowInfoDic.end() ? nullptr : &it->second;
}

GUI_Window* GUI_Manager::ShowWindowWithName(const std::string& windowName, bool hideCurrent)
{
    // The new window is found or built before the current one is hidden, so a name that cannot be
    // loaded leaves the screen as it was.
    GUI_Window* window = FindWindowWithName(windowName, true);
    if (window == nullptr)
        return nullptr;
    if (hideCurrent) {
        GUI_Window* current = _CurShowWindow();
        // Showing the window that is already current must not hide it first.
        if (current != nullptr && current != window)
            HideWindowWithName(current->WindowName());
    }
    window->ShowWindow();
    return window;
}

GUI_Window* GUI_Manager::FindWindowWithName(const std::string& windowName, bool create)
{
    GUI_Window* window = nullptr;
    if (_DisplayWindowsDic.TryGetWindow(windowName, window)) {
        if (window != nullptr && window->ValidWindow())
            return window;
        // Its object went without a hide: forget it, so the name can be
        // shown again.
        _DisplayWindowsDic.Forget(windowName);
    }
    // Loading itself registers nothing, so until the window is registered another call with create
    // set builds a second object.
    return create ? LoadWindowByName(windowName) : nullptr;
}

void GUI_Manager::HideWindowWithName(const std::string& windowName)
{
    GUI_Window* window = nullptr;
    if (!_DisplayWindowsDic.TryGetWindow(windowName, window))
        return;
    // A dead window has nothing left to hide, so only its record goes, and no other window's OnTop
    // is called.
    if (window == nullptr || !window->ValidWindow()) {
        _DisplayWindowsDic.Forget(windowName);
        return;
    }
    window->HideWindow();
}

void GUI_Manager::HideAllWindow()
{
    while (!_DisplayWindowsDic.GetAllDisplayWindow().empty()) {
        // The name is copied because hiding erases the list entry it comes from.
        std::string name = _DisplayWindowsDic.GetAllDisplayWindow().front();
        SweepHide(name);
    }
}

void GUI_Manager::SweepHide(const std::string& windowName)
{
    GUI_Window* found = nullptr;
    _DisplayWindowsDic.TryGetWindow(windowName, found);
    // The hide may destroy the window before it throws. A Ref then reads as null, which
    // ReleaseWindowRes accepts, where a raw pointer would dangle.
    Engine::Ref<GUI_Window> window(found);
    try {
        HideWindowWithName(windowName);
    } catch (const std::exception& error) {
        // One window's hook must not leave the others on screen.
        Engine::Debug::LogException(error, "GUI_Manager: hiding " + windowName);
        ReleaseWindowRes(window.Get());
    }
    _DisplayWindowsDic.Forget(windowName); // a hide that did not unregister must not stop the walk
}

void GUI_Manager::ClearOnUnload()
{
    std::size_t index = 0;
    // The index moves on only past a window that stays, since a removal shifts the next one into
    // its place. With A kept and B, C to go, the index becomes 1, B is removed, and C is then
    // found at 1 too.
    while (index < _DisplayWindowsDic.GetAllDisplayWindow().size()) {
        std::string name = _DisplayWindowsDic.GetAllDisplayWindow()[index];
        GUI_Window* window = nullptr;
        _DisplayWindowsDic.TryGetWindow(name, window);
        if (window != nullptr && window->ValidWindow() && window->isDontDestroyOnLoad) {
            ++index;
            continue;
        }
        SweepHide(name);
    }
}

void GUI_Manager::PushWndToWaitingQueue(const std::string& windowName)
{
    if (!windowName.empty())
        _WaitingQueue.push_back(windowName);
}

void GUI_Manager::ShowWaitingQueue()
{
    while (!_WaitingQueue.empty()) {
        // The name leaves the queue before its window is shown, so one that fails to load is not
        // tried again, and names queued meanwhile are shown in the same run.
        std::string name = _WaitingQueue.front();
        _WaitingQueue.pop_front();
        ShowWindowWithName(name, false);
    }
}

void GUI_Manager::RegistWindow(const std::string& windowName, GUI_Window* window)
{
    // A name that is already registered keeps its window and its place; the second registration is
    // ignored.
    if (windowName.empty() || window == nullptr || _DisplayWindowsDic.HasWindow(windowName))
        return;
    _DisplayWindowsDic.AddWindow(windowName, window);
    SortWindow();
}

void GUI_Manager::UnRegistWindow(const std::string& windowName) { _DisplayWindowsDic.RemoveWindow(windowName); }

// Destroys the object but leaves any record of it, which the caller has to drop.
void GUI_Manager::ReleaseWindowRes(GUI_Window* window)
{
    if (window != nullptr && window->WindowObject() != nullptr)
        Engine::Destroy(window->WindowObject());
}

void GUI_Manager::SortWindow()
{
    std::vector<GUI_Window*> sorted;
    for (GUI_Window* window : _DisplayWindowsDic.GetAllWindows()) {
        if (window != nullptr && window->WindowObject() != nullptr)
            sorted.push_back(window);
    }
    // Stable: windows of equal Order keep the order in which they were shown.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const GUI_Window* a, const GUI_Window* b) { return a->Order < b->Order; });
    // Places are given from 0 upward: windows with Order 0, 5, 0 in the order shown get sibling
    // indices 0, 2, 1.
    for (std::size_t i = 0; i < sorted.size(); ++i)
        sorted[i]->WindowObject()->transform()->SetSiblingIndex(static_cast<int>(i));
}

GUI_Window* GUI_Manager::LoadWindowByName(const std::string& windowName)
{
    // Without a root the window is still built, only with no parent.
    GUI_Root* root = GUI_Root::Instance();
    Engine::GameObject* parent = root != nullptr ? root->GUIRootObject() : nullptr;
    return LoadWindowByName(windowName, parent != nullptr ? parent->transform() : nullptr);
}

GUI_Window* GUI_Manager::LoadWindowByName(const std::string& windowName, Engine::Transform* parent)
{
    // Every failure is logged and returns null. Once the object exists, each failing path also
    // destroys it, so no half-made window is left in the scene.
    const GUI_WindowInfo* info = FindWindowInfo(windowName);
    if (info == nullptr) {
        LogError("no window is named \"" + windowName + "\" in the window table");
        return nullptr;
    }
    const std::string path = FixWindowPath(info->PrefabName);
    auto source = AssetManager::Load<Engine::Template>(path);
    if (!source) {
        LogError("window " + windowName + ": no template at " + path);
        return nullptr;
    }
    Engine::GameObject* object = source->Instantiate();
    if (object == nullptr) {
        LogError("window " + windowName + ": the template " + path + " made no object");
        return nullptr;
    }
    object->SetName(info->PrefabName);

    const std::string className = Trim(info->ClassName);
    Engine::Component* component = nullptr;
    // A component already on the template is preferred, as it carries the fields set there. Only
    // when there is none is the class added, and only if the registry knows it.
    for (const auto& c : object->Components()) {
        if (c->ClassName() == className) {
            component = c.get();
            break;
        }
    }
    if (component == nullptr && Engine::ClassRegistry::Find(className) != nullptr)
        component = object->AddComponent(className);
    // The cast gives null both for a missing component and for a class that is not a window, so
    // one check covers both.
    auto* window = dynamic_cast<GUI_Window*>(component);
    if (window == nullptr) {
        LogError("window " + windowName + ": the class \"" + info->ClassName + "\" makes no window on " + path +
                 "; the object is destroyed");
        Engine::Destroy(object);
        return nullptr;
    }
    // This is checked before the window is named and parented, so an incomplete one never appears
    // under the root.
    std::vector<std::string> missing = window->MissingFromTemplate();
    if (!missing.empty()) {
        std::string list;
        for (const std::string& need : missing)
            list += (list.empty() ? "" : ", ") + need;
        LogError("window " + windowName + ": the template " + path + " lacks what the class " + className +
                 " needs: " + list + "; the object is destroyed");
        Engine::Destroy(object);
        return nullptr;
    }
    window->SetWindowName(windowName);
    if (parent != nullptr)
        GUI_Tools::ObjectTool::AddUIChild(parent->gameObject(), object, false);
    return window;
}

GUI_Window* GUI_Manager::TopWindow() const
{
    GUI_Window* top = nullptr;
    // On equal Order the later window wins, in line with SortWindow: for Orders 1, 3, 3 the third
    // is on top.
    for (GUI_Window* window : _DisplayWindowsDic.GetAllWindows())
        if (window != nullptr && window->WindowObject() != nullptr && (top == nullptr || window->Order >= top->Order))
            top = window;
    return top;
}

bool GUI_Manager::TopWindowTyping() const
{
    const GUI_Window* top = TopWindow();
    if (top == nullptr)
        return false;
    // Only fields under the top window count; a focused field in a window below it gives false.
    for (const Engine::InputField* field : top->gameObject()->GetComponentsInChildren<Engine::InputField>())
        if (field->IsFocused())
            return true;
    return false;
}

void GUI_Manager::OnBackKey()
{
    // The key reaches the top window alone and does nothing when no window is shown.
    if (GUI_Window* top = TopWindow())
        top->OnEscape();
}
