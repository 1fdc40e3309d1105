#pragma once

#include "design/table.h"

struct DesignServiceLanguageData {
    /// The language code that every request carries.
    int _id = 0;
    /// The text id of the language's name, which the settings screens show. It is often `_id` + 50308, but only this
    /// column counts: a row may name any text.
    int _name = 0;
    int _serviceType = 0;
    std::string _languageData;
    std::string _languageURL;
    std::string _languageSheet;
    /// The hours by which the language's service is ahead of UTC.
    int _utc = 0;

    /// The language as the settings name it, such as "English".
    std::string strType() const;
    /// The officially supported language that stands in for this one.
    std::string strTypeOfficial() const;
};

/// The languages that the service offers.
class DesignServiceLanguage : public Table<DesignServiceLanguageData> {
public:
    Row Get(int id) const { return FindOrNone(_dicDatas, id); }
    /// The last row whose `strType` is `sheet`.
    Row Get(std::string_view sheet) const { return _bySheet.Get(sheet); }

    Index<> _dicDatas;

private:
    void ReadRow(const RowReader& node, Data& row) override;
    bool Keeps(const Data& row) const override;
    void IndexRow(const Row& row) override;

    Index<std::string> _bySheet;
};
