/*
 * Raises the enchant level of a hero or a monster by spending others, and lets a hero of high
 * grade transcend once its normal enchanting is full. InitPopup settles the mode, then the object
 * list reports each tap to SelectObject, which keeps _materialObjectList and redraws through
 * RefreshAll. For a hero that list holds at most one entry; for a monster its length is the number
 * of levels to gain, and costs and preview are worked out from it. Enchant checks the costs and
 * asks for confirmation, and OnSellConfirm sends the request.
 */
#include "features/heroes/popup_enchant.h"

#include "app/scene_director.h"
#include "design/core/heroes/design_character.h"
#include "design/core/heroes/design_character_enchant.h"
#include "design/core/heroes/design_character_grade.h"
#include "design/core/heroes/design_character_job.h"
#include "design/core/items/design_item.h"
#include "design/core/monsters/design_monster.h"
#include "design/core/monsters/design_monster_enchant.h"
#include "design/table_manager.h"
#include "features/heroes/growth_endpoints.h"
#include "features/monsters/monster_endpoints.h"
#include "foundation/texts.h"
#include "model/character.h"
#include "model/check_delete_object.h"
#include "model/monster.h"
#include "net/content/res_manager.h"
#include "platform/graphics/atlas.h"
#include "state/currency.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "ui/cards/cards.h"
#include "ui/cards/lists/character_list.h"
#include "ui/cards/lists/monster_list.h"
#include "ui/cards/tool_tips/unit_tool_tips.h"
#include "ui/design_icons.h"
#include "ui/messages/instance_msg.h"
#include "ui/popup/popup_manager.h"

namespace {

// Serves three ends: the grade from which a hero may transcend, the grade its material then needs,
// and the design row the requirement slots read.
constexpr int kTranscendFromGrade = 9;
constexpr int kGoldId = 1;
// It also works the other way: StepCosts and setCurrency add a type to it, so type 3 becomes item
// 203.
constexpr int kFirstEssence = 200;
constexpr int kTextNoHeroMaterial = 53568;
constexpr int kTextNoMonsterMaterial = 53579;
constexpr int kTextShort = 53569;
constexpr int kTextNeedsGrade = 103008;
constexpr int kTextTranscend = 103057;
constexpr int kTextChosen = 103107;
constexpr std::string_view kGoldSprite = "resourceicon-gold";

/// A monster's essence, whatever its id, is one of the extra currencies: its type is the id less 200.
Currency::eCurrency EssenceOf(int itemId) { return static_cast<Currency::eCurrency>(itemId - kFirstEssence); }

std::string GradeName(int grade) {
    const auto row = Tables().GetDesignCharacterGrade(grade);
    return row ? Tables().String(row->_name) : std::string();
}

}  // namespace

// Without the word "monster" the first hero is taken. An empty inventory leaves base null, and
// InitPopup then closes the popup.
REGISTER_POPUP_WITH(PopupEnchant, [](PopupEnchant& popup, const auto& words) {
    const bool isMonster = !words.empty() && words[0] == "monster";
    Shared<BaseObject> base;
    if (isMonster) {
        const auto monsters = Inventory::Instance().getMonsterList();
        if (!monsters.empty()) base = monsters.front();
    } else {
        const auto heroes = Inventory::Instance().getCharacterList();
        if (!heroes.empty()) base = heroes.front();
    }
    popup.InitPopup(base);
});

int PopupEnchant::getEseenseLangId(int itemId) {
    switch (itemId) {
    case 201: return 103201;
    case 202: return 103202;
    case 203: return 103203;
    case 204: return 103204;
    default: return 103205;
    }
}

