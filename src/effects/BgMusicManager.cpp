/*
 * Turns the hero's position into at most two music requests per frame and plays them through
 * channels that fade on their own clocks. Load fills the region, playlist and environment tables;
 * Process then collects requests, arranges them, assigns channels, works out the event track and
 * updates the channels, in that order. In a channel the mode tells how its volume and track are
 * chosen, and the state tells where a fade stands. AssignChannels writes just those fields; the
 * sound itself follows in UpdateChannel. The environment sound runs apart from the channels and
 * goes on while music is disabled.
 */
#include "effects/BgMusicManager.h"

#include <cmath>
#include <cstdio>

#include "base/IniData.h"
#include "base/ServerClock.h"
#include "effects/LunarTime.h"
#include "hero/Hero.h"
#include "map/GameMap.h"
#include "map/MapRegion.h"
#include "platform/core/Clock.h"
#include "platform/core/Rand.h"
#include "platform/data/RoleData.h"
#include "platform/sound/SoundManager.h"

namespace {

ISoundObj* MusicCreateSound() {
    IRiVeruzManager* pManager = QuerySoundManagerInstance();
    return pManager ? pManager->CreateSound() : nullptr;
}

// Both edges count as inside: x 10 with cx 5 covers 10 to 15.
bool MusicInside(int hx, int hy, int x, int y, int cx, int cy) { return hx >= x && hx <= x + cx && hy >= y && hy <= y + cy; }

double MusicDistance(int x0, int y0, int x1, int y1) {
    const double dx = x1 - x0, dy = y1 - y0;
    return std::sqrt(dx * dx + dy * dy);
}

}  // namespace

// --- channel ----------------------------------------------------------------

CMusicChannel::CMusicChannel() : m_pSound(MusicCreateSound()) { Reset(); }

CMusicChannel::~CMusicChannel() {
    if (m_pSound) m_pSound->Release();
    m_pSound = nullptr;
}

// Frees the channel: id -1, no mode, idle. A last tick of 0 instead of 1 lets the playlist start
// without its pause, provided the clock has run longer than that pause.
void CMusicChannel::Reset() {
    if (m_pSound) m_pSound->Stop();
    m_nId = -1;
    m_nMode = MODE_NONE;
    m_strFile.clear();
    m_nVolume = 100;
    m_nState = STATE_IDLE;
    m_dwStateTick = 0;
    m_strFadeFile.clear();
    m_nFadeFrom = 100;
    m_nCurVolume = 0;
    m_dwLastTick = 0;
    m_dStartPos = -1.0;
    m_dTotalLength = 0.0;
    m_vecTrackLength.clear();
}

void CMusicChannel::Stop() {
    if (IsPlaying()) m_pSound->Stop();
    Reset();
}

bool CMusicChannel::IsPlaying() { return m_pSound && m_pSound->GetState() == 1; }

// Entering a fade copies the current file and volume, so callers must set the new file afterwards.
// Asking again for the running fade returns early; otherwise calls repeated each frame would
// restart its three seconds. The other states are accepted only in event mode.
void CMusicChannel::SetState(int nState) {
    if (nState >= STATE_FADE_IN && nState <= STATE_CROSS) {
        if (m_nState == nState) return;
        m_dwStateTick = timeGetTime();
        m_strFadeFile = m_strFile;
        m_nFadeFrom = m_nVolume;
        m_nState = nState;
    } else if (m_nMode == MODE_EVENT) {
        m_nState = nState;
    }
}

// Without bFade this sets the target volume, with it the momentary one. The target reaches the
// sound only in the steady state and the momentary one only outside it, so the target set each
// frame cannot break a running ramp.
void CMusicChannel::SetVolume(int nVolume, bool bFade) {
    if (!bFade) m_nVolume = nVolume;
    const bool bSteady = m_nState == STATE_STEADY;
    if (m_pSound && ((bSteady && !bFade) || (!bSteady && bFade))) m_pSound->SetVolume(nVolume);
}

