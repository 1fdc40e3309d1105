/*
 * Drives a monster inventory with two modes, told apart by _isSell: the list's selection feeds
 * either the detail pane of one monster or a grid of monsters gathered for sale. The pane
 * remembers only _infoIdx and looks the monster up at each use, so a monster that has gone empties
 * the pane. InitPopup wires the list, the tooltips and the sale cells, then uses OnSellBack to
 * enter list mode. Message turns button names into actions. A sale passes from AskPrice to the
 * price popup, then to OnSell and a last check, before any request is sent.
 */
#include "features/monsters/popup_monster.h"

#include "design/core/battle/design_attribute.h"
#include "design/core/heroes/domain/design_industry.h"
#include "design/core/monsters/design_monster.h"
#include "design/core/monsters/design_monster_condition_penalty.h"
#include "design/core/monsters/design_monster_grade.h"
#include "design/core/monsters/design_monster_nature.h"
#include "design/core/monsters/design_monster_size.h"
#include "design/core/monsters/design_monster_type.h"
#include "design/feature/dungeon/design_dungeon.h"
#include "design/feature/essence/design_essence_production.h"
#include "design/feature/world/design_camp.h"
#include "design/feature/world/design_world_camp.h"
#include "design/table_manager.h"
#include "features/book/popup_book_monster.h"
#include "features/dungeon/dungeon_endpoints.h"
#include "features/dungeon/popup_dungeon.h"
#include "features/essence/essence_endpoints.h"
#include "features/heroes/popup_enchant.h"
#include "features/heroes/popup_enchant_skill.h"
#include "features/heroes/withdraw_request.h"
#include "features/monsters/monster_details.h"
#include "features/monsters/monster_endpoints.h"
#include "features/world/camp/camp_endpoints.h"
#include "features/world/camp/popup_camp_info.h"
#include "foundation/texts.h"
#include "model/check_delete_object.h"
#include "state/inventory.h"
#include "state/records/dungeon.h"
#include "state/records/essence.h"
#include "state/records/world_camp.h"
#include "ui/cards/cards.h"
#include "ui/cards/lists/monster_list.h"
#include "ui/cards/tool_tips/skill_card_tool_tip.h"
#include "ui/cards/tool_tips/stat_tool_tips.h"
#include "ui/common/popup_buy_sell.h"
#include "ui/controls/label_widgets.h"
#include "ui/design_icons.h"
#include "ui/messages/instance_msg.h"
#include "ui/messages/msg_box.h"
#include "ui/popup/popup_manager.h"
#include "ui/rigs/object_rig.h"

namespace {

constexpr int kTextNothingPicked = 52735;
constexpr int kSalePriceItem = 204;
// ShowLocation writes these link kinds into the location text and moveUrl reads them back, so both
// must share them. They have to fit in a byte: moveUrl narrows the kind to eight bits, and 258
// would come back as 2.
constexpr int kDungeonLink = 2;
constexpr int kEssenceLink = 8;
constexpr int kCampLink = 13;

template <class Row>
std::string NameOf(const Shared<Row>& row) {
    return row ? Tables().String(row->_name) : std::string();
}

// Kind 2 with value 77 puts "2,77" in the link, which moveUrl splits at the comma. The markup
// keeps the result non-empty even for an empty name, so ShowLocation can take an empty text to
// mean "not placed".
std::string LinkText(int kind, std::int64_t value, const std::string& name) {
    return Format("[u][url={0},{1}]{2}[/url][/u]", kind, value, name);
}

/// The essence's defenders without one monster; its manager stays.
void RequestEssenceWithout(const World& area, const Essence& essence, std::int64_t monsterIdx, Button* button) {
    const EssenceOwner& owner = essence._owner;
    SendAndTellWithdrawn<WWWDeployEssence>(
        [&](auto& input) {
            input._worldIdx = area._idx;
            input._worldId = area._worldId;
            input._isManager = owner._manager._mngSlot1 == monsterIdx;
            // Stops at the shorter of the fixed count and the defenders present, so a short list
            // is not read past its end.
            for (int i = 0; i < EssenceOwner::kDefencerCount && i < owner._defencer.Count(); ++i) {
                const EssenceDefencer& defender = owner._defencer[i];
                // The number is compared only for monsters; a defender of another kind could carry
                // the same number and must not be removed for it.
                const bool leaves = defender._isMon && defender._defSlot == monsterIdx;
                // The request keeps positions: monsters 11, 12 and 13 without 12 go out as 11, 0
                // and 13, with the middle flag off.
                input._isMon[i] = !leaves && defender._isMon;
                input._defSlot[i] = leaves ? 0 : defender._defSlot;
            }
            input._mngSlot1 = owner._manager._mngSlot1;
        },
        button, NameOf(essence.GetDesignEssenceProduction()));
}

}  // namespace

