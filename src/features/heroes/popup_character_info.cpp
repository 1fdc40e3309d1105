/*
 * Shows the roster beside the details of one hero and opens the popups that act on that hero. A
 * pick in the list lands in `SelectCharacter`, which stores the hero, and `UpdateCharacterInfo`
 * then redraws the whole panel from it; later changes to the roster go through the same redraw.
 * The button handlers read the hero through `Shown`, so what they act on is what the panel
 * displays. One flag, set on opening, turns the popup into the choice of a leader, with another
 * title, card type and set of buttons.
 */
#include "features/heroes/popup_character_info.h"

#include "app/scene_director.h"
#include "design/core/heroes/design_character.h"
#include "design/core/heroes/design_character_grade.h"
#include "design/core/heroes/design_character_job.h"
#include "design/core/heroes/design_character_job_grade.h"
#include "design/core/heroes/design_character_promotion.h"
#include "design/core/heroes/design_character_recruit.h"
#include "design/core/heroes/design_character_skin.h"
#include "design/table_manager.h"
#include "features/book/popup_book_character.h"
#include "features/friends/friend_endpoints.h"
#include "features/gacha/gacha_manager.h"
#include "features/heroes/hero_stat_rows.h"
#include "features/heroes/popup_character_combine.h"
#include "features/heroes/popup_character_promotion.h"
#include "features/heroes/popup_character_sell.h"
#include "features/heroes/popup_character_upgrade.h"
#include "features/heroes/popup_enchant.h"
#include "features/heroes/popup_enchant_skill.h"
#include "features/heroes/popup_honor_vestiture.h"
#include "features/heroes/roster_endpoints.h"
#include "features/items/popup_item_equip.h"
#include "features/skins/popup_skin_setup.h"
#include "features/skins/skin_manager.h"
#include "foundation/texts.h"
#include "model/character.h"
#include "net/content/res_manager.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "ui/cards/cards.h"
#include "ui/cards/lists/character_list.h"
#include "ui/cards/tool_tips/item_tool_tips.h"
#include "ui/cards/tool_tips/skill_card_tool_tip.h"
#include "ui/cards/tool_tips/stat_tool_tips.h"
#include "ui/messages/instance_msg.h"
#include "ui/messages/msg_box.h"
#include "ui/popup/popup_manager.h"
#include "ui/rigs/object_rig.h"

REGISTER_POPUP(PopupCharacterInfo);

namespace {

constexpr int kTextLeaderTitle = 63251;
// From this grade on, a hero at the highest enchant level is offered "Transcend" in place of
// "Enchant".
constexpr int kTranscendGrade = 9;
// Promotions to this grade or above use the green mark.
constexpr int kGreenPromotionGrade = 8;
constexpr int kFigureRenderQ = 6;
constexpr float kFigureWidth = 220, kFigureHeight = 170;
constexpr float kFirstSelectDelay = 0.21f;
constexpr int kInfoEquipCards = 5;
constexpr int kInfoAccessoryCards = 3;
constexpr int kInfoSkillCards = 6;
// The last of the six skill cards, which leaves cards 1 to 5 for ordinary skills.
constexpr int kInfoSpecialSkillCard = 6;

// A type without an icon gives an empty name. `ShowSellIcon` returns before this call for types
// 206 to 210.
std::string_view SellIconOf(int saleItemType) {
    switch (saleItemType) {
    case 1: return "resourceicon-gold";
    case 2: return "resourceicon-gem";
    case 201: return "gem-red";
    case 202: return "gem-green";
    case 203: return "gem-crom";
    case 204: return "gem-purple";
    case 205: return "gem-blue";
    default: return "";
    }
}

/// The number at the end of a card's name: its slot.
int SlotOf(const Button& button) {
    const std::string& name = button.GetNode().Parent()->Name();
    // In "itemCard3" the last character that is no digit is at index 7, so parsing starts at 8 and
    // gives 3. A holder named "2" has no such character and is parsed whole.
    const auto digits = name.find_last_not_of("0123456789");
    return ParseInt(name.substr(digits == std::string::npos ? 0 : digits + 1));
}

}  // namespace

