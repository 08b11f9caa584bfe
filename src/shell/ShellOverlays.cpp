// What the main window draws over the game view beside its own buttons: the
// kill counters at the kill-statistics button, the chat areas' hover tips, the
// corps-war bar, the card count, the title bar's tips, the add-item and
// screenshot effects and the celebrity challenge's creature overlay. All read
// and draw only; texts go into fixed buffers.
#include <cstdio>
#include <cstring>

#include "base/GameTextFormat.h"
#include "base/SharedHelpers.h"
#include "chat/ChatMsgManager.h"
#include "chat/GameUtilMgr.h"
#include "chat/NormalMsgBox.h"
#include "hero/Hero.h"
#include "map/GameMap.h"
#include "platform/data/DataAni.h"
#include "platform/data/GameDataSet.h"
#include "platform/data/RoleData.h"
#include "platform/gfx/MyBitmap.h"
#include "role/GameUI.h"
#include "shell/MyShellDlg.h"
#include "social/CastleManager.h"
#include "ui/activities/ActivityDialogs.h"
#include "ui/activities/DlgCelebChallenge.h"
#include "views/CorpsWarManager.h"
#include "views/MonsterFace.h"

namespace {

// Paints extra layers over the game view, mainly through ShowSecondInfo and ShowMemberEffects,
// whose call order decides which layer covers which. The hover code turns a control's or mark's
// position into a rectangle in client coordinates, tests the cursor against it and draws a tip on
// a hit. Positions are read afresh on each draw, so nothing here has to be updated when the window
// moves. Pictures are looked up by file and title as they are needed, and one that is not found is
// left out. The kill button and the counters share m_nKillColorMode, which picks the colour of the
// counts.
constexpr int kCtrlKillStat = 2399;
constexpr int kKillStatWidth = 50;
constexpr DWORD kTextKillGap = 143311;
constexpr DWORD kTextKillLabel = 142551;
constexpr DWORD kTextFontName = 50000;
constexpr int kKillFontSize = 18;
// One entry for each value of m_nKillColorMode; a change of length must also be made to the % 3 in
// OnKillStatButton and the bound in GetKillColor.
constexpr DWORD kKillColors[3] = {0xFF4BC862, 0xFFFFB400, 0xFF004EFF};
constexpr DWORD kBlack = 0xFF000000;
constexpr DWORD kWhite = 0xFFFFFFFF;

constexpr int kChatAreaAmount = 4;
constexpr DWORD kTextChatArea0Tip = 142553;
constexpr DWORD kTextChatArea2Tip = 190019;
constexpr DWORD kTextChatArea3Tip = 190054;

constexpr DWORD kMapCorpsWar = 0x80;
constexpr int kCtrlCardHistory = 1196;
constexpr int kCardDigitStep = 8;
constexpr DWORD kTextTitleMinTip = 220178;
constexpr DWORD kTextTitleCloseTip = 220179;

BOOL PointIn(const RECT& rc, const POINT& pt) {
    return pt.x >= rc.left && pt.x < rc.right && pt.y >= rc.top && pt.y < rc.bottom;
}

// Callers compare the result with rectangles in the same window's client coordinates, so both
// sides must be converted through the same window.
POINT CursorInClient(const CWnd& wnd) {
    POINT pt{0, 0};
    GetCursorPos(&pt);
    wnd.ScreenToClient(&pt);
    return pt;
}

// Null comes back for a missing data set, a null or empty title, or a failed lookup, so callers
// test the result before drawing.
platform::data::IDataAni* FindAni(const char* pszFile, const char* pszTitle) {
    IGameDataSet* pData = GameDataSetQuery();
    return pData && pszTitle && pszTitle[0] ? pData->GetDataAni(pszFile, pszTitle, 1, 30000) : nullptr;
}

}  // namespace

void CMyShellDlg::OnKillStatButton() { m_nKillColorMode = (m_nKillColorMode + 1) % 3; }

DWORD CMyShellDlg::GetKillColor() const {
    // The range check guards the array index; any mode outside 0 to 2 falls back to the first
    // colour.
    return kKillColors[m_nKillColorMode >= 0 && m_nKillColorMode < 3 ? m_nKillColorMode : 0];
}

