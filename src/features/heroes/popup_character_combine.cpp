/*
 * Trades a set of heroes, picked from a list, for a new one. The list's selection leads and the
 * slot cards mirror it: each pick reaches `SelectCharacter`, which compares the old slots with the
 * new selection and then copies the selection over. The first material fixes the job grade, whose
 * `GachaCombine` row gives the slot count and the possible outcomes. "Combine" passes a count
 * check, a question about worn equipment, the confirmation, a check for busy heroes and the delete
 * check before the request leaves, and the later steps read the materials afresh from the slots.
 */
#include "features/heroes/popup_character_combine.h"

#include "design/core/heroes/design_character.h"
#include "design/core/heroes/design_character_job.h"
#include "design/core/heroes/design_character_job_grade.h"
#include "design/table_manager.h"
#include "features/gacha/gacha_endpoints.h"
#include "features/gacha/gacha_manager.h"
#include "features/heroes/acquisition_endpoints.h"
#include "features/heroes/popup_character_info.h"
#include "features/heroes/popup_character_sell.h"
#include "foundation/texts.h"
#include "model/character.h"
#include "model/check_delete_object.h"
#include "state/inventory.h"
#include "ui/cards/cards.h"
#include "ui/cards/lists/character_list.h"
#include "ui/cards/tool_tips/unit_tool_tips.h"
#include "ui/controls/gauges.h"
#include "ui/messages/instance_msg.h"
#include "ui/messages/msg_box.h"
#include "ui/popup/popup_manager.h"

REGISTER_POPUP(PopupCharacterCombine);

namespace {

constexpr int kTextOtherJobGrade = 53598;
constexpr int kTextWrongCount = 53600;
constexpr int kTextCombineAsk = 53510;
constexpr int kTextCombinedAtWork = 53527;
constexpr int kTextOneJobGrade = 103353;
constexpr int kTextJobGradeRange = 103354;
constexpr int kSlotsInARow = 4;
// Two rows of `kSlotsInARow`, and also the count handed to the list at the start, until a first
// material sets the combination's own.
constexpr int kSlots = 8;

/// Whether the hero works somewhere, so that it cannot be spent.
bool IsBusyMaterial(const Character& hero) {
    const Inventory& inventory = Inventory::Instance();
    const std::int64_t idx = hero._idx;
    // One posting of any kind is enough to bar the hero.
    return inventory.isCharacterDeploy(idx, 0, 0, 0, 0, true) || inventory.isCharacterExplore(idx) ||
           inventory.isCharacterRegistration(idx) || inventory.isCharacterWatchHouseExplore(idx) ||
           inventory.isCharacterSanctum(idx);
}

}  // namespace

void PopupCharacterCombine::InitPopup() {
    // Raised by the list's depth once the list is made.
    auto& toolTip = BaseCardToolTip::AddRaised<CharacterCardToolTip>(GetNode(), 0);
    Node& row = Find("Material/MaterialSet/GridCol/GridRow");
    for (int i = 0; i < kSlotsInARow; ++i)
        ShowHeroCard(row.AddChild("Card"), nullptr, CardType::Character_Combine_Seleted);
    row.Get<Grid>().Reposition();
    // The second row is a copy of the first, so the four cards must be in place before it is made;
    // together they give the eight slots.
    Node& secondRow = Instantiate(row, row.Parent());
    secondRow.Get<Grid>().Reposition();
    Find<Grid>("Material/MaterialSet/GridCol").Reposition();

    // The countdown is optional in the layout, and it is shown only while a combination event
    // runs.
    if (Node* countdown = TryFind("EventDday")) {
        Shared<GachaCombine> event;
        const bool isEvent = GachaManager::Instance().IsEventGachaCombine(&event);
        countdown->SetActive(isEvent);
        if (isEvent) {
            // An end time that does not parse leaves the event mark on show, but without the
            // remaining days.
            if (const auto end = DateTime::TryParse(event->_strEndTime)) {
                UpdateRemainTimeLabel::Add(countdown->Find("Image_Event/Day"), *end,
                                           UpdateRemainTimeLabel::LanguageType::Days);
            }
        }
    }
    // The first row is gathered before the second, so its cards take the lower indices.
    // `UpdateSelectCharacter` and `ShowSlots` both rely on that order.
    setMaterialCard(row);
    setMaterialCard(secondRow);

    auto& list = AddObjectList<CharacterList>(Find("PositionList"));
    list.GetNode().SetName("CharacterList");
    list._toolTipScript = toolTip;
    _listScript = list;
    list.init(
        CardType::Character_Combine_SelectItem, 5, kSlots,
        [this](Button* button, const Shared<BaseObject>& data) { SelectCharacter(button, data); },
        DeploySkip{.isDeploySkip = true});
    // The list's scroll panel lies at the popup's depth plus its own, and the tool tip that much above its own.
    Node& scroll = list.getScrollView().GetNode();
    Panel::Raise(scroll, GetNode().Get<Panel>().Depth());
    toolTip._panelDepth += scroll.Get<Panel>().Depth();
    // No slot holds a hero yet, so this blanks the description and the outcome line.
    UpdateMaterialInfo();
}

