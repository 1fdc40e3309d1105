#pragma once

/// A second base for a tool tip that shows a hero, so that it is redrawn when the hero changes.
class HeroToolTip {
public:
    virtual void updateInfo() = 0;

protected:
    ~HeroToolTip() = default;
};
