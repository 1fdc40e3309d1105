#pragma once

#include "design/feature/modes/story_stage.h"
#include "design/table.h"

struct DesignFragmentEventData;

/// A tile of a fragment event's map.
struct DesignFragmentData : StoryStage {
    enum class StageType { None, DefenseMonster, Artifact, Max };

    int _eventID = 0;
    /// Reaching any of these stages opens this one.
    List<std::int16_t> _openStage;
    /// The tile stays hidden until one of these stages is reached.
    List<std::int16_t> _hiddenStage;
    StageType _stageType{};
    int _tileResourceID = 0;
    int _posX = 0;
    int _posY = 0;
    int _artifactId = 0;

    Shared<DesignFragmentEventData> GetFragmentEvent() const;
};

class DesignFragment : public Table<DesignFragmentData> {
public:
    Index<> _dicDesignFragment;
    Nested<int, std::int16_t> _dicDesignFragmentFromEventID;
    /// Event id to stage to the stages that it opens.
    OrderedMap<int, OrderedMap<std::int16_t, List<std::int16_t>>> _dicDesignFragmentOpenList;

private:
    void ReadRow(const RowReader& node, Data& row) override;
    void IndexRow(const Row& row) override;
};
