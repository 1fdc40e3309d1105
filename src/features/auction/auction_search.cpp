/*
 * Walks the whole item table on each call and compares names byte for byte, so letter case counts.
 */
#include "features/auction/auction_search.h"

#include "design/table_manager.h"

namespace AuctionSearch {

bool IsTraded(const DesignItemData& design) { return design._type >= 1 && design._type <= 6; }

// Untraded rows match too, so Search can refuse them by name.
Shared<DesignItemData> ByExactName(const std::string& name) {
    for (const auto& design : TableManager::Get<DesignItem>()._rows)
        if (Tables().String(design->_name) == name) return design;
    return nullptr;
}

// Empty `text` is found in every name and gives all traded ids.
List<int> IdsByName(const std::string& text) {
    List<int> ids;
    for (const auto& design : TableManager::Get<DesignItem>()._rows)
        if (IsTraded(*design) && Tables().String(design->_name).find(text) != std::string::npos)
            ids.Add(design->_index);
    return ids;
}

}  // namespace AuctionSearch
