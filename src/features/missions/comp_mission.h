#pragma once

#include "platform/widgets/widgets.h"

struct DesignMissionListData;

/// One mission in the mission window: what to do, how far it has come, what it pays, and the way to it.
class CompMission : public ViewComponent, public ButtonHandler {
public:
    void InitData(int index, const Shared<DesignMissionListData>& mission);
    void Message(Button& button) override;

private:
    Shared<DesignMissionListData> _mission;
};

/// Where a mission's "go" button leads: the popup, scene or tutorial that its link names.
namespace MissionLinks {

inline void Follow(const DesignMissionListData& mission) { NotBuilt(); }

}  // namespace MissionLinks
