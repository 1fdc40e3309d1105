/*
 * Draws and drives three linked popups around one guard post: its present state, the choice of the
 * hero stationed there, and the step to its next level. The main popup starts from a tile and
 * reaches the post through the tile's index; the other two are given that index directly. All
 * three look the post up in the Inventory, and a deployment or an upgrade goes out as a request
 * instead of changing the post here. The main popup and the picker take a hero's rates and points
 * from the same YieldOf. InitPopup has to run first in each popup, since the update methods use
 * the post and the handles it sets.
 */
#include "features/other_world/popup_watch_house.h"

#include "design/core/heroes/design_character_job.h"
#include "design/core/heroes/domain/design_industry.h"
#include "design/feature/other_world/design_guard_post.h"
#include "design/feature/other_world/design_guard_post_level.h"
#include "design/feature/other_world/design_other_world_tile.h"
#include "design/feature/world/design_world_type.h"
#include "design/table_manager.h"
#include "features/heroes/popup_character_promotion.h"
#include "features/heroes/popup_character_upgrade.h"
#include "features/items/popup_item_equip.h"
#include "features/other_world/other_world_endpoints.h"
#include "features/other_world/other_world_scene.h"
#include "features/tutorial/tutorial.h"
#include "foundation/texts.h"
#include "model/character.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "state/records/other_world.h"
#include "state/union_manager.h"
#include "ui/cards/cards.h"
#include "ui/cards/character_card.h"
#include "ui/cards/lists/character_list.h"
#include "ui/costs/check_consume_lists.h"
#include "ui/messages/instance_msg.h"
#include "ui/messages/msg_box.h"
#include "ui/popup/popup_manager.h"

// A script names the tile of the watch house: `open WatchHouse 103`; the picker and the upgrade take that tile's post.
REGISTER_POPUP_WITH(PopupWatchHouse, [](PopupWatchHouse& popup, const auto& words) {
    // Tile 103 is the default when the script names none.
    popup.InitPopup(Inventory::Instance().GetOtherWorldTile(ParseInt(words.Get(0, "103"))));
});
// The picker takes a post index, not a tile, so the tile is looked up first; it must exist and
// carry a post, because the result is dereferenced at once.
REGISTER_POPUP_WITH(PopupWatchHouseCharacter, [](PopupWatchHouseCharacter& popup, const auto& words) {
    popup.InitPopup(Inventory::Instance().GetOtherWorldTile(ParseInt(words.Get(0, "103")))->_guardpostIdx);
});
REGISTER_POPUP_WITH(PopupWatchHouseUpgrade, [](PopupWatchHouseUpgrade& popup, const auto& words) {
    popup.InitPopup(Inventory::Instance().GetOtherWorldTile(ParseInt(words.Get(0, "103")))->_guardpostIdx);
});

namespace {

constexpr int kTextFortressRate = 105403;
constexpr int kTextSanctumRate = 105412;
constexpr int kTextTileRate = 105404;
constexpr int kTextGain = 105405;
constexpr int kTextPoints = 105406;
constexpr int kTextBonusJobs = 105411;
constexpr int kTextSanctumLabel = 105604;
constexpr int kTextLevelPoints = 105801;
// Labels of the three stats, in the order TotalStats returns them; the picker indexes both with
// the same counter, so the two orders must change together.
constexpr int kStatTexts[] = {25008, 25009, 25010};
// From this many tiles on, the second layout is used: five tiles go to AreaPosition, six to
// AreaPosition10.
constexpr int kWideLayoutTiles = 6;

// Clears the place before it builds the house, so a repeated refresh replaces the picture instead
// of stacking a second one on it. The main popup and the picker both draw through here.
void ShowWatchHouse(Node& place, const GuardPost& post) {
    place.DestroyChildren();
    const auto design = post.GetDesignGuardPost();
    Node& house = Instantiate("OtherWorld/Prefab/Prefab_OtherWorldWatchhouse", &place);
    house.SetName("WatchHouse");
    const View view(house);
    view.SetSprite("Watchhouse", design->_folder + design->_atlas, design->_image);
    view.SetText("Name", Format("Lv{0}. {1}", post._guardpostLevel, Tables().String(design->_name)));
}

// Mobility, luck and search, in that order. Callers match the entries by position with the stat
// rows and with the base values.
std::array<int, 3> TotalStats(const Character& hero) {
    return {hero.getMobility(true, true), hero.getLucky(true, true), hero.getSearch(true, true)};
}

// The figure that is held against a post's _needExploreStat, both for the red colour in the picker
// and for the check before deployment.
int StatSum(const Character& hero) {
    const auto stats = TotalStats(hero);
    return stats[0] + stats[1] + stats[2];
}

// Turns a rate kept in hundredths into the number shown: 1250 becomes 12.5. Dividing by a float
// keeps the fraction that an integer division would drop.
std::string Hundredths(const std::string& format, int rate) {
    return Format(format, static_cast<float>(rate) / 100.0f);
}

Shared<GuardPost> PostOf(std::int64_t idx) { return Inventory::Instance().GetGuardPost(idx); }

}  // namespace

