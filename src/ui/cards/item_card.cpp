/*
 * Draws items on cards, with a shared base for plain items and for items that stand for a hero.
 * The base finds the design row, draws icon, grade and name, and offers setters for badges.
 * ItemCard adds stack counts, equipment limits and pictures for empty slots, while
 * ItemCharacterCard adds a skin and the honour level. Setters such as setIntimacy do nothing if
 * the card type does not admit the badge or no item is set, so the card has to be set first.
 */
#include "ui/cards/item_card.h"

#include <numeric>

#include "design/core/heroes/design_character_skin.h"
#include "design/core/items/design_item.h"
#include "design/core/items/design_item_grade.h"
#include "design/table_manager.h"
#include "features/items/popup_set_item_tip.h"
#include "foundation/option.h"
#include "ui/cards/item_sell_drag.h"
#include "ui/cards/lists/object_list.h"
#include "ui/design_icons.h"
#include "ui/popup/popup_manager.h"

REGISTER_COMPONENT(ItemCard);
REGISTER_COMPONENT(ItemCharacterCard);

namespace {

constexpr int kTextResourceStat = 52823;
constexpr int kTextRelicStat = 52824;
constexpr int kHeroNameLength = 4;
constexpr float kDragCopyScale = 1.1f;

bool IsEquipment(const DesignItemData& design) { return design._type == 1; }

/// Costs in these are shown without what the player has.
bool IsMoney(int designId) { return designId == 1 || designId == 2 || (designId >= 201 && designId <= 210); }

// Decides between a level and a stack count on the card. Equipment has a level in every case; an
// item that gives a hero or monster has one only if its _useFunctionValue is not 0.
bool HasLevel(const DesignItemData& design) {
    using enum DesignItemData::functionType;
    const bool givesUnit = design._useFunctionType == character || design._useFunctionType == monster;
    return IsEquipment(design) || (givesUnit && design._useFunctionValue != 0);
}

int ItemNameLength() {
    const std::string language = Option::GetLanguage();
    return language == "Japanese" || language == "Chinese" || language == "Chinese_Simple" ? 5 : 7;
}

}  // namespace

void ItemCardBase::getDesignData() {
    const auto item = GetItem();
    _designItem = item && item->_designId > 0 ? item->getDesignData() : nullptr;
}

bool ItemCardBase::getState() const {
    const auto item = GetItem();
    // An item with index 0 leaves the slot empty unless _isCondition marks it as a display object.
    return _designItem && (!item || item->_isCondition || item->_idx != 0);
}

// Needs _designItem, which both callers check first. ItemCard has the level text emptied because
// it may have no level to write later, while ItemCharacterCard leaves that text alone.
void ItemCardBase::ShowDesign(int nameLength, bool emptiesLevel) {
    SetIcon(*_designItem, Find<Sprite>("On/Image"));
    if (const auto grade = _designItem->GetDesignItemGrade()) {
        SetIcon(*grade, Find<Sprite>("On/background"));
        ShowHeadMark(grade->_gradeImageFolder + grade->_gradeImageAtlas, grade->_gradeImage);
        std::string name = Tables().String(_designItem->_name);
        // The limit counts characters without the dots: at 7, "Longsword" becomes "Longswo..", and
        // a name of exactly 7 stays whole.
        if (CharacterCount(name) > nameLength) name = Substring(name, 0, nameLength) + "..";
        SetText("On/NameLabel", Format("{1}{0}[-]", name, grade->_nameLabel));
    }
    // Left null for anything but equipment, which hides both enchant marks below.
    const auto piece = IsEquipment(*_designItem) ? GetItem() : nullptr;
    Show("On/Enchant", piece && piece->_magicId > 0);
    Show("On/Enchant_Equip", piece && piece->_isAttribution);
    if (emptiesLevel) SetText("On/UpgradeCount", "");
}

void ItemCardBase::setCardSubInfo() {
    const auto item = GetItem();
    ShowIfAdmitted(Badge::New, "On/New", item && item->_isNew);
    ShowIfAdmitted(Badge::Rumor, "On/Rumor", item && item->_isRumor);
}

void ItemCardBase::ShowEnchantLevel() {
    Show("On/UpgradeCount");
    // Level 0 shows an empty text instead of "+0". This reads _data unchecked, so callers make
    // sure that there is an item.
    SetText("On/UpgradeCount", _data->_enchantLevel == 0 ? "" : Format("+{0}", _data->_enchantLevel));
}