// Draws the targets in a row from the button's left edge, with rc as the running position of the
// current one.
void CMyShellDlg::ShowKillCounters() {
    const int nAmount = g_objHero.GetKillTargetAmount();
    if (nAmount < 1 || !m_btnLoopKill.GetSafeHwnd()) return;
    RECT rc{0, 0, 0, 0};
    m_btnLoopKill.GetWindowRect(&rc);
    ScreenToClient(&rc);
    // The hover area is 50 wide whatever the button's width, while its height stays the button's.
    rc.right = rc.left + kKillStatWidth;
    const POINT ptCursor = CursorInClient(*this);
    const int nGap = GameTextNumber(kTextKillGap);
    char szFont[64] = "";
    std::snprintf(szFont, sizeof szFont, "%s", GameText(kTextFontName));
    IRoleData* pRoleData = RoleDataQuery();
    IRoleDataEx* pRoleDataEx = RoleDataQueryEx();
    CMonsterFace* pFaces = GetMonsterFace();
    for (int i = 0; i < nAmount; ++i) {
        const CHero::KillTarget* pTarget = g_objHero.GetKillTarget(i);
        const platform::data::CMonsterTypeInfo* pType =
            pTarget && pRoleData ? pRoleData->QueryInfo10(pTarget->idMonsterType) : nullptr;
        // Skipping before rc is moved means that an unknown target leaves no gap in the row.
        if (!pType) continue;
        const platform::data::CMonsterFaceInfo* pLook = pRoleDataEx ? pRoleDataEx->QueryInfo25(pType->idLook) : nullptr;
        char szLabel[256] = "";
        if (pLook) {
            if (platform::data::IDataAni* pFace = FindAni("ani/common.ani", pLook->strPicture.c_str()))
                pFace->Show(0, rc.left, rc.top, 255, 0);
            FormatGameText(szLabel, sizeof szLabel, GameText(kTextKillLabel), {pLook->strName.c_str()});
        }
        if (PointIn(rc, ptCursor)) {
            CMySize font{0, 0};
            CMyBitmap::GetFontSize(font);
            // The box is sized from the byte length of the label: 10 bytes in a font 7 wide give
            // 74, the 4 being the margin for both sides.
            const int nWidth = static_cast<int>(std::strlen(szLabel)) * font.iWidth + 4;
            if (platform::data::IDataAni* pBox = FindAni(g_szControlAni, "DialogNorMsg"))
                pBox->ShowEx(0, rc.left - 2, rc.top - 15, nullptr, nWidth, font.iHeight + 4, 255, 0);
            CMyBitmap::ShowString(rc.left, rc.top - 13, kWhite, szLabel, nullptr, 0, 0, _TEXT_STYLE_NORMAL, kBlack);
        }
        // The count the client holds for the look, else the count at acceptance.
        const int nHeld = pFaces ? pFaces->GetFaceValue(pType->idLook, 0) : -1;
        // -1 covers both a missing face manager and a look with no held count; the fallback then
        // makes the progress 0.
        const DWORD dwCount = nHeld == -1 ? pTarget->dwAccepted : static_cast<DWORD>(nHeld);
        // A count below the one at acceptance is no progress.
        DWORD dwProgress = dwCount > pTarget->dwAccepted ? dwCount - pTarget->dwAccepted : 0;
        // Progress stops at the requirement. With 40 at acceptance and 20 required, a held count
        // of 52 shows 12/20, 70 shows 20/20 and 30 shows 0/20.
        if (dwProgress > pTarget->dwRequired) dwProgress = pTarget->dwRequired;
        char szCount[64] = "";
        std::snprintf(szCount, sizeof szCount, "%d/%d", static_cast<int>(dwProgress),
                      static_cast<int>(pTarget->dwRequired));
        CMyBitmap::ShowString(rc.left + nGap, rc.top + 8, GetKillColor(), szCount, szFont, kKillFontSize, 0,
                              _TEXT_STYLE_NORMAL, kBlack);
        // The step follows the text length: 12/20 has 5 characters, so with a gap of 30 it is 45 +
        // 30 + 2 = 77. Both edges move, which keeps the hover area 50 wide.
        const int nStep = 9 * static_cast<int>(std::strlen(szCount)) + nGap + 2;
        rc.left += nStep;
        rc.right += nStep;
    }
}

