/*
 * Places a player's hero in a sanctum and books further productions for that hero, for sanctums of
 * the home world and of another world. Two bases carry the shared flow, and each derived popup
 * supplies the record, the design row and the request. Opening runs Setup, which reads the sanctum
 * id first and fetches everything else through it. In the pickers a tap changes _infoCharacter,
 * UpdateCharacterInfo redraws from it, and the Setting button checks it and calls Deploy. In the
 * join popups the slider and the buttons change _curCount, which Confirm checks against the cost
 * and sends.
 */
#include "features/essence/popup_sanctum_pickers.h"

#include "design/core/heroes/design_character_job.h"
#include "design/feature/essence/design_event_essence_invite.h"
#include "design/feature/essence/design_event_essence_production.h"
#include "design/feature/essence/design_new_essence_production.h"
#include "design/table_manager.h"
#include "features/essence/new_essence_endpoints.h"
#include "features/essence/sanctum_endpoints.h"
#include "features/essence/sanctum_shares.h"
#include "features/heroes/hero_stat_rows.h"
#include "features/heroes/popup_character_promotion.h"
#include "features/heroes/popup_character_upgrade.h"
#include "features/items/popup_item_equip.h"
#include "foundation/texts.h"
#include "foundation/util.h"
#include "model/character.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "ui/cards/cards.h"
#include "ui/cards/lists/character_list.h"
#include "ui/cards/tool_tips/unit_tool_tips.h"
#include "ui/costs/check_consume_actions.h"
#include "ui/messages/instance_msg.h"
#include "ui/messages/msg_box.h"
#include "ui/popup/popup_manager.h"

namespace {

constexpr int kTextInviteTitle = 106513;
constexpr int kTextStatType = 106511;
constexpr int kTextInviteStatType = 106514;
constexpr int kTextOtherWorldStatType = 106452;
constexpr int kTextMeetsNeed = 106453;
constexpr int kTextShortOfNeed = 106464;
constexpr int kTextPreviewAmount = 106454;
constexpr int kTextShare = 106455;
constexpr int kTextGain = 106456;
constexpr int kTextEssenceLimit = 53759;
constexpr int kTextJoinAll = 68611;
// These two values are compared both with the job type a sanctum design needs and with the job
// type of a hero, so they have to agree with both design tables.
constexpr int kJobExplore = 2;
constexpr int kJobManage = 3;

/// The name and requirement texts of the stats that sanctums ask for, by `NewEssenceData::StatType`; the field
/// stats (4 to 6) only where the sanctum knows them, as `StatOf` counts them.
struct StatTexts {
    // Both are ids in the string table, not texts. The need text goes into the requirement line as
    // its first argument, with the needed number as the second.
    int name;
    int need;
};
// Looks the type up by its number. Type 5 gives {106467, 106470} for a sanctum that knows field
// stats and nothing for one that does not.
std::optional<StatTexts> TextsOf(NewEssenceData::StatType type, bool withFieldStats) {
    static const OrderedMap<int, StatTexts> kTexts = {{1, {106458, 106461}}, {2, {106459, 106462}},
                                                      {3, {106460, 106463}}, {4, {106466, 106469}},
                                                      {5, {106467, 106470}}, {6, {106468, 106471}}};
    const int key = static_cast<int>(type);
    // A type without an entry also gives nothing, and DrawRequirement then leaves its two labels
    // as they stand instead of reading a missing key.
    if (!kTexts.Contains(key) || (!withFieldStats && key > static_cast<int>(NewEssenceData::StatType::Transport)))
        return std::nullopt;
    return kTexts.Get(key);
}

int PlayerId() { return GameData::Instance()._userId; }

/// Brings the row of an object into the list's view, so that its card is on screen.
void ScrollTo(ObjectList& list, std::int64_t idx) {
    // The place is counted in the list as it is shown, so a hero whom the list leaves out is not
    // found and the scroll stays where it is.
    const int place = list._viewList.FindIndex([&](const auto& object) { return object->_idx == idx; });
    if (place < 0) return;
    // The row template holds one card for each column.
    const int columns = std::max(1, list.GetNode().Find("Row").ChildCount());
    auto& rows = list.GetNode().Find<Recycler>("ScrollView/Col");
    ScrollView& scroll = list.getScrollView();
    scroll.Stop();
    // Integer division turns the place into a row: place 11 with 5 columns is row 2, so the view
    // moves by two row heights.
    scroll.MoveBy({0, static_cast<float>(place / columns) * rows.ItemSize()});
    scroll.RestrictWithinBounds(true);
    rows.Wrap();
}

}  // namespace

