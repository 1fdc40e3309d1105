/*
 * Shows the monster found in an area and carries out what the player chooses to do with it.
 * InitPopup looks up the design from the area's find, and the Show methods fill the card, the
 * buttons and, for bosses, the remaining time and health. Message maps button names to actions,
 * most of which are passed on to WorldLinks. All methods rely on _world and _designMonster, which
 * InitPopup sets.
 */
#include "features/world/explore/popup_find_monster.h"

#include "design/core/battle/design_attribute.h"
#include "design/core/heroes/lord/design_honor.h"
#include "design/core/monsters/design_monster.h"
#include "design/core/monsters/design_monster_grade.h"
#include "design/feature/world/design_camp.h"
#include "design/table_manager.h"
#include "features/tutorial/tutorial.h"
#include "features/world/honor_gate.h"
#include "features/world/map/world_manager.h"
#include "features/world/world_links.h"
#include "features/world/world_scene.h"
#include "foundation/texts.h"
#include "model/monster.h"
#include "state/currency.h"
#include "state/game_data.h"
#include "state/records/world.h"
#include "ui/cards/cards.h"
#include "ui/cards/tool_tips/tool_tips.h"
#include "ui/common/popup_buy_sell.h"
#include "ui/design_icons.h"
#include "ui/messages/instance_msg.h"
#include "ui/popup/popup_manager.h"

REGISTER_POPUP_WITH(PopupFindMonster, [](PopupFindMonster& popup, const auto& words) {
    // The first word is the id of the area, not of the monster.
    popup.InitPopup(Inventory::Instance().GetWorld(ParseInt(words[0])));
});

void PopupFindMonster::InitPopup(Shared<World> world) {
    _world = std::move(world);
    _designMonster = TableManager::Get<DesignMonster>().GetMonster(_world->_findMonsterId);
    // Without a design nothing is filled in, and Message then answers to "Close" alone.
    if (!_designMonster) return;
    ShowMonster();
    ShowChoices();
    if (_designMonster->_isBoss != MonsterBossType::None) ShowBoss();
    Tutorial::CheckTutorial(TutorialGroup::FindMonster);
}

void PopupFindMonster::ShowMonster() {
    constexpr std::size_t kSkillCount = 5;
    const DesignMonsterData& design = *_designMonster;
    const Shared<Monster> monster = DisplayMonster(design._index, design._enchantLevel);
    monster->setSkillEnchantLevel(List<std::uint8_t>(kSkillCount, design._skillLevel));
    MonsterCard& card = ShowMonsterCard(Find("Monster"), monster, CardType::Monster_Catch,
                                        &BaseCardToolTip::AddAbove<MonsterCardToolTip>(GetNode(), 5));
    card.setChildSkipBattle();
    Shared<MonsterEventData> event;
    Shared<DesignMonsterEventGroupData> eventDesign;
    // The first call fills in the event that the second one reads, so their order matters. The
    // card gets its event mark only if both succeed.
    if (GameData::Instance().GetEventMonsterData(_world->_worldId, event) &&
        Tables().GetMonsterEventGroup(event->_eventId, eventDesign)) {
        card.SetMonsterEvent(eventDesign, true);
    }
    SetText("Name", Tables().String(design._name));
    SetText("Grade", Tables().String(Tables().GetMonsterGrade(design._grade)->_name));
    FillText("Level", design._level);
    SetIcon(*Tables().GetAttribute(design._attribute), Find<Sprite>("Attribute/Icon"));
    const auto camp = Tables().GetCamp(design._camp);
    SetText("Camp", camp ? Tables().String(camp->_name) : "");
}

