/*
 * Lets a player give a monster and items to build a siege weapon. The two pickers hold the
 * selections and pass them to PopupGuildSiegeWeapon through AddMaterial; that popup works out the
 * points, redraws, and repeats this once a second against the current weapon data. Start checks
 * the choice and opens PopupGuildBuildConfirm, which keeps its own copy of it, shows the rewards
 * and sends the request. The weapon is looked up afresh by its schedule and subgroup ids instead
 * of being held, so it can be missing at a later step.
 */
#include "features/guild/popup_guild_siege_weapon.h"

#include "app/scene_director.h"
#include "design/core/items/design_item.h"
#include "design/core/items/design_item_type.h"
#include "design/feature/guild/design_raid.h"
#include "design/table_manager.h"
#include "features/raid/raid_endpoints.h"
#include "features/raid/raid_manager.h"
#include "foundation/texts.h"
#include "model/check_delete_object.h"
#include "model/monster.h"
#include "net/content/res_manager.h"
#include "platform/widgets/button.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "ui/cards/cards.h"
#include "ui/cards/lists/item_list.h"
#include "ui/cards/lists/monster_list.h"
#include "ui/cards/tool_tips/item_tool_tips.h"
#include "ui/messages/instance_msg.h"
#include "ui/messages/msg_box.h"
#include "ui/popup/popup_manager.h"

REGISTER_POPUP(PopupGuildSiegeWeapon);
REGISTER_POPUP(PopupGuildSiegeWeaponCharacter);
REGISTER_POPUP(PopupGuildSiegeWeaponItem);
REGISTER_POPUP(PopupGuildBuildConfirm);

namespace {

constexpr int kTextNeeds = 60631, kTextRatio = 60635, kTextTotal = 60637, kTextChooseFirst = 60643;
constexpr int kTextGradeSort = 68412;
constexpr int kGroupSize = 16;

std::string SiegeText(int id) { return Tables().String(id); }

int MaxMaterials() { return TableManager::GameConfigInt("raidConstructMaxItem"); }

void CloseAll(bool withWeapon) {
    for (const PopupType type : {PopupType::GuildSiegeWeapon_Character, PopupType::GuildSiegeWeapon_Item})
        Popups().Close(type);
    if (withWeapon) Popups().Close(PopupType::GuildSiegeWeapon);
}

}  // namespace

// Keeps the order of the materials. Twenty items give one group of 16 and one of 4, and an empty
// list gives no groups. Index 0 opens the first group, so back() has a group to add to. The point
// calculation and the final request both use this split, so the two must stay alike.
List<RaidGuild::ConsumeData> PopupGuildSiegeWeapon::Groups(const List<Shared<Item>>& materials) {
    List<RaidGuild::ConsumeData> groups;
    for (int i = 0; i < materials.Count(); ++i) {
        if (i % kGroupSize == 0) groups.emplace_back();
        groups.back()._listData.Add(materials[i]);
    }
    return groups;
}

// May be null, so callers test it. InitPopup must have stored the ids first.
Shared<RaidGuild> PopupGuildSiegeWeapon::Weapon() const {
    return RaidManager::Instance().GetRaidGuild(_raidScheduleIdx, _raidSubGroupId);
}

void PopupGuildSiegeWeapon::InitPopup(int raidScheduleIdx, int raidSubGroupId) {
    _raidScheduleIdx = raidScheduleIdx;
    _raidSubGroupId = raidSubGroupId;
    const auto weapon = Weapon();
    const auto row = weapon ? weapon->GetDesignRaid() : nullptr;
    if (!row) return CloseNow();
    SetText("Title", SiegeText(row->_name));
    ResManager::SetAtlas(Find<Sprite>("SiegeWeapon_Info/SiegeWeapon_Image"), row->_folder, row->_atlas, row->_sprite);
    SetText("SiegeWeapon_Info/Explanation", SiegeText(row->_description));
    const auto type = weapon->GetMaterialFilterType();
    SetText("ResourceInfo/DescLabel",
            Format(SiegeText(kTextNeeds), SiegeText(row->_name), type ? SiegeText(type->_subLanguageId) : ""));
    Refresh();
}

// A null monster is valid: the picker sends it when its selection is empty, and the choice is then
// cleared.
void PopupGuildSiegeWeapon::AddMaterial(Shared<Monster> monster) {
    _selectMonster = std::move(monster);
    Refresh();
}

// The list replaces the earlier one as a whole, so the picker must pass its full selection and not
// just the newest item.
void PopupGuildSiegeWeapon::AddMaterial(const List<Shared<Item>>& materials) {
    _selectMaterialList = materials;
    Refresh();
}

