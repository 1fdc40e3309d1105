/*
 * Turns a chat line's template id and raw values into the text shown, and decides whose line it is
 * and which tab may show it. Values are stored as plain text under a ConditionValue key, and names
 * are looked up only when the text is built, so a line can travel as ids. GetMsg gathers the
 * values in key order and formats the template with them. An error on the way is logged and leaves
 * the line empty.
 */
#include "design/core/heroes/design_character.h"
#include "design/core/heroes/design_character_grade.h"
#include "design/core/heroes/design_character_job_grade.h"
#include "design/core/heroes/lord/design_honor.h"
#include "design/core/items/design_item.h"
#include "design/core/items/design_item_grade.h"
#include "design/core/messages/design_chat.h"
#include "design/core/monsters/design_monster.h"
#include "design/core/monsters/design_monster_grade.h"
#include "design/feature/guild/design_raid.h"
#include "design/feature/town/design_agit_facility.h"
#include "design/table_manager.h"
#include "design/user_code.h"
#include "features/chat/chat_manager.h"
#include "foundation/log.h"
#include "state/game_data.h"

namespace {

constexpr int kTextRaidName = 60622;

/// The name of a row that the line names by id. A missing row spoils the whole line.
template <class Row>
std::string NameOf(const Shared<Row>& row, std::string_view what, std::string_view id) {
    if (!row) throw Error(Format("The chat line names {0} {1}, which does not exist", what, id));
    return Tables().String(row->_name);
}

int IdIn(std::string_view text) {
    if (const auto id = TryParseInt(text)) return *id;
    throw Error(Format("The chat line holds {0} where an id belongs", text));
}

// Types 1 to 3 take consecutive texts, so 1 gives text 68201 and 3 gives 68203, while 0 or 4 gives
// no tag.
std::string TagOf(int tagType) {
    constexpr int kFirstTagText = 68201;
    return tagType >= 1 && tagType <= 3 ? Tables().String(kFirstTagText + tagType - 1) : "";
}

}  // namespace

ChatData::ChatData(int channel, int chatId, int userId, const std::string& userName, const std::string& userCode,
                   int honorPoint, int leaderCharacterId, int leaderCharacterGrade, int guildId,
                   const std::string& guildName, int leaderCharSkinId)
    : _channel(channel),
      _designChatId(chatId),
      _userId(userId),
      _guildId(guildId),
      _leaderCharId(leaderCharacterId),
      _leaderCharGrade(leaderCharacterGrade),
      _leaderCharSkinId(leaderCharSkinId) {
    // A line whose template has no row keeps the _type it had, and GetMsg later finds the same row
    // missing and returns no text.
    if (const auto row = Tables().GetDesignChat(chatId)) _type = row->_type;
    SetConditionString(ConditionValue::userName, userName);
    SetConditionString(ConditionValue::userCode, userCode);
    SetConditionString(ConditionValue::honorName, ToString(honorPoint));
    SetConditionString(ConditionValue::guildName, guildName);
}

// Empty text is not stored, and neither does it clear a value set earlier under that key.
void ChatData::SetConditionString(ConditionValue key, const std::string& text) {
    if (!text.empty()) _conditionValue.Set(static_cast<int>(key), text);
}

std::string ChatData::GetConditionString(ConditionValue key) const {
    using enum ConditionValue;
    const std::string* found = _conditionValue.Find(static_cast<int>(key));
    if (!found) return "";
    const std::string& value = *found;
    switch (key) {
    // The typed text is filtered here, on reading, so lines received from others pass through the
    // filter as well.
    case normal: return Tables().ChangeProhibitedWords(value);
    case userCode: return UserCode::Hidden(value);
    case honorName: {
        // The stored text holds honour points, so the row is found by points and not by its id.
        const auto honor = Tables().GetDesignHonorByPoint(IdIn(value));
        return NameOf(honor, "the honour of", value);
    }
    case item_name: return NameOf(Tables().GetDesignItem(IdIn(value)), "the item", value);
    case item_grade: return NameOf(Tables().GetDesignItemGrade(IdIn(value)), "the item grade", value);
    case character_name: return NameOf(Tables().GetDesignCharacter(IdIn(value)), "the hero", value);
    case character_grade: return NameOf(Tables().GetDesignCharacterGrade(IdIn(value)), "the hero grade", value);
    case character_jobGrade: return NameOf(Tables().GetDesignCharacterJobGrade(IdIn(value)), "the job grade", value);
    case monster_name: return NameOf(Tables().getDictionaryDesignMonster().Get(IdIn(value)), "the monster", value);
    case monster_grade: return NameOf(Tables().GetMonsterGrade(IdIn(value)), "the monster grade", value);
    // The value only has to be there: the text is the same whatever it holds.
    case raid_name: return Tables().String(kTextRaidName);
    case raid_subName: return NameOf(Tables().GetDesignRaid(IdIn(value)), "the raid", value);
    case agit_name: return NameOf(Tables().GetAgitFacility(IdIn(value)), "the hall facility", value);
    default: return value;
    }
}

std::string ChatData::GetMsg() const {
    if (!_constString.empty()) return _constString;
    try {
        const auto row = Tables().GetDesignChat(_designChatId);
        if (!row) throw Error(Format("There is no chat line {0}", _designChatId));
        std::string tag = TagOf(row->_tagType);
        if (row->_languageId < 1) return tag;
        List<FormatArgument> arguments;
        // A key's number is its place among the arguments. A key without a value adds empty text,
        // so when key 2 is missing, key 3 still fills place 3.
        for (int key = 0; key <= kLastConditionKey; ++key)
            arguments.Add(GetConditionString(static_cast<ConditionValue>(key)));
        return tag + FormatList(Tables().String(row->_languageId), arguments);
    } catch (const std::exception& error) {
        Log::Error(Format("ChatData.GetMsg - {0}", error.what()));
        return "";
    }
}

int ChatData::GetDeatilType() const {
    const auto row = _designChatId < 1 ? nullptr : Tables().GetDesignChat(_designChatId);
    return row ? row->_detailType : 0;
}

// The template is asked before the sender, so a system line stays a system line even when it
// carries the player's own id.
ChatData::eOwnerType ChatData::GetOwnerType() const {
    if (GetDeatilType() != static_cast<int>(ChatDetailType::normal)) return eOwnerType::system;
    return _userId == GameData::Instance()._userId ? eOwnerType::my : eOwnerType::otherUser;
}

bool ChatData::CheckChatData(int curTab, bool bSystemChat) const {
    // A forced line in its own tab skips the system setting and the block list.
    if (_bForced && _type == curTab) return true;
    const auto row = Tables().GetDesignChat(_designChatId);
    if (row && row->_bSystemMessage && !bSystemChat) return false;
    // Types 1 and 2 belong to the tab of that number, while type 3 goes on to the remaining checks
    // for either tab.
    if (_type <= 2 && _type != curTab) return false;
    if (_bForced) return true;
    return !ChatManager::Instance().IsBlockUser(_userId);
}
