/*
 * Closes many of the player's sanctums at once, picked by level. The choice is a bit mask, one per
 * world: bit 0 stands for all, bit n for level n. InitPopup reads the saved masks and takes the
 * sanctum list of the town's world, button presses change the mask in memory, and both closing and
 * confirming write it back. Confirm turns mask and list into sanctum ids, which stay in a member
 * because CloseChosen may run only after the player has answered a question.
 */
#include "features/essence/popup_other_sanctum_abandon.h"

#include "design/feature/essence/design_new_essence_production.h"
#include "design/table_manager.h"
#include "features/essence/new_essence_endpoints.h"
#include "foundation/option.h"
#include "foundation/texts.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "state/records/new_essence.h"
#include "state/records/other_world.h"
#include "ui/messages/instance_msg.h"
#include "ui/messages/msg_box.h"
#include "ui/popup/popup_manager.h"

namespace {

constexpr int kAllLevels = 0;
constexpr int kEveryBit = 4095;
constexpr int kEveryLevel = 2046;  // Bits 1 to 10.
constexpr int kTextAskNewOnes = 106287;

// Gives 0 when there is no town; ReadOptions and WriteOptions both pass over world 0, so a mask
// chosen then is not kept.
int TownWorld() {
    const auto town = Inventory::Instance().GetOtherTownParam();
    return town ? town->_worldId : 0;
}

}  // namespace

REGISTER_POPUP(PopupOtherSanctumAbandon);

// Returns the new mask and leaves storing it to the caller. A type past the last button changes
// nothing.
int PopupOtherSanctumAbandon::Toggle(int option, int type) {
    if (type > BUTTON_COUNT) return option;
    if (type == kAllLevels) return (option & 1) != 0 ? 0 : option | kEveryBit;
    // A single level changes what "all" means, so bit 0 goes first and comes back only when the
    // levels add up again: 2038 with type 3 becomes 2046, which is returned as 2047.
    option &= ~1;
    option ^= 1 << type;
    return option == kEveryLevel ? option | 1 : option;
}

// Expects text such as "3-14,5-2": world 3 with mask 14 (levels 1 to 3), world 5 with mask 2
// (level 1).
List<PopupOtherSanctumAbandon::SanctumAbandonData> PopupOtherSanctumAbandon::ReadOptions(std::string_view text) {
    List<SanctumAbandonData> options;
    for (const std::string& entry : Split(text, ',', EmptyPieces::Drop)) {
        const List<std::string> parts = Split(entry, '-');
        const auto worldId = parts.Count() == 2 ? TryParseInt(parts[0]) : std::nullopt;
        const auto option = parts.Count() == 2 ? TryParseInt(parts[1]) : std::nullopt;
        // A corrupted entry is passed over, and the others still count.
        if (!worldId || !option || *worldId == 0) continue;
        options.Add({*worldId, *option});
    }
    return options;
}

std::string PopupOtherSanctumAbandon::WriteOptions(const List<SanctumAbandonData>& options) {
    List<int> written;
    List<std::string> entries;
    for (const SanctumAbandonData& option : options) {
        // The first entry of a world wins: {3,14}, {0,2}, {3,6} is written as "3-14".
        if (option._worldId == 0 || written.Contains(option._worldId)) continue;
        written.Add(option._worldId);
        entries.Add(Format("{0}-{1}", option._worldId, option._option));
    }
    return Join(entries, ",");
}

List<std::int64_t> PopupOtherSanctumAbandon::Choose(const List<Shared<NewEssenceData>>& sanctums, int option,
                                                    int playerId) {
    List<std::int64_t> chosen;
    for (const auto& sanctum : sanctums) {
        const auto design = Tables().getNewEssenceProduction(sanctum->_essenceId);
        // A sanctum without a design counts as level 0, so only the bit for all picks it.
        const int level = design ? design->_level : 0;
        // The range is tested before the shift, which keeps a negative level from reaching it.
        // Mask 12 lets levels 2 and 3 through.
        if (level < 0 || level > BUTTON_COUNT || (option & (1 << level)) == 0) continue;
        const auto player = sanctum->GetEventEssenceUser(playerId);
        const bool isFinished = design && sanctum->_makeCount >= design->_makeCount;
        // A sanctum where the player still has a hero at work is kept until its productions are
        // used up.
        if (player && player->_charIdx >= 1 && !isFinished) continue;
        chosen.Add(sanctum->_idx);
    }
    return chosen;
}

