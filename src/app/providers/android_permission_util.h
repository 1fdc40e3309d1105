#pragma once

#include "platform/engine/component.h"

/// Explains and asks for the permissions that the client needs, over and over until it has them.
class AndroidPermissionUtil : public Component {
public:
    NESTED_ENUM(Permission, int, READ_EXTERNAL_STORAGE, Max);

    /// Calls back once all are granted.
    void InitPermission(std::function<void()> perMissionDelegate);
    bool CheckNecessaryPerMission() const;
    /// Whether one was refused for good.
    bool CheckNecessaryPerMissionDenied() const;

private:
    void OnPause(bool isPaused) override;
    void StartOver();
    void CheckPermission();
    void RequestPermission();
    void SuccessPermission();
    void Later(void (AndroidPermissionUtil::*step)());

    std::function<void()> _perMissionDelegate;
    List<Permission> _necessaryPermission{Permission::READ_EXTERNAL_STORAGE};
    int _permissionCount = 0;
    /// The player has been sent to the system's settings.
    bool _isPermissionSetting = false;
};
