/*
 * Draws the tavern and its recruit-them-all companion, and turns their buttons into requests to
 * the server. The offer itself stays in the inventory, keyed by slot; the tavern remembers just
 * the chosen slot, where 0 means nobody. Opening either asks for a new offer or draws the held one
 * through PubUpdate, which rebuilds the cards and ends in UpdateInformation for the detail panel.
 * Cards find their way back to a slot through the name of the node that holds them. While an
 * advert is running, isAds keeps the tavern open until the claim is answered or the advert is cut
 * short.
 */
#include "features/town/popup_pub.h"

#include "app/providers/ads_integration.h"
#include "design/core/heroes/design_character.h"
#include "design/core/heroes/design_character_job.h"
#include "design/core/heroes/design_character_recruit.h"
#include "design/core/items/design_item.h"
#include "design/feature/town/design_facility.h"
#include "design/feature/town/design_facility_image.h"
#include "design/table_manager.h"
#include "features/heroes/acquisition_endpoints.h"
#include "features/heroes/hero_stat_rows.h"
#include "features/shop/advert_rewards.h"
#include "features/shop/popup_quick_shop_list.h"
#include "features/shop/popup_shop_thema.h"
#include "features/town/popup_facility.h"
#include "features/town/town_endpoints.h"
#include "foundation/texts.h"
#include "foundation/util.h"
#include "model/character.h"
#include "state/currency.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "state/records/town.h"
#include "state/union_manager.h"
#include "ui/cards/cards.h"
#include "ui/cards/tool_tips/skill_card_tool_tip.h"
#include "ui/common/popup_buy_sell.h"
#include "ui/costs/check_consume_actions.h"
#include "ui/design_icons.h"
#include "ui/messages/instance_msg.h"
#include "ui/messages/msg_box.h"
#include "ui/popup/popup_manager.h"

REGISTER_POPUP_WITH(PopupPub, [](PopupPub& popup, const auto& words) { popup.InitPopup(ParseInt(words.Get(0, "1"))); });
REGISTER_POPUP(PopupPubAllGet);

namespace {

constexpr int kTextRefreshNow = 52602;
constexpr int kTextRefreshMinutes = 52601;
constexpr int kTextRefreshHours = 52531;
constexpr int kTextNoHeroChosen = 53528;
constexpr int kTextAskRecruit = 53508;
constexpr int kTextAskRecruitAll = 52915;
constexpr int kTextFreeRefreshDue = 53560;
constexpr int kTextAskTicket = 66113;
// The scale of the union's value: 10000 stands for the whole price, so 5000 stands for half of it.
constexpr int kFullPrice = 10000;
constexpr int kPubSkillSlots = 5;

// Turns negative once the refresh time has passed. RefreshWording then says that a refresh is due,
// and UpdateAdsButton counts it as inside its window.
double SecondsToNextRefresh() {
    return (Inventory::Instance().getNextPubUpdate() - Util::GetCurrentTime()).TotalSeconds();
}

// Both cash balances count as one purse. The first is widened before the addition, so the sum is
// made in 64 bits.
std::int64_t Cash() {
    const GameData& account = GameData::Instance();
    return static_cast<std::int64_t>(account.cash) + account.eventCash;
}

/// Each currency of one recruitment and its count, the gold discounted by the union.
OrderedMap<int, std::int64_t> RecruitCost(const PubCharacter& offer) {
    OrderedMap<int, std::int64_t> cost;
    const auto design = Tables().GetDesignCharacter(offer._id);
    const auto job = design ? Tables().GetDesignCharacterJob(design->_job) : nullptr;
    const auto recruit = job ? Tables().GetCharacterRecruit(job->_type, job->_jobGrade, offer._grade) : nullptr;
    // A hero without a design, job or recruit row gives an empty map, so a caller that must tell
    // this from a free hero has to check the design itself.
    if (!recruit) return cost;
    const int unionValue = ToInt32(UnionManager::CalcUnionValue(kFullPrice, UnionManager::FunctionType::Pub_Cost));
    for (const auto& [id, count] : recruit->_recruitItemList) {
        // Adding instead of setting lets a currency that is listed twice count twice. Entries with
        // an id or a count below 1 are left out, and the union's value touches gold alone.
        if (id >= 1 && count >= 1)
            cost.GetOrAdd(id) += id == CurrencyId::kGold ? PubGoldCost(count, unionValue) : count;
    }
    return cost;
}

void ShowPubCard(Node& holder, const PubCharacter& offer) {
    ShowHeroCard(holder, PopupPub::DisplayHero(offer), CardType::Character_Pub);
}

}  // namespace

