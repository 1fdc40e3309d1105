/*
 * Lets the player look through the heroes that a ticket offers, with a list narrowed by job type
 * and a panel on one hero. Opening it, with a stored ticket or as a preview, sets the filter from
 * the ticket's own condition; ChangeList then collects the design ids and hands them to
 * ShowCandidates, while ShowCard and ShowInfo draw a cell and the panel from the display hero of
 * one id. Filter presses arrive in OnOtherButton and go through ChangeList too.
 */
#include "features/heroes/popup_character_choose_get.h"

#include "design/core/heroes/design_character.h"
#include "design/core/heroes/design_character_grade.h"
#include "design/core/heroes/design_character_job.h"
#include "design/core/heroes/design_character_job_grade.h"
#include "design/core/items/design_item.h"
#include "design/lookup/ticket_choices.h"
#include "design/table_manager.h"
#include "foundation/texts.h"
#include "model/character.h"
#include "ui/cards/cards.h"
#include "ui/cards/tool_tips/skill_card_tool_tip.h"
#include "ui/messages/instance_msg.h"
#include "ui/popup/popup_manager.h"
#include "ui/rigs/object_rig.h"

REGISTER_POPUP(PopupCharacterChooseGet);

namespace {

constexpr int kSkillSlots = 5;
constexpr int kRigRenderQ = 2;
constexpr float kFirstSelectDelay = 0.1f;

struct StatLine {
    int name;
    std::int64_t value;
};

// Other job types give an empty list, and ShowInfo then writes no stat line.
List<StatLine> BaseStats(const Character& hero, int jobType) {
    switch (jobType) {
    case 1:
        return {{25004, hero.getHpBase()},
                {hero.getDesignData()->_attackType == 1 ? 25005 : 25006, hero.getAttackBase()},
                {25007, hero.getDefenseBase()}};
    case 2: return {{25008, hero.getMobilityBase()}, {25009, hero.getLuckyBase()}, {25010, hero.getSearchBase()}};
    case 3: return {{25011, hero.getProduceBase()}, {25012, hero.getExcavateBase()}, {25013, hero.getTransportBase()}};
    default: return {};
    }
}

}  // namespace

// A condition of 0 allows every filter. A ticket with condition 2 allows just the filter whose
// value is 2, and refuses All, which would take in heroes of other job types.
bool PopupCharacterChooseGet::Allows(const DesignItemData& ticket, Filter filter) {
    const int condition = ticket._useFunctionCondition();
    return condition == 0 || (filter != Filter::All && static_cast<int>(filter) == condition);
}

List<int> PopupCharacterChooseGet::Offered(const DesignItemData& ticket, Filter filter) {
    if (!Allows(ticket, filter)) return {};
    List<int> ids;
    for (const auto& hero : TicketChoices::Heroes(ticket)) {
        const auto job = Tables().GetDesignCharacterJob(hero->_job);
        // Filter values are compared with job types directly, so the numbers of the two must
        // agree.
        if (filter == Filter::All || job->_type == static_cast<int>(filter)) ids.Add(hero->_index);
    }
    return ids;
}

void PopupCharacterChooseGet::InitPopup(const Shared<Storage>& storage, Button* button) {
    Open(storage, button);
    // The opening call comes first, because ChangeList reads the ticket from _designItem. The
    // ticket's condition serves as the first filter, so a restricted ticket opens on the one job
    // type it allows.
    ChangeList(static_cast<Filter>(_designItem->_useFunctionCondition()));
}

void PopupCharacterChooseGet::InitPreview(int ticketId) {
    OpenPreview(ticketId);
    if (!_designItem) return Close();
    ChangeList(static_cast<Filter>(_designItem->_useFunctionCondition()));
}

void PopupCharacterChooseGet::ChangeList(Filter filter) {
    // Pressing the current filter again does not rebuild the list. It also means that _filter has
    // to start with a value no ticket opens with, or the first list would stay unfilled.
    if (filter == _filter) return;
    _filter = filter;
    for (const Filter each : {Filter::All, Filter::Battle, Filter::Search, Filter::Management}) {
        const View button = Find(Format("Filter/{0}", EnumName(each)));
        button.Show("On", each == filter);
        button.Show("Off", each != filter);
    }
    ShowCandidates(Offered(*_designItem, filter), kFirstSelectDelay);
}

