/*
 * Runs three popups: the paged list of titles, the details of one title, and the reward just
 * received. InitPopup sorts the titles and cuts them into pages, UpdatePage builds the rows of one
 * page, and SelectTitle handles clicks on them. Choosing a title only moves the local selection;
 * OK sends it, and the worn title changes when the answer arrives and calls UpdateInfo. Whether a
 * title is held is worked out from the account state on each redraw, not stored in the popup.
 */
#include "features/titles/popup_title_name_setting.h"

#include "app/scene_director.h"
#include "design/core/collections/design_collection_group.h"
#include "design/core/heroes/design_character_grade.h"
#include "design/core/items/design_item_grade.h"
#include "design/core/monsters/design_monster_grade.h"
#include "design/feature/dungeon/design_dungeon_grade.h"
#include "design/feature/guild/design_union.h"
#include "design/table_manager.h"
#include "features/other_world/other_world_menu.h"
#include "features/other_world/other_world_scene.h"
#include "features/titles/title_endpoints.h"
#include "features/titles/title_manager.h"
#include "foundation/util.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "state/records/mission.h"
#include "state/union_manager.h"
#include "ui/cards/cards.h"
#include "ui/cards/tool_tips/item_tool_tips.h"
#include "ui/messages/instance_msg.h"
#include "ui/motion/animation_sequence.h"
#include "ui/popup/popup_manager.h"
#include "ui/util_nodes.h"

namespace {

constexpr int kTextWearing = 50355, kTextWearingNone = 50356, kTextHeld = 50357, kTextNotHeld = 50358;
constexpr int kTextPage = 50360, kTextNotHeldToast = 50363;

// A missing design row gives an empty name, so the condition text can still be put together.
template <class Row>
std::string NameOf(const Shared<Row>& row) {
    return row ? Tables().String(row->_name) : std::string();
}

}  // namespace

REGISTER_POPUP(PopupTitleNameSetting);
REGISTER_POPUP_WITH(PopupTitleNameGetInfo,
                    [](PopupTitleNameGetInfo& popup, const auto& words) { popup.InitPopup(ParseInt(words[0])); });
// The first word is the item id and the second the count, in the order that InitPopup takes them.
REGISTER_POPUP_WITH(PopupTitleGetReward, [](PopupTitleGetReward& popup, const auto& words) {
    popup.InitPopup(ParseInt(words[0]), ParseInt(words[1]));
});

// Decides from the account state whether a title is held. The meaning of _getValue depends on the
// type: a union, mission or collection id for those three, and the count to reach for the counted
// types.
bool PopupTitleNameSetting::CheckEnableTitle(const DesignTitleData& title) {
    switch (title._getType) {
    case TitleType::Base: return true;
    case TitleType::Union: {
        const auto alliance = UnionManager::Instance().GetUnion(title._getValue);
        return alliance && alliance->_isEstablished;
    }
    case TitleType::Mission: {
        const auto mission = Inventory::Instance().GetMission(title._getValue);
        return mission && mission->_isReward;
    }
    case TitleType::Collection: return GameData::Instance()._collectionRewards.Contains(title._getValue);
    default: {
        // With a goal of 10, a counter at 9 does not hold the title and one at 10 does. Without a
        // counter the title is not held, whatever its goal.
        const auto counter = TitleManager::Instance().GetProgressData(title._getType, title._condition);
        return counter && counter->_curValue >= title._getValue;
    }
    }
}

bool PopupTitleNameSetting::SortList(const Shared<DesignTitleData>& a, const Shared<DesignTitleData>& b) {
    const auto& isNew = GameData::Instance()._newTitleList;
    const auto key = [&](const DesignTitleData& title) {
        // The flags are negated because false sorts before true. A new title that is not held,
        // with order 9, gives (false, true, 9) and so comes before an old held one with order 1,
        // which gives (true, false, 1).
        return std::tuple(!isNew.Contains(title._id), !CheckEnableTitle(title), title._order);
    };
    return key(*a) < key(*b);
}

// Pages count from 0 and pageCount must be above 0. Of three pages, forwards from 2 gives 3 % 3 =
// 0, and backwards from 0 gives (0 + 3 - 1) % 3 = 2. Adding pageCount first keeps the left side
// from going negative, which % would not wrap.
int PopupTitleNameSetting::NextPage(int page, int pageCount, bool forwards) {
    return forwards ? (page + 1) % pageCount : (page + pageCount - 1) % pageCount;
}