void PopupCharacterInfo::InitPopup(bool isFriendLeaderSelect) {
    // Set first, because the title, the card type and the buttons below depend on it.
    _isFriendLeaderSelect = isFriendLeaderSelect;
    // The item and skill tool tips are raised by the list's depth once the list is made.
    auto* itemTip = &BaseCardToolTip::AddRaised<ItemCardToolTip>(GetNode(), 0);
    auto* skillTip = &BaseCardToolTip::AddRaised<SkillCardToolTip>(GetNode(), 0);
    BaseCardToolTip::AddAbove<BattleStatToolTip>(GetNode(), 5);
    Show("Combine/Event", GachaManager::Instance().IsEventGachaCombine());

    Node& figureHolder = Find("Info/PositionCharacterCard");
    ObjectRig& figure = ObjectRig::Create(figureHolder);
    // Hidden until there is a hero to draw; `ShowFigure` turns it on.
    figure.GetNode().SetActive(false);
    _InfoCard = figure;

    // The cards are made after the popup has wired its buttons, so each of theirs reports to the director itself.
    Node& items = Find("Info/Item/Grid");
    // Each card sits in a holder of its own, so that `setEquipSlot` can hide the holder and the
    // grid can close the gap.
    for (int slot = 1; slot <= kInfoEquipCards; ++slot) {
        Node& holder = items.AddChild(Format("itemCard{0}", slot));
        ItemCard& card = ShowItemCard(holder, nullptr, CardType::Item_Character_Inventory, itemTip);
        // The popup's handler is set first and the director's is added to it, so a press reaches
        // both.
        card._btn->onClick.Set(this, &PopupCharacterInfo::onEquip);
        card._btn->onClick.Add(&SceneDirector::Instance(), &SceneDirector::ButtonMsg);
        _equipList.Add(card);
    }
    Node& accessories = Find("Info/Accessory/Grid");
    for (int slot = 1; slot <= kInfoAccessoryCards; ++slot) {
        // The holder's bare number is the slot that `SlotOf` reads back on a press. All three
        // cards start as rings here; `setEquipSlot` gives each its own type.
        ItemCard& card = ShowItemCard(accessories.AddChild(Format("{0}", slot)), nullptr,
                                      CardType::Item_Character_Inventory_Ring, itemTip);
        card._btn->onClick.Set(this, &PopupCharacterInfo::onEquipAccessory);
        card._btn->onClick.Add(&SceneDirector::Instance(), &SceneDirector::ButtonMsg);
        _accessoryEquipList.Add(card);
    }
    Node& skills = Find("Info/Skill/Grid");
    for (int slot = 1; slot <= kInfoSkillCards; ++slot) {
        SkillCard& card =
            ShowSkillCard(skills.AddChild(Format("{0}", slot)), nullptr, CardType::Skill_CharacterInfo, skillTip);
        card._btn->onClick.Set(this, &PopupCharacterInfo::onSkillEnchant);
        card._btn->onClick.Add(&SceneDirector::Instance(), &SceneDirector::ButtonMsg);
        _skillList.Add(card);
    }
    // Laid out once the holders are all in place.
    for (const char* grid : {"Info/Item/Grid", "Info/Accessory/Grid", "Info/Skill/Grid"}) Find<Grid>(grid).Reposition();

    auto& list = AddObjectList<CharacterList>(Find("PositionList"));
    list.GetNode().SetName("CharacterList");
    _listScript = list;
    if (_isFriendLeaderSelect) SetText("Title", Tables().String(kTextLeaderTitle));
    const CardType type = _isFriendLeaderSelect ? CardType::Character_Inventory_Leader_SelectItem
                                                : CardType::Character_Inventory_SelectItem;
    // One hero at a time can be selected, and each pick redraws the info panel.
    list.init(type, 5, 1, [this](Button* button, const Shared<BaseObject>& data) { SelectCharacter(button, data); });
    list._isCheckNewMark = true;
    // The list's scroll panel lies at the popup's depth plus its own, and the item and skill tool tips that much above
    // their own.
    Node& scroll = list.getScrollView().GetNode();
    Panel::Raise(scroll, GetNode().Get<Panel>().Depth());
    const int listDepth = scroll.Get<Panel>().Depth();
    itemTip->_panelDepth += listDepth;
    skillTip->_panelDepth += listDepth;

    ItemCard& skin = ShowItemCard(Find("Info/Skin"), nullptr, CardType::Item_Character_Inventory);
    skin._btn->onClick.Set(this, &PopupCharacterInfo::SelectSkin);
    _skinCard = skin;

    // No hero is selected yet, so this blanks the panel; `OnSellBack` then schedules the first
    // selection, which fills it.
    UpdateCharacterInfo(0);
    OnSellBack();
    _isEssenceChange = false;
}

Shared<Character> PopupCharacterInfo::Shown() const { return _infoCharacter; }

