/*
 * Draws three tower bars with their lines and keeps the leader caption, the repair marks and the
 * buttons in step with the war data. When the window is enabled, WindowProc loads the shown
 * durabilities and calls Refresh, which fills the texts and the current values in m_aTower.
 * ShowDialog paints from that array and then passes each entry to AnimateBar. SetState chooses the
 * strip's place, posts it as a command and moves the leader button to match.
 */
#include "ui/organisation/DlgCorpsWarTowerBar.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "platform/ui/Input.h"
#include "views/CorpsWarManager.h"

namespace {

using corpswar::TOWERS;

constexpr DWORD kCmdPlaceTowerBar = 880;
constexpr DWORD kCmdOpenTowerFund = 881;
constexpr DWORD kTextBarPlace1 = 300011, kTextBarPlace2 = 300012, kTextLeaders = 300013;
constexpr DWORD kTextPinch = 300104, kTextSpread = 300105;
constexpr DWORD kTextLeaderLine = 300101;  // to 300103
constexpr const char* kBarRepairMark = "needrepair_800";
constexpr DWORD kBarWhite = 0xFFFFFF;

// The buffer starts as an empty string, so a formatter that writes nothing yields an empty result.
// The text is copied out, since the buffer ends with the call.
std::string BarText(DWORD idText, std::initializer_list<GameTextArg> args) {
    char szText[1024] = "";
    FormatGameText(szText, sizeof szText, GameText(idText), args);
    return szText;
}

// The first record of record table 0..2; the manager keeps no nameless
// record, so an entry without a name is none.
const CCorpsWarManager::CEntry* FirstRecord(int nTable) {
    // A table number other than 0 or 1 reads the third table. Callers get null both for a missing
    // and for a nameless entry, so one test is enough for them.
    CCorpsWarManager* pWar = GetCorpsWarManager();
    const CCorpsWarManager::CEntry* pEntry =
        nTable == 0 ? pWar->GetTower1Entry(0) : nTable == 1 ? pWar->GetTower2Entry(0) : pWar->GetTower3Entry(0);
    return pEntry && !pEntry->strName.empty() ? pEntry : nullptr;
}

// A child's rectangle in its dialog.
RECT PlaceIn(const CWnd& dlg, const CWnd& child) {
    // Subtracting the dialog's corner turns screen coordinates into offsets that hold wherever the
    // strip stands: a dialog at left 300 and a child at left 320 give 20.
    RECT rcDlg{0, 0, 0, 0}, rc{0, 0, 0, 0};
    dlg.GetWindowRect(&rcDlg);
    child.GetWindowRect(&rc);
    return RECT{rc.left - rcDlg.left, rc.top - rcDlg.top, rc.right - rcDlg.left, rc.bottom - rcDlg.top};
}

// Expects screen coordinates, as GetCursorPos gives them. The right and bottom edges are outside:
// a rectangle from 10 to 20 is hit from 10 to 19, so two that touch can't both claim the cursor.
bool CursorInside(const RECT& rc) {
    POINT pt{0, 0};
    GetCursorPos(&pt);
    return pt.x >= rc.left && pt.x < rc.right && pt.y >= rc.top && pt.y < rc.bottom;
}

RECT ScreenRect(const CWnd& wnd) {
    RECT rc{0, 0, 0, 0};
    wnd.GetWindowRect(&rc);
    return rc;
}

}  // namespace

void CDlgCorpsWarTowerBar::DoDataExchange(CDataExchange* pDX) {
    CMyDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_LEADER, m_btnLeader);
    DDX_Control(pDX, IDC_SWITCH, m_btnSwitch);
    DDX_Control(pDX, IDC_REPAIR, m_btnRepair);
    // Tower n's controls have the base id plus n, so each group of ids must stay consecutive; the
    // third shown bar is 1523 + 2 = 1525.
    for (int n = 0; n < TOWERS; ++n) {
        DDX_Control(pDX, IDC_SHOWN_BAR + n, m_barShown[n]);
        DDX_Control(pDX, IDC_VALUE_BAR + n, m_barValue[n]);
        DDX_Control(pDX, IDC_LINE + n, m_staLine[n]);
        DDX_Control(pDX, IDC_SLOT + n, m_imgSlot[n]);
    }
}

