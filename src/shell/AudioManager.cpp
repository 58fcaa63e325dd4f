/*
 * Plays named sounds and music from a table of clips, with one source for music and a pool of
 * sources for sounds. PlaySound moves a source from the idle list to the busy one, and finished
 * sources go back only at a later PlaySound. StartSound serves both and refuses a name already
 * started in the same frame. Battle and player code reach the manager through hooks, and button
 * sounds through a handler registered while it is enabled.
 */
#include "shell/AudioManager.h"

#include "assets/AssetManager.h"
#include "battle/BattleHooks.h"
#include "data/config/CSVDataFile.h"
#include "data/config/DefaultConfig.h"
#include "engine/AudioSource.h"
#include "engine/ClassRegistry.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Time.h"
#include "presentation/PlayerSoundHooks.h"
#include "shell/ButtonSound.h"

#include <algorithm>
#include <exception>

namespace {

constexpr const char* kMusicMute = "MusicMute";
constexpr const char* kSoundMute = "SoundMute";
constexpr const char* kSoundSourceCount = "SoundSourceCount";
// Data rows of a configuration text start here.
constexpr int kFirstDataRow = 2;

void Log(const std::string& message) { Engine::Debug::LogWarning("AudioManager: " + message); }

} // namespace

AudioManager* AudioManager::CreateInstance()
{
    Engine::GameObject* holder = Engine::GameObject::Create("AudioManager");
    Engine::DontDestroyOnLoad(holder);
    AudioManager* manager = holder->AddComponent<AudioManager>();
    _instance = manager;
    manager->Initialize();
    return manager;
}

void AudioManager::Initialize()
{
    // The sources have to exist before SetMuteState, which applies the stored flags to them.
    AddAudioSourceComponent();
    ReadSoundData();
    SetMuteState();
}

void AudioManager::AddAudioSourceComponent()
{
    _music = gameObject()->AddComponent<Engine::AudioSource>();
    try {
        // Without a readable count the pool stays empty: PlaySound then returns null, while music
        // has a source of its own.
        _soundSourceCount = DefaultConfig::GetInt(kSoundSourceCount);
    } catch (const std::exception& e) {
        Log(std::string("the defaults key \"SoundSourceCount\" is unreadable, no sound sources: ") + e.what());
        _soundSourceCount = 0;
    }
    for (std::int32_t i = 0; i < _soundSourceCount; ++i)
        _soundFreeList.emplace_back(gameObject()->AddComponent<Engine::AudioSource>());
}

void AudioManager::ReadSoundData()
{
    CSVDataFile file;
    try {
        // A table that cannot be read adds no names, so later plays find nothing and return null.
        file.ParseCSVFor(SoundTable);
    } catch (const std::exception& e) {
        Log(std::string("the sound table is unreadable: ") + e.what());
        return;
    }
    for (int row = kFirstDataRow; row < file.RowCount(); ++row) {
        file.SetRow(row);
        // Caught row by row, so one bad row costs only its own sound.
        try {
            SoundData data;
            data.SoundName = file.GetString("SoundName");
            data.Volumn = file.GetInt("Volumn");
            data.Loop = file.GetBool("Loop");
            const std::string clip = file.GetString("Sound");
            // Checked before the load, so no clip is loaded for a repeated name.
            if (audioDic.contains(data.SoundName)) {
                Engine::Debug::LogError("AudioManager: the sound \"" + data.SoundName + "\" is repeated on line " +
                                        std::to_string(file.LineOfRow(row)) +
                                        " of the sound table; the first row is kept");
                continue;
            }
            data.SoundClip = AssetManager::Load<Engine::AudioClip>("Audio/" + clip);
            // Only logged: the name is still added, without a clip.
            if (!data.SoundClip)
                Log("no clip \"Audio/" + clip + "\" for the sound \"" + data.SoundName + "\"");
            audioDic.emplace(data.SoundName, std::move(data));
        } catch (const std::exception& e) {
            Log("line " + std::to_string(file.LineOfRow(row)) + " of the sound table is skipped: " + e.what());
        }
    }
}

