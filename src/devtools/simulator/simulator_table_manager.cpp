/*
 * Reads the simulator's character, monster, party and matching inputs from XML into maps and
 * answers lookups in them. InitData queues the load steps; the caller runs them in that order and
 * then calls TableLoadEnd. The settings have to be read before the parties, because ReadParties
 * looks up each slot's setting to make its display name. Broken input throws and so ends the load,
 * while a lookup that finds nothing logs the key and returns null.
 */
#include "devtools/simulator/simulator_table_manager.h"

#include "design/core/heroes/design_character.h"
#include "design/core/monsters/design_monster.h"
#include "design/table_manager.h"
#include "foundation/log.h"
#include "foundation/util_xml.h"
#include "net/content/res_manager.h"
#include "platform/runtime/files.h"
#include "platform/services/host.h"

namespace {

constexpr int kSkillCount = 5;
constexpr int kItemCount = 5;
// Has to agree with kSlotColumns in simulator_run.cpp: if more slots were read here, the result
// files would leave out the names past the eighth. In the same way kItemCount matches the five
// item slots that MakeCharacter fills.
constexpr int kSlotCount = 8;

/// Calls `read` for every row under the root "Root", in document order; the row's own name is not looked at.
template <class Read>
void ForEachRow(const std::string& xml, std::string_view name, Read read) {
    const XmlDocument document(xml, std::string(name));
    const XmlElement root = document.Root();
    if (!root || root.Name() != "Root") throw ParseError(Format("{0}: the document has no root \"Root\"", name));
    for (XmlElement element = root.FirstChild(); element; element = element.NextSibling()) {
        const List<XmlAttribute> attributes = element.Attributes();
        const XmlRow row(element.Name(), attributes);
        try {
            read(row);
        } catch (const Error& error) {
            // Thrown again with the element's place, so that the message points to the row. The
            // first bad row ends the walk, and the rows read before it stay in the map.
            throw ParseError(Format("{0}: {1}", element.Place(), error.what()));
        }
    }
}

/// An 8-bit value keeps the low eight bits of the number in the document.
std::uint8_t Byte(const XmlRow& row, std::string_view attribute) {
    // 300 becomes 44 and -1 becomes 255, without an error.
    return static_cast<std::uint8_t>(UtilXml::GetAttrVal_I(row, attribute));
}

List<std::uint8_t> SkillLevels(const XmlRow& row) {
    List<std::uint8_t> levels;
    // The attributes count from 1 and the list from 0: skillLevel1 lands at index 0, which
    // MakeCharacter and MakeMonster copy to _skill1EnchantLevel.
    for (int skill = 1; skill <= kSkillCount; ++skill) levels.Add(Byte(row, Format("skillLevel{0}", skill)));
    return levels;
}

template <class Key, class Value>
void AddOnce(OrderedMap<Key, Value>& map, const Key& key, Value value) {
    // A repeated key stops the load, so neither of the two rows silently wins over the other.
    if (!map.TryAdd(key, std::move(value))) throw ParseError(Format("the key {0} occurs twice", key));
}

}  // namespace

void SimulatorTableManager::InitData() {
    _isLoaded = false;
    _tempIdx = 1;
    // The steps are only queued here. What an earlier load left in the maps stays until each Read
    // method clears its own.
    _tableLoadList = {
        [this] { xmlLoadSimulatorCharacterSetting(); },
        [this] { xmlLoadSimulatorMonsterSetting(); },
        [this] { xmlLoadSimulatorParty(); },
        [this] { xmlLoadSimulatorMatching(); },
    };
}

void SimulatorTableManager::TableLoadEnd() {
    _isLoaded = true;
    _tableLoadList.clear();
    _tempIdx = 1;
    ResManager::ClearAssetBundle("XML/");
}

std::string SimulatorTableManager::LoadXMLTableData(std::string_view folder, std::string_view name) {
    // Folder and name are joined with no separator, so a folder that is not empty has to bring its
    // own slash: "A/" and "b" give Simulator/A/b.xml under the data folder.
    const std::string own = Format("{0}/Simulator/{1}{2}.xml", Host::Instance().Facts().dataFolder, folder, name);
    if (auto text = TryReadFile(own)) return *text;
    // The packaged sample is used only when the data folder has no such file; it is an error only
    // if both are missing.
    const auto sample = ResManager::GetText(Format("Simulator/{0}", folder), name);
    if (!sample) throw Error(Format("There is no simulator input \"{0}\"", name));
    return sample->Text();
}

// An "m" anywhere in the id makes it a monster: "M12" is one, but so is "team1". A character's id
// must therefore not contain that letter, or its slot is looked up among the monsters.
bool SimulatorTableManager::IsMonsterSlot(std::string_view slotId) { return Contains(ToLower(slotId), "m"); }

