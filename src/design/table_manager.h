#pragma once

#include "design/lookup/ability_lookups.h"
#include "design/lookup/battle_lookups.h"
#include "design/lookup/dungeon_lookups.h"
#include "design/lookup/essence_lookups.h"
#include "design/lookup/guild_lookups.h"
#include "design/lookup/hero_lookups.h"
#include "design/lookup/item_lookups.h"
#include "design/lookup/mission_lookups.h"
#include "design/lookup/mode_lookups.h"
#include "design/lookup/monster_lookups.h"
#include "design/lookup/other_world_lookups.h"
#include "design/lookup/ranking_lookups.h"
#include "design/lookup/shop_lookups.h"
#include "design/lookup/story_lookups.h"
#include "design/lookup/town_lookups.h"
#include "design/lookup/world_lookups.h"
#include "design/table_base.h"
#include "design/user_code.h"
#include "platform/runtime/runtime.h"

/// Hears the id of each text that was asked for and is not there, so that a test can fail on it.
using MissingTextListener = ScopedListener<struct MissingTextEvent, int>;

/// The registry of all design tables, with the texts, the game configuration and the lookups of every topic.
/// `TableLoader` fills it.
class TableManager : public AbilityLookups,
                     public BattleLookups,
                     public DungeonLookups,
                     public EssenceLookups,
                     public GuildLookups,
                     public HeroLookups,
                     public ItemLookups,
                     public MissionLookups,
                     public ModeLookups,
                     public MonsterLookups,
                     public OtherWorldLookups,
                     public RankingLookups,
                     public ShopLookups,
                     public StoryLookups,
                     public TownLookups,
                     public WorldLookups,
                     public UserCode {
public:
    static TableManager& Instance() { return Service<TableManager>(); }
    /// Discards every table. Rows that are still held elsewhere stay valid.
    static void ClearData() { DropService<TableManager>(); }

    /// The table of class `T`; it is empty until it has been loaded.
    template <class T>
    static T& Get() {
        return TableOf<T>();
    }

    /// The text in the chosen language, or else in English where that is loaded, or else "".
    static std::string String(int index);
    /// For what must be reported or compared in Korean, whatever the player reads.
    static std::string StringKorean(int index);
    /// A built-in text, available before the main load.
    static std::string CommonString(int index);

    /// The value as it is stored. A missing key is logged and reads "0".
    static std::string GameConfig(std::string_view key);
    /// For `int`, `double` and `std::string`. A missing, blank or non-numeric value reads as `T{}`.
    template <class T>
    static T GameConfig(std::string_view key);
    static int GameConfigInt(std::string_view key);

    /// "" for Korean, otherwise a suffix such as "_English".
    const std::string& GetLanguage() const { return _language; }
    /// Takes the language from the device settings.
    void SetLanguage();
    /// True for an asset with the texts of a language that is not needed.
    bool IsLanguageCheck(std::string_view name) const;

    /// Reads the built-in tables, unless the registry holds some already.
    void LoadCommonData();
    /// Reads and indexes one document. All language documents feed one table, and any other class takes one document
    /// only. A name that is no table class is passed over. An error names the table.
    void LoadTextAssetData(std::string xml, std::string_view className);
    /// Lets every table, in the order of loading, build what needs other tables.
    void CalcGlobalData();
    /// Lets the next document of a class replace its table.
    void ForgetTable(std::string_view className) { _data.Remove(className); }
    bool HasTable(std::string_view className) const { return _data.Contains(className); }
    int TableCount() const { return _data.Count(); }

    /// True once the main load has finished.
    bool _isLoaded = false;

private:
    friend TableBase& TableInSlot(std::size_t slot);

    /// By catalogue slot, made on first use.
    std::vector<std::unique_ptr<TableBase>> _tables;
    /// The loaded ones among them, by class name.
    OrderedMap<std::string, TableBase*> _data;
    std::string _language;
};

inline TableManager& Tables() { return TableManager::Instance(); }
