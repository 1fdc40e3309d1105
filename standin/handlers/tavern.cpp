// The tavern: its offer, its refreshes and its recruits.

#include "design/core/heroes/design_character.h"
#include "design/core/heroes/design_character_job.h"
#include "design/core/heroes/design_character_recruit.h"
#include "design/core/heroes/domain/design_pub.h"
#include "design/feature/town/design_facility.h"
#include "design/table_manager.h"
#include "foundation/util.h"
#include "model/character.h"
#include "protocol/heroes/acquisition_records.h"
#include "protocol/town/town_records.h"
#include "standin/handler.h"
#include "standin/handlers/tavern_parts.h"
#include "state/currency.h"

namespace {

// Holds a rotating offer of heroes per account, in a Tavern part that the handlers share. An offer
// is replaced by one path, Refresh, whether the change is free, bought, paid with a ticket or
// earned by an advert, and that path also restarts the wait for the next free change. Recruiting
// takes a hero out of the offer and leaves the remaining slots as they are until the next Refresh.
// Handlers check and charge first, change the tavern next and fill the answer last, so the answer
// shows the state after the change.
constexpr int kDailyPubAdverts = 3;
/// The heroes that the tavern offers in turn.
constexpr std::array kPubHeroes{4, 5, 6, 8, 9, 10, 11, 12};

// gettimeof64bit works in both directions: here it turns a DateTime into a double, and
// IsFreeRefreshDue uses it to turn the stored double back.
double WireTime(DateTime time) { return Util::gettimeof64bit(time); }

struct Tavern : Record {
    List<GetPubPramOutPutData> _offer;
    /// When the offer last changed; 0 for never.
    double _updateTimeDouble = 0;
    // Runs on across refreshes, so a new offer continues in kPubHeroes where the last one stopped.
    int _nextHero = 0;
    // The day that _advertsToday counts, as getyearmonthday gives it.
    int _advertDay = 0;
    int _advertsToday = 0;
    RECORD(Record, _offer, _updateTimeDouble, _nextHero, _advertDay, _advertsToday)

