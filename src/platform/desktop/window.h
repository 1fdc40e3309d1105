#pragma once

#include "platform/desktop/rasteriser.h"
#include "platform/engine/input.h"

/// The player sizes the window as he likes, from this up to what the display holds; the picture keeps its shape and
/// is as large as fits.
inline constexpr Vec2 kSmallestWindow{kScreenWidth / 4, kScreenHeight / 4};

/// A box with the reason why the game cannot go on, which needs no game window; it returns once the player closes it.
void ShowProblemWindow(const std::string& title, const std::string& text);

/// The game's window: it feeds input to the engine, runs its frames and shows them.
class Window {
public:
    explicit Window(const std::string& title);

    /// Waits until a frame is due, runs it, and draws it unless it looks like the last.
    void RunFrame();
    /// In pixels.
    std::pair<int, int> DisplaySize() const;
    /// In full screen the display shows so many pixels, stretched over all of it, and the picture keeps its shape
    /// within them; out of it the window is the player's to size. The window fills the display or leaves it as F11
    /// does, and only when the request differs from the one before: the game repeats its request whenever the
    /// settings close, and what the player made of the window with F11 since stands until he asks for another.
    void SetResolution(int width, int height, bool isFullScreen);
    /// Takes the window off the screen, while the game finishes what it still has to send.
    void Hide();
    std::int64_t FramesDrawn() const { return _framesDrawn; }

private:
    struct Video {
        Video();
        ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
    };

    void WaitForFrame();
    /// While the window is slowed down, a pointer that moves on over what it hovers already waits for the frame that
    /// is due: takes such motions off the queue, keeping the last, and says whether the wait may go on.
    bool HoldIdleHover();
    void Receive(const SDL_Event& event);
    void ReceiveWindowEvent(const SDL_WindowEvent& event);
    void ReceiveKey(const SDL_KeyboardEvent& event);
    void ReceiveFinger(InputEvent::Kind kind, const SDL_TouchFingerEvent& event);
    /// F11: to full screen through the window manager, and back.
    void ToggleFullScreen();
    bool IsFull() const;
    /// What the picture keeps its shape within, stretched over the window: in full screen, the resolution that the
    /// game asked for.
    std::optional<Vec2> Resolution() const;
    /// Where the window is and what it measures.
    SDL_Rect Place() const;
    /// Makes SDL take the size that the window has on the display, once it has differed for a while.
    void FollowMeasuredSize(double now);
    void FollowTextInput();
    void Present();
    Vec2 Size() const;
    Vec2 ToPicture(Vec2 windowPoint) const { return FitPicture(Size(), Resolution()).Inverse().Apply(windowPoint); }

    Video _video;
    SdlPointer<SDL_Window> _window;
    SdlPointer<SDL_Renderer> _renderer;
    std::optional<Rasteriser> _rasteriser;
    DrawList _shown;
    DrawList _next;
    /// The pointer number of each finger that is down.
    OrderedMap<SDL_FingerID, int> _fingers;
    std::optional<Rect> _textInputArea;
    std::optional<SDL_Event> _heldMotion;
    double _lastFrameTime = 0;
    /// The last input or change of the picture, and the last input.
    double _lastActivityTime = 0;
    double _lastEventTime = 0;
    std::int64_t _framesDrawn = 0;
    bool _needsRedraw = true;
    bool _isMinimised = false;
    /// Until then the window's size on the display is compared with SDL's, after a request or a change of size.
    double _followSizeUntil = 0;
    std::optional<double> _sizeWrongSince;
    /// Where the window was before F11, and whether it fills the display by its own size rather than in full screen.
    SDL_Rect _placeBeforeFilling{};
    bool _isFilledByHand = false;
    struct ScreenRequest {
        int width = 0;
        int height = 0;
        bool isFullScreen = false;
        bool operator==(const ScreenRequest&) const = default;
    };
    std::optional<ScreenRequest> _asked;
};