REGISTER_POPUP(PopupMonster);

// Converts each monster's value to 32 bits before adding it, not the finished sum, so any loss in
// the conversion happens per monster. Entries must not be null; one without design data adds
// nothing.
int PopupMonster::SalePrice(const List<Shared<Monster>>& monsters) {
    int total = 0;
    for (const auto& monster : monsters) {
        if (const auto design = monster->getDesignData()) {
            total += ToInt32(
                Inventory::Instance().CalcIndustryValue(design->_salePrice, IndustryFunctionType::Monster_Sell, 0));
        }
    }
    return total;
}

void PopupMonster::InitPopup() {
    _listScript = AddObjectList<MonsterList>(Find("PositionList"));
    _listScript->GetNode().SetName("prefab_List");
    _listScript->_isCheckNewMark = true;
    _listScript->init(CardType::Monster_Inventory_SelectItem, 5, 1,
                      [this](Button*, const Shared<BaseObject>& data) { SelectMonster(data); });
    BaseCardToolTip::AddRaised<SkillCardToolTip>(GetNode(), _listScript->getScrollView().GetPanel().Depth());
    BaseCardToolTip::AddAbove<BattleStatToolTip>(GetNode(), 5);
    TextLink::Add(LabelAt("Prefab_Info/TopLabel/Location"),
                  WhileAlive([this](const std::string& url) { moveUrl(url); }));
    // The cells are built once, with no monster in them, and initSellList refills them by
    // position. The captured i is therefore an index into _sellList as it stands at the click.
    Find<Grid>("Prefab_SellList/ScrollView/Grid")
        .Show(kSellCount, Find("Prefab_SellList/Slot"), [&](Node& cell, int i) {
            cell.SetName(std::to_string(i));
            MonsterCard& card = ShowMonsterCard(cell, Shared<Monster>(), CardType::Monster_Sell_Selected);
            card._btn->onClick.Set(this, [this, i](Button&) { SelectSellMonster(i); });
        });
    Find<ScrollView>("Prefab_SellList/ScrollView").ResetPosition();
    UpdateSelectMonster();
    OnSellBack();
    _isEssenceChange = false;
}

// Zero stands for "nothing chosen". The result can be null even for a set index, once the monster
// has left the inventory.
Shared<Monster> PopupMonster::Shown() const {
    return _infoIdx == 0 ? nullptr : Inventory::Instance().GetMonsterDataOnlyOwner(_infoIdx);
}

void PopupMonster::Message(Button& button) {
    const std::string& name = button.Name();
    // In sell mode these buttons only lead back to the list; a second press closes the popup.
    if (name == "Close" || name == "Exit") return _isSell ? OnSellBack() : Close();
    if (name == "Back") return OnSellBack();
    if (name == "Sell") return EnterSellMode();
    if (name == "SellNow") return AskPrice();
    // The names above need no chosen monster, the ones below do. ToggleLock and Withdraw fetch it
    // again without testing for null, so they depend on this check.
    const auto monster = Shown();
    if (!monster) return;
    if (name == "SkillEnchant") return Popups().Show<PopupEnchantSkill>().InitPopup(monster, 1);
    if (name == "Enchant") {
        if (!monster->isNextEnchant()) return ToastTop(Texts::kCannotEnchant);
        return Popups().Show<PopupEnchant>().InitPopup(monster);
    }
    if (name == "Clear") return Withdraw(button);
    if (name == "BookInfo") return Popups().Show<PopupBookMonsterDetail>().InitPopup(monster->_designId);
    if (name == "On") return GetNode().Get<BattleStatToolTip>().Open(monster);
    if (name == "Lock") return ToggleLock();
}

