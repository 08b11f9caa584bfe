// One record-table engine for the role data and the client data.
//
// A table is a tab-separated file: a header line of column names, then one
// row per record (lines beginning with '#' are comments). A column is named
// after its record field without the type prefix: nKind -> "Kind",
// strName -> "Name", idType -> "Type", vecText -> "Text". Numbers are decimal or 0x hexadecimal, an empty cell is 0 or
// "", a text-list or number-list cell holds ";"-separated items, and text cells
// take the escapes "\n", "\t" and "\\". Each table is declared once in C++: its
// record struct and a CTableSpec naming the columns (matched case-insensitively)
// and the key columns. A missing file is an empty table; a column the layout does
// not know is logged; a column missing from the file reads 0.
//
// Records are never freed while the table lives, so returned pointers stay
// valid; look-ups are hash look-ups.
#pragma once

#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/Types.h"

namespace platform::data {

using TextList = std::vector<std::string>;

// One cell while a row is read: its text (GBK) and where it came from.
struct CCell {
    std::string_view text;
    const char* file;
    const char* column;
    int line;
};

// Cell conversions; a bad number is logged with its line and reads 0.
I64 CellNumber(const CCell& cell);
double CellFloat(const CCell& cell);
std::string CellText(const CCell& cell);
TextList CellTextList(const CCell& cell);
std::vector<I64> CellNumberList(const CCell& cell);

// The column name of a field name: the leading lower-case letters and digits
// go ("nKind" -> "Kind", "i64Exp" -> "Exp"); a name without capitals stays.
std::string ColumnName(const char* field);

// Appends one key part to a key text: numbers in decimal, texts as they are.
void AppendKeyPart(std::string& key, I64 number);
void AppendKeyPart(std::string& key, std::string_view text);

// A parsed tab-separated file: header and rows of cells (views into `text`).
struct CTsvFile {
    std::string text;
    std::vector<std::string> header;
    struct Row {
        std::vector<std::string_view> cells;
        int line;
    };
    std::vector<Row> rows;
};
// False (and an empty result) when the file is missing.
bool ReadTsvFile(const char* name, CTsvFile& out);

// One column of a layout, whatever the record type: where its field sits in the
// record and how a cell is read into it (and, for a key column, appended to
// the key). Readers exist once per field type, not per record type and field,
// which keeps the dozens of tables cheap to compile.
struct CColumn {
    std::string name;
    size_t offset;
    void (*read)(void* field, const CCell& cell);
    void (*key)(const void* field, std::string& key);  // null for plain columns
};

template <class F>
void ReadField(void* at, const CCell& cell) {
    F& field = *static_cast<F*>(at);
    if constexpr (std::is_same_v<F, std::string>) {
        field = CellText(cell);
    } else if constexpr (std::is_same_v<F, TextList>) {
        field = CellTextList(cell);
    } else if constexpr (std::is_floating_point_v<F>) {
        field = static_cast<F>(CellFloat(cell));
    } else if constexpr (std::is_integral_v<F> || std::is_enum_v<F>) {
        field = static_cast<F>(CellNumber(cell));
    } else {
        using Item = typename F::value_type;
        static_assert(std::is_integral_v<Item>, "unsupported column type");
        field.clear();
        for (I64 v : CellNumberList(cell)) field.push_back(static_cast<Item>(v));
    }
}

template <class F>
void AppendFieldKey(const void* at, std::string& key) {
    const F& field = *static_cast<const F*>(at);
    if constexpr (std::is_same_v<F, std::string>) {
        AppendKeyPart(key, std::string_view(field));
    } else {
        AppendKeyPart(key, static_cast<I64>(field));
    }
}

template <class R>
class CTableSpec {
public:
    // `field` is the field's own name; its column name follows ColumnName.
    template <class F>
    CTableSpec& Col(const char* field, F R::*member) {
        m_columns.push_back({ColumnName(field), OffsetOf(member), &ReadField<F>, nullptr});
        return *this;
    }
    // A key column; keys are matched in the order they are declared.
    template <class F>
    CTableSpec& Key(const char* field, F R::*member) {
        static_assert(std::is_integral_v<F> || std::is_enum_v<F> || std::is_same_v<F, std::string>,
                      "a key column is a number or a text");
        m_columns.push_back({ColumnName(field), OffsetOf(member), &ReadField<F>, &AppendFieldKey<F>});
        return *this;
    }
    const std::vector<CColumn>& Columns() const { return m_columns; }

private:
    template <class F>
    static size_t OffsetOf(F R::*member) {
        static const R probe{};
        return static_cast<size_t>(reinterpret_cast<const char*>(&(probe.*member)) -
                                   reinterpret_cast<const char*>(&probe));
    }
    std::vector<CColumn> m_columns;
};

// Logs every header column that `known` does not name, once per file.
void LogUnknownColumns(const char* file, const std::vector<std::string>& header,
                       const std::vector<std::string>& known);
// Logs every column name that two fields of a declaration share.
void LogSharedColumns(const char* file, const std::vector<std::string>& known);
// Index of `name` in the header (case-insensitive), -1 when absent.
int FindColumn(const std::vector<std::string>& header, const std::string& name);

// The key index of a table: the first record of each key and, per record, the
// next record of the same key (-1 ends a group).
class CKeyIndex {
public:
    void Reserve(size_t records);
    // Files the next record (in file order) under `key`, or under none when
    // `key` is null.
    void Add(const std::string* key);
    int First(const std::string& key) const;
    int Next(int index) const { return m_next[index]; }

private:
    std::vector<int> m_next;
    std::vector<int> m_tail;  // last record of each key group, at its first record
    std::unordered_map<std::string, int> m_first;
};

// The records of a table as ReadRecords fills them.
class IRecordStore {
public:
    virtual void Reserve(size_t count) = 0;
    // A default record at the end; its address holds until the next Add.
    virtual void* Add() = 0;

protected:
    ~IRecordStore() = default;
};

// Reads the rows of `fileName` through `columns` into `store` and `index`.
// False when the file is missing.
bool ReadRecords(const char* fileName, const std::vector<CColumn>& columns, IRecordStore& store,
                 CKeyIndex& index);

template <class R>
class CDataTable {
public:
    // Replaces nothing: a table is loaded once. A missing file leaves it empty.
    bool Load(const char* fileName, const CTableSpec<R>& layout) {
        Store store{m_records};
        return ReadRecords(fileName, layout.Columns(), store, m_index);
    }

