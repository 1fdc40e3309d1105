/*
 * Shows the player's past arena battles and, for a chosen one, the two parties that fought it.
 * PopupPvpRecord keeps the received pages in _recordList and fills recycled rows from it, the last
 * row asking for more. A press on "GetParty" finds the record through the row's name and opens
 * PopupPvpRecordParty with it. That popup turns the recorded ids and levels into display units and
 * draws them with the lists and forms of the battle popup it builds on.
 */
#include "features/arena/popup_pvp_record.h"

#include "design/core/heroes/lord/design_title.h"
#include "design/table_manager.h"
#include "features/arena/arena_endpoints.h"
#include "features/arena/arena_lists.h"
#include "foundation/texts.h"
#include "state/game_data.h"
#include "state/records/server_time.h"
#include "ui/cards/cards.h"
#include "ui/popup/popup_manager.h"
#include "ui/util_lists.h"

REGISTER_POPUP(PopupPvpRecord);
REGISTER_POPUP(PopupPvpRecordParty);

namespace {

constexpr int kTextAttacked = 58457;
constexpr int kTextDefended = 58458;
constexpr int kTextWin = 58459;
constexpr int kTextLoss = 58460;
constexpr int kTextDraw = 58463;

// 15 becomes "+15" and 0 becomes "-"; a loss such as -8 brings its own sign from to_string.
std::string ChangeText(int change) {
    if (change == 0) return "-";
    return change > 0 ? Format("+{0}", change) : std::to_string(change);
}

/// One side of a record, five heroes and a monster, as units to show.
struct RecordedHero {
    // Zero or less means that the place was empty; Side leaves such a hero out.
    int id;
    std::uint8_t grade;
    std::int16_t level;
    std::uint8_t enchantLevel;
    std::array<std::uint8_t, 6> honor;
    int skinId;
};

// Builds a unit for display from the recorded values, not from the inventory, so the card shows
// the hero as it was in that battle.
Shared<Character> HeroOf(const RecordedHero& recorded) {
    auto hero = DisplayHero(recorded.id, recorded.grade, recorded.level);
    hero->_enchantLevel = recorded.enchantLevel;
    // The record's six honor values go to six separate members, matched by position: honor[0] to
    // _honorVestiture0 and so on.
    std::tie(hero->_honorVestiture0, hero->_honorVestiture1, hero->_honorVestiture2, hero->_honorVestiture3,
             hero->_honorVestiture4, hero->_honorVestiture5) =
        std::tuple(recorded.honor[0], recorded.honor[1], recorded.honor[2], recorded.honor[3], recorded.honor[4],
                   recorded.honor[5]);
    hero->_skinId = recorded.skinId;
    return hero;
}

// Pastes side and number into member names, so (my, 1) reads r._myCharacter1Id and its neighbours.
// The calling function must name its record r, and the values must stay in the field order of
// RecordedHero, which is filled by position.
#define ARENA_RECORDED_HERO(side, n)                                                                 \
    RecordedHero {                                                                                   \
        r._##side##Character##n##Id, r._##side##Character##n##Grade, r._##side##Character##n##Level, \
            r._##side##Character##n##EnchantLevel,                                                   \
            {r._##side##Character##n##HonorVestiture0, r._##side##Character##n##HonorVestiture1,     \
             r._##side##Character##n##HonorVestiture2, r._##side##Character##n##HonorVestiture3,     \
             r._##side##Character##n##HonorVestiture4, r._##side##Character##n##HonorVestiture5},    \
            r._##side##Character##n##SkinId                                                          \
    }

// Returns only the places that were taken, heroes in recorded order and then the monster, so a
// side can be shorter than its slots or even empty.
List<Shared<AliveObject>> Side(const List<RecordedHero>& heroes, int monsterId, std::uint8_t monsterEnchant) {
    List<Shared<AliveObject>> side;
    for (const RecordedHero& hero : heroes) {
        if (hero.id > 0) side.Add(HeroOf(hero));
    }
    if (monsterId > 0) side.Add(DisplayMonster(monsterId, monsterEnchant));
    return side;
}

// Converted unit by unit, because a list of Shared<AliveObject> is a different type from the list
// of Shared<BaseObject> that _selectList takes.
List<Shared<BaseObject>> MySide(const pvpRecord& r) {
    return Side({ARENA_RECORDED_HERO(my, 1), ARENA_RECORDED_HERO(my, 2), ARENA_RECORDED_HERO(my, 3),
                 ARENA_RECORDED_HERO(my, 4), ARENA_RECORDED_HERO(my, 5)},
                r._myMonster1Id, r._myMonster1EnchantLevel)
        .Map([](const Shared<AliveObject>& unit) { return Shared<BaseObject>(unit); });
}

List<Shared<AliveObject>> OtherSide(const pvpRecord& r) {
    return Side({ARENA_RECORDED_HERO(other, 1), ARENA_RECORDED_HERO(other, 2), ARENA_RECORDED_HERO(other, 3),
                 ARENA_RECORDED_HERO(other, 4), ARENA_RECORDED_HERO(other, 5)},
                r._otherMonster1Id, r._otherMonster1EnchantLevel);
}

#undef ARENA_RECORDED_HERO

// Slot nodes are named from "0" to kSlotCount - 1.
std::string SlotName(int slot) { return std::to_string(slot); }

}  // namespace

// The page is added first, since the number of rows is taken from the list: one for each record
// and one for "More".
void PopupPvpRecord::InitPopup(const List<pvpRecord>& page) {
    addList(page);
    _prefab = FindAsset<Layout>("Prefab/Object/Prefab_PvpRecordObject");
    _scrollView = Find<ScrollView>("ScrollView");
    Util::SetupWrapContentItem(
        *_scrollView, *_prefab, _recordList.Count() + 1,
        [this](Node& row, int wrapIndex, int realIndex) { UpdateList(row, wrapIndex, realIndex); });
}

void PopupPvpRecord::addList(const List<pvpRecord>& page) {
    // A page that is not full is the last one. A full page leaves the question open, and the next
    // answer, perhaps empty, settles it in recvEnd.
    if (page.Count() < kArenaPageSize) _listEmpty = true;
    _recordList.Append(page);
}

void PopupPvpRecord::recvEnd(const List<pvpRecord>& page) {
    // Comes before the early return so that an empty page also goes through the end-of-list check;
    // after that only a page with records extends the list and its rows.
    if (ArenaLists::TakePageEnd(page.Count(), _nextBtn)) _listEmpty = true;
    if (page.empty()) return;
    addList(page);
    Util::UpdateWrapContentItem(*_scrollView, _recordList.Count() + 1, [this](Node& row, int wrapIndex, int realIndex) {
        UpdateList(row, wrapIndex, realIndex);
    });
}

void PopupPvpRecord::UpdateList(Node& row, int, int realIndex) {
    const int i = std::abs(realIndex);
    const int n = _recordList.Count();
    ArenaLists::ResetRow(row, i);
    // Hides rows past "More", everything when there are no records, and each row from _maxCount
    // on. Since "More" sits at index n, it disappears too once n reaches _maxCount.
    if (i > n || i >= _maxCount || n == 0) return row.SetActive(false);
    if (i == n) {
        _nextBtn = ArenaLists::ShowMoreRow(row, "Off/More", _listEmpty);
        return;
    }
    ShowEntry(View(row.Find("On/Info")), _recordList[i]);
}

void PopupPvpRecord::ShowEntry(View info, pvpRecord& entry) {
    // The parsed time is written back into the stored record, which is why the entry is not const.
    // It is parsed anew each time the row is filled.
    entry._eventTime = ParseServerTime(entry._strEventTime);
    info.SetText("Time", ArenaLists::AgeText(entry._eventTime));
    const auto title = Tables().GetTitle(entry._otherTitleId);
    info.SetText("TitleName", title ? Tables().String(title->_name) : "-");
    info.SetText("Name", entry._otherName);
    info.SetText("BattleWay", Tables().String(entry._playType == 0 ? kTextAttacked : kTextDefended));
    // The points and their change share one label: 1200 with a change of 15 reads "1,200 ( +15 )".
    info.SetText("RankPoint", Format("{0:N0} ( {1} )", entry._rankPoint, ChangeText(entry._getRankPoint)));
    // Maps the result codes to their texts; Contains is asked first, so a code outside the table
    // sets no result text.
    const OrderedMap<int, int> results{
        {BattlePlayer::kWin, kTextWin}, {BattlePlayer::kLoss, kTextLoss}, {BattlePlayer::kDraw, kTextDraw}};
    if (results.Contains(entry._result)) info.SetText("Result", Tables().String(results.Get(entry._result)));
}

void PopupPvpRecord::Message(Button& button) {
    if (button.Name() == "Close") return Close();
    SelectObject(button);
}

void PopupPvpRecord::SelectObject(Button& button) {
    if (button.Name() == "More") {
        SendRequest<WWWGetPvpRecord>(&button);
        // Disabled as soon as the request is sent, so that a second press does not ask again
        // before the answer.
        if (_nextBtn) ArenaLists::SetMoreEnabled(*_nextBtn, false);
        return;
    }
    if (button.Name() != "GetParty") return;
    // The row is three levels above the button: for On/Info/GetParty the walk starts at Info,
    // passes On and ends at the row, whose name is the record's index. It stops early if a parent
    // is missing.
    const Node* row = button.GetNode().Parent();
    for (int up = 0; up < 2 && row; ++up) row = row->Parent();
    const std::optional<int> index = row ? TryParseInt(row->Name()) : std::nullopt;
    // A row that names no record of the list opens nothing.
    if (!index || *index < 0 || *index >= _recordList.Count()) return;
    Popups().Show<PopupPvpRecordParty>().InitPopup(_recordList[*index]);
}

// _info is stored first because LoadBattleParty reads both sides from it. _myForm must also be set
// before UpdateCharacterList, which does nothing without it.
void PopupPvpRecordParty::InitPopup(const pvpRecord& record) {
    _info = record;
    _battleType = BattleType::Battle_PVP;
    _myForm = Find("MyTeam");
    _enemyForm = Find("Enemy");
    const GameData& account = GameData::Instance();
    SetText("MyTeamInfo/Name", account._userName);
    SetText("MyTeamInfo/RankingPoint", Format(Tables().String(Texts::kPartyPoints), _info._rankPoint));
    SetText("EnemyInfo/Name", _info._otherName);
    SetText("EnemyInfo/RankingPoint", Format(Tables().String(Texts::kPartyPoints), _info._otherRankPoint));
    LoadBattleParty();
    UpdateEnemyList();
    UpdateCharacterList();
    // Only a decided battle touches the two win marks, showing one and hiding the other; any other
    // result, a draw included, leaves them as the layout has them.
    if (_info._result == BattlePlayer::kWin || _info._result == BattlePlayer::kLoss) {
        Show("MyTeamInfo/Win1", _info._result == BattlePlayer::kWin);
        Show("EnemyInfo/Win2", _info._result == BattlePlayer::kLoss);
    }
}

// Fills the lists that the enemy's and the player's forms are drawn from with the recorded units,
// so both drawing calls have to come after it.
void PopupPvpRecordParty::LoadBattleParty() {
    _selectList = MySide(_info);
    _monIdList = OtherSide(_info);
}

void PopupPvpRecordParty::UpdateCharacterList() {
    if (!_myForm) return;
    Node& slots = _myForm->Find("Select");
    // All slots are emptied before the first one is filled. The monster's card goes into the last
    // slot ahead of that slot's own turn, and clearing slot by slot would remove it again.
    for (int slot = 0; slot < kSlotCount; ++slot) slots.Find(SlotName(slot)).DestroyChildren();
    _selectList.Sort(&PopupBattle::SortByAvgStatA);
    // Every slot gets an empty hero card first, beneath what the slot already holds. A hero takes its slot's place;
    // the monster goes into the last slot under the name of its place in the list, and its own slot keeps the empty
    // card unless the side is full.
    for (int slot = 0; slot < kSlotCount; ++slot) {
        Node& holder = slots.Find(SlotName(slot));
        auto& empty = AddCard<CharacterCard>(holder);
        // The last slot may already hold the monster's card, so the empty card is moved to the
        // front of the children and lies beneath it.
        empty.GetNode().SetSiblingIndex(0);
        empty.setCard(Shared<Character>(), CardType::Character_Battle_Selected);
        const Shared<BaseObject> unit = _selectList.Get(slot);
        if (const auto hero = unit.As<Character>()) {
            empty.GetNode().DestroyNow();
            auto& card = AddCard<CharacterCard>(holder);
            card.setCard(hero, CardType::Character_Battle_Selected);
            card.GetNode().SetName(SlotName(slot));
        } else if (const auto monster = unit.As<Monster>()) {
            // With three units and the monster at place 2, its card goes into the last slot under
            // the name "2" and slot 2 keeps its empty card. When every slot has a unit, no empty
            // card is left over.
            if (_selectList.Count() == kSlotCount) empty.GetNode().DestroyNow();
            auto& card = AddCard<MonsterCard>(slots.Find(SlotName(kSlotCount - 1)));
            card.setCard(monster, CardType::Monster_BattleScene);
            card.GetNode().SetName(SlotName(slot));
        }
    }
}

void PopupPvpRecordParty::Message(Button& button) {
    if (button.Name() == "Close" || button.Name() == "Back") Close();
}
