#include "design/core/items/design_item.h"
#include "design/table_manager.h"
#include "devtools/developer_records.h"
#include "standin/accounts.h"
#include "standin/handler.h"
#include "standin/handlers/account_parts.h"
#include "standin/handlers/progress_parts.h"
#include "state/currency.h"

// The developers' requests. The server refuses the whole "test/" family unless it runs in developer mode.

namespace {

constexpr int kTestEquipmentType = 1;
/// More pieces of equipment than any bag can hold is a typing error.
constexpr std::int64_t kTestMostPieces = 100;
constexpr std::int64_t kTestGold = 100'000'000;
constexpr int kTestEventCash = 1'000'000;
constexpr std::int64_t kTestCurrency = 100'000;

const StandInCommand kDeveloperMode("developer-mode", [](const StandInCommand::Words&) {
    Handler::DeveloperMode() = true;
    return std::string();
});

const Handler kAddItem("test/testAddItem/",
                       [](Account& account, const TestAddItemParamInput& in, TestAddItemParamOutput& out) {
                           const auto design = Tables().GetDesignItem(in._designItemId);
                           Require(design != nullptr, "No such item");
                           Require(in._count >= 1, "Nothing to give");
                           if (design->_type != kTestEquipmentType) {
                               account.Give(in._designItemId, in._count);
                           } else {
                               Require(in._count <= kTestMostPieces, "Too many pieces");
                               Item piece;
                               piece._designId = in._designItemId;
                               piece._count = 1;
                               piece._enchantLevel = in._enchant;
                               piece._magicId = in._magic;
                               for (std::int64_t given = 0; given < in._count; ++given) account.GivePiece(piece);
                           }
                           out._listData = account.Changes();
                       });

const Handler kGoldCash("test/testGoldCash/", [](Account& account, const WWWParamInput&, TestGoldCashParamOutput& out) {
    auto& profile = account._profile;
    profile._gold = std::max(profile._gold, kTestGold);
    profile._eventCash = std::max(profile._eventCash, kTestEventCash);
    profile._currency.resize(CurrencyId::kLastExtra - CurrencyId::kFirstExtra + 1);
    for (std::int64_t& value : profile._currency) value = std::max(value, kTestCurrency);
    out._gold = profile._gold;
    out._eventCash = profile._eventCash;
    out._currency = profile._currency;
});

const Handler kScenarioReset("test/scenarioReset/",
                             [](Account& account, const ScenarioResetParamInput& in, ScenarioResetParamOutput& out) {
                                 account.Part<Guidance>()._scenarios.Remove(in._group);
                                 out._group = in._group;
                             });

// The stand-in keeps no waits between battles, so there is nothing to end.
const Handler kClearBattleTime("test/testClearBattleTime/", [](Account&, const WWWParamInput&, WWWParamOutput&) {});

const Handler kResetCollection("test/testResetCollection/",
                               [](Account& account, const WWWParamInput&, WWWParamOutput&) {
                                   account.Part<CollectionClaims>()._collectionIds.clear();
                               });

}  // namespace