// Appends without clearing, so each row may be passed only once.
void PopupCharacterCombine::setMaterialCard(Node& grid) {
    for (CharacterCard* card : grid.GetAllInChildren<CharacterCard>()) _listMaterialCard.Add(*card);
}

// Valid only after `InitPopup` has made the list, since the handle is dereferenced unchecked.
CharacterList& PopupCharacterCombine::getCharacterList() const { return *_listScript; }

// Reads the slot cards and not the list's selection, so it gives what the last
// `UpdateSelectCharacter` put there. Empty cards and heroes whose `_idx` is not positive are left
// out, so a position in the result need not be a slot number.
List<Shared<Character>> PopupCharacterCombine::Materials() const {
    List<Shared<Character>> heroes;
    for (const auto& card : _listMaterialCard) {
        const auto hero = card && card->getState() ? card->_data.As<Character>() : nullptr;
        if (hero && hero->_idx > 0) heroes.Add(hero);
    }
    return heroes;
}

// 0 means that no material is chosen. The first hero can speak for all of them because
// `SelectCharacter` gives back a pick of another job grade.
int PopupCharacterCombine::getMaterialJobGrade() const {
    const List<Shared<Character>> heroes = Materials();
    return heroes.empty() ? 0 : JobGradeOf(*heroes.front());
}

int PopupCharacterCombine::getMaterialCount() const { return Materials().Count(); }

// With empty slots this looks up job grade 0, so a caller must be ready for null.
Shared<GachaCombine> PopupCharacterCombine::getMaterial_DesignCharacterCombine() const {
    return GachaManager::Instance().GetGachaCombine(getMaterialJobGrade());
}

// Switches the nodes only; a hidden card keeps its data. A count of 6 shows indices 0 to 5 and
// hides 6 and 7.
void PopupCharacterCombine::ShowSlots(int count) {
    for (int i = 0; i < _listMaterialCard.Count(); ++i) {
        if (_listMaterialCard[i]) _listMaterialCard[i]->GetNode().SetActive(i < count);
    }
}

// Runs once the list has already changed its selection, while the slots still show the state
// before it: `shownGrade` and `shownCount` are old, `selected` is new. `Message` also calls it
// with null data after it has released a material, which skips the checks on a picked hero.
void PopupCharacterCombine::SelectCharacter(Button*, const Shared<BaseObject>& data) {
    const int shownGrade = getMaterialJobGrade();
    const int shownCount = getMaterialCount();
    const int selected = _listScript->GetSelectedDictionary().Count();
    const auto hero = data.As<Character>();
    const int jobGrade = hero ? JobGradeOf(*hero) : 0;
    const GachaManager& gachas = GachaManager::Instance();
    // The toast stands before the lookup, so a hero of another job grade is reported even when the
    // popup then closes for want of a combination.
    if (hero && shownGrade >= 1 && jobGrade != shownGrade) ToastTop(kTextOtherJobGrade);
    if (shownGrade > 0 && !gachas.GetGachaCombine(shownGrade)) return DataEmpty();
    // The list has already taken the pick, so it is handed back, and the slots stay as they are.
    if (hero && shownGrade >= 1 && jobGrade != shownGrade) return _listScript->releaseSeletedCard(hero->_idx);
    // The first material decides the rest: a combination that needs five limits the list to five
    // picks and leaves slots 0 to 4 on show.
    if (hero && shownGrade == 0) {
        const auto combine = gachas.GetGachaCombine(jobGrade);
        if (!combine) return DataEmpty();
        _listScript->SetSelectedCount(combine->_needSlot);
        ShowSlots(combine->_needSlot);
    }
    // Turns away a pick beyond a full set. With a need of 4, the fourth hero arrives while
    // `shownCount` is 3 and passes; a fifth arrives while it is 4 and is released. A removal makes
    // `selected` smaller than `shownCount` and so passes too.
    if (hero && shownGrade >= 1 && selected >= shownCount) {
        const auto combine = gachas.GetGachaCombine(shownGrade);
        if (combine && shownCount >= combine->_needSlot) return _listScript->releaseSeletedCard(hero->_idx);
    }
    // The last material has gone. The next first one may belong to a combination of another size,
    // so all slots come back.
    if (selected < shownCount && selected == 0) ShowSlots(kSlots);
    // The slots are filled before the texts, because `UpdateMaterialInfo` takes the job grade from
    // the slots.
    UpdateSelectCharacter();
    UpdateMaterialInfo();
}

