#pragma once

#include "platform/packages/asset.h"
#include "platform/runtime/xml.h"

/// A sound written as notes (".sound"), which is synthesised when first played; see docs/animation.md.
class AudioClip : public Asset {
public:
    static constexpr int kSampleRate = 22050;

    explicit AudioClip(XmlElement element);

    /// In seconds.
    float Length() const { return _length; }
    /// One channel.
    const List<std::int16_t>& Samples();

private:
    NESTED_ENUM(Timbre, int, pluck, bell, horn, flute, pad, drum, noise);
    struct Note {
        Timbre timbre;
        float start;
        float duration;
        float frequency;
        /// Octaves a second.
        float slide;
        float volume;
    };

    void ReadVoice(XmlElement voice);
    void Render(const Note& note, List<float>& mix) const;

    List<Note> _notes;
    float _length = 0;
    List<std::int16_t> _samples;
};

/// One looping source and overlapping one-shots. This base keeps their state and makes no sound, which is all that a
/// machine without an audio device gets.
class Audio {
public:
    static Audio& Instance() { return Service<Audio>(); }
    virtual ~Audio() = default;

    /// From the start; none stops it.
    virtual void PlayLoop(Shared<AudioClip> clip) {
        _loop = std::move(clip);
        _isLoopPaused = false;
    }
    virtual void PauseLoop(bool isPaused) { _isLoopPaused = isPaused; }
    virtual void SetLoopVolume(float volume) { _loopVolume = volume; }
    virtual void PlayOneShot(Shared<AudioClip> clip, float volume) {}
    virtual void StopOneShots() {}

    const Shared<AudioClip>& Loop() const { return _loop; }
    bool IsLoopPlaying() const { return _loop && !_isLoopPaused; }
    float LoopVolume() const { return _loopVolume; }

private:
    Shared<AudioClip> _loop;
    bool _isLoopPaused = false;
    float _loopVolume = 1;
};
