#pragma once

#include "platform/widgets/widgets.h"

/// A bonus badge to put on a hero's card.
struct BattleResultBonusData {
    int _itemId = 0;
    int _count = 0;
    /// The card that gets the badge.
    Handle<Node> _target;
    /// Where the finishing effect goes.
    Handle<Node> _finish;
};

/// Puts a badge with the bonus item and its count on each hero card of a battle's result that earned one, and one
/// finishing effect on the result's own bonus icon.
class BattleResultBonus : public Component {
public:
    void InitEffect();
    void AddEffect(Node& target, Node& finish, int itemId, int count);
    void StartEffect();

    const List<BattleResultBonusData>& Data() const { return _dataList; }

private:
    Shared<Layout> _prefabBonusReward;
    Shared<Layout> _prefabFinish;
    List<BattleResultBonusData> _dataList;
};
