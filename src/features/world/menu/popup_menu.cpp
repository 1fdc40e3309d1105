/*
 * Decides which entries of the menu are visible and opens what each one stands for. InitPopup
 * reads the configuration, the player's grade and the collection state, and lays out the two grids
 * whose entries it switches. Message then maps a button's name to a web page or another popup,
 * closing the menu first for some of them.
 */
#include "features/world/menu/popup_menu.h"

#include "app/providers/web_view.h"
#include "design/core/heroes/lord/design_honor.h"
#include "design/table_manager.h"
#include "features/book/popup_book_dungeon.h"
#include "features/collections/collection_func.h"
#include "features/collections/popup_collection.h"
#include "features/world/honor_gate.h"
#include "foundation/texts.h"
#include "foundation/util.h"
#include "net/content/qx_notice.h"
#include "state/union_manager.h"
#include "ui/popup/popup_manager.h"

REGISTER_POPUP(PopupMenu);

namespace {

void ShowPage(std::string_view linkKey) { QXNotice::Show(Tables().GameConfig(linkKey)); }

}  // namespace

// The grade must reach the number in the gate: with "12", index 11 is refused and 12 accepted. A
// gate that is not a number keeps the book shut.
bool PopupMenu::IsFortressBookOpen(int gradeIndex, std::string_view gate) {
    const auto needed = TryParseInt(gate);
    return needed && gradeIndex >= *needed;
}

// Looks at the prefix alone, which covers https as well.
bool PopupMenu::IsWebAddress(std::string_view address) { return address.starts_with("http"); }

void PopupMenu::InitPopup() {
    // Help and Guide test the same keys that Message later opens.
    Show("Grid_Top/Help", IsPageConfigured(Tables().GameConfig("LINK_HELP")));
    Show("Grid_Top/Guide", IsPageConfigured(Tables().GameConfig("LINK_GUIDEMENU")));
    Hide("Grid_Top/Event");
    Find<Grid>("Grid_Top").Reposition();

    const auto grade = HonorGate::PlayerGrade();
    // Without a grade the entry stays hidden.
    Show("Grid_Bottom/FortressBook",
         grade && IsFortressBookOpen(grade->_index, Tables().GameConfig("MENUOPEN_SUPPRESSOR")));
    Find<Grid>("Grid_Bottom").Reposition();

    // These calls only switch the marks on; nothing here turns them off.
    if (CollectionFunc::isRewardExists()) Show("Grid_Bottom2/Collection/New");
    if (CollectionFunc::isEventExists()) Show("Grid_Bottom2/Collection/Event");
}

// Names are tried in order and a match returns, so at most one entry acts; an unknown name does
// nothing.
void PopupMenu::Message(Button& button) {
    const std::string& name = button.Name();
    if (name == "No" || name == "Close") return Close();
    if (name == "Notice") {
        const std::string address = Tables().String(Texts::kCommunityAddress);
        if (IsWebAddress(address)) {
            Popups().Show<PopupEmbeddedWebView>(PopupAnimation::None).InitPopup(address);
        } else {
            QXNotice::Show();
        }
        // Reported whichever way the notice was shown.
        return UnionManager::Instance().SendProgress(UnionCondition::Open_Notice, 0, 1, false);
    }
    if (name == "Event") return ShowPage("LINK_EVENT");
    if (name == "Help") return ShowPage("LINK_HELP");
    if (name == "Guide") return ShowPage("LINK_GUIDEMENU");
    if (name == "Scenario") return Popups().Show(PopupType::BookScenario);
    // These entries close the menu before opening their popup, whereas Scenario above opens
    // without closing it.
    const std::pair<std::string_view, PopupType> closingEntries[]{{"Option", PopupType::Option},
                                                                  {"ItemBook", PopupType::BookItem},
                                                                  {"MonsterBook", PopupType::BookMonster},
                                                                  {"CharacterBook", PopupType::BookCharacter}};
    for (const auto& [entry, type] : closingEntries) {
        if (name != entry) continue;
        Close();
        return Popups().Show(type);
    }
    // Kept out of the table because these popups need an InitPopup call after Show, and the table
    // holds only a type.
    if (name == "DungeonBook" || name == "FortressBook") {
        Close();
        if (name == "DungeonBook") return Popups().Show<PopupBookDungeon>().InitPopup(0, false, false);
        return Popups().Show<PopupBookFortress>().InitPopup(0, false, false);
    }
    if (name == "Collection") {
        Close();
        Popups().Show<PopupCollection>().InitPopup(PopupCollection::eType::eCharacter);
    }
}
