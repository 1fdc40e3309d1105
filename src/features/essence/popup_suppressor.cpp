/*
 * Runs the suppressor of an area: its stability, its hero, its fuel and its boost, along with the
 * popups for choosing the hero and for celebrating a new level. PopupSuppressor looks up its
 * records in InitPopup, draws everything in UpdateInfo and afterwards repeats only UpdateWorkTime
 * from OnUpdate. PopupSuppressorCharacter keeps the hero under consideration in `_infoCharacter`,
 * and nothing is sent until Setting compares it with the hero placed. Closing the level
 * celebration checks the world group, which may open the group's own celebration.
 */
#include "features/essence/popup_suppressor.h"

#include "design/core/heroes/design_character_job.h"
#include "design/feature/world/design_world.h"
#include "design/feature/world/design_world_group.h"
#include "design/table_manager.h"
#include "features/essence/popup_suppressor_fuel.h"
#include "features/essence/suppressor_endpoints.h"
#include "features/heroes/hero_stat_rows.h"
#include "features/shop/popup_quick_shop_list.h"
#include "foundation/texts.h"
#include "foundation/util.h"
#include "model/character.h"
#include "platform/runtime/decimal.h"
#include "state/currency.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "state/records/suppressor.h"
#include "state/records/world.h"
#include "ui/cards/cards.h"
#include "ui/cards/lists/character_list.h"
#include "ui/common/popup_buy_sell.h"
#include "ui/messages/instance_msg.h"
#include "ui/messages/msg_box.h"
#include "ui/popup/popup_manager.h"

namespace {

constexpr int kSuppressorTextCycle = 106522;
constexpr int kSuppressorTextMaterial = 106523;
constexpr int kSuppressorTextCyclesStored = 106524;
constexpr int kSuppressorTextIdle = 106525;
constexpr int kSuppressorTextNextIn = 106526;
constexpr int kSuppressorTextStabilityLevel = 106530;
constexpr int kSuppressorTextBoostAsk = 106534;
constexpr int kSuppressorTextDemolishAsk = 53713;
constexpr int kSuppressorTextDemolishWithFuelAsk = 53714;
constexpr int kSuppressorTextTopLevel = 53715;
constexpr int kSuppressorTextStoreCovers = 53716;
constexpr int kSuppressorTextReplaceHero = 53712;
constexpr int kSuppressorTextArea = 106541;
constexpr int kSuppressorTextMeets = 106542;
constexpr int kSuppressorTextFallsShort = 106543;
constexpr int kSuppressorTextExcavate = 106462;
constexpr int kSuppressorTextHeroCycle = 106544;
constexpr int kSuppressorTextHeroMaterial = 106545;
constexpr int kSuppressorTextLevelReached = 53720;
constexpr int kSuppressorTextNewLevel = 53721;
constexpr int kSuppressorTextGroupBonus = 51068;
constexpr int kSecondsBetweenWorkRedraws = 10;
/// The home area stands outside every world group's count.
constexpr int kHomeAreaId = 1;

std::string SuppressorText(int id) { return Tables().String(id); }

// Counts whole cycles: 25 material at 10 a cycle gives 2, and the remaining 5 do not count. A need
// of 0 gives 0 and keeps the division from failing.
int CyclesIn(int material, int need) { return material < 1 || need == 0 ? 0 : material / need; }

}  // namespace

REGISTER_POPUP_WITH(PopupSuppressor,
                    [](PopupSuppressor& popup, const auto& words) { popup.InitPopup(ParseInt(words[0])); });
REGISTER_POPUP_WITH(PopupSuppressorCharacter,
                    [](PopupSuppressorCharacter& popup, const auto& words) { popup.InitPopup(ParseLong(words[0])); });
// The level falls back to 1 and the boost to false when the words are missing. Only the exact word
// "true" sets the boost.
REGISTER_POPUP_WITH(PopupSuppressorUpgrade, [](PopupSuppressorUpgrade& popup, const auto& words) {
    popup.InitPopup(ParseInt(words[0]), ParseInt(words.Get(1, "1")), words.Get(2, "false") == "true");
});
REGISTER_POPUP_WITH(PopupSuppressorGroupUpgrade,
                    [](PopupSuppressorGroupUpgrade& popup, const auto& words) { popup.InitPopup(ParseInt(words[0])); });

