#pragma once

#include "platform/runtime/runtime.h"

/// The small values kept on the device between runs. Every setter persists at once; a getter never writes.
class Option {
public:
    /// A setting is stored under its name, so a value must never be renamed.
    NESTED_ENUM(OptionType, int, BGMVolume, SEVolume, Original_Screen_Width, Original_Screen_Height, GuestID,
                GameServiceID, LastLoginID, LastLoginType, ServicesPolicy, BattleBoost, BattleCharList, BattleMonList,
                BattleDemensionCubeCharList, BattleDemensionEventCubeCharList, PushPubUpdate, PushSearchWorldComplete,
                PushFullReport, LowQuality, ScreenSleep, FullScreen, Language, AuctionMainType, AuctionType,
                AuctionSubType, AuctionGrade1, AuctionGrade2, AuctionGrade3, AuctionGrade4, AuctionGrade5,
                AuctionGrade6, BattleTestChar1List, BattleTestMon1List, BattleTestChar2List, BattleTestMon2List,
                BattleTestLordInfo, BeginnerMissionUserID, BeginnerMission, Android_Permission, Item_Equip_Enchant,
                Item_Exist_Enchant, AuctionGrade, BattleDimensionCharList, BattleDimensionMonList, BattleBossLastSlot,
                BattleBossCharList, BattleBossMonList, BattlePvpAttackLastSlot, BattlePvpAttackCharList,
                BattlePvpAttackMonList, ExpeditionAgainWarning, ExpeditionQuickWarning, AlchemyWarning, TownEditorMode,
                GuildAgitEditorMode, BattleLastCharList, BattleLastMonList, BattleSkip_BossMonster, BattleSkip_Fortress,
                GreetingFilter, CatchMonsterFilter, DungeonOccupyCancelFilter, SupplierOccupyCancelFilter,
                CheckCampReport, CheckGreetingIntimacy, CheckCatchMonsterIntimacy, CheckDungeonOccupyCancelFortress,
                CheckDungeonOccupyCancelSpecial, MarketReview, DimensionEventCube_Play, Boys, WorldScale,
                WorldScaleValue, BattleBaseLastSlot, BattleBaseCharList, BattleBaseMonList, FriendsFilterOrder,
                FriendsFilterDesc, DimensionFragment, BattleDimensionFragmentCharList, BattleDimensionFragmentMonList,
                BattleCorridorCharList, SelectedConfig, SanctumAbandon, FortAbandon, FortClear, PushDimensionAPUpdate,
                PushDimensionEventAPUpdate, PushDimensionSeasonAPUpdate, PushFragmentAPUpdate, CurrentPeriodId, Library,
                BattleLibraryCharList, BattleLibraryMonList, PushLibraryAPUpdate, ChatViewState, ExpeditionQuickRepeat,
                AppleSignID, SystemChat, MultiWorldBattleSkip, MultiWorldBattleCharList, EndNotiPremiumService);
    NESTED_ENUM(TutorialData, int, ReportCount, Size);

    static std::string GetOption(OptionType option, std::string_view defaultOption);
    static int GetOption(OptionType option, int defaultOption);
    static std::int16_t GetOption(OptionType option, std::int16_t defaultOption);
    static float GetOption(OptionType option, float defaultOption);
    static void SetOption(OptionType option, std::string_view value);
    static void SetOption(OptionType option, int value);
    static void SetOption(OptionType option, float value);

    // Settings whose name the caller builds, such as a party preset with its slot.
    static std::string GetOption(std::string_view option, std::string_view defaultOption);
    static std::int16_t GetOption(std::string_view option, std::int16_t defaultOption);
    static void SetOption(std::string_view option, std::string_view value);
    static void SetOption(std::string_view option, std::int16_t value);

    static int GetOptionAuctionGrade(OptionType option, int slot, int defaultOption);
    static void SetOptionAuctionGrade(OptionType option, int slot, int value);

    /// The name of the chosen language sheet; "Unknown" before the first choice.
    static std::string GetLanguage();
    static void SetLanguage(std::string_view language);

    static int GetTutorialData(TutorialData tutorialData);
    /// Counts one more.
    static void SetTutorialData(TutorialData tutorialData);
    static void ClearTutorialData();

    // When the action points of a mode will be full, as "yyyy-MM-dd HH:mm"; empty when unknown.
    static std::string GetDimensionAPTime(int dimensionEventType);
    static void SetDimensionAPTime(int dimensionEventType, std::string_view strDateTime);
    static std::string GetFragmentAPTime(int eventType);
    static void SetFragmentAPTime(int eventType, std::string_view strDateTime);
    static std::string GetLibraryAPTime(int libraryId);
    static void SetLibraryAPTime(int libraryId, std::string_view strDateTime);

    // A party is stored as its server indexes joined by commas.
    static std::string JoinParty(const List<std::int64_t>& indexes);
    static List<std::int64_t> SplitParty(std::string_view party);

    // The battle answer and the guild's raid belong to layers above this one, hence the templates.
    template <class BattleAnswer>
    static void SaveBattleCharList(const BattleAnswer& battleData) {
        SetOption(OptionType::BattleCharList, JoinParty(battleData._charIdxList));
        SetOption(OptionType::BattleMonList, JoinParty(battleData._monIdxList));
    }
    template <class Raid>
    static std::string LoadRaidBattleCharList(const Shared<Raid>& raidGuild) {
        return raidGuild ? LoadRaidParty(raidGuild->_raidGroupId, raidGuild->_raidSubGroupId) : "0";
    }
    template <class Raid>
    static void SaveRaidBattleCharList(const Shared<Raid>& raidGuild, std::string_view charIdxList) {
        if (raidGuild) SaveRaidParty(raidGuild->_raidGroupId, raidGuild->_raidSubGroupId, charIdxList);
    }

    static int LoadExpeditionQuickRepeat();

    /// Empties the device's whole settings store, including the keys that others write directly.
    static void DeleteAll();

private:
    static std::string LoadRaidParty(int groupId, int subGroupId);
    static void SaveRaidParty(int groupId, int subGroupId, std::string_view party);
};
