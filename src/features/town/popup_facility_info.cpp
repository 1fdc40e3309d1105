/*
 * Fills the popups for an ordinary facility's figures, a special facility and the rewards of
 * building support, and carries out the demolition question that facility popups share. That
 * question runs from AskDemolish through the message box to OnDemolish, which gets its record from
 * the derived popup's Demolished. PopupFacilityInfo has TownEconomy reckon the town, then prints
 * the figures into labels whose own text serves as the format. The special popup shows either a
 * reward countdown or a skill's effect, and sets the visitors present against those needed.
 */
#include "design/core/battle/design_skill.h"
#include "design/core/heroes/domain/design_adventurer.h"
#include "design/feature/town/design_facility.h"
#include "design/feature/town/design_facility_image.h"
#include "design/feature/town/design_facility_level.h"
#include "design/table_manager.h"
#include "features/shop/popup_shop_thema.h"
#include "features/town/facility_endpoints.h"
#include "features/town/popup_facility.h"
#include "features/town/town_economy.h"
#include "features/town/town_kinds.h"
#include "foundation/texts.h"
#include "model/item.h"
#include "platform/widgets/sprite_frames.h"
#include "state/inventory.h"
#include "state/records/town.h"
#include "ui/cards/cards.h"
#include "ui/design_icons.h"
#include "ui/messages/instance_msg.h"
#include "ui/messages/msg_box.h"
#include "ui/motion/animation_sequence.h"
#include "ui/popup/popup_manager.h"

REGISTER_POPUP_WITH(PopupFacilityInfo, [](PopupFacilityInfo& popup, const auto& words) {
    popup.InitPopup(ParseInt(words.Get(0, "1")), ParseInt(words.Get(1, "1")));
});
REGISTER_POPUP_WITH(PopupFacilityInfoSpecial, [](PopupFacilityInfoSpecial& popup, const auto& words) {
    popup.InitPopup(ParseInt(words.Get(0, "9")), ParseInt(words.Get(1, "0")));
});
REGISTER_POPUP_WITH(PopupFacilityRewardGet, [](PopupFacilityRewardGet& popup, const auto& words) {
    List<Shared<Item>> items;
    // Words come in pairs of item id and amount, and a last word without a partner is dropped: "5
    // 10 7" gives one item, 10 pieces of id 5.
    for (std::size_t i = 0; i + 1 < words.size(); i += 2)
        items.Add(DisplayItem(ParseInt(words[i]), ParseLong(words[i + 1])));
    popup.InitPopup(items);
});

namespace {

using namespace TownKinds;

constexpr int kTextThemeProfit = 52335;
constexpr int kTextThemeProfitTotal = 52336;
constexpr int kTextThemeDemand = 52337;
constexpr int kTextThemeSupply = 52338;
constexpr int kTextTurnsLeft = 52655;
constexpr int kTextAtWork = 52656;
constexpr int kTextResting = 52657;
constexpr int kTextSupportReward = 106811;
// Profit figures are kept in hundredths of what is shown, so 1250 reads as 12.5.
constexpr double kMoneyUnit = 100;
constexpr double kShownThemeProfit = 0.01;

// A missing key reads as the type's default, so a facility without an entry shows zero. The map is
// const, so operator[] could not be used here.
template <class Value>
Value Read(const std::map<int, Value>& map, int key) {
    const auto found = map.find(key);
    return found == map.end() ? Value{} : found->second;
}

/// The facility card of a popup, made once, showing the look in use.
Node& ShowLook(Node& holder, const Town& facility) {
    // Later calls find the card by its name and only change its picture, so cards do not pile up
    // in the holder.
    Node* card = holder.TryFind("icon");
    if (!card) {
        card = &Instantiate("Prefab/Object/Prefab_FacilityCard", &holder);
        // OnFacilityInfoLevelUp reaches the card's label by the path "Iconposition/icon/Name", so
        // this name must stay in step with it.
        card->SetName("icon");
    }
    SetTownThema(facility, card->Find<Sprite>("Icon"));
    return *card;
}

std::string LookName(const Town& facility) {
    const auto look = Tables().GetFacilityImage(facility.GetThemaId());
    return look ? Tables().String(look->_name) : "";
}

/// A label's own text is its format, read once.
Label& Formatted(View view, std::string_view path, std::string& format) {
    Label& label = view.LabelAt(path);
    // Has to happen before the first SetText, which overwrites the pattern in the label. The
    // caller's string then keeps the pattern for later refreshes.
    if (format.empty()) format = label.Text();
    return label;
}

}  // namespace

