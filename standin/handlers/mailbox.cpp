/*
 * Keeps each account's mailbox and turns the mail in it into what it holds: items, heroes,
 * monsters, skins, opened boxes, or a change to something the account already has. Mail enters
 * through Mailbox::Post, is shown page by page, and leaves through ReceiveMail. That looks up the
 * requested entries, drops the expired ones and passes the others to a Receipt, which grants each
 * by its item's function. The answer's lists steer the rest: an entry in the request list leaves
 * the mailbox unless it is also in the cancel list. Smaller handlers at the end answer for
 * subscriptions, event buffs and the connection reward.
 */
#include "design/core/heroes/design_character.h"
#include "design/core/heroes/design_character_job.h"
#include "design/core/items/design_character_gacha_group.h"
#include "design/core/items/design_item.h"
#include "design/core/items/design_item_reward_group.h"
#include "design/core/items/design_monster_gacha_group.h"
#include "design/core/monsters/design_monster.h"
#include "design/feature/guild/design_union_level.h"
#include "design/lookup/ticket_choices.h"
#include "design/table_manager.h"
#include "foundation/util.h"
#include "model/character.h"
#include "model/monster.h"
#include "protocol/mail/mailbox_records.h"
#include "protocol/shop/subscription_records.h"
#include "standin/handler.h"
#include "standin/handlers/progress_parts.h"
#include "standin/handlers/skin_parts.h"
#include "standin/handlers/ticket_parts.h"
#include "state/currency.h"
#include "state/records/server_time.h"

// Appends the entry, so the list runs from oldest to newest, an order that the paging and the
// newest indexes rely on. The list holds shared pointers, so the returned reference stays good
// when more mail is added, and a caller can still set the type or the hours.
Storage& Mailbox::Post(Account& account, int itemId, int count, std::int16_t mailKind) {
    Storage& mail = *account.Part<Mailbox>()._mail.emplace_back(MakeShared<Storage>());
    mail._idx = account.NewIndex();
    mail._itemId = itemId;
    mail._count = count;
    mail._mailBoxId = mailKind;
    // The time is kept as text, and HasExpired parses it back.
    mail._strCreateTime = Util::GetCurrentTime().ToString();
    return mail;
}