// ---- The pickers.

bool SanctumCharacterBase::Setup(std::int64_t sanctumIdx, CardType cardType, ListOptions options) {
    // The order matters here: Held() looks the record up by _sanctumIdx, and Design() and Player()
    // both read _newEssenceData. When any of the three is missing, the list is neither built nor
    // filled and the caller gets false.
    _sanctumIdx = sanctumIdx;
    _newEssenceData = Held();
    if (!_newEssenceData || !Design() || !Player()) return false;
    // The list and its card handler are made once; a later Setup on the same popup reuses them and
    // only refills the list.
    if (!_listScript) {
        _listScript = &AddObjectList<CharacterList>(Find("PositionCharacterList"));
        _listScript->GetNode().SetName("CharacterList");
        // The heroes' new marks show here, and those the player has seen go with the list.
        _listScript->_isCheckNewMark = true;
        // A tap on the card of the chosen hero drops the choice, as a second tap in the list does.
        CardIn<CharacterCard>(Find("Info/Card"))._btn->onClick.Set(this, [this](Button&) { UnSelectCard(); });
    }
    // Set ahead of init, which is told to skip deployed heroes: the hero of this very sanctum has
    // to stay selectable.
    _listScript->SetNotSkipSanctumIdx(_sanctumIdx);
    if (options.toolTip) _listScript->_toolTipScript = options.toolTip;
    _infoCharacter = nullptr;
    if (cardType != CardType::Character_Normal) {
        // Character_Normal stands for a sanctum whose design names no job the picker knows, and
        // the list is not filled for it.
        _listScript->init(cardType, 5, 1, [this](Button*, const Shared<BaseObject>& data) { SelectCharacter(data); },
                          {.isDeploySkip = true});
    }
    // A _charIdx of 0 means that the player has nobody placed, and the picker then opens without a
    // choice.
    if (const std::int64_t placed = Player()->_charIdx; placed > 0) {
        if (options.scrollsToPlaced) ScrollTo(*_listScript, placed);
        _listScript->SelectListFromObjectIdx(placed);
        // Read from the inventory rather than from the list, so the preview shows the placed hero
        // even when the list has no row for them.
        _infoCharacter = Inventory::Instance().GetCharacterData(placed);
    }
    UpdateCharacterInfo();
    return true;
}

// Null when there is no record or when the player has no entry in it; Setup refuses both cases,
// and Message checks again before Setting.
Shared<NewEssenceUser> SanctumCharacterBase::Player() const {
    return _newEssenceData ? _newEssenceData->GetEventEssenceUser(PlayerId()) : nullptr;
}

// Leaves out what StatBonus adds. Callers that need the full value for another world's sanctum add
// the two themselves.
int SanctumCharacterBase::NeededStat() const {
    return _infoCharacter ? SanctumShares::StatOf(*_infoCharacter, _newEssenceData->_needStatType, AsksFieldStats())
                          : 0;
}

// Acts as a switch: tapping hero 7 chooses them, tapping 7 again leaves no hero, and tapping 8
// instead moves the choice to 8.
void SanctumCharacterBase::SelectCharacter(const Shared<BaseObject>& object) {
    Shared<Character> hero = object.As<Character>();
    // A second tap on the chosen hero lets them go.
    if (_infoCharacter && hero && _infoCharacter->_idx == hero->_idx) hero = nullptr;
    _infoCharacter = std::move(hero);
    UpdateCharacterInfo();
}

