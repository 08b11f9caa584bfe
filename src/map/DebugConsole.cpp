/*
 * Keeps a text screen in memory and copies out what changes on it. WriteAt has Put alter the
 * stored row, then calls Emit only if the row came out different. Emit converts the line to UTF-8
 * and sends it to the output that all consoles share, under a mutex guarding both its name and the
 * writing. WriteAt is ignored until Open succeeds.
 */
#include "map/DebugConsole.h"

#include <cstdio>
#include <cstring>
#include <mutex>

#include "base/BaseFunc.h"
#include "platform/core/Files.h"
#include "platform/core/Gbk.h"
#include "platform/data/GameDataSet.h"

namespace {

constexpr DWORD kOpenTextId = 220180;

std::mutex g_outputMutex;
std::string g_strOutputName;  // empty: standard error

}  // namespace

CDebugConsole::~CDebugConsole() { Close(); }

void CDebugConsole::SetOutputFile(const char* pszName) {
    std::lock_guard<std::mutex> lock(g_outputMutex);
    g_strOutputName = pszName ? pszName : "";
    if (!g_strOutputName.empty()) {
        FILE* fp = platform::OpenFile(g_strOutputName.c_str(), "wb", true);
        if (fp) std::fclose(fp);
    }
}

BOOL CDebugConsole::Open(const char* pszTitle) {
    if (m_bOpen) return FALSE;
    {
        // The trial append comes before any member changes, so a failure leaves the console
        // closed. The block must end before Emit locks the same mutex, which one thread cannot
        // lock twice.
        std::lock_guard<std::mutex> lock(g_outputMutex);
        if (!g_strOutputName.empty()) {
            FILE* fp = platform::OpenFile(g_strOutputName.c_str(), "ab", true);
            if (!fp) return FALSE;
            std::fclose(fp);
        }
    }
    m_bOpen = TRUE;
    m_vecRows.assign(1, std::string());
    m_wAttribute = OPEN_ATTRIBUTE;
    IGameDataSet* pDataSet = GameDataSetQuery();
    const char* pszGreeting = pDataSet ? pDataSet->GetStr(kOpenTextId) : "";
    Put(0, 0, pszGreeting ? pszGreeting : "");
    if (pszTitle) m_strTitle = pszTitle;
    Emit(std::string("== ") + m_strTitle + " ==");
    Emit(pszGreeting ? pszGreeting : "");
    return TRUE;
}

// Drops the rows only; title, place and attribute outlast closing.
void CDebugConsole::Close() {
    m_bOpen = FALSE;
    m_vecRows.clear();
}

void CDebugConsole::WriteAt(const CConsoleText& text) {
    if (!m_bOpen || !text.pszText) return;
    m_wAttribute = text.wAttribute ? text.wAttribute : static_cast<WORD>(DEFAULT_ATTRIBUTE);
    // Text placed outside the screen leaves the row unchanged, so it is not copied out either.
    const std::string strBefore = GetRow(text.nRow);
    Put(text.nCol, text.nRow, text.pszText);
    // A console shows what stands on it; only changes are copied out.
    if (GetRow(text.nRow) == strBefore) return;
    char prefix[32];
    std::snprintf(prefix, sizeof prefix, "[%d,%d] ", text.nRow, text.nCol);
    Emit(prefix + std::string(text.pszText));
}

void CDebugConsole::Move(int x, int y, int nWidth, int nHeight) {
    m_rect = RECT{x, y, x + nWidth, y + nHeight};
}

std::string CDebugConsole::GetRow(int nRow) const {
    if (nRow < 0 || nRow >= static_cast<int>(m_vecRows.size())) return std::string();
    return m_vecRows[nRow];
}

// Overwrites the row from the column on, like a console cursor would.
void CDebugConsole::Put(int nCol, int nRow, const char* pszText) {
    if (nCol < 0 || nRow < 0 || nRow >= MAX_ROWS || nCol >= MAX_COLS) return;
    if (static_cast<int>(m_vecRows.size()) <= nRow) m_vecRows.resize(nRow + 1);
    std::string& row = m_vecRows[nRow];
    size_t len = std::strlen(pszText);
    // Clips at the right edge: 10 bytes at column 250 have 6 left.
    if (nCol + len > MAX_COLS) len = GbkWholeLength(pszText, MAX_COLS - nCol);
    // Spaces fill a gap: "xy" at column 5 of "ab" makes the row 7 long.
    if (row.size() < nCol + len) row.resize(nCol + len, ' ');
    row.replace(nCol, len, pszText, len);
}

void CDebugConsole::Emit(const std::string& gbk) {
    std::string line = platform::GbkToUtf8(gbk) + "\n";
    std::lock_guard<std::mutex> lock(g_outputMutex);
    if (g_strOutputName.empty()) {
        std::fwrite(line.data(), 1, line.size(), stderr);
        return;
    }
    // Closing after each line flushes it to the file before Emit returns.
    FILE* fp = platform::OpenFile(g_strOutputName.c_str(), "ab", true);
    if (!fp) return;
    std::fwrite(line.data(), 1, line.size(), fp);
    std::fclose(fp);
}
