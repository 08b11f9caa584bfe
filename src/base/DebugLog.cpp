#include "base/DebugLog.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "base/BaseFunc.h"
#include "platform/core/Clock.h"
#include "platform/core/DebugOut.h"
#include "platform/core/Files.h"
#include "platform/core/Gbk.h"
#include "platform/core/Log.h"

namespace {

const int kLogTextSize = 1024;

void DailyName(std::time_t now, char* name, int size) {
    std::tm t{};
    localtime_r(&now, &t);
    FormatString(name, size, "./debug/%u_%u_%u.log", static_cast<unsigned>(t.tm_year + 1900),
                 static_cast<unsigned>(t.tm_mon + 1), static_cast<unsigned>(t.tm_mday));
}

// Today's file, kept open between entries: opened again when the day, the
// client folder or the file itself (removed) changes. Every entry is flushed
// at once, so a crash loses nothing.
struct DebugLogFile {
    std::recursive_mutex lock;
    FILE* file = nullptr;
    std::string key;  // client folder and daily name of the open file
    bool bOff = false;
    bool bSaidOff = false;

    void CloseFile() {
        if (file) std::fclose(file);
        file = nullptr;
        key.clear();
    }

    bool StillThere() const {
        struct stat st;
        return ::fstat(fileno(file), &st) == 0 && st.st_nlink > 0;
    }

    // Says once in a run, on stderr, that entries are being lost: what could
    // not be done ("write", "make the folder") to which path, and why.
    void SayOff(const char* pszWhat, const char* name, int nError) {
        bOff = true;
        if (bSaidOff) return;
        bSaidOff = true;
        std::fprintf(stderr, "varnel: the debug log is off: cannot %s %s (%s)\n", pszWhat,
                     platform::ResolvePath(name).c_str(), std::strerror(nError));
    }

    FILE* Open(const char* name) {
        std::string want = platform::HomeFolder() + "\n" + name;
        if (file && (key != want || !StillThere())) CloseFile();
        if (file) return file;
        errno = 0;
        const int nFolderError = CreateDirectoryA("debug", nullptr) || errno == EEXIST ? 0 : errno;
        file = platform::OpenFile(name, "a+");
        if (!file) {
            // A folder that could not be made is the cause, not the missing file in it.
            if (nFolderError != 0)
                SayOff("make the folder", "debug", nFolderError);
            else
                SayOff("write", name, errno);
            return nullptr;
        }
        key = std::move(want);
        return file;
    }
};

DebugLogFile& TheLogFile() {
    static DebugLogFile* log = new DebugLogFile;
    return *log;
}

// One entry, one write to today's file. The flush result, 0 when the file
// cannot be opened.
int WriteEntry(const char* text) {
    std::time_t now = platform::clock::Now();
    char name[64];
    DailyName(now, name, sizeof name);
    char when[64];
    if (!ctime_r(&now, when)) std::strcpy(when, "\n");
    char line[kLogTextSize + 80];
    int n = std::snprintf(line, sizeof line, "%s -- %s", text, when);
    if (n > static_cast<int>(sizeof line) - 1) n = static_cast<int>(sizeof line) - 1;

    DebugLogFile& log = TheLogFile();
    std::lock_guard<std::recursive_mutex> guard(log.lock);
    FILE* file = log.Open(name);
    if (!file) return 0;
    bool ok = n <= 0 || std::fwrite(line, 1, static_cast<size_t>(n), file) == static_cast<size_t>(n);
    const int nFlushed = std::fflush(file);
    if (!ok || nFlushed != 0) {
        // A full disk: the entry is lost; the file is tried again next time.
        log.SayOff("write", name, errno);
        log.CloseFile();
        return nFlushed != 0 ? nFlushed : EOF;
    }
    log.bOff = false;
    return 0;
}

const DWORD kFloodWindowMs = 60000;
const int kFloodLinesPerWindow = 3;
// A kind writes at most this many lines a window over all its keys, so that
// a flood of many keys at once (a server sending a thousand unknown types in
// one frame) costs the frame a few writes, not thousands.
const int kFloodLinesPerKindWindow = 30;
// Kinds tracked at most; beyond that, all new kinds share one state.
const size_t kFloodKindsMax = 4096;

// The lines of one kind, or of one kind and key, written in the current
// window, and (for a key) those left out since its last written line.
struct FloodState {
    DWORD dwWindowStart = 0;
    int nWritten = 0;
    int nLeftOut = 0;