// Clears the list's mark and _infoCharacter together; with only one of them cleared, the list and
// the preview would disagree about who is chosen.
void SanctumCharacterBase::UnSelectCard() {
    if (_listScript) _listScript->releaseSeletedCard();
    _infoCharacter = nullptr;
    UpdateCharacterInfo();
}

// Does not look at which hero changed. The chosen one is fetched again by id, so that new stats
// reach the preview, and a hero the inventory no longer returns leaves the choice empty.
void SanctumCharacterBase::OnCharacterChanged(std::int64_t) {
    if (_listScript) _listScript->initList(false, false);
    if (_infoCharacter) _infoCharacter = Inventory::Instance().GetCharacterData(_infoCharacter->_idx);
    UpdateCharacterInfo();
}

// The one place that redraws after a choice. DrawPreview is reached only with a hero chosen, and
// its overrides rely on that when they read _infoCharacter without a check.
void SanctumCharacterBase::UpdateCharacterInfo() {
    const Shared<Character>& hero = _infoCharacter;
    Show("Info/NoHero", !hero);
    Show("Info/Preview", hero != nullptr);
    ShowHeroCard(Find("Info/Card"), hero, CardType::Character_Sacntum_Selected);
    // Without a hero the card has already been drawn empty above; only the stat lines are left to
    // hide, and the preview is hidden as a whole.
    if (!hero) return HideJobStatValues(Find("Info/Stat"));
    const auto job = hero->getDesignCharacterJob();
    // The lines show the stats of a job that the sanctum may ask for; another job's are left as they stand.
    if (job && (job->_type == kJobManage || (job->_type == kJobExplore && AsksFieldStats())))
        ShowJobStats(Find("Info/Stat"), *hero);
    // Comes after ShowJobStats because the other world's override rewrites one of the stat labels
    // drawn there.
    DrawPreview(NeededStat());
}

// Reaching the need exactly counts as meeting it: a stat of 100 against a need of 100 gets the
// text of a met requirement.
void SanctumCharacterBase::DrawRequirement(int typeText, int stat, int need) {
    const auto texts = TextsOf(_newEssenceData->_needStatType, AsksFieldStats());
    if (!texts) return;
    SetText("Info/Preview/Type", Format(Tables().String(typeText), Tables().String(texts->name)));
    SetText("Info/Preview/Limit", Format(Tables().String(stat >= need ? kTextMeetsNeed : kTextShortOfNeed),
                                         Tables().String(texts->need), need));
}

// The ratio is ignored when showsRatio is false, since its label is then hidden; the gain is
// written in both cases.
void SanctumCharacterBase::DrawGain(bool showsRatio, int ratio, std::int64_t gain) {
    Show("Info/Preview/Share", showsRatio);
    if (showsRatio) SetText("Info/Preview/Share", Format(Tables().String(kTextShare), ratio));
    SetText("Info/Preview/Gain", Format(Tables().String(kTextGain), gain));
}

// Reached when the player presses Setting with no hero chosen, which means taking the placed hero
// out. With nobody placed there is nothing to take out and the press does nothing.
void SanctumCharacterBase::AskWithdraw(bool canWithdraw) {
    const auto player = Player();
    if (!player || player->_charIdx <= 0) return;
    if (!canWithdraw) {
        MsgBox::Tell(Texts::kPlaceAHeroFirst);
        return;
    }
    // The answer arrives later, so the handler is wrapped to run only while this popup still
    // exists.
    MsgBox::Instance().Show(MsgBox::MSGBOXTYPE::MsgBox_Two, Texts::kPlaceAHeroFirst,
                            WhileAlive([this](Node& box, Button& button) {
                                // A null hero is sent as character 0, which asks for the place to
                                // be emptied. Any other button only closes the box.
                                if (button.Name() == "Yes") Deploy(nullptr, &button);
                                MsgBox::Instance().Close(box);
                            }));
}

