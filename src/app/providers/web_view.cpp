#include "app/providers/web_view.h"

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
    const std::string scheme = ToLower(url.substr(0, url.find("://")));
    if (scheme != "http" && scheme != "https") return CloseFromWebView("Only http and https pages can be shown.");

    const Shared<WebPage> page = _webView = Service<WebPages>().Create();
    page->onFinished = WhileAlive([this] {
        _webView->Show();
        Hide("Indicator");
    });
    page->onError = WhileAlive([this](const std::string& message) {
        if (Contains(message, kCancelledLoad)) return;
        Log::Normal(message);
        CloseFromWebView(message);
    });
    page->onShouldClose = [self = Handle<PopupEmbeddedWebView>(this)] {
        const bool mayClose = self && Host::Instance().Facts().platform == HostPlatform::Android;
        if (mayClose) self->CloseFromWebView(std::nullopt);
        return mayClose;
    };
    page->SetFrame(PageFrame());
    page->Load(url);
}

WebPage::Frame PopupEmbeddedWebView::PageFrame() const {
    const Vec2 screen{
        static_cast<float>(Option::GetOption(Option::OptionType::Original_Screen_Width, ToInt32(kScreenWidth))),
        static_cast<float>(Option::GetOption(Option::OptionType::Original_Screen_Height, ToInt32(kScreenHeight)))};
    // The picture keeps its shape, between bars where the screen has another.
    const float scale = std::min(screen.x / kScreenWidth, screen.y / kScreenHeight);
    const Rect frame = Find<Widget>("BG/White").WorldBounds();
    return {ToInt32(screen.x / 2 + frame.min.x * scale), ToInt32(screen.y / 2 - frame.max.y * scale),
            ToInt32(frame.Width() * scale), ToInt32(frame.Height() * scale)};
}

void PopupEmbeddedWebView::CloseFromWebView(std::optional<std::string> errorMsg) {
    Delay(0.1f, &PopupEmbeddedWebView::CloseWithAll);
    if (errorMsg) MsgBox::Tell("Web Open Error" + (errorMsg->empty() ? "" : "\n" + *errorMsg));
}

void PopupEmbeddedWebView::CloseWithAll() {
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
    button.Name() == "Off" ? ChangeTab(ParseEnum<Tab>(button.GetNode().Parent()->Name()))
                           : PopupEmbeddedWebView::Message(button);
}