// The share is taken in double: a value of 5000 turns 1500 gold into 750. Dividing the integers
// first would make the share 0 for values from 0 to 9999.
std::int64_t PubGoldCost(std::int64_t gold, int unionValue) {
    if (unionValue > kFullPrice - 1) return gold;
    return ToInt64(static_cast<double>(unionValue) / kFullPrice * static_cast<double>(gold));
}

// The small cards and the detail panel both build their hero here, so they agree on grade and
// level.
Shared<Character> PopupPub::DisplayHero(const PubCharacter& offer) {
    auto hero = Character::Create(offer._id, offer._grade, 1);
    hero->_isCondition = true;
    return hero;
}

// Both limits are inclusive and the number keeps its fraction. 60 seconds or less gives the text
// without an amount, 1800 seconds give 30 with the minutes text, 3600 still give 60 minutes, and
// 5400 give 1.5 with the hours text.
std::pair<int, double> PopupPub::RefreshWording(double secondsLeft) {
    const double minutes = secondsLeft / 60;
    if (minutes <= 1) return {kTextRefreshNow, 0};
    if (minutes <= 60) return {kTextRefreshMinutes, minutes};
    return {kTextRefreshHours, minutes / 60};
}

void PopupPub::InitPopup(int slot) {
    // Holds OnUpdate back until the whole panel is set up.
    _initialize = false;
    _slot = static_cast<std::int16_t>(slot);
    if (const auto facility = Tables().GetFacilityPub()) {
        // A tavern that the town does not hold yet shows its standard look.
        Town shown = *Inventory::Instance().GetTownFacility(facility->_index);
        // `shown` is a copy, so filling in the id leaves the inventory's own record untouched.
        if (shown._idx < 1) shown._facilityId = facility->_index;
        const auto look = Tables().GetFacilityImage(shown.GetThemaId());
        const std::string name = look ? Tables().String(look->_name) : "";
        SetText("Title", name);
        SetText("TopInfo/FacilityIcon/Label", name);
        SetTownThema(shown, Find<Sprite>("TopInfo/FacilityIcon"));
    }
    OnPubLevelUp();
    // The popup starts in its nobody-here state, which stays on view if a new offer has to be
    // requested first; PubUpdate replaces it as soon as there are heroes to draw.
    Hide("Infomation/On");
    Hide("Infomation/Off");
    Show("Infomation/NoComming");
    BaseCardToolTip::AddAbove<SkillCardToolTip>(GetNode());
    // An offer that is due for renewal is not drawn at all, only requested. One that still holds
    // is drawn at once with its first hero chosen.
    if (Inventory::Instance().isPubUpdate()) {
        SetText("TopInfo/RefrashLabel", Tables().String(kTextRefreshNow));
        SendRequest<WWWChangePub>([](auto& input) {});
    } else {
        PubUpdate(true);
    }
    UpdateMoneyInfo();
    _initialize = true;
}

// Shows level 0 when the tavern has no design row or the town has no entry for it.
void PopupPub::OnPubLevelUp() {
    const auto facility = Tables().GetFacilityPub();
    const auto town = facility ? Inventory::Instance().GetTownFacility(facility->_index) : nullptr;
    FillText("TopInfo/Level/Label", town ? town->_level : 0);
}