void CMyShellDlg::ShowChatAreaTips() {
    const POINT ptCursor = CursorInClient(*this);
    int aTop[kChatAreaAmount] = {};
    BOOL bShown[kChatAreaAmount] = {};
    for (int i = 0; i < kChatAreaAmount; ++i) {
        const POINT pt = g_objChatMsgManager.GetButtonPos(i);
        aTop[i] = pt.y;
        // (-1, -1): the area's mark is not on the screen.
        bShown[i] = pt.x != -1 || pt.y != -1;
    }
    // Only the mark's y is used; the hover box is fixed to the window's left edge.
    const RECT rcArea0{0, aTop[0], 20, aTop[0] + 20};
    if (bShown[0] && PointIn(rcArea0, ptCursor)) ShowNormalMsgBox(GameText(kTextChatArea0Tip), 0, aTop[0] + 5, 8, 0xFFFFFFFF, 0);
    IGameUI* pGameUI = GetGameUI();
    // The first area's tip is handled above this gate because it does not depend on chat managing;
    // the two below do.
    if (!pGameUI || !pGameUI->IsChatManaging()) return;
    const DWORD dwFlags = pGameUI->GetMode();
    struct ManagedTip {
        DWORD dwFlag;
        int nArea;
        DWORD idText;
        int nWidth;
    };
    static const ManagedTip kTips[] = {{0x10, 2, kTextChatArea2Tip, 9}, {0x4, 3, kTextChatArea3Tip, 12}};
    for (const ManagedTip& tip : kTips) {
        // Each tip needs its own mode bit as well as a visible mark, so one of the two can show
        // without the other.
        if (!(dwFlags & tip.dwFlag) || !bShown[tip.nArea]) continue;
        const int nTop = aTop[tip.nArea];
        const RECT rc{0, nTop, 36, nTop + 18};
        if (PointIn(rc, ptCursor)) ShowNormalMsgBox(GameText(tip.idText), 0, nTop + 5, tip.nWidth, 0xFFFFFFFF, 0);
    }
}

int CMyShellDlg::GetTerritoryReward(int nDays) {
    // Without this check day 0 would reach case 0 and earn 300, as would -28, whose remainder is
    // also 0.
    if (nDays <= 0) return 0;
    // Rewards repeat every 28 days: day 21 gives 200, day 28 has remainder 0 and gives 300, day 35
    // has remainder 7 and gives 50, and day 10 gives nothing.
    switch (nDays % 28) {
    case 0: return 300;
    case 21: return 200;
    case 14: return 100;
    case 7: return 50;
    default: return 0;
    }
}

void CMyShellDlg::DrawCorpsWarBar() {
    CGameMap* pMap = GetGameMap();
    if (pMap && (pMap->GetFlag() & kMapCorpsWar)) {
        CCorpsWarManager* pWar = GetCorpsWarManager();
        int nFunds = 0, nLimit = 0;
        // The three helpers skip a control that has no window or is disabled, so disabling a
        // control is enough to take it off the bar.
        auto image = [](CMyImageButton& btn) {
            if (btn.GetSafeHwnd() && btn.IsWindowEnabled()) btn.Show(0, 0);
        };
        auto progress = [](CMyProgress& bar, int nValue, int nMax) {
            if (bar.GetSafeHwnd() && bar.IsWindowEnabled()) bar.Show(0, 0, nValue, nMax, 255, FALSE);
        };
        auto rich = [](CMyRichStatic& text) {
            if (text.GetSafeHwnd() && text.IsWindowEnabled()) text.Show(0, 0);
        };
        image(m_imgWarBarBack);
        // Both towers reuse nFunds and nLimit, so each progress bar must be drawn before the next
        // tower is read. Within a tower the order is background, bar, text, so that the later ones
        // stay visible.
        pWar->GetTower1Funds(&nFunds, &nLimit);
        progress(m_progressWar1, nFunds, nLimit);
        rich(m_staWarText1);
        image(m_imgWarBarBack2);
        pWar->GetTower2Funds(&nFunds, &nLimit);
        progress(m_progressWar2, nFunds, nLimit);
        rich(m_staWarText2);
        ShowCtrlButton(1194);
    }
    // Tested apart from the corps-war flag, so this button can appear with or without the bar.
    if (pMap && pMap->NotFlag21AndNotRegion()) ShowCtrlButton(1618);
}

