#include "features/heroes/popup_character_10_gacha_result.h"

#include "design/core/heroes/design_character.h"
#include "design/core/heroes/design_character_grade.h"
#include "design/core/heroes/design_character_job.h"
#include "design/table_manager.h"
#include "model/character.h"
#include "net/content/res_manager.h"
#include "ui/motion/animation_sequence.h"
#include "ui/popup/popup_manager.h"
#include "ui/rigs/object_rig.h"

REGISTER_POPUP(PopupCharacter10GachaResultPub);

namespace {

constexpr int kRevealRenderQ = 8;
constexpr float kSecondPartDelay = 0.4f;
constexpr float kRevealFigureSize = 120;

std::string RevealName(const Character& hero) {
    const auto grade = Tables().GetDesignCharacterGrade(hero._grade);
    const std::string colour = grade ? grade->_nameLabel : "";
    const std::string name = hero.getName();
    if (hero._enchantLevel < 1) return Format("{1}{0}[-]", name, colour);
    return Format("{1}+{2} {0}[-]", name, colour, hero._enchantLevel);
}

}  // namespace

void PopupCharacter10GachaResultPub::InitPopupPub(const List<Shared<BaseObject>>& resultList) {
    _isPub = true;
    for (int i = 0; i < resultList.Count(); ++i) {
        const auto hero = resultList[i].As<Character>();
        Node* slot = TryFind(Format("Cards/card_axis{0:00}", i + 1));
        if (!hero || !slot) continue;
        const auto job = hero->getDesignCharacterJob();
        Node& effect = Instantiate(Format("Prefab/Object/Prefab_Fx_10gotcha_{0}", job ? job->_jobGrade : 1), slot);
        ObjectRig& rig = ObjectRig::Create(effect.Find("center_axis"));
        // Above its plate, which the template draws over the popup's backdrop.
        rig.Init(hero->getDesignData()->_rigFolder, hero->getDesignData()->_rigData, ObjectRig::Animation::idle,
                 effect.Find<Widget>("Plate"));
        rig.SetRenderQValue(kRevealRenderQ);
        rig.SetScaleSquare(kRevealFigureSize);
        const View info(effect.Find("Info"));
        info.SetText("CharacterName", RevealName(*hero));
        if (job) {
            ResManager::SetAtlas(effect.Find<Sprite>("Info/ClassIcon"), job->_folder, job->_atlas, job->_image);
            info.SetText("ClassName", Tables().String(job->_name));
        }
    }
    // A sequence without an end of its own takes its node with it.
    const auto stay = [](Node&) {};
    GetNode().GetOrAdd<AnimationSequence>().PlaySequence("Ani_Character10Gotcha_Init", stay);
    Delay(kSecondPartDelay,
          [this, stay] { GetNode().GetOrAdd<AnimationSequence>().PlaySequence("Ani_Character10Gotcha1", stay); });
}

void PopupCharacter10GachaResultPub::Message(Button& button) {
    if (button.Name() == "Close" || button.Name() == "Close1btn") Close();
}
