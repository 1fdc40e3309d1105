/*
 * Sets up and starts the effect popups that report what has happened in the town, from building
 * and crafting to honour titles and unions. The registrations turn a script's words into the
 * arguments of an `InitPopup`, which fills in the texts, icon or card and, for nearly all of them,
 * starts a clip. What follows the clip differs: a finished building leads on to its facility's
 * popup through `AnimationEnd`, while a crafted or enchanted item waits for a button.
 */
#include "ui/effects/town_effects.h"

#include "design/core/heroes/design_character.h"
#include "design/core/heroes/lord/design_honor.h"
#include "design/feature/guild/design_union.h"
#include "design/feature/town/design_facility.h"
#include "design/feature/town/design_production.h"
#include "design/table_manager.h"
#include "features/items/popup_item_upgrade.h"
#include "features/town/popup_facility.h"
#include "features/town/popup_pub.h"
#include "foundation/texts.h"
#include "model/character.h"
#include "model/item.h"
#include "platform/animation/clip.h"
#include "state/inventory.h"
#include "state/records/town.h"
#include "state/records/union_data.h"
#include "state/union_manager.h"
#include "ui/cards/cards.h"
#include "ui/popup/popup_manager.h"
#include "ui/rigs/object_rig.h"

namespace {

constexpr int kTextTradeCenterUpgraded = 105204;
constexpr int kTextWatchHouseUpgraded = 105802;
constexpr int kTextRegistrationUpgraded = 104804;
constexpr int kTextEnchantSucceeded = 56513;
constexpr int kTextEnchantFailed = 56514;
constexpr int kTextUnionFounded = 90214;
constexpr int kTextUnionInvested = 90215;

// The level text is a template of its own, so it is filled first and then joined to the facility's
// name by a space. The id must have a row, since the name is read from it directly.
std::string FacilityPhrase(const GetTownPramOutPutData& data) {
    return Format("{0} {1}", Format(Tables().String(Texts::kLevel), data._level),
                  Tables().String(Tables().GetFacility(data._facilityId)->_name));
}

// Titles begin at level 1. A hero who rises from 0 to 1 therefore gets the untitled text as the
// old title and row 1 as the new one.
std::string HonorTitle(int level) {
    if (level < 1) return Tables().String(Texts::kUntitled);
    const auto row = Tables().GetDesignHonor(level);
    return row->GetFullName();
}

/// For scripts, whose words are the facility's id and its level.
constexpr auto kInitWithFacility = [](auto& popup, const auto& words) {
    // Both words are required. The demolition and upgrade effects read nothing beyond these two
    // fields.
    GetTownPramOutPutData data;
    data._facilityId = ParseInt(words[0]);
    data._level = ParseInteger<std::int16_t>(words[1]);
    popup.InitPopup(data);
};

}  // namespace

REGISTER_POPUP_WITH(PopupFXFacilityBuildComplete, kInitWithFacility);
REGISTER_POPUP_WITH(PopupFXFacilityDemolish, kInitWithFacility);
REGISTER_POPUP_WITH(PopupFXFacilityUpgrade, kInitWithFacility);
REGISTER_POPUP(PopupFXIndustryComplete);
REGISTER_POPUP(PopupFXScrollCrafting);
// Without words this is the plain crafting clip. Otherwise they are item, production and lucky
// level, and the count is fixed at 1: "500 20 3" becomes `InitPopup(500, 1, 20, 3)`.
REGISTER_POPUP_WITH(PopupFXItemCrafting, [](auto& popup, const auto& words) {
    words.empty() ? popup.InitPopup() : popup.InitPopup(ParseInt(words[0]), 1, ParseInt(words[1]), ParseInt(words[2]));
});
REGISTER_POPUP(PopupFXItemEnchant);
REGISTER_POPUP_WITH(PopupFXSkillEnchant, [](auto& popup, const auto& words) {
    popup.InitPopup(Tables().GetLevel1Skill(ParseInt(words[0])));
});
REGISTER_POPUP(PopupFxHonorVestiture);
REGISTER_POPUP(PopupFxUnionEstablishComplete);
REGISTER_POPUP(PopupFxUnionInvestComplete);

void PopupFXFacilityBuildComplete::InitPopup(const GetTownPramOutPutData& data) {
    // Only the slot is kept, because `AnimationEnd` asks the inventory again for what stands there
    // once the clip is over.
    _slot = data._slot;
    Announce("Label", Texts::kBuilt, FacilityPhrase(data));
    Play("Ani_Industry_Complete");
}

void PopupFXFacilityBuildComplete::AnimationEnd() {
    constexpr int kWorkshop = 3, kSpecial = 6, kSpecialToo = 7, kAlchemy = 8, kGreatWorkshop = 11;
    // An empty slot answers a record of facility 0, which has no row.
    const int id = Inventory::Instance().GetTownFacility(_slot)->_facilityId;
    const auto row = Tables().GetFacility(id);
    if (!row) return;
    const bool produces = row->_productionType >= 1;
    // The pub is told by its row and not by its type, so this test has to come before those on the
    // type.
    if (row == Tables().GetFacilityPub()) return Popups().Show<PopupPub>().InitPopup(_slot);
    if (row->_type == kSpecial || row->_type == kSpecialToo)
        return Popups().Show<PopupFacilityInfoSpecial>().InitPopup(id, _slot);
    // A workshop of either kind gets its production popup only if it produces something. With a
    // production type of 0 it falls through to the plain information popup at the end.
    if (row->_type == kGreatWorkshop && produces) return Popups().Show<PopupFacility2>().InitPopup(id, _slot, 0);
    if (row->_type == kWorkshop && produces) return Popups().Show<PopupFacility>().InitPopup(id, _slot, 0);
    if (row->_type == kAlchemy) return Popups().Show<PopupAlchemy>().InitPopup(id);
    Popups().Show<PopupFacilityInfo>().InitPopup(id, _slot);
}

