/*
 * Shows one artifact with its crew, and lets the player choose another crew for it. Both popups
 * keep the artifact's index and take its record from `GameData`, and `InitPopup` has to run before
 * either has anything to draw. Pressing a hero slot in the first popup opens the second on the
 * same index, where picks stay in two local slots until `SendDeploy` sends them. The answer to
 * that request stores the new record, closes the choice and calls `UpdateArtifactInfo` on the
 * first popup. The `ArtifactViews` helpers keep times, arrows and cards alike in both.
 */
#include "features/modes/fragment/popup_artifact.h"

#include "design/core/battle/design_artifact.h"
#include "design/core/battle/design_artifact_type.h"
#include "design/core/heroes/design_character_job.h"
#include "design/core/items/design_item.h"
#include "design/table_manager.h"
#include "features/modes/fragment/fragment_endpoints.h"
#include "foundation/texts.h"
#include "foundation/util.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "ui/cards/cards.h"
#include "ui/cards/character_card.h"
#include "ui/cards/item_card.h"
#include "ui/cards/lists/character_list.h"
#include "ui/design_icons.h"
#include "ui/messages/instance_msg.h"
#include "ui/messages/msg_box.h"
#include "ui/popup/popup_manager.h"

namespace {

/// The artifact that a script names, or the first one held: `open Artifact 12`.
std::int64_t ScriptedArtifact(const List<std::string>& words) {
    if (!words.empty()) return ParseLong(words[0]);
    // Without a word the first key held is taken, or 0 when the account holds no artifact.
    const auto& held = GameData::Instance()._artifactInfo;
    return held.empty() ? 0 : held.begin()->key;
}

}  // namespace

REGISTER_POPUP_WITH(PopupArtifact,
                    [](PopupArtifact& popup, const auto& words) { popup.InitPopup(ScriptedArtifact(words)); });
REGISTER_POPUP_WITH(PopupArtifactCharacter,
                    [](PopupArtifactCharacter& popup, const auto& words) { popup.InitPopup(ScriptedArtifact(words)); });

namespace {

constexpr int kTextAmount = 102805;
constexpr int kTextAmountValue = 102806;
constexpr int kTextMaximum = 102807;
constexpr int kTextSeconds = 102804;
constexpr int kTextHours = 102838;
constexpr int kTextMinutesSeconds = 102839;
constexpr int kTextSpendPoint = 102829;
constexpr int kTextNotAllowed = 102815;
constexpr int kTextNoPoint = 102830;

// Joins the label's text and the formatted amount, with the amount put into a text of its own.
std::string AmountText(int label, std::int64_t amount) {
    return Tables().String(label) + Format(Tables().String(kTextAmountValue), amount);
}

/// The artifact's heroes that the player owns, in their order.
List<Shared<Character>> CrewOf(const ArtifactParamOutPutData& artifact) {
    // Heroes that are not found are left out and the rest move up, so a position in this list need
    // not match the slot number in the record.
    List<Shared<Character>> heroes;
    for (const auto& hero : artifact._characterDataList) {
        if (auto owned = Inventory::Instance().GetCharacterDataOnlyOwner(hero._charIdx)) heroes.Add(owned);
    }
    return heroes;
}

}  // namespace

// ---- What both show.

std::string ArtifactViews::TimeText(int seconds) {
    // Both bounds are strict and hours drop the remainder: 7300 gives 2 hours, 3600 still gives 60
    // minutes 0 seconds, 125 gives 2 minutes 5 seconds, and 60 is shown as seconds.
    if (seconds > 3600) return Format(Tables().String(kTextHours), seconds / 3600);
    if (seconds > 60) return Format(Tables().String(kTextMinutesSeconds), seconds / 60, seconds % 60);
    return Format(Tables().String(kTextSeconds), seconds);
}

// `Arrow_1` needs both the bonus and the same group, `Arrow_2` stands for exactly one of them, and
// `Arrow_3` for neither.
std::string_view ArtifactViews::ArrowSprite(bool isBonus, bool isSameGroup) {
    if (isBonus) return isSameGroup ? "Arrow_1" : "Arrow_2";
    return isSameGroup ? "Arrow_2" : "Arrow_3";
}

