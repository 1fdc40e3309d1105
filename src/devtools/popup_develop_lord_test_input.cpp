/*
 * Fills a form from a lord record and writes the developer's changes into the popup's own copy.
 * Changes take two routes: a press on a skill card sets an active skill id at once, while the
 * level boxes are read only on "OK". `UpdateInfo` redraws the form from the record and falls back
 * to `Reset` when the id has no hero design. Skill cards are named by their position, counted from
 * 1, and that name ties a press to its skill.
 */
#include "devtools/popup_develop_lord_test_input.h"

#include "app/scene_director.h"
#include "design/core/heroes/design_character.h"
#include "design/table_manager.h"
#include "platform/widgets/widgets.h"
#include "ui/cards/skill_card.h"
#include "ui/popup/popup_manager.h"
#include "ui/util_nodes.h"

// Nothing in the game opens the form; a script opens it empty, or with a lord of the hero design that it names.
REGISTER_POPUP_WITH(PopupDevelopLordTestInput, [](PopupDevelopLordTestInput& popup, const auto& words) {
    if (words.empty()) return popup.InitPopup();
    LordData lord;
    lord._lordId = ParseInt(words[0]);
    lord._level = 1;
    // `lord` ends with this function, which is long enough because `InitPopup` copies the record.
    popup.InitPopup(&lord);
});

void PopupDevelopLordTestInput::InitPopup(const LordData* lord) {
    _lordData = {};
    _lordData._level = 1;
    _id = &GetNode().Find<Input>("ID");
    _level = &GetNode().Find<Input>("LordLevel");
    for (int number = 1; number <= kSkillCount; ++number)
        _skillLevels[number - 1] = &GetNode().Find<Input>(Format("SkillLevelSet/Level{0}", number));
    _skillGrid = &GetNode().Find<Grid>("SkillGrid");
    if (!lord) return Reset();
    _lordData = *lord;
    // The copy gets a fixed idx, so the record read after "OK" does not carry the caller's.
    _lordData._lordIdx = 1;
    UpdateInfo();
}

void PopupDevelopLordTestInput::UpdateInfo() {
    Util::RemoveChild(_skillGrid->GetNode());
    _id->SetText(std::to_string(_lordData._lordId));
    if (!Tables().GetDesignCharacter(_lordData._lordId)) return Reset();
    _level->SetText(std::to_string(_lordData._level));
    const List<int> skills = Skills();
    // A first id of 0 stands for no choice yet, and `Reset` sets it so; the design's first five
    // skills then become active. With any other value all five ids stay as they are.
    if (_lordData._activeSkillId1 == 0) {
        for (int slot = 1; slot <= kActiveSlots; ++slot) ActiveSkill(slot) = skills.Get(slot - 1);
    }
    for (int position = 1; position <= kSkillCount; ++position)
        _skillLevels[position - 1]->SetText(std::to_string(SkillLevel(position)));

    const List<int> active = {_lordData._activeSkillId1, _lordData._activeSkillId2, _lordData._activeSkillId3,
                              _lordData._activeSkillId4, _lordData._activeSkillId5};
    for (int position = 1; position <= skills.Count(); ++position) {
        Node& card = Instantiate(SkillCard::kLayout, &_skillGrid->GetNode());
        card.SetName(std::to_string(position));
        // Only ten skills have a level, so a card past them uses 0. The lookup below adds one to
        // the stored level: 0 asks for 1, and 9 asks for 10.
        const int level = position <= kSkillCount ? SkillLevel(position) : 0;
        card.Get<SkillCard>().setCard(Tables().GetSkill(skills[position - 1], level + 1), CardType::Skill_Lord);
        card.Get<SkillCard>().Select(active.Contains(skills[position - 1]));
        SceneDirector::BuildButtonMessage(card, this, &PopupDevelopLordTestInput::selectSkillBtn);
    }
    _skillGrid->Reposition();
}

void PopupDevelopLordTestInput::Reset() {
    _level->SetText("");
    for (const Handle<Input>& box : _skillLevels) box->SetText("");
    _lordData._activeSkillId1 = 0;
    Util::RemoveChild(_skillGrid->GetNode());
}

