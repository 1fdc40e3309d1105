/*
 * Runs the gacha shop from the banner list to the paid or free pull, for item and hero gachas
 * alike; one account flag picks the catalogue, free times, odds popup and endpoint. The shop sorts
 * the catalogue into banners, and selecting one sets the big picture, the one or two pull buttons
 * and the currency shown. A pull button checks only that the pull is free or affordable, then
 * opens the confirmation. The confirmation repeats that test, adds the purchase limit and the
 * current step, and then sends the pull. Free pulls are measured from the stored time of the last
 * one, and the countdowns on screen run down from that figure by frame time.
 */
#include "features/gacha/popup_shop_gatcha.h"

#include "app/analytics/analytics_integration.h"
#include "app/global.h"
#include "app/scene_director.h"
#include "design/core/heroes/design_character_ranking.h"
#include "design/core/heroes/lord/design_honor.h"
#include "design/core/items/design_item.h"
#include "design/table_manager.h"
#include "features/gacha/comp_shop_gatcha_promotion.h"
#include "features/gacha/gacha_endpoints.h"
#include "features/gacha/gacha_manager.h"
#include "features/gacha/popup_gacha_chances.h"
#include "features/heroes/acquisition_endpoints.h"
#include "features/heroes/popup_character_ranking.h"
#include "features/modes/library_manager.h"
#include "features/shop/popup_quick_shop_list.h"
#include "features/shop/popup_shop.h"
#include "features/shop/popup_shop_product_probability.h"
#include "foundation/texts.h"
#include "foundation/util.h"
#include "net/content/res_manager.h"
#include "platform/runtime/clock.h"
#include "protocol/gacha/gacha_rules.h"
#include "state/currency.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "state/records/shop.h"
#include "state/union_manager.h"
#include "ui/messages/instance_msg.h"
#include "ui/messages/msg_box.h"
#include "ui/popup/popup_manager.h"

REGISTER_POPUP(PopupShopGatcha);
// Scripts name a gacha of the list that the shop fetched last.
REGISTER_POPUP_WITH(PopupShopGatchaConfirm, [](PopupShopGatchaConfirm& popup, const auto& words) {
    popup.InitPopup(GachaManager::Instance().GetGachaGroup(ParseInt(words.Get(0, "0"))));
});
REGISTER_COMPONENT(CompCharacterGatchaButton);

namespace {

constexpr std::string_view kBannerEntry = "Prefab/Object/Prefab_ShopGatchaBanner";
constexpr int kTextItemGachaTitle = 60948;
constexpr int kTextHeroGachaTitle = 60004;
constexpr int kTextPullsLeft = 60943;
constexpr int kTextNoPullsLeft = 60944;
constexpr float kLabelRefresh = 10;
// An end date in this year or later counts as having no end, and the shop then shows no period at
// all.
constexpr int kOpenEndedYear = 2400;
// The start and end texts of a gacha are read as UTC+9, so this is taken off before the player's
// own offset is added.
constexpr int kServerOffsetHours = 9;

// Read afresh at each call, so the catalogue, free time and endpoint follow the flag as it stands
// at that moment, not as it stood when a popup opened.
bool IsItemMode() { return GameData::Instance()._isItemGacha; }

GachaCatalogue& Catalogue() { return CurrentGachaCatalogue(IsItemMode()); }

/// What the account holds of a price item: gold, cash with event cash, or an item.
std::int64_t Held(int itemId) {
    const GameData& account = GameData::Instance();
    if (itemId == CurrencyId::kGold) return account.gold;
    // Widened before the addition, so the sum is made in 64 bits.
    if (itemId == CurrencyId::kEventCash) return std::int64_t{account.cash} + account.eventCash;
    return Inventory::Instance().GetItemCount(itemId);
}

// Serves as the key of an entry in the grid: UpdateSelectLine finds the selected entry by this
// name. Gachas that share a banner group of 1 or more get the same name, such as "group_3", so
// selecting either of them lights the same entry.
std::string EntryName(const GachaGroup& group) {
    return group._bannerGroupId >= 1 ? Format("group_{0}", group._bannerGroupId) : Format("{0}", group._idx);
}

void SetItemIcon(Sprite& sprite, int itemId) {
    if (const auto item = Tables().GetDesignItem(itemId)) ResManager::SetAtlasAuto(sprite, *item);
}

/// "60943" with the pulls left, or "60944" when none are.
std::string PullsLeftText(const GachaGroup& group) {
    const auto bought = Catalogue().GetBuyCount(group._idx);
    // No purchase record counts as nothing bought: a limit of 10 with 3 bought leaves 7.
    const int left = group._limitCount - (bought ? bought->_buyCount : 0);
    return left != 0 ? Format(Tables().String(kTextPullsLeft), left) : Tables().String(kTextNoPullsLeft);
}

/// A gacha's banner entry, which shows its button picture. With `enabledLink`, a tap on its shown picture selects
/// the gacha.
Node& AddBannerEntry(const Shared<GachaGroup>& group, Node& parent, bool enabledLink) {
    Node& entry = Instantiate(kBannerEntry, &parent);
    entry.SetName(EntryName(*group));
    // Hidden until the caller decides: the shop shows it again on banners with a free pull, while
    // the confirmation leaves it hidden.
    View(entry).Hide("Free");
    entry.Find("Img").GetOrAdd<CompShopGatchaPromotion>().InitButton(group, enabledLink);
    return entry;
}

void OfferQuickShopForCash() {
    MsgBox::Ask(Texts::kGemsShort, [] { PopupQuickShopList::QuickShop(CurrencyId::kEventCash); });
}

}  // namespace