void CMyShellDlg::DrawCardNumber(int x, int y, int nNumber) {
    char szNumber[128] = "";
    std::snprintf(szNumber, sizeof szNumber, "%d", nNumber);
    for (const char* p = szNumber; *p; ++p) {
        // A minus sign is dropped and takes no room, so -5 is drawn as 5.
        if (*p < '0' || *p > '9') continue;
        char szTitle[16] = "";
        std::snprintf(szTitle, sizeof szTitle, "Card_Num%c", *p);
        platform::data::IDataAni* pDigit = FindAni(g_szControlAni, szTitle);
        if (!pDigit) continue;
        pDigit->Show(0, x, y + m_nTopOffset + 2, 0, 0);
        // Reached only after a digit is drawn: 305 puts its digits at x, x + 8 and x + 16, while a
        // digit without a picture leaves no space.
        x += kCardDigitStep;
    }
}

void CMyShellDlg::ShowCardNumber() {
    CMyButton* pBtn = GetCtrlButton(kCtrlCardHistory);
    if (!pBtn || !pBtn->GetSafeHwnd() || !pBtn->IsWindowEnabled()) return;
    RECT rc{0, 0, 0, 0};
    pBtn->GetWindowRect(&rc);
    ScreenToClient(&rc);
    DrawCardNumber(rc.right + 2, rc.top, GetGameUtilMgr()->GetCardAmount());
}

void CMyShellDlg::DrawTitleBarTips() {
    if (!m_dlgTitleBar.GetSafeHwnd()) return;
    const POINT ptCursor = CursorInClient(*this);
    struct TitleTip {
        int nId;
        DWORD idText;
    };
    static const TitleTip kTips[] = {{CDlgTitleBar::IDC_BTN_MIN, kTextTitleMinTip},
                                     {CDlgTitleBar::IDC_BTN_CLOSE, kTextTitleCloseTip}};
    for (const TitleTip& tip : kTips) {
        CWnd* pBtn = m_dlgTitleBar.GetDlgItem(tip.nId);
        if (!pBtn || !pBtn->GetSafeHwnd()) continue;
        RECT rc{0, 0, 0, 0};
        pBtn->GetWindowRect(&rc);
        // The button belongs to the title bar but is converted through this window, so it shares
        // an origin with the cursor; its coordinates may be negative.
        ScreenToClient(&rc);
        if (PointIn(rc, ptCursor))
            ShowNormalMsgBox(GameText(tip.idText), ptCursor.x + 5, ptCursor.y - 5, 10, 0xFFFFFFFF, 0);
    }
}

void CMyShellDlg::DrawAddItemEffect() {
    // Runs before the map check, so the effect is processed even while there is no map to show it
    // on.
    m_objAddItemEffect.Process();
    CGameMap* pMap = GetGameMap();
    if (!pMap) return;
    // The effect plays at the cursor, carried through the map's view origin.
    const POINT ptCursor = CursorInClient(*this);
    int nWorldX = 0, nWorldY = 0;
    pMap->Screen2World(ptCursor.x, ptCursor.y, &nWorldX, &nWorldY);
    CMyPos posView{0, 0};
    pMap->GetViewPos(&posView);
    // Subtracting the view origin turns the world position into one relative to the view: world x
    // 1500 with the view at 1200 gives 300.
    m_objAddItemEffect.Show(nWorldX - posView.x, nWorldY - posView.y, nullptr);
}

void CMyShellDlg::DrawScreenShotEffect() {
    m_objScreenShotEffect.Process();
    m_objScreenShotEffect.Show(m_ptScreenShotEffect.x, m_ptScreenShotEffect.y, nullptr);
}

void CMyShellDlg::DrawCelebOverlay() {
    // The flag is tested first, so the dialog is not fetched while the overlay is off.
    if (m_bCelebOverlay) GetDlgCelebChallenge().DrawCreatureInfo();
}

void CMyShellDlg::ShowMemberEffects() {
    DrawScreenShotEffect();
    DrawAddItemEffect();
    DrawCelebOverlay();
}

// The tips come after the bar and the counters so that a hover box is drawn over them, not under.
void CMyShellDlg::ShowSecondInfo() {
    DrawCorpsWarBar();
    ShowKillCounters();
    ShowChatAreaTips();
    DrawTitleBarTips();
}
