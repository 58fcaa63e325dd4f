/*
 * Drives a window's life by calling the subclass hooks around the engine callbacks and the
 * manager's registration. Awake checks the template's needs once, and a failed check silences
 * OnAwake, OnStart, OnUpdate and OnDestroyed. Showing and hiding share _visual with Update, which
 * uses it to announce the first frame.
 */
#include "ui/GUI_Window.h"

#include "engine/Debug.h"
#include "ui/GUI_Manager.h"
#include "ui/GUI_WindowNeeds.h"

namespace {

void LogSound(const std::string& sound) { Engine::Debug::Log("window sound " + sound + " (no audio registered)"); }

} // namespace

std::function<void(const std::string&)> GUI_Window::SoundPlayer = LogSound;

void GUI_Window::ResetSoundPlayer() { SoundPlayer = LogSound; }

void GUI_Window::ShowWindow()
{
    if (!_WindowObject)
        _WindowObject = gameObject();
    PreShowWindow();
    _WindowObject->SetActive(true);
    GUI_Manager::Instance()->RegistWindow(_WindowName, this);
    if (!Sound.empty() && SoundPlayer)
        SoundPlayer(Sound);
}

void GUI_Window::HideWindow()
{
    if (!ValidWindow())
        return;
    PreHideWindow();
    _visual = false;
    GUI_Manager::Instance()->UnRegistWindow(_WindowName);
    GUI_Manager::Instance()->ReleaseWindowRes(this);
    PostHideWindow();
}

bool GUI_Window::ValidWindow() const { return static_cast<bool>(_WindowObject); }

void GUI_Window::OnEscape()
{
    if (CloseOnEscape)
        HideWindow();
}

std::vector<std::string> GUI_Window::MissingFromTemplate() const
{
    GUI_WindowNeeds needs(gameObject());
    DeclareNeeds(needs);
    return needs.Missing();
}

void GUI_Window::Awake()
{
    _WindowObject = gameObject();
    _visual = false;
    // Checked before OnAwake, so that hook can count on the declared children and fields being
    // there.
    _templateBroken = !MissingFromTemplate().empty();
    if (_templateBroken)
        return; // the manager reports the template and destroys the object
    OnAwake();
}

void GUI_Window::Start()
{
    if (!_templateBroken)
        OnStart();
}

void GUI_Window::Update()
{
    // A hidden window lives until the end of the frame: it is not shown again.
    if (_templateBroken || gameObject()->IsDestroyScheduled())
        return;
    // The flag makes PostShowWindow run once per showing, ahead of the first OnUpdate.
    if (!_visual) {
        _visual = true;
        PostShowWindow();
    }
    OnUpdate();
}

void GUI_Window::OnDestroy()
{
    // Also reached without HideWindow, for example when a scene unloads; after a hide this is the
    // second release call for the same window.
    GUI_Manager::Instance()->ReleaseWindowRes(this);
    if (!_templateBroken)
        OnDestroyed();
}
