/*
 * Lets the player choose the hero who produces at an essence and previews the yield before
 * anything is sent. Taps in the list arrive at `SelectCharacter`, which sets or clears
 * `_infoCharacter`, and `UpdateCharacterInfo` redraws the whole panel from that field. `Setting`
 * then sends the choice in a deploy request that also carries the defenders, which it repeats from
 * the essence's record.
 */
#include "features/essence/popup_supplier_character.h"
#include "features/essence/essence_views.h"

#include "design/core/heroes/design_character_job.h"
#include "design/table_manager.h"
#include "features/essence/essence_endpoints.h"
#include "features/essence/essence_texts.h"
#include "features/heroes/hero_stat_rows.h"
#include "model/character.h"
#include "model/essence_production.h"
#include "state/inventory.h"
#include "state/records/essence.h"
#include "state/records/world.h"
#include "ui/cards/cards.h"
#include "ui/cards/lists/character_list.h"
#include "ui/messages/msg_box.h"
#include "ui/popup/popup_manager.h"

namespace {

constexpr int kTextCap = 102510;

}  // namespace

REGISTER_POPUP_WITH(PopupSupplierCharacter,
                    [](PopupSupplierCharacter& popup, const auto& words) { popup.InitPopup(EssenceOnArea(words)); });

void PopupSupplierCharacter::InitPopup(Shared<Essence> essence) {
    _essence = std::move(essence);
    if (!_essence) return CloseNow();
    // The list and the card's handler are made once; a later `InitPopup` on the same popup only
    // runs `init` on the list again.
    if (!_listScript) {
        _listScript = &AddObjectList<CharacterList>(Find("PositionCharacterList"));
        _listScript->GetNode().SetName("CharacterList");
        // The heroes' new marks show here, and those the player has seen go with the list.
        _listScript->_isCheckNewMark = true;
        CardIn<CharacterCard>(Find("Info/Card"))._btn->onClick.Set(this, [this](Button&) {
            if (_infoCharacter) _listScript->releaseSeletedCard(_infoCharacter->_idx);
        });
    }
    // The essence's own `_idx` is exempt from the skipping of deployed heroes, so that its present
    // producer can still be selected below.
    _listScript->init(CardType::Character_Essence_SelectItem, 5, 1,
                      [this](Button*, const Shared<BaseObject>& data) { SelectCharacter(data); },
                      {.isDeploySkip = true, .notSkipEssenceIdx = _essence->_idx});
    // Must be empty before the producer is selected, since `SelectCharacter` takes a hero who is
    // already held as a tap to let them go.
    _infoCharacter = nullptr;
    if (const std::int64_t producer = _essence->_owner._manager._mngSlot1; producer > 0)
        _listScript->SelectListFromObjectIdx(producer);
    // Draws the panel even when the essence has no producer and nothing was selected above.
    UpdateCharacterInfo();
}

void PopupSupplierCharacter::SelectCharacter(const Shared<BaseObject>& object) {
    Shared<Character> hero = object.As<Character>();
    // A second tap on the chosen hero lets them go.
    if (_infoCharacter && hero && _infoCharacter->_idx == hero->_idx) hero = nullptr;
    _infoCharacter = std::move(hero);
    UpdateCharacterInfo();
}

// Redraws everything from `_infoCharacter`. Without a hero, the job, stats and yield are emptied
// as well, so that no figures of the hero shown before remain.
void PopupSupplierCharacter::UpdateCharacterInfo() {
    const Shared<Character>& hero = _infoCharacter;
    Show("Info/NoHero", !hero);
    Show("Info/Yield", hero != nullptr);
    ShowHeroCard(Find("Info/Card"), hero, CardType::Character_Essence_Selected);
    if (!hero) {
        SetText("Info/Job", "");
        HideJobStatValues(Find("Info/Stat"));
        for (const char* label : {"Info/Yield/Period", "Info/Yield/Amount", "Info/Yield/Cap"}) SetText(label, "");
        return;
    }
    const auto job = hero->getDesignCharacterJob();
    SetText("Info/Job", job ? Tables().String(job->_name) : "");
    // The rows of a job of another kind show what they held.
    if (job && job->_type >= 1 && job->_type <= 3) ShowJobStats(Find("Info/Stat"), *hero);
    // The figures are an estimate for this hero at this essence; the essence's record is not asked
    // for its current production.
    const EssenceProduction production = EstimateEssenceProduction(hero, *_essence);
    SetText("Info/Yield/Period", Format(Tables().String(EssenceTexts::kPeriod), production.period));
    SetText("Info/Yield/Amount", Format(Tables().String(EssenceTexts::kAmount), production.count));
    SetText("Info/Yield/Cap", Format(Tables().String(kTextCap), production.cap));
}

// Sends the chosen producer, or none, for the area that holds the essence now.
void PopupSupplierCharacter::Setting(Button& button) {
    const auto area = Inventory::Instance().GetWorldByEssenceIdx(_essence->_idx);
    if (!area) return TellEssenceGone(kPartyScreens);
    SendRequest<WWWDeployEssence>(
        [&](auto& input) {
            input._worldIdx = area->_idx;
            input._worldId = area->_worldId;
            input._isManager = true;
            // The request has fields for the defenders too, so they are filled with the party from
            // the record; left out, they would not describe the party that stands there.
            for (int slot = 0; slot < EssenceOwner::kDefencerCount; ++slot) {
                input._isMon[slot] = _essence->_owner._defencer[slot]._isMon;
                input._defSlot[slot] = _essence->_owner._defencer[slot]._defSlot;
            }
            // Zero stands for no producer, matching `InitPopup`, which selects a hero only for a
            // value above zero.
            input._mngSlot1 = _infoCharacter ? _infoCharacter->_idx : 0;
        },
        &button);
}

void PopupSupplierCharacter::Message(Button& button) {
    const std::string& name = button.Name();
    if (name == "No" || name == "Close") return Close();
    if (name == "Setting") Setting(button);
}