// The gauge is the share of the cycle still to run, so it empties as the work goes on. With a
// cycle of 30 and 12 minutes left it gives 12 and 0.4. A cycle that is overdue by 5 minutes gives
// 0 and 0, because both values are held at zero from below.
PopupSuppressor::WorkTime PopupSuppressor::WorkTimeOf(TimeSpan left, int cycleMinutes) {
    const int minutes = left.Minutes();
    // A cycle of 0 would fail in the remainder below, so it gives the default values.
    if (cycleMinutes == 0) return {};
    return {std::max(0, minutes % cycleMinutes), std::clamp(static_cast<float>(minutes) / cycleMinutes, 0.f, 1.f)};
}

// Each missing point counts as one cycle, less the cycles that the stored material already covers.
// At 90 of 100 points, with 25 material and a need of 10, that is 10 - 2 = 8. The result can be
// negative: at 99 of 100 the same store gives 1 - 2 = -1, which Ready reads as covered.
int PopupSuppressor::LeftCycles(const SuppressorData& suppressor, int need) {
    const int missing = suppressor._stabilityPointLimit - suppressor._stabilityPoint;
    return suppressor._setMaterial >= 1 ? missing - CyclesIn(suppressor._setMaterial, need) : missing;
}

void PopupSuppressor::InitPopup(int worldId) {
    _worldId = worldId;
    const Inventory& inventory = Inventory::Instance();
    _world = inventory.GetWorld(worldId);
    _designWorld = Tables().GetWorld(worldId);
    _suppressorData = inventory.GetWorldSuppressor(worldId);
    // The other methods use these three without asking again, so the popup does not open unless
    // all are there.
    if (!_world || !_designWorld || !_suppressorData) return CloseNow();
    SetText("Icon/Name", SuppressorText(Texts::kSuppressor));
    SetText("Icon/Level", "");
    SetText("Icon/AreaName", SuppressorText(_designWorld->_name));
    Node& card = Find("Work/Card");
    if (CharacterCard& hero = CardIn<CharacterCard>(card); hero._btn) {
        // The index is read when the card is pressed, from the record held at that time.
        hero._btn->onClick.Set(
            this, [this](Button&) { Popups().Show<PopupSuppressorCharacter>().InitPopup(_suppressorData->_idx); });
    }
    UpdateInfo();
    const SuppressorData& suppressor = *_suppressorData;
    // The design lists one value per level, so the length of the list is the top level.
    const int top = _designWorld->_needSuppressorValueList.Count();
    // A full gauge whose level has not risen yet is settled on opening. 100 of 100 at level 2 of 5
    // sends the request. A limit of 0, which marks the end of the levels, does not, although 0 of
    // 0 would also look full.
    if (suppressor._stabilityPoint >= suppressor._stabilityPointLimit && suppressor._stabilityPointLimit > 0 &&
        suppressor._stabilityLevel < top)
        RequestUpgradeSuppressor(suppressor);
}

