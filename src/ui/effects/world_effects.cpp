#include "ui/effects/world_effects.h"

#include "design/core/heroes/lord/design_title.h"
#include "design/feature/dungeon/design_dungeon.h"
#include "design/feature/dungeon/design_dungeon_grade.h"
#include "design/feature/other_world/design_fort.h"
#include "design/feature/story/design_scenario.h"
#include "design/feature/world/design_world_camp.h"
#include "design/table_manager.h"
#include "features/dungeon/popup_dungeon.h"
#include "features/essence/popup_suppressor.h"
#include "features/tutorial/scenario.h"
#include "features/world/camp/popup_camp_info.h"
#include "features/world/report/popup_search_result.h"
#include "foundation/texts.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "state/records/dungeon.h"
#include "state/records/world_camp.h"
#include "ui/design_icons.h"
#include "ui/motion/animation_sequence.h"
#include "ui/popup/popup_manager.h"

REGISTER_POPUP_WITH(PopupFXCampConstruct, [](auto& popup, const auto& words) {
    const auto camp = MakeShared<WorldCamp>();
    camp->_campId = ParseInt(words[0]);
    popup.InitPopup(camp);
});
REGISTER_POPUP(PopupFXCampDemolish);
REGISTER_POPUP(PopupFXCampUpgrade);
REGISTER_POPUP_WITH(PopupFXCampDiscovery, [](auto& popup, const auto& words) { popup.InitPopup(!words.empty()); });
REGISTER_POPUP_WITH(PopupFXGeneralStoreAppear, [](auto& popup, const auto&) { popup.InitPopup(false); });
// Scripts name the area whose dungeon the event befalls.
constexpr auto kInitWithAreaDungeon = [](auto& popup, const auto& words) {
    const auto area = Inventory::Instance().GetWorld(ParseInt(words.Get(0, "0")));
    popup.InitPopup(area ? area->_dungeonIdx : 0);
};
REGISTER_POPUP_WITH(PopupFXDungeonEventAttacked, kInitWithAreaDungeon);
REGISTER_POPUP_WITH(PopupFXDungeonEventCollapse, kInitWithAreaDungeon);
REGISTER_POPUP_WITH(PopupFXDungeonEventStrike, kInitWithAreaDungeon);
REGISTER_POPUP(PopupFXFallenDungeon);
REGISTER_POPUP(PopupFXSpecialDungeon);
REGISTER_POPUP(PopupFxExpeditionNametag);
REGISTER_POPUP(PopupFXQuickExpedition);
REGISTER_POPUP(PopupFXMonsterCloseness);
REGISTER_POPUP(PopupFXSearchLoading);
REGISTER_POPUP(PopupFXSupplierDefense);
REGISTER_POPUP(PopupFXSuppressorDemolish);
// Scripts name the fortress that fell.
REGISTER_POPUP_WITH(PopupFXFortressNeutralization, [](auto& popup, const auto& words) {
    GameData::Instance()._fortressNeutralizationID = ParseInt(words.Get(0, "0"));
    popup.InitPopup();
});

namespace {

constexpr std::string_view kEffectIcon = "back/IconPosition";
constexpr int kOrdinaryCamp = 1, kGreatCamp = 2;

constexpr int kTextCloserInArea = 53502;
constexpr int kTextIntimacyChange = 53561;
constexpr int kTextDefencesWon = 102657;
constexpr int kTextSuppressorBuilt = 53717;
constexpr int kTextSuppressorDemolished = 53718;
constexpr int kTextFortressFell = 106209;

}  // namespace

void PopupFXCampConstruct::InitPopup(const Shared<WorldCamp>& worldCamp) {
    _worldCamp = worldCamp;
    const auto row = Tables().GetDesignWorldCamp(worldCamp->_campId);
    AnnounceInMiddle(Texts::kBuilt, TextOf(row->_name));
    SetIcon(*row, Find<Sprite>(kEffectIcon));
    Play("Ani_CampBuild");
}

void PopupFXCampConstruct::AnimationEnd() {
    if (_worldCamp->_campGrade == kGreatCamp) Popups().Show<PopupCampInfoEx>().InitPopup(_worldCamp->_worldId);
    if (_worldCamp->_campGrade == kOrdinaryCamp) Popups().Show<PopupCampInfo>().InitPopup(_worldCamp->_worldId);
}

void PopupFXCampDemolish::InitPopup(int campId) {
    const auto row = Tables().GetDesignWorldCamp(campId);
    AnnounceInMiddle(Texts::kDemolished, TextOf(row->_name));
    SetIcon(*row, Find<Sprite>(kEffectIcon));
    if (row->_campGrade == kGreatCamp) Play("Ani_CampDestroy_Highrank");
    if (row->_campGrade == kOrdinaryCamp) Play("Ani_CampDestroy");
}

void PopupFXCampUpgrade::InitPopup(int campId) {
    Announce("Label", Texts::kUpgraded, TextOf(Tables().GetDesignWorldCamp(campId)->_name));
    Play("Ani_Quick_Notice");
}

template <class Other>
void SearchFindEffect<Other>::AnimationEnd() {
    if (_showsOther) return Popups().Show<Other>().InitPopup(false, _outcome);
    if (_outcome) Popups().Show<PopupSearchResult>().InitPopup(*_outcome);
}

template class SearchFindEffect<PopupFXCampDiscovery>;
template class SearchFindEffect<PopupFXGeneralStoreAppear>;