// The confirmation that every facility popup asks before a facility comes down.

void PopupFacilityBase::AskDemolish() {
    MsgBox::Instance().Show(MsgBox::MSGBOXTYPE::MsgBox_Two, Texts::kAskDemolish,
                            WhileAlive([this](Node& box, Button& button) { OnDemolish(box, button); }));
}

void PopupFacilityBase::OnDemolish(Node& popupObj, Button& btn) {
    if (btn.Name() == "Yes") {
        // The record is fetched when the answer arrives, not when the question was put, so a
        // record replaced in between is not used. An `_idx` of 0 stands for a facility that is not
        // built, and then nothing is sent.
        const auto facility = Demolished();
        if (facility && facility->_idx != 0) {
            SendRequest<WWWDestroyFacility>([&](auto& input) {
                input._data._idx = facility->_idx;
                input._data._slot = facility->_slot;
                input._data._facilityId = facility->_facilityId;
                input._data._level = facility->_level;
            });
        }
    }
    // Reached on either answer; only the box closes here, not the facility popup under it.
    MsgBox::Instance().Close(popupObj);
}

// The facility's figures.

std::string PopupFacilityInfo::WithLooks(const std::string& base, double looks, int looksTextId) {
    // Profit has two decimals, so a part below 0.01 counts as nothing, while for supply and demand
    // anything above 0 is shown. A base of "120" with a looks part of 0 comes back as "120"; with
    // 5 it is followed by a space and the formatted looks text.
    if (looksTextId == kTextThemeProfit || looksTextId == kTextThemeProfitTotal) {
        if (looks < kShownThemeProfit) return base;
    } else if (looks <= 0) {
        return base;
    }
    return Format("{0} {1}", base, Format(Tables().String(looksTextId), looks));
}

Shared<Town> PopupFacilityInfo::Record() const { return Inventory::Instance().GetTownFacility(_slot, _facilityId); }

void PopupFacilityInfo::InitPopup(int facilityId, int slot) {
    _facilityId = facilityId;
    _slot = static_cast<std::int16_t>(slot);
    const auto design = Tables().GetFacility(facilityId);
    Show("Demolish", design && design->_canDemolish);
    // Must come before OnFacilityInfoLevelUp, which writes into the label of the card made here.
    ShowLook(Find("Iconposition"), *Record());
    OnFacilityInfoLevelUp();
    if (design) SetText("Description", Tables().String(design->_description));
    Node& grid = Find("FacilityVisitor/Grid");
    grid.DestroyChildren();
    for (const auto& adventurer : Tables().GetAdventurerEachFacility(facilityId)) {
        Node& entry = Instantiate("Prefab/Object/Prefab_FacilityVisitor", &grid);
        // The new entry's own text is the pattern for the name. As each entry is a fresh instance,
        // the pattern can be overwritten without being kept.
        Label& label = View(entry).LabelAt("Label");
        label.SetText(Format(label.Text(), Tables().String(adventurer->_name)));
    }
    grid.Get<Grid>().Reposition();
}

