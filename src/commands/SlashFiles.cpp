/*
 * Converts coordinate pairs from one text file into another for two chat commands. Both entry
 * points end in ConvertFile, which opens the files through a name check, runs a chosen conversion
 * function over the pairs and says the output's name. The conversions work on the current map, so
 * the same input can give other results on another map.
 */
#include "commands/SlashCommands.h"

#include <cstdio>
#include <cstring>

#include "base/DebugLog.h"
#include "hero/Hero.h"
#include "map/GameMap.h"
#include "platform/core/Files.h"

namespace {

constexpr const char* kCoordinateInput = "ini\\CoordinateInput.txt";
constexpr const char* kCoordinateOutput = "ini\\CoordinateOutput.txt";
constexpr size_t kMaxName = 255;

// A file the commands may touch: relative to the client folder, with no
// parent-folder step, and short enough for the system's name buffers.
bool IsClientFileName(const char* pszName) {
    if (!pszName || !*pszName || std::strlen(pszName) > kMaxName) return false;
    // The colon rules out drive names such as "c:a.txt", which need no leading slash.
    if (pszName[0] == '/' || pszName[0] == '\\' || std::strchr(pszName, ':')) return false;
    const char* p = pszName;
    while (*p) {
        const size_t nPart = std::strcspn(p, "/\\");
        // Only a whole part of two dots is refused: "a/../b.txt" fails, "a..b.txt" passes.
        if (nPart == 2 && p[0] == '.' && p[1] == '.') return false;
        p += nPart;
        // Without this step the scan would stay on the separator forever.
        if (*p) ++p;
    }
    return true;
}

FILE* OpenClientFile(const char* pszName, const char* pszMode) {
    FILE* pFile = IsClientFileName(pszName) ? platform::OpenFile(pszName, pszMode) : nullptr;
    if (!pFile) LogMsg("error on open %s.", pszName ? pszName : "");
    return pFile;
}

using Convert = void (*)(unsigned uX, unsigned uY, unsigned* pX, unsigned* pY);

// Without a map the result is 0 0, whereas ByCoordFile returns the pair unchanged.
void ByServerGrid(unsigned uX, unsigned uY, unsigned* pX, unsigned* pY) {
    int nX = 0, nY = 0;
    if (CGameMap* pMap = GetGameMap()) pMap->ServerPosToCell(static_cast<int>(uX), static_cast<int>(uY), &nX, &nY);
    *pX = static_cast<unsigned>(nX);
    *pY = static_cast<unsigned>(nY);
}

void ByCoordFile(unsigned uX, unsigned uY, unsigned* pX, unsigned* pY) {
    *pX = uX;
    *pY = uY;
    if (CGameMap* pMap = GetGameMap()) pMap->ConvertByCoordFile(pMap->GetID(), uX, uY, pX, pY);
}

// Pairs until the end of the input; a bad line or a failed write ends it.
void ConvertPairs(FILE* pIn, const char* pszIn, FILE* pOut, const char* pszOut, Convert convert) {
    for (;;) {
        unsigned uX = 0, uY = 0;
        // The "\n" skips any run of blanks, so empty lines at the end lead to EOF and not to an
        // invalid line.
        const int nRead = std::fscanf(pIn, "%u %u\n", &uX, &uY);
        if (nRead == EOF) break;
        if (nRead != 2) {
            LogMsg("invalid line found in %s.", pszIn);
            break;
        }
        unsigned uOutX = 0, uOutY = 0;
        convert(uX, uY, &uOutX, &uOutY);
        if (std::fprintf(pOut, "%u %u ==> %u %u\n", uX, uY, uOutX, uOutY) < 0) {
            LogMsg("fprintf error %s.", pszOut);
            break;
        }
    }
}

void SayFileName(const char* pszName) { g_objHero.TalkToRole(nullptr, pszName, nullptr, 0xFFFFFF, 2007, 0); }

BOOL ConvertFile(const char* pszIn, const char* pszOut, Convert convert) {
    FILE* pIn = OpenClientFile(pszIn, "r+");
    if (!pIn) return FALSE;
    // Opened second, because "w+" empties an existing output, which should survive a missing
    // input.
    FILE* pOut = OpenClientFile(pszOut, "w+");
    if (!pOut) {
        std::fclose(pIn);
        return FALSE;
    }
    ConvertPairs(pIn, pszIn, pOut, pszOut, convert);
    std::fclose(pIn);
    std::fclose(pOut);
    SayFileName(pszOut);
    return TRUE;
}

}  // namespace

std::string CellOutputName(const char* pszFile) {
    std::string strOut;
    bool bReplaced = false;
    for (const char* p = pszFile ? pszFile : ""; *p; ++p) {
        if (*p == '.') {
            strOut += "_output.";
            bReplaced = true;
        } else {
            strOut += *p;
        }
    }
    // Without a "." the output name would equal the input's, and opening it for writing would
    // empty the input.
    return bReplaced ? strOut : std::string();
}

BOOL ConvertCoordinateFile() { return ConvertFile(kCoordinateInput, kCoordinateOutput, ByCoordFile); }

BOOL ConvertCellFile(int nMode, const char* pszFile) {
    // A trial opening: it stops null, refused or missing names before the output name is built.
    FILE* pIn = OpenClientFile(pszFile, "r+");
    if (!pIn) return FALSE;
    std::fclose(pIn);
    const std::string strOut = CellOutputName(pszFile);
    if (strOut.empty()) {
        LogMsg("error on path  %s.", pszFile);
        return FALSE;
    }
    return ConvertFile(pszFile, strOut.c_str(), nMode == 1 ? ByServerGrid : ByCoordFile);
}
