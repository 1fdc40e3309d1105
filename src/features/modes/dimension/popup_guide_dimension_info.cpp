/*
 * Shows how much bonus each hero grade gives and previews the period events as cards. The opening
 * first looks up the nodes and makes the shared tool tip, because the cards built afterwards use
 * them. The bonus table comes from design data alone, while the preview depends on the current
 * time and stops at a plain label when no event is running. Each card is built by comparing its
 * event's dates with those of the running one, which settles how much of it is revealed. From the
 * cards the player can go on to the shop or to a hero's page in the book.
 */
#include "features/modes/dimension/popup_guide_dimension_info.h"

#include "app/scene_director.h"
#include "design/core/events/design_advent_bonus.h"
#include "design/core/events/design_period_event.h"
#include "design/core/heroes/design_character.h"
#include "design/core/items/design_item.h"
#include "design/table_manager.h"
#include "features/book/popup_book_character.h"
#include "platform/widgets/scroll_view.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "ui/cards/cards.h"
#include "ui/cards/tool_tips/item_tool_tips.h"
#include "ui/messages/msg_box.h"
#include "ui/popup/modal.h"
#include "ui/popup/popup_manager.h"

REGISTER_POPUP(PopupGuideDimensionInfo);

namespace {

constexpr int kTextTier = 64919;
constexpr int kTextGradeBonus = 64920;
constexpr int kTextMakesItem = 106465;
constexpr int kTextItemEvent = 64916;
constexpr int kTextGoToGacha = 64918;
constexpr std::array<int, 4> kRemainTexts{59103, 59104, 59105, 59106};
constexpr std::array<int, 4> kNextTexts{64908, 64909, 64910, 64911};
constexpr std::array kGradeLabels{"NoviceEnchant", "ExpertEnchant", "EleitEnchant", "MarsterEnchant"};
constexpr int kFirstHeroItem = 100001;
// Counts the running event too, so at most two later ones follow it.
constexpr int kShownEvents = 3;

// Only the largest unit is told: 1 day and 5 hours reads as 1 day, and 90 minutes as 1 hour. The
// texts must stand in the order days, hours, minutes and less than a minute; a span that has run
// out also gets the last one.
std::string SpanText(TimeSpan span, const std::array<int, 4>& texts) {
    if (span.Days() >= 1) return Format(Tables().String(texts[0]), span.Days());
    if (span.Hours() >= 1) return Format(Tables().String(texts[1]), span.Hours());
    if (span.Minutes() >= 1) return Format(Tables().String(texts[2]), span.Minutes());
    return Tables().String(texts[3]);
}

// The item that stands for a hero, a hundred ids apart: hero 12 gives 100001 + 1200 = 101201. An
// unknown hero gives 0.
int HeroItemOf(int heroId) { return Tables().GetDesignCharacter(heroId) ? kFirstHeroItem + 100 * heroId : 0; }

}  // namespace

// Maps a battle type, as listed in an event's _rewardApplyBattle, to the id of its text.
const OrderedMap<int, int>& PopupGuideDimensionInfo::GetBattleLanguageList() {
    static const OrderedMap<int, int> kTexts{{1, 58001},  {2, 64912},  {11, 64913}, {12, 64301},
                                             {13, 64501}, {16, 64914}, {17, 64915}, {19, 102701}};
    return kTexts;
}

std::string PopupGuideDimensionInfo::RemainTimeToString(TimeSpan span) { return SpanText(span, kRemainTexts); }

std::string PopupGuideDimensionInfo::NextRemainTimeToString(TimeSpan span) { return SpanText(span, kNextTexts); }

std::string PopupGuideDimensionInfo::GetCurrentEventDesc(const DesignPeriodEventData& event) {
    List<std::string> parts;
    // An event that makes an item adds two texts of its own, ahead of those of its battles.
    if (event._makeItemType > 0) {
        parts.Add(Tables().String(kTextMakesItem));
        parts.Add(Tables().String(kTextItemEvent));
    }
    for (const int type : event._rewardApplyBattle) {
        // A battle type without a text is left out of the list, so a new type has to be added to
        // the map to be named.
        if (const int* text = GetBattleLanguageList().Find(type)) parts.Add(Tables().String(*text));
    }
    return Join(parts, ", ");
}

void PopupGuideDimensionInfo::InitPopup() {
    _BonusTable = Find("BonusTable");
    _scrollView = Find<ScrollView>("ScrollView");
    _grid = Find("ScrollView/Grid");
    // One tool tip serves the cards of the whole list, and it must exist before UpdatePreviewList
    // hands it to them.
    _itemDropToolTip = BaseCardToolTip::AddAbove<ItemCardDropToolTip>(GetNode(), 5);
    InitBonusTable();
    UpdatePreviewList();
}