void PopupDevelopLordTestInput::selectSkillBtn(Button& button) {
    if (const auto position = TryParseInt(button.Name())) selectSkill(*position);
}

// Positions five apart share a slot: 7 sets slot 2 and takes the mark off card 2, while 10 leaves
// a remainder of 0, which stands for slot 5, and takes the mark off card 5.
void PopupDevelopLordTestInput::selectSkill(int position) {
    const List<int> skills = Skills();
    if (position < 1 || position > skills.Count()) return;
    const int slot = position % kActiveSlots;
    ActiveSkill(slot == 0 ? kActiveSlots : slot) = skills[position - 1];
    MarkCard(position > kActiveSlots ? position - kActiveSlots : position + kActiveSlots, false);
    MarkCard(position, true);
}

void PopupDevelopLordTestInput::Message(Button& button) {
    const std::string& name = button.Name();
    if (name == "Set") {
        const auto id = TryParseInt(_id->Text());
        if (!id) return;
        _lordData._lordId = *id;
        UpdateInfo();
    } else if (name == "OK") {
        // With a known design the form closes only if every box can be stored; otherwise it stays
        // open and the record's levels are unchanged. Without a design the boxes are not read and
        // the form just closes.
        if (Tables().GetDesignCharacter(_lordData._lordId) && !StoreLevels()) return;
        Close();
    } else if (name == "Close") {
        Close();
    }
}

// Dropping design position 0 puts list index and card position one apart: `skills[0]` belongs to
// card 1.
List<int> PopupDevelopLordTestInput::Skills() const {
    const auto design = Tables().GetDesignCharacter(_lordData._lordId);
    List<int> skills;
    if (!design) return skills;
    for (int position = 1; position < design->_skillList.Count(); ++position) skills.Add(design->_skillList[position]);
    return skills;
}

// `position` must be 1 to 10, as it indexes the array directly. The result refers into
// `_lordData`, so assigning to it changes the record.
std::int16_t& PopupDevelopLordTestInput::SkillLevel(int position) {
    std::int16_t* const levels[] = {&_lordData._skillLevel1, &_lordData._skillLevel2, &_lordData._skillLevel3,
                                    &_lordData._skillLevel4, &_lordData._skillLevel5, &_lordData._skillLevel6,
                                    &_lordData._skillLevel7, &_lordData._skillLevel8, &_lordData._skillLevel9,
                                    &_lordData._skillLevel10};
    return *levels[position - 1];
}

int& PopupDevelopLordTestInput::ActiveSkill(int slot) {
    int* const slots[] = {&_lordData._activeSkillId1, &_lordData._activeSkillId2, &_lordData._activeSkillId3,
                          &_lordData._activeSkillId4, &_lordData._activeSkillId5};
    return *slots[slot - 1];
}

// A design with fewer than ten skills lacks some partner cards: with seven, position 3 looks for
// card 8, and the missing card is passed over.
void PopupDevelopLordTestInput::MarkCard(int position, bool isSelected) {
    if (Node* card = _skillGrid->GetNode().TryFind(std::to_string(position))) card->Get<SkillCard>().Select(isSelected);
}

bool PopupDevelopLordTestInput::StoreLevels() {
    const auto read = [](const Input& box) -> std::optional<std::int16_t> {
        const auto value = TryParseInt(box.Text());
        // The range is checked before the cast, which would otherwise change the value: 32767 is
        // taken, 40000 is refused.
        if (!value || *value < std::numeric_limits<std::int16_t>::min() ||
            *value > std::numeric_limits<std::int16_t>::max())
            return std::nullopt;
        return static_cast<std::int16_t>(*value);
    };
    const auto level = read(*_level);
    if (!level) return false;
    std::array<std::int16_t, kSkillCount> skillLevels{};
    for (int position = 1; position <= kSkillCount; ++position) {
        const auto value = read(*_skillLevels[position - 1]);
        if (!value) return false;
        skillLevels[position - 1] = *value;
    }
    _lordData._level = *level;
    for (int position = 1; position <= kSkillCount; ++position) SkillLevel(position) = skillLevels[position - 1];
    return true;
}