void PopupCharacterChooseGet::ShowCard(Node& cell, int designId) {
    ShowHeroCard(cell, DisplayHero(designId), CardType::Character_ChooseGet);
}

void PopupCharacterChooseGet::ShowInfo(int designId) {
    const auto hero = DisplayHero(designId);
    const auto& design = *hero->getDesignData();
    const auto job = Tables().GetDesignCharacterJob(design._job);
    if (!job) return;
    const auto grade = Tables().GetDesignCharacterGrade(job->_jobGrade);
    // The job grade's record is taken at grade 1, in step with the fixed "LV1." below: the panel
    // shows the hero at its start.
    const auto jobGrade = Tables().GetDesignCharacterJobGrade(job->_jobGrade, 1);
    const View info = Find("CharacterInfo");
    info.SetText("Info/Name", "LV1. " + Format("{1}{0}[-]", Tables().String(design._name),
                                               grade ? grade->_nameLabel : std::string()));
    info.SetText("Info/TopLabel/Job", Tables().String(job->_name));
    if (jobGrade) {
        info.SetSprite("Info/TopLabel/fame_icon", jobGrade->_jobGradeFrameFolder + jobGrade->_jobGradeFrameAtlas,
                       jobGrade->_jobGradeFrame);
    }
    Sprite& back = info.GetNode().Find<Sprite>("CharacterBack");
    if (!design._backgroundImage.empty()) {
        back.SetSprite(design._backgroundFolder + design._backgroundAtlas, design._backgroundImage);
    } else if (jobGrade) {
        back.SetSprite(jobGrade->_jobGradeBackgroundFolder + jobGrade->_jobGradeBackgroundAtlas,
                       jobGrade->_jobGradeBackground);
    }
    Node& rigPosition = info.GetNode().Find("RigPosition");
    // The panel can be filled again for another hero, so the former figure goes before the new one
    // is made.
    rigPosition.DestroyChildren();
    ObjectRig& rig = ObjectRig::Create(rigPosition);
    rig.Init(design._rigFolder, design._rigData, ObjectRig::Animation::victory, Handle<Widget>(&back));
    rig.SetRenderQValue(kRigRenderQ);

    const List<StatLine> stats = BaseStats(*hero, job->_type);
    for (int line = 0; line < stats.Count(); ++line) {
        const std::string name = Format("Info/Stat/StatName{0}", line + 1);
        info.SetText(name, Tables().String(stats[line].name));
        info.SetText(Format("{0}/Stat{1}", name, line + 1), Format("{0:N0}", stats[line].value));
    }
    Node& skills = info.GetNode().Find("Info/Skill/Grid");
    auto& toolTip = BaseCardToolTip::AddAbove<SkillCardToolTip>(GetNode(), 1);
    for (int slot = 0; slot < kSkillSlots; ++slot) {
        Node& holder = *skills.Children()[slot];
        // Slots count from 0, skills from 1 and names from 2: slot 0 becomes skillCard2 and shows
        // skill 1, slot 4 becomes skillCard6 and shows skill 5. The grid needs at least five
        // children.
        holder.SetName(Format("skillCard{0}", slot + 2));
        ShowSkillCard(holder, hero->getDesignSkill(slot + 1, false), CardType::Skill_Normal, &toolTip);
    }
}

void PopupCharacterChooseGet::OnOtherButton(Button& button) {
    const auto filter = TryParseEnum<Filter>(button.Name());
    // The name alone is not enough: a button counts as a filter only when it also sits directly
    // below the node called Filter.
    if (!filter || button.GetNode().Parent() == nullptr || button.GetNode().Parent()->Name() != "Filter") return;
    if (!Allows(*_designItem, *filter)) return ToastTop(Texts::kWrongCalling);
    ChangeList(*filter);
}
