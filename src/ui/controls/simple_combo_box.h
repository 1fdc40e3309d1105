#pragma once

#include "platform/widgets/widgets.h"
#include "ui/messages/wording.h"

/// A list that drops down under the first button of its node. `entryTemplate` names the button that entries copy.
class SimpleComboBox : public Component {
public:
    using ComboBoxMessage = std::function<void(int selectIndex)>;

    /// Takes texts or text ids, and chooses `initIndex`.
    template <class Entry>
    void InitComboBox(const List<Entry>& comboList, ComboBoxMessage del, int initIndex) {
        Clear(std::move(del));
        for (int index = 0; index < comboList.Count(); ++index) AddItem(index, comboList[index]);
        if (!comboList.empty()) SetItem(initIndex);
    }
    /// Ignored when there is an entry of that index.
    void AddItem(int index, const Wording& name);
    /// Chooses an entry, and tells the delegate if it is not the current one.
    void SetItem(int index);
    /// Shows the entry of that text, and tells the delegate its index, or 0 when there is none.
    void SetItem(std::string_view name);
    /// -1 when there is no such entry.
    int GetItem(int index) const { return _nameList.Contains(index) ? index : -1; }
    void ShowList(bool isShow);

    STORED(Component, _entryTemplate)

private:
    void OnLateUpdate() override;
    void Clear(ComboBoxMessage del);
    float EntryHeight() const { return _entryTemplate->Get<TouchBox>().Bounds().Height(); }
    void ShowChoice(int index);
    void onCurButton() { ShowList(!_listRoot->IsActive()); }
    void onListSel(Button& entry) { SetItem(ParseInt(entry.Name())); }

    ComboBoxMessage _delegate;
    int _curIndex = -1;
    Handle<Node> _entryTemplate;
    Handle<Button> _curButton;
    Handle<Node> _listRoot;
    OrderedMap<int, std::string> _nameList;
};
