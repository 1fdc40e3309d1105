#pragma once

#include "state/records/world_camp.h"
#include "ui/popup/popup_base.h"

/// What the popups of a camp and of a camp base share.
class CampInfoPopup : public PopupBase {
public:
    void InitPopup(int worldId);
    /// Does nothing when the area holds no camp.
    void UpdatePopup();
    void Message(Button& button) override;
    void OnCharacterChanged(std::int64_t) override { UpdatePopup(); }

protected:
    virtual int HeroesNeeded() const = 0;
    virtual void UpdateStaff() = 0;
    /// Shows the hero of a slot under `holder`, as the way to change it.
    void ShowHeroSlot(Node& holder, int slot);

    int _worldId = 0;
    Shared<WorldCamp> _worldCamp;

private:
    void UpdateRemainExplore(std::int64_t startTurn);
    void AskToDemolish();
};

class PopupCampInfo : public Popup<PopupType::CampInfo, CampInfoPopup> {
    int HeroesNeeded() const override { return 1; }
    void UpdateStaff() override { ShowHeroSlot(Find("CharacterCard"), 0); }
};

/// A camp base, with its defenders and its battle skills.
class PopupCampInfoEx : public Popup<PopupType::CampInfoEx, CampInfoPopup> {
public:
    void UpdateBuffIcon();
    void Message(Button& button) override;

private:
    int HeroesNeeded() const override { return WorldCamp::_charCount; }
    void UpdateStaff() override;
};

struct DesignWorldCampLevelData;

/// Compares a camp's level with the next. The server offers no way to raise it, so nothing leads here.
class PopupCampUpgrade : public Popup<PopupType::CampUpgrade> {
public:
    void InitPopup(const Shared<WorldCamp>& camp);
    void Message(Button& button) override;

private:
    void SetCampInfo(std::string_view labels, const DesignWorldCampLevelData& level);
};