// When Compute fails, the choice is dropped along with the points. Otherwise the rejected items
// would be tried again at the next second's refresh, and the message would come back each time.
void PopupGuildSiegeWeapon::Refresh() {
    if (!Compute()) {
        _addMaterialPoint = _addMonsterMultiplePoint = _addTotalPoint = 0;
        _addMonsterMaterialPointRatio = 0;
        _selectMaterialList.clear();
        _selectMonster = nullptr;
    }
    Redraw();
}

// Starts from zero so that no figure outlives the choice it came from. A monster alone gives its
// own points and ratio, items alone give material points, and the total is worked out with both
// present; in the other cases it stays 0, which keeps Start from going on.
bool PopupGuildSiegeWeapon::Compute() {
    _addMaterialPoint = _addMonsterMultiplePoint = _addTotalPoint = 0;
    _addMonsterMaterialPointRatio = 0;
    const auto weapon = Weapon();
    if (!weapon) return false;
    if (_selectMonster) {
        _addMonsterMultiplePoint = RaidGuild::GetConstructMultiplePoint(*_selectMonster);
        _addMonsterMaterialPointRatio = RaidGuild::GetConstructMultiplePointRatio(*_selectMonster);
    }
    if (!_selectMaterialList.empty()) {
        int count = 0;
        if (!weapon->GetConstructGivePoint(Groups(_selectMaterialList), _addMaterialPoint, count)) {
            ToastCenter(std::string("invalid data"));
            return false;
        }
    }
    if (_selectMonster && !_selectMaterialList.empty())
        weapon->GetConstructPoint(_addMonsterMultiplePoint, Groups(_selectMaterialList), _addTotalPoint);
    return true;
}

void PopupGuildSiegeWeapon::Redraw() {
    const auto weapon = Weapon();
    const auto schedule = weapon ? weapon->GetRaidSchedule() : nullptr;
    if (!weapon || !schedule) return;
    SetText("ResourceInfo/Resource/MaterialPoint", ToString(_addMaterialPoint));
    SetText("ResourceInfo2/LeftInfo/MonsterPoint", ToString(_addMonsterMultiplePoint));
    SetText("ResourceInfo2/LeftInfo/Ratio", Format(SiegeText(kTextRatio), _addMonsterMaterialPointRatio));
    // The ratio is in percent, so 50 becomes 0.5 on the slider. The chosen points are counted in,
    // which makes the bar a preview of the weapon after they are given.
    SetValue("SiegeWeapon_Info/Progress/Slider",
             static_cast<float>(weapon->GetCurConstructPointRatio(*schedule, _addTotalPoint) / 100));
    // Points above the maximum are not shown: with 1200 of 1000 the label reads 1000 / 1000. With
    // 50 points chosen on top of 300 it reads 300( +50 ) / 1000.
    const std::int64_t shown = std::min(weapon->_maxConstructPoint, weapon->GetCurrenctConstructPoint(*schedule));
    SetText("SiegeWeapon_Info/Progress/Label",
            _addTotalPoint < 1 ? Format("{0} / {1}", shown, weapon->_maxConstructPoint)
                               : Format("{0}( +{2} ) / {1}", shown, weapon->_maxConstructPoint, _addTotalPoint));
    SetText("ResourceInfo2/Total", Format(SiegeText(kTextTotal), _addTotalPoint));

    Node& anchor = Find("ResourceInfo2/LeftInfo/PositionCard");
    anchor.DestroyChildren();
    MonsterCard& card = AddCard<MonsterCard>(anchor);
    SceneDirector::BuildButtonMessage(card.GetNode(), this, &PopupGuildSiegeWeapon::Message);
    if (_selectMonster) {
        card.setCard(_selectMonster, CardType::Monster_Normal);
    } else {
        View(card.GetNode()).Show("On", false);
        View(card.GetNode()).Show("Off/Choose", true);
    }

    Node& grid = Find("ResourceInfo/Resource/ItemSet");
    // There are as many slots as the configured maximum, or more if the list is longer: with a
    // maximum of 10, 3 items show 10 slots and 12 items show 12.
    const int slots = std::max(MaxMaterials(), _selectMaterialList.Count());
    for (int i = 0; i < slots; ++i) {
        Node* cell = i < grid.ChildCount() ? grid.Children()[i] : nullptr;
        if (!cell) {
            cell = &AddCard<ItemCard>(grid).GetNode();
            Button::RouteAll(*cell, this, &PopupGuildSiegeWeapon::Message);
        }
        cell->SetActive(true);
        // The trailing underscore marks a material slot for Message, which cuts it off to get the
        // index, so 3_ is slot 3.
        cell->SetName(ToString(i) + "_");
        ItemCard& slot = cell->Get<ItemCard>();
        if (i < _selectMaterialList.Count()) {
            _selectMaterialList[i]->_isCondition = true;
            slot.setCard(_selectMaterialList[i], CardType::Item_Inventory_SelectItem);
        } else {
            // A reused cell may still hold an item that has since been taken out, so empty slots
            // are set as well.
            slot.setCard(nullptr, CardType::Item_Inventory_SelectItem);
            View(*cell).Show("Off/RaidBossPlus", true);
        }
    }
    for (int i = slots; i < grid.ChildCount(); ++i) grid.Children()[i]->SetActive(false);
    grid.Get<Grid>().Reposition();
}