namespace {

/// The counts and newest indexes that the page, count and receive answers all carry.
template <class Output>
void CountMail(Account& account, const WWWParamInput&, Output& out) {
    const auto tally = [&](Storage::eType type, int& count, int& lastIdx) {
        const auto mail = account.Part<Mailbox>()._mail.Where([&](const auto& each) { return each->_type == type; });
        count = mail.Count();
        // The list is in posting order, so the last match is the newest; 0 stands for no mail of
        // that type.
        lastIdx = mail.empty() ? 0 : static_cast<int>(mail.back()->_idx);
    };
    tally(Storage::eType::eNormal, out._normalStorageCount, out._normalStorageLastIdx);
    tally(Storage::eType::eAuction, out._auctionStorageCount, out._auctionStorageLastIdx);
    tally(Storage::eType::eMaster, out._masterStorageCount, out._masterStorageLastIdx);
}

// Gives the newest entries below the smallest index the client already holds. With entries 3, 5
// and 9 and a smallest index of 9, the page is 5 and then 3.
void PageOfMail(Account& account, const GetStorageParamInput& in, GetStorageParamOutput& out) {
    // The value named size stands here for both tabs together.
    RequireKind(in._type, {MailTab::eNormal, MailTab::eAuction, MailTab::size});
    CountMail(account, in, out);
    out._type = in._type;
    // A client without the mailbox open sends no index at all (0): it holds no page, so it gets the first.
    const std::int64_t below =
        in._minCurrentStorageIdx > 0 ? in._minCurrentStorageIdx : GetStorageParamInput::kFirstPage;
    out._listData = account.Part<Mailbox>()._mail.Where([&](const auto& mail) {
        // Master mail has no tab of its own and is listed with the normal mail, although CountMail
        // counts it apart.
        const MailTab tab = mail->_type == Storage::eType::eAuction ? MailTab::eAuction : MailTab::eNormal;
        return mail->_idx < below && (in._type == tab || in._type == MailTab::size);
    });
    // Reversed before it is cut, so that the newest entries survive the cut and come first.
    out._listData.Reverse();
    // The minimum matters: resizing a short list to a full page would fill it up with null
    // entries.
    out._listData.resize(std::min(out._listData.Count(), GetStorageParamInput::countEachPage));
}

using Use = DesignItemData::functionType;

constexpr int kEquipment = 1;
constexpr int kUpgradeChancePercent = 60;

/// How many of a kind the account may hold, from its configuration keys and the extensions bought.
int Capacity(std::string_view prefix, int extensions) {
    return Tables().GameConfigInt(std::string(prefix) + "DEFAULT") +
           extensions * Tables().GameConfigInt(std::string(prefix) + "EXTEND");
}

// Filling up exactly is allowed: with 99 of 100 held, one more fits and two do not.
bool HasRoom(int held, int adding, std::string_view prefix, int extensions) {
    return held + adding <= Capacity(prefix, extensions);
}

// Zero or fewer hours means the mail does not run out. Mail posted at 10:00 with 2 hours has
// expired from 12:00 on, that minute included.
bool HasExpired(const Storage& mail) {
    return mail._remainHour > 0 &&
           ParseServerTime(mail._strCreateTime).AddHours(mail._remainHour) <= Util::GetCurrentTime();
}

// Returns a reference into the hero's record, so raising the result changes the hero itself. The
// world is checked before it is used as an array index.
std::uint8_t& HonourLevel(Account::Hero& hero, int world) {
    std::uint8_t* levels[] = {&hero._honorVestiture0, &hero._honorVestiture1, &hero._honorVestiture2,
                              &hero._honorVestiture3, &hero._honorVestiture4, &hero._honorVestiture5};
    Require(world >= 0 && world < 6, "No such world");
    return *levels[world];
}

/// What one mail request grants; it refuses the whole request for a choice or target that the entry does not allow.
class Receipt {
public:
    // Keeps references to all three, so the request, the answer and the account must outlive the
    // receipt.
    Receipt(Account& account, const RecvStorageParamInput& in, RecvStorageParamOutput& out)
        : _account(account), _in(in), _out(out) {}

    // Three outcomes are possible. A granted entry goes to the request list and leaves the
    // mailbox, one without room goes to the cancel list and stays, and a thrown refusal ends the
    // request as a whole. The caller must set _mail first, because several branches take no mail
    // argument and read that instead.
    void Grant(const Shared<Storage>& mail) {
        const auto design = Tables().GetDesignItem(mail->_itemId);
        Require(design != nullptr, "The mail holds no known item");
        // An item that is not active goes to the inventory as it is, whatever function its row
        // names.
        if (!design->isActive()) return GrantPlain(mail, *design);
        switch (design->_useFunctionType) {
        case Use::character:
        case Use::gachaCharacter: return GrantHeroes(mail, *design);
        case Use::monster:
        case Use::gachaMonster: return GrantMonsters(mail, *design);
        case Use::chooseCharacter:
        case Use::chooseCharacterNew: return GrantChosenHero(mail, *design);
        case Use::chooseMonster:
        case Use::chooseMonsterNew: return GrantChosenMonster(mail, *design);
        case Use::chooseEquipItem:
        case Use::chooseEquipItemNew: return GrantChosenEquipment(mail, *design);
        case Use::changeUserName: return Rename();
        case Use::characterPromotion: return Promote(*design);
        case Use::characterEnchant: return EnchantHero(*design);
        case Use::honorVestiturePromotion: return RaiseHonour(*design);
        case Use::monsterEnchant: return EnchantMonster(*design);
        case Use::itemUpgrade:
        case Use::itemUpgradeConfirmation: return UpgradeItem(mail);
        case Use::characterSkin: return GrantSkin(mail);
        case Use::randomItemSingleMail:
        case Use::randomItemSingleOpen: return OpenSingleBoxes(mail, *design);
        case Use::randomItemSlideMail:
        case Use::randomItemSlideOpen: return OpenBox(mail, *design);
        case Use::itemAllMail:
        case Use::itemAllOpen: return OpenPackage(mail, *design);
        case Use::unionInvest: return InvestInUnion();
        default: throw Refusal(WWWState::STATE_ERROR, "Boxes are not handed out by mail here");
        }
    }

private:
    void Refuse(const Shared<Storage>& mail) { _out._cancelListData.Add(mail); }