// The hero is stored before the redraw, which reads it through `Shown`.
void PopupCharacterInfo::SelectCharacter(Button*, const Shared<BaseObject>& data) {
    _infoCharacter = data.As<Character>();
    UpdateCharacterInfo(0);
}

// Sorting comes before the selection, so the hero picked is the one that then stands first. That
// pick replaces the hero on show.
void PopupCharacterInfo::UpdateCharacterList() {
    CharacterList& list = getCharacterList();
    list.UpdateViewList(false, false);
    list.onSortAndFilter(CharacterFilter::max, true, true);
    list.FirstCardSelect();
}

// Keeps the hero on show and redraws it, since its location may have changed.
void PopupCharacterInfo::OnPostsChanged() {
    getCharacterList().initList(false, false);
    UpdateCharacterInfo(0);
}

void PopupCharacterInfo::ReloadFromStart() {
    getCharacterList().initList();
    UpdateCharacterInfo(0);
}

// Rebuilds and sorts the list as `UpdateCharacterList` does, but selects no first card, so the
// hero on show remains.
void PopupCharacterInfo::ReloadRoster() {
    CharacterList& list = getCharacterList();
    list.initList(false, false);
    list.UpdateViewList(false, false);
    list.onSortAndFilter(CharacterFilter::max);
    UpdateCharacterInfo(0);
}

// Chooses the parts to show for an empty roster, for normal use and for the choice of a leader,
// then selects the first hero. With an empty roster only the notice is left and nothing is
// selected.
void PopupCharacterInfo::OnSellBack() {
    const bool isEmpty = Inventory::Instance().getCharacterList().empty();
    const bool isNormal = !_isFriendLeaderSelect;
    Show("NoCharacter", isEmpty);
    Show("Info", !isEmpty);
    Show("LeaderSetting", !isEmpty && !isNormal);
    for (const char* button : {"Sell", "Upgrade", "Promotion", "HonorVestiture", "BookCharacter", "Combine"})
        Show(button, !isEmpty && isNormal);
    if (isEmpty) return;
    // The selection waits a moment, and the popup's list may be gone by then.
    Delay(kFirstSelectDelay, [this] {
        if (_listScript) _listScript->FirstCardSelect();
    });
}

// Blanks the panel without touching `_infoCharacter`. The three buttons disabled at the end are
// enabled again by `UpdateCharacterInfo` once a hero can be drawn.
void PopupCharacterInfo::ClearInfo() {
    SetSprite("Sell/Icon", "");
    for (const char* label : {"Info/TopLabel/Name", "Info/TopLabel/Grade", "Info/TopLabel/Job",
                              "Info/TopLabel/Enchant2Label", "Info/TopLabel/Location"})
        SetText(label, "");
    for (const char* node : {"Info/TopLabel/Ing", "Info/Stat/StatName1", "Info/Stat/StatName2", "Info/Stat/StatName3",
                             "Info/TopLabel/CancelBtn", "Info/CharacterBack", "Info/FameTag", "Info/TopLabel/Lock/On",
                             "Info/TopLabel/Lock/Off", "Info/LeaderMark", "Info/Skin", "Enchant", "Transcend"})
        Hide(node);
    if (_InfoCard) _InfoCard->GetNode().SetActive(false);
    for (const char* button : {"Upgrade", "Promotion", "Sell"}) SetButtonEnabled(button, false);
}