// Modes

void PopupMonster::OnSellBack() {
    _isSell = false;
    // With no index, the ListSwitch below clears the pane until a card is picked again.
    _infoIdx = 0;
    _listScript->setSelectedCount(1);
    _listScript->UpdateSeletedCardState(false);
    _listScript->releaseSeletedCard();
    _listScript->ChangeCardType(CardType::Monster_Inventory_SelectItem);
    ListSwitch();
    Show("Prefab_Info");
    Hide("Prefab_SellList");
    const bool hasAny = !Inventory::Instance().getMonsterList().empty();
    Show("NoMonster", !hasAny);
    // With no monsters, this also hides the Prefab_Info that was shown just above, leaving the
    // NoMonster notice in its place.
    for (const char* each : {"Prefab_Info", "Sell", "BookInfo", "SkillEnchant", "Enchant"}) Show(each, hasAny);
    if (hasAny) Delay(0.21f, WhileAlive([this] { _listScript->FirstCardSelect(); }));
}

void PopupMonster::EnterSellMode() {
    Hide("Sell");
    // Must be set before ListSwitch, which hands it to the list to decide whether placed monsters
    // are skipped.
    _isSell = true;
    _listScript->UpdateSeletedCardState(false);
    // Releases the card picked for the detail pane; otherwise the monster that was merely being
    // viewed would start out among those for sale.
    _listScript->releaseSeletedCard();
    _listScript->ChangeCardType(CardType::Monster_Inventory_SelectItem_Condition);
    _listScript->setSelectedCount(kSellCount);
    ListSwitch();
    for (const char* each : {"Prefab_Info", "BookInfo", "SkillEnchant", "Enchant"}) Hide(each);
    Show("Prefab_SellList");
    initSellList();
}

void PopupMonster::ListSwitch() {
    // Placed monsters cannot be sold, so the sale list leaves them out.
    _listScript->SetIsDeploySkip(_isSell);
    _listScript->onSortAndFilter(MonsterFilter::max, true, true);
    UpdateSelectMonster();
}

void PopupMonster::SelectMonster(const Shared<BaseObject>& data) {
    // The picked object is not needed here: the list holds the whole selection, and the panel is
    // rebuilt from that for picks and unpicks alike.
    if (_isSell) return initSellList();
    const auto monster = data.As<Monster>();
    // A tap that unselects a card also arrives here. The index moves only to a monster that is now
    // selected, so otherwise the pane keeps the one it had.
    if (monster && _listScript->GetSelectedDictionary().Contains(monster->_idx)) _infoIdx = monster->_idx;
    UpdateSelectMonster();
}

void PopupMonster::OnPostsChanged(bool isFromStart) {
    _listScript->onSortAndFilter(MonsterFilter::max, isFromStart, isFromStart);
    UpdateSelectMonster();
}

// The detail pane

void PopupMonster::UpdateSelectMonster() {
    const auto monster = Shown();
    const View info = Find("Prefab_Info");
    // ShowDetails dereferences the design data unchecked, so a monster without it is treated like
    // no monster at all.
    if (!monster || !monster->getDesignData()) {
        info.Hide("PositionMonsterCard");
        for (const char* path : {"TopLabel/Name", "TopLabel/Grade", "TopLabel/Location", "TopLabel/Enchant2Label"})
            info.SetText(path, "");
        // What is hidden here has to be shown again for the next monster: ShowDetails brings back
        // Attr, Cond and the lock icons, ShowLocation brings back Ing and Clear. A path added here
        // needs such a counterpart.
        for (const char* path :
             {"TopLabel/Ing", "TopLabel/Clear", "Stat", "TopLabel/Attr", "TopLabel/Cond", "Feature/Stat1",
              "Feature/Stat2", "TopLabel/Lock/Lock/On", "TopLabel/Lock/Lock/Off", "Skill"})
            info.Hide(path);
        return;
    }
    ShowDetails(*monster);
    ShowLocation(*monster);
}

