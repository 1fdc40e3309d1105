/*
 * Builds and runs the town screen, for the own town or for the visited one during an expedition.
 * `InitScene` finds the nodes once, and `EnterScene` connects the buttons and fills in what the
 * state holds. The update methods read the inventory and the account afresh, so they can be called
 * again after a change. Taps arrive by button name in `Message` or, while a slot is being picked,
 * end in `SelectPosition`, which sends the request. The warning bubble is driven each frame.
 */
#include "features/town/town_scene.h"

#include "app/scene_director.h"
#include "design/core/heroes/lord/design_honor.h"
#include "design/feature/town/design_facility.h"
#include "design/feature/town/design_facility_image.h"
#include "design/feature/town/design_facility_state.h"
#include "design/feature/town/design_npc.h"
#include "design/feature/town/design_production.h"
#include "design/feature/town/design_town.h"
#include "design/feature/town/design_town_thema.h"
#include "design/table_manager.h"
#include "features/town/facility_endpoints.h"
#include "features/town/facility_menu.h"
#include "features/town/popup_facility_shop.h"
#include "features/town/popup_town_level_up.h"
#include "features/town/town_economy.h"
#include "features/town/town_growth.h"
#include "features/town/town_kinds.h"
#include "features/tutorial/tutorial.h"
#include "foundation/option.h"
#include "foundation/texts.h"
#include "foundation/util.h"
#include "model/item.h"
#include "state/expedition_info.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "state/records/industry.h"
#include "state/records/town.h"
#include "ui/cards/cards.h"
#include "ui/design_icons.h"
#include "ui/messages/instance_input.h"
#include "ui/messages/instance_msg.h"
#include "ui/popup/popup_manager.h"

REGISTER_SCENE("Town", TownScene);

namespace {

using namespace TownKinds;

constexpr int kTextPickBuildSlot = 65515;
constexpr int kTextPickMoveSlot = 65516;
constexpr float kWarningSeconds = 3;
constexpr float kAdviserChangeTime = 5;
constexpr int kWarnedStateIndex = 5;

bool IsVisit() { return GameData::Instance().IsExpedition(); }

// The flag chooses between the visited town and the own one, so callers needn't know which is on
// screen.
Shared<TownState> ShownTown() { return Inventory::Instance().GetTownState(IsVisit()); }

/// The level row of the town that the scene shows.
Shared<DesignTownData> ShownTownRow() { return Tables().GetTown(ShownTown()->_townId); }

// The limit is inclusive: with a maximum of 6, slot 6 is usable and slot 7 isn't. Without a level
// row no slot is.
bool IsUsable(std::int16_t slot, const DesignTownData* row) { return row && slot <= row->_maxFacility; }

}  // namespace

TownScene* TownScene::Current() { return SceneDirector::GetCurScene<TownScene>(); }

// Any direction other than 0 counts as flipped, the same test that the facility cards use.
bool TownScene::IsFlipped(std::int16_t slot) const {
    return Inventory::Instance().GetTownFacility(slot)->_direction != 0;
}

void TownScene::InitScene() {
    InitSceneStart();
    _townRoot = Instantiate("Town/Prefab_TownScene", &Root());
    Node& town = *_townRoot;
    _townIcon = town.Find<Sprite>("UI/TownTopInfo/TownIcon");
    _townName = town.Find<Label>("UI/TownTopInfo/TownName/Label");
    _moneyLabel = town.Find<Label>("UI/Money/Count");
    _cashLabel = town.Find<Label>("UI/Cash/Count");
    ReadPositions(town.Find("BackgroundRoot/Town/FacilityPosition"));

    // Runs before `UpdateNPC` below, which already reads the shortage list through
    // `UpdateWarning`.
    TownEconomy::Calculation();

    _warningRoot = town.Find("UI/Warning");
    _warning = town.Find<Label>("UI/Warning/Msg");
    _warningBack = town.Find<Button>("UI/Warning/Msg/MsgBtn");
    // Hiding the root also stops the cycle, since `UpdateWarning` returns while the root is
    // inactive. It must come before `UpdateNPC`, or the own town's warnings would be drawn on a
    // visit.
    if (IsVisit()) _warningRoot->SetActive(false);
    UpdateNPC();

    _extendAble = town.Find("UI/TownMenus/Extend/New");
    _buildMsg = town.Find("UI/BuildMessage");
    _buildMsgLabel = town.Find<Label>("UI/BuildMessage/Label");
    _formExtend = town.Find("BackgroundRoot/Town/Extend");
    _cancelSelect = town.Find("BackgroundRoot/CancelSelect");
    town.Find("UI/TownMenus/Thema").SetActive(Tables().EnableTownThema());

    _editorModeForm = town.Find("UI/EditorMode");
    UpdateEditorMode(static_cast<EditorMode>(Option::GetOption(Option::OptionType::TownEditorMode, 0)));
    // Starts with no picking under way and hides the prompt and markers, so the nodes above must
    // have been found already.
    SetSelectMode(SelectMode::None, 0);
}

