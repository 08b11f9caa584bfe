/*
 * Loads a tab-separated file into typed records and indexes them by key. ReadRecords drives it:
 * ReadTsvFile cuts the text into cells, the header decides which cell feeds which column, each
 * column's read function writes at its offset in a new record, and the key functions then build
 * the string that CKeyIndex files. A bad number or an unknown column is logged and loading goes
 * on.
 */
#include "platform/data/RecordTable.h"

#include <charconv>
#include <set>

#include "platform/core/Crt.h"
#include "platform/core/Log.h"
#include "platform/data/DataFile.h"

namespace platform::data {

namespace {

void LogBadNumber(const CCell& cell) {
    Logf("%s:%d: column %s: \"%.*s\" is not a number", cell.file ? cell.file : "?", cell.line,
         cell.column ? cell.column : "?", static_cast<int>(cell.text.size()), cell.text.data());
}

}  // namespace

I64 CellNumber(const CCell& cell) {
    I64 value = 0;
    if (!ParseNumber(cell.text, value)) LogBadNumber(cell);
    return value;
}

double CellFloat(const CCell& cell) {
    double value = 0;
    if (!ParseFloat(cell.text, value)) LogBadNumber(cell);
    return value;
}

std::string CellText(const CCell& cell) { return Unescape(cell.text); }

TextList CellTextList(const CCell& cell) {
    TextList list;
    for (std::string_view part : SplitAt(cell.text, ';')) list.push_back(Unescape(part));
    return list;
}

// "1;;3" gives 1, 0, 3: an empty or bad part still takes its place, so later positions do not
// shift.
std::vector<I64> CellNumberList(const CCell& cell) {
    std::vector<I64> list;
    for (std::string_view part : SplitAt(cell.text, ';')) {
        I64 value = 0;
        if (!ParseNumber(part, value)) LogBadNumber(cell);
        list.push_back(value);
    }
    return list;
}

// Drops the leading lower-case letters and digits, so "nMotion" becomes "Motion". A name with
// nothing else, such as "id", is kept whole.
std::string ColumnName(const char* field) {
    std::string name = field ? field : "";
    size_t i = 0;
    while (i < name.size() && ((name[i] >= 'a' && name[i] <= 'z') || (name[i] >= '0' && name[i] <= '9'))) ++i;
    return i < name.size() ? name.substr(i) : name;
}

void AppendKeyPart(std::string& key, I64 number) {
    char buf[24];
    auto result = std::to_chars(buf, buf + sizeof buf, number);
    key += '\x1f';
    key.append(buf, result.ptr);
}

// The separator in front of each part keeps ("ab", "c") and ("a", "bc") apart.
void AppendKeyPart(std::string& key, std::string_view text) {
    key += '\x1f';
    key.append(text);
}

bool ReadTsvFile(const char* name, CTsvFile& out) {
    out = CTsvFile();
    if (!ReadDataText(name, out.text)) return false;
    std::vector<DataLine> lines = SplitDataLines(out.text);
    // A file with nothing but comments still succeeds, with no header and no rows.
    if (lines.empty()) return true;
    for (std::string_view h : SplitAt(lines[0].text, '\t')) out.header.emplace_back(Trim(h));
    out.rows.reserve(lines.size() - 1);
    for (size_t i = 1; i < lines.size(); ++i) {
        CTsvFile::Row row;
        // The cells are views into out.text, so they hold only while that string is neither
        // changed nor destroyed.
        row.cells = SplitAt(lines[i].text, '\t');
        row.line = lines[i].number;
        out.rows.push_back(std::move(row));
    }
    return true;
}

int FindColumn(const std::vector<std::string>& header, const std::string& name) {
    for (size_t i = 0; i < header.size(); ++i) {
        if (stricmp(header[i].c_str(), name.c_str()) == 0) return static_cast<int>(i);
    }
    return -1;
}

void LogSharedColumns(const char* file, const std::vector<std::string>& known) {
    for (size_t i = 0; i < known.size(); ++i) {
        for (size_t j = i + 1; j < known.size(); ++j) {
            if (stricmp(known[i].c_str(), known[j].c_str()) == 0) {
                Logf("%s: two fields share the column \"%s\"", file ? file : "?", known[i].c_str());
            }
        }
    }
}

void LogUnknownColumns(const char* file, const std::vector<std::string>& header,
                       const std::vector<std::string>& known) {
    for (const std::string& h : header) {
        if (FindColumn(known, h) < 0) Logf("%s: unknown column \"%s\"", file ? file : "?", h.c_str());
    }
}

void CKeyIndex::Reserve(size_t records) {
    m_next.reserve(m_next.size() + records);
    m_tail.reserve(m_tail.size() + records);
    m_first.reserve(m_first.size() + records);
}

// Call once per record in store order, as the index is the record number; a null key still takes a
// number. Equal keys form a chain: keys A, B, A give m_first[A] = 0, m_next[0] = 2 and m_tail[0] =
// 2, so a fourth record with A is linked after 2 without walking the chain.
void CKeyIndex::Add(const std::string* key) {
    int index = static_cast<int>(m_next.size());
    m_next.push_back(-1);
    m_tail.push_back(-1);
    if (!key) return;
    auto [it, added] = m_first.emplace(*key, index);
    int first = it->second;
    if (!added) m_next[m_tail[first]] = index;
    m_tail[first] = index;
}

int CKeyIndex::First(const std::string& key) const {
    auto it = m_first.find(key);
    return it == m_first.end() ? -1 : it->second;
}

bool ReadRecords(const char* fileName, const std::vector<CColumn>& columns, IRecordStore& store,
                 CKeyIndex& index) {
    std::vector<std::string> known;
    for (const CColumn& c : columns) known.push_back(c.name);
    LogSharedColumns(fileName, known);
    CTsvFile file;
    if (!ReadTsvFile(fileName, file)) return false;
    std::vector<int> where;
    for (const CColumn& c : columns) where.push_back(FindColumn(file.header, c.name));
    LogUnknownColumns(fileName, file.header, known);
    store.Reserve(file.rows.size());
    index.Reserve(file.rows.size());
    bool keyed = false;
    for (const CColumn& c : columns) keyed = keyed || c.key;
    std::string key;
    for (const auto& row : file.rows) {
        char* record = static_cast<char*>(store.Add());
        for (size_t i = 0; i < columns.size(); ++i) {
            int at = where[i];
            // A column absent from the header or a row cut short reads as empty text, which counts
            // as 0 for a number.
            std::string_view text = at >= 0 && at < static_cast<int>(row.cells.size()) ? row.cells[at] : "";
            columns[i].read(record + columns[i].offset, CCell{text, fileName, columns[i].name.c_str(), row.line});
        }
        // Keys are built from the finished fields, so this follows the column loop. Parts go in
        // column order, and a lookup must append them in the same order.
        key.clear();
        for (const CColumn& c : columns) {
            if (c.key) c.key(record + c.offset, key);
        }
        index.Add(keyed ? &key : nullptr);
    }
    return true;
}

}  // namespace platform::data
