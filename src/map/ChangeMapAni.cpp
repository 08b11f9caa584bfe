/*
 * Runs the loading screen from two sides: the caller sets its state through LoadText, Begin and
 * SetProgress, and one long-lived thread draws it. Begin raises m_bRunning and signals m_hStart;
 * ChangeMapAniThread wakes, lets WaitForSteadyScreen drop screens that end at once, and
 * DrawWhileRunning then repeats Show under the render lock until the flag clears. LoadText belongs
 * before Begin, which picks the background frame from the title it stored. The loading progress
 * decides how much of the text is revealed, while both bars and the percentage follow the clock
 * and the map's load time.
 */
#include "map/ChangeMapAni.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/IniGet.h"
#include "base/PostCmd.h"
#include "base/SharedHelpers.h"
#include "map/GameMap.h"
#include "platform/core/Clock.h"
#include "platform/data/ClientData.h"
#include "platform/data/DataAni.h"
#include "platform/data/GameDataSet.h"
#include "platform/gfx/MyBitmap.h"

namespace {

constexpr const char* kChangeMapTextIni = "./ini/MapChangeText.ini";
constexpr const char* kChangeMapAniFile = "ani/control.ani";
constexpr DWORD kCmdChangeMapScreen = 3952;
constexpr int kChangeMapMaxLoadSeconds = 100;
constexpr int kChangeMapTextBuffer = 512;
constexpr int kChangeMapMaxLines = 63;
constexpr int kChangeMapSideStep = 512;
// At most one frame per this many ms: the load on the GUI thread keeps its core.
constexpr DWORD kChangeMapFramePace = 16;
// A screen is first drawn once it has run this long (ms) without another
// starting: one stopped at once, as when a map change is refused right after
// it began, is never drawn.
constexpr DWORD kChangeMapFirstFrameWait = 1;

// A missing key and an empty value both come back as an empty string, so callers need just the one
// test.
std::string ChangeMapString(const CIniText& ini, const char* pszSection, const char* pszKey) {
    char szValue[1024] = "";
    if (!ini.StringGet(pszSection, pszKey, szValue, sizeof szValue, FALSE)) return "";
    return szValue;
}

int ChangeMapNumber(const CIniText& ini, const char* pszSection, const char* pszKey, int nDefault) {
    int nValue = nDefault;
    if (!ini.DataGet(pszSection, pszKey, &nValue, FALSE)) return nDefault;
    return nValue;
}

// A missing text and one that does not start with a number both give 0, which ReadLayout mostly
// takes as unset.
int ChangeMapClientNumber(DWORD id) {
    IClientDataMgr* pData = QueryClientDataMgr();
    const char* pszText = pData && pData->QueryStrData() ? pData->QueryStrData()->GetText(id) : nullptr;
    return pszText ? std::atoi(pszText) : 0;
}

platform::data::IDataAni* ChangeMapPicture(const std::string& strTitle) {
    IGameDataSet* pDataSet = GameDataSetQuery();
    return pDataSet && !strTitle.empty() ? pDataSet->GetDataAni(kChangeMapAniFile, strTitle.c_str(), 1, 30000)
                                         : nullptr;
}

// Frame 0 of a picture at its natural size; FALSE when it is missing.
bool ChangeMapShowPicture(const char* pszTitle, int nX, int nY) {
    platform::data::IDataAni* pAni = ChangeMapPicture(pszTitle);
    if (!pAni || !pAni->GetFrame(0)) return false;
    pAni->Show(0, nX, nY, 0, 0);
    return true;
}

void ChangeMapShowDigit(platform::data::IDataAni* pNum, int nDigit, int nX, int nY) {
    if (pNum->GetFrame(nDigit)) pNum->Show(nDigit, nX, nY, 0, 0);
}

}  // namespace