bool ArtifactViews::IsBonusHero(const Character& hero, const Shared<DesignArtifactTypeData>& type) {
    const auto job = hero.getDesignCharacterJob();
    // A missing type or job counts as no bonus.
    return type && job && type->_bonusCharacterJobGroup.Contains(job->_group);
}

void ArtifactViews::DrawArtifactCard(Node& card, const Shared<DesignArtifactTypeData>& type) {
    const View view(card);
    view.ShowOnly("ArtiFact/Icons", type ? type->_icon : std::string());
    // A type may favour several job groups, but the card has one job icon, so the first group in
    // the list decides it.
    const auto job = type && !type->_bonusCharacterJobGroup.empty()
                         ? Tables().GetDesignCharacterJobFromGroup(type->_bonusCharacterJobGroup.front())
                         : nullptr;
    view.Show("TypeIcon", job != nullptr);
    if (job) SetIcon(*job, card.Find<Sprite>("TypeIcon"));
}

Node& ArtifactViews::AddArtifactCard(Node& holder, const Shared<DesignArtifactTypeData>& type) {
    // Clears the holder first, so that it ends up with one card however often this is called.
    holder.DestroyChildren();
    Node& card = Instantiate("Prefab/Object/Prefab_ArtifactCard", &holder);
    // The timer's backdrop goes with it.
    for (const char* part : {"CharacterIcon", "TimeLabel", "TimeBack"}) View(card).Hide(part);
    DrawArtifactCard(card, type);
    return card;
}

// ---- The artifact.

void PopupArtifact::InitPopup(std::int64_t artifactIdx) {
    _artifactIdx = artifactIdx;
    // Record, design row and type form a chain: each is looked up through the one before it, and a
    // missing link leaves the later ones null.
    _artifact = GameData::Instance().GetArtifact(artifactIdx);
    _designArtifact = _artifact ? Tables().GetArtifact(_artifact->_artifactId) : nullptr;
    _designArtifactType = _designArtifact ? _designArtifact->GetArtifactType() : nullptr;
    SetText("Title", _designArtifactType ? Tables().String(_designArtifactType->_name) : "");
    // Kept in a handle, because `UpdateArtifactInfo` redraws this same card and does nothing until
    // it exists.
    _artifactCard = ArtifactViews::AddArtifactCard(Find("ArtifactPosition"), _designArtifactType);
    Node& item = Find("ItemIconPosition");
    item.DestroyChildren();
    ItemCard& card = ShowItemCard(item, DisplayItem(_designArtifact->_itemType), CardType::Item_Normal);
    card.HideName();
    card.HideStackLabel();
    // Drawn at once, so that the popup does not open with an empty timer before its first update.
    UpdateTime();
    UpdateArtifactInfo();
}

void PopupArtifact::UpdateArtifactInfo() {
    // An answer can ask for a redraw before `InitPopup` has made the card.
    if (!_artifactCard) return;
    ArtifactViews::DrawArtifactCard(*_artifactCard, _designArtifactType);
    UpdateCharacter();
}

void PopupArtifact::UpdateCharacter() {
    // Answers replace the stored record, so the one from the opening may be out of date.
    // `UpdateTime` uses this fresh record too.
    _artifact = GameData::Instance().GetArtifact(_artifactIdx);
    const List<Shared<Character>> crew = CrewOf(*_artifact);
    // The estimate covers the crew as a whole, so it is made once, before the slots are drawn.
    const ArtifactEstimate estimate = ArtifactEstimate::Of(crew, _artifact->_artifactType);
    // Both slots are drawn even if fewer heroes work here. With one hero, the second pass has a
    // null `hero`, which clears the job name and hides the bonus mark and the arrow.
    for (int i = 0; i < 2; ++i) {
        const std::string slot = Format("Character{0}", i + 1);
        const std::string arrow = Format("Arrow{0}", i + 1);
        const Shared<Character> hero = crew.Get(i);
        CharacterCard& card = ShowHeroCard(Find(slot + "/Card"), hero, CardType::Character_Artifact_Selected);
        // This runs at every refresh; without clearing, a card that is used again would collect
        // handlers and open the choice several times for one press.
        card._btn->onClick.Clear();
        card._btn->onClick.Add(this, &PopupArtifact::SelectCharacter);
        const auto job = hero ? hero->getDesignCharacterJob() : nullptr;
        SetText(slot + "/JobName", job ? Tables().String(job->_name) : "");
        const bool isBonus = hero && ArtifactViews::IsBonusHero(*hero, _designArtifactType);
        Show(slot + "/Bonus", isBonus);
        Show(arrow, hero != nullptr);
        if (hero) SetSprite(arrow, ArtifactViews::ArrowSprite(isBonus, estimate.isSameGroup));
    }
    // The estimate says which of its figures are known. The labels of unknown ones are hidden,
    // though their texts are written below all the same.
    Show("AmountLabel", estimate.amountKnown);
    Show("AmountTimeLabel", estimate.timeKnown);
    SetText("AmountLabel", AmountText(kTextAmount, estimate.amount));
    SetText("AmountTimeLabel", ArtifactViews::TimeText(estimate.seconds));
}

