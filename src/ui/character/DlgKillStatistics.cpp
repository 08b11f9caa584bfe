/*
 * Shows kill counts in pages of four rows on one tab and five counters on the other. Show does the
 * work each time it runs: it draws the background, lets the base draw the controls, then reloads
 * the texts and sets which tab's controls are visible. The button handlers therefore only change
 * the page and tab members, empty old texts or send a query, and the next Show brings in the
 * numbers. Refresh, ClearTexts and ShowTab all choose their controls by m_bCounterTab, so it has
 * to be set before they are called.
 */
#include "ui/character/DlgKillStatistics.h"

#include <cstdio>
#include <cstring>

#include "base/GameTextFormat.h"
#include "base/SharedHelpers.h"
#include "platform/data/GameDataSet.h"
#include "platform/data/RoleData.h"
#include "platform/gui/DiZarMgr.h"
#include "platform/ui/Messages.h"
#include "views/MonsterFace.h"

// The same index in the name and count tables, and in the picture ids counted up from
// IDC_FIRST_PICTURE, makes one row; row 1 is picture 1065, name 2233 and count 2235. The label and
// counter tables pair up in the same way.
const int CDlgKillStatistics::s_aNameId[ROWS] = {2229, 2233, 2237, 2241};
const int CDlgKillStatistics::s_aCountId[ROWS] = {2231, 2235, 2239, 2243};
const int CDlgKillStatistics::s_aLabelId[COUNTERS] = {2227, 2230, 2234, 2238, 2242};
const int CDlgKillStatistics::s_aCounterId[COUNTERS] = {2228, 2232, 2236, 2240, 2244};

namespace kill_statistics {

constexpr DWORD kTextHeader = 129220, kTextCount = 129221, kTextColumns = 129222, kTextCounter = 129223;
// Entry k labels counter k as Refresh unpacks it, so the order here must follow the order of the
// counters and not that of the text ids.
constexpr DWORD kLabelText[CDlgKillStatistics::COUNTERS] = {129216, 129218, 129215, 129219, 129217};
constexpr int kSashHeight = 270;

// The game text formatted with the number grouped by thousands.
void GroupedText(char* pszOut, int nSize, DWORD idText, int nValue) {
    char szNumber[64];
    std::snprintf(szNumber, sizeof szNumber, "%d", nValue);
    FormatThousands(szNumber);
    FormatGameText(pszOut, nSize, GameText(idText), {szNumber});
}

}  // namespace kill_statistics

namespace ks = kill_statistics;

void CDlgKillStatistics::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_MONSTER_TAB, m_chkMonster);
    DDX_Control(pDX, IDC_COUNTER_TAB, m_chkCounter);
    DDX_Control(pDX, IDC_PREVIOUS, m_btnPrevious);
    DDX_Control(pDX, IDC_NEXT, m_btnNext);
    DDX_Control(pDX, IDC_SLIDER, m_sldScroll);
    DDX_Control(pDX, IDC_SASH, m_imgSash);
    DDX_Control(pDX, IDC_HEADER, m_staHeader);
    DDX_Control(pDX, IDC_TOTAL, m_staTotal);
    DDX_Control(pDX, IDC_COLUMNS, m_staColumns);
    for (int i = 0; i < ROWS; ++i) {
        DDX_Control(pDX, IDC_FIRST_PICTURE + i, m_imgMonster[i]);
        DDX_Control(pDX, s_aNameId[i], m_staName[i]);
        DDX_Control(pDX, s_aCountId[i], m_staCount[i]);
    }
    for (int k = 0; k < COUNTERS; ++k) {
        DDX_Control(pDX, s_aLabelId[k], m_staLabel[k]);
        DDX_Control(pDX, s_aCounterId[k], m_staCounter[k]);
    }
}

void CDlgKillStatistics::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_NEXT, &CDlgKillStatistics::OnBtnNext);
    PushMsgMap(WM_COMMAND, IDC_PREVIOUS, &CDlgKillStatistics::OnBtnPrevious);
    PushMsgMap(WM_COMMAND, IDC_MONSTER_TAB, &CDlgKillStatistics::OnMonsterTab);
    PushMsgMap(WM_COMMAND, IDC_COUNTER_TAB, &CDlgKillStatistics::OnCounterTab);
}