    void GrantPlain(const Shared<Storage>& mail, const DesignItemData& design) {
        // Equipment takes a place for each piece, anything else one place for the whole stack and
        // none if some is held already. Three swords need three places, 50 potions need one, and
        // 50 more potions need none. Currencies take no place at all.
        const bool takesPlaces = design._type == kEquipment || _account.Count(mail->_itemId) == 0;
        const int places = design._type == kEquipment ? mail->_count : 1;
        if (!IsCurrency(design) && takesPlaces &&
            !HasRoom(_account._items.Count(), places, "ITEMINVENTORY_", _account._profile._itemStorageMax)) {
            return Refuse(mail);
        }
        // A mode's tickets go to the mode, which answers its points.
        if (!KeepTickets(_account, mail->_itemId, mail->_count, _out._getDimensionApList))
            _account.Give(mail->_itemId, mail->_count);
        _out._reqlistData.Add(mail);
    }

    /// One draw by weight for each box: the same mail always gives the same.
    void OpenBox(const Shared<Storage>& mail, const DesignItemData& design) {
        // Rows with a weight below 1 are dropped, which keeps the total above zero for the
        // remainder taken below.
        const auto rows = TableOf<DesignItemRewardGroup>().Get(design._useFunctionValue).Where([](const auto& row) {
            return row->_itemSeed >= 1;
        });
        Require(!rows.empty(), "The box holds nothing");
        std::int64_t total = 0;
        for (const auto& row : rows) total += row->_itemSeed;
        for (int copy = 0; copy < mail->_count; ++copy) {
            std::int64_t pick = static_cast<std::int64_t>(std::hash<std::int64_t>{}(mail->_idx * 31 + copy) % total);
            // Walks the rows, taking each weight off the pick until it falls below zero. With
            // weights 10, 30 and 60 and a pick of 35, the first row leaves 25 and the second gives
            // -5, so the second is drawn. The pick is below the total, so a row is always found.
            const auto drawn =
                *std::ranges::find_if(rows, [&](const auto& row) { return (pick -= row->_itemSeed) < 0; });
            GiveFromBox(drawn->_itemId, drawn->_itemValue);
        }
        _out._reqlistData.Add(mail);
    }

    /// One draw by weight for each box, answered as the new totals, which the reply shows without a reveal of its own.
    void OpenSingleBoxes(const Shared<Storage>& mail, const DesignItemData& design) {
        const auto& rows = TableOf<DesignItemRewardGroup>().Get(design._useFunctionValue);
        // Draws of the same item are added up before giving, so each item gets one row in the
        // answer: 5, 5 and 5 of one item become a single gift of 15.
        OrderedMap<int, std::int64_t> won;
        for (int copy = 0; copy < mail->_count; ++copy) {
            const auto drawn = Util::PickWeighted(rows, [](const auto& row) { return row->_itemSeed; });
            Require(drawn != nullptr, "The box holds nothing");
            won.GetOrAdd(drawn->_itemId) += drawn->_itemValue;
        }
        for (const auto& [itemId, amount] : won) {
            _account.Give(itemId, amount);
            auto& row = *_out._itemList.emplace_back(MakeShared<GachaItemParamOutputData>());
            row._itemId = itemId;
            // A currency has no stack, and its total is what the client keeps.
            row._itemCount = _account.Count(itemId);
            // An item with a stack in the inventory is answered with that stack's index and count
            // in place of the total set above.
            if (const auto held = _account._items.Find([&](const auto& item) { return item->_designId == itemId; })) {
                row._idx = held->_idx;
                row._itemCount = held->_count;
            }
        }
        _out._reqlistData.Add(mail);
    }

    // Nothing is drawn here: each copy gives all the rows. Two packages of three rows make six
    // gifts, each listed separately for the reveal.
    void OpenPackage(const Shared<Storage>& mail, const DesignItemData& design) {
        const auto& rows = TableOf<DesignItemRewardGroup>().Get(design._useFunctionValue);
        Require(!rows.empty(), "The package holds nothing");
        for (int copy = 0; copy < mail->_count; ++copy) {
            for (const auto& row : rows) GiveFromBox(row->_itemId, row->_itemValue);
        }
        _out._reqlistData.Add(mail);
    }

