#pragma once

#include "model/item.h"
#include "ui/popup/popup_base.h"

/// Splits a stack into the part that stays ("before") and the part that is taken ("after"), and hands the taken part
/// to its opener. The opener may be gone by then: wrap the callback in `WhileAlive`.
class PopupItemDivide : public Popup<PopupType::ItemDivide> {
public:
    /// Receives a copy of the stack whose count is the part taken.
    using resultDelegate = std::function<void(Shared<Item> resultData)>;

    /// A negative `maxitemCount` offers the whole stack. With nothing to take the divider opens all the same and takes
    /// one.
    void InitPopup(const Shared<Item>& item, resultDelegate resultDelegate, std::int64_t maxitemCount);
    /// Shows the counts of the area's recommended item as suppressor fuel.
    void InitPopupSuppressor(int suppressorRecommendItemID, const Shared<Item>& item, resultDelegate resultDelegate,
                             std::int64_t maxitemCount);
    /// Shows the counts of the recommended item as guild-hall build points.
    void InitPopupAgitFacility(int recommendItemID, const Shared<Item>& item, resultDelegate resultDelegate,
                               std::int64_t maxitemCount);
    void Message(Button& button) override;

    /// Set by the essence fuel chooser before opening.
    bool _supplierOldLabelShow = false;

    std::int64_t BeforeCount() const { return _beforeItem->_count; }
    std::int64_t AfterCount() const { return _afterItem->_count; }

    /// The part taken when the slider stands at `value`, and where the slider then stands.
    static std::int64_t TakenAt(float value, std::int64_t maxItemCount);
    static float SliderAt(std::int64_t taken, std::int64_t maxItemCount);

private:
    void UpdateCount();
    void OnSliderChange(Slider& slider);
    void ChangeCount(int step);
    std::int64_t Shown(std::int64_t count) const;

    Shared<Item> _item;
    Shared<Item> _beforeItem;
    Shared<Item> _afterItem;
    Handle<Slider> _sellCountSlider;
    resultDelegate _delegate;
    std::int64_t _maxItemCount = 0;
    int _suppressorRecommendItemID = -1;
    int _agitFacilityRecommendItemID = -1;
    std::int64_t _sellCountValue = 0;
};
