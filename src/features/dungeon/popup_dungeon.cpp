/*
 * Drives the detail popup that dungeons and fortresses share. InitPopup binds the dungeon's
 * record, design and grade, draws the header, creates the cards on the first call and then goes
 * through ChangeTab and UpdateTab, which fill the chosen form and the reserves gauge. The drawing
 * methods read those bound members, so the binding has to come before them. Button presses arrive
 * in Message, presses on the hero and monster cards in two handlers of their own. While another
 * realm is visited, changes are refused with a toast.
 */
#include "features/dungeon/popup_dungeon.h"

#include "design/core/monsters/design_monster.h"
#include "design/core/monsters/design_monster_condition_penalty.h"
#include "design/feature/dungeon/design_dungeon.h"
#include "design/feature/dungeon/design_dungeon_grade.h"
#include "design/feature/dungeon/design_dungeon_state.h"
#include "design/feature/dungeon/design_relic_type.h"
#include "design/feature/dungeon/design_resource_type.h"
#include "design/table_manager.h"
#include "features/dungeon/dungeon_remodel.h"
#include "features/dungeon/dungeon_rules.h"
#include "features/dungeon/dungeon_views.h"
#include "features/dungeon/popup_dungeon_character.h"
#include "features/dungeon/popup_dungeon_level_up.h"
#include "features/dungeon/popup_dungeon_monster.h"
#include "features/dungeon/popup_dungeon_remodel.h"
#include "features/dungeon/popup_dungeon_visitor_info.h"
#include "features/tutorial/tutorial.h"
#include "foundation/log.h"
#include "foundation/texts.h"
#include "model/character.h"
#include "model/monster.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "ui/cards/cards.h"
#include "ui/cards/item_card.h"
#include "ui/cards/tool_tips/item_tool_tips.h"
#include "ui/cards/tool_tips/skill_card_tool_tip.h"
#include "ui/design_icons.h"
#include "ui/messages/instance_msg.h"
#include "ui/popup/popup_manager.h"
#include "ui/rigs/object_rig.h"

namespace {

// Has to match the nodes "Monster1" to "Monster3" of the layout and the three monster fields of
// the dungeon record.
constexpr int kSlots = 3;

// Used only for the log lines; a tab that is neither of the two named ones is logged as "Size".
std::string_view TabName(DungeonDetails::Tab tab) {
    switch (tab) {
    case DungeonDetails::Tab::State: return "State";
    case DungeonDetails::Tab::Production: return "Production";
    default: return "Size";
    }
}

}  // namespace

REGISTER_POPUP(PopupDungeon);
REGISTER_POPUP(PopupDungeonFortress);

// The index must belong to a held dungeon with a known design, as the header is drawn from both
// without a check. Calling it again on an open popup is normal: header and tab are drawn anew,
// while the cards stay.
void DungeonDetails::InitPopup(std::int64_t dungeonIdx, bool isOpenDungeonList, Tab tab) {
    UpdateDungeonInfo(dungeonIdx);
    // Kept for "Close", which returns to the list when the popup was opened from there.
    _isOpenDungeonList = isOpenDungeonList;
    Sprite& icon = Find<Sprite>("Header/Icon");
    SetDungeonIcon(*_designDungeon, icon);
    AddFallenEvent(*_designDungeon, icon.GetNode());
    SetText("Header/Info/Name", Tables().String(_designDungeon->_name));
    SetText("Header/Info/Line/Grade", _designDungeonGrade ? Tables().String(_designDungeonGrade->_name) : "");
    if (TryFind("Header/Info/Line/Type"))
        SetText("Header/Info/Line/Type", std::to_string(_designDungeon->_dungeonType));
    SetSprite("Header/Info/Line/Attribute", _designDungeon->GetAttributeSpriteName());
    UpdateDungeonInfo();

    // Only the first call gets in, so a restart neither creates the cards again nor adds second
    // tool tips.
    if (!std::exchange(_hasCards, true)) {
        // The cards come after the popup has wired its buttons and take a handler of their own: a press on one does
        // its work and does not report to the director.
        ShowHeroCard(Find("ProductionForm/Character/Card"), {}, CardType::Character_Dungeon_Selected)
            .GetNode()
            .Get<Button>()
            .onClick.Set(this, &DungeonDetails::SelectCharacterCard);
        for (int slot = 1; slot <= kSlots; ++slot) {
            ShowMonsterCard(Find(Format("StateForm/Monster{0}/Card", slot)), Shared<Monster>{},
                            CardType::Monster_Dungeon)
                .GetNode()
                .Get<Button>()
                .onClick.Set(this, &DungeonDetails::SelectMonsterCard);
        }
        // DrawProduction fetches this tool tip from the node, so it has to exist before the first
        // ChangeTab.
        BaseCardToolTip::AddAbove<ItemCardDropToolTip>(GetNode(), 5);
        BaseCardToolTip::AddAbove<SkillCardToolTip>(GetNode(), 5);
    }
    // Drawing a tab fills the cards created above, hence its place after them.
    ChangeTab(tab);

    using enum TutorialGroup;
    // A tutorial already completed is not started again; the one about extending also waits until
    // at least six dungeons are held.
    if (!Tutorial::IsTutorialComplete(TutorialGroup::Dungeon)) Tutorial::SendTutorial(TutorialGroup::Dungeon);
    if (!Tutorial::IsTutorialComplete(DungeonManage)) Tutorial::CheckTutorial(DungeonManage);
    if (!Tutorial::IsTutorialComplete(ExtendDungeon) && Inventory::Instance().GetDungeonCount() >= 6)
        Tutorial::CheckTutorial(ExtendDungeon);
    UpdateExtendAble();
    UpdateEvolutionAble();
    UpdateDungeonSkill();
}