// Gives one gacha for each banner in the list: the first gacha of every banner group that is not a
// step, then the current steps, all sorted with the highest _order first. With banner groups 5, 5
// and 7, where 7 is a step-up, the list yields the first 5, and 7 comes in only through
// currentSteps.
List<Shared<GachaGroup>> BannerCandidates(const List<Shared<GachaGroup>>& groups,
                                          const List<Shared<GachaGroup>>& currentSteps) {
    List<int> seen;
    List<Shared<GachaGroup>> candidates;
    for (const auto& group : groups) {
        if (seen.Contains(group->_bannerGroupId)) continue;
        // Marked before the step test, so when the first gacha of a banner group is a step, later
        // ones of that group are not added here either.
        seen.Add(group->_bannerGroupId);
        if (group->_stepGroup < 1) candidates.Add(group);
    }
    candidates.Append(currentSteps);
    candidates.SortByDescending([](const auto& group) { return group->_order; });
    return candidates;
}

// Returns the id of the first bonus item that is itself a box with odds, or 0 when there is none;
// callers test for more than 0. Ids and counts are parallel comma lists, and if either is empty or
// their lengths differ the answer is 0. With ids "101, 205" and counts "1,1", where only 205 is
// such a box, the result is 205. Ids that do not parse or have no design item are passed over.
int BonusBoxOf(const GachaGroup& group) {
    const List<std::string> ids = Split(group._itemIds, ','), counts = Split(group._itemCounts, ',');
    if (group._itemIds.empty() || group._itemCounts.empty() || ids.Count() != counts.Count()) return 0;
    for (const std::string& id : ids) {
        const auto parsed = TryParseInt(Trim(id));
        const auto item = parsed ? Tables().GetDesignItem(*parsed) : nullptr;
        if (item && item->IsProbability()) return *parsed;
    }
    return 0;
}

// Returns 0 both when the free pull is ready and when the gacha has no free pull at all, so
// callers must look at _freeSaleCoolTime before they read 0 as free. With a cool time of 86400 and
// 80000 seconds elapsed, 6400 remain.
int SecondsUntilFreePull(const GachaGroup& group, bool isItemGacha) {
    if (group._freeSaleCoolTime == 0) return 0;
    const Inventory& inventory = Inventory::Instance();
    const auto last =
        isItemGacha ? inventory.GetItemGachaFreeTime(group._idx) : inventory.GetCharacterGachaFreeTime(group._idx);
    // With no free pull on record there is nothing to wait for, so the first one is ready at once.
    if (!last) return 0;
    using enum UnionManager::FunctionType;
    // The group's own cool time is only the base: the union function for this mode may change it,
    // so compare against this result and not the raw field.
    const std::int64_t coolTime =
        UnionManager::CalcUnionValue(group._freeSaleCoolTime, isItemGacha ? Free_ItemGacha_Time : Free_Gacha_Time);
    const std::int64_t elapsed =
        ToInt64((Util::GetCurrentTime() - DateTime::FromEpochMilliseconds(last->_buyTime)).TotalSeconds());
    return elapsed < coolTime ? static_cast<int>(coolTime - elapsed) : 0;
}

