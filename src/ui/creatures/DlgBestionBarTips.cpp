// The bestion bar's tooltips: the bestion under the cursor (after resting
// half a second on its icon), the join order and the elixir time left.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "base/GameTextFormat.h"
#include "chat/ChatText.h"
#include "chat/NormalMsgBox.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "platform/core/Clock.h"
#include "platform/data/ClientData.h"
#include "platform/data/GameDataSet.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/gui/DiZarMgr.h"
#include "platform/ui/Input.h"
#include "ui/creatures/BestionBarValues.h"
#include "ui/creatures/DlgBestionBar.h"

using namespace bestionbar;

namespace {

constexpr DWORD kHoverMs = 500;
// kTextJoinOrder is the base of a run of texts: ShowJoinOrderTip adds the frame of the join order
// picture, so frame 2 reads text 141261, and the texts must keep the order of the frames.
constexpr DWORD kTextLife = 140780, kTextAttack = 140781, kTextDefence = 140782, kTextSpeed = 140783,
                kTextStars = 140784, kTextUnknown = 140001, kTextStarWord = 10133, kTextJoinOrder = 141259,
                kTextElixir = 240257;
constexpr int kTipLine = 18, kTipFontSize = 12, kTipPanelWidth = 140;
constexpr int kDescribeWidth = 20, kDescribeLines = 32;
constexpr int kJoinTipWidth = 10, kJoinTipLine = 14;
constexpr DWORD kTipColour = 0xFFFFFFFF, kTipShade = 0xFF000000;

// Gives null when the data set can't be reached; callers then draw their text without a panel
// behind it.
platform::data::IDataAni* TipPicture(const CJxBaseWindow& wnd, const char* pszTitle) {
    IGameDataSet* pData = GameDataSetQuery();
    CDiZarMgr* pMgr = wnd.GetGuiMgr();
    return pData ? pData->GetDataAni(pMgr ? pMgr->GetControlAniFile() : "ani/Control.Ani", pszTitle, 1, 30000)
                 : nullptr;
}

int TipAttr(const CItem& item, int nType) { return static_cast<int>(Attr(item, nType)); }

}  // namespace

// Breaks the text greedily into lines of nWidth columns, one byte counting as one column. Two
// spaces put in front indent the first line. A null text, or a width or line limit of zero or
// less, gives no lines.
std::vector<std::string> WrapBestionTip(const char* pszText, int nWidth, int nMaxLines, BOOL bEnglish) {
    std::vector<std::string> vecLines;
    if (!pszText || nWidth <= 0 || nMaxLines <= 0) return vecLines;
    const std::string strText = std::string("  ") + pszText;
    const int nLength = static_cast<int>(strText.size());
    int nStart = 0;
    while (nStart < nLength && static_cast<int>(vecLines.size()) < nMaxLines) {
        // Walk one line: a GBK pair is two columns and never parted.
        int i = nStart, nColumn = 0, nLastSpace = -1;
        while (i < nLength) {
            // A lead byte that ends the string counts as a single column, so i can't step past the
            // end.
            const int nStep = CMyBitmap::IsDBCSLeadByte(strText.c_str(), i) && i + 1 < nLength ? 2 : 1;
            if (nColumn + nStep > nWidth) break;
            if (nStep == 1 && strText[static_cast<size_t>(i)] == ' ') nLastSpace = i;
            nColumn += nStep;
            i += nStep;
        }
        int nEnd = i;
        int nNext = i;
        // English breaks at the last space that fitted and drops that space; a line without one is
        // cut at the column limit, as is text in other languages. At width 20, a space at column
        // 17 ends the line there and the next begins at column 18.
        if (i < nLength && bEnglish && nLastSpace > nStart) {
            nEnd = nLastSpace;
            nNext = nLastSpace + 1;
        }
        // The last permitted line takes the whole remainder, whatever its width, so no text is
        // lost at nMaxLines.
        if (static_cast<int>(vecLines.size()) == nMaxLines - 1) nEnd = nLength;
        vecLines.push_back(strText.substr(static_cast<size_t>(nStart), static_cast<size_t>(nEnd - nStart)));
        // With a width of 1 a two-byte pair doesn't fit and the line makes no progress; without
        // this stop the loop would start again from the same place.
        if (nNext <= nStart) break;
        nStart = nNext;
    }
    return vecLines;
}

int CDlgBestionBar::HoveredSlot() {
    for (int n = 0; n < m_nSlotAmount; ++n)
        if (m_imgIcon[n].IsWindowVisible() && IsCursorInWindow(&m_imgIcon[n])) return n;
    return -1;
}

