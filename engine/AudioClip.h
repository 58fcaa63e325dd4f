#pragma once

#include "engine/Asset.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

// A short sound described as a sequence of tones (format in
// engine/README.md), loaded by resource path ("Audio/Run"). Its length is
// the sum of its tones; Samples renders it for a backend that plays sound.
class AudioClip final : public Asset {
public:
    struct Tone {
        enum class Wave { Sine, Square, Triangle, Saw, Noise };
        Wave wave = Wave::Sine;
        float frequency = 440.0f; // hertz at the start; 0 is a rest
        float slideTo = -1.0f;    // hertz at the end; below 0: no slide
        float seconds = 0.1f;
        float volume = 1.0f;
    };

    AudioClip(std::string path, std::vector<Tone> tones);

    // The last segment of the path ("Run" for "Audio/Run").
    const std::string& Name() const { return name_; }
    float Length() const { return length_; }
    const std::vector<Tone>& Tones() const { return tones_; }

    // Mono samples from -1 to 1 at the given rate, each tone faded in and
    // out over a few milliseconds; noise is the same on every call.
    std::vector<float> Samples(int sampleRate) const;

    // Resources side. A malformed file is none, logged as an error naming it.
    static std::shared_ptr<AudioClip> LoadFrom(const std::filesystem::path& file, const std::string& path);
    // Throws std::runtime_error describing the first fault.
    static std::shared_ptr<AudioClip> Parse(const std::string& text, const std::string& path);

private:
    std::string name_;
    std::vector<Tone> tones_;
    float length_ = 0.0f;
};

} // namespace Engine
