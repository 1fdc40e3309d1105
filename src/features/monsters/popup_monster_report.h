#pragma once

#include "ui/popup/popup_base.h"

struct World;

/// Every found monster that is waiting on the map, with the catch and the greeting of them all.
class PopupMonsterReport : public Popup<PopupType::MonsterReport> {
public:
    void InitPopup();
    void Message(Button& button) override;
    /// Redraws the list where it stands: it follows a catch, a greeting or a flight, not a new look.
    void UpdateMonsterList();

    static constexpr int kCardsEachLine = 7;

private:
    void ShowList(bool fromStart);
    void FillLine(Node& line, int realIndex) const;
    static void SelectMonsterCard(int worldId);

    /// The areas listed, one card each, on recycled lines of seven.
    List<Shared<World>> _areas;
};
