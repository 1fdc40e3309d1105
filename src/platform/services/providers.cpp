#include "platform/services/providers.h"

#include "platform/services/host.h"

void WebPage::Load(const std::string& url) {
    const bool isOpened = ToLower(url).starts_with("http") && Host::Instance().OpenLink(url);
    if (isOpened) return onFinished();
    // The player is told in words; the address goes to the log.
    WriteLog(LogLevel::Normal, Format("No browser could be started to show {0}", url));
    onError("No web browser could be started to show the page.");
}
