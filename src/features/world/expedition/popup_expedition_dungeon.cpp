/*
 * Presents one dungeon of the visited player, with its ratings, buffs, defenders and possible
 * rewards, and leads from it to the battle. InitPopup looks the dungeon up by its index and keeps
 * it, since both the update methods and the later button presses read it. The defenders shown and
 * those handed to the battle come from the same filtered list. "Close" may bring back the dungeon
 * list, depending on the flag given to InitPopup.
 */
#include "features/world/expedition/popup_expedition_dungeon.h"

#include "battle/flow/popup_battle.h"
#include "design/core/battle/battle_type.h"
#include "design/feature/dungeon/design_dungeon.h"
#include "design/feature/dungeon/design_dungeon_grade.h"
#include "design/table_manager.h"
#include "features/world/expedition/expedition_endpoints.h"
#include "features/world/expedition/expedition_views.h"
#include "foundation/texts.h"
#include "state/expedition_info.h"
#include "state/game_data.h"
#include "ui/cards/cards.h"
#include "ui/cards/tool_tips/tool_tips.h"
#include "ui/controls/gauges.h"
#include "ui/design_icons.h"
#include "ui/popup/popup_manager.h"

// For scripts, as the visit's dungeon list does: the visited dungeon of that index, or the first, is asked for.
REGISTER_POPUP_WITH(PopupExpeditionDungeon, [](PopupExpeditionDungeon&, const auto& words) {
    const auto dungeons = GameData::Instance()._expeditionInfo->getDungeonList();
    if (!words.empty()) return WWWExpeditionGetDungeon::Send(ParseLong(words[0]));
    if (!dungeons.empty()) WWWExpeditionGetDungeon::Send(dungeons[0]->_idx);
});

void PopupExpeditionDungeon::InitPopup(std::int64_t dungeonIdx, bool isOpenDungeonList) {
    _dungeon = GameData::Instance()._expeditionInfo->GetDungeon(dungeonIdx);
    _isOpenDungeonList = isOpenDungeonList;
    // Both tool tips are added before any card is made: the reward cards take this one by
    // reference, and UpdateBuffs fetches the other from the popup's node.
    auto& itemToolTip = BaseCardToolTip::AddAbove<ItemCardToolTip>(GetNode());
    BaseCardToolTip::AddAbove<SkillCardToolTip>(GetNode());
    const DesignDungeonData& design = *_dungeon->GetDesignDungeon();
    SetDungeonIcon(design, Find<Sprite>("DungeonIcon"));
    SetText("Ticket/Count", Format("{0:N0}", GameData::Instance()._actionPoint()));
    SetText("Name", Tables().String(design._name));
    SetText("Grade", Tables().String(design.GetDesignDungeonGrade()->_name));
    SetText("Type", std::to_string(design._dungeonType));
    SetSprite("Attribute/Icon", design.GetAttributeSpriteName());
    SetText("State/State/State", DescribeDemand(*_dungeon));
    UpdateDungeonInfo(design);
    UpdateBuffs(design);
    FillText("State/MonsterState/BattlePoint", ShowDefenders(Find("State/MonsterState/Monster/Grid"), Defenders()));
    ShowVisitRewards(Find<Grid>("State/State/Item/Grid"), *_dungeon, itemToolTip);
}

void PopupExpeditionDungeon::UpdateDungeonInfo(const DesignDungeonData& design) {
    const int maxExtend = design.GetDesignDungeonGrade()->_maxExtend;
    // An item type below 1 marks a dungeon that cannot be extended, and a text takes the place of
    // the level. Otherwise an extension of 2 with a maximum of 5 reads "2 / 5".
    SetText("Level", design._needExtendItemType < 1 ? Tables().String(Texts::kNotPossible)
                                                    : Format("{0} / {1}", _dungeon->_extend, maxExtend));
    // The four gauges share the dungeon's extension and its grade's maximum; they differ in the
    // base value and the growth that the design gives them.
    const auto rate = [&](std::string_view path, DungeonStatType type, int base, int growth) {
        Find(path).GetOrAdd<StarGauge>().SetGauge(type, _dungeon->_extend, maxExtend, base, growth);
    };
    rate("Size/Gauge", DungeonStatType::Size, design._size, design._growSize);
    rate("Style/Gauge", DungeonStatType::Style, design._style, design._growStyle);
    rate("Resource/Gauge", DungeonStatType::Resource, design._resource, design._growResource);
    rate("Relic/Gauge", DungeonStatType::Relic, design._relic, design._growRelic);
}

// Adds to whatever the grid holds without clearing it, so it is meant to run once for each opened
// popup.
void PopupExpeditionDungeon::UpdateBuffs(const DesignDungeonData& design) {
    Grid& grid = Find<Grid>("State/MonsterState/DungeonBuff/SkillCardPosition/Grid");
    for (const int skillId : design._buffSkillList) {
        const auto skill = Tables().GetLevel1Skill(skillId);
        if (skill)
            AddCard<SkillCard>(grid.GetNode())
                .setCard(skill, CardType::Skill_Normal, false, &GetNode().Get<SkillCardToolTip>());
    }
    grid.Reposition();
    // Looks at the cards and not at the design's ids, so the panel is also hidden when none of the
    // ids is a known skill.
    Show("State/MonsterState/DungeonBuff", !grid.GetNode().Children().empty());
}

// An index of 0 or less stands for an empty slot. Dropping those closes the gaps and keeps the
// order: slots 0, 71 and 72 become 71 and 72, which ShowDefenders puts on the first two places.
List<std::int64_t> PopupExpeditionDungeon::Defenders() const {
    return List<std::int64_t>{_dungeon->_monSlot1, _dungeon->_monSlot2, _dungeon->_monSlot3}.Where(
        [](auto idx) { return idx > 0; });
}

void PopupExpeditionDungeon::Message(Button& button) {
    if (button.Name() == "Close") {
        Close();
        if (_isOpenDungeonList) Popups().Show(PopupType::ExpeditionDungeonList);
    } else if (button.Name() == "Ready") {
        Close();
        // The party screen takes the defenders' indexes in 32 bits.
        const List<int> defenders = Defenders().Map([](std::int64_t idx) { return static_cast<int>(idx); });
        // The dungeon's index and its buff skills go along with the defenders, so the battle is
        // set up from the dungeon kept by InitPopup.
        Popups().Show<PopupBattle>().InitPopup(0, defenders, BattleType::Battle_Expedition, _dungeon->_idx, 0, {},
                                               _dungeon->GetDesignDungeon()->_buffSkillList);
    }
}
