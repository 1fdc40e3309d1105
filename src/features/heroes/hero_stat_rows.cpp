/*
 * Fills the parts of a panel that show one hero: three stat rows chosen by its job type, a
 * background picture, a job grade frame and a moving figure. The functions keep no state of their
 * own; each works on the nodes it is given and finds those below them by name, so the panel's node
 * names are part of the contract. The background sprite that one function returns is what the
 * figure is later drawn against.
 */
#include "features/heroes/hero_stat_rows.h"

#include "design/core/heroes/design_character.h"
#include "design/core/heroes/design_character_job.h"
#include "design/core/heroes/design_character_job_grade.h"
#include "design/table_manager.h"
#include "model/character.h"
#include "net/content/res_manager.h"
#include "ui/rigs/object_rig.h"

void ShowJobStats(View stat, const Character& hero) {
    constexpr int kJobBattle = 1, kJobExplore = 2;
    // For row 2 with a base of 200 and a full value of 230, StatName2 takes the name,
    // StatName2/Stat2 the 200 and StatName2/PlusStat2 "+ 30". With a difference below 1 the plus
    // node is hidden, so a bonus left from an earlier hero does not stay.
    const auto show = [&](int row, int nameId, std::int64_t base, std::int64_t full) {
        const std::string line = Format("StatName{0}", row);
        stat.Show(line);
        stat.SetText(line, Tables().String(nameId));
        stat.Show(Format("{0}/Stat{1}", line, row));
        stat.SetText(Format("{0}/Stat{1}", line, row), Format("{0:N0}", base));
        const std::int64_t bonus = full - base;
        const std::string plus = Format("{0}/PlusStat{1}", line, row);
        stat.Show(plus, bonus >= 1);
        if (bonus >= 1) stat.SetText(plus, Format("+ {0:N0}", bonus));
    };
    const int type = hero.getDesignCharacterJob()->_type;
    if (type == kJobBattle) {
        show(1, 25004, hero.getHpBase(), hero.getHp(true, true));
        // Only the name depends on the attack type; the value comes from the same getters either
        // way.
        show(2, hero.getDesignData()->_attackType == 1 ? 25005 : 25006, hero.getAttackBase(),
             hero.getAttack(true, true));
        show(3, 25007, hero.getDefenseBase(), hero.getDefense(true, true));
    } else if (type == kJobExplore) {
        show(1, 25008, hero.getMobilityBase(), hero.getMobility(true, true));
        show(2, 25009, hero.getLuckyBase(), hero.getLucky(true, true));
        show(3, 25010, hero.getSearchBase(), hero.getSearch(true, true));
    } else {
        show(1, 25011, hero.getProduceBase(), hero.getProduce(true, true));
        show(2, 25012, hero.getExcavateBase(), hero.getExcavate(true, true));
        show(3, 25013, hero.getTransportBase(), hero.getTransport(true, true));
    }
}

void HideJobStatValues(View stat) {
    for (int row = 1; row <= 3; ++row) {
        // The one argument fills both places, so row 2 gives StatName2/Stat2. ShowJobStats shows
        // the value nodes again.
        stat.Hide(Format("StatName{0}/Stat{0}", row));
        stat.Hide(Format("StatName{0}/PlusStat{0}", row));
    }
}

Sprite& ShowHeroBackground(View info, const Character& hero) {
    const auto& design = hero.getDesignData();
    const auto job = hero.getDesignCharacterJob();
    const auto jobGrade = job ? Tables().GetDesignCharacterJobGrade(job->_jobGrade, hero._grade) : nullptr;
    Sprite& back = info.GetNode().Find<Sprite>("CharacterBack");
    // A picture of the hero's own wins over that of its job grade, which is looked up by the job's
    // grade and the hero's current grade together.
    if (!design->_backgroundImage.empty()) {
        ResManager::SetAtlas(back, design->_backgroundFolder, design->_backgroundAtlas, design->_backgroundImage);
    } else if (jobGrade) {
        ResManager::SetAtlas(back, jobGrade->_jobGradeBackgroundFolder, jobGrade->_jobGradeBackgroundAtlas,
                             jobGrade->_jobGradeBackground);
    }
    info.Show("CharacterBack");
    return back;
}

void ShowJobGradeFrame(View info, const Character& hero) {
    const auto job = hero.getDesignCharacterJob();
    const auto jobGrade = job ? Tables().GetDesignCharacterJobGrade(job->_jobGrade, hero._grade) : nullptr;
    if (jobGrade) {
        ResManager::SetAtlas(info.GetNode().Find<Sprite>("FameTag"), jobGrade->_jobGradeFrameFolder,
                             jobGrade->_jobGradeFrameAtlas, jobGrade->_jobGradeFrame);
    }
    info.Show("FameTag");
}

Sprite& ShowHeroBackdrop(View info, const Character& hero) {
    Sprite& back = ShowHeroBackground(info, hero);
    ShowJobGradeFrame(info, hero);
    return back;
}

void ShowVictoryFigure(ObjectRig& figure, const Character& hero, Sprite& back) {
    const auto& design = hero.getDesignData();
    figure.GetNode().SetActive(true);
    figure.Init(design->_rigFolder, design->_rigData, ObjectRig::Animation::victory, back);
}
