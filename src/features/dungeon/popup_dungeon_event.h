#pragma once

#include "ui/popup/popup_base.h"

/// What an event of a dungeon shares: it may be resolved by an advert.
class PopupDungeonEventBase : public PopupBase {
public:
    void OnAdsResolve() { NotBuilt::Quietly(); }
    void OnAdsFail() { NotBuilt::Quietly(); }
};

/// A dungeon attacked by its neighbours.
class PopupDungeonEventAttacked : public Popup<PopupType::DungeonEvent_Attacked, PopupDungeonEventBase> {};
/// A dungeon that caves in.
class PopupDungeonEventCollapse : public Popup<PopupType::DungeonEvent_Collapse, PopupDungeonEventBase> {};
/// A dungeon whose workers strike.
class PopupDungeonEventStrike : public Popup<PopupType::DungeonEvent_Strike, PopupDungeonEventBase> {};