void TownScene::EnterScene() {
    SceneDirector::BuildButtonMessage(Root(), this, &TownScene::Message);
    if (!IsVisit()) {
        Tutorial::SendTutorial(TutorialGroup::Town);
        // The guide goes first; the warning tutorial is tried only when the guide's check gives
        // false.
        if (!Tutorial::CheckTutorial(TutorialGroup::TownGuide)) {
            const bool isWarned = TownEconomy::ShortageFacilityList().Any(
                [](const auto& state) { return state && state->_index >= kWarnedStateIndex; });
            if (isWarned) Tutorial::CheckTutorial(TutorialGroup::TownWarning);
        }
    }
    GameData& account = GameData::Instance();
    // The flag is taken and cleared in one step, so the ranking reopens once after the return and
    // not on each later entry.
    if (std::exchange(account._isOtherWorldFromIncomeRanking, false)) {
        ExpeditionInfo& visit = *account._expeditionInfo;
        // All three flags are dropped before the updates below, which ask whether this is a visit.
        if (visit._isExpeditionChange)
            visit._isExpeditionExit = visit._isExpeditionChange = visit._isExpedition = false;
        Popups().Show(PopupType::IncomeRanking);
    }
    UpdateFacilityList();
    UpdateTownInfo();
    UpdatePubNew();
    UpdateExtendAble();
    UpdateMoneyInfo();
    UpdateThema();
    EnterSceneEnd();
}

// Rebuilds every card from nothing, so it is right after a build, a move or a change of level
// alike. Without a level row the slots stay empty.
void TownScene::UpdateFacilityList() {
    const auto row = ShownTownRow();
    DestroyObjects(false);
    // The old mark belonged to a card that has just been destroyed. `AddFacilityCard` sets it
    // again if the pub stands on a usable slot.
    _formPubNew = {};
    for (const auto& [slot, position] : _facilityPosList) {
        if (!position || !IsUsable(slot, row.Get())) continue;
        const auto facility = Inventory::Instance().GetTownFacility(slot);
        // A free slot still has a record; an `_idx` below 1 is what marks it as free.
        if (facility->_idx < 1) {
            AddBuildBase(*position, this);
        } else {
            AddFacilityCard(*position, slot);
        }
    }
    // Rows count from 1 and overlays from 0, so row 3 asks for overlay 2.
    if (row) ShowOverlays(row->_index - 1);
    UpdatePubNew();
}

