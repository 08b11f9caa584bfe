/*
 * Shows either unread entries or playing tips, chosen at opening by whether unread entries exist
 * and switched by OnTips. m_nFirst is the first item shown and counts entries in one mode and tips
 * in the other. ShowDialog has CollectLines rebuild the visible lines on each frame, so the
 * buttons only change state and never draw. m_nReadUpTo is set at opening, moved on by OnNext and
 * handed to the hero when the window hides.
 */
#include "ui/tasks/DlgHelpTips.h"

#include <algorithm>

#include "base/GameTextFormat.h"
#include "base/ShellExecuteAsync.h"
#include "hero/Hero.h"
#include "platform/data/DataAni.h"
#include "platform/data/GameDataSet.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/ui/Messages.h"
#include "shell/MyShellDlg.h"

namespace {

constexpr DWORD kTextHelpTitle = 61132, kTextHelpPage = 10367;
constexpr const char* kTipsButtonAni = "HelpTip";
constexpr int kBackX = 22, kBackY = 50, kTextX = 27, kTextY = 55, kLineStep = 18;

}  // namespace

void CDlgHelpTips::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TITLE, m_staTitle);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
    DDX_Control(pDX, IDC_HELP, m_btnHelp);
    DDX_Control(pDX, IDC_MORE, m_btnMore);
    DDX_Control(pDX, IDC_TIPS, m_btnTips);
    DDX_Control(pDX, IDC_PREV, m_btnPrev);
    DDX_Control(pDX, IDC_NEXT, m_btnNext);
}

void CDlgHelpTips::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_CLOSE, &CDlgHelpTips::OnClose);
    PushMsgMap(WM_COMMAND, IDC_HELP, [] {});
    PushMsgMap(WM_COMMAND, IDC_MORE, [] {
        // The help page opens only as a web address (http or https).
        const char* pszPage = GameText(kTextHelpPage);
        // A missing or empty text makes the button do nothing.
        if (pszPage && pszPage[0]) OpenWebAddress(pszPage, "the help tips' more-help page");
    });
    PushMsgMap(WM_COMMAND, IDC_TIPS, &CDlgHelpTips::OnTips);
    PushMsgMap(WM_COMMAND, IDC_PREV, &CDlgHelpTips::OnPrev);
    PushMsgMap(WM_COMMAND, IDC_NEXT, &CDlgHelpTips::OnNext);
}

BOOL CDlgHelpTips::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (CJxCtrl* pCtrl : std::initializer_list<CJxCtrl*>{&m_staTitle, &m_btnClose, &m_btnHelp, &m_btnMore, &m_btnTips,
                                                          &m_btnPrev, &m_btnNext})
        AddCtrl(pCtrl, TRUE);
    return TRUE;
}

// Each entry costs its lines plus one empty line. Entries of 3, 2 and 4 lines use 4, 7 and 12, so
// the third passes 8 and the result is index 2. A first entry of 8 lines or more returns its own
// index.
int CDlgHelpTips::GetPageEnd() const {
    const int nCount = g_objHero.GetUnreadTipAmount();
    int nUsed = 0;
    for (int i = std::max(0, m_nFirst); i < nCount; ++i) {
        nUsed += g_objHero.GetUnreadTipTextAmount(i) + 1;
        if (nUsed > PAGE_LINES) return i;
    }
    return nCount;
}

void CDlgHelpTips::OnShowWindow(BOOL bShow) {
    CKvDialog::OnShowWindow(bShow);
    if (!bShow) {
        // Uses the mark as opening and paging left it; OnClose and OnCloseWindow reset the mode
        // and position but leave the mark alone.
        g_objHero.MarkTipsRead(m_nReadUpTo);
        g_objHero.ClearHelpTipCounters();
        return;
    }
    m_staTitle.SetWindowTextA(GameText(kTextHelpTitle));
    // Counts from m_nFirst as the last close left it, which both close handlers set to 0.
    const int nEnd = GetPageEnd();
    m_nReadUpTo = nEnd;
    g_objHero.SetHelpTipValue(nEnd + 1);
    m_nFirst = 0;
    if (g_objHero.GetUnreadTipAmount() > 0) {
        m_bTipsMode = 0;
    } else {
        // The tips are built before the mode is switched on, since tips mode reads its amount and
        // texts from the hero.
        g_objHero.BuildHelpTipTexts();
        m_bTipsMode = 1;
    }
    m_btnTips.SetBackGroundAni(kTipsButtonAni);
}

BOOL CDlgHelpTips::OnCloseWindow(int nReason) {
    // Esc closes as the close button does.
    m_bTipsMode = 0;
    m_nFirst = 0;
    return CKvDialog::OnCloseWindow(nReason);
}

