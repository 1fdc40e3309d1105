/*
 * Applies the server's answers to the client's state when heroes are gained from a gacha pull, the
 * tavern or a combination. Each success handler turns result rows into heroes, puts them into the
 * inventory, the collection and a tally by job grade, then sets the balances and reports progress.
 * The two tavern handlers share one template, while the pull and the combination run their own
 * sequence around the same helpers. In all of them the heroes are stored before the scene or popup
 * that shows them is opened.
 */
#include "features/heroes/acquisition_endpoints.h"

#include "app/analytics/analytics_integration.h"
#include "app/providers/game_services_manager.h"
#include "app/scene_director.h"
#include "design/core/heroes/design_character_job.h"
#include "design/core/heroes/lord/design_honor.h"
#include "design/core/items/design_item.h"
#include "design/table_manager.h"
#include "features/collections/collection_func.h"
#include "features/friends/popup_friends.h"
#include "features/gacha/gacha_endpoints.h"
#include "features/gacha/gacha_manager.h"
#include "features/gacha/popup_shop_gatcha.h"
#include "features/heroes/popup_character_10_gacha_result.h"
#include "features/heroes/popup_character_combine.h"
#include "features/heroes/popup_character_get.h"
#include "features/heroes/purse.h"
#include "features/mail/mailbox_endpoints.h"
#include "features/missions/mission_endpoints.h"
#include "features/town/popup_pub.h"
#include "features/world/map/world_manager.h"
#include "features/world/menu/global_menu.h"
#include "features/world/world_scene.h"
#include "foundation/texts.h"
#include "model/character.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "state/union_manager.h"
#include "ui/cards/lists/character_list.h"
#include "ui/messages/msg_box.h"
#include "ui/popup/popup_manager.h"

int JobGradeOf(const Character& hero) {
    const auto job = hero.getDesignCharacterJob();
    return job ? job->_jobGrade : 0;
}

namespace {

using Condition = WWWMissionProgress::Condition;
using JobTally = OrderedMap<int, List<Shared<DesignCharacterJobData>>>;

// It is sent only from TakeRecruits, so pulls and combinations leave it alone.
constexpr int kAchievementPub = 9;  // The achievement kind of the tavern; 7 is the expeditions'.

/// Adds a hero who has just arrived, counts it in its collection and in the tally of its job grade.
Shared<Character> Welcome(const Shared<Character>& hero, JobTally& tally) {
    Inventory::Instance().AddCharacter(hero);
    CollectionFunc::UpdateCollection(*hero);
    // A hero whose job has no row is still owned and collected but is left out of the tally,
    // although the plain counts of arrivals include it. Heroes of job grades 2, 2 and 3 give two
    // entries under key 2 and one under key 3.
    if (const auto job = hero->getDesignCharacterJob()) tally.GetOrAdd(job->_jobGrade).Add(job);
    return hero;
}

// Both callers check first that something arrived, so the count is at least 1. WWWCombineCharacter
// does not come through here and sends the same two reports itself for its single hero.
void ReportArrivals(int count) {
    WWWMissionProgress::SendProgress(Condition::Character_Get, count);
    UnionManager::Instance().SendProgress(UnionManager::Condition::Character_Get, 0, count, false);
}

// The event carries the title that matches the current honor points, or an empty text when no row
// matches. It is logged even if the answer brings no hero.
void LogTavern() {
    const auto honor = Tables().GetDesignHonorByPoint(GameData::Instance().honorPoint);
    Analytics().LogRetention("pub_gacha", honor ? honor->GetFullName() : "");
}

/// How far a tavern answer moves the tavern achievement: a single recruit is one visit whatever it brings, recruiting
/// all counts each hero.
enum class PubAchievement { ByOne, ByHero };

/// What both tavern answers do with their heroes and balances; the arrivals, in order.
template <class Answer>
List<Shared<BaseObject>> TakeRecruits(const Answer& answer, PubAchievement achievement) {
    JobTally tally;
    List<Shared<BaseObject>> arrived;
    for (const auto& row : answer._listData) arrived.Add(Welcome(MakeArrivedHero(row), tally));
    WWWMissionProgress::SendProgress_GetCharacter(tally);
    Inventory::Instance().changeItemListData(answer._itemList);
    SetPurse(answer._gold, answer._cash, answer._eventCash);
    GameData::Instance().set_actionPoint(answer._actionPoint);
    Popups().IfOpen(&PopupPub::PubUpdate, true);
    SceneDirector::Instance().UpdateMoneyInfo();
    // An answer without heroes still updates items, balances and the open tavern popup; only the
    // arrival reports and the achievement are held back. With three heroes, ByOne reports 1 and
    // ByHero reports 3.
    if (!arrived.empty()) {
        ReportArrivals(arrived.Count());
        GameServicesManager::Instance().ReportAchievement(kAchievementPub,
                                                          achievement == PubAchievement::ByOne ? 1 : arrived.Count());
    }
    return arrived;
}

}  // namespace