void ItemCardBase::setProhibition(bool isProhibition, std::int64_t count) {
    const auto item = GetItem();
    if (!isChildState(Badge::Prohibition) || !item || !_designItem) return;
    // A count of -1 means that there is no amount to compare. Otherwise count is what the player
    // has and the item's own count is the cost: 3 against 5 gives a red "3 / 5", and 5 against 5
    // stays plain. This branch hides the prohibition mark whatever isProhibition says.
    if (count != -1 && !IsMoney(item->_designId) && _cardType != CardType::Item_BattlePass_Reward) {
        Hide("On/Prohibition");
        const char* format = count < item->_count ? "[FF0000]{0} / {1}[-]" : "{0} / {1}";
        ShowCaption("On/StackLabel", Format(format, count, item->_count), "");
        return;
    }
    // On the selling screen a sale price of 0 is enough for the mark, even if the caller passes
    // false.
    const bool isUnsaleable = _cardType == CardType::Item_Sell_SelectItem && _designItem->_salePrice == 0;
    Show("On/Prohibition", isProhibition || isUnsaleable);
}

std::optional<std::string> ItemCardBase::IntimacyName(int intimacyID) const {
    // Ids below 1 stand for no intimacy and give no text. ItemCard has its own version, which asks
    // NeededIntimacy instead.
    return intimacyID < 1 ? std::nullopt : std::optional(Tables().GetIntimacyString(intimacyID));
}

void ItemCardBase::setIntimacy(int intimacyID) {
    if (!isChildState(Badge::Intimacy) || !_data || !_designItem) return;
    ShowCaption("On/Intimacy", IntimacyName(intimacyID), "StaticLabel");
}

void ItemCardBase::setDungeonLevelUp(bool isDungeonLevelUp) {
    if (_data) ShowIfAdmitted(Badge::DungeonLevelUp, "On/DungeonLvUP", isDungeonLevelUp);
}

void ItemCardBase::setDropInfo(int intimacyID) {
    if (isChildState(Badge::DropInfo) && _data) ShowCaption("On/DropIntimacy", IntimacyName(intimacyID));
}

void ItemCardBase::setCharacterProduce(bool isResource, int stat) {
    if (!isChildState(Badge::CharacterProduce) || !_data) return;
    const std::string format = Tables().String(isResource ? kTextResourceStat : kTextRelicStat);
    // A stat of 0 is still shown; a negative one hides the mark.
    View(Show("On/CharacterProduce", stat >= 0)).SetText("StaticLabel", Format(format, stat));
}

void ItemCardBase::setFacilityLevel(int level) {
    if (!isChildState(Badge::FacilityLevel) || !_data) return;
    View(Show("On/FacilityLevel", level >= 1)).SetText("Label", Format("Level {0}", level));
}

void ItemCardBase::setHiddonItem() {
    // Works without an item: the filled side is switched on directly, whatever getState would say,
    // and the cover is then shown on it.
    BaseCard::setCardState(true);
    Show("On/Hidden");
}

void ItemCardBase::duplicateCard(bool isValid, float scaleTime) {
    // Without a valid drag the pointer stays null, so the next line ends the call. Items that
    // cannot be sold for anything are not dragged either.
    auto* drag = isValid ? GetNode().TryGet<ItemSellDuplicate>() : nullptr;
    if (!drag || !_data || !_designItem || _designItem->_salePrice == 0) return;
    // The exchange returns the old value, so the copy is made on the first valid call only. The
    // calls after it just update the scale, until the flag is cleared.
    if (!std::exchange(_validDuplicateCheck, true)) {
        drag->Copy(kDragCopyScale);
        // The copy follows the finger from now on, and the list under it stands still until the next press.
        if (_ownerList) Pointer::Instance().ReleaseSurface(_ownerList->getScrollView());
    }
    drag->updateScale(scaleTime);
}

void ItemCard::setCardState(bool active) {
    BaseCard::setCardState(active);
    if (active) return;
    // Only an empty slot shows these pictures. The one whose name matches the card type is
    // switched on, and a type that matches none leaves all three off.
    const std::string_view accessory = AccessoryOf(_cardType);
    for (const char* slot : {"Ring", "Necklace", "Earring"}) Find("Off").Find(slot).SetActive(slot == accessory);
}

void ItemCard::setCardMainInfo() {
    if (!_designItem) return;
    ShowDesign(ItemNameLength(), true);
    Show("On/Private", _designItem->_equipLimitType == DesignItemData::EquipLimitType::Character);
    Show("On/Private_Monster", _designItem->_equipLimitType == DesignItemData::EquipLimitType::Monster);
    Show("On/SetItem", _designItem->_setGroup > 0);
}

void ItemCard::setCardSubInfo() {
    ItemCardBase::setCardSubInfo();
    // The plus signs belong to empty slots, so they are set before the return for a missing item.
    Show("Off/Plus", isChildState(Badge::Plus) && !getState());
    Show("Off/AccessoryPlus", isChildState(Badge::AccesspryPlus) && !getState());
    const auto item = GetItem();
    if (!item) return;
    // A count of 0 marks the item as sold out.
    ShowIfAdmitted(Badge::SoldOut, "On/SoldOut", item->_count == 0);
    if (isChildState(Badge::StackLabel)) ShowStack(*item);
    ShowIfAdmitted(Badge::HotTime, "On/HotTime");
    ShowIfAdmitted(Badge::Bonus, "On/Bonus");
}

