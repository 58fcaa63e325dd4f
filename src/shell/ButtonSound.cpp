/*
 * Keeps one process-wide list of click handlers, each stored with an owner pointer that is only
 * compared, never dereferenced. A click passes the button's sound name and delay to the handlers
 * in registration order. Registering an owner twice keeps both entries, and both go when that
 * owner unregisters.
 */
#include "shell/ButtonSound.h"

#include "engine/ClassRegistry.h"
#include "engine/Debug.h"

#include <exception>
#include <utility>
#include <vector>

namespace {

struct Entry {
    const void* owner;
    ButtonSound::OnSoundAreaClick handler;
};

// The handlers of the click event, in order of registration.
std::vector<Entry>& SoundAreaEvent()
{
    // Built on first use, so a registration made during static initialisation still finds a
    // constructed list.
    static std::vector<Entry> handlers;
    return handlers;
}

} // namespace

void ButtonSound::RegistSoundHandler(const void* owner, OnSoundAreaClick handler)
{
    if (owner == nullptr || !handler)
        return;
    SoundAreaEvent().push_back(Entry{owner, std::move(handler)});
}

void ButtonSound::UnRegistSoundHandler(const void* owner)
{
    if (owner == nullptr)
        return;
    std::erase_if(SoundAreaEvent(), [owner](const Entry& e) { return e.owner == owner; });
}

void ButtonSound::OnPointerClick(const Engine::PointerEventData&)
{
    if (Sound.empty())
        return;
    // A copy: a handler may register or remove handlers while it runs.
    const std::vector<Entry> handlers = SoundAreaEvent();
    for (const Entry& entry : handlers) {
        // Caught per handler, so one that throws does not silence those after it.
        try {
            entry.handler(Sound, Delay);
        } catch (const std::exception& e) {
            Engine::Debug::LogError(std::string("ButtonSound: a click handler failed: ") + e.what());
        }
    }
}

void ButtonSound::Register()
{
    Engine::ClassRegistry::Register<ButtonSound>("ButtonSound")
        .Field("Sound", &ButtonSound::Sound)
        .Field("Delay", &ButtonSound::Delay);
}