    /// What a box gives is listed as given, for its reveal, beside what goes to the mailbox; the new totals go with the
    /// other changes, since new totals of their own would be shown in place of the reveal.
    void GiveFromBox(int itemId, int count) {
        _account.Give(itemId, count);
        auto& row = *_out._toMailList.emplace_back(MakeShared<GachaItemParamOutputData>());
        row._itemId = itemId;
        row._itemCount = count;
    }

    void GrantSkin(const Shared<Storage>& mail) {
        // An item that leads to no skin, or to one already owned, is refused without an error, and
        // its mail stays in the mailbox.
        if (SkinOfItem(mail->_itemId) == 0 || _account.Part<Skins>()._owned.Contains(SkinOfItem(mail->_itemId)))
            return Refuse(mail);
        GiveSkin(_account, mail->_itemId);
        _out._reqlistData.Add(mail);
    }

    // GrantPlain lets these past the check for room, since they are totals and not inventory
    // entries.
    static bool IsCurrency(const DesignItemData& design) { return design._type == 99; }

    void GrantHeroes(const Shared<Storage>& mail, const DesignItemData& design) {
        // All the copies must fit together. If they do not, none is given and the mail stays, so a
        // mail is never half received.
        if (!HasRoom(_account._heroes.Count(), mail->_count, "INVENTORY_", _account._profile._characterStorageMax)) {
            return Refuse(mail);
        }
        for (int copy = 0; copy < mail->_count; ++copy) {
            const List<int>& grades = design._useFunctionConditionList;
            // A plain hero item names its hero directly; a gacha item names a group to draw from.
            // The copy number is added to the seed so that the copies of one mail do not all draw
            // the same member.
            const int heroId = design._useFunctionType == Use::character
                                   ? design._useFunctionValue
                                   : DrawHero(design._useFunctionValue, mail->_idx + copy);
            // The item's condition list holds the grade and then the enchant level. An empty list
            // gives grade 1 without enchant, {5} gives grade 5, and {5, 2} gives grade 5 with
            // enchant 2.
            AddHero(heroId, grades.empty() ? 1 : grades[0], grades.Count() > 1 ? grades[1] : 0);
        }
        _out._reqlistData.Add(mail);
    }

    void GrantMonsters(const Shared<Storage>& mail, const DesignItemData& design) {
        if (!HasRoom(_account._monsters.Count(), mail->_count, "MONSTERINVENTORY_",
                     _account._profile._monsterStorageMax)) {
            return Refuse(mail);
        }
        for (int copy = 0; copy < mail->_count; ++copy) {
            const List<int>& levels = design._useFunctionConditionList;
            const int monsterId = design._useFunctionType == Use::monster
                                      ? design._useFunctionValue
                                      : DrawMonster(design._useFunctionValue, mail->_idx + copy);
            // Only the second entry counts for monsters; the first, which is the grade for heroes,
            // is not used here.
            AddMonster(monsterId, levels.Count() > 1 ? levels[1] : 0);
        }
        _out._reqlistData.Add(mail);
    }

    /// The seeded outcome of a hero gacha item: the same mail always gives the same hero.
    static int DrawHero(int groupId, std::int64_t seed) {
        const auto& members = FindOrNone(TableOf<DesignCharacterGachaGroup>()._dicDesignCharacterGachaGroup, groupId);
        Require(!members.empty(), "The gacha group is empty");
        // Weights play no part; the seed's remainder picks the place. In a group of five, seed 17
        // gives place 2, the third member, and seed 18 the one after it. The seed must not be
        // negative, or the place would be too.
        return members[static_cast<int>(seed % members.Count())]->_characterId;
    }

    static int DrawMonster(int groupId, std::int64_t seed) {
        const auto& members = Tables().getDesignMonsterGachaGroup(groupId);
        Require(!members.empty(), "The gacha group is empty");
        return members[static_cast<int>(seed % members.Count())]->_monsterId;
    }

    // Changes the account and the answer together: the hero is stored first, because the row needs
    // the index it gets there.
    void AddHero(int heroId, int grade, int enchant) {
        Account::Hero& hero = _account.AddHero(heroId, grade, 1);
        hero._enchantLevel = enchant;
        auto& row = *_out._characterList.emplace_back(MakeShared<GachaCharacterParamOutputData>());
        row._idx = hero._idx;
        row._characterId = heroId;
        row._grade = grade;
        row._level = 1;
        row._enchantLevel = static_cast<std::uint8_t>(enchant);
        row._isNew = true;
    }

