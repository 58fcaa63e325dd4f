// The audio manager on the null backend, over a sound table of its own: what
// starts, what is refused, the source pool and the stored mute flags.
#include "shell/AudioManager.h"
#include "battle/BattleHooks.h"
#include "data/config/DefaultConfig.h"
#include "engine/AudioSource.h"
#include "engine/Clock.h"
#include "engine/Debug.h"
#include "engine/FrameLoop.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Presentation.h"
#include "engine/Resources.h"
#include "engine/backends/null/NullBackend.h"
#include "presentation/PlayerSoundHooks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Replaces the file if it exists, so a test can overwrite what SetUp wrote. The stream is a
// temporary, closed at the end of its statement, so the text is in the file when the function
// returns.
void Write(const fs::path& file, const std::string& text)
{
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// The length matters to the tests: Long (10 s) outlasts a run of frames, while Short (0.1 s) spans
// five frames of 0.02 s.
std::string Clip(double seconds)
{
    return R"({"format": 1, "tones": [{"wave": "sine", "hz": 440, "seconds": )" + std::to_string(seconds) + "}]}";
}

// Gives each test a private asset root and preference store, with time that moves when the test
// steps the frame loop. A test may rewrite the tables first, then calls Make() and watches the
// sources and the null backend's call log.
class AudioManagerTest : public testing::Test {
protected:
    void SetUp() override
    {
        Engine::Debug::SetEchoToStderr(false);
        previousRoot = Engine::Resources::Root();
        // The process id keeps test processes that run side by side out of each other's files.
        // Tests within one process share the paths, so TearDown deletes them.
        const std::string id = std::to_string(::getpid());
        root = fs::temp_directory_path() / ("quorvel_audio_" + id);
        prefs = fs::temp_directory_path() / ("quorvel_audio_prefs_" + id + ".json");
        Write(root / "Audio" / "Long.json", Clip(10.0));
        Write(root / "Audio" / "Short.json", Clip(0.1));
        Write(root / "Audio" / "Hum.json", Clip(1.0));
        WriteDefaults("30");
        // Columns are name, percent, loop flag and clip. Beep, Loud, Blank and Main share one long
        // clip, so the backend log shows the same path for all four.
        WriteTable("Beep,100,FALSE,Long\n"
                   "Loud,150,FALSE,Long\n"
                   "Blank,,FALSE,Long\n"
                   "Tick,50,FALSE,Short\n"
                   "Hum,80,TRUE,Hum\n"
                   "Main,80,TRUE,Long\n");
        Engine::Resources::SetRoot(root);
        Engine::PlayerPrefs::SetStorePath(prefs);
        // Mute flags live in this store, and one left over would make a new manager start muted.
        Engine::PlayerPrefs::DeleteAll();
        DefaultConfig::Unload();
        Engine::FrameLoop::Reset(&clock);
        NextFrame();
    }
    void TearDown() override
    {
        // The loop was given a pointer to this fixture's clock, so it must let go of it before the
        // fixture is destroyed.
        Engine::FrameLoop::Reset();
        Engine::Presentation::Reset();
        // The hooks are global and outlive the test; without the reset they would still lead to
        // the audio manager in later tests.
        BattleHooks::ResetToDefaults();
        PlayerSoundHooks::ResetToDefaults();
        DefaultConfig::Unload();
        Engine::Resources::SetRoot(previousRoot);
        // With an error code the removals do not throw, so a file that cannot be deleted does not
        // fail the test.
        std::error_code ignored;
        fs::remove_all(root, ignored);
        fs::remove(prefs, ignored);
        Engine::Debug::SetEchoToStderr(true);
    }

    // Sets the number of sound sources the manager creates, besides its music source. Takes effect
    // for a manager made afterwards.
    void WriteDefaults(const std::string& count)
    {
        Write(root / "Configs" / "Csv" / "b_csv" / "b_default_config.csv",
              "Name,Value,Description\nname,value,text\nSoundSourceCount," + count + ",sources\n");
    }
    // Replaces the whole table, header rows included, so rows from SetUp do not survive. Call it
    // before Make().
    void WriteTable(const std::string& rows)
    {
        Write(root / "Configs" / "Csv" / "c_csv" / "c_audio_sound.csv",
              "SoundName,Volumn,Loop,Sound\nname,percent,loop,clip\n" + rows);
    }

    void NextFrame() { Engine::FrameLoop::Step(0.02); }
    // The manager lives on a game object and is not owned by the fixture: the reference is good
    // until that object is destroyed or the loop is reset.
    AudioManager& Make()
    {
        manager = AudioManager::CreateInstance();
        return *manager;
    }
    // The clips the backend heard start.
    std::vector<std::string> Started() const
    {
        // Other kinds of backend call are skipped, and the list grows over the whole test in the
        // order of the starts. Paths come without the extension, as in "Audio/Long".
        std::vector<std::string> clips;
        for (const auto& call : Engine::Presentation::Null().AudioCalls())
            if (call.kind == Engine::AudioCall::Kind::Play)
                clips.push_back(call.clip);
        return clips;
    }

    Engine::TestClock clock;
    fs::path previousRoot;
    fs::path root;
    fs::path prefs;
    AudioManager* manager = nullptr;
};

TEST_F(AudioManagerTest, MadeOnItsOwnObjectKeptAcrossScenesWithTheTableRead)
{
    AudioManager& audio = Make();
    EXPECT_TRUE(AudioManager::Valid());
    EXPECT_EQ(AudioManager::Instance(), &audio);
    EXPECT_EQ(audio.gameObject()->Name(), "AudioManager");
    EXPECT_EQ(audio.gameObject()->GetScene().buildIndex, -1);
    // The music source and 30 sound sources.
    EXPECT_EQ(audio.gameObject()->GetComponents<Engine::AudioSource>().size(), 31u);
    const AudioManager::SoundData* hum = audio.GetAudioClip("Hum");
    ASSERT_NE(hum, nullptr);
    EXPECT_TRUE(hum->Loop);
    EXPECT_EQ(hum->Volumn, 80);
    ASSERT_NE(hum->SoundClip, nullptr);
    EXPECT_EQ(hum->SoundClip->Path(), "Audio/Hum");
    EXPECT_EQ(audio.GetAudioClip("Missing"), nullptr);
    EXPECT_EQ(audio.PlaySound("Missing"), nullptr);
    EXPECT_EQ(audio.PlayMusic("Missing"), nullptr);
    EXPECT_EQ(audio.StopSound("Missing"), nullptr);

    Engine::Destroy(audio.gameObject());
    // Destruction has taken effect once a frame has run, so the check for a valid instance waits
    // for it.
    NextFrame();
    EXPECT_FALSE(AudioManager::Valid());
}

// The limit goes by name and lasts one frame. The second Tick starts after 0.02 s, while the first
// still has most of its 0.1 s to run, so copies of one sound may overlap.
TEST_F(AudioManagerTest, ASoundStartsAtMostOncePerFrame)
{
    AudioManager& audio = Make();
    Engine::AudioSource* first = audio.PlaySound("Tick");
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->IsPlaying());
    EXPECT_EQ(audio.PlaySound("Tick"), nullptr);
    // Another sound in the same frame plays.
    EXPECT_NE(audio.PlaySound("Beep"), nullptr);
    NextFrame();
    EXPECT_NE(audio.PlaySound("Tick"), nullptr);
    EXPECT_EQ(Started(), (std::vector<std::string>{"Audio/Short", "Audio/Long", "Audio/Short"}));
}

