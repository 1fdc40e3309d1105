#pragma once

#include "platform/runtime/runtime.h"

class Character;

/// What one hero brings to an artifact: the three working stats with their industry and union bonuses, the group of
/// its job, and the sums of its artifact skills.
struct ArtifactWorker {
    int produce = 0;
    int excavate = 0;
    int transport = 0;
    int jobGroup = 0;
    /// The sum of (1 - value) over the skills that shorten a production.
    float timeSkill = 0;
    /// The sum of (value - 1) over the skills that raise its amount.
    float profitSkill = 0;
    /// The sum of (value - 1) over the skills that raise the most an artifact keeps.
    float maxSkill = 0;

    /// `artifactType` is the condition of the skills bound to one type of artifact.
    static ArtifactWorker Of(const Character& hero, int artifactType);
};

/// The yield of one or two heroes on an artifact, worked out from the configuration in single precision as the server
/// does; what the artifact really holds comes with its record.
struct ArtifactEstimate {
    enum class Tier { Plain, Single, Paired };

    Tier tier = Tier::Plain;
    bool isSameGroup = false;
    int bonusHeroes = 0;
    /// Each figure is known apart: one whose own settings divide by zero or leave the range of a number is not shown,
    /// since it would read as infinity or as no number at all, and the others still are.
    bool timeKnown = false;
    bool amountKnown = false;
    bool maximumKnown = false;
    /// Seconds per production.
    int seconds = 0;
    std::int64_t amount = 0;
    std::int64_t maximum = 0;

    /// `bonusGroups` are the job groups that the artifact's type favours.
    static ArtifactEstimate Of(const List<ArtifactWorker>& workers, const List<int>& bonusGroups);
    /// The same for owned heroes on an artifact of that type id.
    static ArtifactEstimate Of(const List<Shared<Character>>& heroes, int artifactType);
    /// The seconds between two productions of a map tile's artifact, counted over the deployed heroes that the player
    /// holds; with none of them held, the configured interval as it stands. Empty where the settings divide by zero
    /// or leave the range of a number.
    static std::optional<int> IntervalOf(const List<Shared<Character>>& heroes, int artifactType);
};
