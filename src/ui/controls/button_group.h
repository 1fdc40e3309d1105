#pragma once

#include <bitset>

#include "platform/engine/node.h"

/// The state of a row of buttons named "All" and "1" to "5", each with the looks "On" and "Off": a radio group, or a
/// filter in which "All" is on exactly when no choice is. Its owner forwards the presses.
class ButtonGroup {
public:
    static constexpr int kMaxEntries = 6;

    /// Binds the row, once. With `isOtherSetAll`, turning every choice on returns the row to "All".
    void Inititalize(Node* root, int count, bool isRadio, bool isDefaultAll, bool isOtherSetAll, bool isUpdateState);
    void UpdateState() const;

    /// Changes one entry as a press would; 0 is "All".
    void Set(int slot, bool isOn);
    /// The whole state, with bit k for entry k.
    void Set(std::uint8_t bySetList, bool isUpdateState);
    std::uint8_t Get() const { return _setList[0] ? kAllAlone : Choices(); }

private:
    static constexpr std::uint8_t kAllAlone = 1;

    std::uint8_t EveryChoice() const { return ((1 << _count) - 1) & ~kAllAlone; }
    std::uint8_t Choices() const { return _setList.to_ulong() & EveryChoice(); }

    std::bitset<kMaxEntries> _setList;
    Handle<Node> _root;
    int _count = kMaxEntries;
    bool _isRadio = false;
    bool _isOtherSetAll = false;
};