void PopupTitleNameSetting::InitPopup() {
    List<Shared<DesignTitleData>> titles = Tables().GetTitleList().Values();
    // Sorted once: the rows read what is held afresh on every redraw, but keep their places.
    std::ranges::sort(titles, &PopupTitleNameSetting::SortList);
    _titleList.Clear();
    // Integer division makes the page key: titles 0 to 6 go to page 0 and 7 to 13 to page 1. With
    // 16 titles, page 2 holds the last two.
    for (int count = 0; count < titles.Count(); ++count) _titleList.GetOrAdd(count / _rowCount).Add(titles[count]);
    _curPage = 0;
    _selectTitleID = titles.empty() ? -1 : titles[0]->_id;
    UpdateInfo();
}

// Also called by the title endpoints after a reward or a change of title. It keeps the current
// page and selection, so the player stays in the same place.
void PopupTitleNameSetting::UpdateInfo() {
    const GameData& account = GameData::Instance();
    // Title id 0 means that no title is worn.
    SetText("NowTitleName/Label", account._titleId != 0 ? Format(Tables().String(kTextWearing), account.GetTitleName())
                                                        : Tables().String(kTextWearingNone));
    UpdatePage(_curPage);
}

void PopupTitleNameSetting::UpdatePage(int page) {
    _curPage = page;
    // The map holds only the rows of the page on show, so it is emptied together with the grid.
    _objList.Clear();
    Node& grid = Find("Grid");
    Util::RemoveChild(grid);
    const auto& newTitles = GameData::Instance()._newTitleList;
    const TitleManager& titles = TitleManager::Instance();
    for (const auto& title : _titleList.Get(page)) {
        Node& row = Instantiate("Prefab/Object/Prefab_TitleNameSettingList", &grid);
        // The row's name carries the title id: SelectTitle parses it back to learn which title was
        // clicked.
        row.SetName(Format("{0}", title->_id));
        const View view(row);
        const bool isHeld = CheckEnableTitle(*title);
        view.SetText("Label",
                     Format(Tables().String(isHeld ? kTextHeld : kTextNotHeld), Tables().String(title->_name)));
        const bool hasReward = title->_rewardItemType >= 1;
        const bool isPossible = titles.IsPossibleReward(title->_id);
        // At most one of the next three shows. An unheld title shows "RewardInfo" if it has a
        // reward and "Info" if not. A held one with a reward shows "ItemReward" while the reward
        // can be taken and "Info" afterwards. A held one without a reward shows none of them.
        view.Show("Info", (!hasReward && !isHeld) || (hasReward && isHeld && !isPossible));
        view.Show("ItemReward", hasReward && isHeld && isPossible);
        view.Show("RewardInfo", hasReward && !isHeld);
        view.Show("New", newTitles.Contains(title->_id));
        SceneDirector::BuildButtonMessage(row, this, &PopupTitleNameSetting::SelectTitle);
        _objList.Set(title->_id, row);
    }
    grid.Get<Grid>().Reposition();
    // The page is counted from 0 inside and shown from 1.
    SetText("Page/Page_Number", Format(Tables().String(kTextPage), _curPage + 1, PageCount()));
    UpdateSelect();
}

// The selected title may be on another page, and then no row here is marked. Paging does not
// change the selection.
void PopupTitleNameSetting::UpdateSelect() {
    for (const auto& [titleId, row] : _objList) {
        if (row) View(*row).Show("Select", titleId == _selectTitleID);
    }
}

void PopupTitleNameSetting::SelectTitle(Button& button) {
    // The small buttons sit directly under the row, so their parent carries the title id; a click
    // on the row itself finds the id in its own name. A name that is not a number is ignored.
    const std::string& name = button.Name();
    const Node* row =
        name == "Info" || name == "RewardInfo" || name == "ItemReward" ? button.GetNode().Parent() : &button.GetNode();
    const auto titleId = row ? TryParseInt(row->Name()) : std::nullopt;
    if (!titleId) return;
    // Handled before the check on holding the title, so the details open for titles not yet earned
    // too.
    if (name == "Info" || name == "RewardInfo") return Popups().Show<PopupTitleNameGetInfo>().InitPopup(*titleId);
    if (name == "ItemReward") return TitleManager::Instance().CallReceiveReward(*titleId);
    const auto title = Tables().GetTitle(*titleId);
    if (!title || !CheckEnableTitle(*title)) return ToastTop(kTextNotHeldToast);
    _selectTitleID = *titleId;
    UpdateSelect();
}

