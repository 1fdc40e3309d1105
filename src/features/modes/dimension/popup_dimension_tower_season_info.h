#pragma once

#include "ui/popup/popup_base.h"

class ScrollView;

/// The tower's seasons, the current one lit and in view.
class PopupDimensionTowerSeasonInfo : public Popup<PopupType::DimensionTowerSeasonInfo> {
public:
    void InitPopup();
    void FirstFocus();
    void Message(Button& button) override;

private:
    Handle<ScrollView> _scrollView;
    Handle<Node> _grid;
};
