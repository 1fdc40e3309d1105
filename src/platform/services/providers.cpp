#include "platform/services/providers.h"

#include "platform/services/host.h"

void WebPage::Load(const std::string& url) {
    const bool isOpened = ToLower(url).starts_with("http") && Host::Instance().OpenLink(url);
    isOpened ? onFinished() : onError(Format("No browser could be started to show the page at {0}", url));
}