// The order matters: setObjectList fetches the hero tool tip from the node, NeededGrade and
// setCurrency read _isTranscend, and RefreshAll draws from _afterObject. Each has to be in place
// before the step that uses it.
void PopupEnchant::InitPopup(const Shared<BaseObject>& baseObj) {
    if (!baseObj) return CloseNow();
    _baseObj = baseObj;
    // The hero tool tip is raised by the list's depth once the list is made; nothing opens the monster tool tip.
    BaseCardToolTip::AddRaised<CharacterCardToolTip>(GetNode(), 0);
    BaseCardToolTip::AddRaised<MonsterCardToolTip>(GetNode(), 0);
    if (const auto hero = baseObj.As<Character>()) {
        _type = eType::character;
        _afterObject = hero->getNextEnchantCharacter();
        // Both conditions must hold. With a maximum enchant of 5, a hero of grade 9 at enchant 5
        // transcends, while one at enchant 4 still enchants in the normal way.
        _isTranscend = hero->_grade >= kTranscendFromGrade &&
                       hero->_enchantLevel >= Tables().GetDesignCharacterMaxEnchant(hero->_designId);
    } else {
        _type = eType::monster;
        // This previews a single step; setEnchantResult asks for a further one when several
        // monsters are chosen.
        _afterObject = baseObj.As<Monster>()->getNextEnchantMonster(1);
    }
    Show("CharacterEnchant", _type == eType::character);
    Show("MonsterEnchant", _type == eType::monster);
    setObjectList();
    RefreshAll();
    setCurrency();
    if (_listScript->GetViewListCount() < 1) {
        Form().Show("NoData");
        Hide("PositionList");
    }
}

// Heroes and monsters have separate subtrees with partly the same paths inside, so shared code
// goes through this one to reach the visible side.
View PopupEnchant::Form() const { return Find(_type == eType::character ? "CharacterEnchant" : "MonsterEnchant"); }

void PopupEnchant::setObjectList() {
    // The list calls this both when a card is chosen and when it is released; SelectObject finds
    // out which.
    const auto onSelect = [this](Button*, const Shared<BaseObject>& data) { SelectObject(data); };
    if (_type == eType::monster) {
        const auto monster = _baseObj.As<Monster>();
        auto& list = AddObjectList<MonsterList>(Find("PositionList"));
        list.initEnchantList(monster, CardType::Monster_Enchant_SelectItem, 5, 1, onSelect);
        // Each monster spent gives one level, so the choice is capped at the levels left: at
        // enchant 3 of 10, seven can be picked.
        list.setSelectedCount(Tables().GetDesignMonsterMaxEnchant(monster->_designId) - monster->_enchantLevel);
        list._isMultiSelect = true;
        _listScript = list;
    } else {
        auto& list = AddObjectList<CharacterList>(Find("PositionList"));
        list._toolTipScript = GetNode().Get<CharacterCardToolTip>();
        // NeededGrade depends on _isTranscend, which InitPopup has settled by now.
        list._needCharacterGrade = NeededGrade();
        list.initEnchantList(_baseObj.As<Character>(), CardType::Character_Enchant_SelectItem, 5, 1, onSelect);
        _listScript = list;
    }
    _listScript->GetNode().SetName("ObjectList");
    // The list's scroll panel lies at the popup's depth plus its own, and the hero tool tip that much above its own.
    Node& scroll = _listScript->getScrollView().GetNode();
    Panel::Raise(scroll, GetNode().Get<Panel>().Depth());
    // This adds to the depth already there, so running setObjectList twice would lift the tool tip
    // twice.
    GetNode().Get<CharacterCardToolTip>()._panelDepth += scroll.Get<Panel>().Depth();
    _listScript->Hide("TopButton");
}

// A result of 0, given when the next level has no design row, demands nothing, since SelectObject
// refuses only heroes below the needed grade.
int PopupEnchant::NeededGrade() const {
    if (_isTranscend) return kTranscendFromGrade;
    const auto row = Tables().GetCharacterEnchant(_baseObj->_designId, _baseObj->_enchantLevel + 1);
    return row ? row->_needCharacterGrade : 0;
}

