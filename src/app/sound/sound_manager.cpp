/*
 * Plays one looping piece of music and any number of one-shot effects through Audio. Enumerated
 * sounds get their clips in LoadSound, while named effects are searched for on first use and
 * remembered with their folder. That folder decides what happens to the music: it plays on, is
 * lowered for the length of the effect, or is paused. OnUpdate counts these times down and brings
 * the music back. RigSoundAttach feeds in the sound events of a skeleton's animation.
 */
#include "app/sound/sound_manager.h"

#include "foundation/log.h"
#include "foundation/option.h"
#include "platform/animation/audio.h"
#include "platform/animation/skeleton.h"
#include "platform/engine/engine.h"
#include "platform/widgets/button.h"

REGISTER_COMPONENT(RigSoundAttach);

namespace {

constexpr std::string_view kCommonSoundFolder = "Common/";
constexpr std::string_view kHoldMusicFolder = "Sound/SE_BGHold/";
constexpr std::string_view kPauseMusicFolder = "Sound/SE_BGOff/";
constexpr std::array<std::string_view, 4> kEffectFolders{"Sound/SE/", kHoldMusicFolder, kPauseMusicFolder,
                                                         kCommonSoundFolder};
constexpr float kHeldMusicVolume = 0.1f;

Shared<AudioClip> FindAudioClip(std::string_view folder, std::string_view name) {
    return FindAsset<AudioClip>(Format("{0}{1}", folder, name));
}

}  // namespace

SoundManager& SoundManager::Instance() { return PersistentComponent<SoundManager>(); }

void SoundManager::InitSoundManager() {
    SetBGMVolume(Option::GetOption(Option::OptionType::BGMVolume, _BGMVolume));
    SetSEVolume(Option::GetOption(Option::OptionType::SEVolume, _SEVolume));
    Service<ButtonSounds>().play =
        WhileAlive([this](Button&, const std::string& sound) { sound == "Click" ? PlayButtonClick() : PlaySE(sound); });
}

void SoundManager::LoadSound() {
    _soundList.Clear();
    for (const Sound sound : EnumValues<Sound>()) {
        // An enumerator's name holds folder and clip: "SE___Hit" is looked for as "Common/Hit" and
        // then as "Sound/SE/Hit". Names without the triple underscore, such as `None` or the range
        // markers, stand for no clip and are skipped.
        const List<std::string> path = Split(EnumName(sound), "___");
        if (path.Count() < 2) continue;
        Shared<AudioClip> clip = FindAudioClip(kCommonSoundFolder, path[1]);
        if (!clip) clip = FindAudioClip("Sound/" + path[0] + "/", path[1]);
        if (clip) {
            _soundList.Add(sound, clip);
        } else {
            Log::Error(Format("{0} is not exist in Resources.", path[1]));
        }
    }
    _buttonClickSound = FindAudioClip(kCommonSoundFolder, "UI_Button");
}

void SoundManager::PlayBGM(Sound sound) {
    // Asking for the music that already plays does not start it over, and a sound without a clip
    // leaves the present music running.
    if (sound == _curLoopSound || !GetSound(sound)) return;
    _curLoopSound = sound;
    Audio::Instance().PlayLoop(GetSound(sound));
}

void SoundManager::StopSound() {
    // Without this, PlayBGM would take the same music for still playing and refuse to start it
    // again.
    _curLoopSound = Sound::None;
    Audio::Instance().PlayLoop(nullptr);
}

void SoundManager::PauseSound() { Audio::Instance().PauseLoop(true); }

void SoundManager::ResumeSound() {
    // While an advert is showing, the music stays paused whoever asks for it.
    if (!_isAdvertShowing) Audio::Instance().PauseLoop(false);
}

void SoundManager::PlaySE(Sound sound) {
    if (!GetSound(sound)) return;
    // The two markers only bound the range, so both comparisons are strict.
    if (sound > Sound::SE_BGOff_Start && sound < Sound::SE_BGOff_End) PauseSound();
    PlayOneShot(GetSound(sound));
}

