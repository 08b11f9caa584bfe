// Arbitrary bytes as a plain ini file read as rows of fields, split at a tab,
// a comma or a blank (by the input's length, so no byte of the file is taken
// for it); every field of every row is read as text and number.
#include <cstdint>

#include "FuzzClientFolder.h"
#include "base/IniRowData.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzkit::MakeClientFolder("inirows");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 1 << 16) return 0;
    fuzzkit::PutFile("ini/Fuzz.ini", data, size);
    static const char s_acSeparator[] = {'\t', ',', ' '};
    CIniRowData rows;
    rows.Open("ini/Fuzz.ini", CIniLineReader::MODE_PLAIN, s_acSeparator[size % 3]);
    for (int i = 0; i < rows.GetRowCount(); ++i) {
        const CIniRow* row = rows.GetRow(i);
        if (!row) __builtin_trap();
        for (int j = 0; j <= row->GetFieldCount(); ++j) {
            (void)row->GetString(j, "");
            (void)row->GetInt(j, 0);
        }
    }
    (void)rows.GetRow(rows.GetRowCount());
    return 0;
}
