#pragma once

#include "features/mail/ticket_choice.h"

/// Exchanges a ticket for a hero, or shows the heroes that it offers.
class PopupCharacterChooseGet : public Popup<PopupType::CharacterChooseGet, TicketChoice> {
public:
    NESTED_ENUM(Filter, int, All, Battle, Search, Management, Max);

    void InitPopup(const Shared<Storage>& storage, Button* button);
    void InitPreview(int ticketId);

    /// The heroes offered under a filter; empty for a filter that the ticket does not allow.
    static List<int> Offered(const DesignItemData& ticket, Filter filter);
    static bool Allows(const DesignItemData& ticket, Filter filter);

private:
    void ChangeList(Filter filter);
    std::string_view RowLayout() const override { return "Prefab/Object/Prefab_HeroChoiceRow"; }
    int CardsPerRow() const override { return 6; }
    std::string_view InfoName() const override { return "CharacterInfo"; }
    std::string_view ClaimName() const override { return "Choose"; }
    int NothingChosenText() const override { return 53650; }
    bool KeepsChoiceOverRebuild() const override { return true; }
    bool ScrollsToChoice() const override { return false; }
    void ShowCard(Node& cell, int designId) override;
    void ShowInfo(int designId) override;
    void OnOtherButton(Button& button) override;

    Filter _filter = Filter::Max;
};