// The three rates are asked for even when no hero has this index; only heroShare depends on the
// hero being found and otherwise stays 0. That lets the main popup call this for an empty post as
// well.
PopupWatchHouse::HeroYield PopupWatchHouse::YieldOf(const GuardPost& post, std::int64_t characterIdx) {
    const Inventory& inventory = Inventory::Instance();
    HeroYield yield;
    yield.fortressRate = inventory.GetFortressFindRate(post._idx, characterIdx);
    yield.tileRate = inventory.GetTileFindRate(post._idx, characterIdx);
    yield.sanctumRate = inventory.GetSanctumFindRate(post._idx, characterIdx);
    if (inventory.GetCharacterData(characterIdx)) {
        // The post's points times the hero's bonus rate, cut to a whole number before any bonus is
        // applied: 30 points at a rate of 0.25 give 7.5, so the base is 7.
        const auto base = static_cast<std::int64_t>(post.GetDesignGuardPostLevel()->_explorePoint *
                                                    inventory.GetGuardpostCharacterBonusRate(post._idx, characterIdx));
        // The union and the industry values are both worked out from the same base and then added,
        // so neither is applied on top of the other.
        const auto fromUnions = static_cast<std::int64_t>(UnionManager::CalcUnionBonusValue(
            static_cast<double>(base), UnionManager::FunctionType::GuardPost_ExploreProfit, post._worldId));
        yield.heroShare =
            ToInt32(fromUnions + inventory.CalcIndustryValue(base, IndustryFunctionType::GuardPost_ExploreProfit));
    }
    return yield;
}

std::string PopupWatchHouse::BonusJobs(const List<std::string>& names, const std::string& lead) {
    List<std::string> listed;
    for (const std::string& name : names) {
        // The test looks for the new name inside the earlier ones, so the order matters: after
        // "Night Scout" the name "Scout" is left out, but "Scout" followed by "Night Scout" lists
        // both. A plain duplicate is dropped too, as a name contains itself.
        if (!listed.Any([&](const std::string& earlier) { return Contains(earlier, name); })) listed.Add(name);
    }
    return lead + Join(listed, ", ");
}

// ---- The watch house.

void PopupWatchHouse::InitPopup(const Shared<OtherWorldTile>& otherWorldTile) {
    _otherWorldTile = otherWorldTile;
    Node& place = Find("BottomInfo/Character/CardPosition");
    place.DestroyChildren();
    Node& holder = place.AddChild("SelectedCard");
    // The card is made without a hero and filled by UpdateInfo below, which ends in
    // UpdateCharacterInfo and needs _characterCard to be set by then.
    _characterCard = ShowHeroCard(holder, nullptr, CardType::Character_WatchHouse_Selected);
    // _guardPost is read when the card is clicked, not when the handler is set, so it does not
    // matter that UpdateInfo assigns it only afterwards.
    _characterCard->_btn->onClick.Set(
        this, [this](Button&) { Popups().Show<PopupWatchHouseCharacter>().InitPopup(_guardPost->_idx); });
    UpdateInfo();
    // Reported only while this tutorial group is still open; the map, if there is one, then gets
    // its watch house touch state set to false.
    if (!Tutorial::IsTutorialComplete(TutorialGroup::TouchWatchHouse)) {
        Tutorial::SendTutorial(TutorialGroup::TouchWatchHouse);
        OtherWorldScene::IfMap(&OtherWorldManager::UpdateWatchHouseTouch, false);
    }
    Tutorial::CheckTutorial(TutorialGroup::FirstWatchHouse);
}

