#pragma once

#include "ui/popup/popup_base.h"

class ItemCardToolTip;
class Layout;
class ScrollView;
class SkillCardToolTip;
struct DesignLibraryData;
struct DesignLibraryStageData;

/// The pages of a book side by side, with the closing page at the end. It opens the page after the last cleared one,
/// plays the clear of the page just won before opening the next, and has the pages draw themselves as they come into
/// view.
class PopupLibraryEntrance_Stage : public Popup<PopupType::LibraryEntrance_Stage> {
public:
    void InitPopup(int libraryId);
    void MoveOpen();
    void MoveOpenSlow();
    void ShowOpenEffect();
    void UpdateStageTrigger();
    void Message(Button& button) override;

    /// True for page 1 while it is not cleared, and for any page that is not cleared after one that is.
    static bool IsOpenPage(int stage, const std::function<bool(int)>& isCleared);
    /// The slot of a page; the closing page's slot, which has no number, is passed over.
    Node* FindSlot(int stage) const;

    const Shared<DesignLibraryStageData>& OpenStage() const { return _designLibraryStage; }

private:
    void OnUpdate() override;
    Node& AddStageEnter(const Shared<DesignLibraryStageData>& stage);
    void AddStageEmpty();
    bool CheckOpenTile(const Shared<DesignLibraryStageData>& stage);
    void EndOpenEffect(Node& animated);
    Node& AddForm(Node& slot, const Layout& layout, const Shared<DesignLibraryStageData>& stage, bool isOpen);

    bool _initScrollReset = true;
    Handle<ScrollView> _scrollView;
    Handle<Node> _grid;
    Handle<SkillCardToolTip> _skillToolTip;
    Handle<ItemCardToolTip> _itemToolTip;
    Shared<DesignLibraryData> _designLibrary;
    Shared<DesignLibraryStageData> _designLibraryStage;
    Shared<DesignLibraryStageData> _designLibraryStageClear;
    OrderedMap<std::string, Shared<Layout>> _prefabLockStageList;
    Shared<Layout> _prefabOpenStage;
    List<Shared<DesignLibraryStageData>> _designLibraryStageList;
    bool _isMoveOpen = false;
};
