/*
 * Reads a clip as a list of tones from JSON and renders it to samples by computing the waveforms
 * directly. Parse checks the ranges that Samples relies on, such as a positive, bounded duration,
 * and the constructor sums the durations into the clip's length. Samples then walks the tones in
 * order, and Wave gives the value at one phase.
 */
#include "engine/AudioClip.h"

#include "engine/Debug.h"
#include "engine/JsonReading.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <stdexcept>

namespace Engine {
namespace {
AudioClip::Tone::Wave WaveOf(const std::string& name, const std::string& what)
{
    using Wave = AudioClip::Tone::Wave;
    static const std::pair<const char*, Wave> waves[] = {{"sine", Wave::Sine},
                                                         {"square", Wave::Square},
                                                         {"triangle", Wave::Triangle},
                                                         {"saw", Wave::Saw},
                                                         {"noise", Wave::Noise}};
    for (const auto& [text, wave] : waves)
        if (name == text)
            return wave;
    throw std::runtime_error(what + ": unknown wave \"" + name + "\" (sine, square, triangle, saw or noise)");
}

// Returns one sample of the wave at a phase counted in cycles, so 2.25 and 0.25 give the same
// value for the periodic shapes. Noise ignores the phase and advances the caller's state instead.
float Wave(AudioClip::Tone::Wave wave, double phase, std::uint32_t& noise)
{
    double p = phase - std::floor(phase);
    switch (wave) {
    case AudioClip::Tone::Wave::Sine: return static_cast<float>(std::sin(2.0 * std::numbers::pi * p));
    case AudioClip::Tone::Wave::Square: return p < 0.5 ? 1.0f : -1.0f;
    // Rises from -1 at p = 0 through 0 at 0.25 to 1 at 0.5, then falls back through 0 at 0.75.
    case AudioClip::Tone::Wave::Triangle: return static_cast<float>(p < 0.5 ? 4.0 * p - 1.0 : 3.0 - 4.0 * p);
    case AudioClip::Tone::Wave::Saw: return static_cast<float>(2.0 * p - 1.0);
    case AudioClip::Tone::Wave::Noise: break;
    }
    // Unsigned arithmetic wraps by definition, so the sequence is the same on every platform with
    // the same seed. The upper 24 bits divided by 2^23 cover 0 to just under 2, which the
    // subtraction shifts to -1 up to just under 1.
    noise = noise * 1664525u + 1013904223u;
    return static_cast<float>(noise >> 8) / static_cast<float>(1u << 23) - 1.0f;
}
} // namespace

AudioClip::AudioClip(std::string path, std::vector<Tone> tones) : Asset(std::move(path)), tones_(std::move(tones))
{
    const std::string& p = Path();
    auto slash = p.rfind('/');
    name_ = slash == std::string::npos ? p : p.substr(slash + 1);
    for (const Tone& tone : tones_)
        length_ += tone.seconds;
}

std::vector<float> AudioClip::Samples(int sampleRate) const
{
    std::vector<float> samples;
    if (sampleRate <= 0)
        return samples;
    // A fixed seed per call makes the rendering repeatable; the state carries on from one noise
    // tone to the next.
    std::uint32_t noise = 12345u;
    for (const Tone& tone : tones_) {
        auto count = static_cast<std::size_t>(std::lround(tone.seconds * static_cast<float>(sampleRate)));
        // The fade lasts 5 ms, 220.5 samples at 44100 Hz. The lower bound of one sample keeps low
        // rates from fading over a fraction of a sample.
        double fade = std::max(1.0, 0.005 * sampleRate);
        double phase = 0.0;
        for (std::size_t i = 0; i < count; ++i) {
            // Runs from 0 at the first sample to exactly 1 at the last, so a slide from 400 to 800
            // Hz passes 600 halfway. A tone of one sample would divide by zero without the test.
            double t = count > 1 ? static_cast<double>(i) / static_cast<double>(count - 1) : 0.0;
            double hz = tone.slideTo >= 0.0f ? tone.frequency + (tone.slideTo - tone.frequency) * t : tone.frequency;
            // The smallest of the three wins: full level in the middle, 0 at the first and last
            // sample. This avoids a click where tones meet.
            double edge = std::min({1.0, static_cast<double>(i) / fade, static_cast<double>(count - 1 - i) / fade});
            float value = hz > 0.0 ? Wave(tone.wave, phase, noise) * tone.volume * static_cast<float>(edge) : 0.0f;
            samples.push_back(value);
            // Adding up the phase step by step keeps the wave continuous while the frequency
            // slides.
            phase += hz / sampleRate;
        }
    }
    return samples;
}

std::shared_ptr<AudioClip> AudioClip::Parse(const std::string& text, const std::string& path)
{
    nlohmann::json root = JsonReading::Parse(text);
    JsonReading::Object(root, "the file");
    JsonReading::OnlyKeys(root, {"format", "tones"}, "the file");
    if (root.value("format", 1) != 1)
        throw std::runtime_error("unknown format " + root["format"].dump());
    // An empty list is refused too, so a parsed clip has at least one tone and a length above 0.
    if (!root.contains("tones") || !root["tones"].is_array() || root["tones"].empty())
        throw std::runtime_error("\"tones\" must be a list of at least one tone");
    std::vector<Tone> tones;
    for (const auto& j : root["tones"]) {
        std::string what = "tone " + std::to_string(tones.size());
        JsonReading::Object(j, what);
        JsonReading::OnlyKeys(j, {"wave", "hz", "slideTo", "seconds", "volume"}, what);
        Tone tone;
        tone.wave = WaveOf(JsonReading::String(j, "wave", what, "sine"), what);
        tone.frequency = JsonReading::Number(j, "hz", what, 440.0f);
        tone.slideTo = JsonReading::Number(j, "slideTo", what, -1.0f);
        tone.seconds = JsonReading::Number(j, "seconds", what, 0.1f);
        tone.volume = std::clamp(JsonReading::Number(j, "volume", what, 1.0f), 0.0f, 1.0f);
        if (tone.seconds <= 0.0f || tone.seconds > 600.0f)
            throw std::runtime_error(what + ": seconds must be above 0 and at most 600");
        if (tone.frequency < 0.0f)
            throw std::runtime_error(what + ": hz must not be negative");
        tones.push_back(tone);
    }
    return std::make_shared<AudioClip>(path, std::move(tones));
}

std::shared_ptr<AudioClip> AudioClip::LoadFrom(const std::filesystem::path& file, const std::string& path)
{
    return JsonReading::LoadFile<AudioClip>(file, path, "audio clip",
                                            [&path](const std::string& text) { return Parse(text, path); });
}

} // namespace Engine