CChangeMapAni::CChangeMapAni() {
    InitializeCriticalSection(&m_csState);
    InitializeCriticalSection(&m_csRender);
    InitializeCriticalSection(&m_csProgress);
    InitializeCriticalSection(&m_csText);
    // Manual reset: once set, it ends every later wait on it at once. m_hStart below resets
    // itself, so one signal wakes the thread once, and a signal sent before the thread waits is
    // kept.
    m_hQuit = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    m_hStart = CreateEventA(nullptr, FALSE, FALSE, nullptr);
}

CChangeMapAni::~CChangeMapAni() {
    // The thread uses the events and locks below, so it has to be gone before they are closed and
    // deleted.
    EndThread();
    if (m_hStart) CloseHandle(m_hStart);
    if (m_hQuit) CloseHandle(m_hQuit);
    DeleteCriticalSection(&m_csText);
    DeleteCriticalSection(&m_csProgress);
    DeleteCriticalSection(&m_csRender);
    DeleteCriticalSection(&m_csState);
}

int CChangeMapAni::LoadText(int idMap) {
    char szSection[16];
    std::snprintf(szSection, sizeof szSection, "%d", idMap);
    // The file is read once for all its keys.
    const CIniText ini(kChangeMapTextIni);
    EnterCriticalSection(&m_csText);
    m_strText = ChangeMapString(ini, szSection, "Text");
    const std::string strColor = ChangeMapString(ini, szSection, "Color");
    unsigned int uColor = 0;
    // The colour is read as hexadecimal digits; text that does not parse gives 0.
    m_dwTextColor = std::sscanf(strColor.c_str(), "%x", &uColor) == 1 ? uColor : 0;
    m_strBarBgTitle = ChangeMapString(ini, szSection, "LBGTitle");
    // The mask is drawn over the bar background, so without a background its title is left empty
    // and not looked up.
    m_strBarMaskTitle = m_strBarBgTitle.empty() ? "" : ChangeMapString(ini, szSection, "MskTitle");
    m_strAniTitle = ChangeMapString(ini, szSection, "ChangeTitle");
    if (m_strAniTitle.empty()) m_strAniTitle = "ChangeMapAni";
    int nLoad = ChangeMapNumber(ini, szSection, "LoadTime", 0);
    // Clamped in seconds before the conversion: 250 becomes 100 and is stored as 100,000 ms, and
    // -3 becomes 0, which Elapsed treats as a span already over.
    if (nLoad > kChangeMapMaxLoadSeconds) nLoad = kChangeMapMaxLoadSeconds;
    if (nLoad < 0) nLoad = 0;
    m_dwLoadTime = static_cast<DWORD>(nLoad) * 1000;
    m_bHShow = ChangeMapNumber(ini, szSection, "HShow", 0) > 0;
    m_nShowX = ChangeMapNumber(ini, szSection, "ShowX", 100);
    m_nShowY = ChangeMapNumber(ini, szSection, "ShowY", 100);
    LeaveCriticalSection(&m_csText);
    return 1;
}

void CChangeMapAni::ReadLayout() {
    Layout& l = m_layout;
    // A missing entry reads as 0. Where the test is <= 0 it therefore takes the default, such as
    // 680 for nDownY; where the test is < 0, a 0 stands as a position.
    l.nUpX = ChangeMapClientNumber(290101);
    if (l.nUpX < 0) l.nUpX = 0;
    l.nUpY = ChangeMapClientNumber(290102);
    if (l.nUpY <= 0) l.nUpY = 0;
    l.nDownX = ChangeMapClientNumber(290103);
    if (l.nDownX <= 0) l.nDownX = 0;
    l.nDownY = ChangeMapClientNumber(290104);
    if (l.nDownY <= 0) l.nDownY = 680;
    l.nNumX = ChangeMapClientNumber(290105);
    if (l.nNumX <= 0) l.nNumX = 200;
    l.nNumY = ChangeMapClientNumber(290106);
    if (l.nNumY <= 0) l.nNumY = 580;
    l.nBarX = ChangeMapClientNumber(290107);
    if (l.nBarX < 0) l.nBarX = 200;
    l.nBarY = ChangeMapClientNumber(290108);
    if (l.nBarY <= 0) l.nBarY = 650;
}