    void Refresh(int slots) {
        _offer.clear();
        for (int slot = 1; slot <= slots; ++slot) {
            GetPubPramOutPutData& offer = _offer.emplace_back();
            offer._slot = static_cast<std::uint8_t>(slot);
            // The counter moves on here, so the grade below is worked out from the next value.
            // From 0 with three slots the offer is hero 4 at grade 2, hero 5 at grade 3 and hero 6
            // at grade 1; the next refresh begins with hero 8.
            offer._charId = kPubHeroes[_nextHero++ % kPubHeroes.size()];
            offer._charGrade = static_cast<std::uint8_t>(1 + _nextHero % 3);
        }
        _updateTimeDouble = WireTime(Util::GetCurrentTime());
    }
};

Shared<DesignPubData> PubRow() {
    // The sample towns keep their tavern at the first level.
    return Tables().GetPub(1);
}

bool IsFreeRefreshDue(const Tavern& tavern) {
    // 0 stands for an offer without a time, which makes the refresh free at once.
    if (tavern._updateTimeDouble < 1) return true;
    const auto row = PubRow();
    // Without a tavern row the wait is 0 minutes, so the refresh is due immediately.
    const DateTime due = Util::gettimeof64bit(tavern._updateTimeDouble).AddMinutes(row ? row->_resetTime : 0);
    return Util::GetCurrentTime() >= due;
}

// A template because several answer types carry the same two fields.
template <class Answer>
void StampOffer(const Tavern& tavern, Answer& out) {
    out._updateTimeDouble = tavern._updateTimeDouble;
    out._charList = tavern._offer;
}

// A seeded account starts with a full offer stamped with the present time, so its first free
// refresh also has to wait out the reset time.
const AccountSeed kStockTavern([](Account& account) {
    const auto row = PubRow();
    account.Part<Tavern>().Refresh(row ? row->_slot : 3);
});

/// Recruits the hero of one slot: the slot must be on offer, the roster must have room and the cost is paid.
GachaCharacterParamOutputData Recruit(Account& account, std::uint8_t slot) {
    Tavern& tavern = account.Part<Tavern>();
    // Looked up by slot number, not by position, because the list closes up when a hero leaves.
    const int at = tavern._offer.FindIndex([&](const auto& offer) { return offer._slot == slot; });
    Require(at >= 0, "Nobody waits in that slot");
    // The limit is the default plus the bought extensions times their size. If these were 30, 2
    // and 5, a roster of 39 could still take a hero and one of 40 could not.
    const int room = Tables().GameConfigInt("INVENTORY_DEFAULT") +
                     account._profile._characterStorageMax * Tables().GameConfigInt("INVENTORY_EXTEND");
    Require(account._heroes.Count() < room, "The roster is full");
    // A copy, because the entry is removed below while its hero and grade are still needed.
    const GetPubPramOutPutData offer = tavern._offer[at];
    // This character serves to find the job for the price; the hero that joins the roster is made
    // by AddHero.
    const auto hero = Character::Create(offer._charId, offer._charGrade);
    const auto job = hero->getDesignCharacterJob();
    const auto recruit = Tables().GetCharacterRecruit(job->_type, job->_jobGrade, offer._charGrade);
    Require(static_cast<bool>(recruit), "No price");
    for (const auto& [id, count] : recruit->_recruitItemList) {
        // Entries with an id or a count below 1 cost nothing and are passed over.
        if (id >= 1 && count >= 1) account.Take(id, count);
    }
    tavern._offer.RemoveAt(at);
    const Account::Hero& added = account.AddHero(offer._charId, offer._charGrade);
    GachaCharacterParamOutputData row;
    row._idx = added._idx;
    row._characterId = added._characterId;
    row._grade = added._grade;
    row._level = added._level;
    row._isNew = true;
    return row;
}

// Called after Recruit, so that the balances and item changes include the price paid.
template <class Answer>
void StampRecruitPurse(const Account& account, Answer& out) {
    out._gold = account._profile._gold;
    out._cash = account._profile._cash;
    out._eventCash = account._profile._eventCash;
    out._actionPoint = account._profile._actionPoint;
    out._itemList = account.Changes();
}

// Reading leaves the offer alone, even when a free refresh is due; changing it takes a separate
// request.
const Handler kGetPub("content/world/getPub/", [](Account& account, const WWWParamInput&, GetPubParamOutput& out) {
    StampOffer(account.Part<Tavern>(), out);
});

const Handler kChangePub("content/world/changePub/",
                         [](Account& account, const ChangetPubParamInput& in, ChangePubParamOutput& out) {
                             Tavern& tavern = account.Part<Tavern>();
                             // Must be read before Refresh, which sets the time that it depends
                             // on.
                             const bool isDue = IsFreeRefreshDue(tavern);
                             // A ticket comes before cash when both are sent, and it works whether
                             // or not a free refresh is due.
                             if (in._useTicketId > 0) {
                                 Require(in._useTicketId == Tables().GameConfigInt("pubRefreshTicket"), "No ticket");
                                 account.Take(in._useTicketId, 1);
                             } else if (in._useCash) {
                                 // Cash is refused while the same refresh would be free.
                                 Require(!isDue, "A free refresh is due");
                                 account.Take(CurrencyId::kEventCash, Tables().GameConfigInt("PUB_RESETPRICE"));
                             } else {
                                 Require(isDue, "The free refresh is not due yet");
                             }
                             const auto row = PubRow();
                             tavern.Refresh(row ? row->_slot : 3);
                             out._useCash = in._useCash;
                             out._cash = account._profile._cash;
                             out._eventCash = account._profile._eventCash;
                             StampOffer(tavern, out);
                             out._itemList = account.Changes();
                         });

const Handler kGachaPub("content/character/gachaPubCharacter/",
                        [](Account& account, const GachaPubCharacterParamInput& in, GachaPubCharacterParamOutput& out) {
                            out._listData.Add(Recruit(account, in._slot));
                            out._slot = in._slot;
                            StampRecruitPurse(account, out);
                        });

const Handler kGachaPubAll("content/character/gachaPubCharacterAll/",
                           [](Account& account, const GachaPubCharacterAllParamInput& in,
                              GachaPubCharacterAllParamOutput& out) {
                               Require(!in._slotList.empty(), "Nobody chosen");
                               // Recruit removes the hero it takes, so a slot named twice is
                               // refused the second time. Taking 1 and 3 leaves slot 2 under its
                               // own number.
                               for (const std::uint8_t slot : in._slotList) out._listData.Add(Recruit(account, slot));
                               out._slotList = in._slotList;
                               StampRecruitPurse(account, out);
                           });

// The tavern's refresh falls due now, for the account that connected last.
const StandInCommand kPubDue("pub-due", [](const StandInCommand::Words&) {
    // Anything below 1 counts as due; the offer itself stays until it is changed.
    Accounts::Instance().Latest().Part<Tavern>()._updateTimeDouble = 0;
    return std::string();
});

}  // namespace

void RefreshPubByAdvert(Account& account, PlayAdsParamOutput& out) {
    Tavern& tavern = account.Part<Tavern>();
    const int today = Util::getyearmonthday();
    // The count starts again on a new day, before the limit is checked. Counts 0, 1 and 2 let an
    // advert through, and 3 is refused.
    if (tavern._advertDay != today) tavern._advertsToday = 0;
    tavern._advertDay = today;
    Require(tavern._advertsToday < kDailyPubAdverts, "No more adverts today", WWWState::STATE_ADS_SHOP_COUNTPERDAY);
    ++tavern._advertsToday;
    const auto row = PubRow();
    tavern.Refresh(row ? row->_slot : 3);
    StampOffer(tavern, out);
}