void PopupFindMonster::ShowChoices() {
    if (_designMonster->_isBoss != MonsterBossType::None) {
        for (const char* choice : {"Greeting", "Flee", "Catch", "Intimacy"}) Hide(choice);
        Show("Boss");
        return;
    }
    // A fallen monster offers Flee where others offer Greeting. Skipping the battle is open from a
    // certain honor grade or after a perfect catch: a grade index of 12 passes a _skipBattle of
    // 10. In that case the separate buttons give way to the AfterSkipButtons group, which holds
    // its own Greeting and Flee.
    const bool isFallen = Tables().CheckMonsterFallenEvent(_designMonster->_index);
    const bool canSkip = HonorGate::PlayerGrade()->_index >= _designMonster->_skipBattle ||
                         GameData::Instance().CheckCatchMonsterPerfect(_designMonster->_index);
    Hide("Boss");
    Show("Catch", !canSkip);
    Show("Greeting", !canSkip && !isFallen);
    Show("Flee", !canSkip && isFallen);
    Show("AfterSkipButtons", canSkip);
    if (canSkip) {
        Show("AfterSkipButtons/Greeting", !isFallen);
        Show("AfterSkipButtons/Flee", isFallen);
    }
    Show("Intimacy");
    SetText("Intimacy/Desc", Tables().GetIntimacyString(Tables().GetIntimacyID(_world->_worldId, _world->_intimacy)));
    ChangeIntimacyValue(_world->_worldId, _world->_intimacy, Find<Label>("Intimacy/Label"),
                        Find<Slider>("Intimacy/Guage"));
}

void PopupFindMonster::ShowBoss() {
    const double minutes = _world->_findMonsterRemain().TotalMinutes();
    // The health in the design is scaled by the battle balance, so the full value has to be worked
    // out the same way before the remaining health is set against it.
    const std::int64_t fullHp = ToInt64(Round(Decimal(_designMonster->_hp) * _designMonster->GetBattleHPBalance()));
    // Less than one minute shows as 0, which also covers a time that has already run out.
    SetText("Boss/Time/Label", Format(Tables().String(Texts::kMinutesLeft), minutes < 1 ? 0 : minutes));
    FillText("Boss/BattlePoint/Label", DisplayMonster(_designMonster->_index)->getAvgStatA());
    // Both values are cast first, since a division of whole numbers would drop the fraction: 600
    // of 1500 gives 0.4 here instead of 0.
    SetValue("Boss/Hp/Slider", static_cast<float>(_world->_findMonsterHp) / static_cast<float>(fullHp));
    FillText("Boss/Hp/Label", _world->_findMonsterHp, fullHp);
}

void PopupFindMonster::Message(Button& button) {
    constexpr int kTextCannotGreet = 52908;
    const std::string& name = button.Name();
    // Handled before the check for a design, so the popup can be closed even when no monster could
    // be shown.
    if (name == "Close") return Leave();
    if (!_designMonster) return;
    if (name == "Catch" || name == "Fight") return Fight();
    if (name == "GiveUp") return OfferGiveUp();
    if (name == "SkipBattle") {
        return GameData::Instance().isMonsterFull() ? ToastTop(Texts::kMonstersFull)
                                                    : WorldLinks::QuickCatch(_world, button);
    }
    if (name == "Greeting") {
        // A monster that gains no intimacy can't be greeted. The popup stays open with its other
        // choices, whereas a greeting that goes through closes it.
        if (_designMonster->_intimacyPlus == 0) return ToastTop(kTextCannotGreet);
        WorldLinks::Greet(*_world);
        Leave();
    } else if (name == "Flee") {
        WorldLinks::Flee(*_world);
        Leave();
    }
}

void PopupFindMonster::Fight() {
    WorldLinks::SaveGreetingRewardItem();
    // Works on a copy, so the list in the design stays as it is. The found monster goes in front
    // of its companions: 301 with friends 302 and 303 gives 301, 302, 303.
    List<int> monsters = _designMonster->_friendMonsterList;
    monsters.insert(monsters.begin(), _designMonster->_index);
    WorldLinks::OpenCatchBattle(_world->_worldId, monsters, _designMonster->_captureBattleSkillList);
}

void PopupFindMonster::OfferGiveUp() {
    // The price is the gold needed for the fight times a configured factor, so 200 gold and a
    // factor of 3 ask for 600. The amount is widened first, which keeps the product in 64 bits.
    const std::int64_t price = ToInt64(_designMonster->_needFightItemList.Get(CurrencyId::kGold)) *
                               Tables().GameConfigInt("BOSS_CALMDOWNVALUE");
    Popups().Show<PopupBuySell>().InitPopup(PopupBuySell::eType::calmdownWorldBoss, price, CurrencyId::kGold);
}

void PopupFindMonster::Leave() {
    // The map's opening effect is scheduled with a short delay before the popup closes. Closing,
    // greeting and fleeing all leave through here, while Fight does not.
    WorldScene::IfMap(&WorldManager::OpenEffectAfter, 0.4f);
    Close();
}