BOOL CDlgKillStatistics::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (CJxCtrl* pCtrl : {static_cast<CJxCtrl*>(&m_chkMonster), static_cast<CJxCtrl*>(&m_chkCounter),
                           static_cast<CJxCtrl*>(&m_imgSash), static_cast<CJxCtrl*>(&m_btnPrevious),
                           static_cast<CJxCtrl*>(&m_btnNext)})
        AddCtrl(pCtrl, TRUE);
    m_sldScroll.PreSetParam(100, 1);
    m_sldScroll.SetOwner(this);
    m_sldScroll.SetWindowTextA("");
    AddCtrl(&m_sldScroll, TRUE);
    for (int k = 0; k < COUNTERS; ++k) {
        AddCtrl(&m_staLabel[k], FALSE);
        AddCtrl(&m_staCounter[k], FALSE);
        m_staLabel[k].SetWindowTextA(GameText(ks::kLabelText[k]));
    }
    for (CKvStatic* pSta : {&m_staHeader, &m_staTotal, &m_staColumns}) AddCtrl(pSta, FALSE);
    for (int i = 0; i < ROWS; ++i) {
        AddCtrl(&m_imgMonster[i], TRUE);
        AddCtrl(&m_staName[i], FALSE);
        AddCtrl(&m_staCount[i], FALSE);
        m_imgMonster[i].SetIconStyle(nullptr, 19, -1, nullptr);
        // The template's caption only names the picture.
        m_imgMonster[i].SetWindowTextA("");
    }
    m_imgSash.SetWindowTextA("");
    m_chkMonster.SetChecked(1);
    return TRUE;
}

// Needed whenever the page changes, because Refresh skips rows without an entry and would leave
// the previous page's name and count in them. The pictures are emptied on either tab.
void CDlgKillStatistics::ClearTexts() {
    if (m_bCounterTab) {
        for (CKvStatic& sta : m_staCounter) sta.SetWindowTextA("");
    } else {
        m_staColumns.SetWindowTextA("");
        for (int i = 0; i < ROWS; ++i) {
            m_staName[i].SetWindowTextA("");
            m_staCount[i].SetWindowTextA("");
        }
        m_staHeader.SetWindowTextA("");
        m_staTotal.SetWindowTextA("");
    }
    for (CKvImage& img : m_imgMonster) img.ClearIcon();
}

// Stacks three pictures from the top of the sash control: a cap, a middle stretched to 270 at its
// own width, and a foot. With the control's top at 100 the middle starts at 112 and the foot at
// 382. A picture that cannot be loaded is left out and the others keep their places.
void CDlgKillStatistics::DrawSash() {
    IGameDataSet* pData = GameDataSetQuery();
    if (!pData) return;
    CDiZarMgr* pMgr = GetGuiMgr();
    const char* pszAni = pMgr ? pMgr->GetControlAniFile() : "ani/Control.Ani";
    RECT rc{};
    m_imgSash.GetWindowRect(&rc);
    if (platform::data::IDataAni* pTop = pData->GetDataAni(pszAni, "PublicHintSash01", 1, 30000))
        pTop->Show(0, rc.left, rc.top, 0, 0);
    if (platform::data::IDataAni* pMiddle = pData->GetDataAni(pszAni, "PublicHintSash02", 1, 30000)) {
        int w = 0, h = 0;
        pMiddle->GetSize(0, w, h);
        pMiddle->ShowEx(0, rc.left, rc.top + 12, nullptr, w, ks::kSashHeight, 0, 0);
    }
    if (platform::data::IDataAni* pFoot = pData->GetDataAni(pszAni, "PublicHintSash03", 1, 30000))
        pFoot->Show(0, rc.left, rc.top + 12 + ks::kSashHeight, 0, 0);
}

void CDlgKillStatistics::Refresh() {
    CMonsterFace* pFace = GetMonsterFace();
    if (!pFace) return;
    char sz[256];
    if (m_bCounterTab) {
        // Five 16-bit counters packed into the manager's three words.
        WORD usCounter[6] = {};
        // Copies 12 bytes, which is six 16-bit values; the sixth only fills up the third word and
        // is not shown.
        std::memcpy(usCounter, pFace->GetFaceInfo(), sizeof usCounter);
        for (int k = 0; k < COUNTERS; ++k) {
            ks::GroupedText(sz, sizeof sz, ks::kTextCounter, usCounter[k]);
            m_staCounter[k].SetWindowTextA(sz);
        }
        return;
    }
    m_staHeader.SetWindowTextA(GameText(ks::kTextHeader));
    int nTotal = pFace->GetFaceValue(CMonsterFace::TOTAL_KIND, 0);
    // The manager answers -1 when it has no such value; the total then reads as 0.
    if (nTotal == -1) nTotal = 0;
    ks::GroupedText(sz, 64, ks::kTextCount, nTotal);
    m_staTotal.SetWindowTextA(sz);
    m_staColumns.SetWindowTextA(GameText(ks::kTextColumns));
    IRoleDataEx* pDataEx = RoleDataQueryEx();
    for (int i = 0; i < ROWS; ++i) {
        DWORD idKind = 0;
        // Pages count from 1 and entries from 0, so the first row of page 3 is entry (3 - 1) * 4 +
        // 0 = 8. An answer of -1 means there is no entry and the row stays as it is.
        const int nCount = pFace->GetFaceAt((m_ucPage - 1) * ROWS + i, &idKind);
        if (nCount == -1) continue;
        const platform::data::CMonsterFaceInfo* pInfo = pDataEx ? pDataEx->QueryInfo25(idKind) : nullptr;
        if (!pInfo) continue;
        ks::GroupedText(sz, sizeof sz, ks::kTextCount, nCount);
        m_staCount[i].SetWindowTextA(sz);
        m_staName[i].SetWindowTextA(pInfo->strName.c_str());
        m_imgMonster[i].SetIcon(pInfo->strPicture.c_str(), 0, 0, 0, 0);
    }
}