// Exactly 3600 seconds still reads as 60 minutes, 7300 as 2 hours, and anything under a minute as
// 0 minutes, since both divisions round down.
std::pair<int, int> FreeTimeWording(float secondsLeft) {
    // Whole seconds make the figure, but the time itself decides between hours and minutes: 3600.5 s is 1 hour.
    const int seconds = FloorToInt(secondsLeft);
    if (secondsLeft > 3600) return {Texts::kHoursShortAlt, seconds / 3600};
    return {Texts::kMinutesShortAlt, seconds / 60};
}

// The shop.

void PopupShopGatcha::InitPopup() {
    SetText("Title/Label", Tables().String(IsItemMode() ? kTextItemGachaTitle : kTextHeroGachaTitle));
    Show("CharRanking", !IsItemMode() && TableManager::Get<DesignCharacterRanking>().ExistCharacterRanking());
    SetItemIcon(Find<Sprite>("Money"), CurrencyId::kGold);
    // Both buttons start hidden because SelectButton, reached through UpdateBannerList, shows the
    // one that fits; with no gacha to select they stay hidden.
    Hide("Buy1Btn");
    Hide("Buy2Btn");
    UpdateTimeLabel();
    UpdateMoneyInfo();
    UpdateBannerList(true);
}

void PopupShopGatcha::UpdateBannerList(bool) {
    _dicGachaDataList.Clear();
    Node& grid = Find("ScrollView/Grid");
    const GachaCatalogue& catalogue = Catalogue();
    const List<Shared<GachaGroup>> groups = catalogue.GetGachaList();
    Log::Normal(Format("PopupShopGatcha.UpdateBannerList - {0}", groups.Count()));
    if (groups.empty()) {
        _selectGatcha = nullptr;
        Hide("Buy1Btn");
        Hide("Buy2Btn");
        return;
    }
    // Keeps every gacha under its banner group in catalogue order. SelectButton relies on that
    // order when it takes the first and second for the pull buttons.
    for (const auto& group : groups) _dicGachaDataList.GetOrAdd(group->_bannerGroupId).Add(group);

    for (const auto& candidate : BannerCandidates(groups, catalogue.GetStepUpGachaList(true))) {
        Node& entry = AddBannerEntry(candidate, grid, true);
        // The free mark looks at all gachas of the banner group, not just the candidate, because
        // the free pull may belong to the banner's second button.
        const List<Shared<GachaGroup>>& shared = _dicGachaDataList.Get(candidate->_bannerGroupId);
        View(entry).Show("Free", shared.Any([](const auto& group) {
            return Inventory::Instance().isFreeGacha(group->_idx, IsItemMode());
        }));
    }
    grid.Get<Grid>().Reposition();
    Find<ScrollView>("ScrollView").ResetPosition();

    // The gacha remembered in the account is selected first. If it is a step, the current step of
    // its group takes its place, since the remembered one may be done. If neither is found, the
    // first banner in the grid is used.
    Shared<GachaGroup> chosen = catalogue.GetGachaGroup(GameData::Instance()._gachaId);
    if (chosen && chosen->_stepGroup >= 1) chosen = catalogue.GetGachaByStepGroup(chosen->_stepGroup);
    if (!chosen && grid.ChildCount() > 0) {
        if (const auto* banner = grid.Child(0).TryFind<CompShopGatchaPromotion>("Img")) chosen = banner->GetData();
    }
    SelectButton(chosen);
}

