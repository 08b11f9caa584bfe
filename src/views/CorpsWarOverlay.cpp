// The corps war's status overlay on war maps: the countdown or result, the
// holder and head counts, the hero's figures, the top list, the flashing
// counters and the creature revive countdown; it also asks the server for
// the towers and the war status every 30 seconds.
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

#include "base/GameTextFormat.h"
#include "base/ServerClock.h"
#include "base/SharedHelpers.h"
#include "gui/ControlPicture.h"
#include "map/GameMap.h"
#include "platform/core/Clock.h"
#include "platform/data/GameDataSet.h"
#include "platform/gfx/MyBitmap.h"
#include "role/GameEffectSet.h"
#include "shell/MyShellDlg.h"
#include "views/CorpsWarManager.h"

namespace {

constexpr DWORD kOverlayWhite = 0x00ffffff;
constexpr DWORD kOverlayRed = 0x00ff0000;
constexpr DWORD kOverlayQueryMs = 30000;
constexpr DWORD kOverlayFlashMs = 3000;
constexpr int kOverlayPanelWidth = 250;
constexpr int kOverlayValueColumn = 100;

// Zero counts as not set, so a text cannot place the overlay at coordinate 0.
int OverlayNumberOr(DWORD idText, int nDefault) {
    const int n = GameTextNumber(idText);
    return n != 0 ? n : nDefault;
}

std::string OverlayText(DWORD idText, std::initializer_list<GameTextArg> args, int nSize = 256) {
    char szText[256] = {};
    // nSize can only lower the limit; anything above the buffer is cut to 256.
    FormatGameText(szText, nSize < 256 ? nSize : 256, GameText(idText), args);
    return szText;
}

// A number with thousands separators.
std::string OverlayGrouped(long long llValue) {
    char szText[64];
    std::snprintf(szText, sizeof(szText), "%" PRId64, static_cast<int64_t>(llValue));
    FormatThousands(szText);
    return szText;
}

}  // namespace

