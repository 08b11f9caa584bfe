// Arbitrary bytes as the data files of the data libraries: a record table
// with a column of every kind and keys of both kinds, a numbered-text file
// (alone and through its folder) and an ini-style data file. The cell helpers
// also see the bytes as a view that ends exactly at its length.
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzClientFolder.h"
#include "platform/data/DataFile.h"
#include "platform/data/RecordTable.h"
#include "platform/data/TextTable.h"

namespace {

using namespace platform::data;

// Holds one field for each kind of column the layout describes. The type and the index form the
// key together, so a lookup in this table takes both.
struct FuzzRecord {
    DWORD idType;
    int nIndex;
    std::string strName;
    I64 i64Value;
    unsigned char ucSmall;
    double dRate;
    TextList vecText;
    std::vector<int> vecValue;
};

// The layout is built on the first call and shared by every later input, so callers get a
// reference to a static and must not change it.
const CTableSpec<FuzzRecord>& Layout() {
    using R = FuzzRecord;
    static const CTableSpec<R> layout = CTableSpec<R>()
                                            .DATA_KEY(idType)
                                            .DATA_KEY(nIndex)
                                            .DATA_COL(strName)
                                            .DATA_COL(i64Value)
                                            .DATA_COL(ucSmall)
                                            .DATA_COL(dRate)
                                            .DATA_COL(vecText)
                                            .DATA_COL(vecValue);
    return layout;
}

// The second table shape has a text key, so the same bytes also go through lookup by string.
struct NamedRecord {
    std::string strName;
    int nValue;
};

// Load's result is not looked at: whatever rows came out of the bytes, even none, must satisfy the
// checks below.
void LoadTables(const char* file) {
    CDataTable<FuzzRecord> table;
    table.Load(file, Layout());
    std::vector<const FuzzRecord*> all;
    table.List(all);
    // The cap of 64 rows bounds the cost of an input, as each row starts two lookups.
    for (int i = 0; i < table.GetAmount() && i < 64; ++i) {
        const FuzzRecord* record = table.GetRecord(i);
        // Only a missing result traps. Rows may share a key, so Find may rightly return a
        // different row from the one at this index.
        if (!record || table.Find(record->idType, record->nIndex) == nullptr) __builtin_trap();
        table.FindAll(all, record->idType, record->nIndex);
        if (all.empty()) __builtin_trap();
    }
    (void)table.GetRecord(-1);
    (void)table.GetRecord(table.GetAmount());

    using R = NamedRecord;
    CDataTable<R> named;
    named.Load(file, CTableSpec<R>().DATA_KEY(strName).DATA_COL(nValue));
    for (int i = 0; i < named.GetAmount() && i < 64; ++i) {
        if (named.Find(named.GetRecord(i)->strName) == nullptr) __builtin_trap();
    }
}

// Needs data/text/fuzz.txt to be put first. It is the one file this target puts in that folder, so
// loading the folder must give as many texts as loading the file alone.
void LoadTexts() {
    CTextTable texts;
    texts.LoadFile("data/text/fuzz.txt");
    // The ids include both ends of the DWORD range; strlen walks a found text up to its
    // terminator.
    for (DWORD id : {0u, 1u, 2u, 100u, 0xFFFFFFFFu}) {
        const char* text = texts.Find(id);
        if (text) (void)std::strlen(text);
    }
    CTextTable folder;
    folder.LoadFolder("data/text");
    if (folder.GetAmount() != texts.GetAmount()) __builtin_trap();
}

void UseHelpers(const uint8_t* data, size_t size) {
    // The heap block has exactly the input's length and no NUL after it, so under AddressSanitizer
    // a helper reading one byte too far is reported. An empty input still gets one byte, but its
    // view has length 0.
    std::unique_ptr<char[]> exact(new char[size ? size : 1]);
    if (size) std::memcpy(exact.get(), data, size);
    const std::string_view view(exact.get(), size);
    (void)Unescape(view);
    (void)Trim(view);
    (void)LowerKey(view);
    I64 number = 0;
    (void)ParseNumber(view, number);
    double real = 0;
    (void)ParseFloat(view, real);
    for (const DataLine& line : SplitDataLines(view)) {
        for (std::string_view cell : SplitAt(line.text, '\t')) {
            (void)ParseNumber(Trim(cell), number);
            (void)ParseFloat(cell, real);
        }
    }
    // FileKey takes a C string, so the view is copied to gain a terminator; for the bytes "ab",
    // NUL, "c" it sees just "ab".
    const std::string name(view);
    (void)FileKey(name.c_str());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzkit::MakeClientFolder("data");
    platform::MakeFolders("data/text");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // 65536 bytes are still taken, 65537 are skipped.
    if (size > 1 << 16) return 0;
    UseHelpers(data, size);
    if (!fuzzkit::PutFile("data/fuzz.txt", data, size)) return 0;
    LoadTables("data/fuzz.txt");
    if (!fuzzkit::PutFile("data/text/fuzz.txt", data, size)) return 0;
    LoadTexts();
    std::vector<IniEntry> entries;
    ReadIniFile("data/fuzz.txt", entries);
    return 0;
}
