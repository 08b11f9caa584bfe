/*
 * Turns the announced day times into clock ticks and from them plays the map's sounds and blends
 * its tint. SetTime stores the ticks, and CalculateCover runs Step, which compares them with the
 * current clock plus an offset. The tint moves only while refresh is on; Step switches refresh off
 * by itself once full night or full day is reached. The remaining calls answer questions about the
 * date, the night and the map's brightness from the same state.
 */
#include "effects/LunarTime.h"

#include <cstdio>
#include <memory>
#include <string>

#include "base/BaseFunc.h"
#include "base/CrashGuard.h"
#include "map/GameMap.h"
#include "map/MapInfo.h"
#include "platform/core/Clock.h"
#include "platform/core/Files.h"
#include "platform/data/ClientData.h"
#include "platform/data/RoleData.h"

namespace {

// Blends blue, green and red separately and always returns full alpha. A channel going from 0x20
// to 0x60 at t = 0.5 becomes 0x40.
DWORD LunarMix(DWORD dwFrom, DWORD dwTo, float t) {
    DWORD out = 0xFF000000;
    for (int shift = 0; shift <= 16; shift += 8) {
        const float a = static_cast<float>((dwFrom >> shift) & 0xFF), b = static_cast<float>((dwTo >> shift) & 0xFF);
        out |= (static_cast<DWORD>(a * (1 - t) + b * t) & 0xFF) << shift;
    }
    return out;
}

void LunarPlay(const std::string& strFile) {
    if (strFile.empty()) return;
    if (IRoleData* pRoleData = RoleDataQuery()) pRoleData->PlaySound(strFile.c_str());
}

}  // namespace

void CLunarTime::Init() {
    m_bDebug = m_bRefresh = 0;
    m_bTimeKnown = 0;
    m_ucYear = m_ucMonth = m_ucDay = m_ucExtra = 0;
    m_i64SunriseTick = m_i64SunsetTick = m_i64DayStartTick = 0;
    m_dwCoverColor = 0;
    m_nTimeOffset = 0;
    m_bPendingColor = 0;
    m_dwPendingColor = 0;
    m_bDaySoundPlayed = m_bNightSound1Played = m_bNightSound2Played = 0;
    // Zero means no day start has been seen yet, so the first one passes without the new-day
    // sound.
    m_i64LastDayStartTick = 0;
}

bool CLunarTime::GetDateText(char* pszBuf, int nLen) {
    if (!pszBuf) return false;
    // No room for even a terminator: the buffer stays untouched, yet the answer is true.
    if (nLen <= 0) return true;
    // Set before the lookup so that a missing table leaves an empty string.
    pszBuf[0] = '\0';
    IClientDataMgr* pData = QueryClientDataMgr();
    platform::data::IClientDataTable47* pTable = pData ? pData->GetTable47() : nullptr;
    if (pTable) {
        const std::string strText = pTable->GetText(m_ucYear, m_ucMonth, m_ucDay, m_ucExtra);
        SafeStrCopy(pszBuf, nLen, strText.c_str());
    }
    return true;
}

void CLunarTime::SetTime(BYTE ucYear, BYTE ucMonth, BYTE ucDay, BYTE ucExtra, WORD usSunrise, WORD usSunset,
                         WORD usPassed) {
    const I64 now = static_cast<I64>(timeGetTime());
    m_ucYear = ucYear;
    m_ucMonth = ucMonth;
    m_ucDay = ucDay;
    m_ucExtra = ucExtra;
    // Seconds become milliseconds in 64 bits: at tick 10,000,000 with 3600 seconds passed, the day
    // began at 6,400,000. Sunrise and sunset count from that start, not from now.
    m_i64DayStartTick = now - static_cast<I64>(usPassed) * 1000;
    m_i64SunriseTick = m_i64DayStartTick + static_cast<I64>(usSunrise) * 1000;
    m_i64SunsetTick = m_i64DayStartTick + static_cast<I64>(usSunset) * 1000;
    if (!m_bDebug) return;
    char szText[1024];
    std::snprintf(szText, sizeof szText,
                  "Result: dwPass: %u, DayStarTick: %lld, SunRise: %lld, SunSet: %lld, Year: %4d, Month: %4d, Day: %4d",
                  unsigned{usPassed}, static_cast<long long>(m_i64DayStartTick), static_cast<long long>(m_i64SunriseTick),
                  static_cast<long long>(m_i64SunsetTick), int{ucYear}, int{ucMonth}, int{ucDay});
    AppendVtLog("vt.log", szText);
}

void AppendVtLog(const char* pszFile, const char* pszText) {
    std::string line = "@@ ";
    line += std::string(pszText ? pszText : "").substr(0, 1023);
    if (line.size() > 4095) line.resize(4095);
    line += '\n';
    if (FILE* fp = platform::OpenFile(pszFile, "ab")) {
        std::fwrite(line.data(), 1, line.size(), fp);
        std::fclose(fp);
    }
}

int CLunarTime::GetMonthDay() {
    char szText[16];
    // The day needs two digits for the number to come out right: March 5 gives "0305" and so 305.
    std::snprintf(szText, sizeof szText, "%02d%02d", m_ucMonth, m_ucDay);
    return std::atoi(szText);
}

