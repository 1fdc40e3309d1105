/*
 * Runs the popup that lists the heroes free to explore as cards, to be dragged onto the world map.
 * InitPopup gathers the heroes in _waiting, makes the first cards at once and leaves the rest to
 * StartAddCard, which adds them one by one. AddCard and RemoveList keep the list in step as heroes
 * return or leave, so both have to deal with heroes still waiting for a card. A drag is handed to
 * CompFastSearch together with the current explore type. The popup hides the global menu while it
 * is open, and ClosePopup brings it back.
 */
#include "features/world/explore/popup_fast_search.h"

#include "design/core/heroes/design_character.h"
#include "design/core/heroes/design_character_job.h"
#include "design/core/heroes/lord/design_honor.h"
#include "design/table_manager.h"
#include "features/tutorial/tutorial.h"
#include "features/world/explore/comp_fast_search.h"
#include "features/world/explore/exploration.h"
#include "features/world/explore/explore_views.h"
#include "features/world/honor_gate.h"
#include "features/world/map/world_manager.h"
#include "features/world/world_scene.h"
#include "model/character.h"
#include "platform/animation/clip.h"
#include "state/inventory.h"
#include "state/records/world.h"
#include "ui/cards/cards.h"
#include "ui/cards/character_card.h"
#include "ui/cards/tool_tips/unit_tool_tips.h"
#include "ui/motion/animation_sequence.h"
#include "ui/popup/popup_manager.h"

REGISTER_POPUP(PopupFastSearch);

namespace {

/// `isInSanctum` keeps the heroes whom a sanctum holds or has invited.
bool IsFreeExplorer(const Character& hero, bool isInSanctum) {
    // A free hero has the Search job, is not deployed and is not exploring. The sanctum checks
    // come last and are skipped when isInSanctum is set.
    const Inventory& inventory = Inventory::Instance();
    const Shared<DesignCharacterData>& design = hero.getDesignData();
    return Tables().GetDesignCharacterJob(design->_job)->_type ==
               static_cast<int>(DesignCharacterJobData::eType::Search) &&
           !inventory.isCharacterDeploy(hero._idx, 0, 0, 0, 0, true) && !inventory.isCharacterExplore(hero._idx) &&
           (isInSanctum ||
            (!inventory.isCharacterEventEssence(hero._idx) && !inventory.isCharacterEventEssenceInvite(hero._idx)));
}

List<Shared<Character>> FreeExplorers(bool isInSanctum = false) {
    List<Shared<Character>> heroes;
    for (const auto& object : Inventory::Instance().getCharacterList(Inventory::CharacterListSort::Search)) {
        if (const auto hero = object.As<Character>(); IsFreeExplorer(*hero, isInSanctum)) heroes.Add(hero);
    }
    return heroes;
}

std::string ExplorerCardName(std::int64_t heroIdx) { return Format("Card_{0}", heroIdx); }

}  // namespace

void PopupFastSearch::InitPopup() {
    constexpr int kFirstCards = 14;
    _waiting = FreeExplorers();
    Show("Info/NoCharacter", _waiting.empty());
    ScrollView& list = Find<ScrollView>("Info/ScrollView");
    // The hero cards' tool tip is raised by the depth of their scroll view's panel, which draws in the popup's layer.
    BaseCardToolTip::AddRaised<CharacterCardToolTip>(GetNode(), list.GetPanel().Depth());
    AddWaitingCards(kFirstCards);
    UpdateCardPosition();
    list.ResetPosition();
    // The cards come in without the player scrolling them about.
    list.SetEnabled(false);
    list.GetNode().Add<AnimationSequence>().PlaySequence(
        "Popup_FastSearch_Card", [list = Handle<ScrollView>(&list)](Node&) { list->SetEnabled(true); });
    Delay(0.1f, &PopupFastSearch::StartAddCard);

    UpdateWorldArea(false);
    WorldScene::IfCurrent(&WorldScene::ShowGlobalMenu, false);
    Tutorial::SendTutorial(TutorialGroup::FastSearch);
    const Shared<DesignHonorData> honor = HonorGate::PlayerGrade();
    // Shown to players at honor level 1 up to sub-level 5: 1-5 still sees it, 1-6 and 2-1 do not.
    Show("Tutorial", honor->_honorLevel == 1 && honor->_subHonorLevel <= 5);
    Show("Info/Precision", Tables().isPrecisionAble(honor->_index));
    OnButton("Info/Precision/Check", &PopupFastSearch::SetDetailSearch);
}

Node& PopupFastSearch::MakeCard(const Shared<Character>& hero) {
    // The layout has the first slots, which the opening clip brings in.
    const std::string slotName = Format("Slot{0}", ++_slotCount);
    // Slots are numbered from 1 and the count only rises, so the slot of a removed card is not
    // used again. Once the layout's own slots run out, new ones are appended to the grid.
    Node& slot = Cards().TryFind(slotName) ? View(Cards()).Show(slotName) : Cards().GetNode().AddChild(slotName);
    CharacterCard& card = ::AddCard<CharacterCard>(slot);
    // FindCard searches by this name, so both have to build it with ExplorerCardName.
    card.GetNode().SetName(ExplorerCardName(hero->_idx));
    card.setCard(hero, CardType::Character_FastSearch_SelectItem, false, &GetNode().Get<CharacterCardToolTip>());
    return slot;
}

Node* PopupFastSearch::FindCard(std::int64_t heroIdx) const {
    return Cards().GetNode().TryFindDeep(ExplorerCardName(heroIdx));
}