// Marks the banner, then sets up buttons, price item and labels for it. Null is ignored, so
// UpdateBannerList may pass whatever it found. The selection is stored before the labels are
// refreshed, because UpdateTimeLabel reads the period from it.
void PopupShopGatcha::SelectButton(const Shared<GachaGroup>& gachaGroup) {
    if (!gachaGroup) return;
    UpdateSelectLine(EntryName(*gachaGroup));
    _selectGatcha = gachaGroup;
    if (!_dicGachaDataList.Contains(gachaGroup->_bannerGroupId)) return;
    Find("Img").GetOrAdd<CompShopGatchaPromotion>().InitBanner(gachaGroup);
    Hide("Buy1Btn");
    Hide("Buy2Btn");
    const List<Shared<GachaGroup>>& shared = _dicGachaDataList.Get(gachaGroup->_bannerGroupId);
    if (shared.empty()) return;
    Shared<GachaGroup> priced = gachaGroup;
    // A step-up gacha always gets the single button and sells exactly the selected step, even if
    // others share its banner group. Otherwise a lone gacha gets the single button, and a shared
    // banner gets two, for the first two gachas in the list.
    if (gachaGroup->_stepGroup >= 1 || shared.Count() == 1) {
        Show("Buy1Btn");
        SetBuyButton(gachaGroup->_stepGroup >= 1 ? gachaGroup : shared[0], &Find("Buy1Btn/Buy"));
        if (gachaGroup->_stepGroup < 1) priced = shared[0];
    } else {
        Show("Buy2Btn");
        SetBuyButton(shared[0], &Find("Buy2Btn/Buy1"));
        SetBuyButton(shared[1], &Find("Buy2Btn/Buy2"));
        priced = shared[0];
    }
    int needItemCount = 0;
    // Only the item id matters here, as it decides which holding the money counter shows; the
    // count is dropped because each button works out its own price.
    priced->GetCurrentNeedItem(_moneyId, needItemCount);
    // Cash has a counter of its own, so for a gacha priced in cash the second counter falls back
    // to gold instead of showing cash twice.
    const bool isGold =
        _moneyId == CurrencyId::kGold || _moneyId == CurrencyId::kEventCash || _moneyId == CurrencyId::kCash;
    SetItemIcon(Find<Sprite>("Money"), isGold ? CurrencyId::kGold : _moneyId);
    UpdateMoneyInfo();
    UpdateTimeLabel();
}

void PopupShopGatcha::UpdateSelectLine(const std::string& findObjName) {
    for (Node* entry : Find("ScrollView/Grid").Children())
        View(*entry).SetSprite("Line", entry->Name() == findObjName ? "mini_b_on" : "mini_b_off");
}

void PopupShopGatcha::SetBuyButton(const Shared<GachaGroup>& gatchaData, Node* buttonObj) {
    if (!gatchaData || !buttonObj) return;
    // The same button nodes serve every banner, so the component left by the last selection is
    // taken off before a new one is added.
    if (auto* old = buttonObj->TryGet<CompCharacterGatchaButton>()) old->Remove();
    auto& button = buttonObj->Add<CompCharacterGatchaButton>();
    // The popup above would hear them otherwise; the handlers die with the component.
    Button::RouteAll(*buttonObj, &button, &CompCharacterGatchaButton::Message);
    button.Clear();
    button.InitData(gatchaData);
}

// Depends on _moneyId, so SelectButton sets that first and then calls this.
void PopupShopGatcha::UpdateMoneyInfo() {
    const GameData& account = GameData::Instance();
    FillText("Cash/Count", std::int64_t{account.cash} + account.eventCash);
    const bool isGold =
        _moneyId == CurrencyId::kGold || _moneyId == CurrencyId::kEventCash || _moneyId == CurrencyId::kCash;
    FillText("Money/Count", isGold ? account.gold : Inventory::Instance().GetItemCount(_moneyId));
}