// Slot i takes entry i of the selection. All slots are rewritten on each call, not just the one
// that changed.
void PopupCharacterCombine::UpdateSelectCharacter() {
    for (int i = 0; i < _listMaterialCard.Count(); ++i) {
        if (!_listMaterialCard[i]) continue;
        const auto hero = _listScript->GetSelectedDataFromIndex(i).As<Character>();
        _listMaterialCard[i]->setCard(hero, CardType::Character_Combine_Seleted);
    }
}

// Finds the span of possible outcomes by following each row of the combination from hero to job to
// job grade and keeping the lowest and the highest. Outcomes of job grades 3, 5 and 4 name 3 and 5
// in the range text; if all are of grade 4, the text for a single grade is used.
void PopupCharacterCombine::UpdateMaterialInfo() {
    Label& description = Find<Label>("Material/StaticLabel2");
    const int jobGrade = getMaterialJobGrade();
    const auto combine = jobGrade > 0 ? getMaterial_DesignCharacterCombine() : nullptr;
    if (jobGrade > 0 && !combine) return DataEmpty();
    Shared<DesignCharacterJobGradeData> lowest, highest;
    if (combine) {
        for (const GachaData& row : combine->_gachaDataList) {
            const auto design = Tables().GetDesignCharacter(row._characterId);
            const auto job = design ? Tables().GetDesignCharacterJob(design->_job) : nullptr;
            const auto grade = job ? Tables().GetDesignCharacterJobGrade(job->_jobGrade, 1) : nullptr;
            // A row whose chain of tables breaks off is passed over, and the others still count.
            if (!grade || grade->_jobGrade <= 0) continue;
            if (!lowest || grade->_jobGrade < lowest->_jobGrade) lowest = grade;
            if (!highest || grade->_jobGrade > highest->_jobGrade) highest = grade;
        }
    }
    // Reached with empty slots and also when no row gave a job grade. Beyond it `combine` cannot
    // be null, since only its rows set `lowest` and `highest`.
    if (!lowest || !highest) {
        description.SetText("");
        SetText("Material/Percent", "");
        return;
    }
    if (const std::string* text = InServiceLanguage(combine->_desc, combine->_descJpn, combine->_descEng,
                                                    combine->_descChn, combine->_descChnSimple)) {
        description.SetText(*text);
    }
    // The design text writes a line break as a backslash and an n, which the label would show as
    // two characters.
    description.SetText(Replace(description.Text(), "\\n", "\n"));
    if (lowest->_jobGrade == highest->_jobGrade) {
        SetText("Material/Percent", Format(Tables().String(kTextOneJobGrade), Tables().String(lowest->_name)));
    } else {
        SetText("Material/Percent", Format(Tables().String(kTextJobGradeRange), Tables().String(lowest->_name),
                                           Tables().String(highest->_name)));
    }
}

// Without a combination there is neither a slot count nor an outcome to show, so the popup asks
// for the list again and closes.
void PopupCharacterCombine::DataEmpty() {
    SendRequest<WWWGetCombineList>();
    Close();
}

// Tells two failures apart: materials whose job grade has no combination close the popup, while
// empty slots or a wrong number of heroes only bring a message.
bool PopupCharacterCombine::combineCheck() {
    const int jobGrade = getMaterialJobGrade();
    const auto combine = getMaterial_DesignCharacterCombine();
    if (jobGrade >= 1 && !combine) {
        DataEmpty();
        return false;
    }
    if (!combine || getMaterialCount() != combine->_needSlot) {
        MsgBox::Tell(kTextWrongCount);
        return false;
    }
    return true;
}

