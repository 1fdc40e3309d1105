/*
 * Shows newly arrived heroes and monsters one at a time from a queue shared by all instances. An
 * arrival's figure and name are set up first; then the flourish popup runs, if wanted, and calls
 * back to `ShowResult`, which plays the result animation, and its end brings up "Close". Closing
 * takes the front entry off the queue and opens a new popup for the next.
 */
#include "features/heroes/popup_character_get.h"

#include "app/sound/sound_manager.h"
#include "design/core/heroes/design_character.h"
#include "design/core/heroes/design_character_grade.h"
#include "design/core/heroes/design_character_job.h"
#include "design/core/monsters/design_monster.h"
#include "design/core/monsters/design_monster_grade.h"
#include "design/table_manager.h"
#include "features/heroes/popup_character_10_gacha_result.h"
#include "model/character.h"
#include "model/monster.h"
#include "platform/runtime/service.h"
#include "ui/motion/animation_sequence.h"
#include "ui/popup/popup_manager.h"
#include "ui/rigs/object_rig.h"
#include "ui/rigs/render_queue.h"

REGISTER_POPUP(PopupCharacterGet);
REGISTER_POPUP(PopupCharacterGetFx);

namespace {

constexpr float kResultDelay = 0.3f;
constexpr int kRigRenderQ = 3;
constexpr float kFigureSize = 300;
/// The flourish's scale; its rig places each part at the inverse of it, so the parts show at their sizes in pixels.
constexpr float kFlourishScale = 360;

/// The arrivals of the whole run, shared by every arrival popup: a scene change keeps those that wait.
struct ArrivalQueue {
    List<Shared<BaseObject>> _list;
};

// The colour is a markup tag that "[-]" ends. "Knight" with the colour "[00ff00]" at enchant level
// 3 gives "[00ff00]+3 Knight[-]"; at level 0 the number is left out.
std::string GradeName(int nameId, const std::string& colour, int enchantLevel) {
    if (enchantLevel >= 1) return Format("{1}+{2} {0}[-]", Tables().String(nameId), colour, enchantLevel);
    return Format("{1}{0}[-]", Tables().String(nameId), colour);
}

}  // namespace

List<Shared<BaseObject>>& PopupCharacterGet::Queue() { return Service<ArrivalQueue>()._list; }

void PopupCharacterGet::InitPopup(const List<Shared<BaseObject>>& resultList, bool isEffectShow) {
    Hide("Close");
    List<Shared<BaseObject>>& queue = Queue();
    // New arrivals go behind those that still wait, so the one shown next may come from an earlier
    // call.
    queue.Append(resultList);
    if (!queue.empty()) InitPopup(queue.front(), isEffectShow);
}

void PopupCharacterGet::InitPopup(const Shared<BaseObject>& data, bool isEffectShow) {
    // Stays hidden until `AnimationEnd`, so an arrival cannot be dismissed halfway through.
    Hide("Close");
    _curBaseObject = data;
    Node& holder = Find("PositionResult");
    // Removes the figure of an earlier call, as the holder shows one at a time.
    holder.DestroyChildren();
    ObjectRig& rig = ObjectRig::Create(holder);
    Widget& label = Find<Widget>("Label");
    if (const auto hero = data.As<Character>()) {
        const auto design = hero->getDesignData();
        if (const auto grade = Tables().GetDesignCharacterGrade(hero->_grade))
            SetText("Label", GradeName(design->_name, grade->_nameLabel, hero->_enchantLevel));
        rig.Init(design->_rigFolder, design->_rigData, ObjectRig::Animation::idle, label);
        // Kept for `playAni`, which picks the animation by it; the monsters' animation does not
        // need it.
        _jobGrade = hero->getDesignCharacterJob()->_jobGrade;
    } else {
        // Whatever is not a hero is taken to be a monster.
        const auto monster = data.As<Monster>();
        const auto design = TableManager::Get<DesignMonster>().GetMonster(monster->_designId);
        if (const auto grade = Tables().GetMonsterGrade(design->_grade))
            SetText("Label", GradeName(design->_name, grade->_nameLabel, monster->_enchantLevel));
        rig.Init(design->_rigFolder, design->_rigData, design->GetRigSkinName(), ObjectRig::Animation::idle, label);
    }
    rig.SetRenderQValue(kRigRenderQ);
    rig.SetScaleSquare(kFigureSize);
    // `ShowResult` runs by one of two ways: the flourish calls it when it completes, or it is
    // called here at once.
    if (isEffectShow) return Popups().Show<PopupCharacterGetFx>(PopupAnimation::None, false).InitPopup(*this);
    ShowResult();
}

void PopupCharacterGet::ShowResult() {
    const bool isHero = static_cast<bool>(_curBaseObject.As<Character>());
    Delay(kResultDelay, [this, isHero] { isHero ? playAni() : playAniMonster(); });
}

void PopupCharacterGet::playAni() {
    // A job grade of 5 plays "Ani_CharacterGachaResult_5".
    GetNode().GetOrAdd<AnimationSequence>().PlaySequence(Format("Ani_CharacterGachaResult_{0}", _jobGrade),
                                                         [this](Node&) { AnimationEnd(); });
}

void PopupCharacterGet::playAniMonster() {
    GetNode().GetOrAdd<AnimationSequence>().PlaySequence("Ani_MonsterGachaResult", [this](Node&) { AnimationEnd(); });
}

void PopupCharacterGet::AnimationEnd() { Show("Close"); }

void PopupCharacterGet::Message(Button& button) {
    if (button.Name() != "Close") return;
    List<Shared<BaseObject>>& queue = Queue();
    // The front entry is the one on show, so it must go before the queue is tested for a next one.
    // The queue can be empty here when a single arrival was shown directly.
    if (!queue.empty()) queue.RemoveAt(0);
    Close();
    // The next arrival opens while this one closes, always with the flourish.
    if (!queue.empty()) Popups().Show<PopupCharacterGet>(PopupAnimation::None, false).InitPopup(queue.front(), true);
    // Runs after each arrival, not just the last, and does nothing unless that popup is open.
    Popups().IfOpen(&PopupCharacter10GachaResult::LoopOpenGachaScroll);
}

void PopupCharacterGetFx::InitPopup(PopupCharacterGet& popupCharacterGet) {
    _popupCharacterGet = popupCharacterGet;
    Widget& background = Find<Widget>("Background");
    Node& effect = Instantiate("FxData/Character_Get/Prefab_Fx_Character_Get", &GetNode());
    effect.SetName("FxCharacterGet");
    effect.SetScale(kFlourishScale);
    Skeleton& skeleton = effect.Get<Skeleton>();
    // Attached before the animation starts, so that its end is reported.
    skeleton.OnComplete(*this, [this](const std::string& track) { CompleteRig(track); });
    effect.GetOrAdd<RigSoundAttach>();
    skeleton.ClearTrack(0);
    // Played once and not looped, because its completion is what leads on to the result.
    skeleton.SetAnimation(0, "idle", false);
    effect.GetOrAdd<TargetRenderQChanger>().SetTarget(background, 1);
}

// Whichever track completes ends the flourish. The arrival is held by a handle, as it may have
// closed in the meantime.
void PopupCharacterGetFx::CompleteRig(const std::string&) {
    CloseNow();
    if (_popupCharacterGet) _popupCharacterGet->ShowResult();
}
