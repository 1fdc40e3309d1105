/*
 * Fills in the requests of the tower, cube, corridor and library modes and files their answers
 * into GameData, Inventory and LibraryManager. The tower requests take their event id from one
 * helper, which also stores it in GameData, so that later requests stay with the same tower. Times
 * come as doubles and are converted before they are stored. Cube and corridor answers are stored
 * first and the scene is loaded again last, because it reads that state while it is built.
 */
#include "features/modes/mode_endpoints.h"

#include "app/scene_director.h"
#include "design/core/items/design_item.h"
#include "design/feature/modes/design_library.h"
#include "design/table_manager.h"
#include "features/modes/cube/dimension_cube_scene.h"
#include "features/modes/library_manager.h"
#include "foundation/option.h"
#include "foundation/texts.h"
#include "foundation/util.h"
#include "state/game_data.h"
#include "state/inventory.h"

namespace {

/// A mode's scene is built from the state once, so new state means building it again.
void ReloadIfShown(std::string_view scene) {
    // An answer that arrives after the player has moved on only updates the state; without this
    // test it would pull the player back into the mode.
    if (SceneDirector::IsScene(scene)) SceneDirector::ChangeScene(scene, SceneDirector::LoadingType::Fade);
}

/// The tower that a request is about: the one shown, or else the season's.
int CurrentTower() {
    // A reference, so the id found below is stored in the account and the next call returns it
    // without a lookup.
    int& eventId = GameData::Instance()._curDimensionEventID;
    if (eventId == 0) eventId = Tables().FindGetDimensionEventSeason();
    return eventId;
}

/// The season is over: back to the map, which says so once, and the answer counts as a success.
bool LeaveEndedSeason(WWWData::STATE result) {
    if (result != WWWData::STATE::STATE_DIMENSION_SEASON_NOT_EXIST) return false;
    GameData::Instance()._lastDimensionFloor = 0;
    // Set before the scene change, so that the message is already waiting when the map comes up.
    GameData::Instance()._worldMapTopInstanceMsg = Texts::kTowerSeasonEnded;
    SceneDirector::Instance().ForceChangeScene("World");
    return true;
}

/// Weekday -> revives bought, when both lists match.
void SetRevives(const List<int>& days, const List<int>& revives) {
    GameData& account = GameData::Instance();
    // Cleared before the sizes are compared, so lists that don't match leave no revives at all,
    // not the old ones. Days {1, 3} with revives {2, 1} give 1 -> 2 and 3 -> 1.
    account._dimensionReviveList.Clear();
    if (days.Count() != revives.Count()) return;
    for (int i = 0; i < days.Count(); ++i) account._dimensionReviveList.Set(days[i], revives[i]);
}

}  // namespace

void WWWGetDimension::Req() {
    _inputParam._dimensionEventID = CurrentTower();
    Endpoint::Req();
}

void WWWGetDimension::OnSuccess() {
    GameData& account = GameData::Instance();
    const GetDimensionPramOutPutData& tower = _outputParam._data;
    // Must run before _dimensionLastLevel is overwritten below. Going from level 2 to 3 forgets
    // the floor; a refresh on the same level keeps it.
    if (account._dimensionLastLevel != tower._level) account._lastDimensionFloor = 0;
    account.dimensionAP = tower._APInfo._apCount;
    account._dimensionAPMax = Tables().GetDesignItem(tower._APInfo._apDesignId)->_automaticsStackCount;
    account._dimensionAPUpdateTime = Util::gettimeof64bit(tower._APInfo._apTimeDouble);
    account._dimensionLastFloor = tower._floor;
    account._dimensionLastLevel = tower._level;
    account._dimensionUpdateTime = Util::gettimeof64bit(tower._updateTimeDouble);
    Log::Normal(Format("GetDimension() - {0}", account._dimensionLastFloor));
    // Needs the update time stored above, and takes the tower from the answer, not from the
    // account.
    account.AddDimensionAPFulTime(Tables().GetDimensionEvent(_outputParam._dimensionEventID),
                                  account._dimensionAPUpdateTime);
}

bool WWWGetDimension::OnFailure(STATE result) { return LeaveEndedSeason(result); }