void PopupShopGatcha::UpdateTimeLabel() {
    Label* now = TryFind<Label>("Background/CurrentDayLabel");
    if (!now) return;
    const int offset = Global::GetUtc();
    const std::string offsetText = Global::GetUtcText();
    const DateTime here = Clock::Instance().UtcNow().AddHours(offset);
    now->SetText(Format(Tables().String(Texts::kNowUtc), here.ToString("yyyy-MM-dd HH:mm"), offsetText));
    Label& window = Find<Label>("Background/EventDayLabel");
    // Blanked before the checks below, so that each early return leaves no period of an earlier
    // selection on screen.
    window.SetText("");
    if (!_selectGatcha) return;
    const auto start = DateTime::TryParse(_selectGatcha->_strStartTime);
    const auto end = DateTime::TryParse(_selectGatcha->_strEndTime);
    if (!start || !end) return;
    // Shifts from UTC+9 to the player's offset: at offset 0 the shift is -9 hours and 10:00
    // becomes 01:00, while at offset 9 nothing moves.
    const DateTime from = start->AddHours(offset - kServerOffsetHours), to = end->AddHours(offset - kServerOffsetHours);
    if (to.Year() >= kOpenEndedYear) return;
    window.SetText(Format(Tables().String(Texts::kPeriodUtc), from.ToString("yyyy-MM-dd HH:mm"),
                          to.ToString("yyyy-MM-dd HH:mm"), offsetText));
}

// The labels show no seconds, so they are rebuilt only when the countdown runs out and not on
// every frame.
void PopupShopGatcha::OnUpdate() {
    _time -= Time().delta;
    if (_time > 0) return;
    UpdateTimeLabel();
    _time = kLabelRefresh;
}

// Handles only the ranking and leaving; taps on the pull buttons are routed to their own
// components. On leaving, the first match decides the scene: an active dimension fragment event,
// then an open library, then the world.
void PopupShopGatcha::Message(Button& button) {
    const std::string& name = button.Name();
    if (name == "CharRanking") return Popups().Show<PopupCharacterRanking>().InitPopup();
    if (name != "Close") return;
    GameData& account = GameData::Instance();
    account._isGotoGatcha = false;
    const auto honor = Tables().GetDesignHonorByPoint(account.honorPoint);
    Analytics().LogRetention("shop_close", honor ? honor->GetFullName() : "");
    using enum SceneDirector::LoadingType;
    if (account._dimensionFragmentEventID >= 1) return SceneDirector::ChangeScene("DimensionFragment", Normal);
    if (LibraryManager::Instance()._libraryId >= 1) return SceneDirector::ChangeScene("Library", Normal);
    SceneDirector::ChangeScene("World", Normal);
}

// A pull button.

void CompCharacterGatchaButton::Clear() {
    _data = nullptr;
    _needItemId = _needItemCount = 0;
    _freeGachaCoolTime = 0;
}

// Writes the paid price first and lets UpdateState replace it when a pull is free. RefreshFreeTime
// has to run before UpdateState, which reads the remaining time it sets.
void CompCharacterGatchaButton::InitData(const Shared<GachaGroup>& data) {
    _data = data;
    data->GetCurrentNeedItem(_needItemId, _needItemCount);
    SetText("Label", WithLineBreaks(GachaName(*data)));
    FillText("Cost/Label", _needItemCount);
    SetItemIcon(Find<Sprite>("Cost/Icon"), _needItemId);
    Hide("Free");
    // Steps never show a count of pulls left, even when they carry a limit.
    const bool hasLimit = data->_limitCount >= 1 && data->_stepGroup < 1;
    Show("LimitLabel", hasLimit);
    if (hasLimit) SetText("LimitLabel", PullsLeftText(*data));
    RefreshFreeTime();
    UpdateState();
    Show("ProbabilityInfo", true);
    Show("BonusItemProbabilityInfo", BonusBoxOf(*data) > 0);
}

// Takes the remaining time from the clock; UpdateState then only counts that figure down.
void CompCharacterGatchaButton::RefreshFreeTime() {
    if (!_data) return;
    _freeGachaCoolTime = static_cast<float>(SecondsUntilFreePull(*_data, IsItemMode()));
}

