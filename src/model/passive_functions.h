#pragma once

#include <bitset>

#include "design/core/battle/design_skill_function.h"
#include "platform/runtime/runtime.h"

/// Every passive function that acts on one hero or monster, in the order in which the formulas take them.
class PassiveFunctions {
public:
    enum Source { kSkills = 1, kItemSlots = 2, kItemSets = 4, kSkin = 8, kEverySource = 15 };

    /// Of these functions, a query takes only the first that matches.
    void AddFirstMatch(Source source, const SkillFunctions& functions) { Add(source, functions, ++_lastGroup); }
    void AddEveryMatch(Source source, const SkillFunctions& functions) { Add(source, functions, kNoGroup); }

    /// `sources` is a set of `Source` bits.
    SkillFunctions Find(SkillKind kind, int condition, int sources = kEverySource) const;

    /// The sum of `term` over the raw values of the matching functions.
    template <class Term = std::identity>
    std::int64_t Sum(SkillKind kind, int condition = 0, Term term = {}) const {
        std::int64_t sum = 0;
        ForEachMatch(kind, condition, [&](const Entry& entry) { sum += term(entry.function->_value); });
        return sum;
    }

private:
    static constexpr int kNoGroup = 0;

    struct Entry {
        SkillKind kind;
        Source source;
        int group;
        Shared<DesignSkillFunctionData> function;
    };

    std::size_t BitOf(SkillKind kind) const { return static_cast<std::size_t>(kind) % _kinds.size(); }
    void Add(Source source, const SkillFunctions& functions, int group);

    template <class Action>
    void ForEachMatch(SkillKind kind, int condition, Action action) const {
        if (!_kinds[BitOf(kind)]) return;
        int matchedGroup = kNoGroup;
        for (const Entry& entry : _entries) {
            if (entry.kind != kind || (entry.group != kNoGroup && entry.group == matchedGroup)) continue;
            if (entry.function->_condition >= 1 && entry.function->_condition != condition) continue;
            matchedGroup = entry.group;
            action(entry);
        }
    }

    List<Entry> _entries;
    /// A clear bit means that no entry has the kind, which is the usual answer.
    std::bitset<256> _kinds;
    int _lastGroup = kNoGroup;
};