void CDlgKillStatistics::ShowTab() {
    const int nMonster = m_bCounterTab ? SW_HIDE : SW_SHOW, nCounter = m_bCounterTab ? SW_SHOW : SW_HIDE;
    for (int i = 0; i < ROWS; ++i) {
        m_imgMonster[i].ShowWindow(nMonster);
        m_staName[i].ShowWindow(nMonster);
        m_staCount[i].ShowWindow(nMonster);
    }
    for (CKvStatic* pSta : {&m_staColumns, &m_staHeader, &m_staTotal}) pSta->ShowWindow(nMonster);
    for (int k = 0; k < COUNTERS; ++k) {
        m_staLabel[k].ShowWindow(nCounter);
        m_staCounter[k].ShowWindow(nCounter);
    }
}

BOOL CDlgKillStatistics::Show() {
    if (!IsWindowVisible()) return TRUE;
    // The background goes first so that the controls drawn by the base lie over it.
    DrawSash();
    CJxDialog::Show();
    Refresh();
    ShowTab();
    return TRUE;
}

void CDlgKillStatistics::OnBtnNext() {
    // A last row without a picture means the page is not full, so there is nothing to turn to. As
    // ClearTexts empties the pictures, a second click also waits until Refresh has filled the new
    // page.
    if (m_bCounterTab || !m_imgMonster[ROWS - 1].HasIcon()) return;
    CMonsterFace* pFace = GetMonsterFace();
    if (!pFace) return;
    // Turns at once only when the manager holds more than the next page needs: from page 1 the
    // test is 8 < amount - 1, so an amount of 10 turns the page. With 9 the server is asked for
    // page 2 and the page shown does not change here.
    if (m_ucPage * ROWS + ROWS < pFace->GetFaceAmount() - 1) {
        ++m_ucPage;
        ClearTexts();
    } else {
        pFace->SendFaceQuery(0, m_ucPage + 1);
    }
}

void CDlgKillStatistics::OnBtnPrevious() {
    if (m_bCounterTab || m_ucPage <= 1) return;
    --m_ucPage;
    ClearTexts();
}

void CDlgKillStatistics::OnMonsterTab() {
    // The click toggled the box: released means it was the tab shown.
    if (!m_chkMonster.GetCheckValue()) {
        m_chkMonster.SetChecked(1);
        return;
    }
    // Set before ClearTexts, which would otherwise empty the counters instead of the monster rows.
    m_bCounterTab = 0;
    m_ucPage = 1;
    m_chkCounter.SetChecked(0);
    ClearTexts();
}

void CDlgKillStatistics::OnCounterTab() {
    if (!m_chkCounter.GetCheckValue()) {
        m_chkCounter.SetChecked(1);
        return;
    }
    m_bCounterTab = 1;
    m_ucPage = 1;
    m_chkMonster.SetChecked(0);
    // The counters are asked for at each switch to this tab; until an answer arrives Refresh shows
    // what the manager already holds.
    if (CMonsterFace* pFace = GetMonsterFace()) pFace->SendFaceQuery(1, 1);
}

LRESULT CDlgKillStatistics::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // Only a dialog on page 1 goes back to the monster tab when shown; one hidden on page 2 comes
    // back on page 2.
    if (message == WM_SHOWWINDOW && wParam != 0 && m_ucPage == 1) {
        m_bCounterTab = 0;
        m_ucPage = 1;
        m_chkCounter.SetChecked(0);
        m_chkMonster.SetChecked(1);
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}