void CMusicChannel::Play() {
    if (!m_pSound || m_nVolume == 0 || m_nId == -1 || m_nMode == MODE_NONE || m_strFile.empty() ||
        m_nState == STATE_IDLE)
        return;
    // During a cross m_strFile already names the new track, so the old one comes from the copy
    // made by SetState.
    if (m_nState == STATE_CROSS)
        m_pSound->Play(m_strFadeFile.c_str(), 0, m_nCurVolume, -1.0, -1.0);
    else if (m_nState == STATE_STEADY)
        m_pSound->Play(m_strFile.c_str(), 0, m_nVolume, -1.0, -1.0);
    else
        m_pSound->Play(m_strFile.c_str(), 0, m_nCurVolume, -1.0, -1.0);
}

void CMusicChannel::PlayFrom() {
    if (!m_pSound || m_nVolume == 0 || m_nId == -1 || m_nMode == MODE_NONE || m_strFile.empty() ||
        m_nState == STATE_IDLE)
        return;
    m_pSound->Play(m_strFile.c_str(), 0, m_nVolume, m_dStartPos, -1.0);
}

double CMusicChannel::GetLength(const std::string& strFile) {
    return m_pSound ? m_pSound->GetLength(strFile.c_str()) : 0.0;
}

// The volume follows from the time since the fade began, so the frame rate does not matter. Each
// second moves it by a third, plus hundredths of the current second: target 90 at 1500 ms gives 30
// * 1 + 50 * 30 / 100 = 45.
void CMusicChannel::Tick() {
    const DWORD e = timeGetTime() - m_dwStateTick;
    const int f = m_nVolume / 3, g = m_nFadeFrom / 3;
    const int nPart = static_cast<int>(e / 10 % 100), nSeconds = static_cast<int>(e / 1000);
    switch (m_nState) {
    case STATE_FADE_IN:
        if (e > 3000) {
            // The state must be steady before SetVolume, or the call would not reach the sound.
            // The final call also makes up the rounding: target 100 ramps only to 33 * 3 = 99.
            m_nState = STATE_STEADY;
            m_dwStateTick = 0;
            SetVolume(m_nVolume, false);
        } else {
            m_nCurVolume = f * nSeconds + nPart * f / 100;
            SetVolume(m_nCurVolume, true);
        }
        break;
    case STATE_FADE_OUT:
        if (e > 3000) {
            Reset();
        } else {
            m_nCurVolume = m_nFadeFrom - nPart * g / 100 - nSeconds * g;
            SetVolume(m_nCurVolume, true);
        }
        break;
    case STATE_CROSS:
        if (e > 3000) {
            // The old track has faded out: the new one starts and fades in.
            if (m_pSound) m_pSound->Stop();
            m_nState = STATE_FADE_IN;
            m_dwStateTick = timeGetTime();
            m_nCurVolume = 0;
        } else {
            m_nCurVolume = m_nFadeFrom - nPart * g / 100 - nSeconds * g;
            SetVolume(m_nCurVolume, true);
        }
        break;
    default:
        break;
    }
}

// --- manager ----------------------------------------------------------------

CBgMusicManager::CBgMusicManager() : m_pEnvSound(MusicCreateSound()) {}

CBgMusicManager::~CBgMusicManager() {
    if (m_pEnvSound) m_pEnvSound->Release();
    m_pEnvSound = nullptr;
}

void CBgMusicManager::StopAll() {
    m_chBg.Stop();
    m_chRegion.Stop();
    m_chEvent.Stop();
}

void CBgMusicManager::Enable(int bEnable) {
    m_bEnable = bEnable ? 1 : 0;
    if (!m_bEnable) StopAll();
}

void CBgMusicManager::Reset() {
    m_nLastMapId = 0;
    m_nCurRegionId = 0;
    m_idLoadedMap = 0;
    m_chBg.Reset();
    m_chRegion.Reset();
    m_chEvent.Reset();
}

