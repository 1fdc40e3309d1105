#pragma once

#include "ui/popup/popup_base.h"

class ScrollView;
struct DesignLibraryData;

/// The card of a book in the library's entrance.
class LibraryCard : public ViewComponent, public ButtonHandler {
public:
    int GetLibraryID() const { return _libraryId; }
    virtual void UpdateState() {}
    virtual bool CheckEventTime() { return false; }
    virtual void Reset() {}
    /// The opening effect, once the book has been opened.
    virtual void OpenLibrary() {}

protected:
    /// Shows the look of the book that its row names, and finds the parts of the card in it.
    void InitBase(int libraryId, const DesignLibraryData& book);
    void ReqOpenLibrary(int libraryId);
    void Message(Button&) override {}

    int _libraryId = 0;
    Handle<Node> _form;
    Handle<Node> _close;
    Handle<Node> _progressGroup;
    Handle<Node> _treasure;
    Handle<Node> _dDay;
    float _updateDelay = 5;
    double _lastUpdateTime = 0;

private:
    void OnUpdate() override;
};

/// A book that is locked, can be opened, or is open with its progress, its time left and its treasure.
class LibraryNormalCard : public LibraryCard {
public:
    void InitCard(int libraryId);
    void UpdateState() override;
    void OpenLibrary() override;

private:
    void Select(Button& button);
    void EndOpenLibraryStage(Node& animated);
    void ShowProgress(int cleared, int pages);

    Shared<DesignLibraryData> _designLibrary;
};

/// The library's current books, in their display order.
class PopupLibraryEntrance : public Popup<PopupType::LibraryEntrance> {
public:
    void InitPopup();
    void UpdateCardList(bool isInit);
    void UnlockLibrary(int libraryId);
    void Message(Button& button) override;

    /// Each book goes before the first placed one of a greater order; books of order 1 go to the front.
    static List<Shared<DesignLibraryData>> SortLibraryList(const List<Shared<DesignLibraryData>>& books);

private:
    void OnUpdate() override;
    Node* AddCard(int libraryId);

    bool _initScrollReset = true;
    Handle<ScrollView> _scrollView;
    Handle<Node> _grid;
    List<Handle<LibraryCard>> _cardList;
};

/// Where a book stands for its card.
struct LibraryBookState {
    enum class Kind { Locked, Openable, Reading, Complete, Cleared };
    Kind kind = Kind::Locked;
    int cleared = 0;
    int pages = 0;

    static LibraryBookState Of(const DesignLibraryData& book);
};