BOOL CDlgCorpsWarTowerBar::OnInitDialog() {
    CMyDialog::OnInitDialog();
    RECT rc{0, 0, 0, 0};
    GetWindowRect(&rc);
    m_btnLeader.SetSkin(rc.left, rc.top, "CorpsW_SecretBtn", "NULL", 0);
    m_btnSwitch.SetSkin(rc.left, rc.top, "CorpsW_PinchBtn", "NULL", 0);
    m_btnRepair.SetSkin(rc.left, rc.top, "CorpsW_RepairBtn", "NULL", 0);
    for (int n = 0; n < TOWERS; ++n) {
        m_barShown[n].SetSkin(rc.left, rc.top, "CorpsW_lmM", 0, 100, CMyProgress::STYLE_HORIZONTAL, FALSE, 0, 0);
        m_barValue[n].SetSkin(rc.left, rc.top, "CorpsW_PlanPicM", 0, 100, CMyProgress::STYLE_HORIZONTAL, FALSE, 0, 0);
        m_staLine[n].SetSkin(rc.left, rc.top, 0, "", "NULL", 0);
        m_imgSlot[n].SetSkin(rc.left, rc.top, "CorpsW_PlanSlotPicM", 0, 0, "NULL");
    }
    // Stays disabled until UpdateRepairMarks finds a tower that needs the mark.
    m_btnRepair.EnableWindow(FALSE);
    return TRUE;
}

BOOL CDlgCorpsWarTowerBar::OnCommand(WPARAM wParam, LPARAM lParam) {
    // The high word is the notification code, and 0 is a plain click. Other notifications and ids
    // go on to the base class.
    if ((wParam >> 16) == 0) {
        switch (wParam & 0xFFFF) {
        case IDC_SWITCH: OnSwitch(); return TRUE;
        case IDC_REPAIR: OnRepair(); return TRUE;
        default: break;
        }
    }
    return CMyDialog::OnCommand(wParam, lParam);
}

LRESULT CDlgCorpsWarTowerBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_ENABLE) {
        // The shown durability is loaded straight from the war data, so the bar starts at the
        // present value and not at one left from an earlier showing. The repair button is switched
        // off first; Refresh may switch it on again at its end.
        if (wParam) {
            m_btnRepair.EnableWindow(FALSE);
            for (int n = 0; n < TOWERS; ++n) corpswar::GetDurability(n, m_aTower[n].dwShown, m_aTower[n].dwMax);
            Refresh();
        } else {
            for (int n = 0; n < TOWERS; ++n) {
                m_aTower[n].effects.Clear();
                m_barShown[n].DelEffect("");
            }
        }
    }
    return CMyDialog::WindowProc(message, wParam, lParam);
}

std::string CDlgCorpsWarTowerBar::GetLeaderCaption() const { return m_btnLeader.GetWindowText(); }

// Writes dwValue and dwMax but leaves dwShown alone, so a change in durability remains as a
// difference between the two bars.
void CDlgCorpsWarTowerBar::Refresh() {
    for (CMyRichStatic& line : m_staLine) line.SetWindowText("", 0, 0);
    // Zeroed buffers let a table without a record put an empty name into the caption. A name over
    // 127 bytes is cut.
    char aszName[TOWERS][128] = {};
    for (int n = 0; n < TOWERS; ++n) {
        if (const CCorpsWarManager::CEntry* pEntry = FirstRecord(n))
            std::snprintf(aszName[n], sizeof aszName[n], "%s", pEntry->strName.c_str());
    }
    m_btnLeader.SetCaption(BarText(kTextLeaders, {aszName[0], aszName[1], aszName[2]}).c_str(), kBarWhite);
    PlaceLeaderButton();
    for (int n = 0; n < TOWERS; ++n) {
        DWORD dwValue = 0, dwMax = 0;
        corpswar::GetDurability(n, dwValue, dwMax);
        m_staLine[n].SetWindowText(corpswar::TowerLine(n, dwValue, dwMax).c_str(), 0, 0);
        m_aTower[n].dwValue = dwValue;
        m_aTower[n].dwMax = dwMax;
    }
    // Must follow the loop, because the test for the mark reads the durabilities just stored.
    UpdateRepairMarks();
}