void CBgMusicManager::Load() {
    m_idLoadedMap = GetGameMap()->GetDocID();
    ++m_nLoads;
    // Cleared before the file is opened, so a missing file or section leaves no regions or tracks
    // of the previous map.
    m_vecRegion.clear();
    m_vecBgMusic.clear();
    m_vecEnvRegion.clear();
    m_strEnvChosen.clear();
    CIniData ini;
    if (!ini.Open("ini/bgmusic.ini", 0)) return;
    char szTitle[32];
    std::snprintf(szTitle, sizeof szTitle, "Map%d", static_cast<int>(m_idLoadedMap));
    const CIniSection* p = ini.GetSection(szTitle);
    if (!p) return;
    char szKey[64];
    // Every call overwrites the same buffer, so use one key before building the next.
    auto key = [&szKey](const char* pszFormat, int i) {
        std::snprintf(szKey, sizeof szKey, pszFormat, i);
        return szKey;
    };
    m_nIntervalSec = p->GetData("MusicIntervalTime", 5);
    const int nTracks = p->GetData("BgMusicAmount", 0);
    for (int i = 0; i < nTracks && i < 1000; ++i) m_vecBgMusic.push_back({p->GetString(key("BgMusic%d", i), ""), 0});
    const int nRegions = p->GetData("RangMusicAmount", 0);
    for (int i = 0; i < nRegions && i < 1000; ++i) {
        BgRegionMusic r;
        r.nDelayDistance = p->GetData(key("RangMusicDelayDistance%d", i), 0);
        r.idRegion = p->GetData(key("RangId%d", i), 0);
        r.x = p->GetData(key("x%d", i), 0);
        r.y = p->GetData(key("y%d", i), 0);
        r.cx = p->GetData(key("cx%d", i), 0);
        r.cy = p->GetData(key("cy%d", i), 0);
        r.strFile = p->GetString(key("RangMusic%d", i), "");
        r.nType = p->GetData(key("RangMusicType%d", i), 0);
        m_vecRegion.push_back(r);
    }
    m_strDayEnvMusic = p->GetString("DayEnvMusic", "");
    m_strNightEnvMusic = p->GetString("NightEnvMusic", "");
    const int nEnv = p->GetData("RangEnvMusicAmount", 0);
    for (int i = 0; i < nEnv && i < 1000; ++i) {
        BgEnvRegion r;
        r.x = p->GetData(key("Env_x%d", i), 0);
        r.y = p->GetData(key("Env_y%d", i), 0);
        r.cx = p->GetData(key("Env_cx%d", i), 0);
        r.cy = p->GetData(key("Env_cy%d", i), 0);
        r.strDay = p->GetString(key("DayEnvRangMusic%d", i), "");
        r.strNight = p->GetString(key("NightEnvRangMusic%d", i), "");
        m_vecEnvRegion.push_back(r);
    }
}

// Requests keep the order of the ini entries, which gives earlier regions precedence when
// ArrangeRequests cuts the list. Nearness is measured to the region's centre, not its edge.
void CBgMusicManager::CollectRequests(int hx, int hy) {
    m_vecRequest.clear();
    for (const BgRegionMusic& r : m_vecRegion) {
        BgMusicRequest q{0, r.strFile, r.idRegion, r.nType};
        if (MusicInside(hx, hy, r.x, r.y, r.cx, r.cy))
            q.nKind = 1;
        else if (MusicDistance(hx, hy, (2 * r.x + r.cx) / 2, (2 * r.y + r.cy) / 2) < r.nDelayDistance)
            q.nKind = 2;
        if (q.nKind) m_vecRequest.push_back(q);
    }
}

// Of two regions the one entered last wins. Walking from A into B gives requests A and B with A
// current: B is on no channel yet, so B is kept. Next frame A is the one without a channel, but A
// is current, so the other one, B, is kept again. Once A is left, B becomes current.
void CBgMusicManager::ArrangeRequests(int idMap) {
    const BgMusicRequest mapRequest{3, "", idMap, 0};
    while (m_vecRequest.size() > 2) m_vecRequest.pop_back();
    if (m_vecRequest.empty()) {
        m_vecRequest.push_back(mapRequest);
        m_nCurRegionId = 0;
        return;
    }
    if (m_vecRequest.size() == 1) {
        m_nCurRegionId = m_vecRequest[0].nId;
        // Type 2 lets the map playlist sound along with the region; it goes second because
        // AssignChannels gives index 1 to the background channel.
        if (m_vecRequest[0].nType == 2) m_vecRequest.push_back(mapRequest);
        return;
    }
    if (m_nCurRegionId != m_vecRequest[0].nId && m_nCurRegionId != m_vecRequest[1].nId)
        m_nCurRegionId = m_vecRequest[0].nId;
    int nNew = -1;
    for (int i = 0; i < 2 && nNew < 0; ++i) {
        const int id = m_vecRequest[static_cast<size_t>(i)].nId;
        if (id != m_chBg.GetId() && id != m_chRegion.GetId()) nNew = i;
    }
    if (nNew >= 0) {
        const BgMusicRequest keep = m_vecRequest[static_cast<size_t>(nNew)].nId == m_nCurRegionId
                                        ? m_vecRequest[static_cast<size_t>(1 - nNew)]
                                        : m_vecRequest[static_cast<size_t>(nNew)];
        m_vecRequest.assign(1, keep);
        if (keep.nType == 2) m_vecRequest.push_back(mapRequest);
    }
}

