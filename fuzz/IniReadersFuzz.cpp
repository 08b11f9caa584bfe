// Arbitrary bytes as an ini file of the client folder, read by every ini
// reader of the client: the section readers (plain and scrambled), the
// sorted whole-file reader, the block reader, the single-value readers and
// the private-profile functions. The sections and keys one reader finds are
// looked up through the others, into small and full-size buffers.
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "FuzzClientFolder.h"
#include "base/IniData.h"
#include "base/IniFileData.h"
#include "base/IniGet.h"
#include "base/IniListData.h"
#include "base/IniRowData.h"
#include "base/LevelData.h"
#include "base/MyIni.h"
#include "base/ZrIni.h"
#include "platform/core/Profile.h"
#include "ui/tasks/AutoRunSerial.h"

namespace {

// The entry point writes each input here, and the functions below take no bytes of their own: they
// reopen this path.
const char kFile[] = "ini/Fuzz.ini";
// With the key limit this allows at most 8 * 8 = 64 calls of LookUp an input, however many names
// the file holds.
const int kMaxSections = 8;
const int kMaxKeys = 8;

// An output buffer of exactly nSize bytes, so a write past it is caught.
struct ExactBuffer {
    // The fill with 'x' leaves no zero byte, so a terminator found later was written by the reader
    // under test.
    explicit ExactBuffer(size_t n) : size(n), bytes(new char[n]) { std::memset(bytes.get(), 'x', n); }
    char* get() { return bytes.get(); }
    size_t size;
    std::unique_ptr<char[]> bytes;
};

// The search stops at the buffer's size, so a missing terminator ends in the trap and not in a
// read past the end.
void CheckTerminated(ExactBuffer& buffer) {
    if (!std::memchr(buffer.get(), '\0', buffer.size)) __builtin_trap();
}

void LookUp(const char* title, const char* key, CMyIni& myIni) {
    {
        ExactBuffer value(1024);
        if (IniStringGet(kFile, title, key, value.get(), TRUE)) CheckTerminated(value);
    }
    // Size 1 has room for the terminator alone, 2 for one character and 5 for four, so longer
    // values have to be cut.
    for (size_t n : {1u, 2u, 5u}) {
        ExactBuffer value(n);
        if (IniStringGetEx(kFile, title, key, value.get(), static_cast<int>(n), TRUE)) CheckTerminated(value);
    }
    int number = 0;
    IniDataGet(kFile, title, key, &number, TRUE);
    (void)myIni.GetString(title, key);
    (void)myIni.GetData(title, key);
    (void)myIni.IsSectionExist(title);
    // Checked without asking for success: the profile function terminates its output even when it
    // falls back to "-" or has to cut the value.
    for (DWORD n : {1u, 3u, 64u}) {
        ExactBuffer value(n);
        GetPrivateProfileStringA(title, key, "-", value.get(), n, kFile);
        CheckTerminated(value);
    }
    (void)GetPrivateProfileIntA(title, key, 7, kFile);
}

void ReadSectionsAndLookUp() {
    // One object serves the walk below and every LookUp of this input, so it has to stay open
    // until the loops end.
    CMyIni myIni(true);
    myIni.Open(kFile);
    for (myIni.FirstSection(); myIni.GetCurSection(); myIni.NextSection()) (void)myIni.IsSectionExist(myIni.GetCurSection());

    for (int mode : {CIniLineReader::MODE_PLAIN, CIniLineReader::MODE_SCRAMBLED}) {
        CIniData ini;
        ini.Open(kFile, mode);
        for (int i = 0; i < ini.GetSectionCount() && i < kMaxSections; ++i) {
            CIniSection* section = ini.GetSectionAt(i);
            if (!section) continue;
            (void)ini.GetSection(section->GetTitle());
            int keys = 0;
            for (const auto& pair : section->GetValues()) {
                // The count is compared before it is raised, so eight pairs are handled and the
                // ninth ends the loop.
                if (keys++ >= kMaxKeys) break;
                (void)section->GetString(pair.first.c_str(), "");
                (void)section->GetData(pair.first.c_str(), 0);
                // LookUp names no mode to its readers, so only names found by the plain reading
                // are handed on.
                if (mode == CIniLineReader::MODE_PLAIN) LookUp(section->GetTitle(), pair.first.c_str(), myIni);
            }
        }
    }
}

void ReadOtherForms() {
    for (int mode : {CIniLineReader::MODE_PLAIN, CIniLineReader::MODE_SCRAMBLED}) {
        CIniListData list;
        list.Open(kFile, mode);
        for (int i = 0; i < list.GetSectionCount(); ++i) {
            CIniListSection* section = list.GetSectionAt(i);
            // A null section ends the inner loop before its entry count is asked.
            for (int j = 0; section && j < section->GetEntryCount(); ++j) (void)section->GetEntry(j);
        }
        for (char separator : {'\t', ',', ' '}) {
            CIniRowData rows;
            rows.Open(kFile, mode, separator);
            for (int i = 0; i < rows.GetRowCount(); ++i) {
                const CIniRow* row = rows.GetRow(i);
                // The bound includes the field count itself: a row of three fields is asked for 0,
                // 1, 2 and 3, which also reaches the answer for an index past the end.
                for (int j = 0; row && j <= row->GetFieldCount(); ++j) {
                    (void)row->GetString(j, "");
                    (void)row->GetInt(j, 0);
                }
            }
        }
    }
    {
        CIniFileData plain;
        plain.Open(kFile);
        CIniFileData scrambled;
        scrambled.OpenScrambled(kFile);
        for (CIniFileData* file : {&plain, &scrambled}) {
            // The position belongs to the caller and starts at 0 again for each file; the reader
            // moves it on from section to section.
            int pos = 0;
            CIniFileSection* section = nullptr;
            for (bool ok = file->GetFirstSection(pos, section); ok && section; ok = file->GetNextSection(pos, section)) {
                (void)section->GetString("a", "");
                (void)section->GetData("a", 0);
            }
        }
    }
    for (bool scrambled : {false, true}) {
        CZrIni zr;
        if (!(scrambled ? zr.ReadScrambled(kFile) : zr.ReadPlain(kFile))) continue;
        // The title and lines asked for in the body are those of the block just read, so ReadBlock
        // has to succeed before each round.
        for (int block = 0; block < 64 && zr.ReadBlock(); ++block) {
            char title[CZrIni::MAX_TITLE + 1];
            zr.GetTitle(title, sizeof title);
            ExactBuffer small(3);
            zr.GetTitle(small.get(), 3);
            for (int i = 0; i < zr.GetLineCount() && i < 16; ++i) {
                char line[CZrIni::LINE_BUFFER];
                zr.GetLine(i, line, sizeof line);
                ExactBuffer shortLine(4);
                zr.GetLine(i, shortLine.get(), 4);
                CheckTerminated(shortLine);
                // The line's own key, when it has one.
                char* equal = std::strchr(line, '=');
                // A line with no '=' or with nothing before it has no key to ask for. Otherwise
                // the cut leaves the key alone in the buffer: "ab=1" becomes "ab".
                if (!equal || equal == line) continue;
                *equal = '\0';
                ExactBuffer value(6);
                if (zr.GetString(line, value.get(), 6)) CheckTerminated(value);
                int number = 0;
                zr.GetInt(line, &number);
            }
        }
    }
}

void SearchRelations() {
    static CAutoRunSerial s_serial;
    s_serial.LoadRelationFile(kFile);
    // Sixteen pairs, among them 1 to 1 and 2 to 2, where start and goal are the same map.
    for (int idFrom : {0, 1, 2, 1001})
        for (int idTo : {1, 2, 3, 1002}) (void)s_serial.SearchRoute(idFrom, idTo, 1, 1);
    // The object is static and outlives the input, so it is reset here and not left to a
    // destructor.
    s_serial.Reset();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzkit::MakeClientFolder("ini");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The shift binds before the comparison: 65536 bytes still pass, 65537 do not.
    if (size > 1 << 16) return 0;
    // If the write fails, the path may still hold an earlier input, and a finding would not belong
    // to these bytes.
    if (!fuzzkit::PutFile(kFile, data, size)) return 0;
    ReadSectionsAndLookUp();
    ReadOtherForms();
    SearchRelations();
    // The level table reads its own file name.
    fuzzkit::PutFile("ini/LevelData.dat", data, size);
    // No path is handed to the table, so its file has to be in place before the first GetLevel.
    CLevelData level;
    int value = 0;
    level.GetLevel("ROLE", "a", &value);
    return 0;
}
