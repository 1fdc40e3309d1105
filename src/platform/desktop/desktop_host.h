#pragma once

#include "platform/services/host.h"

/// A host with the desktop's clipboard, browser and locale. It needs an open `Window`.
class DesktopHost : public Host {
public:
    DesktopHost();

    void SetClipboard(std::string_view text) override;
    std::string Clipboard() const override;
    std::pair<int, int> ScreenSize() const override;
    void SetResolution(int width, int height, bool isFullScreen) override;

private:
    bool Launch(const std::string& url) override;
};
