#pragma once

#include "net/web/www_data.h"
#include "ui/cards/card_type.h"
#include "ui/popup/popup_base.h"

class Character;
class CharacterList;
class BaseCardToolTip;
class CheckConsumeSanctumAttend;
class Slider;
class WWWData;
struct NewEssenceData;
struct NewEssenceUser;
struct SanctumData;

/// Chooses the hero that the player places in a sanctum, with the share it would earn.
class SanctumCharacterBase : public PopupBase {
public:
    void UpdateCharacterInfo();
    void Message(Button& button) override;
    void OnCharacterChanged(std::int64_t) override;

    std::int64_t _sanctumIdx = 0;

protected:
    /// How the list opens on the placed hero, and what a long press on a card shows.
    struct ListOptions {
        /// The home world's picker scrolls to the placed hero before it selects them; the other world's selects
        /// them where the list stands.
        bool scrollsToPlaced = false;
        BaseCardToolTip* toolTip = nullptr;
    };
    bool Setup(std::int64_t sanctumIdx, CardType cardType, ListOptions options);
    Shared<NewEssenceUser> Player() const;
    /// The stat that the sanctum asks of the chosen hero, with what its skills add.
    int NeededStat() const;

    virtual Shared<NewEssenceData> Held() const = 0;
    virtual const SanctumData* Design() const = 0;
    /// Draws the labels that the sanctum's kind words differently, and answers the ratio and gain.
    virtual void DrawPreview(int stat) = 0;
    virtual int StatBonus() const { return 0; }
    /// Whether the sanctum may ask for a field stat (mobility, luck, search) besides the management ones; without
    /// them the picker writes the stat lines of a steward alone.
    virtual bool AsksFieldStats() const { return true; }
    virtual void Setting(Button& button) = 0;
    virtual void Deploy(const Shared<Character>& hero, Button* button) = 0;

    void DrawRequirement(int typeText, int stat, int need);
    void DrawGain(bool showsRatio, int ratio, std::int64_t gain);
    void AskWithdraw(bool canWithdraw);

    Shared<NewEssenceData> _newEssenceData;
    Handle<CharacterList> _listScript;
    Shared<Character> _infoCharacter;

private:
    void SelectCharacter(const Shared<BaseObject>& object);
    void UnSelectCard();
};

class PopupEventSanctumCharacter : public Popup<PopupType::EventSanctumCharacter, SanctumCharacterBase> {
public:
    void InitPopupWithEventEssence(std::int64_t sanctumIdx);

private:
    Shared<NewEssenceData> Held() const override;
    const SanctumData* Design() const override;
    void DrawPreview(int stat) override;
    void Setting(Button& button) override;
    void Deploy(const Shared<Character>& hero, Button* button) override;

    bool _isInviteSanctum = false;
};

class PopupSacntumCharacter : public Popup<PopupType::SacntumCharacter, SanctumCharacterBase> {
public:
    void InitPopupWithSanctum(std::int64_t sanctumIdx);
    void Message(Button& button) override;

private:
    Shared<NewEssenceData> Held() const override;
    const SanctumData* Design() const override;
    void DrawPreview(int stat) override;
    int StatBonus() const override;
    bool AsksFieldStats() const override { return false; }
    void Setting(Button& button) override;
    void Deploy(const Shared<Character>& hero, Button* button) override;
};

/// Books further productions for the player's hero in a sanctum.
class SanctumJoinBase : public PopupBase {
public:
    /// From outside, as the auction house's answers do.
    void UpdateCount(int count);
    /// After the server found the sanctum changed: back to one, or closed when no room is left.
    void UpdateSlider();
    void Message(Button& button) override;

    std::int64_t _sanctumIdx = 0;

protected:
    bool Setup(std::int64_t sanctumIdx, bool isAllAtOnce);
    int Room() const;
    void ShowCount();

    virtual Shared<NewEssenceData> Held() const = 0;
    virtual int TotalCount() const = 0;
    virtual void Send(int count) = 0;

    Shared<NewEssenceData> _newEssenceData;
    int _curCount = 1;
    int _maxPlayCount = 0;
    bool _isAllAtOnce = false;

private:
    void ChangeCountSlider(float value);
    void SetCount(int count);
    void Confirm();

    Handle<Slider> _countSlider;
    Handle<CheckConsumeSanctumAttend> _checkConsumeSanctumAttend;
    bool _sliderChangeLock = false;
};

class PopupEventSanctumJoin : public Popup<PopupType::EventSanctumJoin, SanctumJoinBase> {
public:
    void InitPopupWithEventEssence(std::int64_t sanctumIdx);

private:
    Shared<NewEssenceData> Held() const override;
    int TotalCount() const override;
    void Send(int count) override;
};

class PopupSanctumJoin : public Popup<PopupType::SanctumJoin, SanctumJoinBase> {
public:
    void InitPopupWithNewEssence(std::int64_t sanctumIdx);

private:
    Shared<NewEssenceData> Held() const override;
    int TotalCount() const override;
    void Send(int count) override;
};
