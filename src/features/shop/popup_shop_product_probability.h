#pragma once

#include "ui/popup/popup_base.h"

struct DesignShopData;
struct GachaGroup;

/// The chances inside the random boxes that a shop row or a gacha gives.
class PopupShopProductProbability : public Popup<PopupType::ShopProductProbability> {
public:
    enum class eType { Char, Item, Mon };
    struct stData {
        eType _type = eType::Item;
        int _id = 0;
        int _name = 0;
        std::int64_t _count = 0;
        int _jobName = 0;
        int _seed = 0;
        std::int64_t _seedSum = 0;
    };
    using Blocks = OrderedMap<int, List<stData>>;

    /// The random boxes among what a shop row gives, each once, in order.
    static List<int> BoxesOf(const DesignShopData& shop);
    /// A block of chances for each random box, by item id.
    static Blocks MakeBlocks(const List<int>& itemList);
    /// The chance as the player sees it, in percent cut to three decimals.
    static double Chance(std::int64_t weight, std::int64_t total);

    void InitPopup(Shared<DesignShopData> shop);
    void InitPopup(int itemId);
    void InitPopupItemGacha(const GachaGroup& data);
    void Message(Button& button) override;

private:
    void UpdateList(const List<int>& itemList);
    /// An item gacha's one block is headed by the gacha's name, whatever it is; a shop's blocks by their items' names.
    void Draw(const Blocks& blocks, const std::optional<std::string>& gachaName = std::nullopt);
};
