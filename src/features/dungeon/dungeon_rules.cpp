/*
 * Works out how many visitors a dungeon's monsters draw, checks whether a dungeon can be extended,
 * remodelled or recharged, and runs the recharge dialogue. Nothing is stored here: each answer is
 * read afresh from the inventory, the account and the design tables. MonsterDemand feeds Demand,
 * the extend and remodel checks share HoldsAll, and AskReservesCharge hands over to SendCharge
 * once the player has confirmed.
 */
#include "features/dungeon/dungeon_rules.h"

#include "design/core/heroes/lord/design_honor.h"
#include "design/core/monsters/design_monster.h"
#include "design/core/monsters/design_monster_condition_penalty.h"
#include "design/feature/dungeon/design_dungeon.h"
#include "design/feature/dungeon/design_dungeon_extend.h"
#include "design/table_manager.h"
#include "features/dungeon/dungeon_endpoints.h"
#include "features/shop/popup_quick_shop_list.h"
#include "features/world/honor_gate.h"
#include "foundation/texts.h"
#include "model/monster.h"
#include "state/currency.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "state/records/industry.h"
#include "ui/common/popup_buy_sell.h"
#include "ui/messages/instance_msg.h"
#include "ui/messages/msg_box.h"
#include "ui/popup/popup_manager.h"

namespace DungeonRules {

namespace {

constexpr double kRechargeAt = 0.3;

// An empty list counts as held, so a step that needs no items passes.
bool HoldsAll(const OrderedMap<int, int>& items) {
    for (const auto& [itemId, count] : items) {
        if (Inventory::Instance().GetItemCount(itemId) < count) return false;
    }
    return true;
}

bool MeetsIndustry(const DesignDungeonData& target) {
    // A type below 1 means that the target asks for no industry.
    if (target._needIndustryType < 1) return true;
    const auto industry = Inventory::Instance().GetIndustry(target._needIndustryType);
    return industry && industry->_isEnable && industry->_level >= target._needIndustryValue;
}

double ReservesFraction(const Dungeon& dungeon) {
    // The cast comes before the division; in integers any partial stock would come out as 0.
    return static_cast<double>(dungeon._reservesRemain) / dungeon._reservesLimit;
}

void SendCharge(const Dungeon& dungeon) {
    const GameData& account = GameData::Instance();
    // The two balances are added in 64 bits so that the sum cannot overflow, and a sum equal to
    // the price is enough.
    if (static_cast<std::int64_t>(account._cash()) + account._eventCash() <
        dungeon.GetDesignDungeon()->_reservesChargePrice) {
        MsgBox::Ask(Texts::kGemsShort, [] { PopupQuickShopList::QuickShop(CurrencyId::kEventCash); });
        return;
    }
    SendRequest<WWWReservesChargeDungeon>([&](auto& input) {
        input._dungeonIdx = dungeon._idx;
        input._dungeonId = dungeon._dungeonId;
    });
}

}  // namespace

int Demand(int value, int penalty) {
    // The product is taken unsigned because signed overflow is undefined. A value of 500000 at
    // 10000 wraps from 5000000000 to 705032704 and ends as 70503.
    const auto product =
        static_cast<std::int32_t>(static_cast<std::uint32_t>(value) * static_cast<std::uint32_t>(penalty));
    // The 0.005 lifts only results just short of a whole number: 99.996 becomes 100, while 99.63
    // stays 99.
    return static_cast<int>(static_cast<double>(product) / 10000.0 + 0.005);
}

int MonsterDemand(const Monster& monster, const Shared<Dungeon>& dungeon) {
    const auto penalty = monster.GetDesignMonsterConditionPenalty(dungeon);
    if (!penalty) return 0;
    const DesignMonsterData& design = *monster.getDesignData();
    int value = design._maxAdventurerValue;
    // The popular bonus is added before the penalty, so it is scaled down with the rest.
    if (Inventory::Instance().isPopularMonster(design._index)) value += design._maxAdventurerPopularValue;
    return Demand(value, penalty->_penalty);
}

float BarScale(int maxDemand, int style) { return static_cast<float>(ToInt32(std::max(maxDemand, style) * 1.3)); }

bool CanExtend(const Dungeon& dungeon) {
    const auto design = dungeon.GetDesignDungeon();
    // A missing design and a level past the last one both end as null, which answers no.
    const auto next = design ? design->GetDesignDungeonExtend(dungeon._extend + 1) : nullptr;
    return next && HoldsAll(next->_needItemList);
}

bool CanRemodel(const DesignDungeonData& design) {
    const int honor = HonorGate::PlayerGrade() ? HonorGate::PlayerGrade()->_index : 0;
    for (const int targetId : design._canRemodelingDungeonIdList) {
        const auto target = Tables().GetDungeon(targetId);
        // An id without a table entry is skipped and does not end the walk.
        if (!target) continue;
        // A need below 1 asks for nothing, so a player without a grade, counted as 0, still passes
        // it.
        if (target->_needHonor >= 1 && honor < target->_needHonor) return false;
        if (!MeetsIndustry(*target)) return false;
        if (HoldsAll(target->_needRemodelingItemList)) return true;
    }
    return false;
}

bool HasReserves(const Dungeon& dungeon) {
    const auto design = dungeon.GetDesignDungeon();
    return design && design->_reserves >= 1;
}

bool HasRechargeLeft(const Dungeon& dungeon) {
    // HasReserves comes first because it also rules out a missing design, which the second half
    // dereferences.
    return HasReserves(dungeon) && dungeon._reservesChargeCount < dungeon.GetDesignDungeon()->_reservesChargeCount;
}

int ReservesPercent(const Dungeon& dungeon) {
    return ToInt32(static_cast<float>(dungeon._reservesRemain) / static_cast<float>(dungeon._reservesLimit) * 100.0f);
}

void AskReservesCharge(std::int64_t dungeonIdx, WhileVisiting whileVisiting) {
    constexpr int kTextNoRechargeLeft = 52214;
    constexpr int kTextEnoughLeft = 52216;
    constexpr int kTextRemaining = 52213;
    if (whileVisiting == WhileVisiting::Refuse && GameData::Instance().IsExpedition())
        return ToastTop(Texts::kNotWhileVisiting);
    // The dungeon as its screen shows it: during a visit, the visited realm's.
    const auto dungeon = Inventory::Instance().GetDungeon(dungeonIdx);
    const auto design = dungeon ? dungeon->GetDesignDungeon() : nullptr;
    if (!design) return;
    if (dungeon->_reservesChargeCount >= design->_reservesChargeCount) return ToastTop(kTextNoRechargeLeft);
    // Exactly 30 % still passes: 30 of 100 may be recharged, 31 of 100 may not.
    if (ReservesFraction(*dungeon) > kRechargeAt) return ToastTop(kTextEnoughLeft);

    // The text is given the fraction, such as 0.25, and only while at least one reserve is left.
    const std::string question =
        dungeon->_reservesRemain >= 1 ? Format(Tables().String(kTextRemaining), ReservesFraction(*dungeon)) : "";
    // The balance is not looked at yet: SendCharge compares it with the price at the moment of
    // confirming.
    Popups()
        .Show<PopupBuySell>()
        .InitPopup(PopupBuySell::eType::ReservesResetDungeon, design->_reservesChargePrice, CurrencyId::kEventCash,
                   question)
        .OnConfirm([dungeon] { SendCharge(*dungeon); });
}

}  // namespace DungeonRules