// The place comes from a text holding two numbers: "120 8" gives x 120 and y 8. If either number
// can't be read, both fall back to 0 so that no half-read place is used; state 0 also gives 0, 0.
void CDlgCorpsWarTowerBar::PlaceLeaderButton() {
    int x = 0, y = 0;
    if (m_nState == 1 || m_nState == 2) {
        if (std::sscanf(GameText(m_nState == 1 ? kTextBarPlace1 : kTextBarPlace2), "%d %d", &x, &y) != 2) x = y = 0;
    }
    if (m_btnLeader.GetSafeHwnd()) m_btnLeader.SetPosition(x, y);
}

// Goes through each tower without stopping at the first marked one, since marks that no longer
// apply have to be taken off too. One marked tower is enough to enable the repair button.
void CDlgCorpsWarTowerBar::UpdateRepairMarks() {
    bool bAny = false;
    for (int n = 0; n < TOWERS; ++n) {
        m_bMark[n] = corpswar::NeedsRepairMark(n, m_aTower[n]) ? TRUE : FALSE;
        if (m_bMark[n]) {
            m_barShown[n].AddEffect(kBarRepairMark);
            bAny = true;
        } else {
            m_barShown[n].DelEffect(kBarRepairMark);
        }
    }
    if (m_btnRepair.GetSafeHwnd()) m_btnRepair.EnableWindow(bAny ? TRUE : FALSE);
}

// State 0 leaves the switch's picture and caption as they were. A value outside 0 to 2 posts
// nothing and just places the leader button again for the old state.
void CDlgCorpsWarTowerBar::SetState(int nState) {
    if (nState == 2) {
        m_nState = 2;
        m_btnSwitch.SetAniName("CorpsW_PinchBtn");
        m_btnSwitch.SetCaption(GameText(kTextPinch), kBarWhite);
        PostCmd(kCmdPlaceTowerBar, 2);
    } else if (nState == 1) {
        m_nState = 1;
        m_btnSwitch.SetAniName("CorpsW_SpreadBtn");
        m_btnSwitch.SetCaption(GameText(kTextSpread), kBarWhite);
        PostCmd(kCmdPlaceTowerBar, 1);
    } else if (nState == 0) {
        m_nState = 0;
        PostCmd(kCmdPlaceTowerBar, 0);
    }
    // Reads m_nState, so it has to come after the assignment above.
    PlaceLeaderButton();
}

// Swaps places 1 and 2; in state 0 a click does nothing.
void CDlgCorpsWarTowerBar::OnSwitch() {
    if (m_nState == 1)
        SetState(2);
    else if (m_nState == 2)
        SetState(1);
}

void CDlgCorpsWarTowerBar::OnRepair() { PostCmd(kCmdOpenTowerFund, 0); }