// Needs the records that InitPopup has checked. It redraws the whole popup, while UpdateWorkTime,
// called from here, covers the part that changes with time.
void PopupSuppressor::UpdateInfo() {
    const SuppressorData& suppressor = *_suppressorData;
    const Inventory& inventory = Inventory::Instance();
    const int top = _designWorld->_needSuppressorValueList.Count();
    SetText("Stability/Level", Format(SuppressorText(kSuppressorTextStabilityLevel), suppressor._stabilityLevel));
    // A limit of 0 means that there is no further level to fill. It is shown as "Max", which also
    // avoids dividing by it.
    if (suppressor._stabilityPointLimit != 0) {
        SetText("Stability/Gauge/Label",
                Format("{0} / {1}", suppressor._stabilityPoint, suppressor._stabilityPointLimit));
        // Both sides are turned to float, as whole numbers would divide to 0 until the gauge is
        // full.
        SetValue("Stability/Gauge",
                 static_cast<float>(suppressor._stabilityPoint) / static_cast<float>(suppressor._stabilityPointLimit));
    } else {
        SetText("Stability/Gauge/Label", "Max");
        SetValue("Stability/Gauge", 1);
    }
    Show("Icon/TopLevel", suppressor._stabilityLevel >= top);

    const auto hero = inventory.GetCharacterDataOnlyOwner(suppressor._characterIdx);
    ShowHeroCard(Find("Work/Card"), hero, CardType::Character_Suppressor_Selected);
    // Need and cycle both depend on the hero placed, so they are asked for with its index and not
    // taken from the design.
    const int need = inventory.GetSuppressorOneTimeNeedMaterial(_worldId, suppressor._characterIdx);
    const int cycle = inventory.GetSuppressorOneTimeMinute(_suppressorData, suppressor._characterIdx);
    SetText("Work/Cycle", Format(SuppressorText(kSuppressorTextCycle), cycle));
    SetText("Work/Material", Format(SuppressorText(kSuppressorTextMaterial), need));
    SetText("Work/Stored",
            Format(SuppressorText(kSuppressorTextCyclesStored), CyclesIn(suppressor._setMaterial, need)));
    UpdateWorkTime();

    // Besides a running boost, a full gauge hides the button. This covers the top level too, where
    // the points and the limit are both 0.
    Show("SpeedUp", !suppressor._isBoost && suppressor._stabilityPoint != suppressor._stabilityPointLimit);
    Show("Icon/Boost", suppressor._isBoost);

    const int group = _designWorld->_group;
    const int reached = inventory.GetMaxGroupStability(group);
    // The home area is left out here because the count reached, which is compared with this one,
    // does not include it.
    const int areas = Tables()
                          .GetWorldListSameGroup(group)
                          .Where([](const auto& area) { return area->_index != kHomeAreaId; })
                          .Count();
    // Equality is tested first, so a group with no counted area and none reached reads "Max" and
    // is not divided by 0.
    if (reached == areas) {
        SetText("Group/Gauge/Label", "Max");
        SetValue("Group/Gauge", 1);
    } else {
        SetText("Group/Gauge/Label", Format("{0} / {1}", reached, areas));
        SetValue("Group/Gauge", reached == 0 ? 0.f : static_cast<float>(reached) / static_cast<float>(areas));
    }
}

// Called by UpdateInfo and every few seconds by OnUpdate, so it writes its texts sparingly.
void PopupSuppressor::UpdateWorkTime() {
    const SuppressorData& suppressor = *_suppressorData;
    const Inventory& inventory = Inventory::Instance();
    const int need = inventory.GetSuppressorOneTimeNeedMaterial(_worldId, suppressor._characterIdx);
    // The exchange stores the new need and returns the old one, so the text is written when the
    // two differ. `_shownNeed` must stay in step with what the label says.
    if (std::exchange(_shownNeed, need) != need)
        SetText("Work/Material", Format(SuppressorText(kSuppressorTextMaterial), need));
    // Work needs a hero and material for at least one cycle: with a need of 10, a store of 9 reads
    // idle.
    if (suppressor._characterIdx < 1 || suppressor._setMaterial < need) {
        SetText("Work/Next", SuppressorText(kSuppressorTextIdle));
        SetValue("Work/Gauge", 0);
        // The label now says idle. Without this reset, work resumed at the same minute as before
        // would find no change and leave the idle text standing.
        _shownWorkMinutes = -1;
        return;
    }
    const int cycle = inventory.GetSuppressorOneTimeMinute(_suppressorData, suppressor._characterIdx);
    // The running cycle ends one cycle length after the last update. The result is negative once
    // that time has passed, which WorkTimeOf allows for.
    const TimeSpan left = suppressor.lastUpdateTime + TimeSpan::FromMinutes(cycle) - Util::GetCurrentTime();
    const WorkTime work = WorkTimeOf(left, cycle);
    // Most redraws find the same minute: its text is written only when it changes.
    if (std::exchange(_shownWorkMinutes, work.minutes) != work.minutes)
        SetText("Work/Next", Format(SuppressorText(kSuppressorTextNextIn), work.minutes));
    SetValue("Work/Gauge", work.gauge);
}

void PopupSuppressor::OnUpdate() {
    if (!_suppressorData) return;
    const int seconds = static_cast<int>(Time().sinceStart);
    // Time is counted in whole seconds from the last redraw, and the -1 lets the first frame draw
    // at once.
    if (prevWorkCheckSeconds != -1 && seconds - prevWorkCheckSeconds < kSecondsBetweenWorkRedraws) return;
    prevWorkCheckSeconds = seconds;
    UpdateWorkTime();
}

