/*
 * Lets the player pick a hero and a plain or detailed exploration, then sends the start request.
 * Selecting a card leads to SelectCharacter, which stores the hero and redraws the turns,
 * forecast, mobility and yield for the current type. The detailed switch changes the type and goes
 * through the same method, so the details follow both choices. StartSearch checks everything again
 * before it sends, since the details only inform and block nothing.
 */
#include "features/world/explore/popup_search_character.h"

#include "design/core/heroes/design_character.h"
#include "design/core/heroes/design_character_job.h"
#include "design/table_manager.h"
#include "features/tutorial/tutorial.h"
#include "features/world/explore/exploration.h"
#include "features/world/explore/explore_endpoints.h"
#include "features/world/explore/explore_views.h"
#include "model/base_object.h"
#include "model/character.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "state/records/world.h"
#include "ui/cards/cards.h"
#include "ui/cards/lists/character_list.h"
#include "ui/cards/lists/object_list.h"
#include "ui/cards/tool_tips/item_tool_tips.h"
#include "ui/messages/instance_msg.h"
#include "ui/popup/popup_manager.h"

REGISTER_POPUP(PopupSearchCharacter);

void PopupSearchCharacter::InitPopup(int worldId) {
    constexpr int kCardsPerLine = 5;
    _design = Tables().GetWorld(worldId);
    // The yield's drop tool tip is raised by the popup's depth, in whose layer the list's scroll panel draws already.
    BaseCardToolTip::AddAbove<ItemCardDropToolTip>(GetNode());
    CharacterList& list = AddObjectList<CharacterList>(Find("PositionCharacterList"));
    _listScript = &list;
    list.GetNode().SetName("CharacterList");
    list._worldId = worldId;
    list.init(CardType::Character_Search_SelectItem, kCardsPerLine, 1,
              [this](Button*, const Shared<BaseObject>& data) { SelectCharacter(data.As<Character>()); },
              {.isDeploySkip = true});
    list.Delay(0.21f, &ObjectList::FirstCardSelect);

    // Stays hidden until a hero arrives in SelectCharacter. The list is told to select its first
    // card after a short delay, so this normally happens without a press.
    Hide("SearchInfo");
    Show("NoCharacter", list.GetViewListCount() == 0);
    // One start stands, also with no hero free, when it answers that none is chosen: the detailed switch holds a start
    // of its own, in the place of the plain one.
    const bool offersDetail = Exploration::OffersDetailSearch(*_design);
    Show("Precision", offersDetail);
    Show("Searching", !offersDetail);
    OnButton("Precision/Label/Check", &PopupSearchCharacter::SetDetailSearch);
}

// Also serves as the redraw after the type has changed. A null hero hides the details and stops
// there, before anything reads from it.
void PopupSearchCharacter::SelectCharacter(Shared<Character> hero) {
    constexpr int kTextMobilityLacking = 51264;
    constexpr int kTextMobilityEnough = 51265;
    // The parameter is a copy of its own, so SetDetailSearch can pass _hero itself and still find
    // the same hero here afterwards.
    _hero = std::move(hero);
    const View info = Show("SearchInfo", static_cast<bool>(_hero));
    if (!_hero) return;
    ShowHero();
    info.SetText("SearchTurn", Inventory::Instance().GetExploreTurn(_design->_index, _hero->_idx, _exploreType));
    Exploration::ShowForecast(info, _design->_index, _hero->_idx, _exploreType);

    const int mobility = _hero->getMobility(true, true);
    const int needed = Exploration::NeededMobility(*_design, _exploreType);
    // Meeting the need exactly is enough: 50 against 50 reads as enough, 49 as lacking.
    // StartSearch draws the line at the same place.
    info.SetText("SearchCount", Format(Tables().String(mobility >= needed ? kTextMobilityEnough : kTextMobilityLacking),
                                       mobility, needed));
    // Uses the tool tip that InitPopup attached to this popup's node, so that step has to come
    // first.
    Exploration::ShowYield(Find<Grid>("SearchInfo/Resource/RewardItem/ItemSet"), *_design,
                           _exploreType == World::eExploreType::detailed, &GetNode().Get<ItemCardDropToolTip>());
}

void PopupSearchCharacter::ShowHero() {
    const View panel = Find("SearchInfo/CharacterInfo");
    const Shared<DesignCharacterData> design = _hero->getDesignData();
    const Shared<DesignCharacterJobData> job = Tables().GetDesignCharacterJob(design->_job);
    ShowHeroCard(panel.GetNode().Find("Card"), _hero, CardType::Character_Search_Information);
    panel.SetText("Name", Format("LV.{0} {1}", _hero->getLevel(), _hero->getName()));
    panel.SetText("Job", Tables().String(job->_name));
    panel.SetText("Mobility", _hero->getMobility(true, true));
    // The label called Search takes its number from getLucky, and Survival takes it from
    // getSearch. Go by the getter, not the label, when changing a row.
    panel.SetText("Search", _hero->getLucky(true, true));
    panel.SetText("Survival", _hero->getSearch(true, true));
    panel.SetText("Explore", _hero->getAvgStatB());
}

void PopupSearchCharacter::SetDetailSearch() {
    // When the tutorial check answers true, the press ends here and the type stays as it was.
    if (Tutorial::CheckTutorial(TutorialGroup::DetailSearch)) return;
    const bool isDetailed = _exploreType != World::eExploreType::detailed;
    _exploreType = isDetailed ? World::eExploreType::detailed : World::eExploreType::normal;
    Show("Precision/Label/Check/On", isDetailed);
    _listScript->initList(false, false);
    // The new type must already be stored: needed mobility, turns, forecast and yield are all
    // worked out from _exploreType.
    SelectCharacter(_hero);
}

void PopupSearchCharacter::Message(Button& button) {
    if (button.Name() == "Searching") StartSearch();
    if (button.Name() == "Close" || button.Name() == "Exit") Close();
}

// The checks run in order and the first that fails shows its own message and leaves the popup
// open, so the player can pick another hero or type.
void PopupSearchCharacter::StartSearch() {
    using namespace Exploration;
    if (!_hero) return ToastCenter("Not Select Character");
    if (GameData::Instance().isItemFull()) return ToastTop(kTextNoRoomToStart);
    if (!HasFreeExplorer()) return ToastTop(kTextTooManyExplorations);
    if (_hero->getMobility(true, true) < NeededMobility(*_design, _exploreType)) return ToastTop(kTextTooSlow);
    // Top intimacy is asked of a detailed exploration only; a plain one passes whatever the level.
    if (_exploreType == World::eExploreType::detailed && !HasTopIntimacy(_design->_index))
        return ToastTop(kTextNeedsTopIntimacy);
    WWWExploreWorld::Start(_design->_index, _hero->_idx, _exploreType);
    Close();
}