void PopupGuildSiegeWeapon::OnUpdate() {
    PopupBase::OnUpdate();
    _refreshTime -= Time().delta;
    if (_refreshTime > 0) return;
    // Adding 1 instead of setting it keeps the overshoot: at -0.05 the next wait is 0.95 seconds,
    // so the rhythm does not drift. After a long stall, refreshes follow on successive frames
    // until the timer is above 0 again.
    _refreshTime += 1;
    Refresh();
}

void PopupGuildSiegeWeapon::ClosePickers(bool isAnimated) {
    for (const PopupType type : {PopupType::GuildSiegeWeapon_Character, PopupType::GuildSiegeWeapon_Item})
        Popups().Close(type, isAnimated ? PopupAnimation::Close : PopupAnimation::None);
}

void PopupGuildSiegeWeapon::Message(Button& button) {
    const auto weapon = Weapon();
    if (!weapon) return;
    const std::string& name = button.Name();
    if (name == "OK" || name == "Close") {
        ClosePickers(false);
        return Close();
    }
    if (name == "Start") return Start();
    const Node* card = &button.GetNode();
    const bool isMaterialSlot = !card->Name().empty() && card->Name().back() == '_';
    if (isMaterialSlot) {
        const int slot = TryParseInt(card->Name().substr(0, card->Name().size() - 1)).value_or(-1);
        auto* items = Popups().GetPopupScript<PopupGuildSiegeWeaponItem>();
        // With the item picker open, a press on a filled slot takes the item out through the
        // picker, so that its selection and this list stay in step. With the picker closed, the
        // same press opens it with the present materials already chosen.
        if (slot >= 0 && slot < _selectMaterialList.Count()) {
            if (items) return items->delSelectedItem(_selectMaterialList[slot]);
        }
        Popups().Close(PopupType::GuildSiegeWeapon_Character);
        if (!items) {
            const auto type = weapon->GetMaterialFilterType();
            Popups()
                .Show<PopupGuildSiegeWeaponItem>(PopupAnimation::Open_Long, false)
                .InitPopup(type ? type->_subType : 0, _selectMaterialList);
        }
        return;
    }
    // The monster card follows the same pattern: a press takes out a chosen monster if its picker
    // is open, and opens the picker if it is not. The item picker is closed first when a picker is
    // to be opened.
    if (card->TryGet<MonsterCard>()) {
        auto* monsters = Popups().GetPopupScript<PopupGuildSiegeWeaponCharacter>();
        if (_selectMonster && monsters) return monsters->delSelectedItem();
        Popups().Close(PopupType::GuildSiegeWeapon_Item);
        if (!monsters)
            Popups()
                .Show<PopupGuildSiegeWeaponCharacter>(PopupAnimation::Open_Long, false)
                .InitPopup(*weapon, _selectMonster);
    }
}

void PopupGuildSiegeWeapon::Start() {
    const auto weapon = Weapon();
    const auto schedule = weapon ? weapon->GetRaidSchedule() : nullptr;
    if (!weapon || !schedule) return;
    if (!_selectMonster || _selectMaterialList.empty() || _addTotalPoint < 1) return ToastTop(kTextChooseFirst);
    // This ratio leaves out the chosen points: a weapon that is already full takes nothing more,
    // so the popups close and the schedule is asked for again.
    if (weapon->GetCurConstructPointRatio(*schedule) >= 100) {
        CloseAll(true);
        ToastCenter(Texts::kWeaponFull);
        return SendRequest<WWWGetRaidSchedule>();
    }
    List<Shared<BaseObject>> given{_selectMonster};
    for (const auto& item : _selectMaterialList) given.Add(item);
    // The callback reads the members when the answer comes, so the confirmation gets the choice as
    // it stands then, after whatever refreshes ran meanwhile.
    CheckDeleteObject::Check(given, nullptr, WhileAlive([this](bool isConfirmed) {
                                 if (!isConfirmed) return;
                                 Popups().Show<PopupGuildBuildConfirm>().InitPopup(_raidScheduleIdx, _raidSubGroupId,
                                                                                   _selectMonster, _selectMaterialList,
                                                                                   _addTotalPoint);
                             }));
}

