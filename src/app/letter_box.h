#pragma once

#include "platform/widgets/widgets.h"

/// The bars that keep the picture undistorted on a screen that is not 16:9.
class LetterBox : public ViewComponent {
public:
    void UpdateLetterBox();

    /// Whether the real screen is anything but exactly 16:9.
    static bool CheckLetterBox();
    bool IsLeftRightLetterBox() const { return Find("Root/Left").IsActive(); }
    bool IsTopBottomLetterBox() const { return Find("Root/Top").IsActive(); }
    /// The screen's extent in the picture's units, along the axis that has the bars.
    int GetLetterBoxActiveSize() const;
    /// The thickness of one bar.
    static int GetLetterBoxSizeDevicePixel();

private:
    void OnCreate() override { UpdateLetterBox(); }
    void ShowBar(std::string_view path, bool isShown, float scale) const;
};