void DungeonDetails::UpdateDungeonSkill() {
    // The design's buff skills are not listed here.
    Find("StateForm/Skills").DestroyChildren();
    Hide("StateForm/Skills");
}

// Binds the three members together, each from the one before it. An index that is not held leaves
// all of them null, so no design of an earlier dungeon lingers.
void DungeonDetails::UpdateDungeonInfo(std::int64_t dungeonIdx) {
    _dungeon = Inventory::Instance().GetDungeon(dungeonIdx);
    _designDungeon = _dungeon ? _dungeon->GetDesignDungeon() : nullptr;
    _designDungeonGrade = _designDungeon ? _designDungeon->GetDesignDungeonGrade() : nullptr;
}

// Draws the level line and its two buttons from what is bound. Whether the player can afford a
// step plays no part here; that only decides the "New" marks.
void DungeonDetails::UpdateDungeonInfo() {
    // A type below 1 marks a design that cannot be extended: a text takes the place of a level
    // such as "2 / 5", and the button is hidden.
    const bool canExtend = _designDungeon->_needExtendItemType >= 1;
    if (canExtend) {
        SetText("Header/Level/Label",
                Format("{0} / {1}", _dungeon->_extend, _designDungeonGrade ? _designDungeonGrade->_maxExtend : 0));
    } else {
        SetText("Header/Level/Label", Tables().String(Texts::kNotPossible));
    }
    Show("Header/Level/LevelUp", canExtend);
    Show("Header/Level/Evolution", !_designDungeon->_canRemodelingDungeonIdList.empty());
}

// Decides for any index, while the overload without one draws the mark for the shown dungeon.
// During a visit the answer is no, whatever the player holds.
bool DungeonDetails::UpdateExtendAble(std::int64_t idx) {
    const auto dungeon = Inventory::Instance().GetDungeon(idx);
    return dungeon && dungeon->GetDesignDungeon() && !GameData::Instance().IsExpedition() &&
           DungeonRules::CanExtend(*dungeon);
}

// The design is checked here because CanRemodel takes it by reference and cannot be given null.
bool DungeonDetails::UpdateEvolutionAble(std::int64_t idx) {
    const auto dungeon = Inventory::Instance().GetDungeon(idx);
    const auto design = dungeon ? dungeon->GetDesignDungeon() : nullptr;
    return design && !GameData::Instance().IsExpedition() && DungeonRules::CanRemodel(*design);
}

// Only the index is taken from the bound record; the dungeon itself is looked up in the inventory
// again.
void DungeonDetails::UpdateExtendAble() { Show("Header/Level/LevelUp/New", UpdateExtendAble(_dungeon->_idx)); }
void DungeonDetails::UpdateEvolutionAble() { Show("Header/Level/Evolution/New", UpdateEvolutionAble(_dungeon->_idx)); }