// Builds vecLine from top to bottom with nY as the running row, then hands it to DrawPanel with nY
// as the panel's bottom. The same vector grows through the whole frame, so later panels draw the
// earlier lines again over their background.
void CCorpsWarManager::Show() {
    CGameMap* pMap = GetGameMap();
    // Cleared before the map test, so off the war map GetShownLines is empty rather than holding
    // an old frame.
    m_vecShownLines.clear();
    if (!pMap || !(pMap->GetFlag() & 0x80)) return;
    const int nFont = CMyBitmap::GetFontSize();
    // Line height is five quarters of the font size: 15 for a font of 12.
    const int nStep = nFont * 5 / 4;
    const int nX0 = OverlayNumberOr(160743, 380);
    const int nY0 = OverlayNumberOr(160744, 130);
    const int nX = nX0 + 10;
    int nY = nY0 + 8;
    const DWORD dwNow = timeGetTime();
    // Runs in every war state, unlike the status query below. The last time starts at 0, so the
    // first query goes out as soon as the clock reads 30000 or more.
    if (dwNow - m_dwLastTowerQuery >= kOverlayQueryMs) {
        m_dwLastTowerQuery = dwNow;
        SendTowerQuery();
    }

    std::vector<CLine> vecLine;
    if (m_nWarState == 0) {
        // OnWarStart sets this time too, so the first query follows 30 seconds after the start.
        if (dwNow - m_dwLastStatusQuery >= kOverlayQueryMs) {
            SendActivity(14);
            m_dwLastStatusQuery = dwNow;
        }
        vecLine.push_back({nX, nY, kOverlayWhite, GameText(300078)});
        const int s = GetRemainSeconds();
        // 3725 seconds show as 1, 2, 5 and 481 as 8, 1 in white. From 480 down the time turns red,
        // 480 itself as 8, 0, and below 60 only the seconds are shown.
        if (s >= 3600)
            vecLine.push_back({nX + kOverlayValueColumn, nY, kOverlayWhite, OverlayText(300081, {s / 3600, s % 3600 / 60, s % 60})});
        else if (s > 480)
            vecLine.push_back({nX + kOverlayValueColumn, nY, kOverlayWhite, OverlayText(300079, {s / 60, s % 60})});
        else if (s / 60 > 0)
            vecLine.push_back({nX + kOverlayValueColumn, nY, kOverlayRed, OverlayText(300079, {s / 60, s % 60})});
        else
            vecLine.push_back({nX + kOverlayValueColumn, nY, kOverlayRed, OverlayText(300080, {s})});
        nY += nStep;
    } else if (m_nWarState == 1) {
        vecLine.push_back({nX, nY, kOverlayWhite, GameText(300082)});
        // Result 2 means the start holder lost the map; any other value, including the initial 0,
        // takes the second text.
        vecLine.push_back({nX + kOverlayValueColumn, nY, kOverlayWhite, GameText(m_nWarResult == 2 ? 300083 : 300084)});
        nY += nStep;
        // The next war: the server's date a week from now.
        std::tm tmNext{};
        // 604800 is seven days of 86400 seconds. The result is copied into a zeroed tm, which also
        // covers a null return.
        if (const std::tm* pNext = GetServerTmAfter(604800)) tmNext = *pNext;
        vecLine.push_back({nX, nY, kOverlayWhite, GameText(300085)});
        // tm_year counts from 1900 and tm_mon from 0, so 125 and 0 become 2025 and 1.
        vecLine.push_back({nX + kOverlayValueColumn, nY, kOverlayWhite,
                           OverlayText(300086, {tmNext.tm_year + 1900, tmNext.tm_mon + 1, tmNext.tm_mday})});
        nY += nStep;
    } else {
        // Before a war the countdown is a fixed 0, and holder and head counts take the place of
        // the result.
        vecLine.push_back({nX, nY, kOverlayWhite, GameText(300087)});
        vecLine.push_back({nX + kOverlayValueColumn, nY, kOverlayRed, OverlayText(300080, {0})});
        nY += nStep;
        vecLine.push_back({nX, nY, kOverlayWhite, GameText(300088)});
        vecLine.push_back({nX + kOverlayValueColumn, nY, kOverlayWhite, m_szHolderName});
        nY += nStep;
        vecLine.push_back({nX, nY, kOverlayWhite, OverlayText(300089, {m_nAttackCount, m_nDefendCount})});
        nY += nStep;
    }
    DrawPanel(nY, nX0, nY0, vecLine, kOverlayPanelWidth);

    if (m_nWarState == 0 || m_nWarState == 1) {
        const std::string strExp = OverlayGrouped(static_cast<long long>(m_u64Total2 + static_cast<UI64>(m_nWarExp)));
        if (m_nOverlayMode == 1) {
            DrawPanel(nY, nX0, nY0, vecLine, kOverlayPanelWidth);
            const int nTop2 = nY + 7;
            nY += 15;
            vecLine.push_back({nX, nY, kOverlayWhite, GameText(300090)});
            vecLine.push_back({nX + kOverlayValueColumn, nY, kOverlayWhite, OverlayGrouped(m_nPersonCount) + "人"});
            nY += nStep;
            vecLine.push_back({nX, nY, kOverlayWhite, GameText(300091)});
            vecLine.push_back({nX + kOverlayValueColumn, nY, kOverlayWhite, strExp});
            nY += nStep;
            // Moves nY on by the rows it adds, so the panel drawn next reaches below them.
            ShowCounterBlock(vecLine, nX, nY, nStep);
            DrawPanel(nY, nX0, nTop2, vecLine, kOverlayPanelWidth);
        } else if (m_nOverlayMode == 2) {
            vecLine.push_back({nX, nY, kOverlayWhite, OverlayText(300094, {m_szHolderName})});
            nY += nStep;
            vecLine.push_back({nX, nY, kOverlayWhite, OverlayText(300089, {m_nAttackCount, m_nDefendCount})});
            nY += nStep;
            DrawPanel(nY, nX0, nY0, vecLine, kOverlayPanelWidth);
            const int nTop2 = nY + 7;
            nY += 15;
            vecLine.push_back({nX, nY, kOverlayWhite, GameText(300090)});
            vecLine.push_back({nX + kOverlayValueColumn, nY, kOverlayWhite, OverlayText(300095, {m_nPersonCount})});
            nY += nStep;
            vecLine.push_back({nX, nY, kOverlayWhite, GameText(300096)});
            vecLine.push_back({nX + kOverlayValueColumn, nY, kOverlayWhite, strExp});
            nY += nStep;
            ShowCounterBlock(vecLine, nX, nY, nStep);
            DrawPanel(nY, nX0, nTop2, vecLine, kOverlayPanelWidth);
            const int nTop3 = nY + 7;
            nY += 15;
            vecLine.push_back({nX, nY, kOverlayWhite, GameText(300097)});
            nY += nStep;
            // Stops at the first empty name, so an entry after a gap is not shown.
            for (int i = 0; i < TABLE_ENTRIES && !m_entryTop[i].strName.empty(); ++i) {
                const std::string strRank = OverlayText(160987, {i + 1}, 128);
                // The temporary from OverlayGrouped lives until the end of this full expression,
                // so its c_str() is valid while the text is formatted.
                const std::string strValue = OverlayText(160998, {OverlayGrouped(m_entryTop[i].nValue).c_str()}, 128);
                // Fixed column widths of 8, 16 and 20 line up the rows; longer parts push the rest
                // to the right instead of being cut.
                char szLine[256];
                std::snprintf(szLine, sizeof(szLine), "%-8s%-16s%-20s", strRank.c_str(),
                              m_entryTop[i].strName.c_str(), strValue.c_str());
                vecLine.push_back({nX + 15, nY, kOverlayWhite, szLine});
                nY += nStep;
            }
            DrawPanel(nY, nX0, nTop3, vecLine, kOverlayPanelWidth);
        }
    }
    // Only draws the wait; the request itself is sent by ProcessDelayedRevive from Process.
    if (m_nWarState == 0 && m_ucRevivePending) ShowReviveBox();
}