void PopupPub::UpdateMoneyInfo() {
    SetText("Money/Count", Format("{0:N0}", GameData::Instance().gold));
    SetText("Cash/Count", Format("{0:N0}", Cash()));
}

void PopupPub::PubUpdate(bool isFirstSelect) {
    const auto [textId, amount] = RefreshWording(SecondsToNextRefresh());
    SetText("TopInfo/RefrashLabel", Format(Tables().String(textId), amount));
    // The old choice is dropped before the cards are rebuilt, because its slot may hold another
    // hero or none in the new offer. Without `isFirstSelect` it stays 0 and the panel asks for a
    // choice.
    _selectedSlot = 0;
    Node& grid = Find("CharacterList/Grid");
    grid.DestroyChildren();
    for (const auto& [slot, offer] : Inventory::Instance().GetPubCharacterList()) {
        // The holder is named after its slot. Message parses that name to learn which card was
        // pressed, and the loops that mark the chosen card compare against it, so the name must
        // remain the plain number.
        ShowPubCard(grid.AddChild(Format("{0}", slot)), *offer);
        // Testing for 0 keeps the first slot of the list and ignores the later ones. This relies
        // on 0 not being used as a real slot.
        if (isFirstSelect && _selectedSlot == 0) _selectedSlot = slot;
    }
    // Marking waits until all cards exist and the choice is settled. With 0 chosen, no holder of a
    // real slot matches and no card is marked.
    for (CharacterCard* card : grid.GetAllInChildren<CharacterCard>())
        card->Select(card->GetNode().Parent()->Name() == Format("{0}", _selectedSlot));
    const bool isEmpty = Inventory::Instance().GetPubCharacterList().empty();
    Show("Infomation/NoComming", isEmpty);
    Show("Infomation/Off", !isEmpty);
    Find<Grid>("CharacterList/Grid").Reposition();
    // Has the last word on the panels set above: when a hero is chosen it hides both hints and
    // shows the details.
    UpdateInformation();
    // Opens the gate in UpdateAdsButton, which stays shut until an offer has been drawn once.
    isAdsButtonUpdate = true;
    UpdateAdsButton();
}

void PopupPub::UpdateAdsButton() {
    if (!isAdsButtonUpdate) return;
    // A negative value means that the setting has not been read yet, so the table is asked once
    // and not on each check.
    if (isEnableAdsButtonSeconds < 0) isEnableAdsButtonSeconds = Tables().GameConfigInt("ADS_PUB_REFRESH_1HOUR");
    // The button appears only near the end of the wait. If the setting were 3600, it would be
    // hidden with 4000 seconds left and shown with 3500.
    const bool isShown = SecondsToNextRefresh() <= isEnableAdsButtonSeconds;
    if (Find("Ads").IsActive() != isShown) Show("Ads", isShown);
}

void PopupPub::OnUpdate() {
    if (!_initialize) return;
    const auto seconds = static_cast<std::int64_t>(Time().sinceStart);
    // Limits the check to once per whole second: after a pass at 12.3 seconds, 12.9 is skipped and
    // 13.0 runs again.
    if (seconds - prevSeconds < 1) return;
    prevSeconds = seconds;
    UpdateAdsButton();
}

