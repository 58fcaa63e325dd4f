#pragma once

#include "engine/Backend.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace Engine {

// Sound through SDL2_mixer: every audio source plays on a mixer channel of
// its own while it sounds; clips are rendered once from their tone
// descriptions and kept. Without a sound device it stays silent and says
// so once.
class SdlAudio {
public:
    SdlAudio();
    ~SdlAudio();
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    bool Ok() const { return open_; }
    void Handle(const AudioCall& call);
    // Whether the source's sound is on a mixer channel now.
    bool IsSounding(std::uint64_t source) const;
    static constexpr int SampleRate = 44100;

private:
    struct Clip {
        std::vector<std::int16_t> samples; // stereo, interleaved
        Mix_Chunk* chunk = nullptr;
    };
    Mix_Chunk* ChunkOf(const std::string& path);
    int ChannelOf(std::uint64_t source) const;

    bool open_ = false;
    std::map<std::string, std::unique_ptr<Clip>> clips_;
    std::map<std::uint64_t, int> channels_; // source -> channel it plays on
};

} // namespace Engine