void PopupMonster::ShowDetails(const Monster& monster) {
    const DesignMonsterData& design = *monster.getDesignData();
    const View info = Find("Prefab_Info");
    info.SetText("TopLabel/Grade", NameOf(Tables().GetMonsterGrade(design._grade)));
    info.Show("TopLabel/Attr");
    if (const auto attribute = Tables().GetAttribute(design._attribute))
        SetIcon(*attribute, info.GetNode().Find<Sprite>("TopLabel/Attr/Icon"));
    // The condition is worked out from the id and the time of the first meeting at each redraw,
    // not stored. Without a penalty row for it, the Cond mark is hidden.
    const auto penalty =
        Tables().GetMonsterConditionPenalty(Monster::GetMonsterCondition(monster._conditionId, monster._firstmetTime));
    info.Show("TopLabel/Cond", penalty != nullptr);
    if (penalty) SetIcon(*penalty, info.GetNode().Find<Sprite>("TopLabel/Cond/Icon"));
    info.SetText("TopLabel/Enchant2Label", Format("+{0}", monster._enchantLevel));
    ShowMonsterDetails(info, monster, &GetNode().Get<SkillCardToolTip>(), Find<Widget>("Prefab_Info/Back"));
    info.Show("TopLabel/Lock/Lock/On", monster._isLock);
    info.Show("TopLabel/Lock/Lock/Off", !monster._isLock);
}

void PopupMonster::ShowLocation(const Monster& monster) {
    const View top = Find("Prefab_Info/TopLabel");
    std::string location;
    const Inventory& inventory = Inventory::Instance();
    // The first match wins, in the order dungeon, essence, camp. Withdraw asks in the same order,
    // so the place named here is the one the monster is withdrawn from.
    if (const auto dungeon = inventory.getMonsterDungeon(monster._idx)) {
        location = LinkText(kDungeonLink, dungeon->_idx, NameOf(dungeon->GetDesignDungeon()));
    } else if (const auto essence = inventory.getMonsterEssence(monster._idx)) {
        location = LinkText(kEssenceLink, essence->_idx, NameOf(essence->GetDesignEssenceProduction()));
    } else if (const auto camp = inventory.getMonsterCamp(monster._idx)) {
        // Unlike the other two links, this one carries a world id, because moveUrl finds the camp
        // through GetWorldCamp with that id.
        location = LinkText(kCampLink, camp->_worldId, NameOf(camp->getDesignData()));
    }
    top.SetText("Location", location);
    top.Show("Ing", !location.empty());
    top.Show("Clear", !location.empty());
}

void PopupMonster::moveUrl(const std::string& url) {
    // Empty pieces are dropped, so a link such as "2," yields one field and is ignored instead of
    // being read as value 0.
    const auto fields = Split(url, ',', EmptyPieces::Drop);
    if (fields.Count() < 2) return;
    const auto kind = static_cast<std::uint8_t>(ParseInt(fields[0]));
    const std::int64_t value = ParseLong(fields[1]);
    const Inventory& inventory = Inventory::Instance();
    if (kind == kDungeonLink) {
        const auto dungeon = inventory.GetDungeon(value);
        const auto design = dungeon ? dungeon->GetDesignDungeon() : nullptr;
        if (!design) return;
        if (design->_type == DungeonKind::Normal || design->_type == DungeonKind::Special)
            return Popups().Show<PopupDungeon>().InitPopup(value, false, PopupDungeon::Tab::State);
        if (design->_type == DungeonKind::Fortress)
            return Popups().Show<PopupDungeonFortress>().InitPopup(value, false, PopupDungeon::Tab::State);
    }
    if (kind == kEssenceLink) {
        // A flag left over from an earlier withdrawal would keep this answer from opening the
        // essence.
        _isEssenceChange = false;
        // Dungeons and camps open from the state at hand; an essence is requested first, with
        // _openPopup marking that the player wants to see it.
        WWWGetEssence& www = WebConnector::Instance().Add<WWWGetEssence>();
        www._inputParam._idxList = {value};
        www._inputParam._openPopup = true;
        www.isCreateIndicator = true;
        return www.Req();
    }
    if (kind == kCampLink) {
        const auto camp = inventory.GetWorldCamp(ToInt32(value));
        if (camp && camp->GetGrade() == eCampGrade::CampBase)
            return Popups().Show<PopupCampInfoEx>().InitPopup(camp->_worldId);
        if (camp && camp->GetGrade() == eCampGrade::Camp)
            return Popups().Show<PopupCampInfo>().InitPopup(camp->_worldId);
    }
}