// The state is set before id and file because SetState copies the old file. Another region
// requested during a cross replaces only the target, while the old track keeps fading.
void CBgMusicManager::AssignRegion(const BgMusicRequest& r) {
    if (m_chRegion.GetId() <= 0) {
        m_chRegion.SetState(CMusicChannel::STATE_FADE_IN);
        m_chRegion.SetId(r.nId);
        m_chRegion.SetFile(r.strFile);
    } else if (m_chRegion.GetId() != r.nId) {
        m_chRegion.SetState(CMusicChannel::STATE_CROSS);
        m_chRegion.SetId(r.nId);
        m_chRegion.SetFile(r.strFile);
    }
    // Set on every call, since the hero may cross the edge of the same region and switch between
    // inside and near.
    m_chRegion.SetMode(r.nKind);
}

void CBgMusicManager::AssignChannels() {
    auto fadeOut = [](CMusicChannel& ch) {
        if (ch.GetState() != CMusicChannel::STATE_IDLE && ch.GetState() != CMusicChannel::STATE_FADE_OUT)
            ch.SetState(CMusicChannel::STATE_FADE_OUT);
    };
    auto assignBg = [this](const BgMusicRequest& r) {
        if (m_chBg.GetId() == r.nId) return;
        m_chBg.SetState(CMusicChannel::STATE_FADE_IN);
        m_chBg.SetId(r.nId);
        m_chBg.SetFile(r.strFile);
        m_chBg.SetMode(r.nKind);
    };
    if (m_vecRequest.size() == 1) {
        const BgMusicRequest& r = m_vecRequest[0];
        if (r.nKind == 3) {
            assignBg(r);
            fadeOut(m_chRegion);
        } else {
            fadeOut(m_chBg);
            AssignRegion(r);
        }
    } else if (m_vecRequest.size() == 2) {
        assignBg(m_vecRequest[1]);
        AssignRegion(m_vecRequest[0]);
    }
}

// Works out from the server time which track of the event is due and at which position. The
// position is computed afresh on each pass but used only when PlayFrom has to start a track.
void CBgMusicManager::ProcessEvent(int idMap, int hx, int hy) {
    CMusicChannel& ch = m_chEvent;
    auto silence = [&ch] {
        ch.SetFile("");
        ch.SetId(-1);
        if (ch.IsPlaying()) ch.GetSound()->Stop();
    };
    CGameMap* pMap = GetGameMap();
    const int idEvent = pMap->GetRegionIdAt(idMap, hx, hy);
    if (idEvent == 0) {
        silence();
        return;
    }
    // Ignored until the mode is event, which is set only at the end: after a Reset the first pass
    // prepares the channel and the next one starts the music.
    ch.SetState(CMusicChannel::STATE_STEADY);
    const RegionEventInfo* pEvent = pMap->GetRegionEvent(idEvent);
    const DWORD dwNow = GetServerTime();
    if (!pEvent || pEvent->nValue == 0 || dwNow == static_cast<DWORD>(pEvent->nValue)) {
        silence();
        return;
    }
    // Subtracting as double makes a start time in the future negative instead of wrapping.
    const double elapsed = static_cast<double>(dwNow) - static_cast<DWORD>(pEvent->nValue);
    // Track lengths are measured when the event changes, and again while their sum is 0.
    if (ch.GetId() != idEvent || ch.m_dTotalLength == 0 || ch.GetId() == -1) {
        ch.SetId(idEvent);
        ch.m_vecTrackLength.clear();
        ch.m_dTotalLength = 0;
        for (const std::string& strTrack : pEvent->vecMusic) {
            const double d = ch.GetLength(strTrack);
            ch.m_vecTrackLength.push_back(d);
            ch.m_dTotalLength += d;
        }
    }
    const double sum = ch.m_dTotalLength;
    if (sum <= 0 || elapsed < 0 || std::trunc(elapsed / sum) >= pEvent->nMusicPlayTimes) {
        ch.SetFile("");
        if (ch.IsPlaying()) ch.GetSound()->Stop();
        return;
    }
    // Tracks of 60 and 120 with 430 elapsed: two rounds of 180 are over, so r is 70. The second
    // track covers it and starts at 120 - (180 - 70) = 10.
    const double r = elapsed - sum * std::trunc(elapsed / sum);
    double running = 0;
    for (size_t i = 0; i < ch.m_vecTrackLength.size() && i < pEvent->vecMusic.size(); ++i) {
        running += ch.m_vecTrackLength[i];
        if (running > r) {
            ch.m_dStartPos = ch.m_vecTrackLength[i] - (running - r);
            if (ch.GetFile() != pEvent->vecMusic[i]) {
                // UpdateChannel starts a track only on a channel that is not playing, so the old
                // one is stopped first.
                if (ch.IsPlaying()) ch.GetSound()->Stop();
                ch.SetFile(pEvent->vecMusic[i]);
            }
            ch.SetMode(CMusicChannel::MODE_EVENT);
            return;
        }
    }
    ch.SetFile("");
    if (ch.IsPlaying()) ch.GetSound()->Stop();
}

