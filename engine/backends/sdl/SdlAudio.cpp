/*
 * Plays audio calls on SDL_mixer channels and remembers which source was given which channel. The
 * constructor opens the device; if that fails, open_ stays false and Handle and IsSounding do
 * nothing. Handle looks up the source's channel, checks that it is still the source's own, then
 * plays, stops or adjusts it. ChunkOf fills a cache of clips on first use, and the destructor
 * frees it before closing the mixer.
 */
#include "engine/backends/sdl/SdlAudio.h"

#include "engine/AudioClip.h"
#include "engine/Debug.h"
#include "engine/Resources.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace Engine {

SdlAudio::SdlAudio()
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Debug::LogWarning(std::string("sound off: ") + SDL_GetError());
        return;
    }
    if (Mix_OpenAudio(SampleRate, AUDIO_S16SYS, 2, 1024) != 0) {
        Debug::LogWarning(std::string("sound off: ") + Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_AllocateChannels(32);
    open_ = true;
}

SdlAudio::~SdlAudio()
{
    if (!open_)
        return;
    Mix_HaltChannel(-1);
    for (auto& [path, clip] : clips_)
        Mix_FreeChunk(clip->chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudio::ChunkOf(const std::string& path)
{
    if (auto it = clips_.find(path); it != clips_.end())
        return it->second->chunk;
    // A clip that cannot be loaded or has no samples is cached with a null chunk, so it is not
    // loaded again at the next play.
    auto clip = std::make_unique<Clip>();
    if (auto asset = Resources::Load<AudioClip>(path)) {
        std::vector<float> mono = asset->Samples(SampleRate);
        clip->samples.reserve(mono.size() * 2);
        for (float v : mono) {
            // Clamped first to fit 16 bits: 0.5 becomes 16384, 2.0 becomes 32767. The value is
            // pushed twice, for left and right.
            auto s = static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f));
            clip->samples.push_back(s);
            clip->samples.push_back(s);
        }
    }
    // Mix_QuickLoad_RAW does not copy: the chunk points into samples, which must stay unchanged
    // while the chunk lives. Moving the unique_ptr into the map leaves that buffer in place.
    if (!clip->samples.empty())
        clip->chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(clip->samples.data()),
                                        static_cast<Uint32>(clip->samples.size() * sizeof(std::int16_t)));
    Mix_Chunk* chunk = clip->chunk;
    clips_.emplace(path, std::move(clip));
    return chunk;
}

int SdlAudio::ChannelOf(std::uint64_t source) const
{
    auto it = channels_.find(source);
    return it == channels_.end() ? -1 : it->second;
}

bool SdlAudio::IsSounding(std::uint64_t source) const
{
    int channel = open_ ? ChannelOf(source) : -1;
    return channel >= 0 && Mix_Playing(channel) != 0;
}

void SdlAudio::Handle(const AudioCall& call)
{
    if (!open_)
        return;
    int channel = ChannelOf(call.source);
    // A channel still mapped to this source may since have been given to
    // another one; only act on it while it plays this source's clip.
    if (channel >= 0 && (Mix_Playing(channel) == 0 || Mix_GetChunk(channel) != ChunkOf(call.clip)))
        channel = -1;
    auto volume = [&call] { return call.mute ? 0 : static_cast<int>(std::lround(call.volume * MIX_MAX_VOLUME)); };
    switch (call.kind) {
    case AudioCall::Kind::Play: {
        if (channel >= 0)
            Mix_HaltChannel(channel);
        Mix_Chunk* chunk = ChunkOf(call.clip);
        if (chunk == nullptr)
            return;
        channel = Mix_PlayChannel(-1, chunk, call.loop ? -1 : 0);
        if (channel < 0)
            return; // every channel busy: this sound is skipped
        Mix_Volume(channel, volume());
        // The mixer may hand out a channel whose earlier sound has ended; the old entry goes, so
        // that a channel belongs to one source at most.
        std::erase_if(channels_, [channel](const auto& entry) { return entry.second == channel; });
        channels_[call.source] = channel;
        break;
    }
    case AudioCall::Kind::Stop:
        if (channel >= 0)
            Mix_HaltChannel(channel);
        channels_.erase(call.source);
        break;
    case AudioCall::Kind::Change:
        if (channel >= 0)
            Mix_Volume(channel, volume());
        break;
    }
}

} // namespace Engine
