#pragma once

#include "protocol/gacha/gacha_records.h"

/// The gachas of one kind that are on sale, in the order in which the server first named them.
class GachaCatalogue {
public:
    virtual ~GachaCatalogue() = default;

    void SetGachaGroupList(const List<Shared<GachaGroup>>& list, bool isClear) {
        Store(_gachaGroupList, list, isClear);
    }
    List<Shared<GachaGroup>> GetGachaList() const { return _gachaGroupList.Values(); }
    List<Shared<GachaGroup>> GetFreeGachaList() const { return GetGachaList(); }
    Shared<GachaGroup> GetGachaGroup(int gachaIdx) const { return _gachaGroupList.Get(gachaIdx); }
    /// The step of a step-up series on sale now; none when it is sold out or can never be pulled.
    Shared<GachaGroup> GetGachaByStepGroup(int stepGroup) const;
    /// Every step-up gacha, or with `isOnce` the step on sale of each series.
    List<Shared<GachaGroup>> GetStepUpGachaList(bool isOnce) const;
    /// The account's pulls of one of these gachas, or none.
    virtual Shared<GetGatchaBuyCountData> GetBuyCount(int gachaId) const = 0;

protected:
    template <class T>
    static void Store(OrderedMap<int, Shared<T>>& held, const List<Shared<T>>& list, bool isClear) {
        if (isClear) held.Clear();
        for (const Shared<T>& entry : list) {
            if (entry && entry->_idx >= 1) held.Set(entry->_idx, entry);
        }
    }

private:
    OrderedMap<int, Shared<GachaGroup>> _gachaGroupList;
};

/// The hero gachas and combinations.
class GachaManager : public GachaCatalogue {
public:
    static GachaManager& Instance() { return Service<GachaManager>(); }

    void SetGachaCombineList(const List<Shared<GachaCombine>>& list, bool isClear) {
        Store(_gachaCombineList, list, isClear);
    }
    /// The combination of a job grade whose window holds the present, the last of several.
    Shared<GachaCombine> GetGachaCombine(int jobGrade) const;
    /// Whether an event combination's window holds the present, and which.
    bool IsEventGachaCombine(Shared<GachaCombine>* event = nullptr) const;
    Shared<GetGatchaBuyCountData> GetBuyCount(int gachaId) const override;

private:
    OrderedMap<int, Shared<GachaCombine>> _gachaCombineList;
};

class ItemGachaManager : public GachaCatalogue {
public:
    static ItemGachaManager& Instance() { return Service<ItemGachaManager>(); }
    Shared<GetGatchaBuyCountData> GetBuyCount(int gachaId) const override;
};

/// The catalogue of the gacha shop's mode: items or heroes.
GachaCatalogue& CurrentGachaCatalogue(bool isItemGacha);

/// Of a text that the server sends in five languages (Korean, Japanese, English and the two Chinese), the one of the
/// service language; null for a language that is none of them.
const std::string* InServiceLanguage(const std::string& korean, const std::string& japanese, const std::string& english,
                                     const std::string& chinese, const std::string& chineseSimple);
/// A server text as it is shown: each backslash followed by "n" becomes a line break.
std::string WithLineBreaks(std::string_view text);
/// The name and the long description of a gacha in the service language, Korean for any other.
const std::string& GachaName(const GachaGroup& group);
const std::string& GachaDescription(const GachaGroup& group);
