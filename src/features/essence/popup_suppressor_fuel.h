#pragma once

#include "ui/popup/popup_base.h"

/// Feeds materials to a suppressor.
class PopupSuppressorFuel : public Popup<PopupType::SuppressorFuel> {
public:
    /// What one piece of the area's recommended item is worth, until the first opening reads the configuration.
    static inline int _recommendItemValue = 5;
};
