/*
 * Keeps frame times per screen: `Begin` opens an entry and `Add` appends to the latest one until
 * counting ends.
 */
#include "tools/drive/screen_frames.h"

#include <algorithm>

double ScreenFrames::Screen::Worst() const {
    return frameSeconds.empty() ? 0 : *std::max_element(frameSeconds.begin(), frameSeconds.end());
}

double ScreenFrames::Screen::Median() const {
    if (frameSeconds.empty()) return 0;
    List<double> sorted = frameSeconds;
    sorted.Sort();
    // An even count gives the upper of the two middle values: 3 for 1, 2, 3 and 4.
    return sorted[sorted.Count() / 2];
}

ScreenFrames::ScreenFrames() {
    if (_active) throw Error("Only one screen frame log may be kept at a time");
    _active = this;
}

ScreenFrames::~ScreenFrames() { _active = nullptr; }

void ScreenFrames::Begin(std::string name) {
    _screens.Add({std::move(name), {}});
    _isCounting = true;
}

void ScreenFrames::Add(double seconds) {
    if (_isCounting) _screens.back().frameSeconds.Add(seconds);
}