// The design rows keep types and amounts in two parallel lists, which are paired here by index.
// Without a row for the next level the result is empty.
List<PopupEnchant::Cost> PopupEnchant::StepCosts(bool isDisplay) const {
    List<Cost> costs;
    const auto add = [&](const List<int>& types, const List<int>& values) {
        for (int i = 0; i < types.Count(); ++i) costs.Add({types[i], values.Get(i)});
    };
    if (_type == eType::monster) {
        if (const auto row = Tables().GetMonsterEnchant(_baseObj->_designId, _baseObj->_enchantLevel + 1))
            add(row->_needItemTypeList, row->_needItemValueList);
        return costs;
    }
    const auto hero = _baseObj.As<Character>();
    if (!_isTranscend) {
        if (const auto row = Tables().GetCharacterEnchant(hero->_designId, hero->_enchantLevel + 1))
            add(row->_needItemTypeList, row->_needItemValueList);
        return costs;
    }
    // An entry of 0 stands for the essence of the hero's own job. The display reads the first transcending
    // grade's row, the check the hero's own.
    const auto grade = Tables().GetDesignCharacterGrade(isDisplay ? kTranscendFromGrade : hero->_grade);
    const auto job = hero->getDesignCharacterJob();
    if (!grade) return costs;
    for (int i = 0; i < grade->_extraEnchantItemType.Count(); ++i) {
        int itemId = grade->_extraEnchantItemType[i];
        // For a hero of job type 2 an entry of 0 becomes item 202. A hero without a job row is
        // treated as type 1 and gets 201.
        if (itemId == 0) itemId = kFirstEssence + (job ? job->_type : 1);
        costs.Add({itemId, grade->_extraEnchantItemValue.Get(i)});
    }
    return costs;
}

// Adds up one design row per level, starting with the one after the present level: at enchant 3
// with two levels asked, rows 4 and 5 are summed, so gold of 100 and 150 gives 250. The first
// missing row ends the sum and what was added so far is kept.
PopupEnchant::MonsterTotals PopupEnchant::MonsterCosts(int levels) const {
    MonsterTotals totals;
    for (int step = 1; step <= levels; ++step) {
        const auto row = Tables().GetMonsterEnchant(_baseObj->_designId, _baseObj->_enchantLevel + step);
        if (!row) break;
        for (int i = 0; i < row->_needItemTypeList.Count(); ++i) {
            const int itemId = row->_needItemTypeList[i];
            const std::int64_t amount = row->_needItemValueList.Get(i);
            if (itemId == kGoldId) {
                totals.gold += amount;
            } else {
                totals.essence += amount;
                totals.essenceKind = itemId;
            }
        }
    }
    return totals;
}

// Gives null when nothing is chosen. For monsters this is the earliest choice still in the list,
// which is also the one the material card shows.
Shared<BaseObject> PopupEnchant::Material() const {
    return _materialObjectList.empty() ? nullptr : _materialObjectList.front();
}

// Views

void PopupEnchant::RefreshAll() {
    updateBaseObject();
    updateMaterialObject();
    setRequireList();
    setEnchantResult();
    UpdateResetButton();
}

void PopupEnchant::updateBaseObject() {
    if (_type == eType::character) {
        ShowHeroCard(Find("Info/PositionCharacterCard1"), _baseObj.As<Character>(),
                     CardType::Character_Enchant_Selected);
    } else {
        ShowMonsterCard(Find("Info/PositionCharacterCard1"), _baseObj.As<Monster>(),
                        CardType::Monster_Enchant_Selected);
    }
}

void PopupEnchant::updateMaterialObject() {
    Node& holder = Find("Info/PositionCharacterCard2/Card");
    BaseCard* card = nullptr;
    if (_type == eType::character) {
        card = &ShowHeroCard(holder, Material().As<Character>(), CardType::Character_Enchant_Selected);
    } else {
        card = &ShowMonsterCard(holder, Material().As<Monster>(), CardType::Monster_Enchant_Selected);
    }
    // Made after the popup has wired its buttons, the card reports to the director itself.
    card->_btn->onClick.Set(this, [this](Button&) { SelectCardObject(); });
    card->_btn->onClick.Add(&SceneDirector::Instance(), &SceneDirector::ButtonMsg);
    // A hero is enchanted with a single material, so only monsters show how many are chosen.
    Show("Info/PositionCharacterCard2/CountLabel", _type == eType::monster && !_materialObjectList.empty());
    if (_type == eType::monster)
        SetText("Info/PositionCharacterCard2/CountLabel",
                Format(Tables().String(kTextChosen), _materialObjectList.Count()));
}

void PopupEnchant::UpdateResetButton() {
    if (_type != eType::monster) return;
    // Only the look of the button changes here; Message handles a press whether or not anything is
    // chosen.
    SetSprite("MonsterEnchant/CheckReset", _materialObjectList.empty() ? "bigbt01-gray" : "bigbt01-blue");
}