void ItemCard::ShowStack(const Item& item) {
    const bool hasLevel = _designItem && HasLevel(*_designItem);
    // Hidden first, since a reused card may still show the level of an item that had one. A potion
    // with a count of 1200 then shows "1,200", and a sword at level 3 shows "+3". With
    // _equipStackCount set, the sword shows its count as well.
    Hide("On/UpgradeCount");
    if (hasLevel) ShowEnchantLevel();
    if (!hasLevel || _equipStackCount) ShowCaption("On/StackLabel", Format("{0:N0}", item._count), "");
}

std::optional<std::string> ItemCard::IntimacyName(int intimacyID) const { return NeededIntimacy(intimacyID); }

void ItemCard::setEnchantBonusEnable(bool isEnchantBonusEnable) {
    if (_data) ShowIfAdmitted(Badge::EnchantBonusEnable, "On/EnchantBonusEnable", isEnchantBonusEnable);
}

void ItemCard::UseStackLabel(int count) {
    // The item's count comes first here, the other way round from setProhibition: 4 held and a
    // count of 10 give "4 / 10". The card type is not asked.
    if (const auto item = GetItem()) ShowCaption("On/StackLabel", Format("{0} / {1}", item->_count, count), "");
}

void ItemCard::SetHighLight(bool isHighLight) {
    if (_data) Show("On/HighLight", isHighLight);
}

void ItemCard::SetSkinState(SkinState state) {
    // Calls the base version directly, which passes over the accessory pictures of ItemCard's own
    // setCardState. Exactly one child is then left showing under the empty side.
    BaseCard::setCardState(false);
    ShowOnly("Off", state == SkinState::Equip      ? "Skin_Equip"
                    : state == SkinState::NotEquip ? "Skin_NoHave"
                                                   : "Skin_NoEquip");
}

void ItemCard::MoveSetItem(const std::string& value) {
    const auto fields = Split(value, ',', EmptyPieces::Drop);
    // The value "0,15" opens the tip for set 15. Fewer than two fields, a first field other than 0
    // or a tip that is already open make the call do nothing.
    if (fields.Count() < 2 || ParseInt(fields[0]) != 0 || Popups().IsOpenPopup(PopupType::SetItemTip)) return;
    Popups().Show<PopupSetItemTip>().InitPopup(ParseInt(fields[1]), {});
}

void ItemCharacterCard::setCard(Shared<Item> data, CardType type, int skinId, std::int16_t totalHonorVestiture,
                                bool isDetail, BaseCardToolTip* toolTipScript) {
    // Stored before the call is passed on, because setCardMainInfo reads it while the card is
    // drawn.
    _totalHonorVestiture = totalHonorVestiture;
    setCard(std::move(data), type, skinId, isDetail, toolTipScript);
}

void ItemCharacterCard::setCard(Shared<Item> data, CardType type, int skinId, bool isDetail,
                                BaseCardToolTip* toolTipScript, const std::array<std::uint8_t, 6>& honorVestiture) {
    _skinId = skinId;
    // The sum is an int, because of the 0 it starts from, so six bytes cannot overflow it: 3, 2,
    // 0, 0, 1 and 0 give 6.
    _honorVestitureSum = std::accumulate(honorVestiture.begin(), honorVestiture.end(), 0);
    BaseCard::setCard(data, type, isDetail, toolTipScript);
}

void ItemCharacterCard::setCardMainInfo() {
    if (!_designItem) return;
    ShowDesign(kHeroNameLength, false);
    // Has to come after ShowDesign, which sets the item's own icon on the same sprite. That icon
    // stays if the skin id has no row.
    if (const auto skin = TableManager::Get<DesignCharacterSkin>().GetData(_skinId)) {
        SetSprite("On/Image", skin->_miniFolder + skin->_miniAtlas, skin->_miniImage);
    }
    // A total of 1 or more wins over the sum of the single values.
    ShowHonor(_totalHonorVestiture >= 1 ? _totalHonorVestiture : _honorVestitureSum);
}

void ItemCharacterCard::setCardSubInfo() {
    ItemCardBase::setCardSubInfo();
    if (isChildState(Badge::StackLabel) && _data && _designItem) ShowEnchantLevel();
    // One picture serves both plus badges here, whereas ItemCard has a separate one for
    // accessories.
    Show("Off/Plus", (isChildState(Badge::Plus) || isChildState(Badge::AccesspryPlus)) && !getState());
}