void PopupPub::UpdateInformation() {
    const bool isEmpty = Inventory::Instance().GetPubCharacterList().empty();
    // Slot 0 skips the lookup. A slot whose offer has gone ends in the same branch below, which
    // also resets the choice, so Recruit cannot act on a hero who is no longer there.
    const auto offer = _selectedSlot ? Inventory::Instance().GetPub(_selectedSlot) : nullptr;
    if (!offer) {
        _selectedSlot = 0;
        Hide("Infomation/On");
        Show("Infomation/NoComming", isEmpty);
        Show("Infomation/Off", !isEmpty);
        return;
    }
    const auto hero = DisplayHero(*offer);
    const View on = Find("Infomation/On");
    on.SetText("Name/Label", hero->getName());
    Node& cardHolder = on.GetNode().Find("CharacterInfo/CharacterCard");
    // The panel is reused from hero to hero, so the previous card must go before the next one is
    // added; the skill positions below are emptied for the same reason.
    cardHolder.DestroyChildren();
    ShowPubCard(cardHolder, *offer);
    ShowJobStats(on.GetNode().Find("Stat"), *hero);
    for (int row = 1; row <= 3; ++row) on.Hide(Format("Stat/StatName{0}/PlusStat{0}", row));
    // InitPopup has to have added this tool tip before the first offer is drawn.
    auto* tip = &GetNode().Get<SkillCardToolTip>();
    for (int slot = 1; slot <= kPubSkillSlots; ++slot) {
        Node& position = on.GetNode().Find(Format("Skill/SkillSet/Position{0}", slot));
        position.DestroyChildren();
        SkillCard& card = ShowSkillCard(position, hero->getDesignSkill(slot, false), CardType::Skill_Normal, tip);
        // Slots beyond the hero's own limit are drawn but barred: with a limit of 3, slots 4 and 5
        // show their skill as prohibited.
        if (slot > hero->getMaxSkillSlot()) card.setProhibition(true, -1);
    }
    // Recruit later asks this same node whether the cost can be paid, so it must be set up again
    // each time another hero is shown.
    on.GetNode().Find<CheckConsumePub>("Resource/ConsumeCondition").init(hero->getDesignData(), offer->_grade, this);
    Show("Infomation/On");
    Hide("Infomation/Off");
    Hide("Infomation/NoComming");
}

void PopupPub::Choose(int slot) {
    // Pressing the chosen card again changes nothing and spares rebuilding the panel.
    if (slot == _selectedSlot) return;
    _selectedSlot = slot;
    for (CharacterCard* card : Find("CharacterList/Grid").GetAllInChildren<CharacterCard>())
        card->Select(card->GetNode().Parent()->Name() == Format("{0}", slot));
    UpdateInformation();
}

void PopupPub::Message(Button& button) {
    const std::string& name = button.Name();
    if (name == "Close") {
        // Closing is refused during an advert, whose outcome still has to come back to this popup.
        if (!isAds) Close();
        return;
    }
    // A card is recognised by its place, two levels below the grid, and not by its button's name.
    // The test comes before the named buttons, so inside the grid only "Close" is judged by name.
    if (const Node* parent = button.GetNode().Parent();
        parent && parent->Parent() && parent->Parent()->Name() == "Grid")
        return Choose(ParseInt(parent->Name()));
    if (name == "CharacterGetBtn") return Recruit();
    if (name == "Upgrade") {
        const auto facility = Tables().GetFacilityPub();
        const auto town = facility ? Inventory::Instance().GetTownFacility(facility->_index) : nullptr;
        // At the highest level a short notice replaces the upgrade popup.
        if (town && town->_level >= Tables().GetFacilityMaxLevel(facility->_index))
            return ToastTop(Texts::kAsLargeAsCanBe);
        return Popups().Show<PopupFacilityUpgrade>().InitPopup(_slot, 0, 0);
    }
    if (name == "Refrash") {
        // The price box's "Ok" comes back through its own kind, once.
        Popups().Show<PopupBuySell>().InitPopup(PopupBuySell::eType::pubRefresh,
                                                Tables().GameConfigInt("PUB_RESETPRICE"), CurrencyId::kEventCash);
        return;
    }
    if (name == "Ads") return WatchAdvert();
    if (name == "AllGetBtn") return Popups().Show<PopupPubAllGet>().InitPopup();
    if (name == "ChangeThema") {
        // Changing the theme closes the tavern, so it is blocked during an advert just as "Close"
        // is.
        if (isAds) return;
        Close();
        return Popups().Show<PopupShopFacilityThema>().InitPopup(_slot);
    }
    if (name == "TicketRefrash") CheckExistChangePubTicket();
}

