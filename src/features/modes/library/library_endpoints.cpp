/*
 * Stores the answers of three library requests in LibraryManager and then updates the popups that
 * show them. The order inside each OnSuccess matters, since popups opened or refreshed there come
 * after the state they depend on.
 */
#include "features/modes/library/library_endpoints.h"

#include "design/core/items/design_item.h"
#include "design/feature/modes/design_library.h"
#include "design/table_manager.h"
#include "features/mail/mailbox_endpoints.h"
#include "features/modes/library/popup_library_entrance.h"
#include "features/modes/library/popup_library_rewards.h"
#include "features/modes/library_manager.h"
#include "features/world/map/world_manager.h"
#include "features/world/world_scene.h"
#include "foundation/option.h"
#include "foundation/util.h"
#include "state/inventory.h"
#include "ui/popup/popup_manager.h"

void WWWGetLibrary::Req() {
    // The book always comes from LibraryManager, so its _libraryId must be set before the request;
    // a value put in the input by a caller is overwritten.
    _inputParam._libraryId = LibraryManager::Instance()._libraryId;
    Endpoint::Req();
}

void WWWGetLibrary::OnSuccess() {
    LibraryManager& library = LibraryManager::Instance();
    const GetLibraryParamOutput& answer = _outputParam;
    library._libraryAP = answer._APInfo;
    // Follows the copy above, which would otherwise overwrite the converted time.
    library._libraryAP._apTime = Util::gettimeof64bit(answer._APInfo._apTimeDouble);
    const auto point = Tables().GetDesignItem(answer._APInfo._apDesignId);
    library._libraryAPMax = point ? point->_automaticsStackCount : 0;
    // Drops the pages of the book entered before, as TryAdd would keep them.
    library._libraryInfo.Clear();
    // A page listed twice counts once; the first stands.
    for (const auto& page : answer._stageList) library._libraryInfo.TryAdd(page._stage, page);
    library.UpdateSelectLibrary(answer._libraryId);
    const std::int16_t remembered = Option::GetOption(Format("{0}_{1}", "Library", answer._libraryId), std::int16_t{1});
    // Book 3 is remembered under "Library_3". A remembered page 4 is focused only if the answer
    // lists at least two pages; otherwise page 1 is.
    library._focusLibraryStage = library._libraryInfo.Count() <= 1 || remembered < 1 ? std::int16_t{1} : remembered;
    if (const auto book = Tables().GetLibrary(answer._libraryId))
        library.AddAPFulTime(*book, library._libraryAP._apTime);
}

void WWWOpenLibrary::OnSuccess() {
    const LibraryStatusData& status = _outputParam._libraryData;
    LibraryManager::Instance().AddLibraryStatus(status);
    // An entrance already on screen is updated in place rather than opened again.
    if (auto* entrance = Popups().GetPopupScript<PopupLibraryEntrance>()) {
        entrance->UnlockLibrary(status._libraryId);
    } else {
        Popups().Show<PopupLibraryEntrance>().InitPopup();
    }
    WorldScene::IfMap(&WorldManager::UpdateLibraryState);
}

void WWWGetLibraryReward::OnSuccess() {
    LibraryManager& library = LibraryManager::Instance();
    Inventory::Instance().changeItemListData(_outputParam._itemList);
    library._libraryClearRewardList = _outputParam._rewardList;
    library.AddLibraryStatus(_outputParam._libraryStatusData);
    Popups().Show<PopupLibraryRewardGet>().InitPopup(true);
    // The list only carries the rewards to the popup, so it is emptied once InitPopup has run.
    library._libraryClearRewardList.clear();
    Popups().IfOpen(&PopupLibraryEntrance::UpdateCardList, true);
    SendRequest<WWWGetStorageCount>();
}