// Taking the render lock makes the caller wait for a frame in progress, so none is under way on
// return.
void CChangeMapAni::StopScreen() {
    EnterCriticalSection(&m_csState);
    EnterCriticalSection(&m_csRender);
    // Cleared under the render lock: the drawing thread draws no frame after
    // it and parks at its next check.
    m_bRunning = FALSE;
    LeaveCriticalSection(&m_csRender);
    LeaveCriticalSection(&m_csState);
}

void CChangeMapAni::EndThread() {
    EnterCriticalSection(&m_csState);
    // Set under the state lock, where Begin tests it before creating a thread, so no new thread
    // can appear after this. Taking the handle out here also means a second call finds nothing to
    // wait for.
    m_bQuit = TRUE;
    HANDLE hThread = m_hThread;
    m_hThread = nullptr;
    LeaveCriticalSection(&m_csState);
    StopScreen();
    // Both events are needed: this one cuts short the pause between frames, and m_hStart wakes a
    // thread that is parked, which then finds the quit flag set.
    if (m_hQuit) SetEvent(m_hQuit);
    if (m_hStart) SetEvent(m_hStart);
    // The thread ends at once; waiting with no lock held lets it.
    if (hThread) {
        WaitForSingleObject(hThread, INFINITE);
        CloseHandle(hThread);
    }
}

void CChangeMapAni::ReleaseTilesIfAsked() {
    // The exchange reads and clears the flag in one step, so a device loss that the drawing thread
    // reports at the same moment is kept for the next call.
    if (m_bReleaseTiles.exchange(false)) GetGameMap()->ClearTerrainTileCache();
}

int CChangeMapAni::Begin(BOOL bShow) {
    // Stopping does not ask whether a screen was up: the command and the observer's -1 go out
    // either way.
    if (!bShow) {
        StopScreen();
        PostCmd(kCmdChangeMapScreen, 0);
        ReleaseTilesIfAsked();
        if (m_observer) m_observer(-1);
        return 1;
    }
    EnterCriticalSection(&m_csState);
    EnterCriticalSection(&m_csRender);
    if (!m_bRunning) {
        m_bRunning = TRUE;
        // -1 means not asked yet. The language is looked up at the first start and kept for later
        // screens.
        if (m_nEnglish == -1) {
            m_nEnglish = IsGameLanguage("English") ? 1 : 0;
        }
        platform::data::IDataAni* pBg = ChangeMapPicture(m_strAniTitle);
        // Picked once for each screen, so that all its frames show the same background; 0 when the
        // picture is missing.
        m_nBgFrame = pBg ? RandomInt(pBg->GetFrameAmount(), TRUE) : 0;
        ReadLayout();
        EnterCriticalSection(&m_csProgress);
        m_nProgress = 0;
        LeaveCriticalSection(&m_csProgress);
        m_dwBeginTime = timeGetTime();
        m_nFrames = 0;
        // The number lets WaitForSteadyScreen notice a stop and restart between two of its looks,
        // when m_bRunning is set both times.
        ++m_nScreen;
        // One drawing thread serves every screen: started with the first and
        // parked in between, so a screen costs no thread of its own.
        if (!m_hThread && !m_bQuit) m_hThread = BeginThread([this] { return ChangeMapAniThread(this); });
        // If the thread missed the stop between two screens, it simply draws on and this signal
        // stays pending. The extra wake after the next stop is harmless: WaitForSteadyScreen finds
        // no running screen and the thread parks again.
        if (m_hStart) SetEvent(m_hStart);
        PostCmd(kCmdChangeMapScreen, 1);
        if (m_observer) m_observer(-2);
    }
    LeaveCriticalSection(&m_csRender);
    LeaveCriticalSection(&m_csState);
    return 1;
}

void CChangeMapAni::SetProgress(int nProgress) {
    EnterCriticalSection(&m_csProgress);
    m_nProgress = nProgress < 0 ? 0 : (nProgress > 100 ? 100 : nProgress);
    // The clamped value is copied under the lock so that the observer can be called without it;
    // for 130 it receives 100.
    const int nStored = m_nProgress;
    LeaveCriticalSection(&m_csProgress);
    ReleaseTilesIfAsked();
    if (m_observer) m_observer(nStored);
}