void DungeonDetails::ChangeTab(Tab tab) {
    // Without a bound dungeon neither the forms nor the remembered tab change.
    if (!_dungeon) return;
    // Remembered so that a restart of the popup can return to the same tab.
    _curTab = tab;
    const bool isState = tab == Tab::State;
    Show("StateForm", isState);
    Show("Tabs/TabState/Tab/On", isState);
    Show("Tabs/TabState/Tab/Off", !isState);
    // Every tab other than State shows the production form, though UpdateTab fills that form only
    // for Production.
    Show("ProductionForm", !isState);
    Show("Tabs/TabProduction/Tab/On", !isState);
    Show("Tabs/TabProduction/Tab/Off", isState);
    Log::Normal(Format("ChageTab - {0}", TabName(tab)));
    UpdateTab(tab);
}

void DungeonDetails::UpdateTab(Tab tab) {
    Log::Normal(Format("UpdateTab - {0}", TabName(tab)));
    if (tab == Tab::State) DrawState();
    if (tab == Tab::Production) DrawProduction();
    // The gauge lies outside both forms, so it is refreshed whichever tab is drawn.
    UpdateGuage();
}

// Works in two passes: the first collects the demand of all slots, because the bars share a scale
// that depends on the largest; the second draws the slots.
void DungeonDetails::DrawState() {
    const std::int64_t slots[kSlots] = {_dungeon->_monSlot1, _dungeon->_monSlot2, _dungeon->_monSlot3};
    Shared<Monster> monsters[kSlots];
    int demands[kSlots] = {};
    int sum = 0;
    int maxDemand = 0;
    for (int i = 0; i < kSlots; ++i) {
        monsters[i] = Inventory::Instance().GetMonsterData(slots[i]);
        // An empty slot counts as 0, so it adds nothing to the sum and cannot raise the maximum.
        demands[i] = monsters[i] ? DungeonRules::MonsterDemand(*monsters[i], _dungeon) : 0;
        sum += demands[i];
        maxDemand = std::max(maxDemand, demands[i]);
    }
    const int style = _dungeon->GetStyle();
    // With demands of 120, 80 and 0 and a style of 60 the scale is 156, and the bars fill to about
    // 0.77, 0.51 and 0.38.
    const float scale = DungeonRules::BarScale(maxDemand, style);
    const auto share = [&](int value) { return static_cast<float>(value) / scale; };
    SetValue("StateForm/DungeonBar", share(style));
    FillText("StateForm/DungeonBar/Label", style);

    Label& description = LabelAt("StateForm/Description");
    bool isPlaced = false;
    for (int i = 0; i < kSlots; ++i) {
        View slot(Find(Format("StateForm/Monster{0}", i + 1)));
        Node& figure = slot.GetNode().Find("Figure");
        // The old figure is removed first, or each redraw would put another rig on top of it.
        figure.DestroyChildren();
        ShowMonsterCard(slot.GetNode().Find("Card"), monsters[i], CardType::Monster_Dungeon);
        // A monster may have no condition penalty. It then keeps its figure, name and bar, with a
        // demand of 0, and only the condition parts are hidden.
        const auto penalty = monsters[i] ? monsters[i]->GetDesignMonsterConditionPenalty(_dungeon) : nullptr;
        slot.Show("Bar", monsters[i] != nullptr);
        slot.Show("Condition", penalty != nullptr);
        slot.Show("Background", penalty != nullptr);
        slot.Show("Tab", penalty != nullptr);
        slot.SetText("ConditionLabel", penalty ? Tables().String(penalty->_name) : "");
        if (!monsters[i]) {
            // The slot may have held a monster at the last drawing, so its name is cleared.
            slot.SetText("Name", "");
            continue;
        }
        // One monster in any slot is enough to rule out the bare state image below.
        isPlaced = true;
        const DesignMonsterData& design = *monsters[i]->getDesignData();
        ObjectRig& rig = ObjectRig::Create(figure);
        rig.Init(design._rigFolder, design._rigData, design.GetRigSkinName(), ObjectRig::Animation::idle,
                 Handle<Widget>(&description));
        rig.GetNode().Add<PopupDungeonMonsterRig>();
        slot.SetValue("Bar", share(demands[i]));
        slot.FillText("Bar/Label", demands[i]);
        slot.SetText("Name", Tables().String(design._name));
        if (!penalty) continue;
        slot.SetSprite("Condition", penalty->_image);
        slot.SetSprite("Background", penalty->_outlineImage);
        slot.SetSprite("Tab", penalty->_tabImage);
    }

    const int size = _dungeon->GetSize();
    // The state follows from everything drawn, monsters and style together, against the size.
    // Demands of 120 and 80 with a style of 60 enter as 260, the same figure that the demand line
    // shows.
    const auto shown = Dungeon::StateAt(Dungeon::StatePercent(sum + style, size));
    SetText("StateForm/State/Name", shown ? Tables().String(shown->_name) : "");
    description.SetText(shown ? Tables().String(shown->_desctiption) : "");
    Node& images = Find("StateForm/State/Image");
    // An earlier drawing may have left another state's image on, so all are switched off before
    // one is chosen.
    for (Node* child : images.Children()) child->SetActive(false);
    if (shown) {
        // States 2 and 3 have a second image for a dungeon without monsters: state 2 with three
        // empty slots looks for "State2_1". If the layout lacks the image, none is shown.
        const bool isBare = !isPlaced && (shown->_index == 2 || shown->_index == 3);
        if (Node* image = images.TryFind(Format(isBare ? "State{0}_1" : "State{0}", shown->_index)))
            image->SetActive(true);
    }
    FillText("StateForm/Demand", sum + style, size);
}

