/*
 * Turns the room of the hero storage and then of the monster storage down to zero and tries to
 * take a ticket through the bag, the mission check and the mail. All three paths must answer with
 * the toast of the storage that the ticket's unit would go to. The attempts share the singleton
 * inventory and game config, so a case clears the bag first and puts the config back last.
 */
#include "features/items/popup_item_info.h"
#include "features/mail/popup_mail.h"
#include "features/missions/popup_mission.h"
#include "state/inventory.h"
#include "support/game/screens.h"
#include "ui/popup/popup_manager.h"

namespace {

class FullStorage : public ScreenTest {
protected:
    /// The toast that the action brings up, or "".
    static std::string ToastOf(const std::function<void()>& action) {
        // Counting the toasts before and after the action keeps an earlier one from passing as
        // new: the three attempts of a case expect the same words, so a leftover would hide a
        // silent refusal.
        const auto count = [] {
            const Node* toasts = Engine::Instance().SceneRoot().TryFind("InstanceMsg");
            return toasts ? toasts->ChildCount() : 0;
        };
        const auto before = count();
        action();
        return count() > before ? ToastText() : "";
    }
};

Button& ButtonOf(PopupBase& popup, std::string_view name) {
    Button* button =
        popup.GetNode().GetAllInChildren<Button>().Find([&](Button* each) { return each->Name() == name; });
    // Throwing names the missing button in the failure, where a null result would be dereferenced.
    if (!button) throw Error(Format("no button {0}", name));
    return *button;
}

// Every screen that hands out a hero or a monster refuses, when that storage has no room, with its storage's words.
TEST_F(FullStorage, EachScreenThatHandsOutUnitsSaysWhichStorageIsFull) {
    const struct {
        int ticket;
        const char* storage;
        const char* toast;
    } cases[] = {{6018, "INVENTORY_DEFAULT", "Your hero quarters are full. Make room first."},
                 {6019, "MONSTERINVENTORY_DEFAULT", "Your monster pens are full. Make room first."}};
    for (const auto& [ticket, storage, toast] : cases) {
        const std::string size = Tables().GameConfig(storage);
        SetGameConfig(storage, "0");
        Inventory::Instance().Clear();
        auto item = MakeShared<Item>();
        item->_idx = 1;
        item->_designId = ticket;
        item->_count = 1;
        // The ticket is the bag's only item, so "Use" has nothing else to act on.
        Inventory::Instance().AddItem(item);

        auto& info = Popups().Show<PopupItemInfo>();
        info.InitPopup(false);
        Settle();
        EXPECT_EQ(ToastOf([&] { info.Message(ButtonOf(info, "Use")); }), toast) << "item info " << ticket;
        Popups().CloseAllPopup();
        Settle();

        EXPECT_EQ(ToastOf([&] { EXPECT_FALSE(PopupMission::HasRoomFor(ticket, 1)); }), toast) << "mission " << ticket;

        auto entry = MakeShared<Storage>();
        entry->_idx = 1;
        entry->_itemId = ticket;
        entry->_count = 1;
        auto& mail = Popups().Show<PopupMail>();
        EXPECT_EQ(ToastOf([&] { mail.checkRequest({entry}, nullptr); }), toast) << "mail " << ticket;
        Popups().CloseAllPopup();
        Settle();
        SetGameConfig(storage, size);
    }
}

}  // namespace