int CChangeMapAni::GetProgress() {
    EnterCriticalSection(&m_csProgress);
    const int nProgress = m_nProgress;
    LeaveCriticalSection(&m_csProgress);
    return nProgress;
}

BOOL CChangeMapAni::IsRunning() {
    EnterCriticalSection(&m_csState);
    const BOOL bRunning = m_bRunning;
    LeaveCriticalSection(&m_csState);
    return bRunning;
}

BOOL CChangeMapAni::IsThreadRunning() {
    EnterCriticalSection(&m_csState);
    const BOOL bDrawing = m_hThread != nullptr && m_bRunning;
    LeaveCriticalSection(&m_csState);
    return bDrawing;
}

BOOL CChangeMapAni::IsQuitting() {
    EnterCriticalSection(&m_csState);
    const BOOL bQuit = m_bQuit;
    LeaveCriticalSection(&m_csState);
    return bQuit;
}

unsigned CChangeMapAni::ChangeMapAniThread(CChangeMapAni* pAni) {
    if (!pAni) return 0;
    for (;;) {
        if (pAni->m_hStart) WaitForSingleObject(pAni->m_hStart, INFINITE);
        // EndThread wakes the thread with the same event as a new screen, and this flag tells the
        // two apart.
        if (pAni->IsQuitting()) return 0;
        pAni->DrawWhileRunning();
    }
}

// Samples the screen number, waits a moment and compares. If screen 5 stops and screen 6 starts
// during the wait, the numbers differ while a screen still runs, so 6 becomes the new sample and
// the wait is repeated. A stop or a quit with no new screen ends it with false.
bool CChangeMapAni::WaitForSteadyScreen() {
    EnterCriticalSection(&m_csState);
    unsigned nScreen = m_nScreen;
    LeaveCriticalSection(&m_csState);
    for (;;) {
        if (m_hQuit) WaitForSingleObject(m_hQuit, kChangeMapFirstFrameWait);
        EnterCriticalSection(&m_csState);
        const bool bSteady = m_bRunning && !m_bQuit && m_nScreen == nScreen;
        const bool bGoOn = m_bRunning && !m_bQuit;
        nScreen = m_nScreen;
        LeaveCriticalSection(&m_csState);
        if (bSteady) return true;
        if (!bGoOn) return false;
    }
}

void CChangeMapAni::DrawWhileRunning() {
    if (!WaitForSteadyScreen()) return;
    for (;;) {
        EnterCriticalSection(&m_csRender);
        // Begin changes the flag only while holding both locks.
        if (!m_bRunning) {
            LeaveCriticalSection(&m_csRender);
            return;
        }
        const int nLost = CMyBitmap::IfDeviceLost();
        // Nothing is drawn while the device is lost, but the round still ends in the pacing wait,
        // so the device is asked again about every 16 ms. With the result 2 the device is reset
        // and the frame is drawn in the same round.
        if (nLost == 1) {
            m_bReleaseTiles = true;
            ++m_nSkipped;
        } else {
            if (nLost == 2) CMyBitmap::ResetDevice();
            if (CMyBitmap::Begin3D()) {
                Show();
                CMyBitmap::End3D();
                CMyBitmap::Flip(nullptr, nullptr, nullptr);
                ++m_nFrames;
            }
        }
        LeaveCriticalSection(&m_csRender);
        // IsRunning takes the state lock, so the render lock must be released first: Begin and
        // StopScreen take state and then render, and the opposite order here could deadlock.
        if (!IsRunning()) return;
        // The pause is added to the drawing time rather than counted from the frame's start.
        // Waiting on the quit event lets EndThread cut it short.
        if (m_hQuit) WaitForSingleObject(m_hQuit, kChangeMapFramePace);
    }
}

