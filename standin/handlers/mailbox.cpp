#include "features/mail/mailbox_records.h"
#include "features/shop/subscription_records.h"
#include "foundation/util.h"
#include "standin/handler.h"
#include "standin/handlers/progress_parts.h"
#include "state/currency.h"

Storage& Mailbox::Post(Account& account, int itemId, int count, std::int16_t mailKind) {
    Storage& mail = *account.Part<Mailbox>()._mail.emplace_back(MakeShared<Storage>());
    mail._idx = account.NewIndex();
    mail._itemId = itemId;
    mail._count = count;
    mail._mailBoxId = mailKind;
    mail._strCreateTime = Util::GetCurrentTime().ToString();
    return mail;
}

namespace {

void CountMail(Account& account, const WWWParamInput&, GetStorageCountParamOutput& out) {
    const auto tally = [&](Storage::eType type, int& count, std::int64_t& lastIdx) {
        const auto mail = account.Part<Mailbox>()._mail.Where([&](const auto& each) { return each->_type == type; });
        count = mail.Count();
        lastIdx = mail.empty() ? 0 : mail.back()->_idx;
    };
    tally(Storage::eType::eNormal, out._normalStorageCount, out._normalStorageLastIdx);
    tally(Storage::eType::eAuction, out._auctionStorageCount, out._auctionStorageLastIdx);
    tally(Storage::eType::eMaster, out._masterStorageCount, out._masterStorageLastIdx);
}

void PageOfMail(Account& account, const GetStorageParamInput& in, GetStorageParamOutput& out) {
    CountMail(account, in, out);
    out._type = in._type;
    out._listData = account.Part<Mailbox>()._mail.Where([&](const auto& mail) {
        const MailTab tab = mail->_type == Storage::eType::eAuction ? MailTab::eAuction : MailTab::eNormal;
        return mail->_idx < in._minCurrentStorageIdx && (in._type == tab || in._type == MailTab::size);
    });
    out._listData.Reverse();
    out._listData.resize(std::min(out._listData.Count(), GetStorageParamInput::countEachPage));
}

const Handler kGetStorageCount("content/Storage/getStorageCount/", &CountMail);
const Handler kGetStorage("content/Storage/getStorage/", &PageOfMail);
const AccountSeed kWelcomeMail([](Account& account) { Mailbox::Post(account, CurrencyId::kGold, 1000); });

void GetMonthlyPackages(Account& account, const GetMonthlyParamInput&, GetMonthlyParamOutput& out) {
    out._listData = account.Part<Subscriptions>()._monthly;
}

void GetPremium(Account& account, const WWWParamInput&, GetPremiumServiceParamOutput& out) {
    out._premiumService = account.Part<Subscriptions>()._premium;
}

const Handler kGetMonthly("content/Monthly/getMonthly/", &GetMonthlyPackages);
const Handler kGetPremiumService("content/premiumService/GetPremiumService", &GetPremium);

void GetEvents(Account& account, const WWWParamInput&, GetEventListParamOutput& out) {
    const WWWParamOutput common = out;
    out = account.Part<RunningEvents>()._events;
    static_cast<WWWParamOutput&>(out) = common;
}

void GetBuffs(Account& account, const WWWParamInput&, GetEventBuffParamOutput& out) {
    out._buffGroupList = account.Part<RunningEvents>()._buffs;
}

void RewardConnection(Account& account, const WWWParamInput&, GetConnectRewardParamOutput& out) {
    Mailbox::Post(account, CurrencyId::kGold, 500);
    out.isRecv = true;
}

const Handler kGetEventList("content/Event/getEventList/", &GetEvents);
const Handler kGetEventBuff("content/Event/GetEventBuff/", &GetBuffs);
const Handler kConnectReward("content/Event/GetConnectReward/", &RewardConnection);

// `buff TYPE VALUE NAME`: an event buff for a day, for the account that connected last.
const StandInCommand kBuff("buff", [](const StandInCommand::Words& words) -> std::string {
    const auto buff = MakeShared<EventBuff>();
    buff->_type = static_cast<EventBuff::type>(ParseInt(words[0]));
    buff->_valueList = {ParseInt(words[1])};
    const auto group = MakeShared<EventBuffGroup>();
    group->_name = group->_name_eng = buff->_name = buff->_name_eng = words[2];
    group->_strStartTime = Util::GetCurrentTime().AddHours(-1).ToString();
    group->_strEndTime = Util::GetCurrentTime().AddDays(1).ToString();
    group->_clientBuffList = {buff};
    Accounts::Instance().Latest().Part<RunningEvents>()._buffs.Add(group);
    return "";
});

}  // namespace