void WWWGetDimensionFloorList::Req() {
    _inputParam._dimensionEventID = CurrentTower();
    Endpoint::Req();
}

void WWWGetDimensionFloorList::OnSuccess() {
    auto& floors = GameData::Instance()._dimensionFloorList;
    // Emptied first, so that floors missing from the new answer don't linger.
    floors.Clear();
    // A floor listed twice keeps its first entry.
    for (const auto& floor : _outputParam._list) {
        if (!floors.Contains(floor._floor))
            floors.Set(floor._floor, MakeShared<GetDimensionFloorListPramOutPutData>(floor));
    }
}

void WWWGetDimensionGuildList::Req() {
    _inputParam._dimensionEventID = CurrentTower();
    Endpoint::Req();
}

void WWWNextDimensionSeason::Req() {
    _inputParam._dimensionEventID = CurrentTower();
    Endpoint::Req();
}

void WWWNextDimensionSeason::OnSuccess() {
    GameData::Instance()._lastDimensionFloor = 0;
    SceneDirector::ChangeScene("DimensionTower", SceneDirector::LoadingType::Fade);
}

bool WWWNextDimensionSeason::OnFailure(STATE result) { return LeaveEndedSeason(result); }

void WWWReviveDimensionCube::OnSuccess() {
    GameData& account = GameData::Instance();
    Inventory::Instance().changeItemListData(_outputParam._itemList);
    account._dimensionCompleteList = _outputParam._completeList;
    SetRevives(_outputParam._reviveListKey, _outputParam._reviveListValue);
    // Comes last, so that the scene finds the new items and revives in place. The player may have
    // left the cube by now, and then only the state changes.
    if (auto* scene = SceneDirector::GetCurScene<DimensionCubeScene>()) scene->OnRevived(_inputParam._dayOfWeek);
}

void WWWGetDimensionCube::OnSuccess() {
    GameData& account = GameData::Instance();
    account._dimensionCubeAP = _outputParam._cubeAP;
    account._dimensionCompleteList = _outputParam._completeList;
    SetRevives(_outputParam._reviveListKey, _outputParam._reviveListValue);
    account._dimensionCubeCheckTime = Util::gettimeof64bit(_outputParam._lastUpdateTimeDouble);
    account.SetCubeClearInfo(_outputParam._cubeClearInfoList);
    ReloadIfShown("DimensionCube");
}

void WWWGetDimensionEventCube::OnSuccess() {
    GameData& account = GameData::Instance();
    *account._dimensionEventCubeAP = _outputParam._APInfo;
    // Must follow the copy above, which overwrites the whole record, _apTime included.
    account._dimensionEventCubeAP->_apTime = Util::gettimeof64bit(_outputParam._APInfo._apTimeDouble);
    const std::int16_t cleared = _outputParam._lastLevel;
    const std::int16_t played = Option::GetOption(Option::OptionType::DimensionEventCube_Play, cleared);
    account._dimensionEventCubeLastLevel = cleared;
    // A stored level is believed up to one above the cleared one. With 5 cleared, 3 and 6 are
    // kept, while 7 falls back to 5.
    account._dimensionEventCubeLastPlayLevel = played > cleared + 1 ? cleared : played;
    account._dimensionEventCubeCheckTime = Util::gettimeof64bit(_outputParam._lastUpdateTimeDouble);
    ReloadIfShown("DimensionEventCube");
}

void WWWGetCorridor::OnSuccess() {
    GameData::Instance()._corridorCheckTime = Util::gettimeof64bit(_outputParam._lastUpdateTimeDouble);
    GameData::Instance().SetCorridorClearInfo(_outputParam._clearInfoList);
    ReloadIfShown("DimensionCorridor");
}

void WWWGetLibraryStatus::Req() {
    // Sending the same request object twice would otherwise list every book twice.
    _inputParam._libraryIdList.clear();
    for (const auto& book : Tables().GetLibraryList()) _inputParam._libraryIdList.Add(book->_libraryId);
    Endpoint::Req();
}

// The whole list is replaced, so a book missing from the answer loses its status.
void WWWGetLibraryStatus::OnSuccess() { LibraryManager::Instance().SetLibraryStatus(_outputParam._libraryStatusList); }
