#pragma once

#include "design/row_queries.h"
#include "design/row_reader.h"
#include "design/table_base.h"

/// A design table with rows of type `RowData`. A table states its columns in `ReadRow` and its indexes in `IndexRow`.
template <class RowData>
class Table : public TableBase {
public:
    using Data = RowData;
    using Row = Shared<Data>;
    using Rows = List<Row>;
    /// Key to row.
    template <class Key = int>
    using Index = OrderedMap<Key, Row>;
    /// Key to the rows that share it.
    template <class Key = int>
    using Groups = OrderedMap<Key, Rows>;
    /// Key to second key to row.
    template <class Key = int, class SecondKey = int>
    using Nested = OrderedMap<Key, Index<SecondKey>>;

    /// Every row, in document order.
    Rows _rows;

protected:
    virtual void ReadRow(const RowReader& node, Data& row) = 0;
    /// Files one row in the table's indexes and fills its derived fields. Runs once for each row.
    virtual void IndexRow(const Row&) {}
    /// Lets a table leave out a row that it has read.
    virtual bool Keeps(const Data&) const { return true; }

private:
    int RowCount() const final { return _rows.Count(); }
    void IndexRowAt(int position) final { IndexRow(_rows[position]); }
    void ReserveRows(int count) final { _rows.reserve(_rows.size() + count); }
    void DropRowsFrom(int count) final { _rows.erase(_rows.begin() + count, _rows.end()); }
    void AppendRow(const RowReader& node) final {
        Row row = MakeShared<Data>();
        ReadRow(node, *row);
        if (Keeps(*row)) _rows.push_back(std::move(row));
    }
};