// Gives the share of dwSpan that has passed, sped up by nScale and capped at 1.0: 500 ms of a
// 30,000 ms span at scale 15 give 0.25. The unsigned subtraction stays right when the millisecond
// clock wraps between start and now. A span of 0 counts as finished, which also avoids the
// division.
double CChangeMapAni::Elapsed(DWORD dwNow, DWORD dwSpan, int nScale) const {
    if (dwSpan == 0) return 1.0;
    const double f = static_cast<double>(dwNow - m_dwBeginTime) * nScale / dwSpan;
    return f > 1.0 ? 1.0 : f;
}

void CChangeMapAni::Show() {
    const DWORD dwNow = timeGetTime();
    CMyBitmap::ClearBuffer(1, 1, 0xff000000);
    const int nW = CMyBitmap::GetScreenWidth();
    const int nH = CMyBitmap::GetScreenHeight();

    if (platform::data::IDataAni* pBg = ChangeMapPicture(m_strAniTitle); pBg && pBg->GetFrame(m_nBgFrame))
        pBg->ShowEx(m_nBgFrame, 0, 0, nullptr, nW, nH, 0, 0);

    const Layout& l = m_layout;
    // The side pictures come in two pieces, the second 512 pixels to the right; it is tried only
    // when the first was shown.
    if (ChangeMapShowPicture("ChangeMap_SideUp1Pic", l.nUpX, l.nUpY))
        ChangeMapShowPicture("ChangeMap_SideUp2Pic", l.nUpX + kChangeMapSideStep, l.nUpY);
    if (ChangeMapShowPicture("ChangeMap_SideDown1Pic", l.nDownX, l.nDownY))
        ChangeMapShowPicture("ChangeMap_SideDown2Pic", l.nDownX + kChangeMapSideStep, l.nDownY);

    const int nFont = CMyBitmap::GetFontSize();
    const int nLen = static_cast<int>(m_strText.size());
    // Each byte counts as half a font size wide. The whole text sets the left edge, not its
    // visible part, so the text does not shift as it is revealed: 40 bytes at size 16 on a 1024
    // wide screen start at (1024 - 320) / 2 = 352.
    ShowText(m_strText.c_str(), (nW - nLen * (nFont / 2)) / 2, (nH - nFont) / 2, 200, GetProgress(), TRUE,
             m_dwTextColor);

    if (!m_strBarBgTitle.empty()) {
        ChangeMapShowPicture(m_strBarBgTitle.c_str(), m_nShowX, m_nShowY);
        platform::data::IDataAni* pMask = ChangeMapPicture(m_strBarMaskTitle);
        int nFillW = 0, nFillH = 0;
        if (pMask && pMask->GetSize(0, nFillW, nFillH)) {
            const double f = Elapsed(dwNow, m_dwLoadTime, 1);
            RECT rcPart{0, 0, nFillW, nFillH};
            // The mask is uncovered from the left when m_bHShow is set and otherwise from the top.
            // Halfway through the load time a mask 200 wide shows its first 100 columns.
            if (m_bHShow)
                rcPart.right = static_cast<int>(nFillW * f);
            else
                rcPart.bottom = static_cast<int>(nFillH * f);
            // A part of no size draws nothing (0 would mean the whole picture).
            if (rcPart.right > 0 && rcPart.bottom > 0)
                pMask->ShowEx(0, m_nShowX, m_nShowY, &rcPart, rcPart.right, rcPart.bottom, 0, 0);
        }
    }
    ShowProgress(GetProgress());
}

