#pragma once

#include "ui/popup/popup_base.h"

struct DesignGuideData;

/// Makes a button of a popup's layout open a guide, which rewards its first reader.
class AttachPopupGuide : public Component {
public:
    /// None when the table has no such row.
    Shared<DesignGuideData> GetData() const;
    Shared<Layout> FindLayout() const;

    /// While the reward has not been taken, shows it on the button.
    void AdvertiseReward();
    void ClaimReward();

    int _id = 0;
    STORED(Component, _id)
};

/// A page of help: a title and a text from the guide's row, or a layout of the guide's own.
class PopupGuide : public Popup<PopupType::Guide> {
public:
    void InitPopup(const AttachPopupGuide& attach);
};
