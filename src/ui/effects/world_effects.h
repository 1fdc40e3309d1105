#pragma once

#include "features/world/report/search_outcome.h"
#include "ui/effects/effect_popup.h"

struct WorldCamp;

/// Leads on to the camp's popup.
class PopupFXCampConstruct : public Effect<PopupType::FX_CampConstruct> {
public:
    void InitPopup(const Shared<WorldCamp>& worldCamp);

private:
    void AnimationEnd() override;

    Shared<WorldCamp> _worldCamp;
};

class PopupFXCampDemolish : public Effect<PopupType::FX_CampDemolish> {
public:
    void InitPopup(int campId);
};

class PopupFXCampUpgrade : public Effect<PopupType::FX_CampUpgrade> {
public:
    void InitPopup(int campId);
};

/// A find of an exploration. It leads on to the other find if there was one, and then, given an outcome, to the result.
template <class Other>
class SearchFindEffect : public EffectPopup {
protected:
    void AnimationEnd() override;

    std::optional<SearchOutcome> _outcome;
    bool _showsOther = false;
};

class PopupFXCampDiscovery
    : public Popup<PopupType::FX_CampDiscovery, SearchFindEffect<class PopupFXGeneralStoreAppear>> {
public:
    void InitPopup(bool isGeneralStore, std::optional<SearchOutcome> outcome = {});
};

class PopupFXGeneralStoreAppear
    : public Popup<PopupType::FX_GeneralStore_Appear, SearchFindEffect<PopupFXCampDiscovery>> {
public:
    void InitPopup(bool isCampDiscovery, std::optional<SearchOutcome> outcome = {});
};

/// Something has befallen a dungeon. It leads on to that dungeon's popup.
class DungeonEventEffect : public EffectPopup {
protected:
    void Begin(std::int64_t dungeonIdx, std::string_view clip);
    void AnimationEnd() override;

private:
    std::int64_t _idx = 0;
};

class PopupFXDungeonEventAttacked : public Popup<PopupType::FX_DungeonEvent_Attacked, DungeonEventEffect> {
public:
    void InitPopup(std::int64_t dungeonIdx) { Begin(dungeonIdx, "Ani_DungeonEvent_Attacked"); }

private:
    void AnimationEnd() override;
};

class PopupFXDungeonEventCollapse : public Popup<PopupType::FX_DungeonEvent_Collapse, DungeonEventEffect> {
public:
    void InitPopup(std::int64_t dungeonIdx) { Begin(dungeonIdx, "Ani_DungeonEvent_Collapse"); }
};

class PopupFXDungeonEventStrike : public Popup<PopupType::FX_DungeonEvent_Strike, DungeonEventEffect> {
public:
    void InitPopup(std::int64_t dungeonIdx) { Begin(dungeonIdx, "Ani_DungeonEvent_Strike"); }
};

class DungeonFoundEffect : public EffectPopup {
protected:
    void Begin(int dungeonID, std::string_view clip);
};

class PopupFXFallenDungeon : public Popup<PopupType::FX_Fallen_Dungeon, DungeonFoundEffect> {
public:
    void InitPopup(int dungeonID) { Begin(dungeonID, "Ani_Fallen_Dungeon"); }
};

class PopupFXSpecialDungeon : public Popup<PopupType::FX_Special_Dungeon, DungeonFoundEffect> {
public:
    void InitPopup(int dungeonID) { Begin(dungeonID, "Ani_Special_Dungeon"); }
};

/// Whose world the player has come to.
class PopupFxExpeditionNametag : public Effect<PopupType::Fx_Expedition_Nametag> {
public:
    void InitPopup(const std::string& name, int titleId);
};

class PopupFXQuickExpedition : public Effect<PopupType::FX_QuickExpedition> {
public:
    void InitPopup() { Play("Ani_QuickExpedition"); }
};

/// Leads on to the first story that the new level of intimacy unlocks.
class PopupFXMonsterCloseness : public Effect<PopupType::FX_Monster_Closeness> {
public:
    void InitPopup(int worldID, int intimacyID, const std::string& worldName, const std::string& prevIntimacy,
                   const std::string& intimacy);

private:
    void AnimationEnd() override;

    int _worldID = 0;
    int _intimacyID = 0;
};

/// Stays while the search report waits for its data.
class PopupFXSearchLoading : public Effect<PopupType::FX_Search_Loading> {
public:
    void InitPopup() {}
    void ClosePopup();
};

class PopupFXSupplierDefense : public Effect<PopupType::FX_SupplierDefense> {
public:
    void InitPopup(int count);
};

/// A suppressor has been built in an area, which leads on to its popup, or, for -1, demolished.
class PopupFXSuppressorDemolish : public Effect<PopupType::FX_Suppressor_Demolish> {
public:
    void InitPopup(int worldID);

private:
    void AnimationEnd() override;

    int _worldID = -1;
};

class PopupFXFortressNeutralization : public Effect<PopupType::FX_Fortress_Neutralization> {
public:
    void InitPopup();
    void Message(Button&) override { ClosePopup(); }
    void ClosePopup();
};
