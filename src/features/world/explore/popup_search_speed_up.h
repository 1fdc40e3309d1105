#pragma once

#include "ui/popup/popup_base.h"

class ItemCard;
class WWWData;
struct World;

/// Spends items that take turns off an exploration.
class PopupSearchSpeedUp : public Popup<PopupType::SearchSpeedUp> {
public:
    void InitPopup(int worldId);
    /// Chooses an item, or with 0 keeps the choice, and proposes as many as are of use.
    void UpdateInformation(int itemId);
    /// The server has taken the turns off.
    void OnShortened();
    void Message(Button& button) override;

private:
    Shared<World> Area() const;
    /// The most of the chosen item that is of use now, as far as the item takes turns off at all.
    int MostUsable();
    void OnSliderChange(Slider& slider);
    void SetCount(int count);
    void UpdateItemCount();
    void SpeedUp();
    void OnResultExplore();
    /// The buttons rest from "Speed" until its answer. A speed-up that leaves turns frees them; one that takes the last
    /// goes on to the result, whose answer closes this popup. A request that ends otherwise frees them too (a result
    /// refused as out of step with the events, a request that its queue dropped): nothing else would close the popup,
    /// not even the back key, which presses its "Close". A refused speed-up leads to the title anyway.
    bool IsWaiting() const { return _request || IsDelayed(&PopupSearchSpeedUp::OnResultExplore); }

    int _worldId = 0;
    OrderedMap<int, Handle<ItemCard>> _list;
    int _selectedItemId = 0;
    /// The turns that one of the chosen item takes off.
    int _selectedShortenExplore = 0;
    std::int64_t _selectedItemCount = 0;
    int _selectedMaxItemCount = 0;
    int _sellCountValue = 0;
    Handle<WWWData> _request;
};
