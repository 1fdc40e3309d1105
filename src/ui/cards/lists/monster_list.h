#pragma once

#include "model/monster.h"
#include "ui/cards/lists/monster_list_sort.h"
#include "ui/cards/lists/object_list.h"

/// The player's monsters. Its card type and the `init` that is used say which of them it offers.
class MonsterList : public ObjectList {
public:
    /// The copies of a monster that can be spent on enchanting it.
    void initEnchantList(Shared<Monster> enchantMonster, CardType type, int countEachLine, int selectedCount,
                         selectDelegate onSelect, const DeploySkip& skip = {});
    /// Those that can be spent on an honour title.
    void initHonorVestitureList(Shared<DesignHonorVestitureData> designHonorVestiture, CardType type, int countEachLine,
                                int selectedCount, selectDelegate onSelect, const DeploySkip& skip = {});
    /// Builders for a guild raid's siege weapons, the best first.
    void initRaidGuildList(CardType type, int countEachLine, int selectedCount, selectDelegate onSelect,
                           bool isDeploySkip);

    /// Reads the monsters again. Any `type` but `max` becomes the only filter that can be chosen.
    void onSortAndFilter(MonsterFilter type = MonsterFilter::max, bool isSelectedRelease = true, bool initPos = true);
    /// Sorts and filters it, but does not show it yet.
    void SetViewList(Objects list) override { _viewList = _SortScript->SortAndFilter(std::move(list)); }
    /// Without sorting, set before `init`, the sort and filter buttons are hidden.
    void SetIsSort(bool isSort) { _isSort = isSort; }
    void SetIsDeploySkip(bool isDeploySkip) { _skip.isDeploySkip = isDeploySkip; }
    bool IsRaid() const { return _isRaid; }
    void ChangeCardType(CardType type) { _type = type; }
    void setSelectedCount(int count) { _selectedCount = count; }
    MonsterListSort& GetSort() const { return *_SortScript; }
    void Message(Button& button) override;

private:
    void initSort() override;
    Capacity GetCapacity() const override;
    void loadPrefab(Node& row) const override;
    void checkNewMark() override;
    bool selectValidation(const BaseCard& card) const override;
    void Decorate(BaseCard& card) const override;
    bool Offers(const Monster& monster) const;
    void ChooseFilter(MonsterFilter filter);

    Handle<MonsterListSort> _SortScript;
    bool _isSort = true;
    bool _isRaid = false;
    Shared<DesignHonorVestitureData> _designHonorVestiture;
    Shared<Monster> _enchantMonster;
};
