/*
 * Rewrites a JSON answer while walking it, damaging some ids, dates and array rows by chance. One
 * seeded generator makes each choice in the order of the walk, so an added or moved draw changes
 * what every later one gives for the same seed.
 */
#include "standin/mangle.h"

#include <random>

#include "platform/runtime/runtime.h"

namespace {

/// The members of every answer's envelope.
const List<std::string_view> kKeptMembers = {"_result", "_blockInfo", "_ServerInfo", "_userId", "_requestKey"};
/// An id of this size names no design and nothing that the player holds.
constexpr std::int64_t kUnknownId = 987'654'321;

// Goes by the ending alone: "designId" matches, and so does "paid", but "ids" does not.
bool NamesAnId(std::string_view key) {
    return key.ends_with("Id") || key.ends_with("ID") || key.ends_with("id") || key.ends_with("Idx") ||
           key.ends_with("idx");
}

// The size test must come first, since it keeps the reads up to index 7 within the text.
bool LooksLikeADate(std::string_view text) {
    return text.size() >= 10 && text[0] >= '0' && text[0] <= '9' && text[4] == '-' && text[7] == '-';
}

class Mangler {
public:
    explicit Mangler(unsigned seed) : _random(seed) {}

    std::string Of(std::string_view json) {
        const JsonDocument document(json);
        Write(document.Root(), true);
        return _writer.Text();
    }

private:
    bool OneIn(int chances) { return std::uniform_int_distribution(1, chances)(_random) == 1; }

    // Only the root is written as the envelope; a member deeper down with one of the kept names
    // can be changed.
    void Write(const JsonValue& value, bool isEnvelope = false) {
        if (value.IsObject()) {
            _writer.BeginObject();
            value.ForEachMember([&](const std::string& key, JsonValue member) {
                _writer.Key(key);
                if (isEnvelope && kKeptMembers.Contains(key)) {
                    _writer.Raw(member.ToJson());
                } else if (member.IsNumber() && NamesAnId(key) && OneIn(4)) {
                    _writer.Raw(std::to_string(kUnknownId));
                } else if (member.IsString() && LooksLikeADate(member.AsString()) && OneIn(4)) {
                    _writer.String("the day after tomorrow");
                } else {
                    Write(member);
                }
            });
            _writer.EndObject();
        } else if (value.IsArray()) {
            const int count = value.Count();
            // An empty array draws nothing, and a single row is never dropped. With both picks at
            // 1 in an array of three, the row is dropped and not doubled.
            const int twice = count > 0 && OneIn(4) ? Pick(count) : -1;
            const int missing = count > 1 && OneIn(4) ? Pick(count) : -1;
            _writer.BeginArray();
            for (int index = 0; index < count; ++index) {
                if (index == missing) continue;
                Write(value[index]);
                // The second copy is written with draws of its own, so it may differ from the
                // first.
                if (index == twice) Write(value[index]);
            }
            _writer.EndArray();
        } else {
            _writer.Raw(value.ToJson());
        }
    }

    int Pick(int count) { return std::uniform_int_distribution(0, count - 1)(_random); }

    std::mt19937 _random;
    JsonWriter _writer;
};

}  // namespace

std::string MangledAnswer(std::string_view json, unsigned seed) { return Mangler(seed).Of(json); }