void PopupGuildSiegeWeaponCharacter::InitPopup(const RaidGuild&, Shared<Monster> monster) {
    MonsterList& list = AddObjectList<MonsterList>(Find("Info"));
    list.GetNode().SetName("CharacterList");
    list._isCheckNewMark = true;
    list.initRaidGuildList(
        CardType::Monster_GuildItemSell_SelectItem, 4, 1, [this](Button*, auto) { OnSelect(); }, true);
    Panel::Raise(list.getScrollView().GetNode(), GetNode().Get<Panel>().Depth());
    _listScript = &list;
    View sort(list.GetNode().Find("TopButton/PositionSortSet/SortObj"));
    sort.Show("Level", false);
    sort.Show("Filter", false);
    sort.SetText("Grade/Label", SiegeText(kTextGradeSort));
    list.GetNode().Find("TopButton/ListCount").SetActive(false);
    list.onSortAndFilter(MonsterFilter::max, true, true);
    // The earlier monster is selected again before the list is built, so the picker opens in step
    // with the weapon popup.
    if (monster) list.AddSelectedObject(monster->_idx, monster);
    list.initList(false, false);
}

// Passes on the first monster found in the selection, or null when there is none. The types
// spelled out for IfOpen pick the right overload of AddMaterial.
void PopupGuildSiegeWeaponCharacter::OnSelect() {
    if (!_listScript) return;
    _listScript->initList(false, false);
    Shared<Monster> chosen;
    for (const auto& object : _listScript->GetSelectedDictionary().Values())
        if (!chosen) chosen = object.template As<Monster>();
    Popups().IfOpen<PopupGuildSiegeWeapon, void, Shared<Monster>>(&PopupGuildSiegeWeapon::AddMaterial, chosen);
}

void PopupGuildSiegeWeaponCharacter::delSelectedItem() {
    if (!_listScript) return;
    _listScript->releaseSeletedCard();
    OnSelect();
}

void PopupGuildSiegeWeaponCharacter::Message(Button& button) {
    if (button.Name() == "No" || button.Name() == "Close") Close(PopupAnimation::Close_Left);
}

void PopupGuildSiegeWeaponItem::InitPopup(int filterType, const List<Shared<Item>>& materials) {
    _nMaxCount = MaxMaterials();
    ItemList& list = AddObjectList<ItemList>(Find("Info"));
    list.GetNode().SetName("ItemList");
    // The list's panel lies at the popup's depth plus its own, and its item tool tip that much above its own depth.
    Node& scroll = list.getScrollView().GetNode();
    Panel::Raise(scroll, GetNode().Get<Panel>().Depth());
    list._toolTipScript = BaseCardToolTip::AddRaised<ItemCardToolTip>(GetNode(), scroll.Get<Panel>().Depth());
    list._filterType = filterType;
    list.init(CardType::Item_GuildItemSell_SelectItem, 6, _nMaxCount,
              [this](Button* button, const Shared<BaseObject>& object) { OnSelect(button, object); });
    _listScript = &list;
    View sort(list.GetNode().Find("TopButton/PositionSortSet/SortObj"));
    sort.Show("Name", false);
    sort.Show("Filter", false);
    list.GetNode().Find("TopButton/ListCount").SetActive(false);
    list.onSortAndFilter(ItemFilter::max, false, true);
    for (const auto& item : materials) list.AddSelectedObject(item->_idx, item);
    list.initList(false, false);
}

// Items with a sale price of 0 are answered with a message before Update is reached, so this press
// does not pass them to the weapon popup.
void PopupGuildSiegeWeaponItem::OnSelect(Button* button, const Shared<BaseObject>& object) {
    const auto item = object.As<Item>();
    if (!button || !item) return;
    if (item->getDesignData() && item->getDesignData()->_salePrice == 0) return void(MsgBox::Tell(Texts::kUnsellable));
    // A stack of several stays chosen in the list, but reaches the weapon only with the next update.
    if (item->_count == 1) Update();
}