// Adds the two counter rows and runs the flash that StartCounterFlash asks for. The phase goes
// from -1 (effect not yet added) to 0 (effect playing), 1 (effect over) and 2 (colours changing
// for three seconds). The phase advances only when this is drawn, so in overlay modes 1 and 2.
void CCorpsWarManager::ShowCounterBlock(std::vector<CLine>& vecLine, int nX, int& nY, int nStep) {
    DWORD dwColour = kOverlayWhite;
    if (m_ucFlash) {
        CGameMap* pMap = GetGameMap();
        int nWx = 0, nWy = 0, nBx = 0, nBy = 0;
        if (pMap) {
            // The effect is placed by a screen offset from the current row, converted through
            // world to background coordinates each frame so that it follows the view.
            pMap->Screen2World(nX + 610 + GameTextNumber(300014), nY + 215 + GameTextNumber(300015), &nWx, &nWy);
            pMap->World2Bg(nWx, nWy, &nBx, &nBy);
        }
        m_pEffect->Process();
        m_pEffect->Show(nBx, nBy);
        // While the effect plays the phase holds. At -1 it is added and the phase becomes 0; once
        // it is gone the phase becomes 1. The limit of 1 keeps it from being added again during
        // phase 2.
        if (!m_pEffect->Test("exp") && m_nFlashPhase < 1) {
            if (m_nFlashPhase == -1) m_pEffect->Add("exp");
            ++m_nFlashPhase;
        }
        const DWORD dwNow = timeGetTime();
        // Phase 1 lasts no longer than this: the start time is taken and phase 2 begins in the
        // same frame.
        if (m_nFlashPhase == 1) {
            m_dwFlashStart = dwNow;
            m_nFlashPhase = 2;
        }
        if (m_nFlashPhase == 2 && dwNow - m_dwFlashStart <= kOverlayFlashMs) {
            // Counted wide so that a large step cannot wrap past the limit.
            const UI64 u64Colour = static_cast<UI64>(m_dwFlashColour) +
                                   std::strtoul(GameText(300178), nullptr, 16);
            // The colour climbs by the step each frame and restarts at white past the limit. With
            // a step of 0x01000000 it goes from 0x00ffffff up to 0xfeffffff; the next sum,
            // 0xffffffff, is over the limit and gives white. The value carries over to the next
            // flash.
            m_dwFlashColour = u64Colour > 0xff00ff00ull ? kOverlayWhite : static_cast<DWORD>(u64Colour);
            ShowBigCounters(nX, nY);
            dwColour = m_dwFlashColour;
        } else if (m_nFlashPhase == 2) {
            // Back to -1, so the next StartCounterFlash adds the effect again.
            m_nFlashPhase = -1;
            m_ucFlash = 0;
            return;
        }
    }
    vecLine.push_back({nX, nY, dwColour, GameText(300092)});
    vecLine.push_back({nX + kOverlayValueColumn, nY, dwColour, OverlayGrouped(m_nCounter1)});
    nY += nStep;
    vecLine.push_back({nX, nY, dwColour, GameText(300093)});
    vecLine.push_back({nX + kOverlayValueColumn, nY, dwColour, OverlayGrouped(m_nCounter2)});
    nY += nStep;
}