    // Works as AddHero does; the condition is read back from the stored monster, since it is
    // decided when the monster is added.
    void AddMonster(int monsterId, int enchant) {
        Account::Beast& monster = _account.AddMonster(monsterId);
        monster._enchantLevel = enchant;
        auto& row = *_out._monsterList.emplace_back(MakeShared<GachaMonsterParamOutputData>());
        row._idx = monster._idx;
        row._monsterId = monsterId;
        row._conditionId = monster._conditionId;
        row._enchantLevel = static_cast<std::uint8_t>(enchant);
        row._strFirstMetTime = Util::GetCurrentTime().ToString();
    }

    void GrantChosenHero(const Shared<Storage>& mail, const DesignItemData& design) {
        const bool offered =
            TicketChoices::Heroes(design).Any([&](const auto& hero) { return hero->_index == _in._chooseID; });
        Require(offered, "The ticket does not offer that hero");
        // Too little room is an error here, unlike in GrantHeroes, where the mail is put on the
        // cancel list.
        Require(HasRoom(_account._heroes.Count(), 1, "INVENTORY_", _account._profile._characterStorageMax), "No room");
        AddHero(_in._chooseID, 1, 0);
        _out._reqlistData.Add(mail);
    }

    void GrantChosenMonster(const Shared<Storage>& mail, const DesignItemData& design) {
        const bool offered =
            TicketChoices::Monsters(design).Any([&](const auto& monster) { return monster->_index == _in._chooseID; });
        Require(offered, "The ticket does not offer that monster");
        Require(HasRoom(_account._monsters.Count(), 1, "MONSTERINVENTORY_", _account._profile._monsterStorageMax),
                "No room");
        AddMonster(_in._chooseID, 0);
        _out._reqlistData.Add(mail);
    }

    void GrantChosenEquipment(const Shared<Storage>& mail, const DesignItemData& design) {
        const bool offered =
            TicketChoices::Equipment(design).Any([&](const auto& item) { return item->_index == _in._chooseID; });
        Require(offered, "The ticket does not offer that item");
        Require(HasRoom(_account._items.Count(), 1, "ITEMINVENTORY_", _account._profile._itemStorageMax), "No room");
        _account.Give(_in._chooseID, 1);
        // Relies on the piece just given being the last in the inventory, which is how its index
        // is found.
        const auto& piece = _account._items.back();
        auto& row = *_out._itemList.emplace_back(MakeShared<GachaItemParamOutputData>());
        row._idx = piece->_idx;
        row._itemId = piece->_designId;
        row._itemCount = piece->_count;
        // The piece is already in the answer's item list, so the recorded change is dropped;
        // otherwise ReceiveMail would send it a second time among the changes. No other mail's
        // changes are lost, because a choice comes with one entry alone.
        _account.ForgetChanges();
        _out._reqlistData.Add(mail);
    }

    void Rename() {
        constexpr int kLongestName = 10;
        const int length = CharacterCount(_in._userName);
        // Names of 2 to 10 characters pass.
        Require(length > 1 && length <= kLongestName, "Bad length", WWWState::STATE_USERNAME_IMPOSSIBLE_LENGTH);
        const auto hasName = [&](const Account& other) { return other._profile._userName == _in._userName; };
        Require(!Accounts::Instance().Find(hasName), "Taken", WWWState::STATE_USERNAME_EXIST);
        _out._userName = _account._profile._userName = _in._userName;
        _out._reqlistData.Add(_mail);
    }

    void InvestInUnion() {
        const auto& held = _account.Part<Unions>()._byId;
        Require(held.Contains(_in._chooseID), "No such union");
        UnionDataParam& record = *held.At(_in._chooseID);
        const auto levels = Tables().GetDesignUnionLevel(record._unionId);
        // The level after the present one must be in the union's list: a union at level 2 rises
        // only if the list has a 3.
        Require(record._isEstablished && levels && levels->_InvestList.Contains(record._level + 1),
                "The union cannot rise");
        ++record._level;
        _out._unionInvestId = record._unionId;
        _out._reqlistData.Add(_mail);
    }

