/*
 * Stores each passive function with its source and group and marks its kind, so that a query can
 * dismiss absent kinds early and filter by source.
 */
#include "model/passive_functions.h"

void PassiveFunctions::Add(Source source, const SkillFunctions& functions, int group) {
    for (const auto& function : functions) {
        _entries.Add({function->Kind(), source, group, function});
        _kinds.set(BitOf(function->Kind()));
    }
}

SkillFunctions PassiveFunctions::Find(SkillKind kind, int condition, int sources) const {
    SkillFunctions found;
    ForEachMatch(kind, condition, [&](const Entry& entry) {
        if (entry.source & sources) found.Add(entry.function);
    });
    return found;
}