// Draws the producer first and then the two yield groups, since the producer's stats decide which
// items are crossed out.
void DungeonDetails::DrawProduction() {
    const auto producer = Inventory::Instance().GetCharacterData(_dungeon->_charSlot1);
    Show("Tabs/TabProduction/Tab/Off/NoProducer", !producer);
    ShowHeroCard(Find("ProductionForm/Character/Card"), producer, CardType::Character_Dungeon_Selected);
    // Without a producer the stat is -1, which marks yields as out of reach. It never appears as
    // text, because `stat` then returns an empty string.
    const int produce = producer ? producer->getProduce(true, true) : -1;
    const int excavate = producer ? producer->getExcavate(true, true) : -1;
    const auto stat = [&](int value) { return producer ? std::to_string(value) : std::string(); };
    SetText("ProductionForm/Character/Stats/Produce/Value", stat(produce));
    SetText("ProductionForm/Character/Stats/Excavate/Value", stat(excavate));
    SetText("ProductionForm/Character/Stats/Transport/Value", stat(producer ? producer->getTransport(true, true) : 0));

    // With an unknown type the texts are emptied and a null list is passed on, which clears the
    // slots.
    const auto resource = Tables().GetResourceType(_designDungeon->_resourceType);
    SetText("ProductionForm/Resource/Type", resource ? Tables().String(resource->_name) : "");
    SetText("ProductionForm/Resource/Description", resource ? Tables().String(resource->_description) : "");
    // During a visit the yield cards get no tool tip.
    auto* toolTip = GameData::Instance().IsExpedition() ? nullptr : &GetNode().Get<ItemCardDropToolTip>();
    // Resources are measured against the producer's produce stat, relics further down against
    // excavate. The highlight member is passed by address because drawing the highlighted card
    // uses it up.
    ShowDungeonYields(Find("ProductionForm/Resource/Slots"), resource ? &resource->_resourceList : nullptr,
                      {_dungeon->GetResource(), _dungeon->GetMaxResource(), produce, true}, toolTip,
                      &_resourceHighLightSlot);

    const auto relic = Tables().GetRelicType(_designDungeon->_relicType);
    SetText("ProductionForm/Relic/Type", relic ? Tables().String(relic->_name) : "");
    SetText("ProductionForm/Relic/Description", relic ? Tables().String(relic->_description) : "");
    ShowDungeonYields(Find("ProductionForm/Relic/Slots"), relic ? &relic->_relicList : nullptr,
                      {_dungeon->GetRelic(), _dungeon->GetMaxRelic(), excavate, false}, toolTip, &_relicHighLightSlot);
}

