/*
 * Shows the arena ranking as a scrolling list whose rows are filled on demand. Init and recvEnd
 * add pages to _rankList and refill the scroll view, which calls UpdateList for each row it needs.
 * One row more than there are players is asked for, and that last row carries the button for the
 * next page. Pressing it sends a request and switches the button off; a later page comes in
 * through recvEnd.
 */
#include "features/arena/pvp_ranking_list.h"

#include "app/global.h"
#include "app/scene_director.h"
#include "design/core/heroes/lord/design_title.h"
#include "design/table_manager.h"
#include "features/arena/arena_endpoints.h"
#include "features/arena/arena_lists.h"
#include "features/arena/popup_pvp.h"
#include "foundation/texts.h"
#include "state/game_data.h"
#include "ui/cards/cards.h"
#include "ui/popup/popup_manager.h"
#include "ui/util_lists.h"

namespace {

/// The rows are this far apart, as the scroll to the player's own row takes it.
constexpr float kRowPitch = 100;

}  // namespace

REGISTER_COMPONENT(PvpRankingList);

void PvpRankingList::Init(const List<pvpRank2>& listData, int startRank) {
    _rankList.clear();
    addList(listData);
    _startRank = startRank;
    _prefab = FindAsset<Layout>("Prefab/Object/Prefab_PvpRankItem");
    _scrollView = Find<ScrollView>("ScrollView");
    // The list, the layout and the scroll view must be in place by now, because Refill
    // dereferences the last two and counts the first.
    Refill(true);
}

void PvpRankingList::recvEnd(const List<pvpRank2>& list) {
    if (ArenaLists::TakePageEnd(list.Count(), _nextBtn, !_isLockMore)) _listEmpty = true;
    // An empty page changes no row, so the list is not filled again.
    if (list.empty()) return;
    addList(list);
    Refill(false);
}

void PvpRankingList::addList(const List<pvpRank2>& list) {
    if (!ArenaLists::AddRankingPage(_rankList, list)) _listEmpty = true;
}

void PvpRankingList::Refill(bool isFirst) {
    Util::ShowWrapContentItem(
        *_scrollView, *_prefab, _rankList.Count() + 1,
        [this](Node& row, int wrapIndex, int realIndex) { UpdateList(row, wrapIndex, realIndex); }, isFirst);
}

void PvpRankingList::UpdateList(Node& row, int, int realIndex) {
    // Rows are made from their layout after the popup has wired its buttons; the party's cards come after this.
    SceneDirector::BuildButtonMessage(row, this, &PvpRankingList::SelectObject);
    // The index may come in negative; its size is the position in the list.
    const int i = std::abs(realIndex);
    const int n = _rankList.Count();
    ArenaLists::ResetRow(row, i);
    // With 20 players, rows 0 to 19 show them, row 20 is the one for more, and 21 onwards are
    // hidden. An empty list hides row 0 too.
    if (i > n || n == 0) return row.SetActive(false);
    if (i == n) {
        // A full list offers no more; one without a further page leaves the row empty.
        const bool isFull = n >= _maxRankCount;
        // The button is kept for recvEnd and SelectObject, which need it after this row has been
        // drawn.
        _nextBtn = ArenaLists::ShowMoreRow(row, "Off/MoreBtn", !isFull && (_listEmpty || _isLockMore));
        _nextBtn->GetNode().SetActive(!isFull);
        return;
    }
    ShowEntry(View(row), _rankList[i]);
}