// The checks go from the hero to the level to the store, so the player is told of the first
// obstacle. The hero comes first because the need per cycle depends on it.
void PopupSuppressor::Ready() {
    const SuppressorData& suppressor = *_suppressorData;
    if (suppressor._characterIdx < 1) return ToastTop(Texts::kPlaceAHeroFirst);
    if (suppressor._stabilityPointLimit == 0) return ToastTop(kSuppressorTextTopLevel);
    const int need = Inventory::Instance().GetSuppressorOneTimeNeedMaterial(_worldId, suppressor._characterIdx);
    // The product is the material still wanted: 10 a cycle for 8 cycles is 80. It is 0 or less
    // when the store covers the rest of the level. The cast comes before the multiplication so
    // that it is done in 64 bits.
    if (static_cast<std::int64_t>(need) * LeftCycles(suppressor, need) <= 0)
        return ToastTop(kSuppressorTextStoreCovers);
    Popups().Show<PopupSuppressorFuel>().InitPopup(_worldId);
}

void PopupSuppressor::SpeedUp() {
    // The price list is indexed by the current stability level, so the price can differ from level
    // to level.
    const std::int64_t price = _designWorld->_suppressorBoostPriceList.Get(_suppressorData->_stabilityLevel);
    PopupBuySell& confirm = Popups().Show<PopupBuySell>().InitPopup(
        PopupBuySell::eType::Boost_Suppressor, price, CurrencyId::kEventCash, SuppressorText(kSuppressorTextBoostAsk));
    confirm._callBackScript = WhileAlive([this](Button& button, PopupBuySell& popup) {
        // Other buttons of the box do nothing here. The price is the one that the box holds, so
        // the check in OnBoost is made on the amount the player agreed to.
        if (button.Name() == "Ok") OnBoost(button, popup.getPrice());
    });
}

void PopupSuppressor::OnBoost(Button& button, std::int64_t price) {
    const GameData& account = GameData::Instance();
    // The two balances count together: 30 and 20 pay a price of 50. The sum is made in 64 bits.
    // When it falls short, the player is offered the shop and no request is sent.
    if (static_cast<std::int64_t>(account._cash()) + account._eventCash() < price) {
        MsgBox::Ask(Texts::kGemsShort, [] { PopupQuickShopList::QuickShop(CurrencyId::kEventCash); });
        return;
    }
    const SuppressorData& suppressor = *_suppressorData;
    SendRequest<WWWBoostSuppressor>(
        [&](auto& input) {
            input._idx = suppressor._idx;
            input._suppressorId = suppressor._suppressorId;
            input._worldId = suppressor._worldId;
            input._stabilityLevel = suppressor._stabilityLevel;
        },
        &button);
}

void PopupSuppressor::Message(Button& button) {
    const std::string& name = button.Name();
    if (name == "Close") return Close();
    // The buttons below read the record, while closing works without it.
    if (!_suppressorData) return;
    if (name == "Cancel") {
        // The question that mentions fuel needs both a hero and material in store; one of them
        // alone gets the plain question.
        const bool isStocked = _suppressorData->_characterIdx > 0 && _suppressorData->_setMaterial > 0;
        // Copied out because the answer comes later. The callback holds only these two numbers and
        // needs neither the popup nor the record by then.
        const std::int64_t idx = _suppressorData->_idx;
        const int suppressorId = _suppressorData->_suppressorId;
        MsgBox::Ask(isStocked ? kSuppressorTextDemolishWithFuelAsk : kSuppressorTextDemolishAsk, [idx, suppressorId] {
            SendRequest<WWWDestroySuppressor>([&](auto& input) {
                input._idx = idx;
                input._suppressorId = suppressorId;
            });
        });
        return;
    }
    if (name == "Ready") return Ready();
    if (name == "SpeedUp") SpeedUp();
}

