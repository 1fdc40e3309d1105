#pragma once

#include "design/table.h"

struct DesignGameConfigData {
    std::string _name;
    std::string _value;
};

/// The share of the guild that must vote against a leader who has been away for `_day` days.
struct DesignGuildVoteData {
    int _day = 0;
    int _rate = 0;
};

/// Balance numbers, limits, prices, links and switches by name. A few are parsed once, when the table is indexed.
class DesignGameConfig : public Table<DesignGameConfigData> {
public:
    /// A missing name is logged and reads "0".
    std::string GetGameConfig(std::string_view name) const;
    // A missing, blank or non-numeric value gives `defaultValue`. A fraction is rounded half to even for an integer.
    int GetGameConfig(std::string_view key, int defaultValue) const;
    double GetGameConfig(std::string_view key, double defaultValue) const;
    std::string GetGameConfig(std::string_view key, const std::string& defaultValue) const;

    /// From the last configured step to the first.
    const List<DesignGuildVoteData>& lstGuildVote() const { return _lstGuildVote; }
    int minGuildVote() const { return _minGuildVote; }
    DateTime AlbumLimitDay() const { return _albumLimitDay; }

    void CalcData() override;

    Index<std::string> _dicDesignGameConfig;
    List<int> _skillTicket_Battle;
    List<int> _skillTicket_Search;
    List<int> _skillTicket_Place;
    List<int> _skillTicket_Monster;
    /// Battle HP multipliers by fight type; the monsters' list ends with the one for bosses.
    List<Decimal> _char_hp_balance;
    List<Decimal> _mon_hp_balance;
    /// Job type to item id to count.
    OrderedMap<int, OrderedMap<int, int>> _powerStoneNeedItem;
    OrderedMap<int, OrderedMap<int, int>> _powerStoneNeedItemFix;

private:
    void ReadRow(const RowReader& node, Data& row) override;
    void IndexRow(const Row& row) override;

    const std::string* FindValue(std::string_view key) const;
    std::optional<Decimal> FindNumber(std::string_view key, std::string_view typeName) const;
    List<std::string> Pieces(std::string_view key) const;
    void ParseGuildVote();
    void ParseSkillTickets();
    void ParseHpBalance();
    OrderedMap<int, OrderedMap<int, int>> ParsePowerStones(std::string_view countsKey) const;

    List<DesignGuildVoteData> _lstGuildVote;
    int _minGuildVote = 0;
    DateTime _albumLimitDay;
};

/// The built-in configuration, which the title and login scenes read before the main load.
class DesignCommonGameConfig : public Table<DesignGameConfigData> {
public:
    Row GetData(std::string_view key) const { return _dicDesignCommonGameConfig.Get(key); }
    /// "" when missing.
    std::string GetValue(std::string_view key) const;
    /// A missing name is logged and reads "0".
    std::string GetCommonGameConfig(std::string_view name) const;

    Index<std::string> _dicDesignCommonGameConfig;

private:
    void ReadRow(const RowReader& node, Data& row) override;
    void IndexRow(const Row& row) override;
};
