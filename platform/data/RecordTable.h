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
#include <functional>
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

template <class R>
class CTableSpec {
public:
    struct Column {
        std::string name;
        std::function<void(R&, const CCell&)> read;
        std::function<void(const R&, std::string&)> key;  // empty for plain columns
    };

    // `field` is the field's own name; its column name follows ColumnName.
    template <class F>
    CTableSpec& Col(const char* field, F R::*member) {
        m_columns.push_back({ColumnName(field), Reader(member), nullptr});
        return *this;
    }
    // A key column; keys are matched in the order they are declared.
    template <class F>
    CTableSpec& Key(const char* field, F R::*member) {
        static_assert(std::is_integral_v<F> || std::is_enum_v<F> || std::is_same_v<F, std::string>,
                      "a key column is a number or a text");
        m_columns.push_back({ColumnName(field), Reader(member), [member](const R& r, std::string& key) {
                                 if constexpr (std::is_same_v<F, std::string>) {
                                     AppendKeyPart(key, std::string_view(r.*member));
                                 } else {
                                     AppendKeyPart(key, static_cast<I64>(r.*member));
                                 }
                             }});
        return *this;
    }
    const std::vector<Column>& Columns() const { return m_columns; }

private:
    template <class F>
    static std::function<void(R&, const CCell&)> Reader(F R::*member) {
        return [member](R& r, const CCell& cell) {
            if constexpr (std::is_same_v<F, std::string>) {
                r.*member = CellText(cell);
            } else if constexpr (std::is_same_v<F, TextList>) {
                r.*member = CellTextList(cell);
            } else if constexpr (std::is_floating_point_v<F>) {
                r.*member = static_cast<F>(CellFloat(cell));
            } else if constexpr (std::is_integral_v<F> || std::is_enum_v<F>) {
                r.*member = static_cast<F>(CellNumber(cell));
            } else {
                using Item = typename F::value_type;
                static_assert(std::is_integral_v<Item>, "unsupported column type");
                (r.*member).clear();
                for (I64 v : CellNumberList(cell)) (r.*member).push_back(static_cast<Item>(v));
            }
        };
    }
    std::vector<Column> m_columns;
};

// Logs every header column that `known` does not name, once per file.
void LogUnknownColumns(const char* file, const std::vector<std::string>& header,
                       const std::vector<std::string>& known);
// Logs every column name that two fields of a declaration share.
void LogSharedColumns(const char* file, const std::vector<std::string>& known);
// Index of `name` in the header (case-insensitive), -1 when absent.
int FindColumn(const std::vector<std::string>& header, const std::string& name);

template <class R>
class CDataTable {
public:
    // Replaces nothing: a table is loaded once. A missing file leaves it empty.
    bool Load(const char* fileName, const CTableSpec<R>& layout) {
        const auto& columns = layout.Columns();
        std::vector<std::string> known;
        for (const auto& c : columns) known.push_back(c.name);
        LogSharedColumns(fileName, known);
        CTsvFile file;
        if (!ReadTsvFile(fileName, file)) return false;
        std::vector<int> where;
        for (const auto& c : columns) where.push_back(FindColumn(file.header, c.name));
        LogUnknownColumns(fileName, file.header, known);
        m_records.reserve(file.rows.size());
        m_next.reserve(file.rows.size());
        m_index.reserve(file.rows.size());
        std::vector<int> tail(file.rows.size(), -1);  // last record of each key group
        std::string key;
        for (const auto& row : file.rows) {
            R record{};
            for (size_t i = 0; i < columns.size(); ++i) {
                int at = where[i];
                std::string_view text = at >= 0 && at < static_cast<int>(row.cells.size()) ? row.cells[at] : "";
                columns[i].read(record, CCell{text, fileName, columns[i].name.c_str(), row.line});
            }
            key.clear();
            bool keyed = false;
            for (const auto& c : columns) {
                if (c.key) {
                    c.key(record, key);
                    keyed = true;
                }
            }
            int index = static_cast<int>(m_records.size());
            m_records.push_back(std::move(record));
            m_next.push_back(-1);
            if (!keyed) continue;
            auto [it, added] = m_index.emplace(key, index);
            int first = it->second;
            if (!added) m_next[tail[first]] = index;
            tail[first] = index;
        }
        return true;
    }

    // The first record of the key (numbers or texts, in key-column order), or null.
    template <class... K>
    const R* Find(const K&... keys) const {
        auto it = m_index.find(MakeKey(keys...));
        return it == m_index.end() ? nullptr : &m_records[it->second];
    }
    // Every record of the key, in file order.
    template <class... K>
    void FindAll(std::vector<const R*>& out, const K&... keys) const {
        out.clear();
        auto it = m_index.find(MakeKey(keys...));
        for (int i = it == m_index.end() ? -1 : it->second; i >= 0; i = m_next[i]) out.push_back(&m_records[i]);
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
    std::vector<int> m_next;
    std::unordered_map<std::string, int> m_index;
};

}  // namespace platform::data

// Declares a column or key column of the record type `R` in scope by its field.
#define DATA_COL(field) Col(#field, &R::field)
#define DATA_KEY(field) Key(#field, &R::field)
