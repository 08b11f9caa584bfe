// Region titles: the name of a region the hero walks into (or of the map
// it arrives in) shown large in the middle of the screen with its
// description, the current region's name small at the top right.
#include <cstring>
#include <string>
#include <vector>

#include "base/BaseFunc.h"
#include "map/2DMapRegion.h"
#include "map/ChangeMapAni.h"
#include "map/GameMap.h"
#include "map/TerrainLayer.h"
#include "platform/core/Clock.h"
#include "platform/data/GameDataSet.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/scene3d/Game3DEffect.h"

namespace {

constexpr DWORD kTitleEnterBit = 0x10000;
constexpr DWORD kTitleMapBit = 0x20000;
// Milliseconds, so ten minutes, measured from a shown region's dwLastEnter.
constexpr DWORD kTitleRepeatAfter = 600000;
constexpr DWORD kTitlePendingWait = 3000;
constexpr DWORD kTitleColor[8] = {0xdb7e5b, 0x9c48a9, 0xb42bb4, 0x33419b, 0x4cbaca, 0x90d158, 0x3b504d, 0xdbd4c7};
constexpr int kTitleNameSize = 48;
constexpr int kTitleDesSize = 18;

// An index outside 0 to 7 gives 0, black, instead of reading past the table.
DWORD TitleColor(int nIndex) { return nIndex >= 0 && nIndex < 8 ? kTitleColor[nIndex] : 0; }

// The literal text "NULL" in the region data counts as no text, just as an empty string does. The
// pointer itself must not be null.
bool TitleTextMissing(const char* pszText) { return !pszText[0] || std::strcmp(pszText, "NULL") == 0; }

// The alpha is clamped first because it is shifted into the top byte: 300 becomes 255 instead of
// spilling over. Whatever the colour had in its top byte is replaced.
DWORD TitleWithAlpha(DWORD dwColor, int nAlpha) {
    if (nAlpha < 0) nAlpha = 0;
    if (nAlpha > 255) nAlpha = 255;
    return (static_cast<DWORD>(nAlpha) << 24) | (dwColor & 0x00FFFFFF);
}

// The fade of name type 1 and description type 1: up over the first second,
// full until T + 1000, down over the last second.
int TitleFadeAlpha(DWORD dwElapsed, DWORD dwTime) {
    // At 500 ms this gives 500 * 253 / 1000 = 126.
    if (dwElapsed < 1000) return static_cast<int>(dwElapsed * 253 / 1000);
    if (dwElapsed <= dwTime + 1000) return 255;
    // The check keeps the unsigned subtraction from wrapping once the title is over. With dwTime
    // 3000, 4500 ms leaves 500 and gives 126; from 5000 ms on the result is 0.
    const DWORD dwLeft = dwTime + 2000 > dwElapsed ? dwTime + 2000 - dwElapsed : 0;
    return static_cast<int>(dwLeft * 253 / 1000);
}

// The odd (first, third ...) or even characters of a text, the others
// blanked byte for byte.
std::string TitleHalf(const std::string& strText, bool bOdd) {
    std::string strOut;
    int nChar = 0;
    for (size_t i = 0; i < strText.size(); ++nChar) {
        const unsigned char c = static_cast<unsigned char>(strText[i]);
        // A byte from 129 to 253 starts a two-byte character and must stay with its second byte.
        // One that ends the text counts as a single byte, so nothing is read past the end.
        const size_t nBytes = c >= 129 && c <= 253 && i + 1 < strText.size() ? 2 : 1;
        const bool bKeep = (nChar % 2 == 0) == bOdd;
        // Blanks keep the byte length, so positions worked out from the length hold for the halves
        // too: "ABCD" gives "A C " for odd and " B D" for even.
        strOut += bKeep ? strText.substr(i, nBytes) : std::string(nBytes, ' ');
        i += nBytes;
    }
    return strOut;
}

// The flicker phases: the odd copy, then the whole text, then the even copy.
std::string TitleFlicker(const std::string& strText, DWORD dwElapsed, DWORD dwTime) {
    if (dwElapsed < 1000) return TitleHalf(strText, true);
    if (dwElapsed <= dwTime + 1000) return strText;
    return TitleHalf(strText, false);
}

}  // namespace