// Sends the whole selection, because AddMaterial replaces the list; objects that are not items are
// left out.
void PopupGuildSiegeWeaponItem::Update() {
    if (!_listScript) return;
    _listScript->initList(false, false);
    List<Shared<Item>> chosen;
    for (const auto& object : _listScript->GetSelectedDictionary().Values())
        if (const auto item = object.template As<Item>()) chosen.Add(item);
    Popups().IfOpen<PopupGuildSiegeWeapon, void, const List<Shared<Item>>&>(&PopupGuildSiegeWeapon::AddMaterial,
                                                                            chosen);
}

// Updates the weapon popup even for a stack, unlike a press in the list; _idx tells which item to
// release.
void PopupGuildSiegeWeaponItem::delSelectedItem(const Shared<Item>& item) {
    if (!_listScript || !item) return;
    _listScript->releaseSeletedCard(item->_idx);
    Update();
}

void PopupGuildSiegeWeaponItem::Message(Button& button) {
    if (button.Name() == "Back" || button.Name() == "Close") Close(PopupAnimation::Close_Left);
}

// Takes its own monster and list, so a later change of choice in the weapon popup does not alter
// which ones are sent.
void PopupGuildBuildConfirm::InitPopup(int raidScheduleIdx, int raidSubGroupId, Shared<Monster> monster,
                                       List<Shared<Item>> materials, std::int64_t addConstructPoint) {
    _raidScheduleIdx = raidScheduleIdx;
    _raidSubGroupId = raidSubGroupId;
    _materialMonster = std::move(monster);
    _list = std::move(materials);
    _addConstructPoint = addConstructPoint;
    const auto weapon = RaidManager::Instance().GetRaidGuild(_raidScheduleIdx, _raidSubGroupId);
    if (_materialMonster) ShowMonsterCard(Find("CharacterCard_Position"), _materialMonster, CardType::Monster_Normal);
    Grid& grid = Find<Grid>("ResourceItem/Grid");
    for (const auto& item : _list) {
        item->_isCondition = true;
        AddCard<ItemCard>(grid.GetNode()).setCard(item, CardType::Item_Normal);
    }
    grid.Reposition();
    Grid& rewards = Find<Grid>("Reward/ScrollView/Grid");
    const auto row = weapon ? weapon->GetDesignRaid() : nullptr;
    for (const auto& tier : RaidUser::GetConstructReward(row.Get(), _addConstructPoint, true)) {
        auto item = DisplayItem(tier->_designId, tier->_count);
        ItemCard& card = AddCard<ItemCard>(rewards.GetNode());
        card.setCard(item, CardType::Item_Check_Condition);
        // A positive _magicClientId is shown as the number of points the tier needs; such a reward
        // is marked as prohibited, with that number in its label.
        if (tier->_magicClientId > 0) {
            card.setProhibition(true);
            View face(card.GetNode());
            face.Show("On/BossRewardLabel", true);
            face.SetText("On/BossRewardLabel/StaticLabel",
                         Format(SiegeText(Texts::kNeedsPoints), tier->_magicClientId));
        }
    }
    rewards.Reposition();
}

// Looks at the weapon again, since it may have filled up or gone while the confirmation was open.
// If it is missing, nothing is sent and the popup stays open.
void PopupGuildBuildConfirm::Send() {
    const auto weapon = RaidManager::Instance().GetRaidGuild(_raidScheduleIdx, _raidSubGroupId);
    const auto schedule = weapon ? weapon->GetRaidSchedule() : nullptr;
    if (!weapon || !schedule) return;
    if (weapon->GetCurConstructPointRatio(*schedule) >= 100) {
        ToastTop(Texts::kWeaponFull);
        Close();
        CloseAll(true);
        return SendRequest<WWWGetRaidSchedule>();
    }
    SendRequest<WWWConsumeConstruct>([&](auto& input) {
        input._raidScheduleIdx = weapon->_raidScheduleIdx;
        input._raidGroupId = weapon->_raidGroupId;
        input._raidSubGroupId = weapon->_raidSubGroupId;
        input._guildId = weapon->_guildId;
        input._addConstructPoint = _addConstructPoint;
        input._monsterIdx = _materialMonster ? _materialMonster->_idx : 0;
        input._SellDataList = PopupGuildSiegeWeapon::Groups(_list);
    });
    // The popups close right after the request is handed over, without waiting for its answer.
    Close();
    CloseAll(true);
}

void PopupGuildBuildConfirm::Message(Button& button) {
    const std::string& name = button.Name();
    if (name == "Cancel" || name == "Close") return Close();
    if (name == "OK") return Send();
}