void CDlgCorpsWarTowerBar::ShowLeaderLine(int x, int y) {
    std::vector<corpswar::TipEntry> vecEntry;
    // The text id follows the table number: table 2 uses 300101 + 2 = 300103. A table without a
    // record adds no line.
    auto add = [&](int nTable) {
        if (const CCorpsWarManager::CEntry* pEntry = FirstRecord(nTable))
            vecEntry.push_back({BarText(kTextLeaderLine + static_cast<DWORD>(nTable),
                                        {pEntry->strName.c_str(), static_cast<unsigned>(pEntry->nValue)}),
                                kBarWhite});
    };
    add(0);
    const RECT rcFirst = PlaceIn(*this, m_barShown[0]);
    const RECT rcLast = PlaceIn(*this, m_barShown[TOWERS - 1]);
    const RECT rcDlg = ScreenRect(*this);
    // A band 25 high directly under the bars, in screen coordinates: with the last bar ending at
    // 30 it covers 30 to 54. While the cursor is there, the tip grows from one line to three,
    // hence 75 for the height.
    const RECT rcBelow{rcDlg.left + rcFirst.left, rcDlg.top + rcLast.bottom, rcDlg.left + rcLast.right,
                       rcDlg.top + rcLast.bottom + 25};
    int nHeight = 25;
    if (CursorInside(rcBelow)) {
        add(1);
        add(2);
        nHeight = 75;
    }
    corpswar::DrawTip(vecEntry, x + rcFirst.left, y + rcFirst.top + 14, 1, 540, nHeight, "DialogNorMsg", 10, 7, 188);
}

void CDlgCorpsWarTowerBar::ShowDialog() {
    CMyDialog::ShowDialog();
    if (!IsOpen() || !GetSafeHwnd()) return;
    const POINT pt = GetDrawPos();
    ShowLeaderLine(pt.x, pt.y);
    for (CMyImageButton& slot : m_imgSlot) slot.Show(pt.x, pt.y);
    // The value bars are painted before the shown bars, so the latter lie on top where they
    // overlap.
    for (int n = 0; n < TOWERS; ++n)
        m_barValue[n].Show(pt.x, pt.y, corpswar::BarPosition(m_aTower[n].dwValue, m_aTower[n].dwMax), 0, 255, FALSE);
    for (int n = 0; n < TOWERS; ++n)
        m_barShown[n].Show(pt.x, pt.y, corpswar::BarPosition(m_aTower[n].dwShown, m_aTower[n].dwMax), 0, 255, FALSE);
    for (CMyRichStatic& line : m_staLine) line.Show(pt.x, pt.y);
    // One tip covers the whole tower array, so the loop stops at the first bar under the cursor.
    for (const CMyProgress& bar : m_barShown) {
        if (!CursorInside(ScreenRect(bar))) continue;
        std::vector<corpswar::TipEntry> vecEntry;
        int nHeight = 0;
        corpswar::BuildTowerTip(m_aTower, vecEntry, nHeight);
        const RECT rcFirst = PlaceIn(*this, m_barShown[0]);
        corpswar::DrawTip(vecEntry, pt.x + rcFirst.left, pt.y + rcFirst.top + 20, TOWERS, 540, nHeight,
                          "DialogNorMsg", 10, 7, 188);
        break;
    }
    if (m_btnRepair.IsWindowEnabled()) m_btnRepair.Show(pt.x, pt.y);
    m_btnLeader.Show(pt.x, pt.y);
    m_btnSwitch.Show(pt.x, pt.y);
    // Runs after the painting, so a step made here is first seen at the next call.
    for (int n = 0; n < TOWERS; ++n) corpswar::AnimateBar(m_aTower[n], ScreenRect(m_barShown[n]));
    for (int n = 0; n < TOWERS; ++n) {
        // Above half of the maximum the bar has one picture, at half or below the other: with a
        // maximum of 1001 the half is 500, so 501 and 500 differ. Halving the maximum instead of
        // doubling the shown value avoids overflow. The name is compared first so that an
        // unchanged picture isn't set again.
        const char* pszPicture = m_aTower[n].dwMax / 2 < m_aTower[n].dwShown ? "CorpsW_lmM" : "CorpsW_hxM";
        if (std::strcmp(m_barShown[n].GetAniName(), pszPicture) != 0) m_barShown[n].SetAniName(pszPicture);
    }
}