void SanctumCharacterBase::Message(Button& button) {
    const std::string& name = button.Name();
    if (name == "Close") return Close();
    // Setting is called only when the player has an entry in the sanctum, so its overrides may
    // read Player() without a check.
    if (name == "Setting" && Player()) Setting(button);
}

// ---- The home world's picker.

REGISTER_POPUP_WITH(PopupEventSanctumCharacter, [](PopupEventSanctumCharacter& popup, const auto& words) {
    popup.InitPopupWithEventEssence(ParseLong(words.Get(0, "0")));
});

// Whether the sanctum is an invited one has to be settled before Setup, because Setup calls
// Design(), which picks its table by that flag.
void PopupEventSanctumCharacter::InitPopupWithEventEssence(std::int64_t sanctumIdx) {
    const auto held = Inventory::Instance().GetEventEssence(sanctumIdx);
    _isInviteSanctum = held && held->_essenceState == NewEssenceData::kStateInvitedOccupied;
    if (_isInviteSanctum) {
        if (Label* title = TryFind<Label>("Title")) title->SetText(Tables().String(kTextInviteTitle));
    }
    GameData::Instance().UpdatePeriodEvent(Util::GetCurrentTime());
    // The row is looked up here and not through Design(), which needs the record that Setup stores
    // only later; the card type must be known before that call.
    Shared<EventSanctumData> design;
    if (held && _isInviteSanctum) design = Tables().getEventEssenceInvite(held->_essenceId);
    if (held && !_isInviteSanctum) design = Tables().getEventEssenceProduction(held->_essenceId);
    const int jobType = design ? design->_needJobType : 0;
    // With no design the job type is 0, which falls through to Character_Normal and so to a picker
    // with an unfilled list.
    const CardType type = jobType == kJobManage    ? CardType::Character_Sacntum_SelectItem
                          : jobType == kJobExplore ? CardType::Character_Sacntum_Search_SelectItem
                                                   : CardType::Character_Normal;
    Setup(sanctumIdx, type, {.scrollsToPlaced = true});
}

Shared<NewEssenceData> PopupEventSanctumCharacter::Held() const {
    return Inventory::Instance().GetEventEssence(_sanctumIdx);
}

// A null answer for a missing record or row is what makes Setup refuse the sanctum.
const SanctumData* PopupEventSanctumCharacter::Design() const {
    if (!_newEssenceData) return nullptr;
    if (_isInviteSanctum) return Tables().getEventEssenceInvite(_newEssenceData->_essenceId).Get();
    return Tables().getEventEssenceProduction(_newEssenceData->_essenceId).Get();
}

void PopupEventSanctumCharacter::DrawPreview(int stat) {
    const SanctumData* design = Design();
    const std::int16_t state = _newEssenceData->_essenceState;
    // In any other state both the amount and the need are drawn as 0, so every stat of 0 or more
    // reads as sufficient.
    const bool isKnownState = state == NewEssenceData::kStateOwn || state == NewEssenceData::kStateInvitedOccupied;
    // Invited and own sanctums are raised by different skills of the hero, so the kind has to
    // follow the same flag as the design table.
    const SkillKind kind = _isInviteSanctum ? SkillKind::add_eventessenceinvite_production_condition
                                            : SkillKind::add_eventessence_production_condition;
    const int amount = isKnownState ? SanctumShares::AddSkills(design->_makeItemValue, design->_makeItemValue,
                                                               Character::GetSkill(_infoCharacter, kind))
                                    : 0;
    const int need = isKnownState ? design->_needStat : 0;
    DrawRequirement(_isInviteSanctum ? kTextInviteStatType : kTextStatType, stat, need);
    SetText("Info/Preview/Amount", Format(Tables().String(kTextPreviewAmount), amount));
    const SanctumShares::Preview preview =
        _isInviteSanctum ? SanctumShares::InvitePreview(*_newEssenceData, *design, _infoCharacter, stat)
                         : SanctumShares::EventPreview(*_newEssenceData, *design, _infoCharacter, stat);
    // An invited sanctum is drawn without a share; only its gain is shown.
    DrawGain(!_isInviteSanctum, preview.ratio, preview.gain);
}

