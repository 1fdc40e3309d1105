#pragma once

#include "ui/popup/popup_base.h"

class ItemCardDropToolTip;
struct DesignLibraryData;

/// What a book's treasure holds, with where each item can be had.
class PopupLibraryDropInfo : public Popup<PopupType::LibraryDropInfo> {
public:
    void InitPopup(const DesignLibraryData& book);
    void InitPopup(const OrderedMap<int, int>& rewards);
    void Message(Button& button) override;

private:
    Handle<ItemCardDropToolTip> _itemToolTip;
};

/// The treasure of a completed book, just taken.
class PopupLibraryRewardGet : public Popup<PopupType::LibraryRewardGet> {
public:
    void InitPopup(bool isFirst);
    void Message(Button& button) override;

private:
    bool _isFirst = false;
};
