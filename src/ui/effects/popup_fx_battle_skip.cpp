/*
 * Stands in for a skipped battle with a short scene of the team running. The team comes from two
 * comma-separated lists of indexes, and its members take the numbered slots of the layout in turn.
 * Two animations end the scene separately: the skeleton's completion runs the caller's callback
 * and closes the popup, while the end of the clip on "axis" closes the monster search and presents
 * what was found.
 */
#include "ui/effects/popup_fx_battle_skip.h"

#include "design/core/heroes/design_character.h"
#include "design/core/heroes/design_character_skin.h"
#include "design/core/monsters/design_monster.h"
#include "features/modes/dimension/popup_dimension_tower_skip_reward.h"
#include "features/monsters/popup_monster_get.h"
#include "features/world/report/get_skill_book.h"
#include "foundation/option.h"
#include "foundation/texts.h"
#include "model/character.h"
#include "model/monster.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "state/records/rewards.h"
#include "ui/messages/instance_msg.h"
#include "ui/motion/animation_sequence.h"
#include "ui/popup/popup_manager.h"
#include "ui/rigs/object_rig.h"

// The opener must supply two words, first the hero list and then the monster list.
REGISTER_POPUP_WITH(PopupFxBattleSkip01, [](auto& popup, const auto& words) { popup.InitPopup(words[0], words[1]); });

namespace {

/// What is no index reads as 0, which nobody has.
List<std::int64_t> SavedIndexes(const std::string& list) {
    // A lone "0" means nobody. As an empty list it lets the saved team step in below, which a list
    // holding one 0 would not.
    if (list == "0") return {};
    // "12,,x,7" becomes 12, 0 and 7: the empty piece is dropped and the unreadable one fails its
    // lookup later.
    return Split(list, ',', EmptyPieces::Drop).Map([](const std::string& index) {
        return TryParseLong(index).value_or(0);
    });
}

}  // namespace

void PopupFxBattleSkip01::InitPopup(const std::string& characterList, const std::string& monsterList,
                                    const Shared<BattleDimensionSkipParamOutput>& output) {
    InitPopup(characterList, monsterList,
              [output] { Popups().Show<PopupDimensionTowerSkipReward>().InitPopup(output); });
}

void PopupFxBattleSkip01::InitPopup(const std::string& characterList, const std::string& monsterList,
                                    std::function<void()> del) {
    callback = std::move(del);
    Find<Skeleton>("Fx_Battle_Skip").OnComplete(*this, [this](const std::string&) { CompleteAnimation(); });

    List<std::int64_t> heroes = SavedIndexes(characterList);
    const List<std::int64_t> monsters = SavedIndexes(monsterList);
    // The saved team is used just when both lists are empty; a team of monsters alone gets no
    // heroes added.
    if (heroes.empty() && monsters.empty())
        heroes = SavedIndexes(Option::GetOption(Option::OptionType::BattleCharList, ""));
    for (const std::int64_t idx : heroes) {
        const auto hero = Inventory::Instance().GetCharacterDataOnlyOwner(idx);
        // A hero no longer held is passed over without using up a slot, since `AddRunner` does the
        // counting.
        if (!hero) continue;
        const auto row = hero->getDesignData();
        const auto skin = hero->GetDesignSkin();
        // Folder and data must come from the same source, the skin if there is one and else the
        // hero's row.
        AddRunner(skin ? skin->_rigFolder : row->_rigFolder, skin ? skin->_rigData : row->_rigData, "normal");
    }
    for (const std::int64_t idx : monsters) {
        const auto monster = Inventory::Instance().GetMonsterDataOnlyOwner(idx);
        if (const auto row = monster ? monster->getDesignData() : nullptr)
            AddRunner(row->_rigFolder, row->_rigData, row->GetRigSkinName());
    }
    Find("axis").Add<AnimationSequence>().PlaySequence("Ani_Battle_Skip", [](Node&) { EndAni(); });
}

void PopupFxBattleSkip01::AddRunner(const std::string& folder, const std::string& name, const std::string& skin) {
    constexpr float kRunPace = 2;
    constexpr int kAboveDust = 5;
    // The count rises first, so the first runner takes "Char01". Heroes and monsters share it, and
    // a runner beyond the last slot is not drawn.
    Node* slot = TryFind(Format("axis/Char{0:00}", ++_runnerCount));
    if (!slot) return;
    ObjectRig& rig = ObjectRig::Create(*slot);
    rig.SetFlipX(true);
    rig.SetRunAnimationTimeScale(kRunPace);
    rig.Init(folder, name, skin, ObjectRig::Animation::run, Find<Widget>("RigTarget"));
    rig.SetRenderQValue(kAboveDust);
}

void PopupFxBattleSkip01::CompleteAnimation() {
    // Emptying the callback as it is taken keeps a second completion from running it again.
    if (const auto del = std::exchange(callback, nullptr)) Contain(ClassName(), del);
    Close();
}

void PopupFxBattleSkip01::EndAni() {
    // Without an open search nothing is presented, and the book and the monster ids stay in the
    // account.
    if (!Popups().IsOpenPopup(PopupType::FindMonster)) return;
    Popups().Close(PopupType::FindMonster);
    GameData& account = GameData::Instance();
    // Taking the book out of the account means that it is presented once.
    if (const auto book = std::exchange(account._presentBook, nullptr)) {
        ToastBottom(Texts::kLeftSomethingBehind);
        using enum GetSkillBook::eType;
        // The book is attached to the last message panel, so the toast above has to come first.
        GetSkillBook::Attach(InstanceMsg::Instance().getLastPanel()->GetNode(),
                             book->_isResult ? missCatch : missCatch_failed, book->_rewardItem);
    }
    if (!account._getMonsterIDList.empty()) Popups().Show<PopupMonsterGet>(PopupAnimation::None).InitPopup();
}
