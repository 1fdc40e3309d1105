#pragma once

#include "design/table.h"

struct DesignLanguageBaseData {
    /// The language; only the main text table sets it.
    std::string _name;
    int _index = 0;
    std::string _string;
};

/// A table of texts by id.
class DesignLanguageBase : public Table<DesignLanguageBaseData> {
protected:
    void ReadRow(const RowReader& node, Data& row) override;
};

/// The texts of every loaded language: "Korean", "English", "Japanese", "Chinese" or "ChineseSimple".
class DesignLanguage : public DesignLanguageBase {
public:
    const Row& GetData(std::string_view name, int id) const {
        return _dicDesignLanguage.GetOrEmpty(name).GetOrEmpty(id);
    }
    std::string GetString(std::string_view name, int id) const;

    Nested<std::string> _dicDesignLanguage;

    /// Runs again after every merged language: the index is made anew from all rows, so that each repeated id is
    /// logged at every merge.
    void CalcData() override;

private:
    void ReadRow(const RowReader& node, Data& row) override;
    void IndexRow(const Row& row) override;
};

/// The built-in texts of one language, for the time before the main load.
class DesignCommonLanguageBase : public DesignLanguageBase {
public:
    const Row& GetData(int id) const { return FindOrNone(_dicDesignCommonLanguage, id); }
    std::string GetString(int id) const;

    Index<> _dicDesignCommonLanguage;

private:
    void IndexRow(const Row& row) override;
};

class DesignCommonLanguage : public DesignCommonLanguageBase {};
class DesignCommonLanguage_Chinese : public DesignCommonLanguageBase {};
class DesignCommonLanguage_Chinese_Simple : public DesignCommonLanguageBase {};
class DesignCommonLanguage_English : public DesignCommonLanguageBase {};
class DesignCommonLanguage_Japanese : public DesignCommonLanguageBase {};
