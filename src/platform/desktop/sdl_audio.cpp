/*
 * Plays sound through SDL_mixer as the Audio service, which is provided only once the subsystem
 * and the device have both opened. One reserved channel carries the loop and the others take
 * one-shots. A clip's chunk is made when it is first played and kept until the service is
 * destroyed.
 */
#include "platform/desktop/sdl_audio.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include "platform/animation/audio.h"
#include "platform/engine/geometry.h"

namespace {

constexpr int kLoopChannel = 0;
constexpr int kChannelCount = 16;
constexpr int kBufferSamples = 512;

class SdlAudio : public Audio {
public:
    SdlAudio() {
        Mix_AllocateChannels(kChannelCount);
        Mix_ReserveChannels(kLoopChannel + 1);
    }
    // Playback stops before the chunks go, and they are freed while the mixer is still open; left
    // to the member's own destruction, they would outlast Mix_CloseAudio.
    ~SdlAudio() override {
        Mix_HaltChannel(-1);
        _chunks.Clear();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void PlayLoop(Shared<AudioClip> clip) override {
        Mix_HaltChannel(kLoopChannel);
        if (clip) Mix_PlayChannel(kLoopChannel, ChunkOf(clip), -1);
        Audio::PlayLoop(std::move(clip));
    }
    void PauseLoop(bool isPaused) override {
        Audio::PauseLoop(isPaused);
        isPaused ? Mix_Pause(kLoopChannel) : Mix_Resume(kLoopChannel);
    }
    void SetLoopVolume(float volume) override {
        Audio::SetLoopVolume(volume);
        SetVolume(kLoopChannel, volume);
    }
    // Takes the first idle channel; with all 15 busy the sound is dropped. The volume is set on
    // every use, because a channel keeps that of its last sound.
    void PlayOneShot(Shared<AudioClip> clip, float volume) override {
        for (int channel = kLoopChannel + 1; channel < kChannelCount; ++channel) {
            if (Mix_Playing(channel)) continue;
            SetVolume(channel, volume);
            Mix_PlayChannel(channel, ChunkOf(clip), 0);
            return;
        }
    }
    void StopOneShots() override {
        for (int channel = kLoopChannel + 1; channel < kChannelCount; ++channel) Mix_HaltChannel(channel);
    }

private:
    static void SetVolume(int channel, float volume) {
        Mix_Volume(channel, RoundToInt(Clamp01(volume) * MIX_MAX_VOLUME));
    }

    /// A chunk only points at the clip's samples, which its key keeps alive.
    Mix_Chunk* ChunkOf(const Shared<AudioClip>& clip) {
        std::shared_ptr<Mix_Chunk>& chunk = _chunks.GetOrAdd(clip);
        if (!chunk) {
            const List<std::int16_t>& samples = clip->Samples();
            auto* bytes = reinterpret_cast<Uint8*>(const_cast<std::int16_t*>(samples.data()));
            chunk.reset(Mix_QuickLoad_RAW(bytes, samples.size() * sizeof(std::int16_t)), Mix_FreeChunk);
        }
        return chunk.get();
    }

    OrderedMap<Shared<AudioClip>, std::shared_ptr<Mix_Chunk>> _chunks;
};

}  // namespace

void ProvideSdlAudio() {
    // With no changes allowed, SDL converts to whatever the device wants, so the clips' raw 16-bit
    // mono samples can be queued as they are.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
        Mix_OpenAudioDevice(AudioClip::kSampleRate, AUDIO_S16SYS, 1, kBufferSamples, nullptr, 0) == 0) {
        ProvideService<Audio, SdlAudio>();
    } else {
        WriteLog(LogLevel::Warning, Format("No sound: {0}", SDL_GetError()));
    }
}
