#pragma once

#include "core/Singleton.h"
#include "engine/Ref.h"
#include "ui/GUI_Window.h"

#include <deque>
#include <map>
#include <string>
#include <vector>

namespace Engine {
class Transform;
}
class GUI_IOnTopHandler;

// The window manager: makes windows by window name from the window table
// ("c_gui_windows": window name, component class, template below
// "GUI/UIPrefab/"), keeps the shown windows in the order they were shown
// (the last is the current window), orders their drawing by Order, hides
// them (hiding destroys the window) and sweeps them when a scene unloads.
// Main thread only.
class GUI_Manager : public Singleton<GUI_Manager> {
public:
    // One row of the window table.
    struct GUI_WindowInfo {
        std::string WindowName;
        std::string ClassName;
        std::string PrefabName;
    };

    // The shown windows: names and windows in the order they were shown,
    // and the windows among them that want OnTop.
    class DisplayWindow {
    public:
        // The shown window of that name (none when its object is gone).
        bool TryGetWindow(const std::string& name, GUI_Window*& window) const;
        bool HasWindow(const std::string& name) const;
        bool HasWindow(const GUI_Window* window) const;
        void AddWindow(const std::string& name, GUI_Window* window);
        // Removes the name and its window; then the new current window, if
        // it wants OnTop, is told. Nothing for an empty or unknown name.
        void RemoveWindow(const std::string& name);
        // Removes the name without telling anyone (its window is gone).
        void Forget(const std::string& name);
        bool OnTop(const std::string& name) const;
        GUI_Window* _CurrentDisplayWindow() const;
        const std::vector<std::string>& GetAllDisplayWindow() const { return _DisplayWindowNameList; }
        std::vector<GUI_Window*> GetAllWindows() const;
        void Refresh();

    private:
        int IndexOf(const std::string& name) const;

        std::vector<std::string> _DisplayWindowNameList;
        std::vector<Engine::Ref<GUI_Window>> _DisplayWindowList;
        std::map<std::string, Engine::Ref<GUI_Window>> _OnTopHandlerFastList;
    };

    // Reads the window table (start-up); the same as Refresh.
    void Init();
    // Forgets every shown window and waiting name, then reads the table again.
    void Refresh();
    // One GUI_WindowInfo per table row, in row order; a repeated window name
    // is logged and its first row kept. Releases the table's rows after.
    void LoadWindowInfo();

    // Shows the window of that name, making it from its template when it
    // is not shown; none when no window results. With hideCurrent, the
    // current window (when another) is hidden first.
    GUI_Window* ShowWindowWithName(const std::string& windowName, bool hideCurrent = false);
    template <class T>
    T* ShowWindowWithName(const std::string& windowName, bool hideCurrent = false)
    {
        return dynamic_cast<T*>(ShowWindowWithName(windowName, hideCurrent));
    }
    // The shown window of that name; when none is shown and create is set,
    // a new window made from the template (not shown until ShowWindow).
    GUI_Window* FindWindowWithName(const std::string& windowName, bool create = false);
    template <class T>
    T* FindWindowWithName(const std::string& windowName, bool create = false)
    {
        return dynamic_cast<T*>(FindWindowWithName(windowName, create));
    }
    // Hides the shown window of that name; nothing when none is shown.
    void HideWindowWithName(const std::string& windowName);
    // Hides every shown window, first shown first.
    void HideAllWindow();
    // The scene-unload sweep: hides every shown window not marked
    // isDontDestroyOnLoad.
    void ClearOnUnload();

    GUI_Window* _CurShowWindow() const { return _DisplayWindowsDic._CurrentDisplayWindow(); }
    // The shown window drawn above the others: the highest Order, the later
    // shown of equal ones; none when nothing is shown.
    GUI_Window* TopWindow() const;
    // Whether one of the top window's text fields is being typed in.
    bool TopWindowTyping() const;
    // The back key (Escape): the top window's OnEscape.
    void OnBackKey();
    bool OnTop(const std::string& windowName) const { return _DisplayWindowsDic.OnTop(windowName); }

    // Names to show when a loading run ends; an empty name is ignored.
    void PushWndToWaitingQueue(const std::string& windowName);
    void ShowWaitingQueue();

    // Called by GUI_Window when it shows and hides.
    void RegistWindow(const std::string& windowName, GUI_Window* window);
    void UnRegistWindow(const std::string& windowName);
    // Destroys the window's object (at the end of the frame).
    void ReleaseWindowRes(GUI_Window* window);

    static std::string FixWindowPath(const std::string& name) { return "GUI/UIPrefab/" + name; }

    // A new window, not shown, below the window root (or the given parent);
    // none (logged) for an unknown name, a missing template, a class that
    // makes no window, or a template that lacks what its class needs.
    GUI_Window* LoadWindowByName(const std::string& windowName);
    GUI_Window* LoadWindowByName(const std::string& windowName, Engine::Transform* parent);

    // Read-only views for the layers above and for tests.
    const DisplayWindow& DisplayedWindows() const { return _DisplayWindowsDic; }
    const GUI_WindowInfo* FindWindowInfo(const std::string& windowName) const;
    const std::deque<std::string>& WaitingQueue() const { return _WaitingQueue; }

private:
    friend class Singleton<GUI_Manager>;
    GUI_Manager() = default;

    void SortWindow();
    // Hides for the sweeps: a window whose hooks throw is logged, destroyed
    // and forgotten, and the sweep goes on.
    void SweepHide(const std::string& windowName);

    std::map<std::string, GUI_WindowInfo> _WindowInfoDic;
    std::deque<std::string> _WaitingQueue;
    DisplayWindow _DisplayWindowsDic;
};