void TownScene::AddFacilityCard(Node& position, std::int16_t slot) {
    const auto facility = Inventory::Instance().GetTownFacility(slot);
    Node& card = Instantiate("Prefab/Object/Prefab_FacilityTownCard", &position);
    card.SetName(Format("{0}", slot));
    const View view(card);
    Sprite& icon = card.Find<Sprite>("Icon");
    SetTownThema(*facility, icon);
    icon.SetFlip(facility->_direction != 0);
    // The picture and name follow the facility's theme, while the type and reward below follow its
    // design. Without an image row only the level is written.
    const auto look = Tables().GetFacilityImage(facility->GetThemaId());
    const std::string level = Format(Tables().String(Texts::kLevel), facility->_level);
    view.SetText("Name/Label", look ? Format("{0} {1}", level, Tables().String(look->_name)) : level);

    const auto pub = Tables().GetFacilityPub();
    // Only the pub's mark is remembered. The next line hides the mark on this card whatever it is,
    // and `UpdatePubNew` turns the pub's on again if needed.
    if (pub && facility->_facilityId == pub->_index) _formPubNew = card.Find("New");
    view.Hide("New");
    const auto design = facility->GetDesignFacility();
    // A missing design row gives type 0, which lies outside the special range of 6 to 7.
    const int type = design ? design->_type : 0;
    if (IsSpecial(type)) {
        view.Show("NoVisitor", !TownEconomy::MyTown::IsActiveFacilitySpecial(*design));
    } else if (type == DesignFacilityData::kAlchemyType) {
        view.Show("NotWorking", Inventory::Instance().CheckFacilityAlchemyWorking(facility->_facilityId));
    } else {
        view.Hide("NoVisitor");
        view.Hide("NotWorking");
    }

    Node& reward = view.Show("Reward", facility->_profit != 0);
    if (facility->_profit != 0) {
        Node& holder = reward.Find("IconPosition");
        holder.DestroyChildren();
        int itemId = design ? design->_rewardItemType : 0;
        // For this type `_period` holds the id of a production row, and the reward is the item
        // which that row makes, not the design's reward item.
        if (type == DesignFacilityData::kAlchemyType) {
            const auto production = Tables().GetProduction(ToInt32(facility->_period));
            itemId = production ? production->_productionItem : 0;
        }
        // With no item id a blank item is shown, so a facility with profit still gets a reward
        // card.
        auto item = itemId != 0 ? DisplayItem(itemId, facility->_profit) : MakeShared<Item>();
        item->_isCondition = true;
        ItemCard& shown = ShowItemCard(holder, item, CardType::Item_Normal);
        // The reward is only a picture here; its touch boxes are switched off so that they don't
        // take taps meant for the facility.
        for (TouchBox* box : shown.GetNode().GetAllInChildren<TouchBox>()) box->SetEnabled(false);
    }
    _facilityList.Add(card);
    card.Add<FacilityMenu>().Init(FacilityMenu::Type::Town);
}

void TownScene::UpdateTownInfo() {
    const auto town = ShownTown();
    const auto row = Tables().GetTown(town->_townId);
    if (row && _townIcon) SetIcon(*row, *_townIcon);
    // A name given by the player wins. An unnamed town shows the name of its level, and stays
    // blank if there is no level row either.
    if (_townName) _townName->SetText(town->_townName.empty() && row ? Tables().String(row->_name) : town->_townName);
}

void TownScene::UpdatePubNew() {
    // The handle is empty when no pub stands in the town, and a visited town never shows the mark.
    if (_formPubNew) _formPubNew->SetActive(!IsVisit() && Inventory::Instance().isPubUpdate());
}

void TownScene::UpdateExtendAble() {
    if (!_extendAble) return;
    // `ExtendAble` judges the own town, so the mark is kept off during a visit. The tutorial is
    // checked only while the mark is visible.
    const bool isShown = !IsVisit() && ExtendAble();
    _extendAble->SetActive(isShown);
    if (isShown) Tutorial::CheckTutorial(TutorialGroup::TownExtendAble);
}

void TownScene::UpdateMoneyInfo() {
    const GameData& account = GameData::Instance();
    if (_moneyLabel) _moneyLabel->SetText(Format("{0:N0}", account._gold()));
    // Cash and event cash are shown as one amount, added in 64 bits, just as `HasItems` counts
    // them: 300 and 250 show as 550.
    if (_cashLabel) _cashLabel->SetText(Format("{0:N0}", static_cast<std::int64_t>(account.cash) + account.eventCash));
}

