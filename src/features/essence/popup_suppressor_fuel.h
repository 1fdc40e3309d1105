#pragma once

#include "model/item.h"
#include "ui/popup/popup_base.h"

struct DesignWorldData;
struct SuppressorData;
struct World;

/// Feeds material items to a suppressor, up to what its stability level still needs.
class PopupSuppressorFuel : public Popup<PopupType::SuppressorFuel> {
public:
    /// What one piece of the area's recommended item is worth, until the first opening reads the configuration.
    static inline int _recommendItemValue = 5;

    /// The chosen items, in the order in which their kinds were first chosen.
    using Chosen = OrderedMap<int, Shared<Item>>;
    /// What the refund check takes off before sending.
    struct Refund {
        std::int64_t all = 0;
        std::int64_t refunded = 0;
        List<Shared<Item>> items;
    };
    /// The material worth of the chosen items, counted in 64 bits.
    static std::int64_t SumOf(const Chosen& chosen, int recommendItem);
    /// Gives back the surplus over `most`, last kinds first and piece by piece; a recommended piece worth more than
    /// what is left over stays.
    static Refund TakeSurplus(Chosen& chosen, std::int64_t most, int recommendItem);

    void InitPopup(int worldId);
    void Message(Button& button) override;

private:
    void DrawOffered();
    void DrawChosen();
    void Select(int itemId);
    void Choose(int itemId, std::int64_t count);
    void GiveBack(int itemId);
    void SendFuel(Button& button);
    std::int64_t WorthOf(int itemId, std::int64_t count) const;

    int _worldId = 0;
    Shared<World> _world;
    Shared<DesignWorldData> _designWorld;
    Shared<SuppressorData> _suppressor;
    int _needSuppressorMaterial = 0;
    int _leftSuppressorCount = 0;
    int _leftSuppressorMaterial = 0;
    std::int64_t _leftSuppressorMaxMaterial = 0;
    OrderedMap<int, Shared<Item>> _resourceViewList;
    Chosen _fuelList;
};

/// Tells which chosen items were given back because they were worth more than was needed.
class PopupSuppressorFuelRefund : public Popup<PopupType::SuppressorFuelRefund> {
public:
    void InitPopup(std::int64_t all, std::int64_t used, std::int64_t refunded, const List<Shared<Item>>& items);
    void Message(Button& button) override;
};