    // The first record of the key (numbers or texts, in key-column order), or null.
    template <class... K>
    const R* Find(const K&... keys) const {
        int i = m_index.First(MakeKey(keys...));
        return i < 0 ? nullptr : &m_records[i];
    }
    // Every record of the key, in file order.
    template <class... K>
    void FindAll(std::vector<const R*>& out, const K&... keys) const {
        out.clear();
        for (int i = m_index.First(MakeKey(keys...)); i >= 0; i = m_index.Next(i)) out.push_back(&m_records[i]);
    }
    int GetAmount() const { return static_cast<int>(m_records.size()); }
    // The record at a row index (file order), or null outside.
    const R* GetRecord(int index) const {
        return index >= 0 && index < GetAmount() ? &m_records[index] : nullptr;
    }
    void List(std::vector<const R*>& out) const {
        out.clear();
        for (const R& r : m_records) out.push_back(&r);
    }

private:
    struct Store final : IRecordStore {
        explicit Store(std::vector<R>& records) : records(records) {}
        void Reserve(size_t count) override { records.reserve(records.size() + count); }
        void* Add() override { return &records.emplace_back(); }
        std::vector<R>& records;
    };

    template <class... K>
    static std::string MakeKey(const K&... keys) {
        std::string key;
        (AppendArg(key, keys), ...);
        return key;
    }
    template <class K>
    static void AppendArg(std::string& key, const K& value) {
        if constexpr (std::is_integral_v<K> || std::is_enum_v<K>) {
            AppendKeyPart(key, static_cast<I64>(value));
        } else if constexpr (std::is_convertible_v<K, const char*>) {
            const char* text = value;
            AppendKeyPart(key, std::string_view(text ? text : ""));
        } else {
            AppendKeyPart(key, std::string_view(value));
        }
    }

    std::vector<R> m_records;
    CKeyIndex m_index;
};

}  // namespace platform::data

// Declares a column or key column of the record type `R` in scope by its field.
#define DATA_COL(field) Col(#field, &R::field)
#define DATA_KEY(field) Key(#field, &R::field)
