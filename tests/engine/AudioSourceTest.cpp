/*
 * Checks audio clips and the life of a sound source: delayed start, natural end, stop, restart and
 * changes while playing. Sources are made with a clip, driven by direct calls and by frames of 0.1
 * s, and judged both by their own state and by the calls the null presentation backend recorded.
 * Since that record is shared by all sources, the table test clears it before each case.
 */
#include "PresentationFixture.h"

#include "engine/AudioSource.h"

#include <algorithm>
#include <functional>

namespace EngineTest {
namespace {

using Engine::AudioCall;
using Engine::AudioClip;
using Engine::AudioSource;

class AudioSourceTest : public PresentationFixture {
public: // the case tables reach the helpers through a reference
    // Puts a source on a new object of its own. The engine owns the object, so a test that needs
    // it gone must destroy it and step a frame.
    AudioSource* Make(const std::string& clip)
    {
        auto* source = Engine::GameObject::Create("Speaker")->AddComponent<AudioSource>();
        source->SetClip(Engine::Resources::Load<AudioClip>(clip));
        return source;
    }
    // Frames of 0.1 s, far from the edges of the times below.
    void Tenths(int frames) { Engine::FrameLoop::Step(0.1, frames); }
    // Reduces the recorded calls to their kinds in order, so that a test can compare the whole
    // sequence and notice extra calls too.
    std::vector<AudioCall::Kind> Kinds() const
    {
        std::vector<AudioCall::Kind> kinds;
        for (const AudioCall& c : Engine::Presentation::Null().AudioCalls())
            kinds.push_back(c.kind);
        return kinds;
    }
};

TEST_F(AudioSourceTest, ClipsLoadByPathWithTheirLength)
{
    // The second path is in lower case although other tests load "Audio/Hum": case does not matter
    // here.
    const std::pair<const char*, float> clips[] = {{"Audio/Beep", 0.5f}, {"audio/hum", 1.0f}};
    for (const auto& [path, length] : clips) {
        SCOPED_TRACE(path);
        auto clip = Engine::Resources::Load<AudioClip>(path);
        ASSERT_NE(clip, nullptr);
        EXPECT_FLOAT_EQ(clip->Length(), length);
        // Adding 0.5 before the cut to an integer rounds to the nearest sample: 0.5 s at 8000 per
        // second gives 4000.5, cut to 4000.
        EXPECT_EQ(clip->Samples(8000).size(), static_cast<std::size_t>(length * 8000 + 0.5f));
    }
    auto beep = Engine::Resources::Load<AudioClip>("Audio/Beep");
    EXPECT_EQ(beep->Name(), "Beep");
    std::vector<float> samples = beep->Samples(8000);
    // Sample 2100 lies at 2100 / 8000 = 0.2625 s.
    EXPECT_EQ(samples[2100], 0.0f); // the rest between the tones
    EXPECT_LE(*std::max_element(samples.begin(), samples.end()), 1.0f);
    EXPECT_TRUE(errors.empty());

    // A tone without a positive length makes the whole clip null, with an error naming the file
    // and the tone.
    EXPECT_EQ(Engine::Resources::Load<AudioClip>("Audio/Silent"), nullptr);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Audio/Silent (Silent.json): tone 0: seconds must be above 0"), std::string::npos)
        << errors[0];
}

TEST_F(AudioSourceTest, ADelayedStartIsPlayingWhilePending)
{
    AudioSource* source = Make("Audio/Beep"); // 0.5 s
    source->SetVolume(0.8f);
    source->PlayDelayed(0.25f);
    // IsPlaying covers the waiting time as well; IsPending is what tells waiting from sounding.
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_TRUE(source->IsPending());
    Tenths(2); // 0.2 s
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_TRUE(Recorded().AudioCalls().empty());
    Tenths(1); // 0.3 s: started at this frame's render seam
    EXPECT_FALSE(source->IsPending());
    // Fatal on a mismatch, because the first recorded call is read next.
    ASSERT_EQ(Kinds(), (std::vector<AudioCall::Kind>{AudioCall::Kind::Play}));
    const AudioCall& play = Recorded().AudioCalls()[0];
    EXPECT_EQ(play.source, source->Id());
    EXPECT_EQ(play.clip, "Audio/Beep");
    EXPECT_FLOAT_EQ(play.volume, 0.8f);
    EXPECT_FLOAT_EQ(play.length, 0.5f);
    Tenths(4); // 0.7 s: still within 0.25 + 0.5
    EXPECT_TRUE(source->IsPlaying());
    // 0.8 s, past the end at 0.25 + 0.5 = 0.75 s, so the source has finished without a Stop.
    Tenths(1);
    EXPECT_FALSE(source->IsPlaying());
    source->Stop(); // it ended by itself: nothing to tell
    EXPECT_EQ(Kinds().size(), 1u);
}

TEST_F(AudioSourceTest, StopsAndChangesReachTheBackendOnlyForHeardSounds)
{
    using K = AudioCall::Kind;
    // The act drives a fresh source; playing and calls are then the state and the complete call
    // sequence it must leave behind.
    struct Case {
        const char* name;
        std::function<void(AudioSource&, AudioSourceTest&)> act;
        bool playing;
        std::vector<K> calls;
    };
    const Case cases[] = {
        {"stopped while pending",
         [](AudioSource& s, AudioSourceTest& t) {
             // Stopped at 0.1 s of a 1 s delay. The 12 further frames run to 1.3 s, past the time
             // the start was due, to show that it stays cancelled.
             s.PlayDelayed(1);
             t.Tenths(1);
             s.Stop();
             t.Tenths(12);
         },
         false,
         {}},
        {"looping, then stopped",
         [](AudioSource& s, AudioSourceTest& t) {
             // 2 s is four times the clip's length, yet one Play is recorded: repeats are not
             // reported. Without the loop the sound would have ended and Stop would have nothing
             // to tell.
             s.SetLoop(true);
             s.Play();
             t.Tenths(20);
             s.Stop();
         },
         false,
         {K::Play, K::Stop}},
        {"muted and louder while playing",
         [](AudioSource& s, AudioSourceTest&) {
             // Three setter calls lead to one Change. No frame runs in this case, so both calls
             // are recorded at once and not at the next frame.
             s.Play();
             s.SetMute(true);
             s.SetVolume(2);
             s.SetVolume(1);
         },
         true,
         {K::Play, K::Change}},
        {"muted while idle", [](AudioSource& s, AudioSourceTest&) { s.SetMute(true); }, false, {}},
        {"played again",
         [](AudioSource& s, AudioSourceTest&) {
             // Starting again while playing ends the first sound before the second begins, so two
             // never overlap on one source.
             s.Play();
             s.Play();
         },
         true,
         {K::Play, K::Stop, K::Play}},
        {"a new clip",
         [](AudioSource& s, AudioSourceTest&) {
             // Changing the clip stops the old sound but does not start the new one.
             s.Play();
             s.SetClip(Engine::Resources::Load<AudioClip>("Audio/Hum"));
         },
         false,
         {K::Play, K::Stop}},
        {"without a clip",
         [](AudioSource& s, AudioSourceTest&) {
             s.SetClip(nullptr);
             s.Play();
             s.PlayDelayed(1);
         },
         false,
         {}},
        {"played while disabled",
         [](AudioSource& s, AudioSourceTest&) {
             // Play on a disabled source does nothing, whereas disabling a playing source, in the
             // next case, stops it.
             s.SetEnabled(false);
             s.Play();
         },
         false,
         {}},
        {"disabled",
         [](AudioSource& s, AudioSourceTest& t) {
             s.Play();
             t.Tenths(1);
             s.SetEnabled(false);
         },
         false,
         {K::Play, K::Stop}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops whatever the clean-up of the previous case recorded, such as the end of a source
        // left playing.
        Recorded().Clear();
        AudioSource* source = Make("Audio/Beep");
        c.act(*source, *this);
        EXPECT_EQ(source->IsPlaying(), c.playing);
        EXPECT_EQ(Kinds(), c.calls);
        // Destruction takes effect at the end of a frame, so one has to run before the next case.
        Engine::Destroy(source->gameObject());
        Tenths(1);
    }
}

TEST_F(AudioSourceTest, ASourceFromATemplateHoldsItsFields)
{
    Engine::GameObject* stage = Engine::Instantiate("Templates/Stage");
    ASSERT_NE(stage, nullptr);
    auto* source = stage->transform()->Find("Speaker")->gameObject()->GetComponent<AudioSource>();
    ASSERT_NE(source, nullptr);
    // Compares pointers: loading the same path again must return the clip the template already
    // holds.
    EXPECT_EQ(source->Clip(), Engine::Resources::Load<AudioClip>("Audio/Beep"));
    EXPECT_FLOAT_EQ(source->Volume(), 0.5f);
    EXPECT_TRUE(source->Loop());
    EXPECT_FALSE(source->IsPlaying());
    // Reaches Play by its name, as a message sent to the object.
    source->gameObject()->SendMessage("Play");
    EXPECT_TRUE(source->IsPlaying());
}

} // namespace
} // namespace EngineTest