void DungeonDetails::UpdateGuage() {
    constexpr int kTextPercent = 52094;
    constexpr int kTextRechargesLeft = 52211;
    constexpr int kTextNoRechargeLeft = 52215;
    // Leaving here keeps the ratio below from being worked out for a dungeon without reserves. The
    // tab's warning is hidden too, as an earlier dungeon may have left it on.
    if (!DungeonRules::HasReserves(*_dungeon)) {
        Hide("Guage");
        Hide("Tabs/TabProduction/Tab/Warning");
        return;
    }
    Show("Guage");
    // 45 of 60 gives 0.75: the bar takes the fraction, the label 75.
    const float ratio = static_cast<float>(_dungeon->_reservesRemain) / static_cast<float>(_dungeon->_reservesLimit);
    SetText("Guage/Percent", Format(Tables().String(kTextPercent), ToInt32(ratio * 100)));
    SetText("Guage/Value", Format("{0} / {1}", _dungeon->_reservesRemain, _dungeon->_reservesLimit));
    SetValue("Guage/Bar", ratio);
    const int most = _designDungeon->_reservesChargeCount;
    // The record counts recharges used, the design those allowed: 2 of 3 still leaves one, 3 of 3
    // none. Both texts receive the same two numbers.
    const int text = _dungeon->_reservesChargeCount < most ? kTextRechargesLeft : kTextNoRechargeLeft;
    SetText("Guage/Recharges", Format(Tables().String(text), _dungeon->_reservesChargeCount, most));
    Show("Tabs/TabProduction/Tab/Warning", _dungeon->EmptyReserves());
}

// Switching the node off and on again restarts the effect even if it is still active from the last
// recharge. A layout without the node plays nothing.
void DungeonDetails::PlayResetEffect() {
    Node* effect = TryFind("Guage/Effect");
    if (!effect) return;
    effect->SetActive(false);
    effect->SetActive(true);
}

// Returns true when the action has to stop; the toast has then been shown, so callers add no
// message of their own.
bool DungeonDetails::RefuseWhileVisiting() const {
    if (!GameData::Instance().IsExpedition()) return false;
    ToastTop(Texts::kNotWhileVisiting);
    return true;
}

// Tells the buttons apart by their own name, and the tabs by the name of their parent node.
void DungeonDetails::Message(Button& button) {
    const std::string& name = button.Name();
    const Node* parent = button.GetNode().Parent();
    const std::int64_t idx = _dungeon ? _dungeon->_idx : 0;
    if (name == "Close") {
        // The flag is copied before Close, so that nothing of the popup is read once it has been
        // closed.
        const bool toList = _isOpenDungeonList;
        Close();
        if (toList) Popups().Show(PopupType::DungeonManage);
        return;
    }
    if (parent && parent->Name() == "TabState") return ChangeTab(Tab::State);
    if (parent && parent->Name() == "TabProduction") return ChangeTab(Tab::Production);
    // The name is tested before the visit, so only the pressed button can raise the toast. A
    // refused press falls through the remaining tests, none of which matches its name.
    if (name == "LevelUp" && !RefuseWhileVisiting()) return Popups().Show<PopupDungeonLevelUp>().InitPopup(idx);
    if (name == "Evolution" && !RefuseWhileVisiting()) return Popups().Show<PopupDungeonRemodel>().InitPopup(idx);
    if (name == "Delete" && !RefuseWhileVisiting()) return Popups().Show<PopupDungeonDelete>().InitPopup(idx);
    // Visitor information changes nothing, so it opens during a visit as well.
    if (name == "InfoBtn") return Popups().Show<PopupDungeonVisitorInfo>().InitPopup(idx);
    // The visit is not checked here because AskReservesCharge does so when told to refuse.
    if (name == "ReservesReset") DungeonRules::AskReservesCharge(idx, DungeonRules::WhileVisiting::Refuse);
}

// Presses on the cards bypass Message, so the visit has to be checked here and in the monster
// handler.
void DungeonDetails::SelectCharacterCard() {
    if (!RefuseWhileVisiting()) Popups().Show<PopupDungeonCharacter>().InitPopup(_dungeon, false);
}

void DungeonDetails::SelectMonsterCard() {
    if (!RefuseWhileVisiting()) Popups().Show<PopupDungeonMonster>().InitPopup(_dungeon, false);
}