void PopupWatchHouse::UpdateInfo() {
    // Looked up anew on each refresh, so the popup shows the post the Inventory holds now.
    _guardPost = PostOf(_otherWorldTile->_guardpostIdx);
    const auto design = _guardPost->GetDesignGuardPost();
    ShowWatchHouse(Find("WatchHouseCardPosition"), *_guardPost);
    const List<int>& watched = design->_groupTileList;
    const bool isWide = watched.Count() >= kWideLayoutTiles;
    Show("AreaPosition", !isWide);
    Show("AreaPosition10", isWide);
    Node& layout = Find(isWide ? "AreaPosition10" : "AreaPosition");
    const auto* map = OtherWorldScene::Map();
    // The loop runs over the slots of the chosen layout, not over the tiles, so the design must
    // list at least one tile for each slot.
    for (int i = 0; i < layout.ChildCount(); ++i) {
        Node& slot = layout.Child(i);
        slot.DestroyChildren();
        Node& area = Instantiate("OtherWorld/Prefab/Prefab_OtherWorldArea", &slot);
        area.SetName(Format("Area{0}", i + 1));
        const View view(area);
        const int tileId = watched[i];
        // A tile counts as known when the Inventory holds it. A known tile still gets no picture
        // or name when no map is loaded, because the picture is taken from the tile on the map.
        const bool isKnown = Inventory::Instance().GetOtherWorldTile(tileId) != nullptr;
        view.Show("On", isKnown);
        view.Show("Off", !isKnown);
        const auto* tile = isKnown && map ? map->FindCompOtherWorldTile(tileId) : nullptr;
        if (!tile) continue;
        const Sprite& sprite = tile->Find<Sprite>("");
        view.SetSprite("On/TileImage", sprite.AtlasPath(), sprite.SpriteName());
        view.SetText("On/Name", Tables().String(Tables().getOtherWorldTile(tileId)->_name));
    }
    UpdateBottomInfo();
}

void PopupWatchHouse::UpdateBottomInfo() {
    const auto design = _guardPost->GetDesignGuardPost();
    const Inventory& inventory = Inventory::Instance();
    const HeroYield yield = YieldOf(*_guardPost, _guardPost->_charIdx);
    const View search(Find("BottomInfo/Search"));
    // The industry bonus is applied here to the fortress and sanctum rates; the tile rate is shown
    // just as YieldOf returns it.
    const auto fortress = inventory.CalcIndustryValue(yield.fortressRate, IndustryFunctionType::Fortress_Find);
    const auto sanctum = inventory.CalcIndustryValue(yield.sanctumRate, IndustryFunctionType::Sanctum_Find);
    search.SetText("FindFortressLabel", Hundredths(Tables().String(kTextFortressRate), ToInt32(fortress)));
    search.SetText("FindSanctumLabel", Hundredths(Tables().String(kTextSanctumRate), ToInt32(sanctum)));
    search.SetText("FindNewMapLabel", Hundredths(Tables().String(kTextTileRate), yield.tileRate));
    // Without a hero the share is 0, and the post still gains its level's points.
    const int gain = _guardPost->GetDesignGuardPostLevel()->_explorePoint + yield.heroShare;
    search.SetText("SearchInfoLabel", Format(Tables().String(kTextGain), gain));
    const int need = design->_needExplorePoint;
    // The cast comes before the division: 50 of 200 points fill the gauge to 0.25, where whole
    // numbers would give 0. The design's need must not be 0.
    search.SetValue("Guage", static_cast<float>(_guardPost->_explorePoint) / need);
    search.SetText("GuageLabel", Format(Tables().String(kTextPoints), _guardPost->_explorePoint, need));
    const auto type = Tables().GetWorldType(Tables().getOtherWorldTile(_otherWorldTile->_tileId)->_type);
    search.SetSprite("Type", type->_folder + type->_atlas, type->_image);
    search.SetText("Type/Label", Tables().String(type->_name));
    // Different job ids may share a name or part of one, which is why the list goes through
    // BonusJobs before it is shown.
    List<std::string> jobs;
    for (const int jobId : design->_exploreBonusJob)
        jobs.Add(Tables().String(Tables().GetDesignCharacterJob(jobId)->_name));
    search.SetText("JobLabel", BonusJobs(jobs, Tables().String(kTextBonusJobs)));
    UpdateCharacterInfo();
}

