/*
 * Shows the head of the nobility ranking in five rows, in the order the nobility manager holds it;
 * nothing is sorted here. FillTop clears the rows through ClearTop and then writes one row per
 * record. ClearTop acts only on a visible window, so the window has to be shown before FillTop for
 * old rows to be wiped.
 */
#include "ui/relations/DlgTopPositions.h"

#include <string>

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "platform/data/RoleDataRecords.h"
#include "platform/ui/Messages.h"
#include "social/NobilityManager.h"
#include "ui/relations/NobleDonationArea.h"
#include "ui/relations/RelationCardFields.h"

// The same index in these four tables means the same row. The ids do not run on evenly (1478 is
// followed by 1392), so they cannot be counted up from the first.
const int CDlgTopPositions::s_aPlace[ROWS] = {2361, 1461, 1462, 1463, 1464};
const int CDlgTopPositions::s_aPicture[ROWS] = {3050, 3051, 3052, 3053, 3054};
const int CDlgTopPositions::s_aName[ROWS] = {1476, 1477, 1478, 1392, 1393};
const int CDlgTopPositions::s_aAmount[ROWS] = {3236, 3235, 3234, 3232, 3233};

void CDlgTopPositions::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    for (int i = 0; i < ROWS; ++i) {
        DDX_Control(pDX, s_aPlace[i], m_staPlace[i]);
        DDX_Control(pDX, s_aPicture[i], m_imgRank[i]);
        DDX_Control(pDX, s_aName[i], m_staName[i]);
        DDX_Control(pDX, s_aAmount[i], m_staAmount[i]);
    }
    DDX_Control(pDX, IDC_MORE, m_btnMore);
}

void CDlgTopPositions::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_MORE, [this] {
        PostCmd(501, 0);
        ShowWindow(SW_HIDE);
    });
}

BOOL CDlgTopPositions::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (int i = 0; i < ROWS; ++i) {
        AddTextCtrl(*this, m_staPlace[i]);
        AddCtrl(&m_imgRank[i], TRUE);
        AddTextCtrl(*this, m_staName[i]);
        AddTextCtrl(*this, m_staAmount[i]);
    }
    AddCtrl(&m_btnMore, TRUE);
    return TRUE;
}

void CDlgTopPositions::ClearTop() {
    if (!IsWindowVisible()) return;
    for (int i = 0; i < ROWS; ++i) {
        m_staPlace[i].SetWindowTextA("");
        m_staName[i].SetWindowTextA("");
        m_staAmount[i].SetWindowTextA("");
        m_imgRank[i].SetIcon("", 0, 0, 0, 0);
    }
    m_btnMore.ShowWindow(SW_HIDE);
}

void CDlgTopPositions::FillTop() {
    ClearTop();
    const CNobilityManager& mgr = *GetNobilityManager();
    // Ends at the shorter of the two: a ranking of three records fills three rows.
    for (int i = 0; i < ROWS && i < mgr.GetRankAmount(); ++i) {
        const CNobilityManager::CRankRecord* pRecord = mgr.GetRankRecord(i);
        if (!pRecord) break;
        char szPlace[16];
        FormatGameText(szPlace, sizeof szPlace, "%d", {i + 1});
        m_staPlace[i].SetWindowTextA(szPlace);
        m_staName[i].SetWindowTextA(pRecord->szName);
        const platform::data::CNobilityInfo* pRank = FindNobilityRecord(pRecord->usValue);
        // Without a record for the rank value the row keeps its place and name but gets no picture
        // and no amount.
        if (!pRank) continue;
        m_imgRank[i].SetIcon(pRank->strInsignia.c_str(), 0, 0, 0, 0);
        // The total comes as two 32-bit halves, the low one first: low 5 and high 1 give
        // 4294967301. The high half is widened before the shift, since shifting a 32-bit value by
        // 32 is undefined.
        const I64 nTotal = static_cast<I64>(static_cast<UI64>(pRecord->dwValue[1]) << 32 | pRecord->dwValue[0]);
        m_staAmount[i].SetWindowTextA((std::string(GameText(190055)) + noble::Thousands(nTotal)).c_str());
    }
    // ClearTop has hidden the button; it returns only from the sixth record on, as five fit on the
    // board.
    if (mgr.GetRankAmount() > ROWS) m_btnMore.ShowWindow(SW_SHOW);
}