void PopupFXFacilityDemolish::InitPopup(const GetTownPramOutPutData& data) {
    Announce("Label", Texts::kDemolished, FacilityPhrase(data));
    Play("Ani_Quick_Notice");
}

void PopupFXFacilityUpgrade::InitPopup(const GetTownPramOutPutData& data) {
    Begin(Texts::kUpgraded, FacilityPhrase(data));
}
void PopupFXFacilityUpgrade::InitPopupTradeCenter(int level) { Begin(kTextTradeCenterUpgraded, ToString(level)); }
void PopupFXFacilityUpgrade::InitPopupWatchHouse(int level) { Begin(kTextWatchHouseUpgraded, ToString(level)); }
void PopupFXFacilityUpgrade::InitPopupRegistration(int level) { Begin(kTextRegistrationUpgraded, ToString(level)); }

// `what` fills the gap in the text: a phrase with level and name for a facility, but the bare
// level for the three buildings that have a text of their own.
void PopupFXFacilityUpgrade::Begin(int textId, const std::string& what) {
    Announce("Label", textId, what);
    Play("Ani_Quick_Notice");
}

void PopupFXItemCrafting::InitPopup() {
    Hide("Ok");
    Play("Ani_Item_Crafting");
}

void PopupFXItemCrafting::InitPopup(int designItemId, int count, int productionId, int luckyEnchant) {
    // The last key is taken for the highest lucky level, so the list has to be in rising order and
    // hold at least one entry.
    const List<int> luckyLevels = Tables().GetProduction(productionId)->_luckyEnchantList.Keys();
    const int topLevel = luckyLevels.Get(luckyLevels.Count() - 1);
    Hide("Ok");
    // With lucky levels 1, 3 and 5, a result of 0 plays the ordinary clip, 3 the small effect and
    // 5 the big one. The callback brings "Ok" back when the clip ends, so the popup waits for a
    // press.
    Play(luckyEnchant < 1           ? "Ani_Item_Crafting_Result"
         : luckyEnchant == topLevel ? "Ani_Item_Effect_Big"
                                    : "Ani_Item_Effect_Small",
         [this] { Show("Ok"); });
    if (designItemId >= 1) ShowItemCard(Find("ItemPosition"), DisplayItem(designItemId, count, luckyEnchant));
}

void PopupFXItemCrafting::Message(Button& button) {
    if (Contains(button.Name(), "Ok")) Close();
}

void PopupFXItemEnchant::InitPopup(bool isSuccess, int designId, int enchantLevel, int magicID, int magicClientId,
                                   bool isAttribution) {
    // This item is put together for the card alone, from the values passed in, and is not looked
    // up in the inventory.
    const auto item = DisplayItem(designId, 1, enchantLevel);
    item->_idx = 1;
    item->_magicId = magicID;
    item->_magicClientId = magicClientId;
    item->_isAttribution = isAttribution;
    ShowItemCard(Find("camera/IconPosition"), item);
    SetText("camera/text_line_mid/Label", TextOf(isSuccess ? kTextEnchantSucceeded : kTextEnchantFailed));
    // The clip is started on the player itself and not through `Play`, as this popup must stay
    // open after it ends.
    GetNode().Get<ClipPlayer>().Play(isSuccess ? "Popup_FX_ItemEnchant_Success" : "Popup_FX_ItemEnchant_Fail");
}

void PopupFXItemEnchant::Message(Button& button) {
    if (button.Name() != "Close") return;
    ClipPlayer& player = GetNode().Get<ClipPlayer>();
    // The flag is set by the first tap whatever the clip is doing. If the clip has already ended,
    // or has not moved off its start, that same tap goes on to close the popup.
    if (!std::exchange(_skip, true) && player.IsPlaying() && player.NormalizedTime() > 0)
        return player.SetNormalizedTime(1);
    // The upgrade popup may have been closed by now, so it is told only if it is still open.
    Popups().IfOpen(&PopupItemUpgrade::EndUpgrade);
    Close();
}

void PopupFXSkillEnchant::InitPopup(const Shared<DesignSkillData>& enchantSkill) {
    ShowSkillCard(Find("ItemPosition"), enchantSkill);
}

void PopupFxHonorVestiture::InitPopup(std::int64_t characterIdx, std::uint8_t afterLevel) {
    const auto row = Inventory::Instance().GetCharacterData(characterIdx)->getDesignData();
    ObjectRig& rig = ObjectRig::Create(Find("back/IconPosition"));
    rig.GetNode().SetName("CharacterRig");
    rig.Init(row->_rigFolder, row->_rigData, ObjectRig::Animation::idle, Find<Widget>("text_line_mid"));
    rig.SetRenderQValue(-1);
    SetText("text_line_mid/Label2", HonorTitle(afterLevel - 1));
    SetText("text_line_mid/Label3", HonorTitle(afterLevel));
    Play("Ani_HonorVestiture");
}

void PopupFxUnionEstablishComplete::InitPopup(int unionId) {
    Announce("Label", kTextUnionFounded, TextOf(Tables().GetDesignUnion(unionId)->_name));
    Play("Ani_Quick_Notice");
}

void PopupFxUnionInvestComplete::InitPopup(int unionId) {
    // The level shown is the one before the rise: a union that now stands at 5 is announced with
    // 4.
    Announce("Label", kTextUnionInvested, UnionManager::Instance().GetUnion(unionId)->_level - 1);
    Play("Ani_Quick_Notice");
}
