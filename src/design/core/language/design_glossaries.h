#pragma once

#include "design/table.h"

struct DesignTool_languageData {
    std::string _Korean;
    std::string _Japanese;
    std::string _English;
    std::string _Chinese;
};

/// A glossary in four languages, by the Korean text.
class DesignTool_language : public Table<DesignTool_languageData> {
public:
    Index<std::string> _dic;

private:
    void ReadRow(const RowReader& node, Data& row) override;
    void IndexRow(const Row& row) override { _dic.TryAdd(row->_Korean, row); }
};

struct DesignControllerNameData {
    std::string _class;
    std::string _korean;
    std::string _japanese;
    std::string _english;
    std::string _chinese;
};

/// What each screen class is called in four languages.
class DesignControllerName : public Table<DesignControllerNameData> {
public:
    Index<std::string> _dic;

private:
    void ReadRow(const RowReader& node, Data& row) override;
    void IndexRow(const Row& row) override { _dic.TryAdd(row->_class, row); }
};