// The line from the centre to the hero leaves the rectangle at distance e, and the volume falls
// linearly from there to D. With x 0, y 0, cx 20, cy 20, D 40 and the hero at (35, 10), d is 25
// and e is 10, so the factor is 15 / 30 = 0.5. An unknown region id gives half the volume.
int CBgMusicManager::GetRegionVolume(int idRegion) {
    const BgRegionMusic* p = nullptr;
    for (const BgRegionMusic& r : m_vecRegion)
        if (r.idRegion == idRegion) {
            p = &r;
            break;
        }
    if (!p) return static_cast<int>(m_nVolume * 0.5);
    CMyPos pos{0, 0};
    g_objHero.GetPos(pos);
    const int cx = (2 * p->x + p->cx) / 2, cy = (2 * p->y + p->cy) / 2;
    const double d = MusicDistance(cx, cy, pos.x, pos.y), D = p->nDelayDistance;
    if (d > D) return 0;
    const double dx = std::fabs(static_cast<double>(pos.x - cx)), dy = std::fabs(static_cast<double>(pos.y - cy));
    double factor = 0.5;
    if (dx > 0 || dy > 0) {
        const double tx = dx > 0 ? (p->cx / 2.0) / dx : 1e300, ty = dy > 0 ? (p->cy / 2.0) / dy : 1e300;
        const double e = std::fmin(tx, ty) * d;
        // With the edge at or beyond D there is no slope to divide by, so the full volume applies.
        factor = D - e > 0 ? (D - d) / (D - e) : 1.0;
    }
    return static_cast<int>(factor * m_nVolume);
}

// The playlist must not be empty, as its size is a divisor. A drawn track that was already played
// gives way to the next unplayed one above it, then below: with 4 tracks and index 2 drawn, 3, 1
// and 0 are tried. When none is left, all marks are cleared and the drawn track is used.
int CBgMusicManager::ChooseTrack() {
    const int n = static_cast<int>(m_vecBgMusic.size());
    srand(static_cast<unsigned>(platform::clock::Now()));
    const int nRandom = rand() % n;
    int nChosen = -1;
    if (!m_vecBgMusic[static_cast<size_t>(nRandom)].bPlayed) {
        nChosen = nRandom;
    } else {
        for (int i = nRandom + 1; i < n && nChosen < 0; ++i)
            if (!m_vecBgMusic[static_cast<size_t>(i)].bPlayed) nChosen = i;
        for (int i = nRandom - 1; i >= 0 && nChosen < 0; --i)
            if (!m_vecBgMusic[static_cast<size_t>(i)].bPlayed) nChosen = i;
    }
    if (nChosen < 0) {
        for (BgMusicEntry& e : m_vecBgMusic) e.bPlayed = 0;
        nChosen = nRandom;
    }
    m_vecBgMusic[static_cast<size_t>(nChosen)].bPlayed = 1;
    return nChosen;
}