// A looping name stays taken across frames until it is stopped. Each round of the loop uses
// another way of stopping, and the start of the next round, or the last line, shows that the name
// was freed.
TEST_F(AudioManagerTest, ALoopingSoundIsRefusedUntilAStopClearsIt)
{
    AudioManager& audio = Make();
    for (const char* stop : {"by name", "all", "loops"}) {
        SCOPED_TRACE(stop);
        ASSERT_NE(audio.PlaySound("Hum"), nullptr);
        // Without a new frame the once-per-frame rule could refuse the second start and hide the
        // looping rule.
        NextFrame();
        EXPECT_EQ(audio.PlaySound("Hum"), nullptr);
        NextFrame();
        EXPECT_EQ(audio.PlaySound("Hum"), nullptr);
        if (std::string(stop) == "by name")
            EXPECT_NE(audio.StopSound("Hum"), nullptr);
        else if (std::string(stop) == "all")
            audio.StopSound();
        else
            audio.StopLoopSound();
        NextFrame();
    }
    EXPECT_NE(audio.PlaySound("Hum"), nullptr);
}

TEST_F(AudioManagerTest, StopLoopSoundLeavesSoundsThatDoNotLoop)
{
    AudioManager& audio = Make();
    Engine::AudioSource* beep = audio.PlaySound("Beep");
    Engine::AudioSource* hum = audio.PlaySound("Hum");
    ASSERT_NE(beep, nullptr);
    ASSERT_NE(hum, nullptr);
    audio.StopLoopSound();
    EXPECT_TRUE(beep->IsPlaying());
    EXPECT_FALSE(hum->IsPlaying());
    audio.StopSound();
    EXPECT_FALSE(beep->IsPlaying());
}