void CChangeMapAni::ShowProgress(int nProgress) {
    // The value serves just as a switch: a negative one hides the bar, and the fill below comes
    // from the clock.
    if (nProgress < 0) return;
    platform::data::IDataAni* pNum = ChangeMapPicture("ChangeMap_NumPic");
    platform::data::IDataAni* pPercent = ChangeMapPicture("ChangeMap_PercentPic");
    platform::data::IDataAni* pBar1 = ChangeMapPicture("ChangeMap_LoadingBar1Pic");
    platform::data::IDataAni* pBar2 = ChangeMapPicture("ChangeMap_LoadingBar2Pic");
    if (!pNum || !pPercent || !pBar1 || !pBar2) return;
    const Layout& l = m_layout;
    const int nX = l.nBarX, nY = l.nBarY;
    // Scale 15 fills the bar in a fifteenth of the load time, so a 30 second LoadTime reaches 100%
    // after 2 seconds.
    const double b = Elapsed(timeGetTime(), m_dwLoadTime, 15);
    int nW1 = 0, nH1 = 0, nW2 = 0, nH2 = 0;
    pBar1->GetSize(0, nW1, nH1);
    pBar2->GetSize(0, nW2, nH2);
    // The first piece stands for the first 75% and the second for the rest, each stretched to its
    // own full width. At b = 0.6 the first is 0.6 * 4 / 3 = 80% wide; at b = 0.9 it is whole and
    // the second is 0.15 * 4 = 60% wide.
    if (b <= 0.75) {
        const int nWidth = static_cast<int>(nW1 * b * 4 / 3);
        if (nWidth > 0) pBar1->ShowEx(0, nX, nY, nullptr, nWidth, nH1, 0, 0);
    } else if (b < 1.0) {
        pBar1->Show(0, nX, nY, 0, 0);
        const int nWidth = static_cast<int>(nW2 * (b - 0.75) * 4);
        if (nWidth > 0) pBar2->ShowEx(0, nX + kChangeMapSideStep, nY, nullptr, nWidth, nH2, 0, 0);
    } else {
        pBar1->Show(0, nX, nY, 0, 0);
        pBar2->Show(0, nX + kChangeMapSideStep, nY, 0, 0);
    }
    const int n = static_cast<int>(b * 100);
    const int nX2 = l.nNumX, nY2 = l.nNumY;
    if (n >= 100) {
        ChangeMapShowDigit(pNum, 1, nX2, nY2);
        ChangeMapShowDigit(pNum, 0, nX2 + 20, nY2);
        ChangeMapShowDigit(pNum, 0, nX2 + 40, nY2);
        pPercent->Show(0, nX2 + 60, nY2, 0, 0);
        return;
    }
    // The units digit keeps its place at +20 whether or not there is a tens digit: 42 draws 4 at 0
    // and 2 at +20, while 7 draws just the 7 at +20.
    if (n / 10 != 0) ChangeMapShowDigit(pNum, n / 10, nX2, nY2);
    ChangeMapShowDigit(pNum, n % 10, nX2 + 20, nY2);
    pPercent->Show(0, nX2 + 40, nY2, 0, 0);
}

// Walks the text once, counting a single byte as width 1 and a double-byte character as 2, and
// cuts a line when the width reaches nMaxLine or a line feed comes. Text beyond the line limit is
// dropped.
void CChangeMapAni::BreakLines(const char* pszText, int nVisible, int nMaxLine, bool bEnglish,
                               std::vector<std::string>& vecLines) {
    vecLines.clear();
    if (!pszText || nMaxLine <= 0) return;
    const int nLen = static_cast<int>(std::strlen(pszText));
    if (nVisible > nLen) nVisible = nLen;
    int nStart = 0, nWidth = 0, nSingles = 0;
    auto addLine = [&](int nFrom, int nTo) {
        if (nTo > nFrom) vecLines.emplace_back(pszText + nFrom, static_cast<size_t>(nTo - nFrom));
    };
    int i = 0;
    while (i < nVisible && static_cast<int>(vecLines.size()) < kChangeMapMaxLines) {
        if (pszText[i] == '\n') {
            addLine(nStart, i);
            nStart = ++i;
            nWidth = nSingles = 0;
            continue;
        }
        int nLast = i;
        // Tested against the full length, not the visible count, so a character whose first byte
        // is visible is taken whole. A lead byte that ends the text counts as a single byte.
        if (CMyBitmap::IsDBCSLeadByte(pszText, i) && i + 1 < nLen) {
            nWidth += 2;
            nLast = i + 1;
        } else {
            nWidth += 1;
            ++nSingles;
        }
        i = nLast + 1;
        if (nWidth < nMaxLine) continue;
        int nBreak = nLast;
        // English lines go back to the last space, which stays at the end of the line. A word that
        // fills the whole line has none and is cut at the width.
        if (bEnglish) {
            for (int k = nLast; k > nStart; --k)
                if (pszText[k] == ' ') {
                    nBreak = k;
                    break;
                }
        }
        addLine(nStart, nBreak + 1);
        nStart = nSingles % 2 == 0 ? nBreak + 1 : nBreak - nWidth + nMaxLine + 2;
        if (nStart <= nBreak) nStart = nBreak + 1;  // never back over what was shown
        // Scanning resumes at the new start, so a word carried over from an English line is
        // measured again for the next one.
        i = nStart;
        nWidth = nSingles = 0;
    }
    // Ends at i rather than nVisible, because i may lie one byte further after a double-byte
    // character.
    if (static_cast<int>(vecLines.size()) < kChangeMapMaxLines && nStart < nVisible) addLine(nStart, i);
}

