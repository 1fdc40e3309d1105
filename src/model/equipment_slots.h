#pragma once

#include <array>

/// The equipment fields of a hero or of its wire record, in the order in which every rule walks them.
template <class Wearer>
constexpr std::array kEquipmentSlots{&Wearer::_itemSlot1,     &Wearer::_itemSlot2,   &Wearer::_itemSlot3,
                                     &Wearer::_itemSlot4,     &Wearer::_itemSlot5,   &Wearer::_ringSlot1,
                                     &Wearer::_necklaceSlot1, &Wearer::_earringSlot1};