void SimulatorTableManager::ReadCharacterSettings(const std::string& xml) {
    // Emptied first, or a second load in the same session would fail in AddOnce on the keys of the
    // first.
    _dicSimulatorCharacterSetting.Clear();
    ForEachRow(xml, "characterSetting", [&](const XmlRow& row) {
        SimulatorCharacterSetting setting;
        // ReadMonsterSettings goes on with the same counter, which InitData sets to 1: after three
        // characters the first monster gets 4, so no two settings of a load share an index.
        setting._idx = _tempIdx++;
        setting._id = UtilXml::GetAttrVal_S(row, "id");
        setting._designId = UtilXml::GetAttrVal_I(row, "characterId");
        setting._grade = UtilXml::GetAttrVal_I(row, "grade");
        setting._level = UtilXml::GetAttrVal_I(row, "level");
        setting._enchant = Byte(row, "enchant");
        setting._skillLevel = SkillLevels(row);
        for (int item = 1; item <= kItemCount; ++item) {
            SimulatorItemSetting equipped;
            equipped._designId = UtilXml::GetAttrVal_I(row, Format("item{0}id", item));
            equipped._enchant = Byte(row, Format("item{0}enchant", item));
            equipped._magicId = UtilXml::GetAttrVal_I(row, Format("item{0}option", item));
            equipped._magicClientId = UtilXml::GetAttrVal_I(row, Format("item{0}option2", item));
            // A design id of 0 means that nothing is worn there; the item's other attributes are
            // then dropped.
            if (equipped._designId != 0) setting._equipItemList.Add(equipped);
        }
        setting._honorVestiture0 = Byte(row, "honorVestiture0");
        setting._honorVestiture1 = Byte(row, "honorVestiture1");
        setting._honorVestiture2 = Byte(row, "honorVestiture2");
        setting._honorVestiture3 = Byte(row, "honorVestiture3");
        setting._honorVestiture4 = Byte(row, "honorVestiture4");
        setting._honorVestiture5 = Byte(row, "honorVestiture5");
        // Copied before the move: AddOnce takes the setting by value, and moving it there can
        // empty the `_id` that the key would otherwise refer to.
        std::string key = setting._id;
        AddOnce(_dicSimulatorCharacterSetting, key, std::move(setting));
    });
}

void SimulatorTableManager::ReadMonsterSettings(const std::string& xml) {
    _dicSimulatorMonsterSetting.Clear();
    ForEachRow(xml, "monsterSetting", [&](const XmlRow& row) {
        SimulatorMonsterSetting setting;
        setting._idx = _tempIdx++;
        setting._id = UtilXml::GetAttrVal_S(row, "id");
        setting._designId = UtilXml::GetAttrVal_I(row, "monsterId");
        setting._enchant = Byte(row, "enchant");
        setting._skillLevel = SkillLevels(row);
        std::string key = setting._id;
        AddOnce(_dicSimulatorMonsterSetting, key, std::move(setting));
    });
}

void SimulatorTableManager::ReadParties(const std::string& xml) {
    _dicSimulatorParty.Clear();
    ForEachRow(xml, "party", [&](const XmlRow& row) {
        SimulatorParty party;
        party._partyId = UtilXml::GetAttrVal_I(row, "id");
        for (int slot = 1; slot <= kSlotCount; ++slot) {
            SimulatorPartyInfo info;
            info._id = UtilXml::GetAttrVal_S(row, Format("slot{0}", slot));
            // Unused slots are left out, not kept as blanks: a party with only slot1 and slot3 has
            // two entries, which the result files show as SLOT1 and SLOT2.
            if (info._id.empty() || info._id == "0") continue;
            info._isMonster = IsMonsterSlot(info._id);
            // Stays 0 when the setting exists but its design does not; the slot's name is then
            // made with string id 0.
            int nameId = 0;
            bool isFound = false;
            if (info._isMonster) {
                if (const auto* setting = GetSimulatorMonsterSetting(info._id)) {
                    isFound = true;
                    const auto& design = TableManager::Get<DesignMonster>().GetMonster(setting->_designId);
                    if (design) nameId = design->_name;
                }
            } else if (const auto* setting = GetSimulatorCharacterSetting(info._id)) {
                isFound = true;
                if (const auto design = Tables().GetDesignCharacter(setting->_designId)) nameId = design->_name;
            }
            // Without a setting the name stays empty, but the slot is added all the same;
            // SimulatorRun::Fight then fields nobody for it.
            if (isFound) info._logName = Format("{0} ({1})", TableManager::String(nameId), info._id);
            party._slot.Add(std::move(info));
        }
        const int key = party._partyId;
        AddOnce(_dicSimulatorParty, key, std::move(party));
    });
}

void SimulatorTableManager::ReadMatchings(const std::string& xml) {
    _dicSimulatorMatching.Clear();
    ForEachRow(xml, "matching", [&](const XmlRow& row) {
        SimulatorMatching matching;
        matching._teamId = UtilXml::GetAttrVal_I(row, "teamId");
        matching._partyId = UtilXml::GetAttrVal_I(row, "party");
        // The team is the key, so a team has one party, while several teams may name the same one.
        // Whether the party exists is not checked here; SimulatorRun looks it up when it builds
        // the pairings.
        AddOnce(_dicSimulatorMatching, matching._teamId, matching);
    });
}

namespace {

template <class K, class V, class Key>
const V* LookUpOrLog(const OrderedMap<K, V>& map, const Key& key, std::string_view operation) {
    const auto* found = map.Find(key);
    // Fight looks its settings up again for each battle, so a slot without one is logged on
    // loading and then once more per battle.
    if (!found) Log::Normal(Format("No Data - {0} - {1}", operation, key));
    return found;
}

}  // namespace

const SimulatorCharacterSetting* SimulatorTableManager::GetSimulatorCharacterSetting(const std::string& id) const {
    return LookUpOrLog(_dicSimulatorCharacterSetting, id, "GetSimulatorCharacterSetting");
}

const SimulatorMonsterSetting* SimulatorTableManager::GetSimulatorMonsterSetting(const std::string& id) const {
    return LookUpOrLog(_dicSimulatorMonsterSetting, id, "GetSimulatorMonsterSetting");
}

// The pointer leads into the map, and SimulatorRun keeps it for the whole run. ReadParties clears
// that map, so it must not be called while a run is still in use.
const SimulatorParty* SimulatorTableManager::GetSimulatorParty(int id) const {
    return LookUpOrLog(_dicSimulatorParty, id, "GetSimulatorParty");
}