// A `deleteIdx` of 0 means that no hero has left. If hero 42 is on show, 42 drops it and blanks
// the panel, while 7 keeps it and just redraws.
void PopupCharacterInfo::UpdateCharacterInfo(std::int64_t deleteIdx) {
    if (deleteIdx != 0 && _infoCharacter && deleteIdx == _infoCharacter->_idx) _infoCharacter = nullptr;
    Hide("Info/TopLabel/CancelBtn");
    // Both marks are hidden on each redraw because `ShowPromotionMark` only turns one on;
    // otherwise the mark of the hero before would stay.
    Hide("Promotion/ButtonImg/Promotion");
    Hide("Promotion/ButtonImg/GreenPromotion");
    const auto hero = Shown();
    if (!hero) return ClearInfo();
    const auto design = hero->getDesignData();
    const auto job = hero->getDesignCharacterJob();
    const auto grade = Tables().GetDesignCharacterGrade(hero->_grade);
    // The steps below dereference all three rows, so one that is missing blanks the panel instead.
    if (!design || !job || !grade) return ClearInfo();

    ShowSellIcon(*hero);
    FillText("Info/TopLabel/Name", hero->_level, Tables().String(design->_name));
    SetText("Info/TopLabel/Grade", Tables().String(grade->_name));
    SetText("Info/TopLabel/Job", Tables().String(job->_name));
    SetText("Info/TopLabel/Enchant2Label", Format(Tables().String(Texts::kPlus), hero->_enchantLevel));
    ShowStats(*hero);
    ShowLocation(*hero);
    for (const char* button : {"Upgrade", "Promotion", "Sell"}) SetButtonEnabled(button, true);
    ShowFigure(*hero);

    // The account may have no leader, in which case the mark is hidden.
    const auto& leader = GameData::Instance()._myLeaderInfo();
    Show("Info/LeaderMark", leader && leader->_characterIdx == hero->_idx);
    Show("Info/TopLabel/Lock/On", hero->_isLock);
    Show("Info/TopLabel/Lock/Off", !hero->_isLock);
    ShowPromotionMark(*hero);
    setEquipSlot(hero);
    setSkillSlot(hero);
    ShowSkin(*hero);

    // Needs both the grade and the highest enchant level. If that level is 10, a hero of grade 9
    // at +10 gets "Transcend", while grade 9 at +9 and grade 8 at +10 keep "Enchant". The choice
    // of a leader shows neither.
    const bool isTranscend = hero->_grade >= kTranscendGrade &&
                             hero->_enchantLevel >= Tables().GetDesignCharacterMaxEnchant(hero->_designId);
    Show("Enchant", !_isFriendLeaderSelect && !isTranscend);
    Show("Transcend", !_isFriendLeaderSelect && isTranscend);
}

// The sale currency comes from the recruit row for the hero's job type, job grade and grade; gold
// stands in when there is no such row. The caller has already made sure of the job.
void PopupCharacterInfo::ShowSellIcon(const Character& hero) {
    const auto job = hero.getDesignCharacterJob();
    const auto recruit =
        Tables().GetCharacterRecruit(job->_type, job->_jobGrade, static_cast<std::uint8_t>(hero._grade));
    if (!recruit) {
        SetSprite("Sell/Icon", "resourceicon-gold");
        return;
    }
    // No icon stands for the five further currencies: the last one stays.
    if (recruit->_saleItemType >= 206 && recruit->_saleItemType <= 210) return;
    SetSprite("Sell/Icon", std::string(SellIconOf(recruit->_saleItemType)));
}

void PopupCharacterInfo::ShowStats(const Character& hero) {
    const int type = hero.getDesignCharacterJob()->_type;
    ShowJobStats(Find("Info/Stat"), hero);
    // Job type 1 shows the "On" form of the stat detail, and the others the "Off" form.
    Show("Info/Stat/StatDetail/On", type == 1);
    Show("Info/Stat/StatDetail/Off", type != 1);
}

void PopupCharacterInfo::ShowFigure(const Character& hero) {
    const auto& design = hero.getDesignData();
    // The backdrop is drawn even if the figure has gone, and the figure is then set up against it.
    Sprite& back = ShowHeroBackdrop(Find("Info"), hero);

    if (!_InfoCard) return;
    // Undoes the hiding done on opening and by `ClearInfo`.
    _InfoCard->GetNode().SetActive(true);
    const auto skin = hero.GetDesignSkin();
    // A skin replaces the rig's folder and data only; the names of animations and rig skins still
    // come from the hero's own design.
    const std::string& folder = skin ? skin->_rigFolder : design->_rigFolder;
    const std::string& data = skin ? skin->_rigData : design->_rigData;
    _InfoCard->Init(folder, data, design->_characterAniOnce, design->_characterSkinOnce, design->_characterAniLoop,
                    design->_characterSkinLoop, back);
    _InfoCard->SetRenderQValue(kFigureRenderQ);
    _InfoCard->SetScale(kFigureWidth, kFigureHeight);
}

