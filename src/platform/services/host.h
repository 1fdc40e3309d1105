#pragma once

#include <string>
#include <string_view>

#include "platform/runtime/runtime.h"

enum class HostPlatform { Desktop, Android, IPhone };

/// The system that a desktop player is built for.
enum class DesktopSystem { Windows, MacOS, Other };
#if defined(_WIN32)
inline constexpr DesktopSystem kBuiltDesktopSystem = DesktopSystem::Windows;
#elif defined(__APPLE__)
inline constexpr DesktopSystem kBuiltDesktopSystem = DesktopSystem::MacOS;
#else
inline constexpr DesktopSystem kBuiltDesktopSystem = DesktopSystem::Other;
#endif

/// What the game may know about the device and about this run.
struct DeviceFacts {
    bool IsMobile() const { return platform != HostPlatform::Desktop; }

    HostPlatform platform = HostPlatform::Desktop;
    /// Of a desktop only.
    DesktopSystem desktopSystem = kBuiltDesktopSystem;
    std::string model = "Desktop";
    std::string operatingSystem = "Linux";
    /// Such as "en_US" or "zh_TW".
    std::string locale = "en_US";
    bool isTablet = false;
    /// Empty where the device gives none, as a desktop does.
    std::string deviceId;
    int memoryMegabytes = 4096;
    std::string applicationVersion;
    std::string applicationId = "org.thornmarch.client";
    bool isDevelopment = false;
    /// Folders without a trailing slash: for what must be kept, and for what can be fetched again.
    std::string dataFolder;
    std::string cacheFolder;
    /// Replaces the built-in server configuration when not empty.
    std::string serverConfig;
};

/// Hears what the machine has to tell the player in words of its own, such as that no program could open a link.
using HostNotice = ScopedListener<struct HostNoticeEvent, std::string_view>;

/// The machine that the game runs on. This base is a host without a desktop, which only remembers what it was asked.
class Host {
public:
    static Host& Instance() { return Service<Host>(); }
    Host();
    virtual ~Host() = default;

    DeviceFacts& Facts() { return _facts; }

    /// Opens an http, https or mailto link. Any other is logged and refused. False also when nothing could be started
    /// to show it, and then of a mail link the player hears through `HostNotice`.
    bool OpenLink(std::string_view url);
    /// For an address from outside: only http and https pass.
    bool OpenWebPage(std::string_view url) { return !ToLower(url).starts_with("mailto:") && OpenLink(url); }
    const std::string& LastLink() const { return _lastLink; }

    virtual void SetClipboard(std::string_view text) { _clipboard = text; }
    virtual std::string Clipboard() const { return _clipboard; }
    virtual bool IsNetworkReachable() const { return true; }

    /// In pixels: a desktop's is the display's.
    virtual std::pair<int, int> ScreenSize() const { return {1280, 720}; }
    /// The screen shows so many pixels, stretched over all of it in full screen, and the picture keeps its shape
    /// within them. A window acts only on a request that differs from the one before, so that one which the game
    /// repeats leaves it as its player made it since.
    virtual void SetResolution(int width, int height, bool isFullScreen) {
        _resolution = {width, height};
        _isFullScreen = isFullScreen;
    }
    std::pair<int, int> Resolution() const { return _resolution; }
    bool IsFullScreen() const { return _isFullScreen; }
    virtual void KeepScreenOn(bool /*isKeptOn*/) {}

    /// The frame loop ends after this frame.
    void Quit() { _isQuitting = true; }
    bool IsQuitting() const { return _isQuitting; }

protected:
    /// Hands a checked link to the system, never through a shell.
    virtual bool Launch(const std::string& /*url*/) { return true; }

private:
    DeviceFacts _facts;
    std::string _lastLink;
    std::string _clipboard;
    bool _isQuitting = false;
    std::pair<int, int> _resolution{1280, 720};
    bool _isFullScreen = false;
};
