/*
 * Loads texts by id, both for the main table, which holds several languages side by side, and for
 * the built-in tables of one language each. They share one row reader, and the main table adds the
 * language name to it. In both kinds the first row with an id wins and a repeat is logged.
 */
#include "design/core/language/design_language.h"

REGISTER_TABLE(DesignLanguage);
REGISTER_TABLE(DesignCommonLanguage);
REGISTER_TABLE(DesignCommonLanguage_Chinese);
REGISTER_TABLE(DesignCommonLanguage_Chinese_Simple);
REGISTER_TABLE(DesignCommonLanguage_English);
REGISTER_TABLE(DesignCommonLanguage_Japanese);

void DesignLanguageBase::ReadRow(const RowReader& node, Data& row) {
    row._index = node.Int("id");
    row._string = node.Text("value");
}

void DesignLanguage::ReadRow(const RowReader& node, Data& row) {
    DesignLanguageBase::ReadRow(node, row);
    // The language comes from the element's name: "language_English" gives "English", and plain
    // "language" leaves nothing and counts as Korean.
    row._name = Replace(Replace(node.ElementName(), "language", ""), "_", "");
    if (row._name.empty()) row._name = "Korean";
}

void DesignLanguage::CalcData() {
    // Without this, every row indexed before a merge would be refused as a repeat of itself.
    _dicDesignLanguage.Clear();
    IndexAllAgain();
    DesignLanguageBase::CalcData();
}

void DesignLanguage::IndexRow(const Row& row) {
    if (!_dicDesignLanguage.GetOrAdd(row->_name).TryAdd(row->_index, row))
        Log::Error(Format("Exist Language {1} ID {0}", row->_index, row->_name));
}

std::string DesignLanguage::GetString(std::string_view name, int id) const {
    const Row& row = GetData(name, id);
    // An unknown language or id gives an empty text, not an error.
    return row ? row->_string : "";
}

void DesignCommonLanguageBase::IndexRow(const Row& row) {
    if (!_dicDesignCommonLanguage.TryAdd(row->_index, row))
        Log::Error(Format("Exist CommonLanguage ID {0}", row->_index));
}

std::string DesignCommonLanguageBase::GetString(int id) const {
    const Row& row = GetData(id);
    return row ? row->_string : "";
}
