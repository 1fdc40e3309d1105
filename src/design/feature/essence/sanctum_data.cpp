/*
 * Reads sanctum columns in two layers, so that tables with different needs can share them.
 * ReadSanctum fills the base part and suffices for a plain sanctum; ReadEventSanctum calls it,
 * adds the find odds, then reads the picture, scenario and job columns. A column added to the base
 * reader is therefore read for event tables too.
 */
#include "design/feature/essence/sanctum_data.h"

void SanctumData::ReadSanctum(const RowReader& node) {
    _id = node.Int("id");
    _name = node.TextId("name");
    _level = node.Int("level");
    _maxShare = node.Int("maxShare");
    _maxCurrentShare = node.Int("maxCurrentShare");
    _needStat = node.Int("needStat");
    _makeCount = node.Int("makeCount");
    _makeFirstTime = node.Int("makeFirstTime");
    _makeTime = node.Int("makeTime");
    _makeItemType = node.Ref("makeItemType", "DesignItem");
    _makeItemValue = node.Int("makeItemValue");
    _animation = node.Text("animation");
    _blockade = node.Int("blockade");
}

void EventSanctumData::ReadEventSanctum(const RowReader& node) {
    ReadSanctum(node);
    ReadFindOdds(node);
    _folder = node.Text("folder");
    _atlas = node.Text("atlas");
    _image = node.Text("image");
    _scenario = node.Ref("scenario", "DesignScenario.scenarioGroup");
    _needJobType = node.Short("needJobType");
}