// The checks run in order and the first that fails gives the answer: nobody chosen, no room in the
// roster, not enough to pay.
void PopupPub::Recruit() {
    if (_selectedSlot == 0) return ToastCenter(kTextNoHeroChosen);
    if (GameData::Instance().isCharacterFull(0)) return ToastCenter(Texts::kRosterFull);
    if (!Find<CheckConsumePub>("Infomation/On/Resource/ConsumeCondition").CanPay())
        return (void)MsgBox::Tell(Texts::kCannotPay);
    // The question is answered after this method has returned, so the slot is copied. The request
    // names the hero who was chosen when the question was put, whatever is selected by then.
    const int slot = _selectedSlot;
    MsgBox::Ask(kTextAskRecruit, [slot] {
        SendRequest<WWWGachaPubCharacter>([&](auto& input) { input._slot = static_cast<std::uint8_t>(slot); });
    });
}

void PopupPub::OnUseCash() {
    UpdateMoneyInfo();
    // The free refresh may have fallen due while the price box was open. Checking it first keeps
    // the player from paying for what is now free.
    if (Inventory::Instance().isPubUpdate()) return ToastCenter(kTextFreeRefreshDue);
    if (Cash() < Tables().GameConfigInt("PUB_RESETPRICE")) {
        MsgBox::Ask(Texts::kGemsShort, [] { PopupQuickShopList::QuickShop(CurrencyId::kEventCash); });
        return;
    }
    // The label changes as the request leaves; the new offer's own time is written by the next
    // PubUpdate.
    SetText("TopInfo/RefrashLabel", Tables().String(kTextRefreshNow));
    SendRequest<WWWChangePub>([](auto& input) { input._useCash = true; });
}

void PopupPub::CheckExistChangePubTicket() {
    const auto ticketId = TryParseInt(Tables().GameConfig("pubRefreshTicket"));
    if (!ticketId) return Log::Error("Error CheckExistEnchantTicket");
    _changePubTicketId = *ticketId;
    const auto ticket = Tables().GetDesignItem(_changePubTicketId);
    // A configured item that is not a refresh ticket ends the attempt without a message, while a
    // valid ticket that the player does not hold is answered with one.
    if (!Tables().IsChangePubTicket(ticket)) return;
    if (!Inventory::Instance().GetItemFromItemId(_changePubTicketId)) return (void)MsgBox::Tell(Texts::kNoTicket);
    // The answer captures this number and not the popup, so it does not depend on the popup still
    // being open.
    const int id = _changePubTicketId;
    MsgBox::Instance().Show(
        MsgBox::MSGBOXTYPE::MsgBox_Two_Item, kTextAskTicket,
        MsgBox::Answers([id] { SendRequest<WWWChangePub>([&](auto& input) { input._useTicketId = id; }); }), id);
}

void PopupPub::WatchAdvert() {
    if (isAds) return;
    // From here a second advert, closing and changing the theme are refused. OnAds lifts this
    // itself for an advert cut short; otherwise OnAdsRefresh or OnAdsFail does.
    isAds = true;
    AdsIntegration::Instance().Show(
        AdsIntegration::eType::pub_refresh_1hour,
        WhileAlive([this](AdsIntegration::Outcome outcome) { OnAds(static_cast<int>(outcome)); }));
}

void PopupPub::OnAds(int result) {
    // Captures nothing, so it can be handed to the message box and run after this method has
    // ended.
    const auto claim = [] {
        SendRequest<WWWPlayAds>(
            [](auto& input) { input._type = static_cast<int>(AdsIntegration::eType::pub_refresh_1hour); });
    };
    // When there is no advert to show, the claim is passed on to the message box instead of being
    // sent at once. isAds stays set meanwhile.
    if (result == static_cast<int>(AdsIntegration::Outcome::NoAdvert)) {
        MsgBox::Tell(Texts::kNoAdvert, claim);
        return;
    }
    if (result == static_cast<int>(AdsIntegration::Outcome::NotEarned)) {
        isAds = false;
        MsgBox::Tell(Texts::kAdvertCutShort);
        return;
    }
    claim();
}

