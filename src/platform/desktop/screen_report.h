#pragma once

#include <string>

/// For tests in a real window: keeps a file that says which scene shows ("scene NAME" on the first line), the frame
/// that it was written after ("frame N" on the second), and where each button and text field that a press would reach
/// lies, one a line as "X, Y, path, text" between tabs, in the units of the 1280 x 720 picture from its top left.
class ScreenReport {
public:
    /// Does nothing with an empty path.
    explicit ScreenReport(std::string path) : _path(std::move(path)) {}

    /// After a frame: writes the file again if what it says has changed, at most ten times a second.
    void Update();

private:
    std::string _path;
    std::string _written;
    double _lastLook = 0;
};