void PopupSuppressorCharacter::InitPopup(std::int64_t suppressorIdx) {
    _suppressorIdx = suppressorIdx;
    _suppressor = Inventory::Instance().GetSuppressor(suppressorIdx);
    // Leaves before the effect of the popup below is hidden, so there is nothing to bring back on
    // this path.
    if (!_suppressor) return Close();
    _designWorld = Tables().GetWorld(_suppressor->_worldId);
    // The counterpart is in CloseAndShowGauge. Another way of closing has to show the effect again
    // as well.
    Popups().IfOpen(&PopupSuppressor::HideEffect);
    // The list and the handler of the card are set up once. When InitPopup runs again it keeps
    // them and only starts the list afresh.
    if (!_listScript) {
        _listScript = &AddObjectList<CharacterList>(Find("PositionCharacterList"));
        _listScript->GetNode().SetName("CharacterList");
        // The heroes' new marks show here, and those the player has seen go with the list.
        _listScript->_isCheckNewMark = true;
        // Pressing the large card takes the choice back: the mark in the list and `_infoCharacter`
        // are cleared together, so that the two agree.
        CardIn<CharacterCard>(Find("Info/Card"))._btn->onClick.Set(this, [this](Button&) {
            _listScript->releaseSeletedCard();
            _infoCharacter = nullptr;
            UpdateCharacterInfo();
        });
    }
    // Has to come before init, which is told to skip deployed heroes. The hero at work in this
    // very suppressor must still be listed, as it is selected below.
    _listScript->SetNotSkipSuppressorIdx(suppressorIdx);
    _listScript->init(CardType::Character_Suppressor_SelectItem, 5, 1,
                      [this](Button*, const Shared<BaseObject>& data) { SelectCharacter(data.As<Character>()); },
                      {.isDeploySkip = true});
    // Begins without a choice, so that a hero from an earlier opening does not stay when this
    // suppressor has none.
    _infoCharacter = nullptr;
    if (_suppressor->_characterIdx > 0) {
        _listScript->SelectListFromObjectIdx(_suppressor->_characterIdx);
        _infoCharacter = Inventory::Instance().GetCharacterData(_suppressor->_characterIdx);
    }
    UpdateCharacterInfo();
}

// Pressing the chosen hero again takes the choice back: 12 and then 12 ends with none, 12 and then
// 15 ends with 15. Heroes are compared by index, so two objects for the same hero count as one.
void PopupSuppressorCharacter::SelectCharacter(const Shared<Character>& hero) {
    _infoCharacter = _infoCharacter && hero && _infoCharacter->_idx == hero->_idx ? nullptr : hero;
    UpdateCharacterInfo();
}

void PopupSuppressorCharacter::UpdateCharacterInfo() {
    const Shared<Character>& hero = _infoCharacter;
    Show("Info/NoHero", !hero);
    Show("Info/Stat", hero != nullptr);
    Show("Info/Area", hero != nullptr);
    ShowHeroCard(Find("Info/Card"), hero, CardType::Character_Suppressor_Selected);
    // The other blocks are hidden without a hero, but the job line is not, so it is emptied here.
    if (!hero) {
        SetText("Info/Job", "");
        return;
    }
    const auto job = hero->getDesignCharacterJob();
    SetText("Info/Job", job ? SuppressorText(job->_name) : "");
    // The lines name the stats of a suppressor's work; a hero of another job leaves them as they were.
    constexpr int kJobManage = 3;
    if (job && job->_type == kJobManage) ShowJobStats(Find("Info/Stat"), *hero);
    const Inventory& inventory = Inventory::Instance();
    // Only the wording depends on this. A hero who falls short can still be looked at, and Setting
    // is where the placement is refused.
    const bool isShort = hero->getExcavate(true, true) < _designWorld->_needExcavate;
    SetText("Info/Area/Name", Format(SuppressorText(kSuppressorTextArea), SuppressorText(_designWorld->_name)));
    SetText("Info/Area/Need", Format(SuppressorText(isShort ? kSuppressorTextFallsShort : kSuppressorTextMeets),
                                     SuppressorText(kSuppressorTextExcavate), _designWorld->_needExcavate));
    // Cycle and material are worked out for the hero being looked at, not the one placed, so the
    // player can compare before deciding.
    SetText("Info/Area/Cycle", Format(SuppressorText(kSuppressorTextHeroCycle),
                                      inventory.GetSuppressorOneTimeMinute(_suppressor, hero->_idx)));
    SetText("Info/Area/Material",
            Format(SuppressorText(kSuppressorTextHeroMaterial),
                   inventory.GetSuppressorOneTimeNeedMaterial(_suppressor->_worldId, hero->_idx)));
}

