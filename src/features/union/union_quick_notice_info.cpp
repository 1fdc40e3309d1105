/*
 * Fills a quick notice with the text and icon of one union, and leads from its button to the list
 * of established unions.
 */
#include "features/union/union_quick_notice_info.h"

#include "design/table_manager.h"
#include "features/union/union_popups.h"
#include "state/records/quick_notices.h"
#include "ui/design_icons.h"
#include "ui/popup/popup_manager.h"

void UnionQuickNoticeInfo::InitInfo(int type, int unionId) {
    constexpr int kTextShown = 90308, kTextCanEstablish = 90309;
    // A type that is neither of the two leaves the label's text untouched.
    if (type == UnionQuickNoticeData::kCanEstablish) SetText("Root/Desc", Tables().String(kTextCanEstablish));
    if (type == UnionQuickNoticeData::kShown) SetText("Root/Desc", Tables().String(kTextShown));
    if (const auto design = Tables().GetDesignUnion(unionId)) SetIcon(*design, Find<Sprite>("Root/UnionIcon"));
    QuickNoticeCard::InitInfo();
}

void UnionQuickNoticeInfo::Message(Button& button) {
    if (button.Name() == "GotoUnion") {
        ClosePopup();
        return Popups().Show<PopupUnion_New>().InitPopup();
    }
    // Buttons other than this card's own are left to the base class.
    QuickNoticeCard::Message(button);
}