    void Promote(const DesignItemData& design) {
        Account::Hero& record = _account.GetHero(_in._chooseIdx);
        const auto hero = record.ToCharacter();
        const int target = design._useFunctionValue;
        const int jobType = design._useFunctionCondition();
        Require(hero->isNextGrade(), "The hero cannot be promoted");
        // A target below 1 fits heroes up to grade 6. Otherwise the item names the grade it leads
        // to, so a target of 5 takes a hero of grade 4.
        Require(target < 1 ? hero->_grade <= 6 : hero->_grade + 1 == target, "The item is for another grade");
        // A job below 1 in the item's condition means that heroes of any job may use it.
        Require(jobType < 1 || hero->getDesignCharacterJob()->_type == jobType, "The item is for another job");
        _out._promotionGrade = ++record._grade;
        _out._chooseIdx = record._idx;
        _out._reqlistData.Add(_mail);
    }

    void EnchantHero(const DesignItemData& design) {
        Account::Hero& record = _account.GetHero(_in._chooseIdx);
        const auto hero = record.ToCharacter();
        const auto job = hero->getDesignCharacterJob();
        Require(hero->isNextEnchant(), "The hero cannot be enchanted further");
        // In this item the function value is the job grade and the condition the job type; below
        // 1, either one sets no limit.
        Require(design._useFunctionValue < 1 || job->_jobGrade == design._useFunctionValue, "Another job grade");
        Require(design._useFunctionCondition() < 1 || job->_type == design._useFunctionCondition(), "Another job");
        ++record._enchantLevel;
        _out._chooseIdx = record._idx;
        _out._reqlistData.Add(_mail);
    }

    void RaiseHonour(const DesignItemData& design) {
        Account::Hero& hero = _account.GetHero(_in._chooseIdx);
        std::uint8_t& level = HonourLevel(hero, design._useFunctionValue);
        // The limit is the highest level the item can reach: with a limit of 3, a title at 2 rises
        // to 3 and one at 3 is refused.
        Require(level < design._useFunctionCondition(), "The title is at the item's limit already");
        ++level;
        _out._honorVestitureWorldId = design._useFunctionValue;
        _out._chooseIdx = hero._idx;
        _out._reqlistData.Add(_mail);
    }

    void EnchantMonster(const DesignItemData& design) {
        Account::Beast& record = _account.GetMonster(_in._chooseIdx);
        const auto monster = record.ToMonster();
        // Three limits apply: the item's highest monster grade, the enchant level up to which it
        // works, and the monster's own last level.
        Require(monster->getDesignData()->_grade <= design._useFunctionValue, "The item is for lower grades");
        Require(record._enchantLevel < design._useFunctionCondition(), "The monster is at the item's limit");
        Require(monster->isNextEnchant(), "The monster cannot be enchanted further");
        ++record._enchantLevel;
        _out._chooseIdx = record._idx;
        _out._reqlistData.Add(_mail);
    }