void PopupWatchHouse::UpdateCharacterInfo() {
    // An empty post gives no hero: the card is set without one and the three stats become blank
    // text, not zeros.
    const auto hero = Inventory::Instance().GetCharacterData(_guardPost->_charIdx);
    _characterCard->setCard(hero, CardType::Character_WatchHouse_Selected);
    const auto stats = hero ? TotalStats(*hero) : std::array<int, 3>{};
    for (int i = 0; i < 3; ++i) {
        SetText(Format("BottomInfo/Character/Stat{0}", i + 1), hero ? std::to_string(stats[i]) : std::string());
    }
}

void PopupWatchHouse::OnCharacterChanged(std::int64_t) {
    // The tile is fetched before CloseNow, so nothing is read from this popup once it has closed.
    // A new popup then builds everything from the current data.
    const auto tile = Inventory::Instance().GetOtherWorldTile(_otherWorldTile->_tileId);
    CloseNow();
    Popups().Show<PopupWatchHouse>().InitPopup(tile);
}

void PopupWatchHouse::Message(Button& button) {
    const std::string& name = button.Name();
    if (name == "Close") return Close();
    if (name == "Upgrade") {
        // The top level is caught here with a toast, so the upgrade popup is not opened from this
        // button when there is nothing left to buy.
        if (_guardPost->IsMaxUpgrade()) return ToastTop(Texts::kCannotExtend);
        Popups().Show<PopupWatchHouseUpgrade>().InitPopup(_guardPost->_idx);
    }
}

// ---- The hero picker.

void PopupWatchHouseCharacter::InitPopup(std::int64_t guardPostIdx) {
    _guardPostIdx = guardPostIdx;
    _guardPost = PostOf(guardPostIdx);
    // The list and the card are built on the first call only; a later InitPopup on the same popup
    // reuses them and just fills the list again.
    if (!_listScript) {
        _listScript = &AddObjectList<CharacterList>(Find("PositionCharacterList"));
        _listScript->GetNode().SetName("CharacterList");
        // The heroes' new marks show here, and those the player has seen go with the list.
        _listScript->_isCheckNewMark = true;
        Panel::Raise(_listScript->getScrollView().GetNode(), GetNode().Get<Panel>().Depth());
        Node& holder = Find("Character/Card").AddChild("CharacterCard");
        CharacterCard& card = ShowHeroCard(holder, nullptr, CardType::Character_WatchHouse_Selected);
        card._btn->onClick.Set(this, [this](Button&) { UnSelectCard(); });
    }
    // Filled on every call, and before the selection below, which looks for a card in it. This
    // post is named as the exception to the skipping of deployed heroes, so that its own hero can
    // be listed and selected.
    _listScript->init(CardType::Character_WatchHouse_SelectItem, 5, 1,
                      [this](Button*, const Shared<BaseObject>& data) { SelectCharacter(data.As<Character>()); },
                      {.isDeploySkip = true, .notSkipGuardpostIdx = guardPostIdx});
    _infoCharacter = nullptr;
    if (_guardPost->_charIdx > 0) {
        _listScript->SelectListFromObjectIdx(_guardPost->_charIdx);
        // Set after the list's selection and not left to it: SelectCharacter toggles, so a direct
        // assignment makes sure the stationed hero ends up as the chosen one.
        _infoCharacter = Inventory::Instance().GetCharacterData(_guardPost->_charIdx);
    }
    UpdateCharacterInfo();
}

void PopupWatchHouseCharacter::SelectCharacter(const Shared<Character>& hero) {
    // A second click on the same hero clears the choice. Heroes are compared by _idx, not by
    // pointer, so another object for the same hero still counts as the same one.
    _infoCharacter = _infoCharacter && hero && _infoCharacter->_idx == hero->_idx ? nullptr : hero;
    UpdateCharacterInfo();
}

void PopupWatchHouseCharacter::UnSelectCard() {
    // The list's mark is released along with _infoCharacter; clearing only one would leave the
    // list and the detail panel showing different choices.
    _listScript->releaseSeletedCard();
    _infoCharacter = nullptr;
    UpdateCharacterInfo();
}

