/*
 * Opens web pages in a popup and closes both together. InitPopup keeps the opener's callback, then
 * LoadURL makes a page whose own callbacks hide the indicator, report an error or answer a request
 * to close. The variant with tabs looks its addresses up in the game configuration and loads them
 * through the same LoadURL. The close button, a load error and CloseAll all end in CloseWithAll,
 * which tells the opener.
 */
#include "app/providers/web_view.h"

#include "app/letter_box.h"
#include "app/scene_director.h"
#include "design/table_manager.h"
#include "foundation/log.h"
#include "foundation/option.h"
#include "platform/services/host.h"
#include "ui/messages/msg_box.h"
#include "ui/popup/popup_manager.h"

REGISTER_POPUP_WITH(PopupEmbeddedWebView, [](auto& popup, const auto& arguments) { popup.InitPopup(arguments[0]); });
REGISTER_POPUP_WITH(PopupEmbeddedWebViewStart,
                    [](auto& popup, const auto&) { popup.InitPopup(PopupEmbeddedWebViewStart::Tab::Event); });

namespace {

// Indexed by Tab, so the order must follow that enum: the fourth tab, Guide, reads LINK_HELP. Max
// has no entry, and at() throws for it.
constexpr std::array<std::string_view, 4> kTabAddressKeys{"LINK_EVENT", "LINK_NOTICE", "LINK_GAME8", "LINK_HELP"};
constexpr std::string_view kCancelledLoad = "-999";

}  // namespace

void WebView::Show(std::string_view url) {
    Popups().Show<PopupEmbeddedWebView>(PopupAnimation::None).InitPopup(std::string(url));
}

void WebView::CloseAll() {
    for (const PopupType type : {PopupType::WebView, PopupType::WebView_Start}) {
        if (auto* popup = Popups().GetPopupScript<PopupEmbeddedWebView>(type)) popup->CloseWithAll();
    }
}

void PopupEmbeddedWebView::InitPopup(const std::string& url, EndCall del) {
    _delegate = std::move(del);
    Show("Indicator");
    LoadURL(url);
}

void PopupEmbeddedWebView::LoadURL(const std::string& url) {
    // A desktop development run opens no page at all.
    const DeviceFacts& device = Host::Instance().Facts();
    if (device.isDevelopment && !device.IsMobile()) return;

    const Shared<WebPage> page = _webView = Service<WebPages>().Create();
    page->onFinished = WhileAlive([this] {
        _webView->Show();
        Hide("Indicator");
    });
    page->onError = WhileAlive([this](const std::string& message) {
        // A cancelled load is not reported as a failure, and the popup stays open.
        if (Contains(message, kCancelledLoad)) return;
        Log::Normal(message);
        CloseFromWebView(message);
    });
    // The page needs an answer even when the popup is gone, so this callback tests a handle
    // itself; the answer is then false, as it is on platforms other than Android.
    page->onShouldClose = [self = Handle<PopupEmbeddedWebView>(this)] {
        const bool mayClose = self && Host::Instance().Facts().platform == HostPlatform::Android;
        if (mayClose) self->CloseFromWebView(std::nullopt);
        return mayClose;
    };
    page->SetFrame(PageFrame());
    page->Load(url);
}

WebPage::Frame PopupEmbeddedWebView::PageFrame() const {
    const auto [screenWidth, screenHeight] = Host::Instance().ScreenSize();
    const auto screenX = static_cast<float>(Option::GetOption(Option::OptionType::Original_Screen_Width, screenWidth));
    const auto screenY =
        static_cast<float>(Option::GetOption(Option::OptionType::Original_Screen_Height, screenHeight));
    // The picture's size, or the whole screen in the picture's units along the axis that has bars.
    float width = kScreenWidth;
    float height = kScreenHeight;
    const SceneBase* scene = SceneDirector::GetCurScene();
    const LetterBox* bars = scene ? scene->GetLetterBox() : nullptr;
    if (Option::GetOption(Option::OptionType::FullScreen, 0) != 1 && bars && LetterBox::CheckLetterBox()) {
        if (bars->IsTopBottomLetterBox()) height = static_cast<float>(bars->GetLetterBoxActiveSize());
        if (bars->IsLeftRightLetterBox()) width = static_cast<float>(bars->GetLetterBoxActiveSize());
    }
    // The frame's size is halved in whole units, and its offset in its parent counts alike on either side.
    const Node& frame = Find("BG/White");
    const int frameWidth = ToInt32(frame.Get<Widget>().Width());
    const int frameHeight = ToInt32(frame.Get<Widget>().Height());
    const float scaleX = screenX / width;
    const float scaleY = screenY / height;
    // Left and top are half the picture less half the frame plus the offset, scaled to the screen.
    // With a picture 1280 wide, a screen of 1920 and a frame of 1000 at x = -20, the scale is 1.5,
    // left is 1.5 * (640 - 500 + 20) = 240 and the width is 1500.
    return {ToInt32(scaleX * (width / 2 - static_cast<float>(frameWidth / 2) + std::abs(frame.Position().x))),
            ToInt32(scaleY * (height / 2 - static_cast<float>(frameHeight / 2) + std::abs(frame.Position().y))),
            ToInt32(scaleX * static_cast<float>(frameWidth)), ToInt32(scaleY * static_cast<float>(frameHeight))};
}

void PopupEmbeddedWebView::CloseFromWebView(std::optional<std::string> errorMsg) {
    Delay(0.1f, &PopupEmbeddedWebView::CloseWithAll);
    // No value closes without a box, while an empty message still shows the bare heading.
    if (errorMsg) MsgBox::Tell("Web Open Error" + (errorMsg->empty() ? "" : "\n" + *errorMsg));
}

void PopupEmbeddedWebView::CloseWithAll() {
    // Emptied before the call, so a second close, such as the delayed one after a press on the
    // button, does not tell the opener again.
    if (const EndCall del = std::exchange(_delegate, nullptr)) del();
    CloseNow();
}

void PopupEmbeddedWebView::Message(Button& button) {
    if (button.Name() == "Close") CloseWithAll();
}

void PopupEmbeddedWebViewStart::InitPopup(Tab tab, EndCall del) {
    _delegate = std::move(del);
    Show("Indicator");
    Show("Buttons/Grid/Game8", !Tables().GameConfig("LINK_GAME8").empty());
    // Comes after the Game8 button is shown or hidden, so that the grid is laid out for the
    // buttons that remain.
    Find<Grid>("Buttons/Grid").Reposition();
    ChangeTab(tab);
}

void PopupEmbeddedWebViewStart::ChangeTab(Tab tab) {
    for (Node* button : Find("Buttons/Grid").Children())
        View(*button).ShowOnly("", button->Name() == EnumName(tab) ? "On" : "Off");
    const std::string address = Tables().GameConfig(kTabAddressKeys.at(ToInt(tab)));
    if (!address.empty()) LoadURL(address);
}

void PopupEmbeddedWebViewStart::Message(Button& button) {
    // An "Off" button's parent is named after its tab, which is how the press finds the tab to
    // open. Other presses go to the base, which acts on "Close" alone.
    button.Name() == "Off" ? ChangeTab(ParseEnum<Tab>(button.GetNode().Parent()->Name()))
                           : PopupEmbeddedWebView::Message(button);
}
