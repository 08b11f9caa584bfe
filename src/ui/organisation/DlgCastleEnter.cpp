/*
 * Fills a two-row castle chooser from the castle manager's entry records and sends the request for
 * the row whose button is clicked. Open is the way in: it blanks the rows, stores the list kind
 * and looks up each row's record, and the switch button simply calls it again with the other kind.
 * Enter depends on that stored kind, because it fetches the record anew at click time instead of
 * keeping one from the last fill.
 */
#include "ui/organisation/DlgCastleEnter.h"

#include "social/CastleManager.h"
#include "ui/organisation/CastleWindowKit.h"

namespace {

constexpr DWORD kTextOwnCastles = 160830, kTextPartnerCastles = 160831;
constexpr char kSkinToPartner[] = "alc_but_jrblcb", kSkinToOwn[] = "alc_but_jrzjcb";

// The entry records are keyed by the list kind and the index in it.
bool FindCastle(int nKind, int nIndex, CCastleManager::CEntryRecord& out) {
    return GetCastleManager()->FindEntryRecord(nKind, nIndex, out) != FALSE;
}

}  // namespace

// The three tables run in parallel, one index per row: row 1 is name 2629, level 2573 and button
// 2610.
const int CDlgCastleEnter::s_aName[ROWS] = {2628, 2629};
const int CDlgCastleEnter::s_aLevel[ROWS] = {2572, 2573};
const int CDlgCastleEnter::s_aEnter[ROWS] = {2608, 2610};

void CDlgCastleEnter::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TITLE, m_staTitle);
    for (int i = 0; i < ROWS; ++i) {
        DDX_Control(pDX, s_aName[i], m_staName[i]);
        DDX_Control(pDX, s_aLevel[i], m_staLevel[i]);
        DDX_Control(pDX, s_aEnter[i], m_btnEnter[i]);
    }
    DDX_Control(pDX, IDC_SWITCH, m_btnSwitch);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
    DDX_Control(pDX, IDC_CANCEL, m_btnCancel);
    DDX_Control(pDX, IDC_HELP, m_btnHelp);
}

BOOL CDlgCastleEnter::OnInitDialog() {
    CKvDialog::OnInitDialog();
    AddCtrl(&m_staTitle);
    for (int i = 0; i < ROWS; ++i) {
        AddCtrl(&m_staName[i]);
        AddCtrl(&m_staLevel[i]);
        AddCtrl(&m_btnEnter[i]);
    }
    for (CJxCtrl* p : {static_cast<CJxCtrl*>(&m_btnSwitch), static_cast<CJxCtrl*>(&m_btnClose),
                       static_cast<CJxCtrl*>(&m_btnCancel), static_cast<CJxCtrl*>(&m_btnHelp)})
        AddCtrl(p);
    Clear();
    return TRUE;
}

void CDlgCastleEnter::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_CLOSE, [this] { ShowWindow(SW_HIDE); });
    PushMsgMap(WM_COMMAND, IDC_CANCEL, [this] { ShowWindow(SW_HIDE); });
    PushMsgMap(WM_COMMAND, IDC_SWITCH, [this] { Open(m_nKind == 0 ? 1 : 0); });
    for (int i = 0; i < ROWS; ++i) PushMsgMap(WM_COMMAND, s_aEnter[i], [this, i] { Enter(i); });
}

void CDlgCastleEnter::Clear() {
    m_staTitle.SetWindowTextA("");
    for (int i = 0; i < ROWS; ++i) {
        m_staName[i].SetWindowTextA("");
        m_staLevel[i].SetWindowTextA("");
        m_btnEnter[i].ShowWindow(SW_HIDE);
    }
    m_btnSwitch.ShowWindow(SW_HIDE);
}

// A row without a record is skipped and stays as Clear left it, blank and with no enter button, so
// Clear has to run first.
void CDlgCastleEnter::Open(int nKind) {
    Clear();
    m_nKind = nKind;
    m_staTitle.SetWindowTextA(GameText(nKind == 0 ? kTextOwnCastles : kTextPartnerCastles));
    CCastleManager::CEntryRecord record;
    for (int i = 0; i < ROWS; ++i) {
        if (!FindCastle(nKind, i, record)) continue;
        m_staName[i].SetWindowTextA(record.strName.c_str());
        m_staLevel[i].SetWindowTextA(castlewnd::Text(castlewnd::kTextLevel, {record.nValue}).c_str());
        m_btnEnter[i].ShowWindow(SW_SHOW);
    }
    // Index 0 of the other kind is enough to tell whether that list has anything to switch to.
    if (FindCastle(nKind == 0 ? 1 : 0, 0, record)) {
        m_btnSwitch.SetBackGroundAni(nKind == 0 ? kSkinToPartner : kSkinToOwn);
        m_btnSwitch.ShowWindow(SW_SHOW);
    }
}

void CDlgCastleEnter::Enter(int nIndex) {
    CCastleManager::CEntryRecord record;
    // The record may be gone since the row was filled; then nothing is sent and the dialog stays
    // open.
    if (!FindCastle(m_nKind, nIndex, record)) return;
    GetCastleManager()->SendCastleAction15(record.id);
    ShowWindow(SW_HIDE);
}