void PopupOtherSanctumAbandon::InitPopup() {
    for (int key = 1; key <= BUTTON_COUNT; ++key) {
        // Button names count from 1 and bits from 0, so "Button4" is labelled "Lv. 3" and belongs
        // to bit 3. UpdateButtons and Message subtract the same 1.
        Button& button = Find<Button>(Format("Filter/Button{0}", key));
        if (key > 1) button.GetNode().Find<Label>("Label").SetText(Format("Lv. {0}", key - 1));
        _clearFilterList.Set(key, button);
    }
    _optionList = ReadOptions(Option::GetOption(Option::OptionType::SanctumAbandon, std::string_view()));
    const int worldId = TownWorld();
    _newEssenceDataList = Inventory::Instance().GetNewEssenceList(worldId);
    _currentSanctumOption = {};
    if (const int at = _optionList.FindIndex([&](const auto& each) { return each._worldId == worldId; }); at >= 0)
        _currentSanctumOption = _optionList[at];
    if (_currentSanctumOption._worldId < 1) _currentSanctumOption._worldId = worldId;
    UpdateButtons();
}

void PopupOtherSanctumAbandon::UpdateButtons() {
    for (const auto& [key, button] : _clearFilterList) {
        if (!button) continue;
        const bool isOn = (_currentSanctumOption._option & (1 << (key - 1))) != 0;
        button->SetNormalSprite(isOn ? "bigbt01-blue" : "bigbt01-gray");
    }
}

// Replaces or adds the entry of the current world only; the masks of other worlds are written back
// as they were read.
void PopupOtherSanctumAbandon::SaveOption() {
    const int at =
        _optionList.FindIndex([&](const auto& each) { return each._worldId == _currentSanctumOption._worldId; });
    if (at >= 0) {
        _optionList[at]._option = _currentSanctumOption._option;
    } else {
        _optionList.Add(_currentSanctumOption);
    }
    Option::SetOption(Option::OptionType::SanctumAbandon, WriteOptions(_optionList));
}

void PopupOtherSanctumAbandon::Confirm(Button& button) {
    // Saved ahead of the checks, so the choice is kept even when nothing can be closed.
    SaveOption();
    if (GameData::Instance().isItemFull(0)) return ToastCenter(Texts::kItemBoxFull);
    _reqSanctumIdxList = Choose(_newEssenceDataList, _currentSanctumOption._option, GameData::Instance()._userId);
    if (_reqSanctumIdxList.empty()) return ToastTop(Texts::kNoSanctum);
    const GameData& account = GameData::Instance();
    if (!_reqSanctumIdxList.Any([&](std::int64_t idx) { return account.GetSanctumNew(idx); }))
        return CloseChosen(&button);
    // The question is answered later, so the callback holds a handle to the button, not a
    // reference.
    Handle<Button> pressed = button;
    MsgBox::Ask(kTextAskNewOnes, WhileAlive([this, pressed] { CloseChosen(pressed.Get()); }));
}

void PopupOtherSanctumAbandon::CloseChosen(Button* button) {
    const int worldId = _currentSanctumOption._worldId;
    Inventory& inventory = Inventory::Instance();
    // The chosen sanctums go from the player's state before the request: a failed one brings them back only with
    // a later list of the held sanctums that still carries them. Their tiles are cleared by the answer.
    for (const std::int64_t idx : _reqSanctumIdxList) inventory.RemoveNewEssence(idx);
    SendRequest<WWWCloseNewEssenceMulti>(
        [&](auto& input) {
            input._worldId = worldId;
            input._newEssenceIdxList = _reqSanctumIdxList;
            for (const std::int64_t idx : _reqSanctumIdxList) {
                // Looked up by sanctum id, which still works after the removal above because the
                // tiles are untouched. A sanctum without a tile adds nothing, so the two lists
                // need not match by position.
                if (const auto tile = inventory.GetOtherWorldBySanctumIdx(idx, worldId))
                    input._tileIdxList.Add(tile->_idx);
            }
        },
        button);
}

void PopupOtherSanctumAbandon::Message(Button& button) {
    const std::string& name = button.Name();
    if (name == "Close") {
        SaveOption();
        return Close();
    }
    if (name == "OK") return Confirm(button);
    // The number starts after the six letters of "Button"; a name without one is ignored.
    if (name.find("Button") == std::string::npos || name.size() <= 6) return;
    const auto number = TryParseInt(std::string_view(name).substr(6));
    if (!number) return;
    _currentSanctumOption._option = Toggle(_currentSanctumOption._option, *number - 1);
    UpdateButtons();
}
