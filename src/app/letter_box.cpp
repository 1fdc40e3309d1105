/*
 * Works out how much of the screen the picture leaves free and covers it with two of four bars. A
 * screen narrower than the picture gets the top and bottom ones, a wider one the left and right
 * ones. `StoredScreen` does the arithmetic in the picture's units, and the device pixel size is
 * derived from the same figures.
 */
#include "app/letter_box.h"

#include "foundation/option.h"
#include "platform/services/host.h"

namespace {

/// The screen as it was measured at the first start.
struct StoredScreen {
    float Aspect() const { return static_cast<float>(width) / static_cast<float>(height); }
    bool IsNarrow() const { return Aspect() < kScreenWidth / kScreenHeight; }
    /// The picture and both bars, in the picture's units.
    int Extent(bool isVertical) const {
        return ToInt32(
            std::nearbyint(static_cast<double>(isVertical ? kScreenWidth / Aspect() : Aspect() * kScreenHeight)));
    }
    float Bar() const {
        // Whole units are halved, so an odd rest is rounded down: 241 spare units give bars of
        // 120.
        const int halved = (Extent(IsNarrow()) - ToInt32(IsNarrow() ? kScreenHeight : kScreenWidth)) / 2;
        return static_cast<float>(halved);
    }

    // The stored size wins over the present one, so a later change of resolution does not move the
    // bars.
    int width = Option::GetOption(Option::OptionType::Original_Screen_Width, Host::Instance().ScreenSize().first);
    int height = Option::GetOption(Option::OptionType::Original_Screen_Height, Host::Instance().ScreenSize().second);
};

}  // namespace

void LetterBox::UpdateLetterBox() {
    const StoredScreen screen;
    // Comparing two decimals tolerates sizes close to 16:9: 1366x768 has an aspect of 1.7786 and
    // gets no bars.
    const bool needsBars = ToInt32(screen.Aspect() * 100) != 177;
    // Measured on the top bar but applied to all four, so their unscaled thickness has to be the
    // same.
    const float scale = screen.Bar() / Find<Widget>("Root/Top").Height();
    for (const char* bar : {"Root/Top", "Root/Bottom"}) ShowBar(bar, needsBars && screen.IsNarrow(), scale);
    for (const char* bar : {"Root/Left", "Root/Right"}) ShowBar(bar, needsBars && !screen.IsNarrow(), scale);
}

void LetterBox::ShowBar(std::string_view path, bool isShown, float scale) const {
    Show(path, isShown).SetScale({scale, scale, 1});
}

bool LetterBox::CheckLetterBox() {
    const auto [width, height] = Host::Instance().ScreenSize();
    return width * 9 != height * 16;
}

int LetterBox::GetLetterBoxActiveSize() const {
    // The axis is read from whether the top bar is active, so `UpdateLetterBox` must have run
    // before.
    return CheckLetterBox() ? StoredScreen().Extent(IsTopBottomLetterBox()) : 0;
}

int LetterBox::GetLetterBoxSizeDevicePixel() {
    const StoredScreen screen;
    const float share = screen.Bar() / static_cast<float>(screen.Extent(screen.IsNarrow()));
    // The bar's share of the extent carries over to pixels: 125 of 1000 units on a side of 2400
    // pixels is 300.
    return ToInt32(share * static_cast<float>(screen.IsNarrow() ? screen.height : screen.width));
}