void PopupTitleNameSetting::Message(Button& button) {
    const std::string& name = button.Name();
    if (name == "Close") {
        // The new marks last while the popup is open, so they survive paging and redraws. They are
        // cleared before the scenes update, so that a scene reading the list finds it empty.
        GameData::Instance()._newTitleList.clear();
        if (SceneBase* scene = SceneDirector::GetCurScene()) scene->UpdateTitleNew();
        if (OtherWorldScene* otherWorld = OtherWorldScene::Current(); otherWorld && otherWorld->GetTop()) {
            otherWorld->GetTop()->UpdateTitleNew();
        }
        return Close();
    }
    if (name == "OK") {
        // Nothing is sent for the title already worn. The popup stays open after a request, and
        // WWWTitleChange refreshes it.
        if (_selectTitleID == GameData::Instance()._titleId) return;
        return SendRequest<WWWTitleChange>([&](auto& input) { input._titleId = _selectTitleID; });
    }
    const Node* parent = button.GetNode().Parent();
    // Both arrows are called "Icon"; the parent's name tells the direction.
    if (name == "Icon" && parent && (parent->Name() == "Next" || parent->Name() == "Before")) {
        UpdatePage(NextPage(_curPage, PageCount(), parent->Name() == "Next"));
    }
}

// The arguments must match the placeholders of the type's text. Grade-based types pass the grade's
// name, the goal and the current count, so a goal of 10 with 4 done passes the name, 10 and 4.
// Base and Mission texts are returned unformatted, and an unlisted type gives an empty text.
std::string PopupTitleNameGetInfo::ConditionText(const DesignTitleData& title, int curValue) {
    std::string text = Tables().String(title._desc);
    switch (title._getType) {
    case TitleType::Base:
    case TitleType::Mission: return text;
    case TitleType::Union: return Format(text, NameOf(Tables().GetDesignUnion(title._getValue)));
    case TitleType::Collection:
        return Format(text, NameOf(TableManager::Get<DesignCollectionGroup>().GetCollection(title._getValue)));
    case TitleType::Dungeon_Occupy:
        return Format(text, NameOf(Tables().GetDungeonGrade(title._condition)), title._getValue, curValue);
    case TitleType::Character_Grade_Up:
        return Format(text, NameOf(Tables().GetDesignCharacterGrade(title._condition)), title._getValue, curValue);
    case TitleType::Monster_Catch:
        return Format(text, NameOf(Tables().GetMonsterGrade(title._condition)), title._getValue, curValue);
    case TitleType::Item_Enchant:
        return Format(text, NameOf(Tables().GetDesignItemGrade(title._condition)), title._getValue, curValue);
    case TitleType::Character_Hornor_Up:
    case TitleType::Special_Boss_Clear: return Format(text, title._getValue, curValue);
    case TitleType::Item_Magic: return Format(text, title._getValue);
    default: return "";
    }
}

void PopupTitleNameGetInfo::InitPopup(int titleId) {
    const auto title = Tables().GetTitle(titleId);
    // Counts as 0 when there is no counter; the types without counters do not use the value.
    const int curValue = TitleManager::Instance().GetCount(title->_getType, title->_condition);
    SetText("Name/Condition", ConditionText(*title, curValue));
    // Made before the card, which is given its address.
    auto& toolTip = BaseCardToolTip::AddAbove<ItemCardToolTip>(GetNode());
    const bool hasReward = title->_rewardItemType >= 1;
    Show("ItemName/Blank", !hasReward);
    Node& spot = Find("ItemName/ItemSponPoint");
    // Removes the card of an earlier call, so that cards do not pile up.
    Util::RemoveChild(spot);
    if (hasReward) {
        AddCard<ItemCard>(spot).setCard(DisplayItem(title->_rewardItemType, title->_rewardItemValue),
                                        CardType::Item_Explore, false, &toolTip);
    }
}

void PopupTitleNameGetInfo::Message(Button& button) {
    if (button.Name() == "Close") Close();
}

void PopupTitleGetReward::InitPopup(int itemId, int count) {
    Node& grid = Find("Body/RewardList/Grid");
    Util::RemoveChild(grid);
    AddCard<ItemCard>(grid).setCard(DisplayItem(itemId, count), CardType::Item_Normal);
    grid.Get<Grid>().Reposition();
    // The popup's Message ignores buttons, so this callback at the end of the clip is what closes
    // it.
    Find("Body").GetOrAdd<AnimationSequence>().PlaySequence("Ani_TitleGetReward",
                                                            WhileAlive([this](Node&) { AnimationEnd(); }));
}

void PopupTitleGetReward::AnimationEnd() { Close(); }