// Rewrites the level and the figures from the current record, so it can run again while the popup
// is open, provided InitPopup has made the card.
void PopupFacilityInfo::OnFacilityInfoLevelUp() {
    // Comes before GetTown, so that the figures read below are the ones just reckoned.
    TownEconomy::Calculation();
    const auto town = TownEconomy::GetTown();
    // Used when GetTown gives nothing: its maps have no entry for the facility, so the Read calls
    // below return zero.
    const TownEconomy::MyTown empty;
    const TownEconomy::MyTown& figures = town ? *town : empty;
    const int id = _facilityId;
    const int baseSupply = Read(figures._facilityBaseSupply, id);
    const int heroSupply = Read(figures._facilityCharSupply, id);
    const int themeSupply = Read(figures._facilityThemaSupply, id);
    const int baseDemand = Read(figures._facilityBaseDemand, id);
    const int themeDemand = Read(figures._facilityThemaDemand, id);
    const double baseProfit = Read(figures._facilityBaseProfit, id) / kMoneyUnit;
    const double heroProfit = Read(figures._facilityCharProfit, id) / kMoneyUnit;
    const double themeProfit = Read(figures._facilityThemaProfit, id) / kMoneyUnit;
    const double baseTotal = Read(figures._facilityBaseProfitTotal, id) / kMoneyUnit;
    const double heroTotal = Read(figures._facilityCharProfitTotal, id) / kMoneyUnit;
    const double themeTotal = Read(figures._facilityThemaProfitTotal, id) / kMoneyUnit;

    const auto facility = Record();
    SetText("Iconposition/icon/Name",
            Format("{0} {1}", Format(Tables().String(Texts::kLevel), facility->_level), LookName(*facility)));
    const View view(*this);
    const auto level = Tables().GetFacilityLevel(id, facility->_level);
    // This label takes the first supply entry of the level's table row, not the town's figures,
    // and shows 0 when the row is missing.
    Formatted(view, "Provide", _provideFormat).SetText(Format(_provideFormat, level ? level->_supply.Get(0) : 0));
    // The base and hero parts go into the label's pattern even when they are zero; only the theme
    // part is left out when there is nothing to show.
    Formatted(view, "Profit", _profitFormat)
        .SetText(WithLooks(Format(_profitFormat, baseProfit, heroProfit), themeProfit, kTextThemeProfit));
    Formatted(view, "DemendSum", _demandSumFormat)
        .SetText(WithLooks(Format(_demandSumFormat, baseSupply, heroSupply), themeSupply, kTextThemeSupply));
    Formatted(view, "Demend", _demandFormat)
        .SetText(WithLooks(Format(_demandFormat, baseDemand), themeDemand, kTextThemeDemand));
    Formatted(view, "NowProfit", _nowProfitFormat)
        .SetText(WithLooks(Format(_nowProfitFormat, baseTotal, heroTotal), themeTotal, kTextThemeProfitTotal));
}

void PopupFacilityInfo::Message(Button& btn) {
    const std::string& name = btn.Name();
    if (name == "No" || name == "Close") return Close();
    if (name == "Demolish") return AskDemolish();
    if (name == "Upgrade") {
        const auto facility = Record();
        if (facility->_level >= Tables().GetFacilityMaxLevel(_facilityId)) return ToastTop(Texts::kAsLargeAsCanBe);
        // The zeros stand where the workshop popup passes its facility and the item chosen there;
        // this popup has no such choice.
        return Popups().Show<PopupFacilityUpgrade>().InitPopup(_slot, 0, 0);
    }
    if (name == "ChangeThema") {
        // Copied first so that no member is read after Close.
        const std::int16_t slot = _slot;
        Close();
        Popups().Show<PopupShopFacilityThema>().InitPopup(slot);
    }
}

// A special facility.

Shared<Town> PopupFacilityInfoSpecial::Demolished() const {
    return Inventory::Instance().GetTownFacility(_slot, _facilityId);
}