// With no hero chosen this is a withdrawal, which an invited sanctum does not allow: there the
// player is only told to place a hero.
void PopupEventSanctumCharacter::Setting(Button& button) {
    if (!_infoCharacter) return AskWithdraw(!_isInviteSanctum);
    const std::int16_t state = _newEssenceData->_essenceState;
    // The same two states as in DrawPreview, so the press is judged by the need that the preview
    // shows.
    const bool hasNeed = state == NewEssenceData::kStateOwn || state == NewEssenceData::kStateInvitedOccupied;
    if (hasNeed && NeededStat() < Design()->_needStat) return ToastTop(Texts::kStatsTooLow);
    // Both the state and a stored invite request are required. Such a sanctum skips the limit on
    // held essences below.
    const bool isInvited = state == NewEssenceData::kStateInvitedOccupied &&
                           GameData::Instance().FindEventEssenceInviteRequestData(_newEssenceData->_idx);
    if (!isInvited) {
        const Inventory& inventory = Inventory::Instance();
        // A sanctum where the hero already works is one of the counted essences.
        const int held = inventory.GetEssenceCount() - (Player()->_charIdx >= 1 ? 1 : 0);
        // With a limit of 5 and 5 essences held, a player who only swaps the hero of this sanctum
        // counts 4 and passes, while one who enters a new sanctum counts 5 and is stopped.
        if (held >= inventory.GetMaxEssenceCount()) return ToastCenter(kTextEssenceLimit);
    }
    Deploy(_infoCharacter, &button);
}

// Serves both placing and withdrawing: without a hero the two character fields are sent as 0.
void PopupEventSanctumCharacter::Deploy(const Shared<Character>& hero, Button* button) {
    SendRequest<WWWDeployEventEssence>(
        [&](auto& input) {
            input._eventEssenceIdx = _newEssenceData->_idx;
            input._eventEssenceId = _newEssenceData->_essenceId;
            input._charIdx = hero ? hero->_idx : 0;
            input._charId = hero ? hero->_designId : 0;
        },
        button);
}

// ---- The other world's picker.

REGISTER_POPUP_WITH(PopupSacntumCharacter, [](PopupSacntumCharacter& popup, const auto& words) {
    popup.InitPopupWithSanctum(ParseLong(words.Get(0, "0")));
});

void PopupSacntumCharacter::InitPopupWithSanctum(std::int64_t sanctumIdx) {
    // The list's scroll panel draws in the popup's layer: the hero tool tip is raised by its depth, the popup's own.
    Setup(sanctumIdx, CardType::Character_Sacntum_SelectItem,
          {.toolTip = &BaseCardToolTip::AddAbove<CharacterCardToolTip>(GetNode())});
}

Shared<NewEssenceData> PopupSacntumCharacter::Held() const { return Inventory::Instance().GetNewEssence(_sanctumIdx); }

// Unlike the home world's picker there is a single table here, so no flag has to be set before
// Setup.
const SanctumData* PopupSacntumCharacter::Design() const {
    return _newEssenceData ? Tables().getNewEssenceProduction(_newEssenceData->_essenceId).Get() : nullptr;
}

// Adds up the hero's skills that apply to the stat this sanctum needs. Each value is cut to a
// whole number before it is added, so two skills of 2.7 give 4 and not 5.
int PopupSacntumCharacter::StatBonus() const {
    if (!_infoCharacter) return 0;
    int bonus = 0;
    const int condition = static_cast<int>(_newEssenceData->_needStatType);
    for (const auto& function :
         Character::GetSkill(_infoCharacter, SkillKind::deploy_newessence_stat_condition, condition))
        bonus += ToInt32(Truncate(function->getValue()));
    return bonus;
}