void PopupArtifact::OnUpdate() {
    const int now = ToInt32(Time().sinceStart);
    // Redraws at most once per whole second. The starting value of -1 lets the first update
    // through: 12.3 and 12.9 both become 12, so the second of them is skipped.
    if (_prevSeconds >= 0 && now - _prevSeconds < 1) return;
    _prevSeconds = now;
    UpdateTime();
}

void PopupArtifact::UpdateTime() {
    if (!_designArtifact || !_artifact) return;
    const DateTime now = Util::GetCurrentTime();
    Label& label = Find<Label>("Time/TimeLabel");
    Sprite& gauge = Find<Sprite>("Time/Gauge");
    std::string text;
    // Past the limit the text is built from zeros and the gauge emptied, so no negative time is
    // shown.
    if (now > _artifact->_limitTime) {
        text = Format(Tables().String(Texts::kTileMinutesLeft), 0, 0);
        gauge.SetFillAmount(0);
    } else {
        const TimeSpan left = _artifact->_limitTime - now;
        text = left.TotalMinutes() > 0 ? Format(Tables().String(Texts::kTileMinutesLeft), left.TotalMinutes())
                                       : Tables().String(Texts::kFadingNow);
        // The gauge is the time left as a share of the artifact's whole life.
        gauge.SetFillAmount(static_cast<float>(left.TotalSeconds() / _designArtifact->_lifeTime));
    }
    // Compared first, because the text often stays the same from one second to the next.
    if (label.Text() != text) label.SetText(text);
}

void PopupArtifact::SelectCharacter(Button&) { Popups().Show<PopupArtifactCharacter>().InitPopup(_artifactIdx); }

void PopupArtifact::Message(Button& button) {
    if (button.Name() == "Close") Close();
}

// ---- The choice of heroes.

void PopupArtifactCharacter::InitPopup(std::int64_t artifactIdx) {
    _artifactIdx = artifactIdx;
    _artifact = GameData::Instance().GetArtifact(artifactIdx);
    _designArtifact = _artifact ? Tables().GetArtifact(_artifact->_artifactId) : nullptr;
    _designArtifactType = _designArtifact ? _designArtifact->GetArtifactType() : nullptr;
    CharacterList& list = AddObjectList<CharacterList>(Find("PositionCharacterList"));
    list.GetNode().SetName("CharacterList");
    // The heroes already at work here are named before `init`, which is told to skip deployed
    // heroes; otherwise the current crew would be missing from its own list.
    for (const auto& hero : _artifact->_characterDataList) list.SetNotSkipArtifactIdx(hero._charIdx);
    list._isCheckNewMark = true;
    list.init(CardType::Character_Artifact_SelectItem, 5, 2,
              [this](Button*, const Shared<BaseObject>& data) { SelectCharacter(data.As<Character>()); },
              {.isDeploySkip = true});
    // Kept for `UnSelect`, which must release a hero in the list when its card is pressed.
    _listScript = list;
    // Pairs each slot's card with its own handler, since the two differ only in the slot they
    // empty.
    for (const auto& [slot, unselect] : {std::pair{"Character/Card1", &PopupArtifactCharacter::UnSelectCard1},
                                         {"Character/Card2", &PopupArtifactCharacter::UnSelectCard2}}) {
        CharacterCard& card = CardIn<CharacterCard>(Find(slot));
        card.GetNode().SetName("CharacterCard");
        card._btn->onClick.Add(this, [this, unselect](Button&) { (this->*unselect)(); });
    }
    // The list has a panel of its own, which is raised in relation to the depth of this popup.
    Panel::Raise(list.getScrollView().GetNode(), GetNode().Get<Panel>().Depth());
    ArtifactViews::AddArtifactCard(Find("ArtifactPosition"), _designArtifactType);
    Inventory& inventory = Inventory::Instance();
    // The present crew starts out selected, both in the list and in the slots, so the two agree
    // from the beginning. The slots fill in the order of the record: the first hero goes to slot
    // 1, the next to slot 2.
    for (const auto& hero : _artifact->_characterDataList) {
        list.AddSelectedObject(hero._charIdx, inventory.GetCharacterData(hero._charIdx));
        (_infoCharacter1 ? _infoCharacter2 : _infoCharacter1) = inventory.GetCharacterData(hero._charIdx);
    }
    list.UpdateSeletedCardState(true);
    UpdateCharacterInfo();
}