void PopupFacilityInfoSpecial::InitPopup(int facilityId, int slot) {
    _facilityId = facilityId;
    _slot = static_cast<std::int16_t>(slot);
    // Read again here, as every answer replaces the town's records.
    const auto facility = Inventory::Instance().GetTownFacility(_slot, _facilityId);
    _existFacility = facility->_idx > 0;
    const auto design = Tables().GetFacility(facilityId);
    if (!design) return;
    Show("Demolish", design->_canDemolish);
    // Works on a copy, so lending the id to a facility that is not built, for its picture and
    // name, leaves the inventory's record untouched.
    Town shown = *facility;
    if (!_existFacility) shown._facilityId = facilityId;
    View(ShowLook(Find("Iconposition"), shown)).SetText("Name", LookName(shown));
    SetText("DescLabel", Tables().String(design->_description));
    // The turn count decides which of the two panels shows; a facility with no reward turns is
    // described by its skill instead.
    const bool hasReward = design->_rewardTurn > 0;
    Show("RewardItemFacility", hasReward);
    Show("RewardEffectFacility", !hasReward);
    if (hasReward) {
        SetText("RewardItemFacility/TurnLabel", Format(Tables().String(Texts::kTurnsNeeded), design->_rewardTurn));
        // Here `_period` counts the turns gone by: with a reward after 10 turns and a `_period` of
        // 3, 7 are left. A facility that is not built shows the full count.
        const std::int64_t left = _existFacility ? design->_rewardTurn - facility->_period : design->_rewardTurn;
        SetText("RewardItemFacility/ProgressLabel", Format(Tables().String(kTextTurnsLeft), left, design->_rewardTurn));
        Node& holder = Find("RewardItemFacility/ItemCardPosition");
        holder.DestroyChildren();
        auto item = DisplayItem(design->_rewardItemType, design->_rewardItemValue);
        item->_isCondition = true;
        ShowItemCard(holder, item, CardType::Item_Normal);
    } else if (const auto skill = Tables().GetLevel1Skill(design->_skillId)) {
        SetText("RewardEffectFacility/Label", skill->getFunctionDescription());
    }
    const bool isActive = TownEconomy::MyTown::IsActiveFacilitySpecial(*design);
    SetText("FacilityVisitor/OnOffLabel", Tables().String(isActive ? kTextAtWork : kTextResting));
    // This method does not call TownEconomy::Calculation itself, so the visitors are counted as
    // GetTown holds them.
    const auto town = TownEconomy::GetTown();
    Node& grid = Find("FacilityVisitor/Grid");
    grid.DestroyChildren();
    for (const auto& [kind, needed] : design->_needAdventurer) {
        const auto adventurer = Tables().GetAdventurer(kind);
        // Stays 0 when there is no town or no entry for this kind of visitor.
        int present = 0;
        if (town) {
            if (const auto found = town->_adventurer.find(kind); found != town->_adventurer.end())
                present = found->second._demand;
        }
        Node& entry = Instantiate("Prefab/Object/Prefab_FacilitySpecialVisitor", &grid);
        entry.SetName(Format("{0}", kind));
        const View view(entry);
        Label& count = view.SetText("Count/Label", Format("{0} / {1}", present, needed));
        // Red while visitors are short, black once the need is met: 2 of 3 is red, 3 of 3 is
        // black.
        count.SetColor(present < needed ? Color{1, 0, 0, 1} : Color{0, 0, 0, 1});
        // Without a table row the entry still shows its count, but its name and icon stay as the
        // prefab has them.
        if (adventurer) {
            view.SetText("Name/Label", Tables().String(adventurer->_name));
            Sprite& icon = entry.Find<Sprite>("Icon");
            icon.SetSprite(adventurer->_folder + adventurer->_atlas, adventurer->_image);
            icon.GetNode().GetOrAdd<SpriteFrameAnimation>().Play(adventurer->_folder + adventurer->_atlas,
                                                                 adventurer->_image);
        }
    }
    grid.Get<Grid>().Reposition();
}

void PopupFacilityInfoSpecial::Message(Button& btn) {
    if (btn.Name() == "Close") return Close();
    if (btn.Name() == "Demolish") AskDemolish();
}

// What a guild hall's building support brought.

void PopupFacilityRewardGet::InitPopup(const List<Shared<Item>>& agitSupportRewardItemList) {
    SetText("Background/Label", Tables().String(kTextSupportReward));
    Node& grid = Find("RewardList/Grid");
    for (const Shared<Item>& item : agitSupportRewardItemList) {
        // The items are shared with the caller, so this flag is set on the caller's own objects,
        // not on copies.
        item->_isCondition = true;
        // The count is read before the child is added, so in an empty grid the names run from "0".
        ShowItemCard(grid.AddChild(Format("{0}", grid.ChildCount())), item, CardType::Item_Normal);
    }
    grid.Get<Grid>().Reposition();
    GetNode().Add<AnimationSequence>().PlaySequence("Ani_PvpGetReward", [](Node&) {});
}

void PopupFacilityRewardGet::Message(Button& btn) {
    if (btn.Name() == "No" || btn.Name() == "Close") Close();
}
