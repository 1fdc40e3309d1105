/*
 * Shows the lord's stats and paired skill cards, and supplies the lookups that the lord screens
 * share. The lord is read afresh from the town record in Inventory, while HeldLordOf decides at
 * opening whether a screen may run at all. InitSkill builds the card holders and UpdateSkill fills
 * them from the stored levels and active skills. A press changes only _activeSkills and the cards'
 * marks; SaveActiveSkill later compares that list with the stored one and sends it if they differ.
 */
#include "features/other_world/popup_lord_info.h"

#include "design/core/battle/design_skill.h"
#include "design/core/heroes/design_character.h"
#include "design/core/heroes/lord/design_lord_level.h"
#include "design/table_manager.h"
#include "features/other_world/lord_endpoints.h"
#include "features/other_world/popup_load_skill_enchant.h"
#include "features/other_world/popup_lord_lvup.h"
#include "foundation/texts.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "ui/cards/cards.h"
#include "ui/cards/tool_tips/skill_card_tool_tip.h"
#include "ui/cards/tool_tips/stat_tool_tips.h"
#include "ui/messages/instance_msg.h"
#include "ui/popup/popup_manager.h"
#include "ui/rigs/object_rig.h"

namespace {

constexpr int kTextCaption = 104202;
constexpr int kPortraitRenderQ = 2;

}  // namespace

REGISTER_POPUP(PopupLordInfo);

// ---- Shared by the lord's screens.

Shared<LordData> LordViews::Lord() {
    const auto town = Inventory::Instance().GetOtherTownParam();
    return town ? town->_lordData : nullptr;
}

Shared<DesignCharacterData> LordViews::LordDesign() {
    const auto lord = Lord();
    return lord ? Tables().GetDesignCharacter(lord->_lordId) : nullptr;
}

std::optional<std::int64_t> LordViews::HeldLordOf(int cityId) {
    const auto city = Inventory::Instance().GetCityInfo(cityId);
    // A design is found only through the town's lord, so an answer from here also means that
    // Lord() and LordDesign() were not null. InitPopup relies on that when it uses the design
    // unchecked.
    if (!city || !LordDesign()) {
        Log::Error(Format("The lord of city {0} is not held", cityId));
        return std::nullopt;
    }
    return city->_lordIdx;
}

int LordViews::ActiveSlotOf(int position) {
    // The result counts from 1, so a caller that indexes a list takes one off. Position 7 leaves
    // 2, while 5 and 10 leave 0 and are turned into 5.
    const int slot = position % kActiveSlots;
    return slot == 0 ? kActiveSlots : slot;
}

int LordViews::PairedPosition(int position) {
    // Position 3 gives 8 and 8 gives 3, so applying it twice returns to the start.
    return position > kActiveSlots ? position - kActiveSlots : position + kActiveSlots;
}

int LordViews::StoredSkillLevel(const LordData& lord, int position) {
    // Positions count from 1 and the stored levels from 0, so position 7 reads entry 6.
    return position >= 1 && position <= kSkillCount ? lord.getSkillLevel()[position - 1] : 0;
}

void LordViews::ShowPortrait(Node& anchor, Node& background) {
    const auto design = LordDesign();
    // The old figure goes before the design is checked, so a missing design leaves the anchor
    // empty and a second call does not stack two figures.
    if (Node* old = anchor.TryFind("CharacterRig")) old->Destroy();
    if (!design) return;
    ObjectRig& rig = ObjectRig::Create(anchor);
    rig.GetNode().SetName("CharacterRig");
    rig.Init(design->_rigFolder, design->_rigData, ObjectRig::Animation::idle, background.TryGet<Widget>());
    rig.SetRenderQValue(kPortraitRenderQ);
}

Shared<Character> LordViews::LordAt(int level) {
    const auto lord = Lord();
    auto hero = MakeShared<Character>();
    hero->_designId = lord ? lord->_lordId : 0;
    hero->_level = level;
    // Not the fighter's grade: the screens show the lord's stats without a promotion.
    return hero;
}