// Returns early for a gacha without free pulls, which leaves the paid price from InitData in
// place. Each call takes one frame's time off the countdown, held at 0, and the call after it
// reaches 0 switches the label to free.
void CompCharacterGatchaButton::UpdateState() {
    if (!_data || _data->_freeSaleCoolTime == 0 || !TryFind<Label>("Cost/Label")) return;
    if (_freeGachaCoolTime <= 0) {
        SetText("Cost/Label", Tables().String(Texts::kFree));
        Show("Free");
        return;
    }
    FillText("Cost/Label", _needItemCount);
    Hide("Free");
    _freeGachaCoolTime = std::max(0.0f, _freeGachaCoolTime - Time().delta);
}

// A first check before the confirmation opens: a free pull passes whatever the player holds,
// otherwise the holding must cover the price. It measures the free time again instead of trusting
// the countdown. Limits and steps are left to the confirmation's own check.
bool CompCharacterGatchaButton::GachaCheck() {
    if (!_data) return false;
    if (_data->_freeSaleCoolTime > 0 && SecondsUntilFreePull(*_data, IsItemMode()) == 0) return true;
    if (Held(_needItemId) >= _needItemCount) return true;
    if (_needItemId == CurrencyId::kEventCash) {
        MsgBox::Ask(Texts::kGemsShort, [] { Popups().Show<PopupShop>().InitPopup(ShopTab::TabCash); });
    } else {
        MsgBox::Tell(Texts::kCannotPay);
    }
    return false;
}

// The two odds buttons are known by name; a tap on any other button routed here counts as a pull.
void CompCharacterGatchaButton::Message(Button& button) {
    if (!_data) return;
    const std::string& name = button.Name();
    if (name == "ProbabilityInfo") {
        if (IsItemMode()) return Popups().Show<PopupShopProductProbability>().InitPopupItemGacha(*_data);
        return Popups().Show<PopupShopGatchaProbability>().InitPopup(*_data);
    }
    if (name == "BonusItemProbabilityInfo")
        return Popups().Show<PopupShopProductProbability>().InitPopup(BonusBoxOf(*_data));
    if (GachaCheck()) Popups().Show<PopupShopGatchaConfirm>().InitPopup(_data);
}

// The confirmation.

void PopupShopGatchaConfirm::InitPopup(const Shared<GachaGroup>& gachaGroup) {
    _gachaGroup = gachaGroup;
    gachaGroup->GetCurrentNeedItem(_needItemId, _needItemCount);
    Node& icon = Find("ItemIcon");
    // Clears the banner of an earlier opening, so that only one entry sits in the icon.
    icon.DestroyChildren();
    AddBannerEntry(gachaGroup, icon, false);
    SetText("Name", WithLineBreaks(GachaName(*gachaGroup)));
    SetText("LongDesc", WithLineBreaks(GachaDescription(*gachaGroup)));
    FillText("Cost", _needItemCount);
    SetItemIcon(Find<Sprite>("Cost/Icon"), _needItemId);
    const bool hasLimit = gachaGroup->_limitCount >= 1 && gachaGroup->_stepGroup < 1;
    Show("LimitLabel", hasLimit);
    if (hasLimit) SetText("LimitLabel", PullsLeftText(*gachaGroup));
    // Same order as on the pull button: the remaining time must be set before UpdateState decides
    // between the price and free.
    RefreshFreeTime();
    UpdateState();
    Show("Name/ProbabilityInfo", true);
    // The two info buttons never show together: a bonus list with a box offers the odds of that
    // box, a list without one offers the plain reward list, and an empty list offers neither.
    const bool hasBox = BonusBoxOf(*gachaGroup) > 0;
    Show("Name/BonusItemProbabilityInfo", hasBox);
    Show("Name/RewardInfo", !hasBox && !gachaGroup->_itemIds.empty());
}

void PopupShopGatchaConfirm::RefreshFreeTime() {
    _freeGachaCoolTime = 0;
    if (_gachaGroup->_freeSaleCoolTime == 0) {
        Hide("FreeTime");
        return;
    }
    _freeGachaCoolTime = static_cast<float>(SecondsUntilFreePull(*_gachaGroup, IsItemMode()));
}

