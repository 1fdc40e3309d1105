#pragma once

#include "platform/services/providers.h"
#include "ui/popup/popup_base.h"

/// The in-app web pages.
namespace WebView {

/// Opens the web view popup, without an animation, on an address.
void Show(std::string_view url);
void CloseAll();

}  // namespace WebView

/// A web page over the popup's frame "BG/White".
class PopupEmbeddedWebView : public Popup<PopupType::WebView> {
public:
    using EndCall = std::function<void()>;

    void InitPopup(const std::string& url, EndCall del = {});
    void Message(Button& button) override;
    /// Tells the opener, and closes page and popup.
    void CloseWithAll() override;

protected:
    void LoadURL(const std::string& url);

    EndCall _delegate;

private:
    void OnDestroy() override { _webView = nullptr; }
    WebPage::Frame PageFrame() const;
    void CloseFromWebView(std::optional<std::string> errorMsg);

    Shared<WebPage> _webView;
};

/// The same with a tab for each of the game's own pages.
class PopupEmbeddedWebViewStart : public Popup<PopupType::WebView_Start, PopupEmbeddedWebView> {
public:
    NESTED_ENUM(Tab, int, Event, News, Game8, Guide, Max);

    void InitPopup(Tab tab, EndCall del = {});
    void ChangeTab(Tab tab);
    void Message(Button& button) override;
};
