/*
 * Gives the game one shared entry point for its analytics reports. General reports are offered to
 * the adapters, while the event records are mostly thin wrappers that fix a kind and pass their
 * arguments to `Send`. The order of those arguments decides which value lands in `Val1` to `Val5`,
 * so reordering them changes what the sent data means.
 */
#pragma once

#include "app/analytics/analytics_format.h"
#include "design/core/battle/battle_type.h"

// Declaring the names is enough here, because these types appear only behind `Shared`; their
// definitions are needed where the methods are written.
class AnalyticsAdapter;
struct DesignGeneralStoreData;
struct DesignProductionData;

/// Hands the game's reports to the analytics services. Before `Initialize` they are dropped.
class AnalyticsIntegration {
public:
    /// What a report needs of a gacha group.
    struct GachaOffer {
        std::string name;
        // Used only when `name` has nothing left after its spaces are removed.
        std::string englishName;
        // Matched with `prices` by position. `prices` may be one longer, and its extra entry then
        // applies to an item that is not listed here.
        List<int> needItemIds;
        List<int> prices;
    };

    static AnalyticsIntegration& Instance() { return Service<AnalyticsIntegration>(); }

    void Initialize();
    /// Called once the design tables are in. The attribution service asks for nothing more then.
    void AdjustInitialize() {}
    void StartSession();
    void StopSession();
    void LogUserId(std::string_view userId);
    void LogUserLevel(int userLevel);
    void LogUserFriendCount(int friendCount);
    void LogGender(char gender);
    void LogBirthYear(int birthYear);
    void LogScreen(std::string_view title);
    void LogFirstTimeExperience(std::string_view name);
    void LogRetention(std::string_view name, std::optional<std::string_view> param = {});
    void LogCustomCohort(int type, std::string_view filterName);
    // A missing name or label is left out of the details, while an empty text is still sent.
    void LogTiming(std::string_view category, std::int64_t interval, std::optional<std::string_view> name = {},
                   std::optional<std::string_view> label = {});
    /// Meant for the attribution service, which takes nothing.
    void LogEvent(std::string_view category, std::string_view action, std::string_view label, std::int64_t value);

    // The game's own event records.
    void Schedule();
    // Passes no values, so the five slots all go out as "0".
    void CreateAccount() { Send(Kind::login_new, 1); }
    void Login(bool isGuest, std::string_view osType, std::string_view modelName) {
        // The braces turn the flag into a number, so a guest is sent as 1 and other players as 0.
        Send(Kind::login, 1, {int{isGuest}, osType, modelName});
    }
    void BuyShop(int shopId, int buyCount);
    void BuyGeneralShop(const Shared<DesignGeneralStoreData>& row);
    // The new amount comes first: 700 after 500 is a rise of 200. Swapped arguments would report a
    // gain as a loss.
    void ChangeGold(std::int64_t after, std::int64_t before, std::string_view where) {
        SendChange(Kind::gold_increase, Kind::gold_decrease, after - before, where);
    }
    void ChangeCash(std::int64_t after, std::int64_t before, std::string_view where) {
        SendChange(Kind::cash_increase, Kind::cash_decrease, after - before, where);
    }
    void ChangeEventCash(std::int64_t after, std::int64_t before, std::string_view where) {
        SendChange(Kind::event_cash_increase, Kind::event_cash_decrease, after - before, where);
    }
    void Battle(BattleType type, std::uint8_t result, std::int64_t param1, std::int64_t param2);
    void Gacha(std::int64_t gachaIdx, bool isFreeGacha, int needItemId, const GachaOffer& group) {
        SendGacha(Kind::gacha, gachaIdx, isFreeGacha, needItemId, group);
    }
    // Follows the same price lookup as `Gacha`, so it too sends nothing when `group` has no price
    // for the item.
    void ItemGacha(std::int64_t gachaIdx, bool isFreeGacha, int needItemId, const GachaOffer& group) {
        SendGacha(Kind::itemgacha, gachaIdx, isFreeGacha, needItemId, group);
    }
    void Combine(std::int64_t combineIdx) { Send(Kind::combine, 1, {combineIdx}); }
    void MissionReward(int missionId, bool isGroup) { Send(Kind::missionReward, 1, {missionId, int{isGroup}}); }
    void RandomBoxReward(int boxId) { Send(Kind::randomBoxReward, 1, {boxId}); }
    /// The tab names are empty for an event that does not exist.
    void EventListReward(std::string_view eventType, std::int64_t eventIdx, std::int64_t subIdx,
                         std::string_view tabName, std::string_view englishTabName);
    void CreateCamp(int worldId, int campId) { Send(Kind::create_camp, 1, {worldId, campId}); }
    void RefreshPub(std::uint8_t apType) { Send(Kind::pub, 1, {apType}); }
    // The first value is fixed at 0, which puts the collection's ID in `Val2`.
    void CollectionReward(int collectionId) { Send(Kind::collection, 1, {0, collectionId}); }
    void ProductionItem(const Shared<DesignProductionData>& row, int makeCount);

private:
    using Kind = AnalyticsFormat::eType;

    /// Logs the report, and answers the adapters: none before `Initialize`.
    const List<Shared<AnalyticsAdapter>>& Report(std::string_view name) const;
    void Send(Kind kind, std::int64_t count, std::initializer_list<FormatArgument> values = {}) const;
    void SendChange(Kind rise, Kind fall, std::int64_t change, std::string_view where) const;
    // The price is sent for a free draw too; only the last value, 1 or 0, tells the two apart.
    void SendGacha(Kind kind, std::int64_t gachaIdx, bool isFree, int needItemId, const GachaOffer& group) const;

    // Being empty also serves as the sign that `Initialize` has not run, which `Send` checks
    // before it builds a record.
    List<Shared<AnalyticsAdapter>> _adapters;
};

inline AnalyticsIntegration& Analytics() { return AnalyticsIntegration::Instance(); }