void PvpRankingList::ShowEntry(View row, pvpRank2& entry) {
    const GameData& account = GameData::Instance();
    row.SetSprite("On/Background", entry._userId == account._userId ? "character_4_frame" : "character_3_frame");
    // The place shown is the entry's rank plus the offset from Init: rank 3 with an offset of 40
    // reads as 43.
    row.SetText("On/RankingLabel", Format(Tables().String(ArenaLists::kTextPlace), _startRank + entry._rank));
    const auto title = Tables().GetTitle(entry._titleId);
    row.Show("On/NameGrid/TitleName", static_cast<bool>(title));
    if (title) row.SetText("On/NameGrid/TitleName", Tables().String(title->_name));
    row.SetText("On/NameGrid/Name", entry._name);
    row.GetNode().Find<Grid>("On/NameGrid").Reposition();
    row.SetText("On/Point", Format(Tables().String(Texts::kPoints), entry._rankPoint));
    // Each drawn entry is offered as the player's own standing, with the same place as the label.
    // When it is taken, an open arena popup is refreshed.
    if (ArenaLists::TakeOwnStanding(entry._name, entry._winCount, entry._loseCount, entry._drawCount, entry._rankPoint,
                                    _startRank + entry._rank)) {
        Popups().IfOpen(&PopupPvp::updatePvpInfo);
    }
    ShowParty(row.GetNode().Find("On/CharacterList/Grid"), entry._objList);
}

void PvpRankingList::ShowParty(Node& grid, List<PvpObj> party) const {
    // Rows are filled more than once, so the cards of the previous entry have to go first.
    grid.DestroyChildren();
    // The party was passed by value, so sorting it leaves the stored entry as it was.
    party.Sort(&PvpRankingList::SortByAvgStatA);
    for (const PvpObj& unit : party) {
        // A unit that is neither hero nor monster keeps this item of id 0 and still gets a card.
        auto item = DisplayItem(0);
        if (unit._type == ObjType::Character) {
            item = DisplayHeroItem(unit._characterId, unit._characterGrade, unit._characterEnchantLevel);
        } else if (unit._type == ObjType::Monster) {
            item = DisplayMonsterItem(unit._characterId, unit._characterEnchantLevel);
        }
        auto& card = AddCard<ItemCharacterCard>(grid);
        if (unit._type == ObjType::Character) {
            // Skin and vestitures are passed for heroes alone.
            card.setCard(item, CardType::Item_Normal, unit._skinId, false, nullptr,
                         {unit._honorVestiture0, unit._honorVestiture1, unit._honorVestiture2, unit._honorVestiture3,
                          unit._honorVestiture4, unit._honorVestiture5});
        } else {
            card.setCard(item, CardType::Item_Normal);
        }
    }
    grid.Get<Grid>().Reposition();
}

void PvpRankingList::SelectObject(Button& button) {
    if (button.Name() != "MoreBtn") return;
    auto& www = WebConnector::Instance().Add<WWWGetPvpRank2>(&button);
    www._inputParam._loadedPageNumber = Global::Instance()._loadedPageNumberPvp;
    www.Req();
    // Switched off once the request is sent, so that a second press does not ask for the same
    // page.
    if (_nextBtn) ArenaLists::SetMoreEnabled(*_nextBtn, false);
}

// Does nothing for a list under six rows, for a player who is not in it, or for one in the first
// three rows.
void PvpRankingList::MoveMyRank() {
    const int n = _rankList.Count();
    if (n < 6) return;
    const int userId = GameData::Instance()._userId;
    const auto own =
        std::find_if(_rankList.begin(), _rankList.end(), [&](const auto& row) { return row._userId == userId; });
    const int k = static_cast<int>(own - _rankList.begin());
    if (own == _rankList.end() || k < 3) return;
    // The last row is aimed two rows higher. With 20 rows, index 19 becomes 17 and scrolls by 100
    // * 17 - 200 = 1500; index 10 stays and scrolls by 800. The distance is added to the present
    // position.
    const int w = k > n - 2 ? k - 2 : k;
    if (_scrollView->GetMovement() == ScrollView::Movement::Horizontal) return;
    const Vec2 before = _scrollView->Position();
    Util::MoveScrollView(*_scrollView, Vec3(before), Vec3(before.x, before.y + kRowPitch * w - 200), true, true);
}

bool PvpRankingList::SortByRank(const pvpRank2& a, const pvpRank2& b) { return ArenaLists::RanksBefore(a, b); }

// Compares type and id and reads no stat: heroes come first, then higher ids. Heroes 12 and 30
// with monster 99 give 30, 12, 99.
bool PvpRankingList::SortByAvgStatA(const PvpObj& a, const PvpObj& b) {
    if (a._type != b._type) return a._type == ObjType::Character;
    return a._characterId > b._characterId;
}
