/*
 * Keeps the row's state as bits, with bit 0 for "All", and mirrors it onto the "On" and "Off"
 * nodes. Inititalize binds the row; both Set methods change the bits and can refresh the looks
 * through UpdateState, which does nothing before binding.
 */
#include "ui/controls/button_group.h"

void ButtonGroup::Inititalize(Node* root, int count, bool isRadio, bool isDefaultAll, bool isOtherSetAll,
                              bool isUpdateState) {
    if (_root || !root || count < 0 || count > kMaxEntries || root->ChildCount() < count) return;
    _root = root;
    _count = count;
    _isRadio = isRadio;
    _isOtherSetAll = isOtherSetAll;
    _setList.reset().set(isDefaultAll ? 0 : 1);
    root->SetActive(true);
    if (isUpdateState) UpdateState();
}

void ButtonGroup::UpdateState() const {
    if (!_root) return;
    for (int entry = 0; entry < _count; ++entry) {
        const std::string button = entry == 0 ? "All" : std::to_string(entry);
        if (Node* on = _root->TryFind(button + "/On")) on->SetActive(_setList[entry]);
        if (Node* off = _root->TryFind(button + "/Off")) off->SetActive(!_setList[entry]);
    }
}

void ButtonGroup::Set(int slot, bool isOn) {
    if (slot < 0 || slot >= kMaxEntries) return;
    if (_isRadio) {
        _setList.reset().set(slot);
    } else {
        // With a count of 4, turning on 3 beside 1 and 2 makes all choices on, which isOtherSetAll
        // turns into "All". Turning off the last choice does the same.
        _setList.reset(0).set(slot, isOn);
        if (_setList[0] || Choices() == 0 || (_isOtherSetAll && Choices() == EveryChoice())) _setList = kAllAlone;
    }
    UpdateState();
}

void ButtonGroup::Set(std::uint8_t bySetList, bool isUpdateState) {
    // "All" counts only when alone: with a count of 4, bits 0 and 1 together keep just bit 1.
    _setList = bySetList == kAllAlone ? kAllAlone : bySetList & EveryChoice();
    if (isUpdateState) UpdateState();
}