// Copies what the drawing needs out of the region, so ShowRegionTitle works from the members
// alone. m_bShowDes is not set here; UpdateRegionTitle decides it for a region that is walked
// into.
void CGameMap::TakeTitle(const RegionInfo& r) {
    SafeStrCopy(m_szTitleEffect, sizeof m_szTitleEffect, r.szEffect);
    SafeStrCopy(m_szTitleName, sizeof m_szTitleName, r.szRegionName);
    SafeStrCopy(m_szTitleDes, sizeof m_szTitleDes, r.szRegionDes);
    SafeStrCopy(m_szTitleFont, sizeof m_szTitleFont, r.szFontName);
    m_dwNameColor = TitleColor(r.nNcolor);
    m_dwDesColor = TitleColor(r.nDcolor);
    m_dwTitleTime = static_cast<DWORD>(r.dwShowTime);
    m_nNameShowType = r.nNshowType;
    m_nDesShowType = r.nDshowType;
    m_nDesShowPos = r.nDshowPos;
    m_dwTitleBegin = timeGetTime();
    m_bTitleShowing = TRUE;
}

// Works in two passes. The first looks for an entered region at the hero's cell and takes its
// title after a short wait; the second looks for the map's own region, either for the full title
// after a map change or only for a description the entered region lacks.
void CGameMap::UpdateRegionTitle(CMyPos posCell) {
    m_dwRegionType = 0;
    CTerrainLayer* pLayer = GetTerrainLayer();
    if (!pLayer) return;
    bool bStopped = false, bDesMissing = false;
    for (int i = 0; i < pLayer->GetRegionAmount() && !bStopped; ++i) {
        C2DMapRegion* pRegion = pLayer->GetRegion(i);
        if (!pRegion) continue;
        RegionInfo& r = pRegion->GetInfo();
        const DWORD dwNow = timeGetTime();
        const bool bCovers = r.Covers(posCell.x, posCell.y);
        // Of several covering regions the last one scanned sets the type, but the scan ends as
        // soon as a title decision sets bStopped.
        if (bCovers) m_dwRegionType = r.dwRegionType;
        if (!(r.dwRegionType & kTitleEnterBit) || !bCovers || (r.bShown && dwNow - r.dwLastEnter <= kTitleRepeatAfter))
            continue;
        // The name is already the current title, so nothing is taken, and stopping the scan also
        // drops a waiting map title below.
        if (std::strcmp(r.szRegionName, m_szTitleName) == 0) {
            bStopped = true;
        } else if (!m_bTitlePending) {
            // The first sighting only starts the wait. If it starts at 10000, a call at 13000
            // still waits and one at 13001 takes the title. The wait belongs to the map, not to
            // one region.
            m_bTitlePending = TRUE;
            m_dwPendingTime = dwNow;
            r.dwLastEnter = dwNow;
            bStopped = true;
        } else if (dwNow - m_dwPendingTime > kTitlePendingWait) {
            TakeTitle(r);
            m_bTitlePending = FALSE;
            r.bShown = 1;
            // 1 shows the description once and then turns into 2, 0 shows it whenever the title is
            // taken, and other values leave it out.
            if (r.nDAccess == 1) {
                r.nDAccess = 2;
                m_bShowDes = TRUE;
            } else {
                m_bShowDes = r.nDAccess == 0;
            }
            // Sends the second pass after a substitute description while the name, colours and
            // timing of this region stay.
            bDesMissing = TitleTextMissing(r.szRegionDes);
            bStopped = true;
        }
    }
    const DWORD dwNow = timeGetTime();
    if (bStopped) {
        // An entered region has precedence: even a wait that has only just begun cancels the title
        // of the map.
        m_bMapChanged = FALSE;
    } else if (m_szTitleName[0]) {
        // When no region stops the scan, the wait is started and run out here. A region walked
        // into meanwhile can find it already under way and be taken less than three seconds after
        // entry.
        if (!m_bTitlePending) {
            m_bTitlePending = TRUE;
            m_dwPendingTime = dwNow;
        } else if (dwNow - m_dwPendingTime > kTitlePendingWait) {
            m_bTitlePending = FALSE;
        }
    }
    if (!m_bMapChanged && !bDesMissing) return;
    m_bMapChanged = FALSE;
    for (int i = 0; i < pLayer->GetRegionAmount(); ++i) {
        C2DMapRegion* pRegion = pLayer->GetRegion(i);
        if (!pRegion || !(pRegion->GetInfo().dwRegionType & kTitleMapBit)) continue;
        // Only the first region with the map bit is used. For a missing description just that text
        // is replaced, so the running clock is not restarted.
        if (bDesMissing)
            SafeStrCopy(m_szTitleDes, sizeof m_szTitleDes, pRegion->GetInfo().szRegionDes);
        else
            TakeTitle(pRegion->GetInfo());
        return;
    }
}

