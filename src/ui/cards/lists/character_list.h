#pragma once

#include "model/character.h"
#include "ui/cards/lists/character_list_sort.h"
#include "ui/cards/lists/object_list.h"

/// The player's heroes. Its card type and the `init` that is used say which of them it offers.
class CharacterList : public ObjectList {
public:
    /// The copies of a hero that can be spent on enchanting it.
    void initEnchantList(Shared<Character> enchantCharacter, CardType type, int countEachLine, int selectedCount,
                         selectDelegate onSelect, const DeploySkip& skip = {});
    /// Those whom an item can promote to `filterGrade`, or to any ordinary grade for 0.
    void initPromotionItemList(int filterGrade, int filterJobType, CardType type, int countEachLine, int selectedCount,
                               selectDelegate onSelect, const DeploySkip& skip = {});
    /// Those who can be spent on another's honour title.
    void initHonorVestitureList(std::int64_t honorVestitureBaseIdx,
                                Shared<DesignHonorVestitureData> designHonorVestiture, CardType type, int countEachLine,
                                int selectedCount, selectDelegate onSelect, const DeploySkip& skip = {});
    /// Those whom an item can enchant.
    void initEnchantItemList(int filterJobGrade, int filterJobType, CardType type, int countEachLine, int selectedCount,
                             selectDelegate onSelect, const DeploySkip& skip = {});
    void initGuildAgitList(int countEachLine, int selectedCount, selectDelegate onSelect,
                           std::int64_t notSkipGuildAgitSupportIdx);
    /// Those whose title in that world is below `condition` and can be raised.
    void initHonorVestitureUpList(CardType type, int countEachLine, int selectedCount, selectDelegate onSelect,
                                  WorldID world, int condition);

    // Further posts whose heroes stay listed. Call them before `init`.
    void SetNotSkipSanctumIdx(std::int64_t idx) { _notSkipSanctumIdx = idx; }
    void SetNotSkipSuppressorIdx(std::int64_t idx) { _notSkipSuppressorIdx = idx; }
    void SetNotSkipArtifactIdx(std::int64_t characterIdx);
    /// Has no effect on a list that allows no selection.
    void SetSelectedCount(int count);

    /// Reads the heroes again. Any `type` but `max` becomes the only filter that can be chosen.
    void onSortAndFilter(CharacterFilter type = CharacterFilter::max, bool isSelectedRelease = true,
                         bool initPos = true);
    void UpdateViewList(bool initPos, bool initSelected, const DeploySkip& skip = {});
    CharacterListSort& GetSort() const { return *_SortScript; }
    void Message(Button& button) override;

    /// Above 0, the cards show how long each hero would take to explore that area.
    int _worldId = 0;
    /// Heroes below this grade are marked as unfit.
    int _needCharacterGrade = 0;

private:
    void initSort() override;
    Capacity GetCapacity() const override;
    void loadPrefab(Node& row) const override;
    void checkNewMark() override;
    bool selectValidation(const BaseCard& card) const override;
    void Decorate(BaseCard& card) const override;
    bool IsBusy(std::int64_t idx) const;
    bool Offers(const Character& hero) const;
    /// False, after telling the player why, when the list's purpose rules the filter out.
    bool ChooseFilter(CharacterFilter filter);

    Handle<CharacterListSort> _SortScript;
    /// What the list's purpose asks of a hero; empty when it asks nothing.
    std::function<bool(const Character&)> _suits;
    /// The purpose has its own idea of which heroes are too busy.
    bool _ignoresDeploySkip = false;
    /// From 1 to 3, the only job type that is offered.
    int _pinnedJobType = -1;
    std::int64_t _notSkipSanctumIdx = 0;
    std::int64_t _notSkipSuppressorIdx = 0;
    std::int64_t _notSkipGuildAgitSupportIdx = 0;
    List<std::int64_t> _notSkipArtifactIdx;
};
