// Arbitrary bytes as a record table of the data library, loaded through a
// layout with a column of every kind and keys of both kinds (numbers and a
// text); every record is found again by its keys. The cell helpers also see
// the bytes as a view that ends exactly at its length.
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzClientFolder.h"
#include "platform/data/DataFile.h"
#include "platform/data/RecordTable.h"

namespace {

using namespace platform::data;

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

const CTableSpec<FuzzRecord>& Layout() {
    using R = FuzzRecord;
    static const CTableSpec<R> layout = CTableSpec<R>()
                                            .DATA_KEY(idType)
                                            .DATA_KEY(nIndex)
                                            .DATA_KEY(strName)
                                            .DATA_COL(i64Value)
                                            .DATA_COL(ucSmall)
                                            .DATA_COL(dRate)
                                            .DATA_COL(vecText)
                                            .DATA_COL(vecValue);
    return layout;
}

void LoadTables(const char* file) {
    CDataTable<FuzzRecord> table;
    table.Load(file, Layout());
    std::vector<const FuzzRecord*> all;
    table.List(all);
    for (int i = 0; i < table.GetAmount() && i < 64; ++i) {
        const FuzzRecord* record = table.GetRecord(i);
        if (!record || table.Find(record->idType, record->nIndex, record->strName) == nullptr) __builtin_trap();
        table.FindAll(all, record->idType, record->nIndex, record->strName);
        if (all.empty()) __builtin_trap();
        // A text key given as a C string (which ends at a zero byte).
        if (record->strName.find('\0') == std::string::npos &&
            table.Find(record->idType, record->nIndex, record->strName.c_str()) == nullptr)
            __builtin_trap();
    }
    (void)table.GetRecord(-1);
    (void)table.GetRecord(table.GetAmount());
}

void UseHelpers(const uint8_t* data, size_t size) {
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
    // The table's own reading parses every cell; here the cells of the last
    // line, the ones that end where the view ends.
    const std::vector<DataLine> lines = SplitDataLines(view);
    if (!lines.empty()) {
        for (std::string_view cell : SplitAt(lines.back().text, '\t')) {
            (void)ParseNumber(Trim(cell), number);
            (void)ParseFloat(cell, real);
        }
    }
    const std::string name(view);
    (void)FileKey(name.c_str());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzkit::MakeClientFolder("records");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 1 << 16) return 0;
    UseHelpers(data, size);
    fuzzkit::PutFile("data/fuzz.tsv", data, size);
    LoadTables("data/fuzz.tsv");
    return 0;
}
