/*
 * Drives the shared SoundManager and watches what reaches the audio service: whether the music
 * loop plays, how loud it is and which one-shot clips are sent. The last two tests put their own
 * Audio in place first, so that the one-shot calls are recorded. Where a result depends on time,
 * the test moves it on by running frames.
 */
#include "app/sound/sound_manager.h"

#include "platform/animation/audio.h"
#include "platform/widgets/button.h"
#include "support/assets.h"
#include "support/frames.h"

namespace {

struct RecordingAudio : Audio {
    void PlayOneShot(Shared<AudioClip> clip, float) override { played.Add(clip->Name()); }
    List<std::string> played;
};

TEST(SoundManager, HasAClipForEveryFixedSoundAndPausesMusicForAFanfare) {
    const CapturedLog log;
    SoundManager& sounds = SoundManager::Instance();
    sounds.LoadSound();
    EXPECT_THAT(log.lines, testing::Each(testing::Not(testing::HasSubstr("is not exist"))));
    sounds.PlayBGM(Sound::BGM___BG_Battle);
    EXPECT_TRUE(Audio::Instance().IsLoopPlaying());
    sounds.PlaySE(Sound::SE_BGOff___Battle_Win);
    EXPECT_FALSE(Audio::Instance().IsLoopPlaying());
}

TEST(SoundManager, AHeldEffectSetsTheMusicToATenthUntilItsTimeHasRunBelowNothing) {
    AddAsset("Sound/SE_BGHold/Speech.sound", "<Sound loop='0.5'/>");
    // The second round chooses 0 to show that the hold sets 0.1 outright, not a tenth of the
    // chosen volume, and that silence returns afterwards.
    for (const float chosen : {0.8f, 0.0f}) {
        SoundManager::Instance().SetBGMVolume(chosen);
        SoundManager::Instance().PlaySE("Speech");
        EXPECT_EQ(Audio::Instance().LoopVolume(), 0.1f);
        RunSeconds(0.5f);
        EXPECT_EQ(Audio::Instance().LoopVolume(), chosen);
    }
    // Run down to exactly nothing, the time is not below it, and the music stays held.
    SoundManager::Instance().PlaySE("Speech");
    // Both 0.5 and 0.25 are exact in binary, so 0.5 - 0.25 - 0.25 leaves 0 without a rounding
    // error.
    for (int frame = 0; frame < 2; ++frame) Engine::Instance().RunFrame(0.25f);
    EXPECT_EQ(Audio::Instance().LoopVolume(), 0.1f);
    SoundManager::Instance().StopAllSE();
    EXPECT_EQ(Audio::Instance().LoopVolume(), 0.0f);
}

TEST(SoundManager, BattleEffectsOfOneNameDoNotOverlap) {
    const auto& audio = ProvideService<Audio, RecordingAudio>();
    // The calls fall at 0, 0.05 and 1.05 seconds: the second comes too soon and is dropped, the
    // third plays.
    for (const float pause : {0.05f, 1.0f, 0.0f}) {
        SoundManager::Instance().PlayBattleSE("Common/", "Battle_Heal");
        RunSeconds(pause);
    }
    EXPECT_EQ(audio.played.Count(), 2);
}

TEST(SoundManager, AButtonClicksAtTheEffectsVolumeAndTheSlidersCheckAtItsSquare) {
    struct Volumes : Audio {
        void PlayOneShot(Shared<AudioClip>, float volume) override { played.Add(volume); }
        List<float> played;
    };
    const auto& audio = ProvideService<Audio, Volumes>();
    SoundManager& sounds = SoundManager::Instance();
    sounds.LoadSound();
    sounds.SetSEVolume(0.5f);
    Service<ButtonSounds>().play(Node::Create("Pressed").Add<Button>(), "Click");
    sounds.PlayCheckSE();
    EXPECT_EQ(audio.played, (List<float>{0.5f, 0.25f}));
}

}  // namespace