void PopupEnchant::setRequireList() {
    const View form = Form();
    if (_type == eType::character) {
        const int next = _baseObj->_enchantLevel + 1;
        form.SetText("Result/DescLabel",
                     _isTranscend ? Format(Tables().String(kTextTranscend), next)
                                  : Format(Tables().String(kTextNeedsGrade), next, GradeName(NeededGrade())));
    }
    // Both labels are hidden first because show turns one on only for a cost that exists.
    // Otherwise the figure of an earlier selection would stay visible.
    form.Hide("Result/BottomInfo/Essence/Label");
    form.Hide("Result/BottomInfo/Gold/Label");
    // Fills one slot and hands back its icon, because the callers choose the sprite in different
    // ways: by currency for monster totals, by item design for a single step.
    const auto show = [&](std::string_view slot, bool isGold, std::int64_t amount) -> Sprite& {
        const View view = form.GetNode().Find(Format("Result/BottomInfo/{0}", slot));
        view.Show("Label").Get<Label>().SetText(
            Format(Tables().String(isGold ? Texts::kPrice : Texts::kEssenceAmount), amount));
        return view.GetNode().Find<Sprite>("Icon");
    };
    if (_type == eType::monster && !_materialObjectList.empty()) {
        // Several levels at once name their currencies, not the design rows of one step.
        const MonsterTotals totals = MonsterCosts(_materialObjectList.Count());
        if (totals.gold > 0) show("Gold", true, totals.gold).SetSprite(kThemeAtlas, kGoldSprite);
        if (totals.essence >= 1)
            show("Essence", false, totals.essence)
                .SetSprite(kThemeAtlas, Currency::GetCurrencySpriteName(EssenceOf(totals.essenceKind)));
        return;
    }
    const auto costs = StepCosts(true);
    // Slots are filled by position, not by kind: the first cost lands in Essence and the second in
    // Gold, while the item id decides the wording. A third cost would not be drawn, though Enchant
    // would still check it for a hero.
    constexpr std::array kSlots{"Essence", "Gold"};
    for (int i = 0; i < std::min<int>(costs.Count(), kSlots.size()); ++i) {
        Sprite& icon = show(kSlots[i], costs[i].itemId == kGoldId, costs[i].amount);
        if (const auto design = Tables().GetDesignItem(costs[i].itemId)) ResManager::SetAtlasAuto(icon, *design);
    }
}

void PopupEnchant::setCurrency() {
    const Currency& currency = *GameData::Instance()._currency;
    const View form = Form();
    if (_type == eType::character) {
        // Heroes see the essences of types 1 to 3, monsters only type 4.
        for (int type = 1; type <= 3; ++type) {
            form.SetText(Format("TopInfo/Essence{0}/Count", type),
                         Format(Tables().String(getEseenseLangId(kFirstEssence + type)), currency.GetCurrency(type)));
        }
    } else {
        form.SetText("TopInfo/Essence4/Count", Format(Tables().String(getEseenseLangId(204)), currency.GetCurrency(4)));
    }
    form.SetText("TopInfo/Gold/Count", Format("{0:N0}", GameData::Instance()._gold()));
    // When transcending, the gold slot is used again for the special item the grade asks for.
    // Entries of 0 are passed over because they stand for the job's essence, which already has its
    // own counter above. If no item design is found, the gold figure just written stays.
    if (_isTranscend) {
        const auto grade = Tables().GetDesignCharacterGrade(_baseObj.As<Character>()->_grade);
        const int first = grade ? grade->_extraEnchantItemType.Find([](int id) { return id != 0; }) : 0;
        if (const auto design = Tables().GetDesignItem(first)) {
            SetIcon(*design, form.GetNode().Find<Sprite>("TopInfo/Gold/Icon"));
            form.SetText("TopInfo/Gold/Count", Format("{0:N0}", Inventory::Instance().GetItemCount(first)));
        }
    }
}

