/*
 * Runs two notices that draw their numbers as digit pictures over text lines and hide themselves
 * when their time is up. The base class keeps the name, the experience, the line layout and the
 * start time, while each derived class passes in its control and text ids and names the rows for
 * its numbers. SetData comes first; then the notice's own event, or the showing of the window,
 * writes the texts and starts the time afresh. Show checks that time whenever it draws.
 */
#include "ui/character/DlgTrainingNotice.h"

#include <cstdio>
#include <cstdlib>

#include "base/BaseFunc.h"
#include "base/GameTextFormat.h"
#include "platform/data/GameDataSet.h"
#include "platform/gui/DiZarMgr.h"

namespace {

constexpr DWORD kNoticeTextHit = 290427, kNoticeTextDamage = 290428, kNoticeTextExp = 290429,
                kNoticeTextSandbag = 290430;
constexpr DWORD kNoticeTextX = 290441, kNoticeTextY = 290442, kNoticeTextWidth = 290443, kNoticeTextDigit = 290444;

// A layout number of the data set, or the default when it reads as 0.
int NoticeNumber(DWORD idText, int nDefault) {
    // A text that does not begin with a number also gives 0 here, and so the default.
    const int n = std::atoi(GameText(idText));
    return n != 0 ? n : nDefault;
}

}  // namespace

CDlgTrainingNotice::CDlgTrainingNotice(int nIdd, int nEvent, const CLayout& layout)
    : CKvDialog(nIdd), m_nEvent(nEvent), m_layout(layout) {
    RegisterEvent(nEvent);
}

CKvRichStatic* CDlgTrainingNotice::Line(int nId) {
    // Only the lines in use are searched, so the filler id 0 in the sandbag layout is not
    // compared.
    for (int i = 0; i < m_layout.nLines; ++i)
        if (m_layout.aLineId[i] == nId) return &m_staLine[i];
    return nullptr;
}

void CDlgTrainingNotice::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    for (int i = 0; i < m_layout.nLines; ++i) DDX_Control(pDX, m_layout.aLineId[i], m_staLine[i]);
}

BOOL CDlgTrainingNotice::OnInitDialog() {
    CKvDialog::OnInitDialog();
    // The lines are drawn; the notice takes no clicks.
    for (int i = 0; i < m_layout.nLines; ++i) AddCtrl(&m_staLine[i], FALSE);
    return TRUE;
}

void CDlgTrainingNotice::SetNameAndExp(const char* pszName, int nExp) {
    // The experience is read at each draw, while the name reaches its line only with the next
    // Refresh.
    m_nExp = nExp;
    if (pszName && *pszName)
        SafeStrCopy(m_szName, sizeof m_szName, pszName);
    else
        m_szName[0] = '\0';
}

void CDlgTrainingNotice::Refresh() {
    // Each refresh starts the 3000 ms again, so hits in quick succession keep the notice up.
    m_dwShowTime = timeGetTime();
    char sz[256] = "";
    // Without a name the buffer stays empty, and the first line is cleared instead of showing a
    // text with a gap.
    if (m_szName[0]) FormatGameText(sz, sizeof sz, GameText(m_layout.aText[0]), {m_szName});
    m_staLine[0].SetWindowTextA(sz);
    for (int i = 1; i < m_layout.nLines; ++i) {
        SafeStrCopy(sz, sizeof sz, GameText(m_layout.aText[i]));
        m_staLine[i].SetWindowTextA(sz);
    }
}

BOOL CDlgTrainingNotice::OnEvent(int nEvent) {
    if (nEvent == m_nEvent) Refresh();
    return TRUE;
}

LRESULT CDlgTrainingNotice::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SHOWWINDOW) {
        if (wParam)
            Refresh();
        else
            m_dwShowTime = 0;
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}

BOOL CDlgTrainingNotice::Show() {
    // A notice refreshed at 10000 is still drawn at 13000 and hidden at 13001.
    if (m_dwShowTime + SHOW_MS < timeGetTime()) {
        ShowWindow(SW_HIDE);
        return TRUE;
    }
    CJxDialog::Show();
    // The digits come after the dialog's own drawing, so that they lie over the lines.
    DrawNumbers();
    return TRUE;
}

void CDlgTrainingNotice::DrawNumber(int nValue, int nRowId) {
    CKvRichStatic* pRow = Line(nRowId);
    IGameDataSet* pData = GameDataSetQuery();
    CDiZarMgr* pMgr = GetGuiMgr();
    platform::data::IDataAni* pAni =
        pData ? pData->GetDataAni(pMgr ? pMgr->GetControlAniFile() : "ani/Control.Ani", "ErgoMeter", 1, 30000)
              : nullptr;
    if (!pRow || !pAni) return;
    // Y has no default, because 0 is a usable value there: no shift from the top of the row.
    const int nX = NoticeNumber(kNoticeTextX, 60), nY = std::atoi(GameText(kNoticeTextY));
    const int nWidth = NoticeNumber(kNoticeTextWidth, 120), nDigit = NoticeNumber(kNoticeTextDigit, 16);
    RECT rcDialog{}, rcRow{};
    GetWindowRect(&rcDialog);
    pRow->GetWindowRect(&rcRow);
    char szNumber[16];
    // Sixteen bytes hold any 32-bit int, at most 11 characters and the end. The length centres the
    // number: with the defaults, 350 is 3 * 16 = 48 wide and starts (120 - 48) / 2 = 36 into the
    // field, 96 right of the row's left edge.
    const int nLength = std::snprintf(szNumber, sizeof szNumber, "%d", nValue);
    // The sign takes its place in the centring but is not drawn.
    int x = rcDialog.left + nX + (rcRow.left - rcDialog.left) + (nWidth - nLength * nDigit) / 2;
    const int y = rcDialog.top + (rcRow.top - rcDialog.top) + nY;
    for (const char* p = szNumber; *p; ++p) {
        if (*p < '0' || *p > '9') continue;
        // The digit itself is the frame index, so the animation must hold 0 to 9 in that order.
        pAni->Show(*p - '0', x, y, 0, 0);
        x += nDigit;
    }
}

CDlgDamageNotice::CDlgDamageNotice()
    : CDlgTrainingNotice(IDD, EVENT,
                         {3, {IDC_NAME, IDC_HURT, IDC_EXP}, {kNoticeTextHit, kNoticeTextDamage, kNoticeTextExp}}) {}

void CDlgDamageNotice::SetData(const char* pszName, int nHurt, int nExp) {
    SetNameAndExp(pszName, nExp);
    m_nHurt = nHurt;
}

void CDlgDamageNotice::DrawNumbers() {
    DrawNumber(m_nHurt, IDC_HURT);
    DrawNumber(m_nExp, IDC_EXP);
}

// Control 5591 is the name here but the damage in the other notice, so an id has a meaning only
// within its own layout.
CDlgSandbagNotice::CDlgSandbagNotice()
    : CDlgTrainingNotice(IDD, EVENT, {2, {IDC_NAME, IDC_EXP, 0}, {kNoticeTextSandbag, kNoticeTextExp, 0}}) {}

void CDlgSandbagNotice::SetData(const char* pszName, int nExp) { SetNameAndExp(pszName, nExp); }

void CDlgSandbagNotice::DrawNumbers() { DrawNumber(m_nExp, IDC_EXP); }
