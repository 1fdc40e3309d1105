#pragma once
#include "design/core/collections/design_collection.h"

/// Keeps the collections up to date.
class CollectionFunc {
public:
    using eCollectType = DesignCollectionData::eCollectType;

    static void UpdateCollection(eCollectType type, int designId, int grade, int level, int enchantLevel) {
        NotBuilt::Quietly();
    }
};
