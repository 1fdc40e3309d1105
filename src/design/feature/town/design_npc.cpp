/*
 * Loads the town's advisers and answers what a hired one brings. An adviser stores just the number
 * of a function group; the functions are looked up in DesignNpcFunction on each call, both for the
 * description and for the list of bonuses.
 */
#include "design/feature/town/design_npc.h"

#include "design/feature/town/design_npc_function.h"
#include "design/feature/town/design_town_function.h"
#include "design/table_manager.h"

REGISTER_TABLE(DesignNPC);

namespace {

// An adviser with group 0 has no functions and gets an empty list without a lookup.
DesignNpcFunction::Rows FunctionsOf(const DesignNPCData& npc) {
    return npc._functionGroup > 0 ? Tables().GetNpcFunctionFromGroup(npc._functionGroup) : DesignNpcFunction::Rows();
}

}  // namespace

void DesignNPC::ReadRow(const RowReader& node, Data& row) {
    row._id = node.Int("id");
    row._name = node.TextId("name");
    row._folder = node.Text("folder");
    row._atlas = node.Text("atlas");
    row._image = node.Text("image");
    row._miniFolder = node.Text("miniFolder");
    row._miniAtlas = node.Text("miniAtlas");
    row._miniImage = node.Text("miniImage");
    row._rigFolder = node.Text("spineFolder");
    row._rigData = node.Text("spineData");
    row._selectDescription = node.TextId("selectDescription");
    row._shopId = node.Ref("shopId", "DesignShop");
    row._functionGroup = node.Ref("functionGroup", "DesignNpcFunction.group");
    row._scriptGroup = node.Ref("scriptGroup", "DesignNpcScript.group");
    // This list and the next are parallel and must keep the same order. With states 3, 5 and texts
    // 900, 901, FindFacilityStateDescription finds state 5 at position 1 and returns 901.
    row._facilityState = node.GetSplitList<int>("facilityStateId");
    row._facilityStateDescription = node.GetSplitList<int>("stateDescription");
    row._buffPeriod = node.Int("buffPeriod");
}

void DesignNPC::IndexRow(const Row& row) { _dicNpc.Add(row->_id, row); }

Shared<DesignShopData> DesignNPCData::GetDesignShop() const { return Tables().getShop(_shopId); }

std::string DesignNPCData::GetFunctionDesc() const {
    const auto lines = FunctionsOf(*this).Map([](const auto& row) { return row->GetFunctionDesc(); });
    // An adviser without functions still gets a readable text, not an empty string.
    return lines.empty() ? Tables().String(kTextNoTownFunctions) : Join(lines, "\n");
}

// The list holds the same function objects as the table rows, so changing one through it would
// change the table.
SkillFunctions DesignNPCData::GetSkillFuncs() const {
    return FunctionsOf(*this).Map([](const auto& row) { return row->_function; });
}
