#include "platform/services/providers.h"

#include "platform/services/host.h"

void WebPage::Load(const std::string& url) {
    // The addresses come from the server, and the system's opener would hand one of another scheme to whatever claims
    // it: a local file to the program that opens its kind, a custom scheme to the program registered for it.
    const std::string lower = ToLower(url);
    if (!lower.starts_with("http://") && !lower.starts_with("https://"))
        return onError("Only http and https pages can be shown.");
    if (Host::Instance().OpenLink(url)) return onFinished();
    // The player is told in words; the address goes to the log.
    WriteLog(LogLevel::Normal, Format("No browser could be started to show {0}", url));
    onError("No web browser could be started to show the page.");
}