void PopupEnchant::setEnchantResult() {
    const View middle = Form().GetNode().Find("Result/MiddleInfo");
    int levels = 1;
    Shared<BaseObject> after = _afterObject;
    // _afterObject is only one step ahead, so for chosen monsters the preview is made anew for as
    // many levels as there are materials.
    if (_type == eType::monster && !_materialObjectList.empty()) {
        levels = _materialObjectList.Count();
        after = _baseObj.As<Monster>()->getNextEnchantMonster(levels);
    }
    SetText("Info/TopInfo/EnchantGrade",
            Format(Tables().String(Texts::kEnchantLevel), _baseObj->_enchantLevel + levels));
    // Heroes and monsters are compared through their common base. If either cast fails, the
    // enchant level above is already updated but the stat lines keep their former text.
    const auto* before = dynamic_cast<const AliveObject*>(_baseObj.Get());
    const auto* next = dynamic_cast<const AliveObject*>(after.Get());
    if (!before || !next) return;
    // Monsters and heroes without a job row keep type 1 and so compare health, attack and defense.
    int jobType = 1;
    if (const auto hero = _baseObj.As<Character>()) {
        if (const auto job = hero->getDesignCharacterJob()) jobType = job->_type;
    }
    std::array<std::int64_t, 3> gains{};
    int caption = 52692;
    int detail = 0;
    if (jobType == 1) {
        gains = {next->getHp() - before->getHp(), next->getAttack() - before->getAttack(),
                 next->getDefense() - before->getDefense()};
        int attackType = 1;
        if (const auto monster = after.As<Monster>()) attackType = monster->getDesignData()->_attackType;
        if (const auto hero = after.As<Character>()) attackType = hero->getDesignData()->_attackType;
        detail = attackType == 1 ? 103013 : 103014;
    } else {
        // Only a hero with a job row can have changed jobType from 1, so both objects are heroes
        // here and the casts can be dereferenced.
        const auto& a = *_baseObj.As<Character>();
        const auto& b = *after.As<Character>();
        if (jobType == 2) {
            caption = 52693;
            detail = 103015;
            gains = {b.getMobility() - a.getMobility(), b.getLucky() - a.getLucky(), b.getSearch() - a.getSearch()};
        } else {
            caption = 52694;
            detail = 103016;
            gains = {b.getProduce() - a.getProduce(), b.getExcavate() - a.getExcavate(),
                     b.getTransport() - a.getTransport()};
        }
    }
    middle.SetText("StatLabel/StatLabel", Tables().String(caption));
    // The headline is the plain sum of the three gains listed below it: 120, 15 and 10 show as
    // 145.
    middle.SetText("StatLabel/Stat", Format(Tables().String(Texts::kPlus), gains[0] + gains[1] + gains[2]));
    middle.SetText("StatDetail/Label", Format(Tables().String(detail), gains[0], gains[1], gains[2]));
}

// The index goes unused: whichever hero changed, the list is set up again first and the cards and
// figures are redrawn after it.
void PopupEnchant::RefreshList(std::int64_t /*selectIdx*/) {
    _listScript->initList(false, false);
    RefreshAll();
}

// Choosing

void PopupEnchant::SelectObject(const Shared<BaseObject>& data) {
    if (!data) return;
    // Choosing and releasing arrive through the same call, so the list's own selection tells them
    // apart.
    const bool isChosen = _listScript->GetSelectedDictionary().Contains(data->_idx);
    if (_type == eType::monster) {
        // Removing before adding keeps each monster in the list once and puts a new choice last: A
        // and B chosen, A released and chosen again gives B, A.
        _materialObjectList.RemoveIf([&](const auto& each) { return each->_idx == data->_idx; });
        if (isChosen) _materialObjectList.Add(data);
    } else if (isChosen) {
        const auto hero = data.As<Character>();
        if (hero->_grade < NeededGrade()) {
            // A hero below the needed grade is let go at once, so the list does not show as chosen
            // what the popup has refused.
            _listScript->releaseSeletedCard(hero->_idx);
            return ToastCenter(
                Format(Tables().String(kTextNeedsGrade), _baseObj->_enchantLevel + 1, GradeName(NeededGrade())));
        }
        // Assigning instead of adding keeps a hero's material to one; a new choice replaces the
        // old.
        _materialObjectList = {data};
    } else {
        _materialObjectList.RemoveIf([&](const auto& each) { return each->_idx == data->_idx; });
    }
    // Once a monster request is out, PopMaterialCard takes the materials off one by one. A full
    // redraw each time would work out costs and gains for the shrinking rest.
    if (!_isEnchanting) RefreshAll();
}