// The stat arrives without the sanctum skills; the bonus is added here for the requirement and for
// the share, so both rest on the same sum.
void PopupSacntumCharacter::DrawPreview(int stat) {
    const int bonus = StatBonus();
    const int line = static_cast<int>(_newEssenceData->_needStatType);
    const auto job = _infoCharacter->getDesignCharacterJob();
    // Only these three types have a base getter and a plus label here, and only the job that
    // manages has them drawn by ShowJobStats.
    if (job && job->_type == kJobManage && line >= 1 && line <= 3) {
        // The plus label of the needed stat counts what the sanctum's skills add.
        const Character& hero = *_infoCharacter;
        const int base = line == 1   ? hero.getProduceBase()
                         : line == 2 ? hero.getExcavateBase()
                                     : hero.getTransportBase();
        // What the label shows is everything above the base: a base of 100, a stat of 130 and a
        // bonus of 20 give + 50.
        const int plus = stat + bonus - base;
        const std::string label = Format("Info/Stat/StatName{0}/PlusStat{0}", line);
        // The label is switched both ways, because it may still be visible from the hero chosen
        // before.
        Show(label, plus >= 1);
        if (plus >= 1) SetText(label, Format("+ {0:N0}", plus));
    }
    const SanctumData* design = Design();
    DrawRequirement(kTextOtherWorldStatType, stat + bonus, design->_needStat);
    SetText("Info/Preview/Amount", Format(Tables().String(kTextPreviewAmount), design->_makeItemValue));
    const SanctumShares::Preview preview = SanctumShares::OtherWorldPreview(*_newEssenceData, *design, stat + bonus);
    DrawGain(true, preview.ratio, preview.gain);
}

// Judges the same sum that DrawPreview compares with the need, so a hero shown as sufficient is
// not turned away here. No limit on held essences applies to this kind of sanctum.
void PopupSacntumCharacter::Setting(Button& button) {
    if (!_infoCharacter) return AskWithdraw(true);
    if (NeededStat() + StatBonus() < Design()->_needStat) return ToastTop(Texts::kStatsTooLow);
    Deploy(_infoCharacter, &button);
}

void PopupSacntumCharacter::Deploy(const Shared<Character>& hero, Button* button) {
    SendRequest<WWWDeployNewEssence>(
        [&](auto& input) {
            // The sanctum belongs to the world being visited, so that world's id goes along with
            // the sanctum's.
            input._worldId = GameData::Instance()._otherWorldID;
            input._newEssenceIdx = _newEssenceData->_idx;
            input._newEssenceId = _newEssenceData->_essenceId;
            input._charIdx = hero ? hero->_idx : 0;
            input._charId = hero ? hero->_designId : 0;
        },
        button);
}

void PopupSacntumCharacter::Message(Button& button) {
    const std::string& name = button.Name();
    // Holds its own reference, so the hero handed to a popup stays the same one even if
    // _infoCharacter is replaced meanwhile.
    const Shared<Character> hero = _infoCharacter;
    if (name == "ItemEquipt" && hero) return Popups().Show<PopupItemEquip>().InitPopup(hero, 0);
    if (name == "Promotion" && hero) {
        if (!hero->isNextGrade()) return void(MsgBox::Tell(Texts::kAtTopGrade));
        return Popups().Show<PopupCharacterPromotion>().InitPopup(hero, hero->getNextGradeCharacter());
    }
    if (name == "Upgrade" && hero) {
        if (!hero->isNextLevel()) return void(MsgBox::Tell(Texts::kAtTopLevel));
        return Popups().Show<PopupCharacterUpgrade>().InitPopup(hero);
    }
    // The hero buttons pressed with nobody chosen end up here too, and the base ignores names it
    // does not know.
    SanctumCharacterBase::Message(button);
}

// ---- The join popups.

