#pragma once

#include "design/core/battle/battle_type.h"
#include "ui/popup/popup_base.h"

class ItemCardToolTip;
class SkillCardToolTip;
struct DesignFragmentData;
struct DesignFragmentEventData;
struct DesignLibraryData;
struct DesignLibraryStageData;
struct StoryStage;

/// A stage of the fragment map: its event and time left, the enemy's skills, the entry conditions, the description,
/// the reward, the buffs on sale for its battle and the start. A library page can be shown alike.
class PopupDimensionFragmentInfo : public Popup<PopupType::DimensionFragmentInfo> {
public:
    void InitPopup(bool canStart, int eventId, int stage);
    void InitPopupWithLibrary(bool canStart, int libraryId, int stage);
    void UpdateTime();
    void UpdatePurchaseBuff();
    void SelectPurchaseBuff(Button& button);
    void Message(Button& button) override;

private:
    void OnUpdate() override;
    void ShowStage(const StoryStage& stage, int title, bool canStart);
    List<bool>& Flags() const;
    const StoryStage* Stage() const;

    Shared<DesignFragmentEventData> _designFragmentEvent;
    Shared<DesignFragmentData> _designFragment;
    Shared<DesignLibraryData> _designLibrary;
    Shared<DesignLibraryStageData> _designLibraryStage;
    Handle<Label> _timeLabel;
    Handle<Node> _purchaseBuffForm;
    Handle<SkillCardToolTip> _skillToolTip;
    Handle<ItemCardToolTip> _itemToolTip;
    float _time = 0;
    float _refreshTime = 1;
    bool _initialize = false;
};

/// Confirms the buffs chosen for a stage's battle, with what they cost together. Nothing is paid here: the battle's
/// request carries the choice.
class PopupDimensionFragmentBuffBuy : public Popup<PopupType::DimensionFragmentBuffBuy> {
public:
    void InitPopup(const Shared<DesignFragmentData>& stage);
    void InitPopupWithLibrary(const Shared<DesignLibraryStageData>& stage);
    void Message(Button& button) override;

    struct Price {
        int itemId = 0;
        int amount = 0;
    };
    /// The prices of all chosen buffs in one 32-bit sum, paid in the cost item of the first chosen buff that has one,
    /// whatever the others' own cost items.
    static Price PriceOf(const StoryStage& stage, const List<bool>& flags);

private:
    void ShowBuffs(const StoryStage& stage, const List<bool>& flags);

    Shared<DesignFragmentData> _designFragment;
    Shared<DesignLibraryStageData> _designLibraryStage;
    int _priceItemID = 0;
    int _price = 0;
};

/// Opens the party for a fragment stage (battle type 19) or a library page (21).
void StartStoryStageBattle(const StoryStage& stage, BattleType type);
