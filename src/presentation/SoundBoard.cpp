/*
 * Plays a sound by name: the name is looked up in a table read on the first play, its clip is
 * loaded, and the first idle source of a small pool plays it. The pool hangs on one holder object,
 * made when a sound with a row and a clip is first played. sources_ and playing_ run in parallel:
 * entry i of playing_ is the name last started on source i, which is how StopSound finds its
 * source.
 */
#include "presentation/SoundBoard.h"

#include "data/config/CSVDataFile.h"
#include "engine/AudioClip.h"
#include "engine/AudioSource.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"

#include <algorithm>

namespace {
constexpr const char* kSoundTable = "c_csv/c_audio_sound";
}

SoundBoard::SoundBoard() = default;

SoundBoard::~SoundBoard()
{
    if (Engine::GameObject* holder = holder_.Get())
        Engine::Destroy(holder);
}

void SoundBoard::Load()
{
    // Set before parsing, so a table that yields no rows is not read again on each play.
    loaded_ = true;
    CSVDataFile file;
    file.ParseCSVFor(kSoundTable);
    for (int i = 0; file.SetRow(i); ++i) {
        Row row;
        row.soundName = file.GetString("SoundName");
        // The table holds whole percent: 80 becomes 0.8, and 150 is held at 1.0.
        row.volume = std::clamp(static_cast<float>(file.GetInt("Volumn")) / 100.0f, 0.0f, 1.0f);
        row.loop = file.GetBool("Loop");
        row.clip = file.GetString("Sound");
        if (!row.soundName.empty())
            rows_.push_back(std::move(row));
    }
}

const SoundBoard::Row* SoundBoard::Find(const std::string& name) const
{
    // The first of several rows with the same name wins. The pointer handed out leads into rows_,
    // so rows_ must not change while a caller holds it.
    auto it = std::find_if(rows_.begin(), rows_.end(), [&name](const Row& row) { return row.soundName == name; });
    return it != rows_.end() ? &*it : nullptr;
}

void SoundBoard::EnsureSources()
{
    if (holder_.Get() != nullptr)
        return;
    Engine::GameObject* holder = Engine::GameObject::Create("SoundBoard");
    Engine::DontDestroyOnLoad(holder);
    holder_ = holder;
    // The old entries belonged to the lost holder; both lists start over together so that their
    // indices keep matching.
    sources_.clear();
    playing_.assign(SourceCount, std::string());
    for (int i = 0; i < SourceCount; ++i)
        sources_.emplace_back(holder->AddComponent<Engine::AudioSource>());
}

Engine::AudioSource* SoundBoard::PlaySound(const std::string& name)
{
    if (!loaded_)
        Load();
    const Row* row = Find(name);
    if (row == nullptr)
        return nullptr;
    auto clip = Engine::Resources::Load<Engine::AudioClip>("Audio/" + row->clip);
    if (!clip)
        return nullptr;
    EnsureSources();
    for (std::size_t i = 0; i < sources_.size(); ++i) {
        Engine::AudioSource* source = sources_[i].Get();
        // A busy source is passed over and never cut off, so a ninth simultaneous sound is
        // dropped.
        if (source == nullptr || source->IsPlaying())
            continue;
        source->SetClip(clip);
        source->SetVolume(row->volume);
        source->SetLoop(row->loop);
        source->Play();
        playing_[i] = name;
        return source;
    }
    return nullptr;
}

Engine::AudioSource* SoundBoard::StopSound(const std::string& name)
{
    if (holder_.Get() == nullptr)
        return nullptr;
    for (std::size_t i = 0; i < sources_.size(); ++i) {
        Engine::AudioSource* source = sources_[i].Get();
        // The name stays in playing_ after a sound has run out, so IsPlaying is needed to pass
        // over such leftovers.
        if (source != nullptr && playing_[i] == name && source->IsPlaying()) {
            source->Stop();
            return source;
        }
    }
    return nullptr;
}
