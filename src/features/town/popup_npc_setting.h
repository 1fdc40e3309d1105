#pragma once

#include "ui/popup/popup_base.h"

/// Chooses the adviser who stands in the town, among those owned; the others lead to their shop.
class PopupNpcSetting : public Popup<PopupType::NpcSetting> {
public:
    void InitPopup();
    void UpdateInfo();
    void UpdateInfo(int npcId);
    void FirstFocus();
    void UpdateSelect(int npcId);
    void UpdateLock(int npcId);
    void UpdateSay(int npcId);
    void Select(Button& button);
    void Message(Button& button) override;

    int _curSelectNpcId = -1;

private:
    Handle<ScrollView> _scrollView;
    OrderedMap<int, Handle<Node>> _objList;
};