bool CLunarTime::IsNight() {
    const I64 now = static_cast<I64>(timeGetTime());
    // Reads the plain clock, without the offset that Step adds.
    return now < m_i64SunriseTick || now >= m_i64SunsetTick;
}

bool CLunarTime::IsMapDark() {
    const DWORD c = GetGameMap()->GetARGB();
    // One weak channel is enough: 0xFFFFFFCB counts as dark, 0xFFCCCCCC does not.
    return !((c & 0xFF) >= 0xCC && ((c >> 8) & 0xFF) >= 0xCC && ((c >> 16) & 0xFF) >= 0xCC);
}

void CLunarTime::SoundAt(I64 i64Moment, I64 i64Now, BYTE& bPlayed, const char* pszFile) {
    // A moment still ahead rearms the sound, so setting the next day's times lets it play again. A
    // zero moment never rearms.
    if (i64Moment != 0 && i64Now < i64Moment) {
        bPlayed = 0;
    } else if (!bPlayed) {
        // Marked as played even when the map names no sound file.
        bPlayed = 1;
        LunarPlay(pszFile);
    }
}

void CLunarTime::Step() {
    // The sum is made in 32 bits, so it wraps as the clock does before it is widened.
    const I64 now = static_cast<I64>(static_cast<DWORD>(timeGetTime() + static_cast<DWORD>(m_nTimeOffset)));
    CGameMap* pMap = GetGameMap();
    const MapInfo* pInfo = pMap->GetMapInfo(pMap->GetDocID());
    if (!pInfo) {
        m_dwCoverColor = 0;
        return;
    }
    // The day sound is due 60 seconds after sunrise, the two night sounds 5 and 55 minutes after
    // the day start.
    SoundAt(m_i64SunriseTick ? m_i64SunriseTick + DAY_SOUND_MS : 0, now, m_bDaySoundPlayed,
            pInfo->strDaySound.c_str());
    SoundAt(m_i64DayStartTick ? m_i64DayStartTick + NIGHT_SOUND1_MS : 0, now, m_bNightSound1Played,
            pInfo->strNightSound.c_str());
    SoundAt(m_i64DayStartTick ? m_i64DayStartTick + NIGHT_SOUND2_MS : 0, now, m_bNightSound2Played,
            pInfo->strNightSound.c_str());
    // The first known day start is only remembered; a different one later counts as a new day and
    // plays the night sound.
    if (m_i64DayStartTick != 0 && m_i64LastDayStartTick == 0) {
        m_i64LastDayStartTick = m_i64DayStartTick;
    } else if (m_i64DayStartTick != 0 && m_i64DayStartTick != m_i64LastDayStartTick) {
        m_i64LastDayStartTick = m_i64DayStartTick;
        LunarPlay(pInfo->strNightSound);
    }
    // A map without the switch keeps its day colour at all hours, and its own tint is left alone
    // here.
    if (!pInfo->bSwitch) {
        m_dwCoverColor = static_cast<DWORD>(pInfo->nDay);
        return;
    }
    if (!m_bRefresh) return;
    const DWORD night = static_cast<DWORD>(pInfo->nNight), dawn = static_cast<DWORD>(pInfo->nDawn);
    const DWORD day = static_cast<DWORD>(pInfo->nDay), dusk = static_cast<DWORD>(pInfo->nNightfall);
    // Each change takes two steps of 90 seconds. With sunrise at 1,000,000, night blends to dawn
    // until 1,090,000 and dawn to day until 1,180,000; sunset runs the same way through dusk.
    const I64 rise = m_i64SunriseTick, set = m_i64SunsetTick, T = TRANSITION_MS;
    DWORD dwColor = 0;
    if (now < rise || now >= set + 2 * T) {
        dwColor = 0xFF000000 | (night & 0xFFFFFF);
        // The colour is now steady, so refresh ends; it has to be switched on again for the next
        // sunrise or sunset to show.
        SetRefresh(false);
    } else if (now >= rise + 2 * T && now < set) {
        dwColor = 0xFF000000 | (day & 0xFFFFFF);
        SetRefresh(false);
    } else if (now < rise + T) {
        // Times before sunrise were handled above, so the share stays within 0 and 1: 45 seconds
        // after sunrise gives 0.5.
        dwColor = LunarMix(night, dawn, static_cast<float>(now - rise) / T);
    } else if (now < rise + 2 * T) {
        dwColor = LunarMix(dawn, day, static_cast<float>(now - rise - T) / T);
    } else if (now < set + T) {
        dwColor = LunarMix(day, dusk, static_cast<float>(now - set) / T);
    } else {
        dwColor = LunarMix(dusk, night, static_cast<float>(now - set - T) / T);
    }
    m_dwCoverColor = dwColor;
    pMap->SetARGB(dwColor);
}

void CLunarTime::CalculateCover() {
    DEBUG_TRY
    Step();
    DEBUG_CATCH("CLunarTime::CalculateCover")
}

CLunarTime* GetLunarTime() {
    static std::unique_ptr<CLunarTime> s_pLunarTime(new CLunarTime);
    return s_pLunarTime.get();
}
