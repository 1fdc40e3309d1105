/*
 * Answers the buttons of the warnings shown before a quick or a repeated expedition. "Yes" stores
 * the mark and then calls the subclass's Proceed, which hands over to the world menu or the battle
 * result with a null button.
 */
#include "features/world/expedition/expedition_warnings.h"

#include "features/world/expedition/popup_expedition_battle_result.h"
#include "features/world/menu/global_menu.h"
#include "features/world/world_scene.h"
#include "ui/popup/popup_manager.h"

REGISTER_POPUP(PopupExpeditionQuickWarning);
REGISTER_POPUP(PopupExpeditionAgainWarning);

void ExpeditionWarning::Message(Button& button) {
    Node& mark = Find("Check/On");
    if (button.Name() == "No" || button.Name() == "Close") Close();
    if (button.Name() == "Check") mark.SetActive(!mark.IsActive());
    if (button.Name() == "Yes") {
        // Stored on "Yes" alone, so leaving by "No" or "Close" drops a changed mark.
        Option::SetOption(Setting(), mark.IsActive() ? 1 : 0);
        Proceed();
    }
}

void PopupExpeditionQuickWarning::Proceed() { WorldScene::IfMenu(&GlobalMenu::OnExpeditionQuick, nullptr); }

void PopupExpeditionAgainWarning::Proceed() {
    Popups().IfOpen(&PopupExpeditionBattleResult::OnExpeditionAgain, nullptr);
}