// Draws straight to the screen, so the tip lasts just as long as this is called for each frame.
// m_dwHoverTime holds when the cursor came to rest, with 0 for no icon. It isn't kept per slot:
// sliding from one icon directly onto the next shows the next tip without a new wait.
void CDlgBestionBar::ShowBestionTip() {
    const int nSlot = HoveredSlot();
    if (nSlot < 0) {
        m_dwHoverTime = 0;
        return;
    }
    const DWORD dwNow = timeGetTime();
    if (m_dwHoverTime == 0) m_dwHoverTime = dwNow;
    // The unsigned difference stays right when timeGetTime wraps round to 0.
    if (dwNow - m_dwHoverTime < kHoverMs) return;
    CItem* pItem = g_objHero.FindItem(m_imgIcon[nSlot].GetIconData(), true);
    if (!pItem) return;
    RECT rcBar, rcIcon;
    GetWindowRect(&rcBar);
    m_imgIcon[nSlot].GetWindowRect(&rcIcon);
    const int nIconTop = rcIcon.top - rcBar.top;
    const int x = rcIcon.left + 10;
    int y = rcIcon.top + 50;
    IClientDataMgr* pData = QueryClientDataMgr();
    const platform::data::CSetupInfo* pSetup = pData ? pData->QuerySetupData()->GetCurrent() : nullptr;
    const char* pszFont = pSetup && !pSetup->strFontName.empty() ? pSetup->strFontName.c_str() : nullptr;
    const int nEffect = pSetup ? static_cast<int>(pSetup->dwWord0) : 0;
    const RENDER_TEXT_STYLE nStyle = static_cast<RENDER_TEXT_STYLE>(pSetup ? pSetup->dwWord1 : 0);
    // Property 1 marks an item whose values are withheld: the lines below then show the unknown
    // text in place of numbers.
    const BOOL bIdentified = !pItem->TestProperty(1);

    // A dead bestion tells what its revival costs.
    std::vector<std::string> vecDescribe;
    const ItemPetInfo* pInfo = pItem->GetPetInfo();
    const platform::data::CBestionReviveInfo* pRevive =
        pData && pData->GetTable72() ? pData->GetTable72()->Find(static_cast<DWORD>(TipAttr(*pItem, 10))) : nullptr;
    // The revival text needs the dead flag and a price row found by attribute 10; if either is
    // missing, vecDescribe stays empty and the panel is that much shorter.
    if (pInfo && pInfo->dwDead != 0 && pRevive) {
        char szDescribe[256];
        const DWORD idText = g_objHero.GetPetByItemId(pItem->GetID()) ? kTextReviveOut : kTextReviveHome;
        FormatGameText(szDescribe, sizeof szDescribe, GameText(idText),
                       {static_cast<unsigned>(pItem->m_dwReviveCount), static_cast<unsigned>(pRevive->dwCost)});
        const BOOL bEnglish = IsGameLanguage("English");
        vecDescribe = WrapBestionTip(szDescribe, kDescribeWidth, kDescribeLines, bEnglish);
    }

    // Three lines of revival text with the icon 10 pixels below the bar's top give 54 + 93 + 10 =
    // 157. When the tip opens upwards, y becomes the icon's top - 157 + 3; the panel starts 5
    // above y and so ends 2 pixels above the icon.
    const int nPanelHeight = kTipLine * static_cast<int>(vecDescribe.size()) + 93 + nIconTop;
    // A bar in the lower half of the screen (above the chat and main bars,
    // which are drawn after it) opens its tip above the icon.
    if (rcBar.top > CMyBitmap::GetScreenHeight() / 2 || y - 5 + nPanelHeight > CMyBitmap::GetScreenHeight())
        y = rcIcon.top - nPanelHeight + 3;
    if (platform::data::IDataAni* pPanel = TipPicture(*this, "DialogNorMsg"))
        pPanel->ShowEx(0, x - 10, y - 5, nullptr, kTipPanelWidth, nPanelHeight, 255, 0);
    const auto line = [&](int nY, const char* pszText) {
        CMyBitmap::ShowString(x, nY, kTipColour, pszText, pszFont, kTipFontSize, nEffect, nStyle, kTipShade);
    };
    char szLine[256];
    const char* pszUnknown = GameText(kTextUnknown);
    if (bIdentified)
        std::snprintf(szLine, sizeof szLine, "%s%d/%d", GameText(kTextLife), TipAttr(*pItem, 1), TipAttr(*pItem, 0));
    else
        std::snprintf(szLine, sizeof szLine, "%s%s", GameText(kTextLife), pszUnknown);
    line(y, szLine);
    if (bIdentified)
        std::snprintf(szLine, sizeof szLine, "%s%d", GameText(kTextAttack), TipAttr(*pItem, 4));
    else
        std::snprintf(szLine, sizeof szLine, "%s%s", GameText(kTextAttack), pszUnknown);
    line(y + kTipLine, szLine);
    if (bIdentified)
        std::snprintf(szLine, sizeof szLine, "%s%d/%d", GameText(kTextDefence), TipAttr(*pItem, 3),
                      TipAttr(*pItem, 2));
    else
        std::snprintf(szLine, sizeof szLine, "%s%s", GameText(kTextDefence), pszUnknown);
    line(y + 2 * kTipLine, szLine);
    if (bIdentified)
        std::snprintf(szLine, sizeof szLine, "%s%d", GameText(kTextSpeed), TipAttr(*pItem, 5));
    else
        std::snprintf(szLine, sizeof szLine, "%s%s", GameText(kTextSpeed), pszUnknown);
    line(y + 3 * kTipLine, szLine);
    // Counted in thousandths: 3450 prints 3, and under 1000 the type's description or the unknown
    // text takes the line. A star count is shown even when the other values are withheld.
    const unsigned uStars = static_cast<unsigned>(pItem->GetBstAttr(25));
    if (uStars >= 1000) {
        std::snprintf(szLine, sizeof szLine, "%s%s %u", GameText(kTextStars), GameText(kTextStarWord), uStars / 1000);
        if (!m_objEffect.Test("PetStar")) m_objEffect.Add("PetStar");
        m_objEffect.Process();
        // The text's width is estimated at 6 pixels a byte, half the font size of 12, so a line of
        // 10 bytes puts the effect at x + 61.
        m_objEffect.Show(x + 6 * static_cast<int>(std::strlen(szLine)) + 1, y + 4 * kTipLine);
    } else {
        std::snprintf(szLine, sizeof szLine, "%s%s", GameText(kTextStars),
                      bIdentified ? pItem->GetTypeDesc() : pszUnknown);
    }
    line(y + 4 * kTipLine, szLine);
    for (size_t i = 0; i < vecDescribe.size(); ++i)
        line(y + 90 + static_cast<int>(i) * kTipLine, vecDescribe[i].c_str());
}