// Marks the button when the next grade's materials are all at hand. The costs are read from the
// hero as it would be one grade higher, so a hero without a next grade gets no mark.
void PopupCharacterInfo::ShowPromotionMark(const Character& hero) {
    const auto next = hero.getNextGradeCharacter();
    const auto promotion = next ? next->getGradePromotion() : nullptr;
    if (!promotion) return;
    const std::array<std::pair<int, int>, 6> materials{{{promotion->_item1, promotion->_itemCount1},
                                                        {promotion->_item2, promotion->_itemCount2},
                                                        {promotion->_item3, promotion->_itemCount3},
                                                        {promotion->_item4, promotion->_itemCount4},
                                                        {promotion->_item5, promotion->_itemCount5},
                                                        {promotion->_item6, promotion->_itemCount6}}};
    const Inventory& inventory = Inventory::Instance();
    const bool isReady = std::ranges::all_of(materials, [&](const auto& pair) {
        // An item id below 1 is an unused place and counts as met. Needing 5 of an item and owning
        // 4 fails the whole check.
        return pair.first < 1 || inventory.GetItemCount(pair.first) >= pair.second;
    });
    if (!isReady) return;
    // A promotion row of grade 7 shows the plain mark and one of grade 8 the green one.
    Show(promotion->_grade < kGreenPromotionGrade ? "Promotion/ButtonImg/Promotion"
                                                  : "Promotion/ButtonImg/GreenPromotion");
}

// Refills the equipment and accessory cards from the hero's slots; a null hero empties them.
void PopupCharacterInfo::setEquipSlot(const Shared<Character>& hero) {
    auto* tip = &GetNode().Get<ItemCardToolTip>();
    for (int i = 0; i < _equipList.Count(); ++i) {
        if (!_equipList[i]) continue;
        ItemCard& card = *_equipList[i];
        if (!hero) {
            card.setCard(nullptr, CardType::Item_Character_Inventory, false, tip);
            continue;
        }
        // Hides the holder and not just the card: a hero with three item slots shows indices 0 to
        // 2, and the grid closes up when it is laid out again at the end.
        card.GetNode().Parent()->SetActive(i < hero->getMaxItemSlot());
        card.setCard(hero->EquipmentSlot(i), CardType::Item_Character_Inventory, false, tip);
    }
    // In the order of the accessory cards: index 0 is the ring, 1 the necklace and 2 the earring.
    const std::array kAccessoryTypes{CardType::Item_Character_Inventory_Ring,
                                     CardType::Item_Character_Inventory_Necklace,
                                     CardType::Item_Character_Inventory_Earring};
    for (int i = 0; i < _accessoryEquipList.Count(); ++i) {
        if (!_accessoryEquipList[i]) continue;
        // Accessories follow the five equipment slots in the hero's numbering, so card 0 reads
        // slot 5 and card 2 reads slot 7.
        const Shared<Item> item = hero ? hero->EquipmentSlot(kInfoEquipCards + i) : nullptr;
        _accessoryEquipList[i]->setCard(item, kAccessoryTypes[i], false, tip);
    }
    Find<Grid>("Info/Item/Grid").Reposition();
}

void PopupCharacterInfo::setSkillSlot(const Shared<Character>& hero) {
    auto* tip = &GetNode().Get<SkillCardToolTip>();
    // Skill slots count from 1, as `getDesignSkill` expects, while the card list counts from 0.
    for (int slot = 1; slot <= _skillList.Count(); ++slot) {
        if (!_skillList[slot - 1]) continue;
        SkillCard& card = *_skillList[slot - 1];
        card.GetNode().Parent()->SetActive(true);
        if (!hero) continue;
        // The special skill is independent of the hero's skill slot limit: its card is locked
        // exactly when the hero has no such skill.
        if (slot == kInfoSpecialSkillCard) {
            const auto special = hero->getSpecialDesignSkill();
            card.setCard(special, CardType::Skill_CharacterInfo, false, tip);
            card.setSpecialSkillLock(!special);
            continue;
        }
        card.setCard(hero->getDesignSkill(slot, false), CardType::Skill_CharacterInfo, false, tip);
        // A skill beyond the limit is still shown but marked as barred. With a limit of 3, cards 4
        // and 5 carry the mark.
        if (slot > hero->getMaxSkillSlot()) card.setProhibition(true, -1);
    }
}

void PopupCharacterInfo::ShowSkin(const Character& hero) {
    Show("Info/Skin");
    if (!_skinCard) return;
    using enum ItemCard::SkinState;
    // A skin that is worn settles the state. Otherwise the card tells whether the account owns any
    // skin for this hero, so that one could be put on.
    if (hero._skinId != 0) return _skinCard->SetSkinState(Equip);
    _skinCard->SetSkinState(SkinManager::Instance().FindSkinData(hero._designId).empty() ? NotEquip : NotEquipSkinHave);
}