void PopupGuideDimensionInfo::InitBonusTable() {
    const int most = TableManager::Get<DesignAdventBonus>().GetMaxEnchant();
    View table(*_BonusTable);
    table.SetText("Tier", Format(Tables().String(kTextTier), 0, most));
    // Grades count from 1 and labels from 0, so grade 1 fills the first label. Each line gives the
    // bonus at enchant 0 and at the highest enchant; a stored 2500 shows as 25.
    for (int grade = 1; grade <= static_cast<int>(kGradeLabels.size()); ++grade) {
        // The bonus is kept in ten-thousandths and shown in percent.
        table.SetText(kGradeLabels[grade - 1],
                      Format(Tables().String(kTextGradeBonus), Tables().GetAdventBonus(0, grade) / 100,
                             Tables().GetAdventBonus(most, grade) / 100));
    }
}

void PopupGuideDimensionInfo::UpdatePreviewList() {
    const DateTime now = Util::GetCurrentTime();
    const auto current = Tables().GetPeriodEvent(now);
    // Emptied before the early return, so that no old cards stay beside the label that tells there
    // is no event.
    _grid->DestroyChildren();
    Show("ScrollViewStaticLabel", !current);
    if (!current) return;
    SetText("ContentsLabel", GetCurrentEventDesc(*current));
    List<Shared<DesignPeriodEventData>> events{current};
    events.Append(Tables().GetNextPeriodEventList(now));
    // The smaller of the two counts keeps the loop inside the list when fewer events are planned.
    for (int i = 0; i < std::min(kShownEvents, events.Count()); ++i) AddCard(*events[i], *current, now);
    _grid->Get<Grid>().Reposition();
    _scrollView->ResetPosition();
}

void PopupGuideDimensionInfo::AddCard(const DesignPeriodEventData& event, const DesignPeriodEventData& current,
                                      DateTime now) {
    const bool isCurrent = event._id == current._id;
    // Next means starting at the very moment the running event ends. If that one ends on the 10th,
    // an event from the 10th is next, while one from the 12th is not: its item is hidden and its
    // heroes are not shown.
    const bool isNext = event._startDate == current._endDate;
    Node& card = Instantiate("Prefab/Prefab_DimensionInfoCard", _grid.Get());
    card.SetName(std::to_string(event._id));
    View view(card);
    // The running event counts down to its end, the others to their start.
    view.SetText("TimeLabel",
                 isCurrent ? RemainTimeToString(event._endDate - now) : NextRemainTimeToString(event._startDate - now));
    view.Show("Applying", isCurrent);
    // A hidden item is a question mark: it has no drop tool tip to tell what it is.
    const bool isHidden = !Tables().GetDesignItem(event._makeItemType) || event._startDate > current._endDate;
    ItemCard& item = ShowItemCard(card.Find("ItemGrid"), DisplayItem(event._makeItemType), CardType::Item_Normal,
                                  isHidden ? nullptr : _itemDropToolTip.Get());
    if (isHidden) item.setHiddonItem();
    Node& heroes = card.Find("CharacterGrid");
    heroes.DestroyChildren();
    for (const int heroId : event._bonusCharacterId) {
        Node& holder = heroes.AddChild(std::to_string(heroId));
        auto& hero = AddCard<ItemCharacterCard>(holder);
        hero.setCard(DisplayItem(HeroItemOf(heroId)), CardType::Item_Character_Dimension, 0, false, nullptr);
        const auto row = Tables().GetDesignCharacter(heroId);
        // A hero is shown only for the running or the next event. One the player holds is marked
        // as held, one not held but in the album is shown blind, and any other is switched off.
        bool isShown = row && (isCurrent || isNext);
        if (isShown && Inventory::Instance().GetCharacterDataWithDesignId(heroId)) {
            hero.SetPossession(true);
        } else if (isShown && row->IsAlbum()) {
            hero.SetBlind(true);
        } else {
            isShown = false;
        }
        holder.SetActive(isShown);
        if (isShown) {
            // The id is captured by value because the press comes long after the loop has moved
            // on.
            hero.GetNode().Get<Button>().onClick.Set(&hero,
                                                     [this, heroId](Button&) { OnShowBookCharacterDetail(heroId); });
        }
        if (!isCurrent) view.Hide("GatchBtn");
    }
    if (auto* layout = heroes.TryGet<Grid>()) layout->Reposition();
    card.Find<Button>("GatchBtn").onClick.Set(this, &PopupGuideDimensionInfo::SelectCard);
}

void PopupGuideDimensionInfo::SelectCard(Button&) {
    // The answer comes later, when this popup may already be closed, hence the WhileAlive around
    // the callback.
    MsgBox::Ask(kTextGoToGacha, WhileAlive([this] { OnGotoGatcha(); }));
}

void PopupGuideDimensionInfo::Message(Button& button) {
    if (button.Name() == "GatchBtn") return SelectCard(button);
    if (button.Name() == "No" || button.Name() == "Close") Close();
}

void PopupGuideDimensionInfo::OnGotoGatcha() {
    GameData& account = GameData::Instance();
    // Set before the scene changes, so that the shop finds them in place when it opens.
    account._isGotoGatcha = true;
    account._gachaId = 0;
    account._gachaToMailIdx = 0;
    SceneDirector::ChangeScene("Shop", SceneDirector::LoadingType::Fade);
}

void PopupGuideDimensionInfo::OnShowBookCharacterDetail(int designId) {
    Popups().Show<PopupBookCharacterDetail>().InitPopup(designId);
}