// Sounds and music share the record of names started in a frame. In the next frame the music
// starts although Main is still looping as a sound.
TEST_F(AudioManagerTest, MusicIsRefusedAfterTheSameNameAsASoundInThatFrame)
{
    AudioManager& audio = Make();
    ASSERT_NE(audio.PlaySound("Main"), nullptr);
    EXPECT_EQ(audio.PlayMusic("Main"), nullptr);
    NextFrame();
    Engine::AudioSource* music = audio.PlayMusic("Main");
    ASSERT_NE(music, nullptr);
    EXPECT_TRUE(music->Loop());
    // The looping-name rule is not the music's: it starts again next frame.
    NextFrame();
    // The same pointer comes back because music has a single source of its own, which is started
    // again.
    EXPECT_EQ(audio.PlayMusic("Main"), music);
    audio.StopMusic();
    EXPECT_FALSE(music->IsPlaying());
}

// The percent is divided by 100 and then clamped: 150 gives 1.5 and becomes 1, -1 gives -0.01 and
// becomes 0, and 50 gives 0.5. The four names differ, so they can all start in one frame.
TEST_F(AudioManagerTest, VolumeIsThePercentClampedToZeroAndOne)
{
    AudioManager& audio = Make();
    struct Case {
        const char* name;
        float volume;
    };
    // "Blank" has an empty cell, which reads as -1.
    for (const Case& c : {Case{"Beep", 1.0f}, Case{"Loud", 1.0f}, Case{"Blank", 0.0f}, Case{"Tick", 0.5f}}) {
        Engine::AudioSource* source = audio.PlaySound(c.name);
        ASSERT_NE(source, nullptr) << c.name;
        EXPECT_EQ(source->Volume(), c.volume) << c.name;
    }
}

TEST_F(AudioManagerTest, WithEverySourcePlayingASoundIsSkippedAndAFinishedSourceIsReused)
{
    AudioManager& audio = Make();
    // One start per frame, as the name repeats. The 30 frames take 0.6 s, so the first 10 s clip
    // is still playing when the pool is full.
    for (int i = 0; i < 30; ++i) {
        ASSERT_NE(audio.PlaySound("Beep"), nullptr) << i;
        NextFrame();
    }
    EXPECT_EQ(audio.PlaySound("Tick"), nullptr);
    // Ten seconds on, the first sounds have ended and their sources serve again.
    Engine::FrameLoop::Step(0.25, 38);
    EXPECT_NE(audio.PlaySound("Tick"), nullptr);
}

TEST_F(AudioManagerTest, DelayedSoundsStartWhenDueAndCountAsPlaying)
{
    AudioManager& audio = Make();
    Engine::AudioSource* source = audio.PlaySound("Beep", 0.5f);
    ASSERT_NE(source, nullptr);
    EXPECT_TRUE(source->IsPending());
    NextFrame();
    EXPECT_TRUE(Started().empty());
    // Five steps of 0.1 s after the 0.02 s frame make 0.52 s, past the delay of 0.5 s.
    Engine::FrameLoop::Step(0.1, 5);
    EXPECT_EQ(Started(), std::vector<std::string>{"Audio/Long"});
}

TEST_F(AudioManagerTest, NoSoundSourcesWhenTheDefaultsKeyIsMissing)
{
    // Header rows alone, so the count has no value and no sound sources are made. Music still
    // plays, as its source does not come from the count.
    Write(root / "Configs" / "Csv" / "b_csv" / "b_default_config.csv", "Name,Value,Description\nname,value,text\n");
    AudioManager& audio = Make();
    EXPECT_EQ(audio.PlaySound("Beep"), nullptr);
    EXPECT_NE(audio.PlayMusic("Main"), nullptr);
}