void CCorpsWarManager::ShowBigCounters(int nX, int nY) {
    const int nStep = CMyBitmap::GetFontSize() * 5 / 4;
    // nX is already 10 inside the main panel, so this starts 270 from its left edge, beyond its
    // base width of 250.
    const int nXb = nX + 260;
    // A vector of its own keeps DrawPanel from drawing the main overlay's lines again here.
    std::vector<CLine> vecLine;
    vecLine.push_back({nXb + GameTextNumber(300016), nY, m_dwFlashColour, "+" + OverlayGrouped(m_nCounter1)});
    vecLine.push_back({nXb + GameTextNumber(300016), nY + nStep, m_dwFlashColour, "+" + OverlayGrouped(m_nCounter2)});
    DrawPanel(nY + 2 * nStep, nXb, nY - 7, vecLine, 170);
}

void CCorpsWarManager::ShowReviveBox() {
    if (platform::data::IDataAni* pIcon = ControlPicture("petrelive01"))
        pIcon->Show(0, GameTextNumber(145800), GameTextNumber(145801), 0, 0);
    // The 20 is kReviveWaitMs in seconds: after 4500 ms, 4 whole seconds have passed and 16 are
    // shown. It is held at 0 because the box can still be drawn before Process sends the request.
    const long long llLeft = 20 - static_cast<long long>((timeGetTime() - m_dwReviveStart) / 1000);
    std::string strText = GameText(145805);
    strText += std::to_string(llLeft > 0 ? llLeft : 0);
    strText += GameText(145806);
    const int nTx = GameTextNumber(145802);
    const int nTy = GameTextNumber(145803);
    CMySize cell{0, 0};
    CMyBitmap::GetFontSize(cell);
    if (platform::data::IDataAni* pBox = ControlPicture("DialogNorMsg")) {
        int nW = 0, nH = 0;
        pBox->GetSize(0, nW, nH);
        const RECT rcFrame{0, 0, nW, nH};
        // The box is as wide as the text's byte count times the cell width, with 2 pixels to spare
        // on each side. Without the picture the text is still drawn.
        pBox->ShowEx(0, nTx - 2, nTy - 2, &rcFrame, static_cast<int>(strText.size()) * cell.iWidth + 4,
                     cell.iHeight + 4, 0, 0);
    }
    CMyBitmap::ShowStringEx(nTx, nTy, 0xffffffff, strText.c_str());
    m_vecShownLines.push_back({nTx, nTy, 0xffffffff, strText});
}

// Draws the background first so that the lines lie on top of it. Every call also appends its lines
// to m_vecShownLines, so a line passed to several panels in one frame appears there once per call.
void CCorpsWarManager::DrawPanel(int nBottom, int nX0, int nTop, const std::vector<CLine>& vecLine, int nWidth) {
    const int nUnit = 2 * CMyBitmap::GetFontSize() / 3;
    // The height is rounded down to whole units and gets 10 added: a font of 12 gives units of 8,
    // so a span of 53 makes 6 rows and a height of 58. A unit of 0 would divide by zero, so it
    // yields no background.
    const int nRows = nUnit > 0 ? (nBottom - nTop) / nUnit : 0;
    const int nHeight = nRows > 0 ? nUnit * nRows + 10 : 0;
    if (nHeight > 0) {
        if (platform::data::IDataAni* pBack = ControlPicture(GameText(300145))) {
            // The first number adjusts the height and the second the width; both stay 0 if the
            // text does not parse.
            int nA = 0, nB = 0;
            std::sscanf(GameText(300146), "%d %d", &nA, &nB);
            int nW = 0, nH = 0;
            pBack->GetSize(0, nW, nH);
            const RECT rcFrame{0, 0, nW, nH};
            pBack->ShowEx(0, nX0, nTop, &rcFrame, nWidth + nB, nHeight + nA, 0, 0);
        }
    }
    for (const CLine& line : vecLine) {
        CMyBitmap::ShowString(line.nX, line.nY, line.dwColour, line.strText.c_str(), nullptr, 12, 0,
                              _TEXT_STYLE_SHADOW, line.dwColour, CMyPos{1, 1});
        m_vecShownLines.push_back(line);
    }
}