// Works as a toggle: a hero already in a slot leaves it, and another takes the first empty slot.
// Slots do not move up: with A and B placed, pressing A empties slot 1, B stays in slot 2, and the
// next pick goes to slot 1. With both slots full, a third hero changes neither.
void PopupArtifactCharacter::SelectCharacter(const Shared<Character>& hero) {
    if (!hero) return;
    if (_infoCharacter1 && _infoCharacter1->_idx == hero->_idx) {
        _infoCharacter1 = nullptr;
    } else if (_infoCharacter2 && _infoCharacter2->_idx == hero->_idx) {
        _infoCharacter2 = nullptr;
    } else if (!_infoCharacter1) {
        _infoCharacter1 = hero;
    } else if (!_infoCharacter2) {
        _infoCharacter2 = hero;
    }
    UpdateCharacterInfo();
}

// Takes the slot by reference, so it can empty either member.
void PopupArtifactCharacter::UnSelect(Shared<Character>& slot) {
    if (!slot) return;
    // Copied first, because the release below may empty `slot` while this method is still running.
    const std::int64_t idx = slot->_idx;
    // The list's release comes back through `SelectCharacter`, which empties the slot.
    if (_listScript) _listScript->releaseSeletedCard(idx);
    // Covers the case in which no release came back. The index is compared again, so that only the
    // hero who was pressed is removed.
    if (slot && slot->_idx == idx) slot = nullptr;
    UpdateCharacterInfo();
}

// Handlers of the two cards. Pressing an empty slot does nothing, as `UnSelect` returns at once.
void PopupArtifactCharacter::UnSelectCard1() { UnSelect(_infoCharacter1); }
void PopupArtifactCharacter::UnSelectCard2() { UnSelect(_infoCharacter2); }

void PopupArtifactCharacter::ShowSlot(int slot, const Shared<Character>& hero) {
    ShowHeroCard(Find(Format("Character/Card{0}", slot)), hero, CardType::Character_Artifact_Selected);
    const auto job = hero ? hero->getDesignCharacterJob() : nullptr;
    // The three stats are written just for jobs of the type `Deploy`.
    const bool isDeployJob = job && job->_type == static_cast<int>(DesignCharacterJobData::eType::Deploy);
    // The order must match `labels` below, as one line number picks from both arrays.
    const int stats[] = {hero ? hero->getProduce(true, true) : 0, hero ? hero->getExcavate(true, true) : 0,
                         hero ? hero->getTransport(true, true) : 0};
    const int labels[] = {Texts::kStatProduction, Texts::kStatExcavation, Texts::kStatTransport};
    for (int line = 1; line <= 3; ++line) {
        // The line comes first, then the slot: `Character/Stat2-1` is the excavation of the hero
        // in slot 1. The line counts from 1, hence the `line - 1` in the arrays.
        const std::string value = Format("Character/Stat{0}-{1}", line, slot);
        Show(value, hero != nullptr);
        if (!hero) continue;
        // Both slots share this label, so an empty slot leaves it alone instead of hiding it from
        // the other.
        Show(Format("Character/StaticLabel{0}", line));
        if (!isDeployJob) continue;
        SetText(Format("Character/StaticLabel{0}", line), Tables().String(labels[line - 1]));
        SetText(value, Format("{0:N0}", stats[line - 1]));
    }
}

