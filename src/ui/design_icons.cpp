/*
 * Turns design rows into pictures, badges, labels and grids on nodes that may be drawn again for
 * another row. Badges and marks are children found by name, so a second call updates or removes
 * what the first one added. The condition grid is instead emptied and rebuilt. Costs inside
 * conditions are flat lists of item and count in turn, which both the grid and `ConditionCosts`
 * read two at a time.
 */
#include "ui/design_icons.h"

#include "design/core/heroes/lord/design_honor.h"
#include "design/core/items/design_item.h"
#include "design/feature/dungeon/design_dungeon.h"
#include "design/feature/dungeon/design_dungeon_grade.h"
#include "design/feature/essence/design_essence_production.h"
#include "design/feature/essence/design_essence_production_type.h"
#include "design/feature/town/design_agit_colors.h"
#include "design/feature/town/design_facility_image.h"
#include "design/feature/world/design_world.h"
#include "design/table_manager.h"
#include "features/modes/dimension_start_condition.h"
#include "state/agit.h"
#include "state/game_data.h"
#include "state/records/town.h"
#include "ui/util_nodes.h"

namespace {

// The honour plate and the dungeon badge share this name, so `RemoveGradeIcon` clears either of
// them, and a sprite holds one at a time.
constexpr const char* kGradeIcon = "GradeIcon";
constexpr const char* kFallenEvent = "FallenEvent";
/// The side of "Prefab_DimensionProhibitionIcon", which the hero and monster cards of the conditions take too.
constexpr float kConditionIconSide = 64;

void RemoveGradeIcon(Node& icon) {
    if (Node* badge = icon.TryFind(kGradeIcon)) badge->DestroyNow();
}

DimensionStartCondition& AddConditionIcon(Node& grid, StartConditionType type) {
    // Relies on the order of the enum: the types from `CharacterID` to `NeedMonsterID` must stay
    // together, with no other kind of condition between them.
    const bool namesUnit = type >= StartConditionType::CharacterID && type <= StartConditionType::NeedMonsterID;
    const char* layout =
        namesUnit ? "Prefab/Object/Prefab_ItemCharacterCard" : "Prefab/Object/Prefab_DimensionProhibitionIcon";
    Node& icon = Instantiate(layout, &grid);
    if (namesUnit) {
        // A hero or monster card is shrunk to the size of the other icons.
        const float cardSide = icon.Get<Widget>().Size().x;
        // A card 128 wide is scaled by 64 / 128 = 0.5 on both axes. One without a width keeps its
        // scale, which avoids a division by zero.
        if (cardSide > 0) icon.SetScale({kConditionIconSide / cardSide, kConditionIconSide / cardSide, 1});
    }
    return icon.Add<DimensionStartCondition>();
}

// `firstId` is called just when `id` is 0. An id without a row leaves the part's sprite as it was.
void SetEmblemPart(Node& emblem, std::string_view part, int id, int (*firstId)()) {
    if (const auto row = Tables().GetAgitColors(id != 0 ? id : firstId())) SetIcon(*row, emblem.Find<Sprite>(part));
}

}  // namespace

void SetItemInfo(const DesignItemData& item, Node& node, std::int64_t count) {
    if (auto* sprite = node.TryGet<Sprite>()) SetIcon(item, *sprite);
    if (auto* label = node.TryGetInChildren<Label>()) label->SetText(std::to_string(count));
}

void AddGradeIcon(const DesignHonorData& honor, Sprite& sprite) {
    // Vector art has no size of its own, so the plate is sized by its emblem.
    constexpr float kPlateShare = 1.3f;
    SetIcon(honor, sprite);
    auto* plate = sprite.TryFind<Sprite>(kGradeIcon);
    if (!plate) {
        plate = &sprite.GetNode().AddChild(kGradeIcon).Add<Sprite>();
        // The size is taken once, when the plate is made: an emblem 100 wide gets a plate of 130.
        // Later calls change the plate's picture alone.
        plate->SetSize(sprite.Size() * kPlateShare);
        plate->SortAt(sprite, 1);
    }
    plate->SetSprite(honor._backFolder + honor._backAtlas, honor._backImage);
}

void AddMonsterIcon(Sprite& sprite) {
    sprite.SetSprite("NobilityIcon/Prefab_NobilityIcon", "mon_em_01");
    // A sprite that showed an honour level before still carries its plate, which would otherwise
    // stay with the monster emblem.
    RemoveGradeIcon(sprite.GetNode());
}

// With steps at 100, 300, 600 and 1000, 350 points lie between 300 and 600: the label reads "50 /
// 300" and the slider stands at about 0.17. Exactly 300 points open the next step as "0 / 300". An
// unknown area leaves both widgets untouched.
void ChangeIntimacyValue(int worldID, int intimacyPoint, Label& label, Slider& slider) {
    const auto area = Tables().GetWorld(worldID);
    if (!area) return;
    // Handling the full value first means that the loop below ends in one of its steps, at the
    // latest the fourth.
    if (intimacyPoint >= area->_needIntimacyPoint4) {
        label.SetText("Max");
        return slider.SetValue(1);
    }
    int low = 0;
    for (int high :
         {area->_needIntimacyPoint1, area->_needIntimacyPoint2, area->_needIntimacyPoint3, area->_needIntimacyPoint4}) {
        if (intimacyPoint < high) {
            label.SetText(Format("{0} / {1}", intimacyPoint - low, high - low));
            // For points from 0 up the divisor is above zero: `low` has been reached and `high`
            // has not, so `high` is the larger, even if two thresholds are equal.
            return slider.SetValue(static_cast<float>(intimacyPoint - low) / static_cast<float>(high - low));
        }
        low = high;
    }
}

