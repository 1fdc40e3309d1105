#pragma once

#include <map>

#include "model/item.h"
#include "ui/popup/popup_base.h"

struct GachaGroup;

/// The chances of a hero gacha, by job grade and by hero, for the ordinary places of a pull and for its last one.
class PopupShopGatchaProbability : public Popup<PopupType::ShopGatchaProbability> {
public:
    struct stData {
        int _id = 0;
        int _name = 0;
        int _jobName = 0;
        std::int64_t _seed = 0;
        std::int64_t _lastSeed = 0;
    };
    /// The weights of a gacha summed by hero and by job grade. Rows without weight or design count nowhere.
    struct Weights {
        /// By hero id, ascending.
        std::map<int, stData> _heroes;
        std::int64_t _total = 0;
        std::int64_t _lastTotal = 0;
        OrderedMap<int, std::int64_t> _byJobGrade;
        OrderedMap<int, std::int64_t> _lastByJobGrade;
    };

    void InitPopup(const GachaGroup& data);
    void Message(Button& button) override;

    static Weights Sum(const GachaGroup& data);
    /// A chance in percent, cut (not rounded) to three decimals.
    static double Percentage(std::int64_t weight, std::int64_t total);
    /// "-" below a weight of 1, else the percentage in the text `format`.
    static std::string ChanceText(int format, std::int64_t weight, std::int64_t total);
};

/// The items that every pull of a gacha gives besides.
class PopupRewardInfo : public Popup<PopupType::RewardInfo> {
public:
    void InitPopup(const GachaGroup& gachaGroup);
    void Message(Button& button) override;

    /// The bonus of a gacha as items, or none when its lists do not pair up.
    static List<Shared<Item>> Rewards(const GachaGroup& gachaGroup);
};
