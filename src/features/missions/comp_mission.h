#pragma once

#include "platform/widgets/widgets.h"

struct DesignMissionListData;

/// One mission in the mission window: what to do, how far it has come, what it pays, and the way to it.
class CompMission : public ViewComponent, public ButtonHandler {
public:
    void InitData(int showIndex, const Shared<DesignMissionListData>& data);
    void RefreshInfo();
    void Message(Button& button) override;

    /// Opens the screen of a popup link number. Numbers that name nothing do nothing.
    static void PopupLinkType(int type);
    /// "1 / 2" and the like.
    static std::string ProgressText(const DesignMissionListData& data);

private:
    /// Every button of the row, made after its window opened, is wired by the director to this row.
    void OnCreate() override;
    void Follow();

    int _showIndex = 0;
    Shared<DesignMissionListData> _data;
};
