/*
 * Saves the ids of the trace panel's tasks to a text file named after the hero, and traces them
 * again from it. Both ways build the path from the hero's current name, so that name must be set
 * before either is called. Saving empties the panel once the ids are written, while loading does
 * not clear it first.
 */
#include "ui/tasks/TrackTask.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "hero/Hero.h"
#include "platform/core/Files.h"
#include "platform/core/Gbk.h"
#include "ui/tasks/DlgTaskTrace.h"

namespace {

constexpr const char* kTrackFolder = "TrackTask\\";
constexpr int kNameSize = 512;
// A file holds no more ids than a panel could ever have traced over many entries.
constexpr int kMaxIds = 1024;

}  // namespace

std::string TrackedTaskFile(const char* pszHero) {
    std::string strName;
    const char* psz = pszHero ? pszHero : "";
    auto bad = [](unsigned char c) { return c < 0x20 || c >= 0x80 || std::strchr("\\/:*?\"<>|", c) != nullptr; };
    for (size_t i = 0; psz[i] && strName.size() < kNameSize - 16; ++i) {
        const unsigned char c = static_cast<unsigned char>(psz[i]);
        const unsigned char t = static_cast<unsigned char>(psz[i + 1]);
        // psz[i + 1] is at worst the terminator, which fails t >= 0x40, so a lead byte at the end
        // of the name falls through and becomes '_'.
        if (IsDBCSLeadByte(c) && t >= 0x40 && t != 0x7F && t != 0xFF) {
            // A double-byte character stays whole unless its trail byte reads
            // as a path separator to the file layer.
            if (bad(t) && t < 0x80) {
                // One '_' stands for both bytes, for example when the trail byte is 0x5C, the
                // backslash.
                strName += '_';
            } else {
                strName += psz[i];
                strName += psz[i + 1];
            }
            ++i;
            continue;
        }
        // Only a leading dot is replaced: ".ab" gives "_ab", while "a.b" stays.
        strName += bad(c) || (c == '.' && strName.empty()) ? '_' : static_cast<char>(c);
    }
    return std::string(kTrackFolder) + strName + ".ini";
}

BOOL SaveTrackedTasks() {
    CDlgTaskTrace& trace = GetDlgTaskTrace();
    // The mode truncates an earlier file, so saving an empty list also drops the old ids.
    FILE* pFile = platform::OpenFile(TrackedTaskFile(g_objHero.GetName()).c_str(), "wb+");
    if (!pFile) return FALSE;
    for (const CDlgTaskTrace::TraceEntry& entry : trace.GetTraces()) std::fprintf(pFile, "%u\n", entry.idTask);
    std::fclose(pFile);
    trace.ClearTraces();
    return TRUE;
}

BOOL LoadTrackedTasks() {
    std::string strBytes;
    if (!platform::ReadWholeFile(TrackedTaskFile(g_objHero.GetName()).c_str(), strBytes)) return FALSE;
    CDlgTaskTrace& trace = GetDlgTaskTrace();
    const char* p = strBytes.c_str();
    const char* pEnd = p + strBytes.size();
    // For "12\n7\n" strtoul reads 12, skips the line feed and reads 7; the last line feed converts
    // to nothing and is stepped over below.
    for (int nIds = 0; p < pEnd && nIds < kMaxIds;) {
        char* pNext = nullptr;
        const unsigned long ulId = std::strtoul(p, &pNext, 10);
        if (pNext == p) {
            // A token that is no number is skipped.
            while (p < pEnd && *p != '\n') ++p;
            ++p;
            continue;
        }
        p = pNext;
        trace.Track(static_cast<DWORD>(ulId));
        ++nIds;
    }
    if (!trace.IsWindowVisible()) trace.ShowWindow(SW_SHOW);
    return TRUE;
}
