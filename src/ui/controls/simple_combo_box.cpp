/*
 * Runs a drop-down list: Clear wires the button and makes a fresh list root, AddItem fills it, and
 * SetItem closes it and reports the choice. Clear has to run first, because the other steps use
 * the list root it makes.
 */
#include "ui/controls/simple_combo_box.h"

#include "app/scene_director.h"

REGISTER_COMPONENT(SimpleComboBox);

void SimpleComboBox::Clear(ComboBoxMessage del) {
    // The handler goes beside those that the button has, such as the screen's, whose wiring also reports the press.
    _curButton = GetNode().TryGetInChildren<Button>(Inactive::Skip);
    _curButton->onClick.Add(this, &SimpleComboBox::onCurButton);
    if (_listRoot) _listRoot->DestroyNow();
    _listRoot = GetNode().AddChild("ComboList");
    _listRoot->SetY(-EntryHeight());
    ShowList(false);
    _nameList.Clear();
    _delegate = std::move(del);
}

void SimpleComboBox::AddItem(int index, const Wording& name) {
    if (_nameList.Contains(index)) return;
    Node& entry = Instantiate(*_entryTemplate, _listRoot.Get());
    // The index travels as the node's name, and onListSel parses it back on a click.
    entry.SetName(std::to_string(index));
    // Count is read before the entry is added below: at a height of 40 the third entry sits at
    // -80.
    entry.SetPosition({0, -EntryHeight() * _nameList.Count()});
    SceneDirector::BuildButtonMessage(entry, this, &SimpleComboBox::onListSel);
    entry.TryGetInChildren<Label>()->SetText(_nameList.Add(index, name.Text()));
}

void SimpleComboBox::SetItem(int index) {
    ShowList(false);
    // Choosing the current entry again only closes the list.
    if (index == _curIndex) return;
    _curIndex = index;
    ShowChoice(index);
    if (_delegate) _delegate(index);
}

void SimpleComboBox::SetItem(std::string_view name) {
    ShowList(false);
    const List<int> matches = _nameList.Keys().Where([&](int index) { return _nameList.At(index) == name; });
    if (!matches.empty()) ShowChoice(matches.front());
    if (_delegate) _delegate(matches.Get(0));
}

void SimpleComboBox::ShowChoice(int index) {
    if (const std::string* name = _nameList.Find(index)) GetNode().TryGetInChildren<Label>()->SetText(*name);
}

void SimpleComboBox::ShowList(bool isShow) {
    constexpr int kAboveNeighbours = 10;
    const Panel* layer = GetNode().TryGetInParents<Panel>();
    _listRoot->GetOrAdd<Panel>().SetDepth((layer ? layer->Depth() : 0) + kAboveNeighbours);
    _listRoot->SetActive(isShow);
}

void SimpleComboBox::OnLateUpdate() {
    const List<Touch>& touches = InputState::Instance().Touches();
    if (!_listRoot || touches.empty() || touches.front().phase != Touch::Phase::Ended) return;
    // A finger lifted elsewhere closes the list. The button is left out, since onCurButton toggles
    // the list for it.
    if (Pointer::Instance().LastHit() != &_curButton->GetNode()) ShowList(false);
}