// A tap on the material card gives a material back: the latest choice for a monster, the single
// one for a hero.
void PopupEnchant::SelectCardObject() {
    const auto material =
        _type == eType::monster && !_materialObjectList.empty() ? _materialObjectList.back() : Material();
    if (!material) return;
    _listScript->SelectListFromObjectIdx(material->_idx);
    // If the list still counts the material as chosen after the call above, it is released
    // outright, so the tap ends with it given back either way.
    if (_listScript->GetSelectedDictionary().Contains(material->_idx)) _listScript->releaseSeletedCard(material->_idx);
}

void PopupEnchant::PopMaterialCard() {
    if (_materialObjectList.empty()) return;
    // The release reaches SelectObject, which takes the material off the list.
    _listScript->releaseSeletedCard(_materialObjectList.front()->_idx);
    // SelectObject does not redraw while a monster enchant is running, so the card is brought to
    // the next material here. With A, B and C chosen, the first call leaves B on show.
    updateMaterialObject();
}

// Enchanting

void PopupEnchant::Message(Button& button) {
    const std::string& name = button.Name();
    if (name == "Close") return Close();
    if (name == "Enchant") return Enchant(button);
    if (name == "CheckReset" && _type == eType::monster) {
        _listScript->releaseSeletedCard();
        // Cleared here as well, so the redraw below starts from an empty selection whatever the
        // release reported back.
        _materialObjectList.clear();
        RefreshAll();
    }
}

// Tests come before the confirmation, so the player is asked only about an enchant that can be
// paid as far as the local figures tell. The first shortage found ends the press with its own
// message.
void PopupEnchant::Enchant(Button& button) {
    const auto material = Material();
    if (!material || _baseObj->_idx <= 0 || material->_idx <= 0)
        return ToastTop(_type == eType::character ? kTextNoHeroMaterial : kTextNoMonsterMaterial);
    if (_type == eType::character) {
        // A hero's costs are all looked up by item id, gold included, whereas the monster branch
        // reads gold and essence from the account.
        for (const Cost& cost : StepCosts()) {
            if (Inventory::Instance().GetItemCount(cost.itemId) < cost.amount) return ToastTop(kTextShort);
        }
    } else {
        // The price covers every chosen monster, one level each, and not just the next step.
        const MonsterTotals totals = MonsterCosts(_materialObjectList.Count());
        const std::int64_t essence = GameData::Instance()._currency->GetCurrency(EssenceOf(totals.essenceKind));
        if (totals.gold > 0 && GameData::Instance()._gold() < totals.gold) return ToastTop(Texts::kGoldShort);
        if (totals.essence >= 1 && essence < totals.essence) return ToastTop(kTextShort);
    }
    // The answer comes later, when the popup may already be gone, so the callback is tied to the
    // popup's life.
    CheckDeleteObject::Check(_materialObjectList, _baseObj, WhileAlive([this](bool yes) { OnSellConfirm(yes); }));
}

void PopupEnchant::OnSellConfirm(bool result) {
    if (!result) return;
    // The pressed button is not carried through the confirmation, so it is looked up again by its
    // path in the current mode.
    Button* button =
        TryFind<Button>(Format("{0}/Enchant", _type == eType::character ? "CharacterEnchant" : "MonsterEnchant"));
    if (_type == eType::character) {
        return SendRequest<WWWEnchantCharacter>(
            [&](auto& input) {
                input._baseIdx = _baseObj->_idx;
                // Material() is dereferenced without a test; this relies on Enchant having turned
                // away an empty selection.
                input._materialIdx = Material()->_idx;
            },
            button);
    }
    SendRequest<WWWEnchantMonsterAll>(
        [&](auto& input) {
            input._baseIdx = _baseObj->_idx;
            // All levels go in one request, with the materials in the order they were chosen.
            input._materialIdxList = _materialObjectList.Map([](const auto& each) { return each->_idx; });
        },
        button);
    // Only the monster path gets here, as the hero path has returned. From now on SelectObject
    // leaves the redrawing to PopMaterialCard.
    _isEnchanting = true;
}
