#pragma once

#include "app/scene_base.h"
#include "design/feature/story/tutorial_group.h"
#include "ui/effects/effect_queue.h"

class GlobalFriendMenu;
class GlobalMenu;
class GlobalTop;
class WorldManager;

/// The map of the player's realm or, during a visit, of another player's. Answers refresh it through the `If…` calls,
/// which do nothing in any other scene: `WorldScene::IfMap(&WorldManager::UpdateWorldState, worldId)`.
class WorldScene : public SceneBase {
public:
    /// What happened elsewhere, to be shown on arrival.
    enum class ShowEffect {
        GetMonster,
        MissMonster,
        OccupyDungeon,
        HonorChange,
        RankChange,
        DungeonEvent_Attacked,
        BattleLose_Tutorial,
        MissionQuickNotice,
        OccupyEssence,
        SupplierQuickNotice,
        Industry_Tutorial,
        CharacterUpgrade_Tutorial,
        CharacterPromotion2_Tutorial,
        PVP_Open,
        PVP_Popup,
        World_OpenRegion,
        Union,
        UnionQuickNotice,
        Camp,
        CoercionCancelOccupyDungeon,
        BattleSkip,
        Suppressor_Tutorial,
        CollectionQuickNotice,
        TitleQuickNotice,
        RaidScenario_ID19_Ignore_newUser,
        OtherCampBase_Reward,
        BuyNpc,
        ShowMultiWorld,
        EndNotiPremiumService,
    };

    static constexpr int kEveryArea = -1;
    /// Areas outside it rest.
    static constexpr Rect _worldTriggerBounds = Rect::Around({}, {kScreenWidth + 200, kScreenHeight + 200});

    // Each is null in any other scene.
    static WorldScene* Current();
    static WorldManager* Map() { return Current() ? Current()->GetWorldManager() : nullptr; }
    static GlobalMenu* Menu();
    static GlobalTop* Top();

    template <class Method, class... Arguments>
    static void IfCurrent(Method method, Arguments&&... arguments) {
        CallIf(Current(), method, std::forward<Arguments>(arguments)...);
    }
    template <class Method, class... Arguments>
    static void IfMap(Method method, Arguments&&... arguments) {
        CallIf(Map(), method, std::forward<Arguments>(arguments)...);
    }
    template <class Method, class... Arguments>
    static void IfMenu(Method method, Arguments&&... arguments) {
        CallIf(Menu(), method, std::forward<Arguments>(arguments)...);
    }
    template <class Method, class... Arguments>
    static void IfTop(Method method, Arguments&&... arguments) {
        CallIf(Top(), method, std::forward<Arguments>(arguments)...);
    }

    /// Redraws the areas that a hero explores, after its stats have changed; 0 stands for every hero.
    static void SearchWorldChange(std::int64_t charIdx);
    /// Looks for new arrival effects in a moment.
    static void CheckShowEffect();

    void InitScene() override;
    void EnterScene() override;
    void ExitScene() override;
    void ApplicationQuit() override { SaveWorldScale(); }
    bool AndroidBackButton() override;
    /// Only the way back of a visit, into the change that its menu makes; at home the key asks whether to quit.
    bool BackKeyFadesIntoChain() const override;

    WorldManager* GetWorldManager() const;
    DateTime EnterTime() const { return _enterTime; }

    void UpdateTopInfo();
    void UpdateMoneyInfo() override { UpdateTopInfo(); }
    void CheckDungeonEvent();
    void CheckGeneralStore();
    void CheckCamp();
    void CheckNewUnion() override;
    void CheckNewStorage() override;
    void CheckNewIndustryPoint();
    void UpdateMissionIconNew() override;
    void UpdateTitleNew() override;
    void UpdateCollection() override;
    void HideHonorSubMenu() override;
    void UpdateEssenceCount();
    void UpdateNewEvent();
    void UpdateOtherWorldNew();
    void UpdateMultiworldEvent();
    void ShowGlobalMenu(bool isShow);
    /// Starts the first tutorial, and shows the hints that lead to the next ones.
    void CheckTutorial();

    // The arrival effects play one at a time, first in, first out.
    void CheckEffect();
    void NextShowEffect() override;
    void AddEffect(ShowEffect effect) { _effects.Add(effect); }
    void AddEffectTop_GetMonster();
    const List<ShowEffect>& GetEffectList() const { return _effects.Effects(); }

private:
    template <class Target, class Method, class... Arguments>
    static void CallIf(Target* target, Method method, Arguments&&... arguments) {
        if (target) (target->*method)(std::forward<Arguments>(arguments)...);
    }

    void OnUpdate() override;
    void ReturnFromVisit();
    void EnterOwnWorld();
    /// A series of test battles is running: its set-up comes back for the next run.
    void ResumeBattleTest();
    void RefreshStaleLists();
    void PollServer();
    void CheckEssence();
    void ShowFirstWorld();
    void SaveWorldScale() const;

    void QueueUnlockedTutorials();
    void BindEffects();
    void PlayEffect(ShowEffect effect);
    void PlayEffectTutorial(TutorialGroup group);
    void PlayMissMonster();
    void PlayCancelledOccupation();
    void CheckEndNotiPremiumService();

    EffectQueue<ShowEffect> _effects;
    Handle<WorldManager> _worldManager;
    Handle<GlobalMenu> _globalMenu;
    Handle<GlobalTop> _globalTop;
    Handle<GlobalFriendMenu> _globalFriendMenu;
    DateTime _enterTime;
    // Seconds since the last look at the notices, the essences and the raid schedule.
    float _noticeTime = 0;
    float _essenceTime = 0;
    float _raidTime = 500;
};