void PopupWatchHouseCharacter::UpdateCharacterInfo() {
    const View root(Find("Character"));
    const Shared<Character>& hero = _infoCharacter;
    // With a hero the three rows are shown; a searcher's alone are filled, and its gain hides where it has none.
    for (int i = 1; i <= 3; ++i) {
        root.Show(Format("StaticLabel{0}/Stat{0}", i), hero != nullptr);
        root.Show(Format("StaticLabel{0}/PlusStat{0}", i), hero != nullptr);
    }
    root.Show("StaticLabel4/Stat3", hero != nullptr);
    ShowHeroCard(root.GetNode().Find("Card/CharacterCard"), hero, CardType::Character_WatchHouse_Selected);
    if (hero) {
        // Only a hero whose job is of the Search type gets the three stat rows filled; the sum
        // further down is shown for any hero.
        const bool isSearcher =
            hero->getDesignCharacterJob()->_type == static_cast<int>(DesignCharacterJobData::eType::Search);
        const auto totals = TotalStats(*hero);
        const int bases[] = {hero->getMobilityBase(), hero->getLuckyBase(), hero->getSearchBase()};
        for (int i = 0; i < 3 && isSearcher; ++i) {
            const std::string row = Format("StaticLabel{0}", i + 1);
            root.SetText(row, Tables().String(kStatTexts[i]));
            root.SetText(Format("{0}/Stat{1}", row, i + 1), Format("{0:N0}", bases[i]));
            // The part of the total that goes beyond the base: 52 against a base of 40 shows "+
            // 12". A difference of 0 or less hides the label.
            const int plus = totals[i] - bases[i];
            const std::string plusPath = Format("{0}/PlusStat{1}", row, i + 1);
            root.Show(plusPath, plus >= 1);
            if (plus >= 1) root.SetText(plusPath, Format("+ {0:N0}", plus));
        }
        const int sum = StatSum(*hero);
        const auto design = _guardPost->GetDesignGuardPost();
        // The same strict comparison as in Message: with 300 needed, 299 is red and refused, while
        // 300 passes.
        const bool isShort = sum < design->_needExploreStat;
        root.SetText("StaticLabel4/Stat3", Format(isShort ? "[FF0000]{0:N0}" : "{0:N0}", sum));
    }
    // Runs without a hero too, since the house must still be drawn and the info rows hidden.
    UpdateWatchHouseInfo();
}

void PopupWatchHouseCharacter::UpdateWatchHouseInfo() {
    ShowWatchHouse(Find("WatchHouse/WatchHouseCardPosition"), *_guardPost);
    const auto design = _guardPost->GetDesignGuardPost();
    SetText("WatchHouse/Label", Format(Tables().String(Texts::kExplorerStatsNeeded), design->_needExploreStat));
    const View info(Find("Info"));
    const bool hasHero = _infoCharacter != nullptr;
    for (int i = 1; i <= 4; ++i) info.Show(Format("StaticLabel{0}", i), hasHero);
    // Returns before YieldOf, because _infoCharacter is dereferenced from here on.
    if (!hasHero) return;
    const PopupWatchHouse::HeroYield yield = PopupWatchHouse::YieldOf(*_guardPost, _infoCharacter->_idx);
    // The post's own points and the hero's share stay apart here, for example 30 and "+ 7"; the
    // main popup shows their sum, 37.
    info.SetText("StaticLabel1/Stat1", Format("{0:N0}", _guardPost->GetDesignGuardPostLevel()->_explorePoint));
    info.SetText("StaticLabel1/PlusStat1", Format("+ {0:N0}", yield.heroShare));
    const auto rate = [&](std::string& format, std::string_view path, int value) {
        Label& label = info.LabelAt(path);
        // The label's first text is the format. It is saved before SetText overwrites it, because
        // from then on the label holds a finished number with no place left to fill in. The saved
        // string lives in the popup, so each rate needs its own.
        if (format.empty()) format = label.Text();
        label.SetText(Hundredths(format, value));
    };
    rate(strFortRateFormat, "StaticLabel2/Stat2", yield.fortressRate);
    rate(strTileRateFormat, "StaticLabel3/Stat3", yield.tileRate);
    info.SetText("StaticLabel4", Tables().String(kTextSanctumLabel));
    rate(strSanctumRateFormat, "StaticLabel4/Stat4", yield.sanctumRate);
}

void PopupWatchHouseCharacter::OnCharacterChanged(std::int64_t) {
    // The index is copied out before CloseNow, so that no member is read after the popup has
    // closed.
    const std::int64_t idx = _guardPostIdx;
    CloseNow();
    Popups().Show<PopupWatchHouseCharacter>().InitPopup(idx);
}