/// Refuses a step past the top level or short of watch houses; true when the level-up popup may open.
bool CanOfferLordLevel() {
    const auto lord = LordViews::Lord();
    if (!lord) return false;
    // A missing row for the next level is what marks the top level; no maximum is stored here.
    const auto next = Tables().getDesignLordLevel(lord->_lordId, lord->_level + 1);
    if (!next) return ToastTop(Texts::kAtTopLevel), false;
    if (Inventory::Instance().GetGuardPostCount(GameData::Instance()._otherWorldID) < next->_needGuardPost)
        return ToastTop(Texts::kNeedsGuardPosts), false;
    return true;
}

// ---- The detail.

void PopupLordInfo::InitPopup(int cityId) {
    _cityId = cityId;
    const auto lordIdx = LordViews::HeldLordOf(cityId);
    // Leaving here protects the design's use below, since it is looked up again without a check.
    if (!lordIdx) return CloseNow();
    _lordIdx = *lordIdx;
    const auto design = LordViews::LordDesign();
    _battleStatToolTip = BaseCardToolTip::AddAbove<BattleStatToolTip>(GetNode(), 5);
    // Both tool tips must exist before InitSkill, because UpdateSkill hands the skill tool tip to
    // the cards as it fills them.
    _skillToolTip = BaseCardToolTip::AddAbove<SkillCardToolTip>(GetNode(), 1);
    SetText("Name", Tables().String(design->_name));
    SetText("StaticLabel", Tables().String(kTextCaption));
    LordViews::ShowPortrait(Find("Background/RigPosition"), Find("Background/Img"));
    UpdateStat();
    InitSkill();
}

void PopupLordInfo::ShowPortrait(bool isShown) {
    // The figure is found by the name that LordViews::ShowPortrait gave it. The level-up popup
    // turns it back on when it closes.
    if (Node* rig = TryFind("Background/RigPosition/CharacterRig")) rig->SetActive(isShown);
}

void PopupLordInfo::UpdateLord() {
    UpdateStat();
    UpdateSkill();
}

void PopupLordInfo::UpdateStat() {
    const auto lord = LordViews::Lord();
    const auto design = LordViews::LordDesign();
    if (!lord || !design) return;
    const View stat(Find("Info/Stat"));
    stat.SetText("LV/LVLabel", std::to_string(lord->_level));
    // Kept as a field because the "On" button opens the stat tool tip with this same character.
    _lord = LordViews::LordAt(lord->_level);
    const Character& hero = *_lord;
    const auto row = [&](int n, int caption, std::int64_t value, std::int64_t bonus) {
        stat.SetText(Format("StatName{0}", n), Tables().String(caption));
        stat.SetText(Format("Stat{0}", n), Format("{0:N0}", value));
        stat.SetText(Format("PlusStat{0}", n), Format("+{0:N0}", bonus));
    };
    row(1, Texts::kStatHp, hero.getHpBase(), hero.getHp() - hero.getHpBase());
    // The attack type changes only the caption; the figure comes from getAttack() either way.
    row(2, design->_attackType == 1 ? Texts::kStatAttack : Texts::kStatMagic, hero.getAttack(),
        hero.getAttack() - hero.getAttackBase());
    row(3, Texts::kStatDefence, hero.getDefense(), hero.getDefense() - hero.getDefenseBase());
}

void PopupLordInfo::InitSkill() {
    const auto design = LordViews::LordDesign();
    Grid& grid = Find<Grid>("Info/Skill/Grid");
    grid.GetNode().DestroyChildren();
    // Entry 0 of the skill list is not used, so a list of 11 entries gives the holders "1" to
    // "10". The holder's name is the position, which CardAt and selectSkillBtn both read back.
    for (int position = 1; position < design->_skillList.Count(); ++position) {
        Node& holder = grid.GetNode().AddChild(std::to_string(position));
        CardIn<SkillCard>(holder);
        // Made after the popup has wired its buttons: a press chooses the skill and reports nothing to the director.
        for (Button* button : holder.GetAllInChildren<Button>())
            button->onClick.Set(this, &PopupLordInfo::selectSkillBtn);
    }
    grid.Reposition();
    UpdateSkill();
}