void CDlgBestionBar::ShowJoinOrderTip() {
    POINT pt;
    if (!GetCursorPos(&pt)) return;
    for (int n = 0; n < m_nSlotAmount; ++n) {
        if (!m_imgJoinOrder[n].IsWindowVisible()) continue;
        RECT rc;
        m_imgJoinOrder[n].GetWindowRect(&rc);
        if (pt.x < rc.left || pt.x >= rc.right || pt.y < rc.top || pt.y >= rc.bottom) continue;
        CItem* pItem = g_objHero.FindItem(m_imgIcon[n].GetIconData(), true);
        if (!pItem) return;
        char szText[256];
        FormatGameText(szText, sizeof szText,
                       GameText(kTextJoinOrder + static_cast<DWORD>(m_imgJoinOrder[n].GetFrame())),
                       {pItem->GetName()});
        std::vector<std::string> vecLines;
        SplitTextByWidth(szText, kJoinTipWidth, vecLines);
        CMySize sizeFont;
        CMyBitmap::GetFontSize(sizeFont);
        const int x = rc.left, y = rc.bottom + 5;
        // A font 6 pixels wide gives a panel of 2 * 10 * 6 + 8 = 128. The panel's height follows
        // the font while the text steps by kJoinTipLine, so a change of font has to keep the two
        // in step.
        if (platform::data::IDataAni* pPanel = TipPicture(*this, "DialogNorMsg"))
            pPanel->ShowEx(0, x - 4, y - 4, nullptr, 2 * kJoinTipWidth * sizeFont.iWidth + 8,
                           static_cast<int>(vecLines.size()) * sizeFont.iHeight + 10, 255, 0);
        for (size_t i = 0; i < vecLines.size(); ++i)
            CMyBitmap::ShowString(x, y + static_cast<int>(i) * kJoinTipLine, kTipColour, vecLines[i].c_str(),
                                  nullptr, 0, 0, _TEXT_STYLE_NORMAL, kTipShade);
        return;
    }
}

// The slot's icon must be visible as well as the elixir label, because the item is found through
// the id that the icon carries.
void CDlgBestionBar::ShowElixirTip() {
    for (int n = 0; n < m_nSlotAmount; ++n) {
        if (!m_staElixir[n].IsWindowVisible() || !IsCursorInWindow(&m_staElixir[n]) || !m_imgIcon[n].IsWindowVisible())
            continue;
        CItem* pItem = g_objHero.FindItem(m_imgIcon[n].GetIconData(), true);
        if (!pItem) return;
        const int nSeconds = pItem->GetElixirSeconds();
        char szText[256];
        // 125 seconds are passed as 2 and 5.
        FormatGameText(szText, sizeof szText, GameText(kTextElixir), {nSeconds / 60, nSeconds % 60});
        RECT rc;
        m_staElixir[n].GetWindowRect(&rc);
        ShowNormalMsgBox(szText, rc.left, rc.top, static_cast<int>(std::strlen(szText)), static_cast<DWORD>(-1), 0);
        return;
    }
}