void SetDungeonIcon(const DesignDungeonData& dungeon, Sprite& sprite, Button* button) {
    SetIcon(dungeon, sprite);
    AddDungeonIconGrade(dungeon, sprite.GetNode());
    if (button) button->SetNormalSprite(dungeon._image);
}

void AddDungeonIconGrade(const DesignDungeonData& dungeon, Node& iconObj) {
    constexpr Vec3 kBadgePosition{0, -19};
    constexpr Vec3 kBadgeScale{0.63f, 0.63f, 1};
    constexpr Vec2 kBadgeSize{40, 40};
    // Removed, not just left out, because the node may still carry the badge of the dungeon it
    // showed before.
    if (dungeon._dungeonGrade == 1 || dungeon._type == DungeonKind::Fortress) return RemoveGradeIcon(iconObj);

    if (!iconObj.TryFind(kGradeIcon)) {
        Node& badge = iconObj.AddChild(kGradeIcon);
        badge.SetPosition(kBadgePosition);
        badge.SetScale(kBadgeScale);
        badge.Add<Sprite>().SetSize(kBadgeSize);
    }
    // The row is dereferenced unchecked, so a grade that gets this far must be in the grade table.
    SetIcon(*Tables().GetDungeonGrade(dungeon._dungeonGrade), iconObj.Find<Sprite>(kGradeIcon));
}

void AddFallenEvent(const DesignDungeonData& dungeon, Node& dungeonCard) {
    const bool isFallen = Tables().CheckDungeonFallenEvent(dungeon._index);
    // Once made, the mark is switched on and off and not built again. The name given below is what
    // lets this search find it.
    if (Node* mark = dungeonCard.TryFind(kFallenEvent)) return mark->SetActive(isFallen);
    if (isFallen) Instantiate("Prefab/Object/Prefab_DungeonFallenEvent", &dungeonCard).SetName(kFallenEvent);
}

Node& UpdateIcon(const DesignEssenceProductionData& essence, Node& target) {
    const bool hasFirstGate = essence._essenceProductionType == 1 || essence._essenceProductionType == 3;
    View(target).Hide(hasFirstGate ? "Icon_gate_1" : "Icon_gate");
    Node& gate = View(target).Show(hasFirstGate ? "Icon_gate" : "Icon_gate_1");
    // Hides the building of an earlier essence before the matching one is shown; without this,
    // both would stand in the gate.
    Util::ActiveChild(gate, false);
    // The rows are walked, not looked up: a type without a row shows no building and is not logged as a miss.
    for (const auto& type : Tables().GetDesignEssenceProductionTypeList()) {
        if (type->_id == essence._type && !type->_building_sprite.empty()) View(gate).Show(type->_building_sprite);
    }
    return gate;
}

void SetTownThema(const Town& facility, Sprite& sprite) {
    if (const auto image = Tables().GetFacilityImage(facility.GetThemaId())) SetIcon(*image, sprite);
}

void SetConditionIcon(const StartConditions& conditions, Node& grid) {
    grid.DestroyChildren();
    for (const auto& [type, values] : conditions) {
        if (type != StartConditionType::CostItem) {
            for (int value : values) AddConditionIcon(grid, type).InitCondition(type, value);
            continue;
        }
        // The values 101, 5, 102, 3 give two icons, 5 of item 101 and 3 of item 102. The bound `i
        // + 1` stops before a last id that has no count, which is logged below.
        for (int i = 0; i + 1 < values.Count(); i += 2)
            AddConditionIcon(grid, type).InitCondition(type, values[i], values[i + 1]);
        if (values.Count() % 2 != 0) Log::Error(Format("A cost without its count: item {0}", values.back()));
    }
    // The icons must all be in the grid before it lays them out.
    grid.Get<Grid>().Reposition();
}

OrderedMap<int, int> ConditionCosts(const StartConditions& conditions) {
    OrderedMap<int, int> costs;
    const List<int>& values = conditions.GetOrEmpty(StartConditionType::CostItem);
    // An item listed twice is summed: 101, 5, 102, 3, 101, 2 gives 7 of item 101 and 3 of item
    // 102. Conditions without a cost give an empty map.
    for (int i = 0; i + 1 < values.Count(); i += 2) costs.GetOrAdd(values[i]) += values[i + 1];
    return costs;
}

void UpdateGuildAgitEmblem(Node* obj) {
    if (!obj) return;
    // Both pointers are followed unchecked, so the hall's data must be loaded before a node is
    // passed.
    const AgitPramOutPutData& hall = *GameData::Instance()._agit->_data;
    UpdateGuildAgitEmblem(obj, hall._colorsLook, hall._colorsPattern, hall._colorsCOA);
}

void UpdateGuildAgitEmblem(Node* obj, int look, int pattern, int coa) {
    if (!obj) return;
    SetEmblemPart(*obj, "Look", look, &TableManager::GetFirstAgitColorsLook);
    SetEmblemPart(*obj, "Pattern", pattern, &TableManager::GetFirstAgitColorsPattern);
    SetEmblemPart(*obj, "COA", coa, &TableManager::GetFirstAgitColorsCOA);
}