int CChangeMapAni::VisibleBytes(const char* pszText, int nLen, int nPercent, bool bEnglish) {
    double fVisible = nLen * nPercent * 0.01;
    if (bEnglish) {
        // Moves on to the last byte before the next space. For "Hello world" at 20%, 11 bytes give
        // 2.2; k runs over 2, 3 and 4 and stops at the space, so 4 bytes show. Without the English
        // rule, 2.2 is rounded up to 3.
        for (int k = static_cast<int>(fVisible); k < nLen && pszText[k] != ' '; ++k) fVisible = k;
    }
    // Bytes with an index below the visible count are shown.
    int nVisible = static_cast<int>(fVisible);
    if (nVisible < fVisible) ++nVisible;
    return nVisible < 0 ? 0 : (nVisible > nLen ? nLen : nVisible);
}

int CChangeMapAni::ShowText(const char* pszText, int nX, int nY, int nMaxLine, int nPercent, BOOL bDraw,
                            DWORD dwColor) {
    if (!pszText || !pszText[0]) return 0;
    char szText[kChangeMapTextBuffer];
    // The text is cut to 511 bytes, and the percentage applies to this shortened copy.
    std::strncpy(szText, pszText, sizeof szText - 1);
    szText[sizeof szText - 1] = '\0';
    const int nLen = static_cast<int>(std::strlen(szText));
    // A narrow limit is widened for longer text, up to 16: a limit of 10 becomes 12 for a text of
    // 12 bytes and 16 for one of 40.
    if (nMaxLine <= 16 && nLen > nMaxLine) nMaxLine = nLen < 16 ? nLen : 16;
    std::vector<std::string> vecLines;
    BreakLines(szText, VisibleBytes(szText, nLen, nPercent, m_nEnglish == 1), nMaxLine, m_nEnglish == 1, vecLines);
    if (!bDraw) return static_cast<int>(vecLines.size());
    CMySize sizeFont{0, 0};
    CMyBitmap::GetFontSize(sizeFont);
    int nLineY = nY + 2;
    for (const std::string& strLine : vecLines) {
        CMyBitmap::ShowString(nX, nLineY, dwColor, strLine.c_str(), nullptr, 0, 0, _TEXT_STYLE_SHADOW, 0xff000000);
        nLineY += sizeFont.iHeight + 2;
    }
    return static_cast<int>(vecLines.size());
}

namespace {
CChangeMapAni* g_pChangeMapAni = nullptr;
}

CChangeMapAni* GetChangeMapAni() {
    if (!g_pChangeMapAni) g_pChangeMapAni = new CChangeMapAni;
    return g_pChangeMapAni;
}

void DestroyChangeMapAni() {
    CChangeMapAni* pAni = g_pChangeMapAni;
    // Cleared before the delete, so GetChangeMapAni cannot hand out the object being destroyed; a
    // later call would create a new one.
    g_pChangeMapAni = nullptr;
    try {
        delete pAni;
    } catch (...) {
    }
}