Shared<Character> MakeArrivedHero(const GachaCharacterParamOutputData& row) {
    auto hero = Character::Create(row._characterId, row._grade, row._level);
    // Set before Welcome hands the hero to the inventory, because this index is the hero's
    // identity from then on: the pull keys its results by it, and a combination names its
    // materials by it.
    hero->_idx = row._idx;
    hero->_enchantLevel = row._enchantLevel;
    hero->_isNew = true;
    return hero;
}

bool WWWGachaCharacter::OnFailure(STATE result) { return AnswerPullRefusal(result); }

// Stores the whole result before changing scene: the gacha's id and its rows wait in GameData, and
// the heroes are already owned when the reveal starts.
void WWWGachaCharacter::OnSuccess() {
    const auto& in = _inputParam;
    const auto& answer = _outputParam;
    GameData& account = GameData::Instance();
    Inventory& inventory = Inventory::Instance();
    if (const auto group = GachaManager::Instance().GetGachaGroup(in._gachaId)) {
        Analytics().Gacha(in._gachaId, answer._isFreeGacha, in._needItemId,
                          {group->_name, group->_nameEng, group->_neededItemIds, group->_neededPrices});
    }
    Analytics().LogRetention("shop_gacha", Format("{0}", in._gachaId));
    if (!answer._toMailList.empty()) {
        SendRequest<WWWGetStorageCount>();
        const auto& first = answer._toMailList.front();
        const auto item = Tables().GetDesignItem(first._itemId);
        // Only the first mailed item is examined. Its mail index is kept when its design row
        // exists and is of the opening kind; with several mailed items, the later ones are not
        // tested.
        if (item && item->IsRewardItemFunctionTypeWithOpen()) account._gachaToMailIdx = first._idx;
    }
    if (auto* confirm = Popups().GetPopupScript<PopupShopGatchaConfirm>()) confirm->_isBuy = true;
    account._gachaId = answer._gachaId;
    // Without this, rows from an earlier pull would stay among the new ones, since the loop below
    // only adds entries by hero index.
    account._gachaResultList.Clear();
    inventory.SetGachaBuyCount(answer._getGatchaBuyCountData);
    inventory.changeItemListData(answer._itemList);

    JobTally tally;
    for (const auto& row : answer._listData) {
        const auto hero = Welcome(MakeArrivedHero(row), tally);
        // The copy outlives this answer and keeps the full row, including the skill levels and new
        // mark that MakeArrivedHero leaves out.
        account._gachaResultList.Set(hero->_idx, MakeShared<GachaCharacterParamOutputData>(row));
    }
    WWWMissionProgress::SendProgress_GetCharacter(tally);
    SetPurse(answer._gold, answer._cash, answer._eventCash);
    // Only a free pull records its time; a paid one leaves the free timer as it was.
    if (answer._isFreeGacha) inventory.AddCharacterGachaFreeTime(answer._gachaId, answer._buyTime);
    // Comes after the balances and purchase counts are stored, so that an open shop does not
    // refresh from the old ones.
    if (auto* shop = Popups().GetPopupScript<PopupShopGatcha>()) {
        shop->UpdateMoneyInfo();
        shop->UpdateBannerList(false);
    }
    SceneDirector::Instance().UpdateMoneyInfo();
    if (!answer._listData.empty()) ReportArrivals(answer._listData.Count());
    SceneDirector::ChangeScene("Gatcha", SceneDirector::LoadingType::FadeEffect);
}