// An index of 0 takes the present hero out and puts nobody in. The button is null when the request
// comes from a confirmation box.
void PopupSuppressorCharacter::SendPlacement(Button* button, std::int64_t characterIdx) {
    SendRequest<WWWDeploySuppressor>(
        [&](auto& input) {
            input._idx = _suppressor->_idx;
            input._suppressorId = _suppressor->_suppressorId;
            input._worldIdx = _suppressor->_worldIdx;
            input._worldId = _suppressor->_worldId;
            input._characterIdx = characterIdx;
        },
        button);
}

void PopupSuppressorCharacter::CloseAndShowGauge() {
    Popups().IfOpen(&PopupSuppressor::ShowEffect);
    Close();
}

// Compares the choice with the hero placed. With nobody placed, choosing 12 is sent at once. With
// 7 placed, choosing 12 asks first, and so does choosing nobody. With 7 placed and 7 chosen, or
// nobody in both, nothing has changed and the popup just closes.
void PopupSuppressorCharacter::Setting(Button& button) {
    const std::int64_t placed = _suppressor->_characterIdx;
    if (_infoCharacter && _infoCharacter->_idx != placed) {
        // A value equal to the need is enough, as in the wording of the panel. The test comes
        // before the question, so the player is not asked to confirm a swap that would be refused.
        if (_infoCharacter->getExcavate(true, true) < _designWorld->_needExcavate) return ToastTop(Texts::kStatsTooLow);
        // Copied so that the hero sent is the one the question was about, whatever
        // `_infoCharacter` holds by the time of the answer.
        const std::int64_t chosen = _infoCharacter->_idx;
        if (placed < 1) return SendPlacement(&button, chosen);
        MsgBox::Ask(kSuppressorTextReplaceHero, WhileAlive([this, chosen] { SendPlacement(nullptr, chosen); }));
        return;
    }
    if (!_infoCharacter && placed > 0) {
        MsgBox::Ask(kSuppressorTextReplaceHero, WhileAlive([this] { SendPlacement(nullptr, 0); }));
        return;
    }
    CloseAndShowGauge();
}

void PopupSuppressorCharacter::Message(Button& button) {
    if (button.Name() == "Setting") return Setting(button);
    if (button.Name() == "Close") CloseAndShowGauge();
}

void PopupSuppressorUpgrade::InitPopup(int worldId, int level, bool isBoosted) {
    _world = Inventory::Instance().GetWorld(worldId);
    SetText("text_line_mid/Label1", TextOf(kSuppressorTextLevelReached));
    SetText("text_line_mid/Label2", Format(TextOf(kSuppressorTextNewLevel), level));
    SetText("text_line_mid/Label3", "");
    Show("Boosted", isBoosted);
    Play("Ani_SuppressorUpgrade");
}

void PopupSuppressorUpgrade::Message(Button& button) {
    // Pressing it does not cut the celebration short; the group's is asked for at once.
    if (button.Name() == "Close") CheckGroup();
}

void PopupSuppressorUpgrade::CheckGroup() {
    // The exchange sets the flag on the first call, so repeated presses open the group's
    // celebration once at most. The world may be null if InitPopup did not find it.
    if (std::exchange(isCheck, true) || !_world) return;
    const auto design = Tables().GetWorld(_world->_worldId);
    // The last area of a group to reach its top brings up the second celebration; until then
    // closing asks for nothing more.
    if (design && Inventory::Instance().IsMaxGroupStability(design->_group))
        Popups().Show<PopupSuppressorGroupUpgrade>().InitPopup(_world->_worldId);
}

void PopupSuppressorGroupUpgrade::InitPopup(int worldId) {
    const auto design = Tables().GetWorld(worldId);
    const auto group = design ? Tables().GetWorldGroup(design->_group) : nullptr;
    // An area or a group without a design leaves the name blank, and the bonus is still shown.
    SetText("text_line_mid/Label1", group ? TextOf(group->_name) : "");
    // In decimals, so that a bonus such as 0.29 reads 29 and not 28.
    const Decimal bonus = Decimal::Parse(Tables().GameConfig("groupStabilizationBonus"));
    SetText("text_line_mid/Label2", Format(TextOf(kSuppressorTextGroupBonus), ToInt32(bonus * Decimal(100))));
    SetText("text_line_mid/Label3", "");
    Play("Ani_SuppressorUpgrade");
}