// Lock and withdrawal

void PopupMonster::ToggleLock() {
    const auto monster = Shown();
    const auto send = [](std::int64_t idx, LockParamInput::eType type) {
        SendRequest<WWWLockMonster>([&](auto& input) {
            input._type = type;
            input._Idx = idx;
        });
    };
    if (!monster->_isLock) return send(monster->_idx, LockParamInput::eType::eLock);
    MsgBox::Ask(Texts::kAskUnlock, WhileAlive([this, send] {
                    // The monster is looked up again because it may have gone while the question
                    // was open; in that case nothing is sent.
                    if (const auto shown = Shown()) send(shown->_idx, LockParamInput::eType::eUnLock);
                }));
}

void PopupMonster::Withdraw(Button& button) {
    const auto monster = Shown();
    const Inventory& inventory = Inventory::Instance();
    if (const auto dungeon = inventory.getMonsterDungeon(monster->_idx)) {
        const auto event = inventory.GetDungeonEvent(dungeon->_idx);
        if (event && event->isEventTime(true)) return ToastCenter(Texts::kDungeonUnderAttack);
        return SendAndTellWithdrawn<WWWDeployDungeon>(
            [&](auto& input) {
                input._dungeonIdx = dungeon->_idx;
                input._dungeonId = dungeon->_dungeonId;
                // The request carries the whole line-up, so the other slots are repeated as they
                // are: 5, 8 and 9 without 8 becomes 5, 0 and 9.
                input._monSlot1 = dungeon->_monSlot1 == monster->_idx ? 0 : dungeon->_monSlot1;
                input._monSlot2 = dungeon->_monSlot2 == monster->_idx ? 0 : dungeon->_monSlot2;
                input._monSlot3 = dungeon->_monSlot3 == monster->_idx ? 0 : dungeon->_monSlot3;
                input._charSlot1 = dungeon->_charSlot1;
            },
            &button, monster->getName());
    }
    if (inventory.getMonsterEssence(monster->_idx)) return WithdrawFromEssence(*monster, button);
    const auto camp = inventory.getMonsterCamp(monster->_idx);
    // Without a camp that this request can address, nothing is sent; the list and the pane are
    // brought up to date instead.
    if (!camp || camp->_otherCampIdx > 0 || camp->_worldId < 1) {
        _listScript->initList(false, false);
        return UpdateSelectMonster();
    }
    // The monster is taken out of a copy, so the camp's record is not changed here. Unlike dungeon
    // slots, the list closes up: 7, 8 and 9 without 8 is sent as 7 and 9.
    List<std::int64_t> monsters = camp->_monsterIdxs;
    monsters.RemoveIf([&](std::int64_t idx) { return idx == monster->_idx; });
    const auto area = inventory.GetWorld(camp->_worldId);
    SendAndTellWithdrawn<WWWChangeCharacterCamp>(
        [&](auto& input) {
            input._campId = camp->_campId;
            input._campIdx = camp->_campIdx;
            input._worldId = camp->_worldId;
            input._worldIdx = area ? area->_idx : 0;
            input._charIdxs = camp->_characterIdxs;
            input._monIdxs = monsters;
        },
        &button, NameOf(camp->getDesignData()));
}

