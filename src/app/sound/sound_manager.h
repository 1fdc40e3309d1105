#pragma once

#include "platform/engine/component.h"

class AudioClip;

/// The fixed sounds. In a name, "___" parts the clip's folder from the clip.
NAMED_ENUM(Sound, int, None, BGM___BG_Lobby, BGM___BG_Battle, BGM___BG_Title, BGM___BG_Intro,
           BGM___BG_10_Pretty_Cave_FULL_Fragment, BGM___BG_19_Combat_close_LOOP_Tower,
           BGM___BG_20_Combat_epic_LOOP_BossBattle, BGM___BG_Barren_Boss_LOOP_Cube, SE___Battle_Attacked,
           SE___Battle_AttackBow, SE___Battle_AttackMagic, SE___Battle_AttackMelee, SE___Battle_AttackTanker,
           SE___Battle_Heal, SE___UI_PopupClose, SE___UI_PopupOpen, SE___UI_Report, SE___UI_Reward, SE___Gatcha_01,
           SE___Gatcha_02, SE___Gatcha_03, SE___Gatcha_04, SE___Gatcha_05, SE___Gatcha_06, SE___Gatcha_07,
           SE___Gatcha_08, SE___Battle_AttackedMulti, SE___Battle_BossAttack1, SE___Battle_BossAttack2,
           SE___Battle_BossAttack3, SE___Boss_Alarm, priority_Start, priority_End, SE_BGOff_Start,
           SE_BGOff___Battle_Lose, SE_BGOff___Battle_Win, SE_BGOff_End, SE_BGHold_Start, SE_BGHold_End,
           SE___QuickExpedition, Max);

/// The one player of music and effects. Every button clicks through it.
class SoundManager : public Component {
public:
    static SoundManager& Instance();

    /// Loads the fixed sounds, which are silent until then.
    void LoadSound();
    Shared<AudioClip> GetSound(Sound sound) const { return _soundList.Get(sound); }

    void PlayBGM(Sound sound);
    void StopSound();
    void PauseSound();
    void ResumeSound();
    /// While set, the music is not resumed.
    bool _isAdvertShowing = false;

    void PlaySE(Sound sound);
    void PlaySE(std::string_view name);
    /// Dropped while an effect of that name still plays, so that a mass attack does not stack it.
    void PlayBattleSE(std::string_view folder, std::string_view name);
    /// The click of a button.
    void PlayCheckSE() { PlayOneShot(_buttonClickSound); }
    /// What a button plays as it is clicked.
    void PlayButtonClick() const;
    void StopAllSE();

    // From 0 to 1. `SaveVolum` stores both.
    float _BGMVolume = 1;
    float _SEVolume = 1;
    void SetBGMVolume(float volume);
    void SetSEVolume(float volume) { _SEVolume = volume; }
    void SaveVolum() const;

private:
    struct NamedEffect {
        Shared<AudioClip> clip;
        std::string_view folder;
    };

    void OnCreate() override { InitSoundManager(); }
    void OnUpdate() override;
    void OnPause(bool isPaused) override;
    void InitSoundManager();
    const NamedEffect* FindNamedEffect(std::string_view name);
    void PlayOneShot(const Shared<AudioClip>& clip) const;

    OrderedMap<Sound, Shared<AudioClip>> _soundList;
    OrderedMap<std::string, NamedEffect> _soundNameList;
    Shared<AudioClip> _buttonClickSound;
    /// How long the music stays low.
    float _SEPlayTime = 0;
    Sound _curLoopSound = Sound::None;
    /// The seconds left of each battle effect that is playing.
    OrderedMap<std::string, float> _battleSEList;
};

/// Plays the effects that the animations of its node's skeleton name in their "Sound_Key" events.
class RigSoundAttach : public Component {
public:
    /// Needed again after the skeleton has loaded another rig.
    void Listen();

private:
    void OnCreate() override { Listen(); }
};