// Draws one frame of the name and returns whether the title goes on. The centring allows 24 pixels
// per byte: 8 bytes on a 1024 wide screen start at 512 - 96 = 416.
BOOL CGameMap::ShowTitleName(DWORD dwElapsed) {
    const int nW = CMyBitmap::GetScreenWidth();
    const int nLen = static_cast<int>(std::strlen(m_szTitleName));
    const int nX = nW / 2 - nLen * 24 / 2;
    const DWORD T = m_dwTitleTime;
    switch (m_nNameShowType) {
    case 1:
        CMyBitmap::ShowString(nX, 130, TitleWithAlpha(m_dwNameColor, TitleFadeAlpha(dwElapsed, T)), m_szTitleName,
                              m_szTitleFont, kTitleNameSize);
        return dwElapsed <= T + 2000;
    case 2: {
        // Slides in from the right, one pixel per 45 ms, and rests at the centred position. In the
        // example above it goes from 608 to 416, which takes 192 * 45 = 8640 ms.
        const int nSlide = nW / 2 + nLen * 24 / 2 - static_cast<int>(dwElapsed / 45);
        CMyBitmap::ShowString(nSlide > nX ? nSlide : nX, 130, TitleWithAlpha(m_dwNameColor, 0xfd), m_szTitleName,
                              m_szTitleFont, kTitleNameSize);
        // This type sets no end of its own; with no description to decide, the name stays up until
        // another title replaces it.
        return TRUE;
    }
    case 3:
        CMyBitmap::ShowString(nX, 130, TitleWithAlpha(m_dwNameColor, 0xfd),
                              TitleFlicker(m_szTitleName, dwElapsed, T).c_str(), m_szTitleFont, kTitleNameSize);
        return dwElapsed <= T + 2000;
    default: return FALSE;
    }
}