const SoundManager::NamedEffect* SoundManager::FindNamedEffect(std::string_view name) {
    if (const NamedEffect* known = _soundNameList.Find(name)) return known;
    // The order decides between folders that hold the same name: "Sound/SE/" wins. A name found
    // nowhere is not remembered and is searched for again next time.
    for (const std::string_view folder : kEffectFolders) {
        if (const auto clip = FindAudioClip(folder, name)) return &_soundNameList.Add(name, {clip, folder});
    }
    return nullptr;
}

void SoundManager::PlaySE(std::string_view name) {
    const NamedEffect* effect = FindNamedEffect(name);
    if (!effect) return;
    if (effect->folder == kHoldMusicFolder) {
        // Goes to Audio directly and not through SetBGMVolume, so `_BGMVolume` keeps the player's
        // value for the return.
        Audio::Instance().SetLoopVolume(kHeldMusicVolume);
        // Replaces any time still left: a 3-second effect started with 0.5 seconds to go holds the
        // music down for 3 seconds, not 3.5.
        _SEPlayTime = effect->clip->Length();
    }
    if (effect->folder == kPauseMusicFolder) PauseSound();
    PlayOneShot(effect->clip);
}

void SoundManager::PlayBattleSE(std::string_view folder, std::string_view name) {
    // A name still counting down is not played again, so many equal hits at once give one sound.
    // The folder is not part of the key.
    if (_battleSEList.Contains(name)) return;
    const Shared<AudioClip> clip = FindAudioClip(folder, name);
    if (!clip) return;
    PlayOneShot(clip);
    _battleSEList.Add(name, clip->Length());
}

// At an effects volume of 0.5, a clip is played at 0.25.
void SoundManager::PlayOneShot(const Shared<AudioClip>& clip) const {
    // The volume counts twice, as the source's and as the shot's.
    if (clip) Audio::Instance().PlayOneShot(clip, _SEVolume * _SEVolume);
}

void SoundManager::PlayButtonClick() const {
    // A button's own click plays at the effects' volume once, as no effect source stands between.
    if (_buttonClickSound) Audio::Instance().PlayOneShot(_buttonClickSound, _SEVolume);
}

void SoundManager::StopAllSE() {
    _SEPlayTime = 0;
    // With the countdown cleared, OnUpdate will no longer restore the lowered music, so it is done
    // here.
    SetBGMVolume(_BGMVolume);
    Audio::Instance().StopOneShots();
}

void SoundManager::SetBGMVolume(float volume) { Audio::Instance().SetLoopVolume(_BGMVolume = volume); }

void SoundManager::SaveVolum() const {
    Option::SetOption(Option::OptionType::BGMVolume, _BGMVolume);
    Option::SetOption(Option::OptionType::SEVolume, _SEVolume);
}

void SoundManager::OnUpdate() {
    if (_SEPlayTime > 0) {
        _SEPlayTime -= Time().delta;
        if (_SEPlayTime < 0) {
            // With 0.01 seconds left and a frame of 0.02, the count falls to -0.01. Setting it to
            // 0 makes the outer test skip later frames, so the music is restored once.
            _SEPlayTime = 0;
            SetBGMVolume(_BGMVolume);
            ResumeSound();
        }
    }
    for (auto& [name, secondsLeft] : _battleSEList) secondsLeft -= Time().delta;
    // Frees the name, so that PlayBattleSE can play it again.
    _battleSEList.RemoveIf([](float secondsLeft) { return secondsLeft < 0; });
}

void SoundManager::OnPause(bool isPaused) {
    // Without chosen music there is nothing to pause or resume.
    if (_curLoopSound != Sound::None) isPaused ? PauseSound() : ResumeSound();
}

void RigSoundAttach::Listen() {
    Skeleton* skeleton = GetNode().TryGet<Skeleton>();
    if (!skeleton) return;
    skeleton->OnEvent(*this, [](const TimelineEvent& event) {
        if (event.name != "Sound_Key") return;
        // An event value "Hit" is first tried as the enumerator "SE___Hit"; if there is none, the
        // value is searched for as a name in the effect folders.
        const auto fixed = TryParseEnum<Sound>("SE___" + event.value);
        fixed ? SoundManager::Instance().PlaySE(*fixed) : SoundManager::Instance().PlaySE(event.value);
    });
}