void PopupCharacterCombine::Message(Button& button) {
    const std::string& name = button.Name();
    if (auto* card = button.GetNode().TryGetInParents<CharacterCard>()) {
        const auto hero = card->_data.As<Character>();
        // Cards elsewhere in the popup and empty slots are ignored; only a filled slot gives its
        // hero back.
        if (!hero || !_listMaterialCard.Any([&](const auto& slot) { return slot && &*slot == card; })) return;
        _listScript->SelectListFromObjectIdx(hero->_idx);
        // If the hero is still selected after the call above, it is released directly, and the
        // call with null data brings the slots into line.
        if (_listScript->GetSelectedDictionary().Contains(hero->_idx)) {
            _listScript->releaseSeletedCard(hero->_idx);
            SelectCharacter(nullptr, nullptr);
        }
        Log::Normal(name);
        return;
    }
    if (name == "Close") {
        // A hero info popup that is open rebuilds its list, as the roster may have changed in the
        // meantime.
        Popups().IfOpen(&PopupCharacterInfo::UpdateCharacterList);
        Log::Normal(name);
        return Close();
    }
    if (name != "Combine" || !combineCheck()) return;
    Log::Normal(name);
    // Worn equipment adds a question of its own, and agreeing to it leads on to the usual one.
    if (Materials().Any([](const auto& hero) { return PopupCharacterSell::WearsEquipment(*hero); })) {
        MsgBox::Ask(Texts::kWearsEquipment, WhileAlive([this] { AskCombine(); }));
        return;
    }
    AskCombine();
}

void PopupCharacterCombine::AskCombine() {
    MsgBox::Instance().Show(MsgBox::MSGBOXTYPE::MsgBox_Two, kTextCombineAsk,
                            WhileAlive([this](Node& box, Button& button) { OnCombine(box, button); }));
}

void PopupCharacterCombine::OnCombine(Node& box, Button& button) {
    if (button.Name() == "Yes") {
        const List<Shared<Character>> heroes = Materials();
        // A busy material is reported over the question, which stays for another answer.
        if (heroes.Any([](const auto& hero) { return IsBusyMaterial(*hero); })) return ToastCenter(kTextCombinedAtWork);
        // The answer goes to `OnSellConfirm`, which sends the request; the box closes below
        // whatever that answer is.
        CheckDeleteObject::Check(heroes, nullptr, WhileAlive([this](bool result) { OnSellConfirm(result); }));
    }
    MsgBox::Instance().Close(box);
}

// Takes the materials from the slots again instead of carrying them over from the question, so the
// request matches what is on show when the answer comes. Empty slots or a missing design row end
// it without a request.
void PopupCharacterCombine::OnSellConfirm(bool result) {
    if (!result) return;
    const List<Shared<Character>> heroes = Materials();
    if (heroes.empty()) return;
    const auto design = heroes.front()->getDesignData();
    const auto job = design ? Tables().GetDesignCharacterJob(design->_job) : nullptr;
    const auto grade = job ? Tables().GetDesignCharacterJobGrade(job->_jobGrade, 1) : nullptr;
    if (!grade) return;
    const auto combine = GachaManager::Instance().GetGachaCombine(grade->_jobGrade);
    SendRequest<WWWCombineCharacter>([&](auto& input) {
        input._gachaChangeId = combine ? combine->_changeId : 0;
        for (const auto& hero : heroes) {
            CombineCharacterParamInputData& material = input._listData.emplace_back();
            material._idx = hero->_idx;
            material._characterId = hero->_designId;
            material._grade = hero->_grade;
            material._level = hero->_level;
            // Sent as one byte, so levels from 0 to 255 keep their value.
            material._enchantLevel = static_cast<std::uint8_t>(hero->_enchantLevel);
        }
    });
}

void PopupCharacterCombine::ClearMaterialList() {
    for (const auto& card : _listMaterialCard) {
        if (card) card->setCard(nullptr, CardType::Character_Combine_Seleted);
    }
    // The cards are emptied before the selection is released, and the two calls after it redraw
    // slots and texts from what the selection then holds.
    _listScript->releaseSeletedCard();
    UpdateSelectCharacter();
    UpdateMaterialInfo();
}

void PopupCharacterCombine::OnCombined() {
    // Releasing the selection takes the spent materials out one by one through `SelectCharacter`, and taking out the
    // last shows all eight slots; after a combination the slots that the entry hid stay hidden until the next first
    // material is chosen.
    const int shownSlots =
        _listMaterialCard.CountIf([](const auto& card) { return card && card->GetNode().IsActive(); });
    _listScript->UpdateViewList(false, false, DeploySkip{.isDeploySkip = true});
    _listScript->onSortAndFilter(CharacterFilter::max, true, true);
    ClearMaterialList();
    // Puts back the count taken at the top: with four cards active on entry, indices 0 to 3 show
    // and the rest hide.
    ShowSlots(shownSlots);
}

// Any roster change restarts the popup, whichever hero it concerns. Nothing after `CloseNow` uses
// a member of this instance.
void PopupCharacterCombine::OnCharacterChanged(std::int64_t) {
    CloseNow();
    Popups().Show<PopupCharacterCombine>().InitPopup();
}
