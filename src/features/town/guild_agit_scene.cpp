/*
 * Draws a guild's hall and turns taps in it into requests, popups and scene changes. InitScene has
 * to run first: it builds the layout and keeps handles to its parts, which EnterScene then fills
 * from the hall record. Picking a plot goes through one shared state, the select mode with its
 * facility number: SetSelectMode stores it and redraws the markers, and SelectPosition uses it and
 * then clears it. CheckMyAgit tells the own hall from another guild's, and is asked both when
 * parts are shown and when some of the buttons are pressed.
 */
#include "features/town/guild_agit_scene.h"

#include "design/core/battle/battle_type.h"
#include "features/guild/popup_guild_agit_emblem_change.h"

#include "design/core/battle/design_skill.h"
#include "design/feature/town/design_agit_facility.h"
#include "design/feature/town/design_town.h"
#include "design/table_manager.h"
#include "features/guild/guild_endpoints.h"
#include "features/guild/guild_hall_endpoints.h"
#include "features/guild/popup_guild_agit_office.h"
#include "features/guild/popup_guild_facility_support_ranking.h"
#include "features/modes/library_manager.h"
#include "foundation/option.h"
#include "foundation/texts.h"
#include "foundation/util.h"
#include "state/agit.h"
#include "state/game_data.h"
#include "ui/design_icons.h"
#include "ui/messages/instance_msg.h"
#include "ui/messages/msg_box.h"
#include "ui/popup/popup_manager.h"

REGISTER_SCENE("GuildAgit", GuildAgitScene);

namespace {

constexpr int kTextHallChanged = 53730;

// Null when the tables have no row for the hall's level, so callers test it before reading a slot
// limit or an image.
Shared<DesignTownData> HallRow() { return Tables().GetTown(GuildAgitScene::Hall()._data->_level); }

bool IsOwner() { return GuildAgitScene::Hall()._position == GuildPosition::owner; }

}  // namespace

Agit& GuildAgitScene::Hall() { return *GameData::Instance()._agit; }

GuildAgitScene* GuildAgitScene::Current() { return SceneDirector::GetCurScene<GuildAgitScene>(); }

// The cast drops the fraction, so 0.459 reads 45% and 0.999 still reads 99%.
std::string GuildAgitScene::BuildPercent(float share) { return Format("{0}%", static_cast<int>(share * 100)); }

// A slot without a facility counts as not flipped. Any direction other than 0 is flipped, the same
// test that UpdateFacilityList makes for the icon.
bool GuildAgitScene::IsFlipped(std::int16_t slot) const {
    const auto facility = GuildAgitScene::Hall().GetFacility(slot);
    return facility && facility->_direction != 0;
}

void GuildAgitScene::InitScene() {
    InitSceneStart();
    _agitRoot = Instantiate("GuildAgit/Prefab_GuildAgitScene", &Root());
    Node& hall = *_agitRoot;
    Node& emblem = Instantiate("Prefab/Object/Prefab_GuildAgitEmblem", &hall.Find("UI/AgitTopInfo/AgitEmblemPosition"));
    _guildAgitEmblem = emblem;
    _guildName = hall.Find<Label>("UI/AgitTopInfo/GuildName/Label");
    _guildAgitBtn = hall.Find<Button>("BackgroundRoot/Agit/GuildAgitFacility");
    _guildAgitImg = hall.Find<Sprite>("BackgroundRoot/Agit/GuildAgitFacility/Img");
    _guildMedal = hall.Find<Label>("UI/AgitTopInfo/Medal/Count");
    _agitSkillBuff = hall.Find("UI/AgitTopInfo/Buff");
    _formExtend = hall.Find("BackgroundRoot/Agit/Extend");
    _cancelSelect = hall.Find("BackgroundRoot/CancelSelect");
    ReadPositions(hall.Find("BackgroundRoot/Agit/FacilityPosition"));
    _editorModeForm = hall.Find("UI/EditorMode");
    // Only a first answer: CheckOtherGuildAgit, called at the end, hides the form again in another
    // guild's hall.
    _editorModeForm->SetActive(IsOwner());
    UpdateEditorMode(static_cast<EditorMode>(Option::GetOption(Option::OptionType::GuildAgitEditorMode, 0)));
    SetSelectMode(SelectMode::None, 0);
    CheckOtherGuildAgit();
}

void GuildAgitScene::CheckOtherGuildAgit() {
    const bool isOwn = GuildAgitScene::Hall().CheckMyAgit();
    // This only narrows what InitScene decided: a form already hidden stays hidden, so looking at
    // the own hall does not by itself bring up the editor switch.
    if (_editorModeForm && _editorModeForm->IsActive()) _editorModeForm->SetActive(isOwn);
    View(*_agitRoot).Show("UI/AgitTopInfo/Medal", isOwn);
    View(*_agitRoot).Show("UI/AgitMenus", isOwn);
    if (_agitSkillBuff) _agitSkillBuff->SetActive(isOwn);
}