// Buttons that work without a hero are handled first. After the null check the remaining branches,
// `ToggleLock` and `SetLeader` included, may dereference the hero.
void PopupCharacterInfo::Message(Button& button) {
    const std::string& name = button.Name();
    const auto hero = Shown();
    if (name == "Close" || name == "Exit") return Close();
    if (name == "Combine") return Popups().Show<PopupCharacterCombine>().InitPopup();
    if (name == "Sell") return Popups().Show<PopupCharacterSell>().InitPopup();
    if (name == "CancelBtn") return Recall(button);
    if (name == "On" && hero) return GetNode().Get<BattleStatToolTip>().Open(hero);
    if (!hero) return Log::Normal(name);
    if (name == "Upgrade") {
        // The next level is tested before the popup opens, and "Promotion" and "Enchant" do the
        // same for theirs, so those popups start with a step to offer.
        if (!hero->isNextLevel()) return (void)MsgBox::Tell(Texts::kAtTopLevel);
        return Popups().Show<PopupCharacterUpgrade>().InitPopup(hero);
    }
    if (name == "Promotion") {
        if (!hero->isNextGrade()) return (void)MsgBox::Tell(Texts::kAtTopGrade);
        return Popups().Show<PopupCharacterPromotion>().InitPopup(hero, hero->getNextGradeCharacter());
    }
    if (name == "Enchant" || name == "Transcend") {
        if (!hero->isNextEnchant()) return ToastTop(Texts::kCannotEnchant);
        // Both buttons open the same popup class; the type alone tells the two uses apart.
        const PopupType type = name == "Enchant" ? PopupType::Enchant : PopupType::Transcend;
        return Popups().Show<PopupEnchant>(type).InitPopup(hero);
    }
    if (name == "BookCharacter") return Popups().Show<PopupBookCharacterDetail>().InitPopup(hero->_designId);
    if (name == "HonorVestiture") return Popups().Show<PopupHonorVestiture>().InitPopup(hero->_idx);
    if (name == "Lock") return ToggleLock();
    if (name == "LeaderSetting") return SetLeader(button);
    Log::Normal(name);
}

// Unlocking asks first, since it lifts the hero's protection, while locking is sent at once.
void PopupCharacterInfo::ToggleLock() {
    const auto hero = Shown();
    if (hero->_isLock) {
        MsgBox::Ask(Texts::kAskUnlock, WhileAlive([this] {
                        // Read again when the answer comes, because the selection may have changed
                        // or emptied while the question was open. The request then concerns the
                        // hero on show at that moment.
                        if (const auto shown = Shown()) {
                            SendRequest<WWWLockCharacter>([&](auto& input) {
                                input._type = LockParamInput::eType::eUnLock;
                                input._Idx = shown->_idx;
                            });
                        }
                    }));
        return;
    }
    SendRequest<WWWLockCharacter>([&](auto& input) {
        input._type = LockParamInput::eType::eLock;
        input._Idx = hero->_idx;
    });
}

// Names the hero as leader by its `_idx`, with 0 for the monster, and sends the account's name and
// honor points along. The popup closes without waiting for the reply.
void PopupCharacterInfo::SetLeader(Button& button) {
    const auto hero = Shown();
    const GameData& account = GameData::Instance();
    SendRequest<WWWSetLeader>(
        [&](auto& input) {
            input._characterIdx = hero->_idx;
            input._monsterIdx = 0;
            input._honorPoint = account.honorPoint;
            input._userName = account._userName;
        },
        &button);
    Close();
}

// Slot 0 stands for the equipment as a whole, whichever of the five cards was pressed.
void PopupCharacterInfo::onEquip(Button&) {
    if (const auto hero = Shown()) Popups().Show<PopupItemEquip>().InitPopup(hero, 0);
}

// Passes 1 to 3 for the ring, necklace and earring, numbers that stay clear of the 0 used by
// `onEquip`.
void PopupCharacterInfo::onEquipAccessory(Button& button) {
    if (const auto hero = Shown()) Popups().Show<PopupItemEquip>().InitPopup(hero, SlotOf(button));
}

// Passes the number of the pressed card, 1 to 6, where 6 is the special skill.
void PopupCharacterInfo::onSkillEnchant(Button& button) {
    if (const auto hero = Shown()) Popups().Show<PopupEnchantSkill>().InitPopup(hero, SlotOf(button));
}

// The skin card can be pressed before a hero is selected; the press is then ignored.
void PopupCharacterInfo::SelectSkin(Button&) {
    if (const auto hero = Shown()) Popups().Show<PopupSkinSetup>().InitPopup(hero);
}
