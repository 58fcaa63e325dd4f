/*
 * Holds the replaceable functions through which the battle reaches windows, messages, audio, the
 * battle screen and the snapshot caretaker. Each one starts with a default, an owner assigns its
 * own function over it, and ResetToDefaults assigns the defaults again. The caretaker's defaults
 * do real work; the others answer a fixed yes or no or write a log line.
 */
#include "battle/BattleHooks.h"

#include "battle/BattleManager.h"
#include "battle/snapshot/Caretaker.h"
#include "data/DataCenter.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"

namespace {

void Log(const std::string& line) { Engine::Debug::Log("battle: " + line); }

// With this answer a caller that hides a window only when it is found, as BattleManager::OnDestroy
// does, leaves out the hide.
bool NoWindow(const std::string&) { return false; }
void LogShow(const std::string& name) { Log("show window " + name + " (no window manager registered)"); }
void LogHide(const std::string& name) { Log("hide window " + name + " (no window manager registered)"); }

// Neither callback is kept or run, so with this default nobody answers the question after a failed
// login and the battle stays where it is.
void LogMessage(const std::string& text, MessageBoxType type, std::function<void()>, std::function<void()>)
{
    Log("message box " + std::to_string(static_cast<int>(type)) + " \"" + text + "\" (no message service registered)");
}

bool NoAudio() { return false; }
void LogPlayMusic(const std::string& name, float) { Log("music " + name + " (no audio manager registered)"); }
void LogStopMusic() { Log("stop music (no audio manager registered)"); }
void LogStopLoopSound() { Log("stop looping sounds (no audio manager registered)"); }

bool NoBattleUI() { return false; }
void LogHandleMessage(Player&, std::uint32_t code)
{
    Log("quick chat " + std::to_string(code) + " (no battle screen registered)");
}

// The yes lets a caller that checks first go on to SetUIObjectActive, so the change shows up in
// the log.
bool AnyUIObject(const std::string&) { return true; }
void LogUIObject(const std::string& name, bool active)
{
    Log(std::string(active ? "show" : "hide") + " interface object " + name + " (no window root registered)");
}
void LogSetOwnPlayer(Player&) { Log("battle screen takes its own player (no battle screen registered)"); }
void LogClearOwnPlayer(Player&) { Log("battle screen lets its own player go (no battle screen registered)"); }
void LogResurrectionInfo(Player&, Player*) { Log("revive window filled (no revive window registered)"); }

} // namespace

// Each hook has a target from the start, because calling an empty std::function throws
// std::bad_function_call. An owner that goes away should put a default back rather than assign
// nullptr.
std::function<bool(const std::string&)> BattleHooks::FindWindowWithName = NoWindow;
std::function<void(const std::string&)> BattleHooks::ShowWindowWithName = LogShow;
std::function<void(const std::string&)> BattleHooks::HideWindowWithName = LogHide;
std::function<void(const std::string&, MessageBoxType, std::function<void()>, std::function<void()>)>
    BattleHooks::ShowMessage = LogMessage;
std::function<bool()> BattleHooks::AudioExists = NoAudio;
std::function<void(const std::string&, float)> BattleHooks::PlayMusic = LogPlayMusic;
std::function<void()> BattleHooks::StopMusic = LogStopMusic;
std::function<void()> BattleHooks::StopLoopSound = LogStopLoopSound;
std::function<bool()> BattleHooks::BattleUIExists = NoBattleUI;
std::function<void(Player&, std::uint32_t)> BattleHooks::BattleUIHandleMessage = LogHandleMessage;
std::function<bool(const std::string&)> BattleHooks::UIObjectExists = AnyUIObject;
std::function<void(const std::string&, bool)> BattleHooks::SetUIObjectActive = LogUIObject;
std::function<void(Player&)> BattleHooks::BattleUISetOwnPlayer = LogSetOwnPlayer;
std::function<void(Player&)> BattleHooks::BattleUIClearOwnPlayer = LogClearOwnPlayer;
std::function<void(Player&, Player*)> BattleHooks::ResurrectionUISetInfo = LogResurrectionInfo;
std::function<void(Engine::GameObject&)> BattleHooks::AddCaretaker = BattleHooks::DefaultAddCaretaker;
std::function<void()> BattleHooks::CaretakerInitialize = BattleHooks::DefaultCaretakerInitialize;

void BattleHooks::ResetToDefaults()
{
    // This list has to match the initial values above. A hook added there but not here would keep
    // its registered function, and whatever that captured, after a reset.
    FindWindowWithName = NoWindow;
    ShowWindowWithName = LogShow;
    HideWindowWithName = LogHide;
    ShowMessage = LogMessage;
    AudioExists = NoAudio;
    PlayMusic = LogPlayMusic;
    StopMusic = LogStopMusic;
    StopLoopSound = LogStopLoopSound;
    BattleUIExists = NoBattleUI;
    BattleUIHandleMessage = LogHandleMessage;
    UIObjectExists = AnyUIObject;
    SetUIObjectActive = LogUIObject;
    BattleUISetOwnPlayer = LogSetOwnPlayer;
    BattleUIClearOwnPlayer = LogClearOwnPlayer;
    ResurrectionUISetInfo = LogResurrectionInfo;
    AddCaretaker = BattleHooks::DefaultAddCaretaker;
    CaretakerInitialize = BattleHooks::DefaultCaretakerInitialize;
}

void BattleHooks::DefaultAddCaretaker(Engine::GameObject& managerObject)
{
    // A Caretaker already on the object is kept, so there is no second one.
    if (managerObject.GetComponent<Caretaker>() == nullptr)
        managerObject.AddComponent<Caretaker>();
}

void BattleHooks::DefaultCaretakerInitialize()
{
    // No bytes means that the ready notice brought no snapshot, and the battle starts from its
    // set-up state.
    if (!DataCenter::mementoBytes)
        return;
    BattleManager* manager = BattleManager::Instance();
    // The restore is only asked for here. BattleManager::OnLockstepTick carries it out through
    // Caretaker::Initialize, before the work of its first step.
    if (Caretaker::Instance() != nullptr && manager != nullptr)
        manager->RestoreAtFirstStep();
    else
        Engine::Debug::LogWarning("battle: the ready notice carries a snapshot, but the battle has no snapshot "
                                  "caretaker: the battle starts from its set-up state");
}