// Shows one shortage at a time for `kWarningSeconds`, then moves to the next and starts over after
// the last. Runs every frame and also directly from `UpdateNPC`.
void TownScene::UpdateWarning() {
    if (!_warning || !_warningRoot || !_warningRoot->IsActiveInHierarchy()) return;
    const auto& shortages = TownEconomy::ShortageFacilityList();
    Node& label = _warning->GetNode();
    if (shortages.empty()) {
        // The index and time go back to 0, so the next shortage to appear starts the cycle from
        // the first entry with its full time.
        if (label.IsActive()) label.SetActive(false);
        _warningIndex = 0;
        _warningTime = 0;
        return;
    }
    _warningTime += Time().delta;
    // Undoes the hiding at the end of the previous entry's time, so the bubble goes off and on
    // again between two entries.
    label.SetActive(true);
    // The map shrinks when a shortage ends; an index past its end draws nothing until the warning's time is up.
    if (_warningIndex < shortages.Count()) {
        const auto& [facilityId, state] = shortages.AtPosition(_warningIndex);
        const auto npc = Tables().GetNpc(Inventory::Instance().GetTownState(false)->_curNpc);
        // Without an adviser, a state or a fitting description the text becomes empty, and
        // `Message` then opens nothing on a tap.
        const int textId = npc && state ? npc->FindFacilityStateDescription(state->_index) : 0;
        const auto facility = Tables().GetFacility(facilityId);
        _warning->SetText(textId != 0
                              ? Format(Tables().String(textId), facility ? Tables().String(facility->_name) : "")
                              : std::string());
        if (state && _warningBack) {
            // Both the sprite and the button's normal sprite are set, so the button doesn't fall
            // back to the former state's image.
            _warningBack->Find<Sprite>("").SetSprite(state->_stateFolder + state->_stateAtlas, state->_stateImage);
            _warningBack->SetNormalSprite(state->_stateImage);
        }
    }
    if (_warningTime >= kWarningSeconds) {
        _warningTime = 0;
        label.SetActive(false);
        // With three shortages the index runs 0, 1, 2; the next step gives 3, which is not below
        // the count, and returns to 0.
        if (++_warningIndex >= shortages.Count()) _warningIndex = 0;
    }
}

void TownScene::UpdateNPC() {
    const auto npc = Tables().GetNpc(Inventory::Instance().GetTownState(false)->_curNpc);
    if (npc && _warningRoot) {
        if (auto* portrait = _warningRoot->TryFind<Sprite>("NPC/NPC"))
            portrait->SetSprite(npc->_miniFolder + npc->_miniAtlas, npc->_image);
    }
    // This exceeds `kWarningSeconds`, so if there are shortages the call below draws the current
    // entry, ends its time at once and steps on. The next frame starts the following entry with
    // the new adviser's words and a fresh timer.
    _warningTime = kAdviserChangeTime;
    UpdateWarning();
}

void TownScene::UpdateEditorMode(EditorMode mode) {
    // The mode is static, so facility cards can read it without the scene; the form is changed to
    // match.
    _editorMode = mode;
    ShowEditorForm(mode);
}

// The single place where picking begins and ends. The meaning of `facility` depends on the mode: a
// facility id for a build, the slot it leaves for a move, and 0 for none.
void TownScene::SetSelectMode(SelectMode mode, int facility) {
    _selectMode = mode;
    _selectFacility = facility;
    const bool isSelecting = mode != SelectMode::None;
    if (_buildMsg) _buildMsg->SetActive(isSelecting);
    if (isSelecting && _buildMsgLabel)
        _buildMsgLabel->SetText(
            Tables().String(mode == SelectMode::BuildSelect ? kTextPickBuildSlot : kTextPickMoveSlot));
    const auto row = ShownTownRow();
    ShowMarkers(
        isSelecting, row ? row->_maxFacility : std::int16_t{0},
        [mode](std::int16_t slot) {
            // A build may only go to a free slot, while a move offers occupied slots too.
            return mode != SelectMode::BuildSelect || Inventory::Instance().GetTownFacility(slot)->_idx == 0;
        },
        FacilitySelect::Type::Town);
}

void TownScene::SelectPosition(std::int16_t slot) {
    if (_selectMode == SelectMode::MoveSelect) {
        const auto from = static_cast<std::int16_t>(_selectFacility);
        // Picking the slot that the facility already stands on sends nothing and just ends the
        // picking.
        if (slot != from) {
            SendRequest<WWWFacilityMove>([&](auto& input) {
                input._beforeSlot = from;
                input._afterSlot = slot;
            });
        }
    } else if (_selectMode == SelectMode::BuildSelect) {
        SendBuild(slot);
    }
    // Comes last because both branches still need `_selectFacility`, which this sets to 0.
    SetSelectMode(SelectMode::None, 0);
}

void TownScene::SendBuild(std::int16_t slot) {
    const int facilityId = _selectFacility;
    SendRequest<WWWBuildFacility>([&](auto& input) {
        // A new facility has no id of its own yet, so it goes out as 0, with level 1.
        input._data._idx = 0;
        input._data._slot = slot;
        input._data._level = 1;
        input._data._facilityId = facilityId;
    });
}