// Draws one frame of the description and returns whether it is still running. With m_nDesShowPos
// set, each broken line becomes a column drawn by ShowTString; otherwise the lines are centred
// rows. A text that yields no lines returns FALSE and so ends the title.
BOOL CGameMap::ShowTitleDes(DWORD dwElapsed) {
    const int nW = CMyBitmap::GetScreenWidth();
    const DWORD T = m_dwTitleTime;
    std::vector<std::string> vecLines;
    CChangeMapAni::BreakLines(m_szTitleDes, static_cast<int>(std::strlen(m_szTitleDes)), m_nDesShowPos ? 32 : 20,
                              IsGameLanguage("English"), vecLines);
    BOOL bRunning = FALSE;
    for (size_t k = 0; k < vecLines.size(); ++k) {
        const int n = static_cast<int>(k);
        std::string strLine = vecLines[k];
        const int nLen = static_cast<int>(strLine.size());
        const int nCentre = nW / 2 - nLen * 9 / 2;
        int nAlpha = 0xfd, nX = 0, nY = 0;
        switch (m_nDesShowType) {
        case 1:
            nAlpha = TitleFadeAlpha(dwElapsed, T);
            // Columns run from right to left: 930, 904, 878 and so on.
            nX = m_nDesShowPos ? 930 - 26 * n : nCentre;
            nY = m_nDesShowPos ? 180 : 180 + 26 * n;
            bRunning = dwElapsed <= T + 2000;
            break;
        case 2:
            if (m_nDesShowPos) {
                // The columns climb from y 580 by one pixel per 45 ms. At 18000 ms nRise reaches
                // 400, the text is no longer drawn and the title ends.
                const int nRise = static_cast<int>(dwElapsed / 45);
                nX = 930 + 26 * n;
                nY = 580 - nRise;
                bRunning = nRise <= 399;
            } else {
                const int nSlide = nW / 2 + nLen * 9 / 2 - static_cast<int>(dwElapsed / 33);
                nX = nSlide > nCentre ? nSlide : nCentre;
                nY = 180 + 26 * n;
                // Longer lines travel further, so the results are joined and the longest line
                // decides the end. 20 bytes cover 180 pixels at 33 ms each, 5940 ms.
                bRunning = bRunning || nSlide > nCentre;
            }
            break;
        case 3:
            strLine = TitleFlicker(strLine, dwElapsed, T);
            nX = m_nDesShowPos ? 930 - 18 * n : nCentre;
            nY = m_nDesShowPos ? 180 : 180 + 18 * n;
            bRunning = dwElapsed <= T + 2000;
            break;
        default: return FALSE;
        }
        if (m_nDesShowType == 2 && m_nDesShowPos && !bRunning) continue;
        const DWORD dwColor = TitleWithAlpha(m_dwDesColor, nAlpha);
        if (m_nDesShowPos)
            CMyBitmap::ShowTString(nX, nY, dwColor, strLine.c_str(), m_szTitleFont, kTitleDesSize);
        else
            CMyBitmap::ShowString(nX, nY, dwColor, strLine.c_str(), m_szTitleFont, kTitleDesSize);
    }
    return bRunning;
}

// The small name and the region effect are drawn on every call; only the large title depends on
// m_bTitleShowing.
void CGameMap::ShowRegionTitle() {
    const int nW = CMyBitmap::GetScreenWidth(), nH = CMyBitmap::GetScreenHeight();
    const int nNameLen = static_cast<int>(std::strlen(m_szTitleName));
    CMyBitmap::ShowString(nW - 60 - nNameLen * (CMyBitmap::GetFontSize() / 2), 0, 0xffffff00, m_szTitleName, nullptr,
                          0, 0, _TEXT_STYLE_SHADOW, 0xff000000);
    if (m_pRegionEffect) {
        int wx = 0, wy = 0, bx = 0, by = 0;
        // The screen centre is converted anew on each call, which keeps the effect in the middle
        // of the screen while the view moves.
        Screen2World(nW / 2, nH / 2, &wx, &wy);
        World2Bg(wx, wy, &bx, &by);
        m_pRegionEffect->Show(bx, by, -1);
        m_pRegionEffect->Process();
    }
    if (!m_bTitleShowing) return;
    // An empty effect name counts as none, as "NULL" does.
    if (m_szTitleEffect[0] && std::strcmp(m_szTitleEffect, "NULL") != 0) {
        // An effect takes the place of the large text. Clearing the flag right after makes sure it
        // is added once and not again on the next frame.
        if (m_pRegionEffect) m_pRegionEffect->Add(m_szTitleEffect, 1);
        m_bTitleShowing = FALSE;
        return;
    }
    const DWORD dwElapsed = timeGetTime() - m_dwTitleBegin;
    BOOL bRunning = ShowTitleName(dwElapsed);
    // The description's answer replaces the name's, so a sliding name ends together with its
    // description.
    if (m_bShowDes && m_nDesShowType >= 1 && m_nDesShowType <= 3) bRunning = ShowTitleDes(dwElapsed);
    m_bTitleShowing = bRunning;
}
