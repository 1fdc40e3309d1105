/*
 * Synthesises sounds from an XML score instead of playing recordings. The constructor turns each
 * voice into timed notes and fixes the length of the clip. `Samples` mixes those notes on first
 * use, through `Render`, and keeps the result. The mix is a ring as long as the clip, which lets
 * it loop without a cut.
 */
#include "platform/animation/audio.h"

#include <numbers>

#include "platform/runtime/random.h"

namespace {

constexpr float kLongestSound = 120;
constexpr int kMostNotes = 4000;

const AssetType kSoundType(".sound", [](std::string bytes, const std::string& fileName) -> Shared<Asset> {
    return MakeShared<AudioClip>(XmlDocument(std::move(bytes), fileName).Root());
});

/// From a name such as "A4", "F#3" or "Bb2".
float FrequencyOf(std::string_view name) {
    // A letter's index is its distance in semitones from C, with blanks for the sharps between: C
    // is 0, F is 5, A is 9.
    constexpr std::string_view kSemitones = "C D EF G A B";
    const std::size_t letter = name.size() < 2 || name[0] == ' ' ? kSemitones.npos : kSemitones.find(name[0]);
    if (letter == kSemitones.npos) throw ParseError(Format("\"{0}\" is not a note", name));
    const int accidental = name[1] == '#' ? 1 : name[1] == 'b' ? -1 : 0;
    const auto octave = ParseIntegerIn(name.substr(accidental ? 2 : 1), 0, 8);
    // Counts semitones from A4 at 440 Hz: F#3 is 5 + 1 - 9 - 12 = -15, about 185 Hz.
    return 440 * std::exp2(static_cast<float>(static_cast<int>(letter) + accidental - 9 + (octave - 4) * 12) / 12);
}

/// The strengths of the first overtones, and how a note swells and dies away.
struct Instrument {
    std::array<float, 4> overtones;
    float attackSeconds;
    float decayPerSecond;
    float releaseSeconds;
    float hiss;
};

// Indexed by the value of `Timbre`, so the rows must keep the order of that enum.
constexpr std::array<Instrument, 7> kInstruments{{
    {{1, 0.45f, 0.2f, 0.1f}, 0.004f, 4.5f, 0.25f, 0},
    {{1, 0, 0.3f, 0.18f}, 0.002f, 3.5f, 0.5f, 0},
    {{0.8f, 0.55f, 0.35f, 0.18f}, 0.04f, 0.5f, 0.12f, 0},
    {{1, 0.15f, 0.05f, 0}, 0.06f, 0.4f, 0.15f, 0.02f},
    {{1, 0.3f, 0.12f, 0}, 0.5f, 0.1f, 0.7f, 0},
    {{1.5f, 0, 0, 0}, 0.002f, 16, 0.08f, 0.25f},
    {{0, 0, 0, 0}, 0.01f, 12, 0.05f, 1.6f},
}};

}  // namespace

AudioClip::AudioClip(XmlElement element) {
    for (const XmlElement voice : element.Children()) {
        try {
            ReadVoice(voice);
        } catch (const ParseError& error) {
            voice.Fail(error.what());
        }
    }
    _length = element.Float("loop", _length);
    // Written as a negation so that a NaN is refused as well.
    if (!(_length > 0 && _length <= kLongestSound)) element.Fail("a sound lasts up to two minutes");
}

void AudioClip::ReadVoice(XmlElement voice) {
    Note note{ParseEnum<Timbre>(voice.Required("timbre")), 0, 0, 0, voice.Float("slide"), voice.Float("volume", 0.3f)};
    const float beat = voice.Float("beat", 0.1f);
    if (!(beat > 0)) throw ParseError("a beat must be longer than 0");
    for (auto round = ParseIntegerIn(voice.String("repeat", "1"), 1, 256); round > 0; --round) {
        for (const std::string& word : Split(voice.Required("notes"), ' ', EmptyPieces::Drop)) {
            // The length applies to the whole chord: with a beat of 0.1, "C4+E4*2" makes two notes
            // of 0.2 seconds. A "-" adds no note but still moves the start on.
            const List<std::string> parts = Split(word, '*');
            note.duration = beat * static_cast<float>(ParseIntegerIn(parts.Get(1, "1"), 1, 64));
            for (const std::string& name : Split(parts[0], '+')) {
                if (name == "-") continue;
                note.frequency = FrequencyOf(name);
                _notes.Add(note);
            }
            note.start += note.duration;
            // Checked after every word, so a high repeat count stops early instead of filling
            // memory.
            if (note.start > kLongestSound || _notes.Count() > kMostNotes) throw ParseError("the voice is too long");
        }
    }
    // Leaves room for the last note to fade out before the clip loops.
    _length = std::max(_length, note.start + kInstruments.at(ToInt(note.timbre)).releaseSeconds);
}

void AudioClip::Render(const Note& note, List<float>& mix) const {
    const Instrument& instrument = kInstruments.at(ToInt(note.timbre));
    const int first = ToInt32(note.start * kSampleRate);
    const int count = ToInt32((note.duration + instrument.releaseSeconds) * kSampleRate);
    const float decay = std::exp(-instrument.decayPerSecond / kSampleRate), slide = std::exp2(note.slide / kSampleRate);
    // Seeding with the start sample makes the noise the same on every rendering.
    Random random(first);
    float phase = 0, hiss = 0, strength = note.volume;
    float turn = 2 * std::numbers::pi_v<float> * note.frequency / kSampleRate;
    // A slide of 1 raises the pitch by an octave per second; the cap holds the phase step to one
    // radian per sample.
    for (int i = 0; i < count; ++i, strength *= decay, turn = std::min(turn * slide, 1.0f)) {
        phase = std::fmod(phase + turn, 2 * std::numbers::pi_v<float>);
        // The overtones follow from one sine and cosine by the multiple-angle formulas.
        const float sin = std::sin(phase), cos = std::cos(phase), second = 2 * sin * cos;
        const auto& [a, b, c, d] = instrument.overtones;
        // Smooths the noise with a low-pass that opens as the pitch rises.
        hiss += (random.Range(-1, 1) - hiss) * std::min(1.0f, turn * 2);
        const float wave = a * sin + b * second + c * (2 * cos * second - sin) + d * 2 * second * (1 - 2 * sin * sin);
        const float swell = std::min({1.0f, i / (instrument.attackSeconds * kSampleRate),
                                      (count - i) / (instrument.releaseSeconds * kSampleRate)});
        // What rings past the end of a loop sounds at its start.
        mix[(first + i) % mix.Count()] += (wave + hiss * instrument.hiss) * strength * swell;
    }
}

const List<std::int16_t>& AudioClip::Samples() {
    if (_samples.empty()) {
        List<float> mix(CeilToInt(_length * kSampleRate));
        for (const Note& note : _notes) Render(note, mix);
        // `tanh` squeezes any sum of notes into ±32000, inside the 16-bit range, so loud chords
        // can't wrap around.
        _samples = mix.Map([](float level) { return static_cast<std::int16_t>(ToInt32(std::tanh(level) * 32000)); });
    }
    return _samples;
}