void WWWGachaPubCharacter::OnSuccess() {
    LogTavern();
    // The slot has to go before TakeRecruits, which refreshes the open tavern popup; in the other
    // order the popup would refresh while the slot is still listed.
    Inventory::Instance().RemovePub(_outputParam._slot);
    const List<Shared<BaseObject>> arrived = TakeRecruits(_outputParam, PubAchievement::ByOne);
    if (!arrived.empty()) Popups().Show<PopupCharacterGet>(PopupAnimation::None, false).InitPopup(arrived, false);
}

void WWWGachaPubCharacterAll::OnSuccess() {
    Popups().Close(PopupType::PubAllGet);
    LogTavern();
    // The slots come from the answer's own list, not from the number of heroes that arrived, and
    // are removed before the refresh in TakeRecruits.
    for (const std::uint8_t slot : _outputParam._slotList) Inventory::Instance().RemovePub(slot);
    const List<Shared<BaseObject>> arrived = TakeRecruits(_outputParam, PubAchievement::ByHero);
    if (!arrived.empty()) {
        Popups().Show<PopupCharacter10GachaResultPub>(PopupAnimation::None, false).InitPopupPub(arrived);
    }
}

// Handles only the out-of-sync state, where the popup is closed and the combination list requested
// again. False leaves every other state to the endpoint.
bool WWWCombineCharacter::OnFailure(STATE result) {
    if (result != STATE::STATE_NOT_SYNC) return false;
    MsgBox::Tell(Texts::kEventChanged, [] {
        Popups().Close(PopupType::CharacterCombine);
        SendRequest<WWWGetCombineList>();
    });
    return true;
}

void WWWCombineCharacter::OnSuccess() {
    const auto& answer = _outputParam;
    Analytics().Combine(answer._combineIdx);
    Analytics().LogRetention("character_combine");
    // The answer holds the new hero in separate fields, so the five that MakeArrivedHero reads are
    // copied into a row to reuse it.
    GachaCharacterParamOutputData row;
    row._idx = answer._idx;
    row._characterId = answer._characterId;
    row._grade = answer._grade;
    row._level = answer._level;
    row._enchantLevel = answer._enchantLevel;
    JobTally tally;
    const auto hero = Welcome(MakeArrivedHero(row), tally);
    SetPurse(answer._gold, answer._cash, answer._eventCash);
    // The materials are taken from the request and leave the inventory only here, after success,
    // so a refused combination removes none of them.
    for (const auto& material : _inputParam._listData) Inventory::Instance().RemoveCharacter(material._idx);
    if (auto* combine = Popups().GetPopupScript<PopupCharacterCombine>()) combine->OnCombined();
    Popups().Show<PopupCharacterGet>(PopupAnimation::None, false).InitPopup(List<Shared<BaseObject>>{hero}, true);

    WWWMissionProgress::SendProgress(Condition::Character_Combine);
    WWWMissionProgress::SendProgress(Condition::Character_Get);
    WWWMissionProgress::SendProgress_GetCharacter(tally);
    UnionManager::Instance().SendProgress(UnionManager::Condition::Character_Get, 0, 1, false);
    const auto job = hero->getDesignCharacterJob();
    const int jobGrade = JobGradeOf(*hero);
    const int jobType = job ? job->_type : 0;
    constexpr std::array kByJobGrade{Condition::Combine_Character_jobGrade_1, Condition::Combine_Character_jobGrade_2,
                                     Condition::Combine_Character_jobGrade_3, Condition::Combine_Character_jobGrade_4};
    constexpr std::array kByJobType{Condition::Combine_Character_Battle, Condition::Combine_Character_Explore,
                                    Condition::Combine_Character_Manage};
    // Grades 1 to 4 map to indexes 0 to 3, so grade 3 sends kByJobGrade[2]. The check also skips
    // the 0 that stands for a job without a row, which would otherwise index below the array.
    if (jobGrade >= 1 && jobGrade <= 4) WWWMissionProgress::SendProgress(kByJobGrade[jobGrade - 1]);
    // The same shift by one: type 2 sends kByJobType[1], the Explore condition, and 0 or anything
    // above 3 sends nothing.
    if (jobType >= 1 && jobType <= 3) WWWMissionProgress::SendProgress(kByJobType[jobType - 1]);
    if (WorldScene::Current()) {
        WorldScene::IfMap(&WorldManager::UpdateTownState);
        WorldScene::IfMenu(&GlobalMenu::UpdateNoLeader);
    }
    Popups().IfOpen(&PopupFriends::UpdateMyLeaderCard);
}
