#include "features/events/random_box_endpoints.h"

#include "foundation/util.h"
#include "state/game_data.h"

void WWWEventRandomboxOpenList::OnSuccess() {
    auto& boxes = GameData::Instance()._randomboxEventOpenList;
    boxes.Clear();
    for (const auto& box : _outputParam._list) {
        box->_openTime = Util::gettimeof64bit(box->_openTimeDouble);
        boxes.Set(box->_boxId, box);
    }
}
