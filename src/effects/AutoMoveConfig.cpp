/*
 * Reads movement schedules from an ini file and answers whether an object shows now and where it
 * is. Load turns each section into a schedule whose lines become entries with a time window and a
 * path. A query takes the schedule's clock, finds the first entry whose window holds that time and
 * uses its show flag or path. OnServerTime supplies the game clock and the sun times, which
 * windows may refer to; they are resolved at each query, so a new message takes effect at once.
 */
#include "effects/AutoMoveConfig.h"

#include <strings.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

#include "base/IniFileData.h"
#include "platform/core/Clock.h"

namespace {

// Empty pieces are kept: two spaces in a row yield an empty word and shift the later ones. An
// empty string yields one empty piece.
std::vector<std::string> AutoMoveSplit(const std::string& s, char c) {
    std::vector<std::string> out;
    size_t from = 0;
    for (;;) {
        const size_t at = s.find(c, from);
        out.push_back(s.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (at == std::string::npos) return out;
        from = at + 1;
    }
}

bool AutoMoveNumber(const std::string& s, int* pValue) {
    // Nine digits always fit an int. Signs are refused, and on failure the target is left
    // untouched.
    if (s.empty() || s.size() > 9) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    *pValue = std::atoi(s.c_str());
    return true;
}

// "RiseBefore600": the number after a prefix.
bool AutoMoveSuffix(const std::string& s, const char* pszPrefix, int* pValue) {
    const size_t n = std::strlen(pszPrefix);
    return s.size() > n && strncasecmp(s.c_str(), pszPrefix, n) == 0 && AutoMoveNumber(s.substr(n), pValue);
}

}  // namespace

// Gives a second of the day, or a sun mark plus an offset. The marks lie above 86400, so no time
// of day can be taken for one. A word that can't be read leaves both at 0.
void CAutoMoveConfig::ParseBound(const std::string& w, bool bStart, int* pBound, int* pOffset) {
    *pBound = 0;
    *pOffset = 0;
    int n = 0;
    // The full sun words are tested first, as both begin with S and would otherwise land in the
    // "Set" branch, which doesn't know them.
    if (strcasecmp(w.c_str(), "SunRise") == 0) {
        *pBound = MARK_SUNRISE;
    } else if (strcasecmp(w.c_str(), "SunSet") == 0) {
        *pBound = MARK_SUNSET;
    } else if (!w.empty() && (w[0] == 'R' || w[0] == 'r')) {
        // "RiseBefore600" becomes the sunrise mark with offset -600, counted in seconds of the
        // schedule's 86400-second day.
        if (AutoMoveSuffix(w, "RiseBefore", &n)) *pBound = MARK_SUNRISE, *pOffset = -n;
        if (AutoMoveSuffix(w, "RiseAfter", &n)) *pBound = MARK_SUNRISE, *pOffset = n;
    } else if (!w.empty() && (w[0] == 'S' || w[0] == 's')) {
        if (AutoMoveSuffix(w, "SetBefore", &n)) *pBound = MARK_SUNSET, *pOffset = -n;
        if (AutoMoveSuffix(w, "SetAfter", &n)) *pBound = MARK_SUNSET, *pOffset = n;
    } else {
        // "6:30" gives 23400, and "6-20" arrives here as "6" and "20", giving 21600 and 72000. A
        // lone hour may be 24, so that "0-24" covers the whole day.
        const std::vector<std::string> parts = AutoMoveSplit(w, ':');
        int h = 0, m = 0, s = 0;
        if (parts.size() == 2 && AutoMoveNumber(parts[0], &h) && AutoMoveNumber(parts[1], &m) && m < 100) {
            *pBound = h * 3600 + m * 60;
        } else if (parts.size() == 3 && AutoMoveNumber(parts[0], &h) && AutoMoveNumber(parts[1], &m) &&
                   AutoMoveNumber(parts[2], &s) && m < 100 && s < 100) {
            *pBound = h * 3600 + m * 60 + s;
        } else if (parts.size() == 1 && AutoMoveNumber(parts[0], &h) && h <= 24) {
            // A single number is whole hours at either end ("6-20").
            (void)bStart;
            *pBound = h * 3600;
        }
    }
}

// Word order is show flag, window, kind, then seven numbers, as in "Show 6-20 Oval 100 50 180
// 360". Missing words read as empty and their numbers as 0.
AutoMoveEntry CAutoMoveConfig::ParseEntry(const char* pszLine) {
    AutoMoveEntry e;
    const std::vector<std::string> words = AutoMoveSplit(pszLine ? pszLine : "", ' ');
    auto word = [&words](size_t i) { return i < words.size() ? words[i] : std::string(); };
    e.bShow = strcasecmp(word(0).c_str(), "Show") == 0 ? 1 : 0;
    const std::vector<std::string> window = AutoMoveSplit(word(1), '-');
    // Without exactly two bounds, start and end both stay 0, and such an entry is never active.
    if (window.size() == 2) {
        ParseBound(window[0], true, &e.nStart, &e.nStartOffset);
        ParseBound(window[1], false, &e.nEnd, &e.nEndOffset);
    }
    const std::string kind = word(2);
    e.nKind = strcasecmp(kind.c_str(), "Oval") == 0 ? 1 : (strcasecmp(kind.c_str(), "Line") == 0 ? 2 : 0);
    int* params[7] = {&e.nParam1, &e.nParam2, &e.nParam3, &e.nParam4, &e.nParam5, &e.nParam6, &e.nParam7};
    for (size_t i = 0; i < 7; ++i) *params[i] = std::atoi(word(3 + i).c_str());
    return e;
}

void CAutoMoveConfig::Load(const char* pszFile) {
    // Clearing comes before opening, so a failed open leaves no old schedules. Pointers handed out
    // by Find die here, since the map owns the schedules.
    m_mapSchedule.clear();
    CIniFileData file;
    if (!file.Open(pszFile)) return;
    m_nPassedAtMsg = 0;
    m_nSecondAtMsg = 0;
    // Until a message brings sun times, a window starting at sunrise can't open, while one from
    // sunset to sunrise is open throughout.
    m_nSunriseSecond = 0x7FFFFFFF;
    m_nSunsetSecond = 0;
    // A game day lasts 14400 real seconds, so one real second is six game seconds.
    m_nDayLength = 14400;
    int nPos = 0;
    CIniFileSection* pSection = nullptr;
    for (bool b = file.GetFirstSection(nPos, pSection); b; b = file.GetNextSection(nPos, pSection)) {
        const int id = std::atoi(pSection->GetTitle());
        // The first section with an id wins; titles that don't start with a number count as id 0.
        if (m_mapSchedule.count(id)) continue;
        auto pSchedule = std::make_unique<AutoMoveSchedule>();
        const char* pszType = pSection->GetString("timeType", "");
        pSchedule->nTimeType = strcasecmp(pszType, "LocalTime") == 0        ? 2
                               : strcasecmp(pszType, "ServerTime") == 0     ? 3
                               : strcasecmp(pszType, "RelativeSecond") == 0 ? 4
                                                                            : 1;
        pSchedule->nMoveTimes = pSection->GetData("MoveTimes", 1);
        // MoveTimes is only an upper limit: reading ends at the first missing or empty line.
        for (int i = 1; i <= pSchedule->nMoveTimes && i <= 10000; ++i) {
            char szKey[32];
            std::snprintf(szKey, sizeof szKey, "timeMove%d", i);
            const char* pszLine = pSection->GetString(szKey, "");
            if (!pszLine || !pszLine[0]) break;
            pSchedule->deqEntry.push_back(ParseEntry(pszLine));
        }
        m_mapSchedule[id] = std::move(pSchedule);
    }
}

AutoMoveSchedule* CAutoMoveConfig::Find(int idSchedule) {
    auto it = m_mapSchedule.find(idSchedule);
    return it == m_mapSchedule.end() ? nullptr : it->second.get();
}

void CAutoMoveConfig::OnServerTime(int nPassed, int nSunrise, int nSunset) {
    m_nPassedAtMsg = nPassed;
    m_nSecondAtMsg = static_cast<int>(timeGetTime() / 1000);
    // Real seconds are scaled to the game day: a sunrise at 3600 becomes 21600, which is 6:00. The
    // product is taken in 64 bits.
    if (nSunrise) m_nSunriseSecond = static_cast<int>(static_cast<long long>(nSunrise) * 86400 / m_nDayLength % 86400);
    if (nSunset) m_nSunsetSecond = static_cast<int>(static_cast<long long>(nSunset) * 86400 / m_nDayLength % 86400);
}

int CAutoMoveConfig::GetClock(int nTimeType) {
    if (nTimeType == 1) {
        // 0 marks that no time message has come yet, and the clock then reads midnight.
        if (m_nSecondAtMsg == 0) return 0;
        const long long real = m_nPassedAtMsg + static_cast<long long>(timeGetTime() / 1000) - m_nSecondAtMsg;
        // With 7200 real seconds passed this gives 43200, returned as 120000. The remainder keeps
        // the sign of a negative time, hence the correction.
        long long s = real * 86400 / m_nDayLength % 86400;
        if (s < 0) s += 86400;
        return SecondsToClock(static_cast<int>(s));
    }
    if (nTimeType == 2) {
        const std::tm local = platform::clock::LocalNow();
        return local.tm_hour * 10000 + local.tm_min * 100 + local.tm_sec;
    }
    // Types 3 and 4 have no clock here and read 0.
    return 0;
}

// The offset counts only for sun marks, and the sum isn't brought back into the day. Sunrise at
// 300 with offset -600 turns into a huge unsigned number: as a start it isn't reached, as an end
// it keeps the window open until midnight.
unsigned CAutoMoveConfig::Resolve(int nBound, int nOffset) const {
    if (nBound == MARK_SUNRISE) return static_cast<unsigned>(m_nSunriseSecond) + static_cast<unsigned>(nOffset);
    if (nBound == MARK_SUNSET) return static_cast<unsigned>(m_nSunsetSecond) + static_cast<unsigned>(nOffset);
    return static_cast<unsigned>(nBound);
}

bool CAutoMoveConfig::IsActive(int nNow, const AutoMoveEntry* pEntry) {
    if (!pEntry) return false;
    const unsigned s = Resolve(pEntry->nStart, pEntry->nStartOffset);
    const unsigned e = Resolve(pEntry->nEnd, pEntry->nEndOffset);
    const unsigned now = static_cast<unsigned>(nNow);
    // The end is excluded, so 6-12 and 12-20 don't overlap at noon. A window over midnight such as
    // 22-6 never holds; it takes two entries, 22-24 and 0-6.
    return s <= now && now < e;
}

const AutoMoveEntry* CAutoMoveConfig::FirstActive(const AutoMoveSchedule* pSchedule, int* pNow) {
    if (!pSchedule) return nullptr;
    *pNow = ClockToSeconds(GetClock(pSchedule->nTimeType));
    // File order decides when windows overlap.
    for (const AutoMoveEntry& e : pSchedule->deqEntry)
        if (IsActive(*pNow, &e)) return &e;
    return nullptr;
}

int CAutoMoveConfig::IsShown(const AutoMoveSchedule* pSchedule) {
    int now = 0;
    const AutoMoveEntry* pEntry = FirstActive(pSchedule, &now);
    return pEntry ? pEntry->bShow : 0;
}

// Gives false, leaving the outputs unset, when no entry is active. A line starts at x, y plus
// params 3 and 4 and covers params 1 and 2 over the window.
bool CAutoMoveConfig::GetPosition(const AutoMoveSchedule* pSchedule, int x, int y, int* pX, int* pY) {
    int now = 0;
    const AutoMoveEntry* p = FirstActive(pSchedule, &now);
    if (!p || !pX || !pY) return false;
    const unsigned s = Resolve(p->nStart, p->nStartOffset), e = Resolve(p->nEnd, p->nEndOffset);
    if (s >= e) return false;
    // The share of the window gone by, from 0 to just under 1: for 6-20 at 13:00 it is 25200 /
    // 50400 = 0.5.
    const double g = (static_cast<double>(static_cast<unsigned>(now)) - s) / (static_cast<double>(e) - s);
    if (p->nKind == 1) {
        const double kRad = 3.14159265358979323846 / 180.0;
        // Params 1 and 2 are the radii, 3 and 4 the first and last angle in degrees. The centre is
        // set back from the first angle so that the path begins at x, y plus params 5 and 6. With
        // 100 50 180 360 and no offset, half time is about x + 100, y - 50.
        const double a = (p->nParam3 + g * (p->nParam4 - p->nParam3)) * kRad;
        const double a0 = p->nParam3 * kRad;
        const int cx = static_cast<int>(x + p->nParam5 - p->nParam1 * std::cos(a0));
        const int cy = static_cast<int>(y + p->nParam6 - p->nParam2 * std::sin(a0));
        *pX = static_cast<int>(cx + p->nParam1 * std::cos(a));
        *pY = static_cast<int>(cy + p->nParam2 * std::sin(a));
    } else if (p->nKind == 2) {
        *pX = static_cast<int>(x + p->nParam3 + p->nParam1 * g);
        *pY = static_cast<int>(y + p->nParam4 + p->nParam2 * g);
    } else {
        *pX = x;
        *pY = y;
    }
    return true;
}

CAutoMoveConfig* GetTimeConfig() {
    // The initializer runs once, so the file is loaded before the first caller gets the pointer
    // and isn't read again by later calls.
    static CAutoMoveConfig* s_pConfig = [] {
        static CAutoMoveConfig s_config;
        s_config.Load();
        return &s_config;
    }();
    return s_pConfig;
}