// Reads the stored flags and sets them again, which is what brings them to the newly made sources.
void AudioManager::SetMuteState()
{
    SetMusicMute(MusicMute());
    SetSoundMute(SoundMute());
}

bool AudioManager::MusicMute() const { return Engine::PlayerPrefs::GetInt(kMusicMute) > 0; }

void AudioManager::SetMusicMute(bool mute)
{
    Engine::PlayerPrefs::SetInt(kMusicMute, mute ? 1 : 0);
    if (Engine::AudioSource* music = _music.Get())
        music->SetMute(mute);
}

bool AudioManager::SoundMute() const { return Engine::PlayerPrefs::GetInt(kSoundMute) > 0; }

void AudioManager::SetSoundMute(bool mute)
{
    Engine::PlayerPrefs::SetInt(kSoundMute, mute ? 1 : 0);
    // Busy sources are included so that the change reaches sounds already playing. PlaySound sets
    // no mute flag itself and relies on this having covered both lists.
    for (const auto* list : {&_soundFreeList, &_soundBusyList})
        for (const auto& ref : *list)
            if (Engine::AudioSource* source = ref.Get())
                source->SetMute(mute);
}

Engine::AudioSource* AudioManager::PlaySound(const std::string& name, float delay)
{
    const SoundData* data = GetAudioClip(name);
    if (data == nullptr)
        return nullptr;
    // Sources that have finished go back to the idle list.
    for (std::size_t i = _soundBusyList.size(); i-- > 0;) {
        // Walking backwards keeps the erase from shifting entries not yet visited. An empty
        // reference is dropped, which makes the pool smaller.
        Engine::AudioSource* source = _soundBusyList[i].Get();
        if (source == nullptr || !source->IsPlaying()) {
            if (source != nullptr)
                _soundFreeList.push_back(_soundBusyList[i]);
            _soundBusyList.erase(_soundBusyList.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    while (!_soundFreeList.empty() && _soundFreeList.front().Get() == nullptr)
        _soundFreeList.erase(_soundFreeList.begin());
    // With every source busy the sound is dropped, not queued: a pool of 4 refuses a fifth sound
    // at once.
    if (_soundFreeList.empty())
        return nullptr;
    Engine::Ref<Engine::AudioSource> ref = _soundFreeList.front();
    _soundFreeList.erase(_soundFreeList.begin());
    // Goes on the busy list even if StartSound then refuses; as it is not playing, the next call
    // that gets this far puts it back.
    _soundBusyList.push_back(ref);
    Engine::AudioSource* source = ref.Get();
    return StartSound(*source, *data, delay) ? source : nullptr;
}

Engine::AudioSource* AudioManager::PlayMusic(const std::string& name, float delay)
{
    const SoundData* data = GetAudioClip(name);
    Engine::AudioSource* music = _music.Get();
    if (data == nullptr || music == nullptr)
        return nullptr;
    return StartSound(*music, *data, delay) ? music : nullptr;
}

bool AudioManager::StartSound(Engine::AudioSource& source, const SoundData& data, float delay)
{
    // The names are cleared at the first start in another frame. Two starts of one name in frame
    // 100 play once; in frame 101 it may start again. Music and sounds share this set.
    const std::int64_t frame = Engine::Time::FrameCount();
    if (frame != _lastPlayFrameCount)
        _playingList.clear();
    else if (_playingList.contains(data.SoundName))
        return false;
    // A looping sound's name stays in _loopList until a stop method takes it out, and until then
    // further starts are refused. Music is exempt, so a looping track can be started again.
    if (&source != _music.Get() && data.Loop) {
        if (_loopList.contains(data.SoundName))
            return false;
        _loopList.insert(data.SoundName);
    }
    _playingList.insert(data.SoundName);
    _lastPlayFrameCount = frame;
    source.SetClip(data.SoundClip);
    // Volumn is a percentage: 80 gives 0.8, and 150 is held to 1.
    source.SetVolume(std::clamp(static_cast<float>(data.Volumn) / 100.0f, 0.0f, 1.0f));
    source.SetLoop(data.Loop);
    if (delay > 0.0f)
        source.PlayDelayed(delay);
    else
        source.Play();
    return source.IsPlaying();
}

void AudioManager::StopMusic()
{
    if (Engine::AudioSource* music = _music.Get())
        music->Stop();
}

Engine::AudioSource* AudioManager::StopSound(const std::string& name)
{
    const SoundData* data = GetAudioClip(name);
    if (data == nullptr || !data->SoundClip)
        return nullptr;
    // Sources are recognised by their clip, and only the first match is stopped. It stays on the
    // busy list until a later PlaySound collects it.
    for (const auto& ref : _soundBusyList) {
        Engine::AudioSource* source = ref.Get();
        if (source == nullptr || source->Clip() != data->SoundClip)
            continue;
        if (data->Loop)
            _loopList.erase(data->SoundName);
        source->Stop();
        return source;
    }
    return nullptr;
}

// Music goes on, since its source is not on the busy list. Clearing the loop names lets looping
// sounds start again.
void AudioManager::StopSound()
{
    for (const auto& ref : _soundBusyList)
        if (Engine::AudioSource* source = ref.Get())
            source->Stop();
    _loopList.clear();
}

void AudioManager::StopLoopSound()
{
    for (const auto& ref : _soundBusyList)
        if (Engine::AudioSource* source = ref.Get(); source != nullptr && source->Loop())
            source->Stop();
    _loopList.clear();
}

const AudioManager::SoundData* AudioManager::GetAudioClip(const std::string& name) const
{
    auto it = audioDic.find(name);
    return it != audioDic.end() ? &it->second : nullptr;
}

void AudioManager::HandleSound(const std::string& name, float delay) { PlaySound(name, delay); }

void AudioManager::OnEnable()
{
    // The handler holds a bare this, so it is registered under the key that OnDisable and
    // OnDestroy use to take it away.
    ButtonSound::RegistSoundHandler(this, [this](const std::string& name, float delay) { HandleSound(name, delay); });
}

void AudioManager::OnDisable() { ButtonSound::UnRegistSoundHandler(this); }

void AudioManager::OnDestroy()
{
    ButtonSound::UnRegistSoundHandler(this);
    // Cleared only when it points here, so destroying one manager does not unset another.
    if (_instance.Get() == this)
        _instance = nullptr;
}

// Each hook asks for the manager when it is called and keeps no pointer of its own; without one,
// playing and stopping do nothing or return null.
void AudioManager::InstallHooks()
{
    BattleHooks::AudioExists = [] { return Valid(); };
    BattleHooks::PlayMusic = [](const std::string& name, float delay) {
        if (AudioManager* manager = Instance())
            manager->PlayMusic(name, delay);
    };
    BattleHooks::StopMusic = [] {
        if (AudioManager* manager = Instance())
            manager->StopMusic();
    };
    BattleHooks::StopLoopSound = [] {
        if (AudioManager* manager = Instance())
            manager->StopLoopSound();
    };
    PlayerSoundHooks::AudioExists = [] { return Valid(); };
    PlayerSoundHooks::PlaySound = [](const std::string& name) -> Engine::AudioSource* {
        AudioManager* manager = Instance();
        return manager != nullptr ? manager->PlaySound(name) : nullptr;
    };
    PlayerSoundHooks::StopSound = [](const std::string& name) -> Engine::AudioSource* {
        AudioManager* manager = Instance();
        return manager != nullptr ? manager->StopSound(name) : nullptr;
    };
}

void AudioManager::Register() { Engine::ClassRegistry::Register<AudioManager>("AudioManager"); }
