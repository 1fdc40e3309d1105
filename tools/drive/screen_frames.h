#pragma once

#include "platform/runtime/runtime.h"

/// While one lives, `open-every` keeps the frames of each screen that it puts up, from its opening until it closes,
/// each as long as it took before rasterising.
class ScreenFrames {
public:
    struct Screen {
        std::string name;
        List<double> frameSeconds;

        double Worst() const;
        double Median() const;
    };

    ScreenFrames();
    ~ScreenFrames();
    ScreenFrames(const ScreenFrames&) = delete;
    ScreenFrames& operator=(const ScreenFrames&) = delete;

    static ScreenFrames* Active() { return _active; }

    /// The frames from now on are those of this screen, until `End`.
    void Begin(std::string name);
    void Add(double seconds);
    void End() { _isCounting = false; }

    const List<Screen>& Screens() const { return _screens; }

private:
    static inline ScreenFrames* _active = nullptr;
    List<Screen> _screens;
    bool _isCounting = false;
};
