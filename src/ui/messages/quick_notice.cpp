/*
 * Turns game events into cards stacked in a column below the top of the screen. Each kind of
 * notice first checks the scene: where it can't be shown it is stored in `GameData` or dropped,
 * and otherwise `AddCard` builds its layout under the column's node. A card's place follows from
 * its sibling index alone, so laying the column out again after a card has gone is enough to close
 * the gap.
 */
#include "ui/messages/quick_notice.h"

#include "app/scene_director.h"
#include "features/collections/collection_quick_notices.h"
#include "features/missions/mission_quick_notices.h"
#include "features/union/union_quick_notice_info.h"
#include "platform/animation/tween.h"
#include "state/game_data.h"
#include "ui/scene_component.h"

namespace {

constexpr float kNoticeCellHeight = 78;
constexpr float kNoticeSpringStrength = 15;
constexpr float kCloseGapSeconds = 0.1f;

bool IsOneOfScenes(const List<std::string>& names) { return names.Contains(Engine::Instance().SceneName()); }

bool IsShopScene() { return IsOneOfScenes({"Shop", "ShopSpecial", "ShopAgit", "ShopSkin", "ShopMultiWorld"}); }

}  // namespace

QuickNotice* QuickNotice::Instance() {
    return SceneDirector::GetCurScene() ? &SceneComponent<QuickNotice>("QuickNotice") : nullptr;
}

void QuickNotice::OnCreate() {
    // The column hangs from the top centre, where it hides neither a popup's close button nor its buttons below; its
    // first card, which is slim, stands above a popup's title. The cards draw on a layer of their own.
    constexpr Vec2 kFirstCard{0, 336};
    GetNode().SetPosition(kFirstCard);
}

template <class Card, class... Arguments>
void QuickNotice::AddCard(std::string_view layoutName, Arguments... arguments) {
    QuickNotice* column = Instance();
    const auto layout = FindAsset<Layout>(Format("Prefab/Object/{0}", layoutName));
    // Without a scene or a layout no card appears, and the notice is not stored for later either.
    if (!column || !layout) return;
    Node& card = layout->Instantiate(&column->GetNode());
    // Slots go downwards by the height of a cell: sibling index 0 sits at y 0, index 2 at -156.
    card.SetPosition({0, -kNoticeCellHeight * card.SiblingIndex()});
    card.Add<Card>().InitInfo(arguments...);
    column->RefreshPosition();
}

void QuickNotice::AddMission(int missionID, bool isGroup) {
    // Missions show in the world and the shops; union notices take both worlds but no shop, and
    // collections take all of these.
    if (!SceneDirector::IsScene("World") && !IsShopScene()) {
        return GameData::Instance()._missionQuickNoticeData.Add({isGroup, missionID});
    }
    AddCard<MissionQuickNoticeInfo>("MissionQuickNotice", missionID, isGroup);
    if (SceneBase* scene = SceneDirector::GetCurScene()) scene->UpdateMissionIconNew();
}

void QuickNotice::AddSupplier(std::int64_t idx, int essenceId) {
    // The last scene has to be the world as well as the current one. Unlike the other kinds, this
    // one is not kept for later.
    if (SceneDirector::GetLastScene() != "World" || !SceneDirector::IsScene("World")) return;
    AddCard<SupplierQuickNoticeInfo>("SupplierQuickNotice", idx, essenceId);
}

void QuickNotice::AddUnion(int type, int unionId) {
    if (!IsOneOfScenes({"World", "OtherWorld"})) return GameData::Instance()._unionNotiDataList.Add({type, unionId});
    AddCard<UnionQuickNoticeInfo>("UnionQuickNotice", type, unionId);
}

void QuickNotice::AddCollection() {
    if (!IsOneOfScenes({"World", "OtherWorld"}) && !IsShopScene()) {
        // The card takes no arguments, so an empty entry is enough to have it raised again.
        return GameData::Instance()._collectionQuickNoticeData.Add({});
    }
    AddCard<CollectionQuickNoticeInfo>("CollectionQuickNotice");
}

void QuickNotice::AddTitle(int titleId) {
    GameData& account = GameData::Instance();
    if (!SceneDirector::IsScene("World")) return account._titleQuickNoticeData.Add(titleId);
    // A title raised twice is listed once, though it gets a card each time. Outside the world
    // neither list nor icon changes until the stored title is raised again.
    if (!account._newTitleList.Contains(titleId)) account._newTitleList.Add(titleId);
    if (SceneBase* scene = SceneDirector::GetCurScene()) scene->UpdateTitleNew();
    AddCard<TitleQuickNoticeInfo>("TitleQuickNotice");
}

void QuickNotice::Remove(Node&) {
    // The card calls this just before it destroys itself. The wait lets it leave the column first,
    // so that the sibling indices of the cards below have moved up when the places are worked out.
    if (QuickNotice* column = Instance()) column->Delay(kCloseGapSeconds, &QuickNotice::RefreshPosition);
}

void QuickNotice::RemoveALL() {
    if (QuickNotice* column = Instance()) column->GetNode().DestroyChildren();
}

void QuickNotice::RefreshPosition() {
    for (Node* card : GetNode().Children()) {
        // A card that moves from index 2 to 1 glides from -156 to -78; one whose index is
        // unchanged gets its old place as the goal.
        SpringPosition::Begin(*card, {0, -kNoticeCellHeight * card->SiblingIndex()}, kNoticeSpringStrength);
    }
}