// Keeps the price text and _isFree in step, and _isFree is what the pull is sent with. For a gacha
// without free pulls it returns before touching either.
void PopupShopGatchaConfirm::UpdateState() {
    if (!_gachaGroup || _gachaGroup->_freeSaleCoolTime == 0 || !TryFind("FreeTime")) return;
    if (_freeGachaCoolTime <= 0) {
        Hide("FreeTime");
        SetText("Cost", Tables().String(Texts::kFree));
        _isFree = true;
        return;
    }
    Show("FreeTime");
    // Worded from the time before this frame is taken off, so the text and the test above use the
    // same figure.
    const auto [textId, amount] = FreeTimeWording(_freeGachaCoolTime);
    SetText("FreeTime", Format(Tables().String(textId), amount));
    FillText("Cost", _needItemCount);
    _freeGachaCoolTime = std::max(0.0f, _freeGachaCoolTime - Time().delta);
    _isFree = false;
}

// Lets a wait that ends while the popup is open turn the price to free without opening it again.
void PopupShopGatchaConfirm::OnUpdate() { UpdateState(); }

// Tests in a fixed order: purchase limit, current step, free pull, then holding. A free pull
// therefore does not get past a reached limit or an outdated step. Each refusal tells the player
// why before it returns false.
bool PopupShopGatchaConfirm::GachaCheck(const GachaGroup& gachaGroup, bool isFreeCheck, int needItemId,
                                        int needItemCount) {
    const GachaCatalogue& catalogue = Catalogue();
    if (GachaRules::IsLimitReached(gachaGroup, catalogue.GetBuyCount(gachaGroup._idx))) {
        ToastTop(Texts::kGachaSoldOut);
        return false;
    }
    if (gachaGroup._stepGroup >= 1) {
        // Only the step that the catalogue holds as current may be pulled, so a popup still
        // showing an earlier step is refused as sold out.
        const auto current = catalogue.GetGachaByStepGroup(gachaGroup._stepGroup);
        if (!current || current->_idx != gachaGroup._idx) {
            ToastTop(Texts::kGachaSoldOut);
            return false;
        }
    }
    // With isFreeCheck false this is skipped, and the price must be covered even if a free pull is
    // ready.
    if (isFreeCheck && gachaGroup._freeSaleCoolTime > 0 && SecondsUntilFreePull(gachaGroup, IsItemMode()) == 0)
        return true;
    if (Held(needItemId) >= needItemCount) return true;
    if (needItemId == CurrencyId::kEventCash) {
        OfferQuickShopForCash();
    } else {
        MsgBox::Instance().Show(MsgBox::MSGBOXTYPE::MsgBox_One, Texts::kCannotPay, {}, PopupAnimation::Open);
    }
    return false;
}

void PopupShopGatchaConfirm::Message(Button& button) {
    const std::string& name = button.Name();
    // Comes before the null test, so the popup can be closed even without a gacha.
    if (name == "Close") return Close();
    if (!_gachaGroup) return;
    if (name == "ProbabilityInfo") {
        if (IsItemMode()) return Popups().Show<PopupShopProductProbability>().InitPopupItemGacha(*_gachaGroup);
        return Popups().Show<PopupShopGatchaProbability>().InitPopup(*_gachaGroup);
    }
    if (name == "BonusItemProbabilityInfo")
        return Popups().Show<PopupShopProductProbability>().InitPopup(BonusBoxOf(*_gachaGroup));
    if (name == "RewardInfo") return Popups().Show<PopupRewardInfo>().InitPopup(*_gachaGroup);
    // The order matters: while _isBuy is set, a further tap is dropped before GachaCheck runs, so
    // it brings up no toast or shop offer.
    if (name != "Buy" || _isBuy || !GachaCheck(*_gachaGroup, true, _needItemId, _needItemCount)) return;
    if (IsItemMode()) return SendPull<WWWGachaItem>(*_gachaGroup, _isFree, _needItemId, button);
    SendPull<WWWGachaCharacter>(*_gachaGroup, _isFree, _needItemId, button);
}