void PopupPub::OnAdsRefresh() {
    PubUpdate(true);
    UpdateAdsButton();
    // Released last, once the new offer is on screen.
    isAds = false;
}

void PopupPubAllGet::InitPopup() {
    _pubViewList.Clear();
    // Removing a hero here shortens this list only; the inventory's list keeps its entry. The
    // offers themselves are shared, not copied.
    for (const auto& [slot, offer] : Inventory::Instance().GetPubCharacterList()) _pubViewList.Set(slot, offer);
    UpdateCharacterList();
    UpdateConsume();
}

void PopupPubAllGet::UpdateCharacterList() {
    Node& grid = Find("CharacterCardList");
    grid.DestroyChildren();
    // Holders are named by slot as in the tavern's grid, and Message reads the slot back from the
    // name to drop a hero.
    for (const auto& [slot, offer] : _pubViewList) ShowPubCard(grid.AddChild(Format("{0}", slot)), *offer);
    Find<Grid>("CharacterCardList").Reposition();
}

void PopupPubAllGet::UpdateConsume() {
    std::int64_t gold = 0, cash = 0;
    for (const auto& [slot, offer] : _pubViewList) {
        const auto cost = RecruitCost(*offer);
        gold += cost.Get(CurrencyId::kGold);
        cash += cost.Get(CurrencyId::kEventCash);
    }
    SetText("Cash/Count", Format("{0:N0}", cash));
    SetText("Money/Count", Format("{0:N0}", gold));
}

// Adds up the whole choice before comparing. With 1000 gold, two heroes at 600 each could be paid
// one by one, but their 1200 together fail. An empty choice, or a hero without design or job,
// fails too.
bool PopupPubAllGet::Check() const {
    if (_pubViewList.empty()) return false;
    OrderedMap<int, std::int64_t> totals;
    for (const auto& [slot, offer] : _pubViewList) {
        const auto design = Tables().GetDesignCharacter(offer->_id);
        if (!design || !Tables().GetDesignCharacterJob(design->_job)) return false;
        for (const auto& [id, count] : RecruitCost(*offer)) totals.GetOrAdd(id) += count;
    }
    // The price in event cash is held against both cash balances together.
    return totals.Get(CurrencyId::kGold) <= GameData::Instance().gold && totals.Get(CurrencyId::kEventCash) <= Cash();
}

void PopupPubAllGet::Message(Button& button) {
    const std::string& name = button.Name();
    if (name == "Close" || name == "Cancel") return Close();
    if (const Node* parent = button.GetNode().Parent();
        parent && parent->Parent() && parent->Parent()->Name() == "CharacterCardList") {
        // Pressing a card takes that hero out of the choice; cards and totals are then rebuilt
        // from what is left.
        _pubViewList.Remove(ParseInt(parent->Name()));
        UpdateCharacterList();
        return UpdateConsume();
    }
    if (name != "OK") return;
    if (_pubViewList.empty()) return ToastCenter(kTextNoHeroChosen);
    if (GameData::Instance().isCharacterFull(0)) return ToastCenter(Texts::kRosterFull);
    if (!Check()) return (void)MsgBox::Tell(Texts::kCannotPay);
    // The text names how many heroes are left in the choice. The slots themselves are gathered in
    // OnGet, when the player has agreed.
    MsgBox::Ask(Format(Tables().String(kTextAskRecruitAll), _pubViewList.Count()), WhileAlive([this] { OnGet(); }));
}

void PopupPubAllGet::OnGet() {
    List<std::uint8_t> slots;
    for (const auto& [slot, offer] : _pubViewList) slots.Add(static_cast<std::uint8_t>(slot));
    SendRequest<WWWGachaPubCharacterAll>([&](auto& input) { input._slotList = slots; });
}
