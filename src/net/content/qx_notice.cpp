/*
 * Opens the announcement board in the web view and prepares the mail to support. The addresses,
 * the board's key and the mail texts come from the design tables, so those must be loaded before a
 * call.
 */
#include "net/content/qx_notice.h"

#include "app/global.h"
#include "app/providers/web_view.h"
#include "design/table_manager.h"
#include "foundation/log.h"
#include "foundation/util.h"
#include "platform/services/host.h"

namespace {

constexpr int kTextMailSubject = 7000800;
constexpr int kTextMailBody = 7000801;
const std::string kSupportDomain = "@thornmarch.example";

std::string BoardAddress() { return Tables().GameConfig("QuenrixAnnouncer_Url"); }

std::string BoardQuery() {
    return Format("?ppk={0}&l={1}", Tables().GameConfig("QuenrixAnnouncer_ProjectPublicKey"),
                  Global::Instance()._systemLocale);
}

// The configured address counts when something stands before the support domain in it. Without the
// domain, or with nothing before it, "support" at that domain is used.
std::string SupportAddress() {
    const std::string configured = Tables().GameConfig("HELP_URL");
    const std::size_t at = configured.find(kSupportDomain);
    return at != configured.npos && at > 0 ? configured : "support" + kSupportDomain;
}

}  // namespace

void QXNotice::Show() { WebView::Show(BoardAddress() + BoardQuery()); }

// A board address ending in "board" and the id 12 give "board/a/?ppk=...&l=...&gid=12"; the slash
// is added when the address lacks it.
void QXNotice::Show(std::string_view gid) {
    const std::string board = BoardAddress();
    // The id is the operator's, from the design tables or the server's banners, and goes in as it is given.
    WebView::Show(Format("{0}{1}a/{2}&gid={3}", board, board.ends_with('/') ? "" : "/", BoardQuery(), gid));
}

void QXNotice::ShowMailForm() {
    const DeviceFacts& device = Host::Instance().Facts();
    // The text's placeholders are filled by position: user code, system, version, time.
    const std::string body = Format(Tables().String(kTextMailBody), Global::GetUserCode(), device.operatingSystem,
                                    device.applicationVersion, Util::GetCurrentTime().ToString());
    Log::Format("openmail body( {0} )", body);
    Util::OpenEmail(SupportAddress(), Tables().String(kTextMailSubject), body);
}