bool SanctumJoinBase::Setup(std::int64_t sanctumIdx, bool isAllAtOnce) {
    // The id comes before Held(), and _isAllAtOnce before Room(), because the event popup's
    // TotalCount picks its table by that flag.
    _sanctumIdx = sanctumIdx;
    _newEssenceData = Held();
    _isAllAtOnce = isAllAtOnce;
    const auto player = _newEssenceData ? _newEssenceData->GetEventEssenceUser(PlayerId()) : nullptr;
    if (!player) return false;
    _curCount = 1;
    _maxPlayCount = Room();
    _checkConsumeSanctumAttend = Find("Resource/ConsumeCondition").Get<CheckConsumeSanctumAttend>();
    // The checker is given the material for one production; refreshMultipleConsume later scales
    // the shown cost to the count.
    _checkConsumeSanctumAttend->init(_newEssenceData->_materialItemType, _newEssenceData->_materialItemValue, this);
    _countSlider = Find<Slider>("CountGroup/Slider");
    Show("CountGroup", !isAllAtOnce);
    Show("Message", isAllAtOnce);
    if (isAllAtOnce) {
        // All at once takes the whole room as the count. The slider group is hidden then, so its
        // steps and handler are not set up.
        _curCount = _maxPlayCount;
        SetText("Message", Format(Tables().String(kTextJoinAll), _maxPlayCount));
        CheckConsume::refreshMultipleConsume(_curCount);
    } else {
        _countSlider->SetSteps(_maxPlayCount);
        // The count starts at 1, which is the left end of the slider, except that with a room of
        // one the single step is drawn as full. It is set silently so that this does not count as
        // a move by the player.
        _countSlider->SetValueSilently(_maxPlayCount == 1 ? 1.0f : 0.0f);
        _countSlider->onChange.Set(this, [this](Slider& slider) { ChangeCountSlider(slider.Value()); });
    }
    ShowCount();
    return true;
}

// How many productions the player can still book: with a total of 20, 5 already made and 3 still
// booked for the player, the room is 12.
int SanctumJoinBase::Room() const {
    const auto player = _newEssenceData ? _newEssenceData->GetEventEssenceUser(PlayerId()) : nullptr;
    return player ? TotalCount() - _newEssenceData->_makeCount - player->_remainCount : 0;
}

void SanctumJoinBase::ShowCount() { SetText("CountGroup/Count", Format(Tables().String(Texts::kNumberN0), _curCount)); }

void SanctumJoinBase::ChangeCountSlider(float value) {
    // The lock is held while SetCount moves the slider. SetCount divides by the room less one and
    // this method multiplies by the room, so without the lock the count could come back changed.
    if (_sliderChangeLock || _maxPlayCount < 1) return;
    const int count = std::max(1, ToInt32(static_cast<double>(value) * _maxPlayCount) + 1);
    // The inner floor of 1 keeps the count from dropping to 0 or below when no room is left.
    _curCount = std::min(count, std::max(Room(), 1));
    ShowCount();
    CheckConsume::refreshMultipleConsume(_curCount);
}

// Takes the count as given; the minus and plus buttons bring it into range before they call.
void SanctumJoinBase::SetCount(int count) {
    _curCount = count;
    // With a room of one the share is 0 / 0, no number, which the slider takes as its start.
    if (_countSlider) {
        _sliderChangeLock = true;
        // Spreads the counts evenly from end to end: count 4 with a room of 10 stands at 3 / 9,
        // and count 10 at 1.
        _countSlider->SetValue(static_cast<float>(count - 1) / static_cast<float>(_maxPlayCount - 1));
        _sliderChangeLock = false;
    }
    ShowCount();
    CheckConsume::refreshMultipleConsume(count);
}

void SanctumJoinBase::UpdateCount(int count) {
    // In the invitation mode too: an auction answer's 1 replaces the all-at-once count there.
    SetCount(count);
}

void SanctumJoinBase::UpdateSlider() {
    if (!_newEssenceData || !_newEssenceData->GetEventEssenceUser(PlayerId())) return;
    // If the inventory no longer returns the sanctum, the record already held stays in use and the
    // room is counted from it.
    if (const auto held = Held()) _newEssenceData = held;
    // One in every mode, and neither the count label nor the cost is redrawn: they show the count until it next
    // changes.
    _curCount = 1;
    _maxPlayCount = Room();
    // Leaves before the slider is touched, so it is not given zero or negative steps.
    if (_maxPlayCount < 1) return Close();
    _countSlider->SetSteps(_maxPlayCount);
    _countSlider->SetValueSilently(_maxPlayCount == 1 ? 1.0f : 0.0f);
}

