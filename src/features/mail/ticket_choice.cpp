/*
 * Runs a grid of designs from which one is chosen, while subclasses supply the cards, the details
 * and the names of the buttons. ShowCandidates stores the list, builds the rows through UpdateList
 * and then selects the first entry. Each selection sets the chosen id, refills the rows so that
 * their highlight follows it, and shows the details. Message closes the popup, claims the chosen
 * id or passes the press to the subclass.
 */
#include "features/mail/ticket_choice.h"

#include "design/core/items/design_item.h"
#include "design/table_manager.h"
#include "ui/cards/base_card.h"
#include "ui/messages/instance_msg.h"
#include "ui/util_lists.h"

void TicketChoice::Open(const Shared<Storage>& storage, Button* button) { Keep(storage, button); }

// No mailbox entry is kept here, so the flag must be set for Message to close on the claim button
// instead of sending a claim.
void TicketChoice::OpenPreview(int ticketId) {
    constexpr int kTextPreviewTitle = 64055;
    constexpr int kTextPreviewClose = 64056;
    _isPreview = true;
    _designItem = Tables().GetDesignItem(ticketId);
    SetText("Title", Tables().String(kTextPreviewTitle));
    SetText(Format("{0}/{1}", InfoName(), ClaimName()), Tables().String(kTextPreviewClose));
}

int TicketChoice::RowCount() const {
    const int perRow = CardsPerRow();
    return std::max((_viewList.Count() + perRow - 1) / perRow, 1);
}

void TicketChoice::ShowCandidates(List<int> designIds, float firstSelectDelay) {
    _viewList = std::move(designIds);
    // Cleared before the rows are built, because UpdateList highlights the card that matches this
    // id.
    if (!KeepsChoiceOverRebuild()) _selectedId = 0;
    Util::SetupWrapContentItem(
        Find<ScrollView>("ScrollView"), *FindAsset<Layout>(std::string(RowLayout())), RowCount(),
        [this](Node& row, int wrapIndex, int realIndex) { UpdateList(row, wrapIndex, realIndex); });
    // Reads the list when it runs, not when it is scheduled, so after a delay it selects from
    // whatever list is then in place.
    const auto selectFirst = [this] {
        if (_viewList.empty()) return;
        // Finds the card by the names that UpdateList gives to rows and cells. If it is not there,
        // the design is still selected, without scrolling.
        const Node* row = Find("ScrollView/Col").TryFind("0");
        const Node* card = row ? row->TryFind("Grid/0") : nullptr;
        if (!card) return Select(_viewList[0]);
        SelectCard(_viewList[0], *card);
    };
    if (firstSelectDelay > 0) return Delay(firstSelectDelay, selectFirst);
    selectFirst();
}

void TicketChoice::UpdateList(Node& row, int, int realIndex) {
    const int index = std::abs(realIndex);
    row.SetName(std::to_string(index));
    const auto cells = row.Find("Grid").Children();
    for (int k = 0; k < cells.Count(); ++k) {
        // Uses the cells of the layout while RowCount uses CardsPerRow, so both must agree: with 4
        // a row, row 2, cell 1 is position 9.
        const int position = index * cells.Count() + k;
        Node& cell = *cells[k];
        cell.SetName(std::to_string(position));
        cell.SetActive(position < _viewList.Count());
        if (position >= _viewList.Count()) continue;
        const int designId = _viewList[position];
        ShowCard(cell, designId);
        for (Node* child : cell.Children()) {
            if (auto* card = child->TryGet<BaseCard>()) {
                card->Select(designId == _selectedId);
                // The handler holds the design id by value, so a press selects the design this
                // card was filled with.
                card->_btn->onClick.Set(this,
                                        [this, designId](Button& pressed) { SelectCard(designId, pressed.GetNode()); });
            }
        }
    }
}

void TicketChoice::Select(int designId) {
    // Set before the refill, which compares each card with it.
    _selectedId = designId;
    Util::UpdateWrapContentItem(
        Find<ScrollView>("ScrollView"), RowCount(),
        [this](Node& row, int wrapIndex, int realIndex) { UpdateList(row, wrapIndex, realIndex); });
    if (designId > 0) ShowInfo(designId);
}

void TicketChoice::SelectCard(int designId, const Node& card) {
    Select(designId);
    if (ScrollsToChoice()) Util::MoveScrollView(Find<ScrollView>("ScrollView"), card);
}

void TicketChoice::ShowSortButtons(bool gradeAscending, std::string_view otherName, bool otherAscending) {
    const auto paint = [this](std::string_view name, bool isAscending, std::string_view colour) {
        SetSprite(Format("{0}/Arrow", name), isAscending ? "tri-up" : "tri");
        Button& button = Find<Button>(name);
        button.SetNormalSprite(colour);
        button.SetStateSprites(colour, colour);
    };
    paint("Grade", gradeAscending, "subbt01-yellow");
    paint(otherName, otherAscending, "subbt01-gray");
}

void TicketChoice::Message(Button& button) {
    const std::string& name = button.Name();
    if (name == "Close" || name == "CloseBtn") return Close();
    if (name != ClaimName()) return OnOtherButton(button);
    // Tested before the check for a choice, so a preview closes even when nothing is selected.
    if (_isPreview) return Close();
    if (_selectedId == 0) return ToastTop(NothingChosenText());
    ClaimDesign(_selectedId);
}