void TownScene::SelectEmpty(Button& button) {
    if (IsVisit()) return;
    Popups().Show<PopupFacilityShop>().InitPopup(SlotOfBase(button));
}

void TownScene::Message(Button& button) {
    // While a slot is being picked, a tap on any button only cancels the picking; a second tap is
    // needed for the button's own action.
    if (_selectMode != SelectMode::None) return SetSelectMode(SelectMode::None, 0);
    const std::string& name = button.Name();
    const bool isVisit = IsVisit();
    if (name == "Close") return SceneDirector::ChangeScene("World", SceneDirector::LoadingType::Fade);
    if (name == "MsgBtn") {
        // For a few seconds after a shortage has ended the bubble still shows it, and the index lies past the end of
        // the map: reading a key there would throw, so a tap then opens nothing.
        if (_warning && !_warning->Text().empty() && _warningIndex < TownEconomy::ShortageFacilityList().Count())
            Popups().Show<PopupFacilitySelect>().InitPopup(
                TownEconomy::ShortageFacilityList().AtPosition(_warningIndex).key);
        return;
    }
    if (name == "NPC") return void(Popups().Show(PopupType::NpcSetting));
    if (name == "On" || name == "Off") {
        const Node* parent = button.GetNode().Parent();
        // On and Off are such general names that the parent is checked too, and buttons of that
        // name elsewhere are ignored.
        if (!parent || parent->Name() != "EditorMode") return;
        // The button names the present mode, not the wanted one: tapping On switches the editor
        // off.
        const EditorMode mode = name == "On" ? EditorMode::Off : EditorMode::On;
        Option::SetOption(Option::OptionType::TownEditorMode, static_cast<int>(mode));
        return UpdateEditorMode(mode);
    }
    // Kept because the request is sent later, from `OnSubmitTownName`, which passes this button
    // along.
    if (name == "NameChage") _changeTownNameBtn = button;
    // These must match the node names in the prefab letter for letter. Any other name that gets
    // this far is ignored, and on a visit the listed ones only show a message.
    static const List<std::string> kOwnTownOnly{"Infomation", "Character", "Extend", "NameChage",
                                                "Build",      "Thema",     "Ranking"};
    if (!kOwnTownOnly.Contains(name)) return;
    if (isVisit) return ToastTop(Texts::kOtherLords);
    if (name == "Infomation") Popups().Show(PopupType::TownStatInfo);
    if (name == "Character") Popups().Show(PopupType::TownCharacter);
    if (name == "Extend") {
        // Only the last level closes this way. The popup opens even when the conditions in
        // `ExtendAble` aren't met.
        if (Inventory::Instance().GetTownState(false)->_townId < Tables().GetLastTownId())
            Popups().Show<PopupTownLevelUp>().InitPopup();
        else
            ToastCenter(Texts::kCannotExtend);
    }
    if (name == "NameChage") {
        InstanceInput& input = InstanceInput::Instance();
        input.Reset();
        // The same limit as the cut in `OnSubmitTownName`.
        input.GetInput().SetCharacterLimit(TownGrowth::kNameLength);
        input.SetOnSubmit(this, &TownScene::OnSubmitTownName);
        input.Select();
    }
    // No slot has been chosen here, which -1 stands for; a tap on a build base passes its slot
    // instead.
    if (name == "Build") Popups().Show<PopupFacilityShop>().InitPopup(-1);
    if (name == "Thema") Popups().Show(PopupType::ShopTownThema);
    if (name == "Ranking") Popups().Show(PopupType::IncomeRanking);
}

// Cancels the picking first. Otherwise it clicks the close button, so that leaving by key takes
// the same way as leaving by tap. The key counts as handled in either case.
bool TownScene::AndroidBackButton() {
    if (_selectMode != SelectMode::None) {
        SetSelectMode(SelectMode::None, 0);
    } else if (_townRoot) {
        if (Button* close = _townRoot->TryFind<Button>("UI/TownTopInfo/Close")) close->Click();
    }
    return true;
}

bool TownScene::BackKeyFadesIntoChain() const {
    // Has to name the same scene and loading type as the Close branch in `Message`, since that is
    // the change which the key sets off.
    return _selectMode == SelectMode::None && SceneDirector::FadesIntoChain("World", SceneDirector::LoadingType::Fade);
}