void PopupWatchHouseCharacter::Message(Button& button) {
    const std::string& name = button.Name();
    if (name == "Close") return Close();
    if (name == "Setting") {
        // Pressing the button with no hero chosen is a valid order: it sends the request that
        // empties the post. For that reason this branch stands before the check for a hero below,
        // which would swallow the press.
        if (!_infoCharacter) return SendDeployGuardpostEmpty(*_guardPost, nullptr);
        const auto design = _guardPost->GetDesignGuardPost();
        // Checked before anything is sent; a hero with too low a sum gets a toast and the popup
        // stays open with the choice kept.
        if (StatSum(*_infoCharacter) < design->_needExploreStat) return ToastCenter(Texts::kStatsTooLow);
        return SendDeployGuardpost(*_guardPost, _infoCharacter->_idx, _infoCharacter->_designId, nullptr);
    }
    // The buttons from here on act on the chosen hero and do nothing without one. The local copy
    // holds its own reference while another popup opens.
    const Shared<Character> hero = _infoCharacter;
    if (!hero) return;
    if (name == "ItemEquipt") return Popups().Show<PopupItemEquip>().InitPopup(hero, 0);
    if (name == "Upgrade") {
        if (!hero->isNextLevel()) return (void)MsgBox::Tell(Texts::kAtTopLevel);
        return Popups().Show<PopupCharacterUpgrade>().InitPopup(hero);
    }
    if (name == "Promotion") {
        if (!hero->isNextGrade()) return (void)MsgBox::Tell(Texts::kAtTopGrade);
        return Popups().Show<PopupCharacterPromotion>().InitPopup(hero, hero->getNextGradeCharacter());
    }
}

// ---- The upgrade.

void PopupWatchHouseUpgrade::InitPopup(std::int64_t guardPostIdx) {
    _guardPostIdx = guardPostIdx;
    // Has to be found before UpdateInfo, which hands the next level's price to it.
    _checkConsumeWatchHouseUpgrade = Find<CheckConsumeWatchHouseUpgrade>("Normal/Resource/CheckConsume");
    UpdateInfo();
}

void PopupWatchHouseUpgrade::UpdateMoneyInfo() {
    SetText("Money/Count", Format("{0:N0}", GameData::Instance()._gold()));
}

void PopupWatchHouseUpgrade::UpdateInfo() {
    _guardPost = PostOf(_guardPostIdx);
    UpdateMoneyInfo();
    const auto current = Tables().getGuardPost(_guardPost->_guardpostId, _guardPost->_guardpostLevel);
    // The sum is an int, so it is cast back to the 16-bit level. At level 3 this looks for level
    // 4; no entry there means that the post is at its top, and the MaxLevel panel replaces the
    // other two.
    const auto next =
        Tables().getGuardPost(_guardPost->_guardpostId, static_cast<std::int16_t>(_guardPost->_guardpostLevel + 1));
    Show("Normal", next != nullptr);
    Show("Upgrade", next != nullptr);
    Show("MaxLevel", next == nullptr);
    // At the top level neither the comparison nor the price list is filled, as both need the next
    // level's entry.
    if (!next) return;
    const View benefit(Find("Normal/UpgradeBenefit"));
    benefit.FillText("BeforeLevel", current->_level);
    benefit.SetText("Now/Label1", Format(Tables().String(kTextLevelPoints), current->_explorePoint));
    benefit.FillText("AfterLevel", next->_level);
    benefit.SetText("After/Label1", Format(Tables().String(kTextLevelPoints), next->_explorePoint));
    _checkConsumeWatchHouseUpgrade->init(next, this);
}

void PopupWatchHouseUpgrade::Message(Button& button) {
    const std::string& name = button.Name();
    if (name == "Close") return Close();
    if (name != "Upgrade") return;
    // The price list, set up by UpdateInfo for the next level, decides whether the player can pay;
    // if not, no request goes out.
    if (!_checkConsumeWatchHouseUpgrade->CanPay()) return ToastTop(Texts::kCannotPayThat);
    const GuardPost& post = *_guardPost;
    SendRequest<WWWUpgradeGuardpost>(
        [&](auto& input) {
            input._worldId = post._worldId;
            input._cityId = post._cityId;
            input._tileId = post._tileId;
            input._guardpostIdx = post._idx;
            input._guardpostId = post._guardpostId;
            // The level sent is the one the post has now, not the one being bought.
            input._guardpostLevel = post._guardpostLevel;
        },
        &button);
}