    void UpgradeItem(const Shared<Storage>& mail) {
        const auto item = _account.GetItem(_in._chooseIdx);
        const auto design = Tables().GetDesignItem(item->_designId);
        Require(design && design->_type == kEquipment, "Only equipment is upgraded");
        const auto ticket = Tables().GetDesignItem(mail->_itemId);
        Require(ticket->_useFunctionValue < 1 || design->_grade <= ticket->_useFunctionValue, "Too fine a piece");
        // A limit of 10 still takes a piece at level 9, and a limit below 1 means there is none.
        Require(ticket->_useFunctionCondition() < 1 || item->_enchantLevel < ticket->_useFunctionCondition(),
                "The piece is beyond the ticket already");
        // The outcome follows from the mail's index and the piece's level, with no random draw.
        // Mail 125 on a piece at level 10 gives 135, remainder 35, which is below 60 and succeeds;
        // mail 155 gives remainder 65 and fails. The ticket is used up either way, and a failure
        // leaves the level as it was.
        _out._isEnchantSuccess = (mail->_idx + item->_enchantLevel) % 100 < kUpgradeChancePercent;
        if (_out._isEnchantSuccess) ++item->_enchantLevel;
        _out._chooseIdx = item->_idx;
        _out._reqlistData.Add(mail);
    }

public:
    // The entry being granted. ReceiveMail sets it before each call of Grant.
    Shared<Storage> _mail;

private:
    Account& _account;
    const RecvStorageParamInput& _in;
    RecvStorageParamOutput& _out;
};

/// The account's own entries for what the request names: by index, each once.
List<Shared<Storage>> RequestedMail(Account& account, const RecvStorageParamInput& in, RecvStorageParamOutput& out) {
    List<Shared<Storage>>& held = account.Part<Mailbox>()._mail;
    List<std::int64_t> wanted = in._listData.Map([](const auto& entry) { return entry->_idx; });
    // A single index takes precedence over the list, which is then ignored.
    if (in._mailIdx != 0) wanted = {in._mailIdx};
    Require(!wanted.empty() && wanted.Count() <= GetStorageParamInput::maxRecvCount, "Nothing or too much asked");
    List<Shared<Storage>> found;
    for (const std::int64_t idx : wanted) {
        // Without this, an entry named twice would be granted twice, since mail is taken out only
        // after all the grants.
        Require(!found.Any([&](const auto& mail) { return mail->_idx == idx; }), "An entry asked for twice");
        const auto mail = held.Find([&](const auto& each) { return each->_idx == idx; });
        if (!mail) {
            // A single missing entry is an error that tells the client it is out of step. Among
            // several, a missing one is reported as deleted and the others are still received.
            Require(wanted.Count() > 1, "The mail is gone", WWWState::STATE_NOT_SYNC);
            auto gone = MakeShared<Storage>();
            gone->_idx = idx;
            out._deleteListData.Add(gone);
            continue;
        }
        found.Add(mail);
    }
    // The chosen id, the target index and the name belong to the request and not to an entry, so
    // with two entries both would use the same one.
    const bool needsTarget = in._chooseID != 0 || in._chooseIdx != 0 || !in._userName.empty();
    Require(!needsTarget || wanted.Count() == 1, "A target goes with one entry alone");
    return found;
}

List<TicketKeeper::Keep>& TicketKeepers() {
    // Built at first use, so keepers can register from static objects in other source files
    // whatever order those are set up in.
    static List<TicketKeeper::Keep> keepers;
    return keepers;
}

void ReceiveMail(Account& account, const RecvStorageParamInput& in, RecvStorageParamOutput& out) {
    List<Shared<Storage>>& held = account.Part<Mailbox>()._mail;
    Receipt receipt(account, in, out);
    for (const auto& mail : RequestedMail(account, in, out)) {
        // Expired mail gives nothing but is still listed as handled, which takes it out of the
        // mailbox below.
        if (HasExpired(*mail)) {
            out._deleteListData.Add(mail);
            out._reqlistData.Add(mail);
        } else {
            receipt._mail = mail;
            receipt.Grant(mail);
        }
    }
    for (const auto& gone : out._deleteListData) {
        // Expired entries are on the list already; this adds those that RequestedMail found
        // missing.
        if (!out._reqlistData.Contains(gone)) out._reqlistData.Add(gone);
    }
    out._reqlistData.Append(out._cancelListData);
    // Keeps what was not handled and what was refused. If A was granted, B had no room and C was
    // not asked for, A goes while B and C stay.
    held = held.Where(
        [&](const auto& mail) { return !out._reqlistData.Contains(mail) || out._cancelListData.Contains(mail); });
    out._gold = account.Count(CurrencyId::kGold);
    out._cash = account._profile._cash;
    out._eventCash = account._profile._eventCash;
    out._actionPoint = ToInt32(account.Count(CurrencyId::kActionPoint));
    // Counted after the removal, so the numbers no longer include the mail just received.
    CountMail(account, in, out);
    // Taken last, so that it covers the changes from all the grants above.
    out._listData = account.Changes();
}

}  // namespace

TicketKeeper::TicketKeeper(Keep keep) { TicketKeepers().Add(keep); }

// Tells whether a mode took the tickets; if none did, GrantPlain puts them into the inventory as
// ordinary items.
bool KeepTickets(Account& account, int itemId, std::int64_t count, List<Shared<DimensionAPInfo>>& points) {
    bool isKept = false;
    // The call stands left of the "or" on purpose: the other way round, keepers after the first
    // that takes the tickets would not be asked.
    for (const TicketKeeper::Keep keep : TicketKeepers()) isKept = keep(account, itemId, count, points) || isKept;
    return isKept;
}

