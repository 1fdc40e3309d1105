/*
 * Writes the server's answers about a fragment event into the account and then refreshes whatever
 * shows them. `GameData` changes first, because an open `PopupArtifact` looks its record up there
 * again when it redraws. Tiles are reached through the current fragment scene, so an answer that
 * arrives elsewhere still updates the account and just skips the map. Entering an event also
 * settles the point maximum and the stage to focus.
 */
#include "features/modes/fragment/fragment_endpoints.h"

#include "design/core/battle/design_artifact.h"
#include "design/core/items/design_item.h"
#include "design/feature/modes/design_fragment_event.h"
#include "design/table_manager.h"
#include "features/heroes/popup_character_info.h"
#include "features/modes/fragment/dimension_fragment_map.h"
#include "features/modes/fragment/dimension_fragment_scene.h"
#include "features/modes/fragment/popup_artifact.h"
#include "features/modes/mode_endpoints.h"
#include "foundation/option.h"
#include "foundation/util.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "ui/messages/instance_msg.h"
#include "ui/popup/popup_manager.h"

namespace {

constexpr int kTextArtifactCleared = 102817;

/// The tile that holds the artifact, in the fragment scene.
CompDimensionFragmentTile* TileOf(std::int64_t artifactIdx) {
    // There is no map outside the fragment scene, so callers must be ready for null.
    auto* map = DimensionFragmentScene::Map();
    return map ? map->FindCompTileFromArtifact(artifactIdx) : nullptr;
}

}  // namespace

// Event 7 gives `DimensionFragment_7`, so each event remembers its own stage.
std::string FragmentAnswers::FocusSetting(int eventId) { return Format("{0}_{1}", "DimensionFragment", eventId); }

// Copies into the record that the account already holds instead of replacing the object. `_apTime`
// is derived here from the raw `_apTimeDouble`, so the two stay in step.
void FragmentAnswers::TakePoints(const DimensionAPInfo& points) {
    DimensionAPInfo& held = *GameData::Instance()._dimensionFragmentAP;
    held._apDesignId = points._apDesignId;
    held._apCount = points._apCount;
    held._apTimeDouble = points._apTimeDouble;
    held._apTime = Util::gettimeof64bit(points._apTimeDouble);
}

void WWWGetDimensionFragment::Req() {
    // The event must be set in the account before the request goes out.
    _inputParam._fragmentEventID = GameData::Instance()._dimensionFragmentEventID;
    Endpoint::Req();
}

void WWWGetDimensionFragment::OnSuccess() {
    GameData& account = GameData::Instance();
    const auto& answer = _outputParam;
    FragmentAnswers::TakePoints(answer._APInfo);
    // The maximum comes from the item that stands for the points; without a row for it, the
    // maximum is 0.
    const auto ticket = Tables().GetDesignItem(answer._APInfo._apDesignId);
    account._dimensionFragmentAPMax = ticket ? ticket->_automaticsStackCount : 0;
    // Stages of an event entered earlier must not mix with these.
    account._dimensionFragmentInfo.Clear();
    // A stage listed twice keeps its first row.
    for (const auto& stage : answer._stageList) {
        if (!account._dimensionFragmentInfo.Contains(stage._stage))
            account._dimensionFragmentInfo.Set(stage._stage, MakeShared<GetDimensionFragmentPramOutPutData>(stage));
    }
    account.SetArtifact(answer._artifactList);
    // Stage 1 is the default. It also wins when at most one stage is held or the saved number is
    // below 1: a saved 4 with one stage held becomes 1.
    std::int16_t focus = Option::GetOption(FragmentAnswers::FocusSetting(answer._fragmentEventID), std::int16_t{1});
    if (account._dimensionFragmentInfo.Count() <= 1 || focus < 1) focus = 1;
    account._focusDimensionFragmentStage = focus;
    // Needs the `_apTime` that `TakePoints` set above.
    if (const auto event = Tables().GetFragmentEvent(answer._fragmentEventID))
        account.AddFragmentAPFulTime(event, account._dimensionFragmentAP->_apTime);
}

void WWWGetArtifact::Req() {
    for (const auto& event : Tables().GetFragmentEventList()) _inputParam._fragmentEventIDList.Add(event->_eventID);
    Endpoint::Req();
}

void WWWGetArtifact::OnSuccess() {
    GameData& account = GameData::Instance();
    // Emptied first, so that an artifact absent from the answer does not stay behind.
    account._artifactInfo.Clear();
    account.SetArtifact(_outputParam._artifactList);
}

void WWWCalcArtifact::Req() {
    // Asks about the artifacts that the account holds, by their keys.
    _inputParam._artifactIdxList = GameData::Instance()._artifactInfo.Keys();
    Endpoint::Req();
}

void WWWCalcArtifact::OnSuccess() {
    // Stored before the redraws, since the popup reads the record from the account.
    GameData::Instance().SetArtifact(_outputParam._artifactList);
    Popups().IfOpen(&PopupArtifact::UpdateArtifactInfo);
    for (const auto& artifact : _outputParam._artifactList) {
        if (auto* tile = TileOf(artifact._idx)) tile->UpdateArtifact();
    }
}

void WWWDeployArtifact::OnSuccess() {
    const auto& answer = _outputParam;
    FragmentAnswers::TakePoints(answer._APInfo);
    GameData::Instance().SetArtifact(answer._artifactData);
    // The choice of heroes is finished, so it closes, while the artifact's own popup stays open
    // and shows the new crew.
    Popups().Close(PopupType::ArtifactCharacter);
    Popups().IfOpen(&PopupArtifact::UpdateArtifactInfo);
    if (auto* heroes = Popups().GetPopupScript<PopupCharacterInfo>()) heroes->OnPostsChanged();
    if (auto* tile = TileOf(answer._artifactIdx)) tile->UpdateArtifact();
    if (answer._isDestroy) ToastTop(kTextArtifactCleared);
}

void WWWGetArtifactProduction::OnSuccess() {
    const auto& answer = _outputParam;
    Inventory::Instance().changeItemListData(answer._itemList);
    GameData::Instance().SetArtifact(answer._artifact);
    if (auto* tile = TileOf(answer._artifact._idx)) {
        tile->UpdateArtifact();
        // The tile shows what was collected under the artifact's item type, which comes from the
        // design row; without a row this step is left out.
        if (const auto design = Tables().GetArtifact(answer._artifact._artifactId))
            tile->AddNewEssenceProduction(design->_itemType, answer._getResource);
    }
    if (answer._isDestroy) ToastTop(kTextArtifactCleared);
}

// Sends the artifact's crew again without the hero `leaving`. Those who stay are numbered anew
// from 1: if the hero of slot 1 leaves, the one of slot 2 is sent as slot 1.
void SendDeployArtifactWithout(const ArtifactParamOutPutData& artifact, std::int64_t leaving, Button* button) {
    SendRequest<WWWDeployArtifact>(
        [&](DeployArtifactParamInput& input) {
            input._artifactIdx = artifact._idx;
            for (const auto& hero : artifact._characterDataList) {
                if (hero._charIdx == leaving) continue;
                auto& stays = input._characterDataList.emplace_back(hero);
                // Counted after the entry was added, so the first one gets 1.
                stays._slotNum = static_cast<std::int16_t>(input._characterDataList.Count());
            }
        },
        button);
}
