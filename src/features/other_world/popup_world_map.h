#pragma once

#include "ui/popup/popup_base.h"

class CompMultiWorld;
struct DesignOtherWorldData;

/// An other world on the chooser: its name, lock, income and new mark, and the way in.
class CompOtherWorld : public ViewComponent, public ButtonHandler {
public:
    void InitOtherWorld();
    void UpdateReport();
    void UpdateNew();
    void GoOtherWorld();
    void Message(Button& button) override;

    int _otherworldID = 0;
    STORED(ViewComponent, _otherworldID)

private:
    Shared<DesignOtherWorldData> _designOtherWorld;
};

/// A marker that collects an other world's income without entering it.
class CompOtherWorldReport : public ViewComponent, public ButtonHandler {
public:
    void InitOtherWorld();
    void UpdateReport();
    void Message(Button& button) override;

    int _otherworldID = 0;
    STORED(ViewComponent, _otherworldID)

private:
    Shared<DesignOtherWorldData> _designOtherWorld;
};

/// The chooser of the other worlds and the multi world.
class PopupWorldMap : public Popup<PopupType::WorldMap> {
public:
    void InitPopup();
    /// Builds every entry and marker again, after a report.
    void UpdateState();
    /// -1 for every world.
    void UpdateNew(int otherWorldID);
    void OpenGoMultiWorld();
    void Message(Button& button) override;

private:
    CompMultiWorld* MultiWorldEntry() const;

    OrderedMap<int, Handle<CompOtherWorld>> _compOtherWorldList;
    OrderedMap<int, Handle<CompOtherWorldReport>> _compOtherWorldReportList;
};