// Each change of a slot ends here, so the hint, both cards and the estimate are redrawn together.
void PopupArtifactCharacter::UpdateCharacterInfo() {
    if (Node* hint = TryFind("Character/NoCharacter")) hint->SetActive(!_infoCharacter1 && !_infoCharacter2);
    ShowSlot(1, _infoCharacter1);
    ShowSlot(2, _infoCharacter2);
    UpdateInfo();
}

void PopupArtifactCharacter::UpdateInfo() {
    // Without a hero there is nothing to estimate, so the figures and both arrows left from an
    // earlier choice are hidden.
    if (!_infoCharacter1 && !_infoCharacter2) {
        Hide("Info");
        Hide("Character/Arrow/1");
        Hide("Character/Arrow/2");
        return;
    }
    // The estimate gets the chosen heroes without gaps, whichever slots they stand in.
    List<Shared<Character>> crew;
    for (const auto& hero : {_infoCharacter1, _infoCharacter2}) {
        if (hero) crew.Add(hero);
    }
    const ArtifactEstimate estimate = ArtifactEstimate::Of(crew, _artifact ? _artifact->_artifactType : 0);
    int slot = 0;
    // Goes through the slots and not through `crew`, so each arrow keeps its place: with slot 2
    // alone filled, arrow 1 is hidden and arrow 2 shown.
    for (const auto& hero : {_infoCharacter1, _infoCharacter2}) {
        const std::string arrow = Format("Character/Arrow/{0}", ++slot);
        Show(arrow, hero != nullptr);
        if (hero)
            SetSprite(arrow, ArtifactViews::ArrowSprite(ArtifactViews::IsBonusHero(*hero, _designArtifactType),
                                                        estimate.isSameGroup));
    }
    Show("Info");
    Show("Info/AmountTimeLabel", estimate.timeKnown);
    Show("Info/AmountLabel", estimate.amountKnown);
    Show("Info/MaxLabel", estimate.maximumKnown);
    SetText("Info/AmountTimeLabel", ArtifactViews::TimeText(estimate.seconds));
    SetText("Info/AmountLabel", AmountText(kTextAmount, estimate.amount));
    SetText("Info/MaxLabel", AmountText(kTextMaximum, estimate.maximum));
}

void PopupArtifactCharacter::Message(Button& button) {
    const std::string& name = button.Name();
    if (name == "Close") return Close();
    if (name != "Setting" || !_artifact) return;
    // The question is answered later, when this popup may already be gone, so the callback is tied
    // to its life.
    const auto send = WhileAlive([this, &button] { SendDeploy(button); });
    // An empty crew is not refused: the same `send` goes with the question, and the request then
    // carries no heroes.
    if (!_infoCharacter1 && !_infoCharacter2) return void(MsgBox::Ask(Texts::kPlaceAHeroFirst, send));
    // With `_useAP` set, the request goes out without the question about spending a point.
    if (_artifact->_useAP) return SendDeploy(button);
    MsgBox::Ask(kTextSpendPoint, send);
}

void PopupArtifactCharacter::SendDeploy(Button& button) {
    const auto type = _designArtifactType;
    // Checked before the points, and one hero whom the type does not allow stops the whole
    // request.
    for (const auto& hero : {_infoCharacter1, _infoCharacter2}) {
        if (hero && type && !type->CheckAbleCharacter(hero->_designId)) return ToastTop(kTextNotAllowed);
    }
    // The record fetched at opening: `Message` only asks while it is set, and an answer meanwhile replaces the stored
    // object without touching this one.
    if (GameData::Instance()._dimensionFragmentAPCount() < 1 && !_artifact->_useAP) return ToastTop(kTextNoPoint);
    SendRequest<WWWDeployArtifact>(
        [this](DeployArtifactParamInput& input) {
            input._isDestroy = false;
            input._artifactIdx = _artifactIdx;
            std::int16_t slot = 0;
            // `slot` also counts the empty place, so a hero alone in slot 2 is sent with
            // `_slotNum` 2 and does not move to 1.
            for (const auto& hero : {_infoCharacter1, _infoCharacter2}) {
                ++slot;
                if (!hero) continue;
                auto& entry = input._characterDataList.emplace_back();
                entry._charIdx = hero->_idx;
                entry._charId = hero->_designId;
                entry._slotNum = slot;
            }
        },
        &button);
}