namespace {

Storage::eType MailType(std::string_view word) {
    if (word == "auction") return Storage::eType::eAuction;
    if (word == "master") return Storage::eType::eMaster;
    // Refuses any other word, so a mistyped type does not silently become normal mail.
    Require(word == "normal", "A mail is normal, auction or master");
    return Storage::eType::eNormal;
}

// `mail ITEM COUNT [KIND] [normal|auction|master] [HOURS] [COPIES]`: mail for the account that connected last.
std::string PostMail(const StandInCommand::Words& words) {
    Account& account = Accounts::Instance().Latest();
    // The words are read by position, so giving a number of copies means giving the kind, the type
    // and the hours as well.
    const int copies = words.Count() > 5 ? ParseInt(words[5]) : 1;
    for (int copy = 0; copy < copies; ++copy) {
        Storage& mail = Mailbox::Post(
            account, ParseInt(words[0]), ParseInt(words[1]),
            words.Count() > 2 ? static_cast<std::int16_t>(ParseInt(words[2])) : Mailbox::kEventRewardMail);
        if (words.Count() > 3) mail._type = MailType(words[3]);
        if (words.Count() > 4) mail._remainHour = static_cast<std::int16_t>(ParseInt(words[4]));
    }
    return "";
}

const Handler kGetStorageCount("content/Storage/getStorageCount/", &CountMail<GetStorageCountParamOutput>);
const Handler kRecvStorage("content/Storage/recvStorage/", &ReceiveMail);
const StandInCommand kMail("mail", &PostMail);
const Handler kGetStorage("content/Storage/getStorage/", &PageOfMail);
// The gold comes as mail, so it joins the balance only when the player receives it.
const AccountSeed kWelcomeMail([](Account& account) { Mailbox::Post(account, CurrencyId::kGold, 1000); });

void GetMonthlyPackages(Account& account, const GetMonthlyParamInput&, GetMonthlyParamOutput& out) {
    out._listData = account.Part<Subscriptions>()._monthly;
}

void GetPremium(Account& account, const WWWParamInput&, GetPremiumServiceParamOutput& out) {
    out._premiumService = account.Part<Subscriptions>()._premium;
}

const Handler kGetMonthly("content/Monthly/getMonthly/", &GetMonthlyPackages);
const Handler kGetPremiumService("content/premiumService/GetPremiumService", &GetPremium);

void GetBuffs(Account& account, const WWWParamInput&, GetEventBuffParamOutput& out) {
    out._buffGroupList = account.Part<RunningEvents>()._buffs;
}

void RewardConnection(Account& account, const WWWParamInput&, GetConnectRewardParamOutput& out) {
    // Goes to the mailbox and not straight to the balance; the client then takes it like other
    // mail.
    Mailbox::Post(account, CurrencyId::kGold, 500);
    out.isRecv = true;
}

const Handler kGetEventBuff("content/Event/GetEventBuff/", &GetBuffs);
const Handler kConnectReward("content/Event/GetConnectReward/", &RewardConnection);

// `buff TYPE VALUE NAME`: an event buff for a day, for the account that connected last.
const StandInCommand kBuff("buff", [](const StandInCommand::Words& words) -> std::string {
    const auto buff = MakeShared<EventBuff>();
    buff->_type = static_cast<EventBuff::type>(ParseInt(words[0]));
    buff->_valueList = {ParseInt(words[1])};
    const auto group = MakeShared<EventBuffGroup>();
    // One name serves the buff and its group, in both languages.
    group->_name = group->_name_eng = buff->_name = buff->_name_eng = words[2];
    // Starts an hour back, so the buff runs at once even for a client whose clock is a little
    // behind.
    group->_strStartTime = Util::GetCurrentTime().AddHours(-1).ToString();
    group->_strEndTime = Util::GetCurrentTime().AddDays(1).ToString();
    group->_clientBuffList = {buff};
    // Added beside the buffs already there, so repeating the command gives one more group and
    // replaces none.
    Accounts::Instance().Latest().Part<RunningEvents>()._buffs.Add(group);
    return "";
});

}  // namespace
