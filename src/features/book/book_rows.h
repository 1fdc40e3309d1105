#pragma once

#include "platform/engine/node.h"
#include "platform/runtime/runtime.h"
#include "state/game_data.h"

/// Fills one row of a book's recycled list of cards. The row is named by its index, and its card k stands for entry
/// row × perRow + k and is named by that entry's position, which its button reports; cards past the end of the list
/// are hidden. While the album switch lists entries whose album date has not come, their cards bear the date's badge.
/// `showCard(slot, entry)` puts the entry's card on its slot and returns it.
template <class Entry, class ShowCard>
void FillBookRow(Node& row, int realIndex, int perRow, const List<Entry>& entries, ShowCard showCard) {
    const int rowIndex = std::abs(realIndex);
    row.SetName(ToString(rowIndex));
    const bool showsDates = GameData::Instance().IsAlbumGlobal();
    for (int k = 0; k < perRow; ++k) {
        Node& slot = row.Find(Format("Cards/Slot{0}", k));
        const int i = rowIndex * perRow + k;
        slot.SetActive(i < entries.Count());
        if (i >= entries.Count()) continue;
        const auto& design = entries[i];
        auto& card = showCard(slot, design);
        card.GetNode().SetName(ToString(i));
        card.setChildAlbumDate(showsDates && !design->IsAlbum());
    }
}
