#include "platform/services/host.h"

Host::Host() { _facts.applicationVersion = THORNMARCH_VERSION; }

bool Host::OpenLink(std::string_view url) {
    const std::string lower = ToLower(url);
    const bool isWeb = lower.starts_with("http://") || lower.starts_with("https://");
    const bool hasControls = std::any_of(url.begin(), url.end(), [](unsigned char byte) { return byte < ' '; });
    if (hasControls || !(isWeb || lower.starts_with("mailto:"))) {
        WriteLog(LogLevel::Warning, "Refused a link that is not http, https or mailto");
        return false;
    }
    _lastLink = url;
    if (Launch(_lastLink)) return true;
    // A web page tells of its failure through its page; a mail link has nobody else to tell the player.
    if (!isWeb) {
        WriteLog(LogLevel::Normal, "No mail program could be started to write to the link");
        HostNotice::Notify("No mail program could be started to write the message.");
    }
    return false;
}