void CDlgHelpTips::OnClose() {
    m_bTipsMode = 0;
    m_nFirst = 0;
    ShowWindow(SW_HIDE);
}

void CDlgHelpTips::OnTips() {
    if (m_bTipsMode) {
        m_bTipsMode = 0;
    } else {
        g_objHero.BuildHelpTipTexts();
        m_bTipsMode = 1;
    }
    // The position can't carry over, as it counts different items in the two modes.
    m_nFirst = 0;
    m_btnTips.SetBackGroundAni(kTipsButtonAni);
}

void CDlgHelpTips::OnPrev() {
    if (m_nFirst <= 0) return;
    // Tips go back by a whole page and stop at 0, so 4 gives 0 and 18 gives 9; entries go back one
    // at a time.
    m_nFirst = m_bTipsMode ? std::max(0, m_nFirst - TIPS_PER_PAGE) : m_nFirst - 1;
}

void CDlgHelpTips::OnNext() {
    if (m_bTipsMode) {
        // With 20 tips the limit is 11, so the position goes 0, 9, 18 and stays there. With
        // exactly 18 it stops at 9.
        if (m_nFirst < g_objHero.GetHelpTipTextAmount() - TIPS_PER_PAGE) m_nFirst += TIPS_PER_PAGE;
        return;
    }
    const int nCount = g_objHero.GetUnreadTipAmount();
    if (GetPageEnd() + m_nFirst < nCount) ++m_nFirst;
    if (nCount >= m_nReadUpTo) {
        const int nOld = m_nReadUpTo;
        ++m_nReadUpTo;
        // Keeps the value one above m_nReadUpTo, as OnShowWindow does: going from 3 to 4 sends 5.
        g_objHero.SetHelpTipValue(nOld + 2);
    }
}

void CDlgHelpTips::CollectLines() {
    m_vecDrawn.clear();
    if (m_bTipsMode) {
        const int nCount = g_objHero.GetHelpTipTextAmount();
        // The limit counts tips, not lines drawn, so a "$" skipped at the top still uses one of
        // the nine places.
        for (int i = std::max(0, m_nFirst); i < nCount && i < m_nFirst + TIPS_PER_PAGE; ++i) {
            const char* pszTip = g_objHero.GetHelpTipText(i);
            const std::string strTip = pszTip ? pszTip : "";
            // "$" is an empty line, but takes no line at the top of the page.
            if (strTip == "$") {
                if (!m_vecDrawn.empty()) m_vecDrawn.emplace_back();
                continue;
            }
            m_vecDrawn.push_back(strTip);
        }
        return;
    }
    const int nCount = g_objHero.GetUnreadTipAmount();
    // Filling stops at nine lines even inside an entry. With entries of 3, 2 and 4 lines, the
    // first two take 7 with their empty lines and the third shows only its first 2.
    for (int i = std::max(0, m_nFirst); i < nCount && static_cast<int>(m_vecDrawn.size()) < DRAWN_LINES; ++i) {
        const int nLines = g_objHero.GetUnreadTipTextAmount(i);
        for (int k = 0; k < nLines && static_cast<int>(m_vecDrawn.size()) < DRAWN_LINES; ++k) {
            const char* pszLine = g_objHero.GetUnreadTipText(i, k);
            m_vecDrawn.emplace_back(pszLine ? pszLine : "");
        }
        if (static_cast<int>(m_vecDrawn.size()) < DRAWN_LINES) m_vecDrawn.emplace_back();
    }
}

void CDlgHelpTips::ShowDialog() {
    CKvDialog::ShowDialog();
    if (!IsWindowVisible()) return;
    RECT rc{};
    GetWindowRect(&rc);
    const char* pszBack = GetBackGroundAni();
    IGameDataSet* pData = GameDataSetQuery();
    // Without a background name or picture the text is still drawn. The picture comes first so
    // that the lines lie on top of it.
    if (pData && pszBack && pszBack[0])
        if (platform::data::IDataAni* pAni = pData->GetDataAni(g_szControlAni, pszBack, 1, 30000))
            pAni->Show(1, rc.left + kBackX, rc.top + kBackY, 0, 0);
    CollectLines();
    for (size_t i = 0; i < m_vecDrawn.size(); ++i)
        if (!m_vecDrawn[i].empty())
            CMyBitmap::ShowString(rc.left + kTextX, rc.top + kTextY + static_cast<int>(i) * kLineStep, 0xFFFFFF,
                                  m_vecDrawn[i].c_str(), nullptr, 0, 0, _TEXT_STYLE_NORMAL, 0xFF000000);
}