void GuildAgitScene::EnterScene() {
    SceneDirector::BuildButtonMessage(Root(), this, &GuildAgitScene::Message);
    UpdateFacilityList();
    UpdateAgitInfo();
    UpdateMoneyInfo();
    EnterSceneEnd();
}

// Clears the hall and builds its plots again, so it can be called after any change. Slots above
// the hall row's limit get nothing: with a limit of 5, slot 6 has neither a card nor a free plot.
// Without a hall row no plot is put back.
void GuildAgitScene::UpdateFacilityList() {
    const auto row = HallRow();
    DestroyObjects(true);
    const Agit& hall = GuildAgitScene::Hall();
    for (const auto& [slot, position] : _facilityPosList) {
        if (!position || !row || slot > row->_maxFacility) continue;
        const auto facility = hall.GetFacility(slot);
        // A record with an index below 1 counts as an empty slot, just as a missing one does, and
        // gets a free plot.
        if (!facility || facility->_idx < 1) {
            AddBuildBase(*position, this);
            continue;
        }
        Node& card = Instantiate("Prefab/Object/Prefab_FacilityAgitCard", position.Get());
        // UpdateFacilityState finds the card by this name, so it must be set before the call
        // below.
        card.SetName(Format("{0}", slot));
        if (const auto design = Tables().GetAgitFacility(facility->_facilityId)) {
            Sprite& icon = card.Find<Sprite>("Icon");
            SetIcon(*design, icon);
            icon.SetFlip(facility->_direction != 0);
            View(card).SetText("Name/Label", Tables().String(design->_name));
        }
        _facilityList.Add(card);
        card.Add<FacilityMenu>().Init(FacilityMenu::Type::Agit);
        UpdateFacilityState(slot);
    }
    // Hall rows count from 101, so row 103 gives two opened levels.
    if (row) ShowOverlays(OpenedLevels(row->_index));
}

// Refreshes one card in place without rebuilding the list, and leaves quietly when the slot is
// empty or has no card. An active facility is measured by _timeActive, any other by _timeLimit; in
// both cases Delete appears as soon as that time is reached.
void GuildAgitScene::UpdateFacilityState(std::int16_t slot) {
    const auto facility = GuildAgitScene::Hall().GetFacility(slot);
    if (!facility || facility->_idx < 1) return;
    const Handle<Node>* position = _facilityPosList.Find(slot);
    Node* card = position && *position ? (*position)->TryFind(Format("{0}", slot)) : nullptr;
    if (!card) return;
    const View view(*card);
    const DateTime now = Util::GetCurrentTime();
    if (facility->_isActive) {
        view.Hide("NowMaking");
        view.Show("Delete", (facility->_timeActive - now).TotalMilliseconds() <= 0);
        return;
    }
    view.Show("NowMaking");
    view.Show("Delete", (facility->_timeLimit - now).TotalMilliseconds() <= 0);
    view.SetText("NowMaking/Progress/Label", BuildPercent(GuildAgitScene::Hall().GetFacilityBuildPercent(slot)));
}

void GuildAgitScene::UpdateAgitInfo() {
    UpdateGuildAgitEmblem(_guildAgitEmblem.Get());
    if (_guildName) _guildName->SetText(GuildAgitScene::Hall()._dataGuild->_guildName);
    if (const auto row = HallRow(); row && _guildAgitImg) {
        SetIcon(*row, *_guildAgitImg);
        if (_guildAgitBtn) _guildAgitBtn->SetNormalSprite(row->_image);
    }
    UpdateAgitSkillBuff();
}

void GuildAgitScene::UpdateMoneyInfo() {
    if (_guildMedal) _guildMedal->SetText(Format("{0:N0}", GuildAgitScene::Hall()._dataGuild->_accumMedal));
}

void GuildAgitScene::UpdateAgitSkillBuff() {
    if (!_agitSkillBuff) return;
    const auto skills = GuildAgitScene::Hall().GetActiveSkillList(BattleType::Battle_None, {});
    _agitSkillBuff->SetActive(!skills.empty());
    if (!skills.empty()) View(*_agitSkillBuff).SetText("Label", Format("{0}", skills.Count()));
}

// Applies the mode without saving it. Message does the saving, so InitScene can pass the stored
// value through here without writing it back. The mode is static and outlives the scene object.
void GuildAgitScene::UpdateEditorMode(EditorMode mode) {
    _editorMode = mode;
    ShowEditorForm(mode);
}

// The number depends on the mode: for a move it is the slot the facility stands on, for a build it
// is passed on as what to build. SelectPosition reads it later.
void GuildAgitScene::SetSelectMode(SelectMode mode, int facility) {
    _selectMode = mode;
    _selectFacility = facility;
    const auto row = HallRow();
    // A build marks only slots that have no facility record, while a move marks occupied ones too.
    // Without a hall row the slot limit is 0.
    ShowMarkers(
        mode != SelectMode::None, row ? row->_maxFacility : std::int16_t{0},
        [mode](std::int16_t slot) -> bool {
            return mode != SelectMode::BuildSelect || GuildAgitScene::Hall().GetFacility(slot) == nullptr;
        },
        FacilitySelect::Type::Agit);
}