void SanctumJoinBase::Confirm() {
    if (!_newEssenceData) return;
    // The check covers the cost of the whole count, not of a single production.
    if (!_checkConsumeSanctumAttend->CanPay(_curCount)) return ToastCenter(Texts::kCannotPay);
    // No button is locked: each press books, and the request layer's own throttle spaces the presses.
    Send(_curCount);
}

void SanctumJoinBase::Message(Button& button) {
    const std::string& name = button.Name();
    if (name == "Close") return Close();
    if (name == "OK") return Confirm();
    // Close and OK work in both modes, but the count of an all-at-once booking cannot be stepped.
    if (!_newEssenceData || _isAllAtOnce) return;
    if (name == "Minus") SetCount(std::max(_curCount - 1, 1));
    // Stops at the room and never goes below 1: with a room of 10, Plus at 10 stays at 10.
    if (name == "Plus") SetCount(std::max(std::min(_curCount + 1, Room()), 1));
}

REGISTER_POPUP_WITH(PopupEventSanctumJoin, [](PopupEventSanctumJoin& popup, const auto& words) {
    popup.InitPopupWithEventEssence(ParseLong(words.Get(0, "0")));
});

void PopupEventSanctumJoin::InitPopupWithEventEssence(std::int64_t sanctumIdx) {
    const auto held = Inventory::Instance().GetEventEssence(sanctumIdx);
    // Both invited states count here, occupied or not, while the hero picker treats only the
    // occupied one as an invitation.
    const bool isInvitation = held && (held->_essenceState == NewEssenceData::kStateInvited ||
                                       held->_essenceState == NewEssenceData::kStateInvitedOccupied);
    Setup(sanctumIdx, isInvitation);
}

Shared<NewEssenceData> PopupEventSanctumJoin::Held() const {
    return Inventory::Instance().GetEventEssence(_sanctumIdx);
}

// _isAllAtOnce doubles as the mark of an invitation and picks the table. A missing row gives 0,
// which leaves no room.
int PopupEventSanctumJoin::TotalCount() const {
    if (_isAllAtOnce) {
        const auto design = Tables().getEventEssenceInvite(_newEssenceData->_essenceId);
        return design ? design->_makeCount : 0;
    }
    const auto design = Tables().getEventEssenceProduction(_newEssenceData->_essenceId);
    return design ? design->_makeCount : 0;
}

void PopupEventSanctumJoin::Send(int count) {
    SendRequest<WWWAttendEventEssence>([&](auto& input) {
        input._eventEssenceIdx = _newEssenceData->_idx;
        input._eventEssenceId = _newEssenceData->_essenceId;
        input._attendCount = count;
    });
}

REGISTER_POPUP_WITH(PopupSanctumJoin, [](PopupSanctumJoin& popup, const auto& words) {
    popup.InitPopupWithNewEssence(ParseLong(words.Get(0, "0")));
});

void PopupSanctumJoin::InitPopupWithNewEssence(std::int64_t sanctumIdx) { Setup(sanctumIdx, false); }

Shared<NewEssenceData> PopupSanctumJoin::Held() const { return Inventory::Instance().GetNewEssence(_sanctumIdx); }

int PopupSanctumJoin::TotalCount() const {
    const auto design = Tables().getNewEssenceProduction(_newEssenceData->_essenceId);
    return design ? design->_makeCount : 0;
}

void PopupSanctumJoin::Send(int count) {
    SendRequest<WWWAttendNewEssence>([&](auto& input) {
        // As with placing a hero, the world being visited has to be named, because the sanctum is
        // not one of the home world.
        input._worldId = GameData::Instance()._otherWorldID;
        input._newEssenceIdx = _newEssenceData->_idx;
        input._newEssenceId = _newEssenceData->_essenceId;
        input._attendCount = count;
    });
}