void PopupFXCampDiscovery::InitPopup(bool isGeneralStore, std::optional<SearchOutcome> outcome) {
    _showsOther = isGeneralStore;
    _outcome = std::move(outcome);
    if (const auto row =
            _outcome ? Tables().GetDesignWorldCamp(Inventory::Instance()._findCampBase->_campId) : nullptr) {
        SetIcon(*row, Find<Sprite>(kEffectIcon));
    }
    Play("Ani_CampBuild");
}

void PopupFXGeneralStoreAppear::InitPopup(bool isCampDiscovery, std::optional<SearchOutcome> outcome) {
    _showsOther = isCampDiscovery;
    _outcome = std::move(outcome);
    Play("Ani_GeneralStore_Appear");
}

void DungeonEventEffect::Begin(std::int64_t dungeonIdx, std::string_view clip) {
    _idx = dungeonIdx;
    // The clip comes first, since nothing else would ever close this popup. The dungeon can be gone already (see
    // `AnimationEnd`); the icon's lookup below then throws, the delayed call of the world's queue that opened the
    // popup reports it, and the clip, already started, still ends the popup and calls for the next effect.
    Play(clip);
    SetDungeonIcon(*Tables().GetDungeon(Inventory::Instance().GetDungeon(_idx)->_dungeonId),
                   Find<Sprite>("IconPosition"));
}

void DungeonEventEffect::AnimationEnd() {
    // The dungeon is the player's record, not a design row, and it can be gone by now: the attacked effect's index
    // waits in the account state from the battle's answer until the world's queue plays it at the next entry to the
    // player's world (a return to the title clears it). Closing a dungeon in between, or while the clip plays,
    // removes it from the holdings at once, and so does a dungeon list answered then without it: the return from the
    // battle asks for no such list, but the industry and dungeon actions that ask for it again do.
    // There is no popup to open for it then, and a lookup that threw here would skip the call for the next effect
    // below and stop the world's queue of effects.
    const auto dungeon = Inventory::Instance().GetDungeon(_idx);
    if (!dungeon) return;
    if (Tables().GetDungeon(dungeon->_dungeonId)->_type == DesignDungeonData::Type::Fortress) {
        Popups().Show<PopupDungeonFortress>().InitPopup(_idx, true, PopupDungeon::Tab::State);
    } else {
        Popups().Show<PopupDungeon>().InitPopup(_idx, true, PopupDungeon::Tab::State);
    }
}

void PopupFXDungeonEventAttacked::AnimationEnd() {
    DungeonEventEffect::AnimationEnd();
    NextShowEffect();
}

void DungeonFoundEffect::Begin(int dungeonID, std::string_view clip) {
    constexpr int kFirstMarkedGrade = 2;
    const auto row = Tables().GetDungeon(dungeonID);
    SetIcon(*row, Find<Sprite>("Postion/Icon"));
    SetIcon(*Tables().GetDungeonGrade(row->_dungeonGrade),
            Show("Postion/Grade", row->_dungeonGrade >= kFirstMarkedGrade).Get<Sprite>());
    Play(clip);
}

void PopupFxExpeditionNametag::InitPopup(const std::string& name, int titleId) {
    const auto title = Tables().GetTitle(titleId);
    SetText("Msg", Format(TextOf(Texts::kRealmOf), name));
    SetText("TitleName", title ? TextOf(title->_name) : "");
    Play("Ani_Expedition_Nametag");
}

void PopupFXMonsterCloseness::InitPopup(int worldID, int intimacyID, const std::string& worldName,
                                        const std::string& prevIntimacy, const std::string& intimacy) {
    _worldID = worldID;
    _intimacyID = intimacyID;
    Announce("Label", kTextCloserInArea, worldName);
    Announce("Label2", kTextIntimacyChange, prevIntimacy, intimacy);
    Play("Ani_Town_Monster_Closeness");
}

void PopupFXMonsterCloseness::AnimationEnd() {
    for (const int group : Tables().getScenarioListFromWorldID(0, _worldID)) {
        const auto last = Tables().getScenarioLastStep(group);
        const bool isUnlocked =
            last && last->_type == DesignScenarioData::Type::ChangeIntimacy && last->_intimacyValue <= _intimacyID;
        if (isUnlocked && Scenario::CheckScenario(group, _worldID)) return;
    }
}

void PopupFXSearchLoading::ClosePopup() {
    Find("axis").Add<AnimationSequence>().PlaySequence("Ani_Search_Loading_Out",
                                                       [this](Node&) { Delay(0.1f, &PopupBase::CloseNow); });
}

void PopupFXSupplierDefense::InitPopup(int count) {
    Announce("Label", kTextDefencesWon, count);
    Play("Ani_Quick_Notice");
}

void PopupFXSuppressorDemolish::InitPopup(int worldID) {
    _worldID = worldID;
    AnnounceInMiddle(worldID == -1 ? kTextSuppressorDemolished : kTextSuppressorBuilt);
    Play(worldID == -1 ? "Ani_CampDestroy" : "Ani_CampBuild");
}

void PopupFXSuppressorDemolish::AnimationEnd() {
    if (_worldID != -1) Popups().Show<PopupSuppressor>().InitPopup(_worldID);
}

void PopupFXFortressNeutralization::InitPopup() {
    Play("Ani_Fortress_Neutralization", [this] { ClosePopup(); });
    const auto fort = Tables().getFort(GameData::Instance()._fortressNeutralizationID);
    SetIcon(*fort, Find<Sprite>(kEffectIcon));
    Announce("Label", kTextFortressFell, TextOf(fort->_name));
}

void PopupFXFortressNeutralization::ClosePopup() {
    GameData::Instance()._fortressNeutralizationID = 0;
    NextShowEffect();
    Close();
}
