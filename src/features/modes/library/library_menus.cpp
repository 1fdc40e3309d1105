#include "features/modes/library/library_menus.h"

#include "design/feature/modes/design_library.h"
#include "design/table_manager.h"
#include "features/modes/library/library_scene.h"
#include "features/modes/library_manager.h"
#include "state/currency.h"
#include "ui/hud/auto_currency.h"

REGISTER_COMPONENT(LibraryGlobalMenu);
REGISTER_COMPONENT(LibraryGlobalTop);

void LibraryGlobalMenu::Dispatch(Button& button) {
    // While the reward, a page's clear or a story of the arrival is still to come, no button works.
    const LibraryScene* scene = LibraryScene::Current();
    if (!scene || !scene->GetEffectList().empty()) return;
    SideGlobalMenu::Dispatch(button);
}

bool LibraryGlobalMenu::OwnMessage(Button& button) {
    if (button.Name() != "Close") return false;
    LibraryScene::LeaveForWorld();
    return true;
}

void LibraryGlobalTop::OnCreate() {
    using Currency = AutoCurrency;
    const LibraryManager& library = LibraryManager::Instance();
    const auto book = Tables().GetLibrary(library._libraryId);
    if (book) SetText("Background/Label_Chapter", Tables().String(book->_bookName));
    const auto addCounter = [this](std::string_view place, Currency::eAnchors anchors, Currency::eTime time,
                                   Currency::eTicket ticket, int itemId) {
        Find(place).Add<AutoCurrency>().init(anchors, time, Currency::eBuy::BuyOn, ticket, itemId);
    };
    AutoCurrency::AddPurse(Find("Background"));
    // The countdown to the refill shows only when the book was entered with no points left.
    if (book) {
        addCounter("Background/TicketPosition", Currency::eAnchors::AnchorsOff,
                   library._libraryAPCount() > 0 ? Currency::eTime::TimeOff : Currency::eTime::TimeOn,
                   Currency::eTicket::library, book->_needItemType);
    }
}