void GuildAgitScene::SelectPosition(std::int16_t slot) {
    const int guildId = GuildAgitScene::Hall()._data->_guildId;
    // Choosing the slot the facility already stands on sends nothing and just ends the pick.
    if (_selectMode == SelectMode::MoveSelect && slot != static_cast<std::int16_t>(_selectFacility)) {
        const auto from = static_cast<std::int16_t>(_selectFacility);
        const auto moved = GuildAgitScene::Hall().GetFacility(from);
        SendRequest<WWWAgitFacilityMove>([&](auto& input) {
            input._guildId = guildId;
            input._beforeSlot = from;
            input._afterSlot = slot;
            // The direction is sent along as it is, so a move does not turn the facility. 0 is
            // used when the record is gone.
            input._direction = moved ? moved->_direction : 0;
        });
    } else if (_selectMode == SelectMode::BuildSelect) {
        WWWAgitFacilityBuild::Send(slot, _selectFacility);
    }
    // Has to come last: it sets _selectFacility to 0, and both requests above need the old value.
    SetSelectMode(SelectMode::None, 0);
}

void GuildAgitScene::SelectEmpty(Button& button) {
    if (!GuildAgitScene::Hall().CheckMyAgit()) return ToastTop(Texts::kOtherGuildHall);
    // A slot of 0 or less opens no shop.
    if (const std::int16_t slot = SlotOfBase(button); slot > 0)
        Popups().Show<PopupGuildAgitFacilityShop>().InitPopup(slot);
}

// While a plot is being picked, a button that arrives here only cancels the pick. Its own action
// takes another press.
void GuildAgitScene::Message(Button& button) {
    if (_selectMode != SelectMode::None) return SetSelectMode(SelectMode::None, 0);
    const std::string& name = button.Name();
    const bool isOwn = GuildAgitScene::Hall().CheckMyAgit();
    if (name == "Close") {
        using enum SceneDirector::LoadingType;
        // The way out depends on ids in shared state: the fragment event is asked first, then the
        // library, and the world is the answer when both are below 1.
        if (GameData::Instance()._dimensionFragmentEventID >= 1)
            return SceneDirector::ChangeScene("DimensionFragment", Normal);
        if (LibraryManager::Instance()._libraryId >= 1) return SceneDirector::ChangeScene("Library", Normal);
        return SceneDirector::ChangeScene("World", Normal);
    }
    if (name == "GuildAgitFacility") {
        if (!isOwn) return ToastTop(Texts::kOtherGuildHall);
        return Popups().Show<PopupGuildAgitOffice>().InitPopup();
    }
    if (name == "Build") {
        if (!isOwn) return ToastTop(Texts::kOtherGuildHall);
        // Opened from here the shop is tied to no plot, hence kNoSlot; SelectEmpty passes the slot
        // that was tapped.
        return Popups().Show<PopupGuildAgitFacilityShop>().InitPopup(PopupGuildAgitFacilityShop::kNoSlot);
    }
    if (name == "Ranking") return Popups().Show<PopupGuildFacilitySupportRanking>().InitPopup();
    if (name == "Shop") return SceneDirector::ChangeScene("ShopAgit", SceneDirector::LoadingType::FadeEffect);
    if (name == "Buff") return Popups().Show<PopupGuildAgitBuffList>().InitPopup(BattleType::Battle_None, {});
    if (name == "On" || name == "Off") {
        const Node* parent = button.GetNode().Parent();
        // Buttons called On or Off under any other parent are ignored.
        if (!parent || parent->Name() != "EditorMode") return;
        // The button's name is the state being left, so pressing On stores Off.
        const EditorMode mode = name == "On" ? EditorMode::Off : EditorMode::On;
        Option::SetOption(Option::OptionType::GuildAgitEditorMode, static_cast<int>(mode));
        UpdateEditorMode(mode);
    }
}

// Goes back one step at a time: a pick is cancelled first, and only the next press leaves the
// hall. Leaving clicks the Close button, which keeps the choice of the next scene in one place.
// The result is true in each case, even when there is no Close button.
bool GuildAgitScene::AndroidBackButton() {
    if (_selectMode != SelectMode::None) {
        SetSelectMode(SelectMode::None, 0);
    } else if (_agitRoot) {
        if (Button* close = _agitRoot->TryFind<Button>("UI/AgitTopInfo/Close")) close->Click();
    }
    return true;
}

void GuildAgitScene::AgitChangeInfo() {
    MsgBox::Tell(kTextHallChanged, [] {
        // The current guild is set to the player's own before the scene is loaded again, so the
        // new scene starts from that id.
        GuildAgitScene::Hall()._curGuildID = GameData::Instance()._guildId;
        SceneDirector::ChangeScene("GuildAgit", SceneDirector::LoadingType::Normal);
    });
}