    // Starts a new window when the last one ended; TRUE while the window
    // still has room for a line.
    bool HasRoom(DWORD dwNow, int nLinesPerWindow) {
        if (nWritten == 0 || dwNow - dwWindowStart >= kFloodWindowMs) {
            dwWindowStart = dwNow;
            nWritten = 0;
        }
        return nWritten < nLinesPerWindow;
    }
};

// The states of one kind: its own window and one state a key.
struct FloodKind {
    FloodState lines;
    std::unordered_map<long, FloodState> keys;
};

// The states by kind text, then key: a line costs two hash look-ups and no
// copy of its kind.
struct FloodTable {
    std::mutex lock;
    std::deque<std::string> kinds;  // the texts the keys below view
    std::unordered_map<std::string_view, FloodKind> states;
    size_t nStates = 0;
    FloodKind shared;

    // The kind's states and its key's; the shared ones past the bound.
    std::pair<FloodState*, FloodState*> StateOf(const char* pszKind, long nKey) {
        const std::string_view kind(pszKind);
        auto it = states.find(kind);
        if (it != states.end()) {
            auto found = it->second.keys.find(nKey);
            if (found != it->second.keys.end()) return {&it->second.lines, &found->second};
        }
        if (nStates >= kFloodKindsMax) return {&shared.lines, &shared.keys[0]};
        if (it == states.end()) {
            kinds.emplace_back(kind);
            it = states.emplace(std::string_view(kinds.back()), FloodKind{}).first;
        }
        ++nStates;
        return {&it->second.lines, &it->second.keys[nKey]};
    }
};

}  // namespace

int LogMsg(const char* pszFormat, ...) {
    if (!pszFormat) return 0;
    char text[kLogTextSize];
    va_list args;
    va_start(args, pszFormat);
    FormatStringV(text, sizeof text, pszFormat, args);
    va_end(args);
    return WriteEntry(text);
}

void LogMsgText(const char* pszFormat, ...) {
    if (!pszFormat) return;
    char text[kLogTextSize];
    va_list args;
    va_start(args, pszFormat);
    FormatStringV(text, sizeof text, pszFormat, args);
    va_end(args);
    WriteEntry(text);
}

void LogMsgLimited(const char* pszKind, long nKey, const char* pszFormat, ...) {
    if (!pszFormat) return;
    static auto* s_floods = new FloodTable;
    int nLeftOut = 0;
    {
        std::lock_guard<std::mutex> guard(s_floods->lock);
        const auto [pKind, pKey] = s_floods->StateOf(pszKind ? pszKind : "", nKey);
        // One read a line, and a burst of unknown packets makes one line
        // each: the cheap clock is exact enough for minute-long windows.
        const DWORD dwNow = platform::clock::CoarseMs();
        const bool bKeyRoom = pKey->HasRoom(dwNow, kFloodLinesPerWindow);
        if (!bKeyRoom || !pKind->HasRoom(dwNow, kFloodLinesPerKindWindow)) {
            ++pKey->nLeftOut;
            return;
        }
        ++pKind->nWritten;
        ++pKey->nWritten;
        nLeftOut = pKey->nLeftOut;
        pKey->nLeftOut = 0;
    }
    char text[kLogTextSize];
    va_list args;
    va_start(args, pszFormat);
    FormatStringV(text, sizeof text, pszFormat, args);
    va_end(args);
    if (nLeftOut > 0) {
        char counted[kLogTextSize];
        FormatString(counted, sizeof counted, "%s (%d more like it not logged)", text, nLeftOut);
        WriteEntry(counted);
    } else {
        WriteEntry(text);
    }
}

void DebugMsg(const char* pszFormat, ...) {
    if (!pszFormat) return;
    char text[kLogTextSize];
    va_list args;
    va_start(args, pszFormat);
    FormatStringV(text, sizeof text - 1, pszFormat, args);
    va_end(args);
    std::strcat(text, "\n");
    OutputDebugStringA(text);
}

void InstallDebugLogSink() {
    platform::SetLogSink([](const char* text) { LogMsg("%s", text); });
}

void ListenToDebuggerOutput() {
    platform::SetDebuggerListener([](const char* pszText) {
        std::string strText(pszText);
        while (!strText.empty() && (strText.back() == '\n' || strText.back() == '\r')) strText.pop_back();
        if (strText.empty()) return;
        LogMsgLimited("debugger", static_cast<long>(std::hash<std::string>{}(strText)), "%s", strText.c_str());
    });
}

void GetDebugLogName(char* pszName, int nSize) { DailyName(platform::clock::Now(), pszName, nSize); }

const char* LogExcerpt(const char* pszText, char (&buf)[LOG_EXCERPT_SIZE]) {
    const size_t nCopied = platform::CopyGbk(buf, LOG_EXCERPT_SIZE - 3, pszText ? pszText : "");
    if (pszText && pszText[nCopied] != '\0') std::strcat(buf, "...");
    return buf;
}

BOOL IsDebugLogOff() {
    DebugLogFile& log = TheLogFile();
    std::lock_guard<std::recursive_mutex> guard(log.lock);
    return log.bOff ? TRUE : FALSE;
}