TEST_F(AudioManagerTest, MuteFlagsAreStoredAppliedToIdleSourcesAndReadByANewManager)
{
    AudioManager& audio = Make();
    EXPECT_FALSE(audio.SoundMute());
    Engine::AudioSource* playing = audio.PlaySound("Beep");
    ASSERT_NE(playing, nullptr);
    audio.SetSoundMute(true);
    audio.SetMusicMute(true);
    EXPECT_TRUE(playing->Mute());
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("SoundMute"), 1);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("MusicMute"), 1);
    // An idle source took the flag too: the next sound starts muted.
    Engine::AudioSource* next = audio.PlaySound("Tick");
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(next->Mute());

    // A new run reads the store file again and starts muted.
    Engine::FrameLoop::Reset(&clock);
    Engine::PlayerPrefs::SetStorePath(prefs);
    NextFrame();
    AudioManager& again = Make();
    EXPECT_TRUE(again.SoundMute());
    EXPECT_TRUE(again.MusicMute());
    Engine::AudioSource* music = again.PlayMusic("Main");
    ASSERT_NE(music, nullptr);
    EXPECT_TRUE(music->Mute());
    // The two flags are separate, and clearing this one reaches sources created while it was set.
    again.SetSoundMute(false);
    Engine::AudioSource* loud = again.PlaySound("Beep");
    ASSERT_NE(loud, nullptr);
    EXPECT_FALSE(loud->Mute());
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("SoundMute"), 0);
}

TEST_F(AudioManagerTest, ARepeatedSoundNameKeepsTheFirstRowAndTheMuteFlags)
{
    WriteTable("Beep,100,FALSE,Long\n"
               "Beep,20,TRUE,Short\n"
               "Tick,50,FALSE,Short\n");
    // Stored before the manager is made, since the flag is read at creation.
    Engine::PlayerPrefs::SetInt("SoundMute", 1);
    AudioManager& audio = Make();
    const AudioManager::SoundData* beep = audio.GetAudioClip("Beep");
    ASSERT_NE(beep, nullptr);
    EXPECT_EQ(beep->Volumn, 100);
    EXPECT_FALSE(beep->Loop);
    // The rows after the repeated one are read, and the stored flag applied.
    Engine::AudioSource* tick = audio.PlaySound("Tick");
    ASSERT_NE(tick, nullptr);
    EXPECT_TRUE(tick->Mute());
}

// The hooks look up the manager when called, not when installed: they are installed before one
// exists, reach the one made later, and return null or do nothing after it is destroyed.
TEST_F(AudioManagerTest, TheInstalledHooksReachTheCurrentManagerAndNothingOnceItIsGone)
{
    AudioManager::InstallHooks();
    EXPECT_FALSE(BattleHooks::AudioExists());
    EXPECT_EQ(PlayerSoundHooks::PlaySound("Hum"), nullptr);
    BattleHooks::PlayMusic("Main", 0.0f); // no manager: nothing happens

    AudioManager& audio = Make();
    EXPECT_TRUE(BattleHooks::AudioExists());
    EXPECT_TRUE(PlayerSoundHooks::AudioExists());
    Engine::AudioSource* hum = PlayerSoundHooks::PlaySound("Hum");
    ASSERT_NE(hum, nullptr);
    EXPECT_TRUE(hum->Loop());
    EXPECT_EQ(PlayerSoundHooks::StopSound("Hum"), hum);
    NextFrame();
    Engine::AudioSource* again = PlayerSoundHooks::PlaySound("Hum");
    ASSERT_NE(again, nullptr);
    BattleHooks::PlayMusic("Main", 0.0f);
    EXPECT_EQ(Started(), (std::vector<std::string>{"Audio/Hum", "Audio/Hum", "Audio/Long"}));
    BattleHooks::StopLoopSound();
    EXPECT_FALSE(again->IsPlaying());
    NextFrame();
    EXPECT_NE(audio.PlaySound("Hum"), nullptr);
    BattleHooks::StopMusic();
    // The first audio source on the object is the music source, so this shows that the hook
    // stopped the music.
    EXPECT_FALSE(audio.gameObject()->GetComponent<Engine::AudioSource>()->IsPlaying());

    Engine::Destroy(audio.gameObject());
    NextFrame();
    EXPECT_FALSE(BattleHooks::AudioExists());
    EXPECT_EQ(PlayerSoundHooks::PlaySound("Beep"), nullptr);
    BattleHooks::StopMusic();
}

} // namespace
