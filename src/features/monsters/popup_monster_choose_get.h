#pragma once

#include "features/mail/ticket_choice.h"

struct DesignMonsterData;

/// Exchanges a ticket for a monster, or shows the monsters that it offers.
class PopupMonsterChooseGet : public Popup<PopupType::MonsterChooseGet, TicketChoice> {
public:
    void InitPopup(const Shared<Storage>& storage, Button* button);
    void InitPreview(int ticketId);

    /// The monsters of one fight type, by grade and then by higher level.
    static List<int> Offered(const DesignItemData& ticket, int fightType, bool gradeAscending);

private:
    void onSortAndFilter();
    std::string_view RowLayout() const override { return "Prefab/Object/Prefab_MonsterChoiceRow"; }
    int CardsPerRow() const override { return 6; }
    std::string_view InfoName() const override { return "MonsterInfo"; }
    std::string_view ClaimName() const override { return "Choose"; }
    int NothingChosenText() const override { return 53667; }
    void ShowCard(Node& cell, int designId) override;
    void ShowInfo(int designId) override;
    void OnOtherButton(Button& button) override;

    int _filterFightType = 1;
    bool _gradeAscending = false;
};