SkillCard* PopupLordInfo::CardAt(int position) const {
    Node* holder = TryFind(Format("Info/Skill/Grid/{0}", position));
    return holder ? &CardIn<SkillCard>(*holder) : nullptr;
}

void PopupLordInfo::UpdateSkill() {
    const auto lord = LordViews::Lord();
    const auto design = LordViews::LordDesign();
    if (!lord || !design) return;
    // Taking the stored list again replaces any picks on the screen that have not been sent.
    _activeSkills = lord->getActiveSkill();
    for (int position = 1; position < design->_skillList.Count(); ++position) {
        SkillCard* card = CardAt(position);
        if (!card) continue;
        const int skillId = design->_skillList[position];
        // The card shows one level above the stored one: a stored 0 shows the level 1 row and a
        // stored 4 the level 5 row.
        const auto skill = Tables().GetSkill(skillId, LordViews::StoredSkillLevel(*lord, position) + 1);
        card->setCard(skill, CardType::Skill_Lord, false, _skillToolTip.Get());
        card->Select(_activeSkills.Contains(skillId));
    }
}

void PopupLordInfo::selectSkillBtn(Button& button) {
    // The pressed button may lie at any depth inside the card, so the climb goes on until a node's
    // name is a number, which is the holder's position.
    const Node* holder = &button.GetNode();
    while (holder && !TryParseInt(holder->Name())) holder = holder->Parent();
    if (const auto position = holder ? TryParseInt(holder->Name()) : std::nullopt) selectSkill(*position);
}

void PopupLordInfo::selectSkill(int slot) {
    const auto design = LordViews::LordDesign();
    if (!design || slot < 1 || slot >= design->_skillList.Count()) return;
    // Position 8 belongs to slot 3, so its skill id goes to index 2, card 3 loses its mark and
    // card 8 gains it. Pressing the active card writes the same id again, so a press cannot empty
    // a slot.
    _activeSkills[LordViews::ActiveSlotOf(slot) - 1] = design->_skillList[slot];
    if (SkillCard* other = CardAt(LordViews::PairedPosition(slot))) other->Select(false);
    if (SkillCard* card = CardAt(slot)) card->Select(true);
}

bool PopupLordInfo::isChangeSkill() const {
    const auto lord = LordViews::Lord();
    // Without a lord this is false, which is also what lets SaveActiveSkill use the lord
    // unchecked.
    return lord && _activeSkills != lord->getActiveSkill();
}

void PopupLordInfo::SaveActiveSkill() {
    if (!isChangeSkill()) return;
    const auto lord = LordViews::Lord();
    const auto city = Inventory::Instance().GetCityInfo(_cityId);
    SendRequest<WWWChangeActiveSkillLord>([&](auto& input) {
        input._lordIdx = _lordIdx;
        input._lordId = lord->_lordId;
        input._worldId = city ? city->_worldId : 0;
        input._cityId = _cityId;
        input._skillList = getChangeSkillList();
    });
}

void PopupLordInfo::Message(Button& button) {
    const std::string& name = button.Name();
    if (name == "Close") {
        SaveActiveSkill();
        return Close();
    }
    if (name == "On") return _battleStatToolTip->Open(_lord);
    if (name != "Upgrade") return;
    // The level and the skill buttons are both named "Upgrade", so the parent's name tells them
    // apart.
    const Node* parent = button.GetNode().Parent();
    const std::string parentName = parent ? parent->Name() : std::string();
    if (parentName == "Stat") {
        if (!CanOfferLordLevel()) return;
        ShowPortrait(false);
        Popups().Show<PopupLordLVUP>().InitPopup(_cityId);
    } else if (parentName == "Skill") {
        ShowPortrait(false);
        Popups().Show<PopupLoadSkillEnchant>().InitPopup(_cityId);
    }
    // Picks are also sent on the way to another popup. A refused level-up returns earlier and
    // leaves them waiting for the next send.
    SaveActiveSkill();
}