void PopupMonster::WithdrawFromEssence(const Monster& monster, Button& button) {
    // Withdraw has already found this essence, which is why it is used without a test; a new
    // caller must make sure of the same.
    const auto essence = Inventory::Instance().getMonsterEssence(monster._idx);
    const auto area = Inventory::Instance().GetWorldByEssenceIdx(essence->_idx);
    // The request needs the index and id of the essence's world. When no world is found for it,
    // the player is told and the list is rebuilt.
    if (!area) {
        MsgBox::Tell(Texts::kEssenceChanged);
        _listScript->initList(false, false);
        return UpdateSelectMonster();
    }
    // Set before the request goes out, so that it already holds when the answer arrives.
    _isEssenceChange = true;
    RequestEssenceWithout(*area, *essence, monster._idx, &button);
}

// Selling

void PopupMonster::initSellList() {
    // Rebuilt from the selection each time, so position i here matches cell i below. Monsters
    // without design data are left out and are thus neither priced nor sold.
    _sellList.clear();
    for (const auto& object : _listScript->GetSelectedDictionary().Values()) {
        auto monster = object.As<Monster>();
        if (monster && monster->getDesignData()) _sellList.Add(monster);
    }
    FillText("Prefab_SellList/TopLabel/ListCount/Label", _sellList.Count(), kSellCount);
    SetText("Prefab_SellList/TopLabel/Price/Label", Format("{0:N0}", SalePrice(_sellList)));
    // The panel is set up again from its first row, after each pick and each sale alike.
    const auto cells = Find("Prefab_SellList/ScrollView/Grid").Children();
    // Walks all the cells, not only the filled ones: with three monsters picked, cells 3 to 59 are
    // redrawn without one, which removes cards left from a longer selection.
    for (int i = 0; i < cells.Count(); ++i)
        ShowMonsterCard(*cells[i], _sellList.Get(i), CardType::Monster_Sell_Selected);
    Find<ScrollView>("Prefab_SellList/ScrollView").ResetPosition();
}

void PopupMonster::SelectSellMonster(int position) {
    const auto monster = _sellList.Get(position);
    if (!monster) return;
    // Goes through the list first, then releases the monster if it is still selected. It has to be
    // out of the selection before initSellList reads it, or its card would come straight back.
    _listScript->SelectListFromObjectIdx(monster->_idx);
    if (_listScript->GetSelectedDictionary().Contains(monster->_idx)) _listScript->releaseSeletedCard(monster->_idx);
    initSellList();
}

void PopupMonster::AskPrice() {
    if (_listScript->GetSelectedDictionary().Count() == 0) return ToastCenter(kTextNothingPicked);
    // The price popup gets only the total. The monsters stay in _sellList, where OnSell finds them
    // once the price is confirmed.
    Popups().Show<PopupBuySell>().InitPopup(PopupBuySell::eType::monsterSell, SalePrice(_sellList), kSalePriceItem);
}

void PopupMonster::OnSell() {
    // Every open seller of monsters hears a confirmed price, and, rarely, a capture lies over this popup in list mode:
    // only where the world's effects bring a missed monster's advert and then a capture. A capture's "Inventory"
    // opened it, and the advert that follows, played, brings its monster as a new capture; or the advert's "Inventory"
    // opens it, unplayed, and a capture shows over it that a quick catch, answered while the world's effects still
    // played, queued after the advert (the world's own capture comes before the advert). In list mode the selection
    // is only the monster in the detail pane, which that capture's "Sell" would sell as well.
    if (!_isSell) return;
    CheckDeleteObject::Check(_sellList, nullptr, WhileAlive([this](bool yes) {
                                 if (!yes) return;
                                 SendRequest<WWWSellMonster>([&](auto& input) {
                                     // The indices are read when the player answers the check, so
                                     // the request follows _sellList as it stands at that moment.
                                     input._listData = _sellList.Map([](const auto& m) { return m->_idx; });
                                 });
                             }));
}
