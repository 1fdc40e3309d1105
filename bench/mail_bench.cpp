/*
 * Times the mailbox popup opening on one page of mail, and the handling of the answer to a large
 * receipt. Both put generated entries into the shared inventory before the timed popup or request
 * runs, and put them there again each round.
 */
#include <benchmark/benchmark.h>

#include "bench/frames.h"
#include "design/table_loader.h"
#include "features/mail/mail_endpoints.h"
#include "features/mail/popup_mail.h"
#include "net/content/res_manager.h"
#include "net/web/www_request.h"
#include "state/inventory.h"
#include "ui/popup/popup_manager.h"

namespace {

constexpr int kPageSize = 60;

List<Shared<Storage>> Mail(int count) {
    List<Shared<Storage>> mail;
    for (int i = 0; i < count; ++i) {
        auto entry = MakeShared<Storage>();
        // Indexes count down from 10,000 and so stay distinct: 500 entries end at 9,501.
        entry->_idx = 10'000 - i;
        entry->_itemId = i % 3 == 0 ? 1 : 3001;
        entry->_count = 1;
        entry->_strCreateTime = "2026-06-10 12:00:00";
        entry->_mailBoxId = 11;
        mail.Add(entry);
    }
    return mail;
}

/// At most 50 ms for the mailbox with its first page.
void MailOpensWithAPage(benchmark::State& state) {
    LoadSampleContent();
    for (auto _ : state) {
        Inventory::Instance().setStorageListData(Mail(kPageSize));
        auto& popup = Popups().Show<PopupMail>(PopupAnimation::None, false);
        popup.updateMail(MailTab::eNormal);
        Engine::Instance().RunFrame(0);
        popup.CloseNow();
        // This frame and the close are timed as well, so the figure covers more than the opening.
        Engine::Instance().RunFrame(0);
    }
    ShutDownServices();
}
BENCHMARK(MailOpensWithAPage)->Unit(benchmark::kMillisecond);

/// At most 5 ms for the answer to a receipt of 500 entries, from its parsed text to the result popup.
void ReceiptOf500(benchmark::State& state) {
    LoadSampleContent();
    const List<Shared<Storage>> mail = Mail(500);
    RecvStorageParamOutput answer;
    answer._result = WWWState::STATE_SUCCESS;
    answer._reqlistData = mail;
    answer._gold = 5000;
    const std::string text = ToJson(answer);
    Node& holder = Node::Create("Requests");
    for (auto _ : state) {
        state.PauseTiming();
        Inventory::Instance().setStorageListData(mail);
        auto& www = holder.Add<WWWRecvStorage>();
        // The document is made from the text while timing is paused, so only Ack is measured.
        const WebReply reply{.isDelivered = true, .json = JsonDocument(text)};
        state.ResumeTiming();
        www.Ack(reply);
        state.PauseTiming();
        Popups().Close(PopupType::MailGetAll);
        www.Dispose();
        Engine::Instance().RunFrame(0);
        // Timing must run again before the round ends, because the next round begins by pausing it
        // and a pause cannot be nested.
        state.ResumeTiming();
    }
    ShutDownServices();
}
BENCHMARK(ReceiptOf500)->Unit(benchmark::kMillisecond);

}  // namespace