// The target volume is set before starting, because Play and PlayFrom refuse a volume of 0. Region
// music loops by being started again once it has ended.
void CBgMusicManager::UpdateChannel(CMusicChannel& ch) {
    if (ch.GetId() == 0) return;
    switch (ch.GetMode()) {
    case CMusicChannel::MODE_EVENT:
        ch.SetVolume(m_nVolume, false);
        if (!ch.IsPlaying()) ch.PlayFrom();
        break;
    case CMusicChannel::MODE_NEAR: {
        const int v = GetRegionVolume(ch.GetId());
        ch.SetVolume(v < 0 ? 100 : v, false);
        if (!ch.IsPlaying()) ch.Play();
        break;
    }
    case CMusicChannel::MODE_INSIDE:
        ch.SetVolume(m_nVolume, false);
        if (!ch.IsPlaying()) ch.Play();
        break;
    case CMusicChannel::MODE_PLAYLIST:
        ch.SetVolume(m_nVolume, false);
        if (!ch.IsPlaying()) {
            const DWORD now = timeGetTime();
            // The value 1 marks a started track. The first frame that finds it ended puts the
            // current time here, so the pause counts from the end: with 5 seconds, an end seen at
            // 100000 allows the next track from 105000 on.
            if (ch.m_dwLastTick == 1) ch.m_dwLastTick = now;
            if (now - ch.m_dwLastTick < static_cast<DWORD>(m_nIntervalSec) * 1000) return;
            if (m_vecBgMusic.empty()) return;
            ch.SetFile(m_vecBgMusic[static_cast<size_t>(ChooseTrack())].strFile);
            ch.Play();
            ch.m_dwLastTick = 1;
        }
        break;
    default:
        break;
    }
    ch.Tick();
}

// The first matching region overrides the map's sound. A sound that has ended is started again,
// and the volume is set on each pass so that changed settings take effect.
void CBgMusicManager::ProcessEnvSound(int hx, int hy) {
    IRoleData* pRoleData = RoleDataQuery();
    if (!pRoleData || !pRoleData->QueryInfo115()) {
        if (m_pEnvSound && m_pEnvSound->GetState() == 1) m_pEnvSound->Stop();
        return;
    }
    const bool bNight = GetLunarTime()->IsNight();
    m_strEnvChosen = bNight ? m_strNightEnvMusic : m_strDayEnvMusic;
    for (const BgEnvRegion& r : m_vecEnvRegion)
        if (MusicInside(hx, hy, r.x, r.y, r.cx, r.cy)) {
            m_strEnvChosen = bNight ? r.strNight : r.strDay;
            break;
        }
    if (!m_pEnvSound || m_strEnvChosen.empty()) return;
    if (m_strEnvChosen != m_strEnvPlaying) {
        m_pEnvSound->Stop();
        m_strEnvPlaying = m_strEnvChosen;
    }
    // The environment switch of the sound settings silences it.
    const int nVolume = pRoleData->IsEnvSoundOn() ? pRoleData->GetEnvSoundVolume() : 0;
    if (m_pEnvSound->GetState() == 1)
        m_pEnvSound->SetVolume(nVolume);
    else
        m_pEnvSound->Play(m_strEnvPlaying.c_str(), 0, nVolume, -1.0, -1.0);
}

void CBgMusicManager::Process() {
    const int idMap = static_cast<int>(GetGameMap()->GetDocID());
    if (idMap != m_nLastMapId) {
        m_nLastMapId = idMap;
        // Stopping before any request is made gives the new map free channels, so its music fades
        // in instead of being matched against old ids.
        StopAll();
    }
    CMyPos pos{0, 0};
    g_objHero.GetPos(pos);
    if (!m_bEnable) {
        StopAll();
    } else {
        CollectRequests(pos.x, pos.y);
        ArrangeRequests(idMap);
        AssignChannels();
        ProcessEvent(static_cast<int>(GetGameMap()->GetID()), pos.x, pos.y);
        UpdateChannel(m_chBg);
        UpdateChannel(m_chRegion);
        UpdateChannel(m_chEvent);
    }
    ProcessEnvSound(pos.x, pos.y);
}
