#pragma once

#include "ui/popup/popup_base.h"

class Layout;
class ScrollView;
struct EventBuffCaption;

/// The hot time: the event buff groups that are active now, with the time they have left and their buffs.
class PopupHotTimeList : public Popup<PopupType::HotTimeList> {
public:
    void InitPopup();
    void UpdateInfo();
    void Message(Button& button) override;

    /// "2 d left" and the like, for the time from now to the end.
    static std::string TimeLeftText(TimeSpan left);
    /// The caption in the player's language.
    static const std::string& NameOf(const EventBuffCaption& caption);

private:
    void OnCreate() override;

    Shared<Layout> _prefabBuffGroup;
    Handle<ScrollView> _scrollView;
};