void PopupFastSearch::AddWaitingCards(int count) {
    for (; count > 0 && !_waiting.empty(); --count) {
        MakeCard(_waiting.front());
        _waiting.RemoveAt(0);
    }
    Cards().Reposition();
}

void PopupFastSearch::StartAddCard() {
    // Calls itself again until no hero is waiting. With 20 heroes, InitPopup makes 14 cards and
    // this adds the other 6. If AddCard has emptied the list in the meantime, the pending call
    // adds nothing and the chain ends.
    AddWaitingCards(1);
    if (!_waiting.empty()) Delay(0, &PopupFastSearch::StartAddCard);
}

void PopupFastSearch::AddCard(std::int64_t characterIdx) {
    // The cards still waiting are made first, because the place found below is an index into the
    // complete list.
    AddWaitingCards(_waiting.Count());
    // The place counts the heroes before it whom a sanctum holds, though the list leaves them out.
    const auto heroes = FreeExplorers(true);
    const int found = heroes.FindIndex([&](const auto& hero) { return hero->_idx == characterIdx; });
    const int place = found >= 0 ? found : heroes.Count();
    // Taken before MakeCard, so that the new slot is not among those it is placed against.
    const List<Node*> slots = CardSlots();
    Node& slot = MakeCard(Inventory::Instance().GetCharacterData(characterIdx));
    // Beyond the end of the list the card goes last.
    if (place < slots.Count()) {
        const int before = slots[place]->SiblingIndex();
        // Taking the slot out moves everything behind it down by one. A slot at 2 that must stand
        // before the one at 5 therefore goes to 4, while a slot at 7 goes straight to 5.
        slot.SetSiblingIndex(slot.SiblingIndex() < before ? before - 1 : before);
    } else if (!slots.empty() && slot.SiblingIndex() < slots.back()->SiblingIndex()) {
        // A slot from the layout may sit ahead of the last card. Given the last card's index it
        // lands behind it: from 1 with the last at 4, that card slips to 3 and the slot takes 4.
        slot.SetSiblingIndex(slots.back()->SiblingIndex());
    }
    UpdateCardPosition();
}

List<Node*> PopupFastSearch::CardSlots() const {
    List<Node*> slots;
    for (Node* slot : Cards().GetNode().Children()) {
        // Empty layout slots and the slots that RemoveList switched off are left out.
        if (slot->IsActive() && slot->TryGetInChildren<CharacterCard>()) slots.Add(slot);
    }
    return slots;
}

void PopupFastSearch::RemoveList(const List<std::int64_t>& characterIdxs) {
    if (characterIdxs.empty()) return;
    // Heroes still waiting have to go too, or StartAddCard would later make cards for them.
    _waiting.RemoveIf([&](const auto& hero) { return characterIdxs.Contains(hero->_idx); });
    for (const std::int64_t idx : characterIdxs) {
        Node* card = FindCard(idx);
        if (!card) continue;
        // The slot is reached through the card, so it is switched off before the card is
        // destroyed.
        card->Parent()->SetActive(false);
        card->DestroyNow();
    }
    UpdateCardPosition();
}

void PopupFastSearch::UpdateCardPosition() {
    Cards().Reposition();
    Find<ScrollView>("Info/ScrollView").Stop();
    Exploration::ShowSearchCount(LabelAt("Info/SearchCountLabel"));
}

void PopupFastSearch::UpdateWorldArea(bool isDetailed) {
    WorldScene::IfMap(&WorldManager::ChangeDetailSearch, isDetailed);
    WorldScene::IfMap(&WorldManager::UpdateWorldState, WorldScene::kEveryArea);
}

void PopupFastSearch::SetDetailSearch() {
    // While this tutorial check answers true, the press does not switch the mode.
    if (Tutorial::CheckTutorial(TutorialGroup::DetailSearch)) return;
    const bool isDetailed = _exploreType != World::eExploreType::detailed;
    _exploreType = isDetailed ? World::eExploreType::detailed : World::eExploreType::normal;
    Show("Info/Precision/Check/On", isDetailed);
    UpdateWorldArea(isDetailed);
}

bool PopupFastSearch::IsDraggingHero() const { return Find<CompFastSearch>("FastSearchObj").IsDragging(); }

void PopupFastSearch::SetupFastSearchData(const Shared<Character>& character, CharacterCard&) {
    Pointer::Instance().CancelPress();
    Find<CompFastSearch>("FastSearchObj").BeginDrag(character, _exploreType);
}

void PopupFastSearch::ShowList(bool isShow) {
    if (std::exchange(_isShow, isShow) == isShow) return;
    // The clip names run opposite to the flag: showing the list plays QuickOff, hiding it plays
    // QuickOn. The exchange above keeps a repeated call from restarting the clip.
    Find<ClipPlayer>("").Play(isShow ? "Ani_FastSearch_QuickOff" : "Ani_FastSearch_QuickOn");
}

void PopupFastSearch::ClosePopup() {
    _isEventListActive = true;
    WorldScene::IfCurrent(&WorldScene::ShowGlobalMenu, true);
    Popups().Close(&GetNode(), "Ani_FastSearch_Close");
    // Puts the map back to the normal view, in case the detailed search was still on.
    UpdateWorldArea(false);
}

void PopupFastSearch::OnCharacterChanged(std::int64_t) {
    // The popup is replaced instead of updated, so the list is gathered afresh. CloseNow does not
    // pass through ClosePopup, so the global menu is not brought back in between.
    CloseNow();
    Popups().Show<PopupFastSearch>(PopupAnimation::None, false).InitPopup();
}

void PopupFastSearch::Message(Button& button) {
    if (button.Name() == "Close") ClosePopup();
}
