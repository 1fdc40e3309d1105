#pragma once

#include "features/mail/popup_mail_choices.h"

/// A ticket's offer as a grid of designs, of which the player picks one to claim through the mailbox, or only looks
/// at them in a preview. The hero, monster and equipment tickets differ in their cards, filters and details.
class TicketChoice : public MailChoice {
public:
    void Message(Button& button) override;

protected:
    /// Claim mode, for a mailbox entry; preview mode, for a ticket's design alone.
    void Open(const Shared<Storage>& storage, Button* button);
    void OpenPreview(int ticketId);
    /// Shows the candidates again, from the first row, and selects the first of them, at once or after a delay.
    void ShowCandidates(List<int> designIds, float firstSelectDelay = 0);
    void Select(int designId);
    /// Selects the design of a card of the list, and scrolls the list to the card where the box does.
    void SelectCard(int designId, const Node& card);
    /// The sort buttons' arrows and colours. Grade is the order in force, so its button is lit; the other order's
    /// button is never chosen, and stays grey beside it, doing nothing when pressed.
    void ShowSortButtons(bool gradeAscending, std::string_view otherName, bool otherAscending);

    virtual std::string_view RowLayout() const = 0;
    virtual int CardsPerRow() const = 0;
    virtual void ShowCard(Node& cell, int designId) = 0;
    virtual void ShowInfo(int designId) = 0;
    /// The panel of details, which holds the claim button. It stays shown when nothing is offered, so that the claim
    /// can say that nothing was chosen.
    virtual std::string_view InfoName() const { return "Info"; }
    /// Whether a new list keeps the choice until the first selection replaces it. The item and monster boxes clear it
    /// with every new filter or order; the hero box only forgets its cards, so a filter without heroes keeps it.
    virtual bool KeepsChoiceOverRebuild() const { return false; }
    /// Whether a chosen card, the first one after each new list included, is scrolled to: the item and monster boxes
    /// bring it to the middle of the list, the hero box leaves its list where it is.
    virtual bool ScrollsToChoice() const { return true; }
    /// A press of a button other than choosing and closing: a filter or an order.
    virtual void OnOtherButton(Button& button) {}
    virtual std::string_view ClaimName() const = 0;
    virtual int NothingChosenText() const = 0;

    bool _isPreview = false;
    int _selectedId = 0;
    List<int> _viewList;

private:
    void UpdateList(Node& row, int wrapIndex, int realIndex);
    int RowCount() const;
};
