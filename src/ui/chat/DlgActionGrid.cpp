/*
 * Draws the client action table as a grid of animated icons and plays the one that is clicked.
 * OnInitDialog copies the grid layout once. The mouse handlers turn a point into a 1-based number
 * through CellAt and keep it in m_nSelected, which Show reads for the text box and Perform for the
 * action. Perform asks CanPerform first, then posts the command of the action's kind and starts
 * the action. Refusals that go through Refuse are posted as command 1197 with a text id.
 */
#include "ui/chat/DlgActionGrid.h"

#include <cstdlib>

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "chat/ChatMsgManager.h"
#include "chat/NormalMsgBox.h"
#include "creatures/PairActionManager.h"
#include "hero/Hero.h"
#include "platform/core/Clock.h"
#include "platform/data/ClientData.h"
#include "platform/data/GameDataSet.h"
#include "platform/ui/Messages.h"
#include "shell/MyShellDlg.h"

namespace {

const platform::data::CClientActionTable* ActionTable() {
    IClientDataMgr* pData = QueryClientDataMgr();
    return pData ? pData->QueryInfo58() : nullptr;
}

void Refuse(DWORD idText) { PostCmd(1197, idText); }

// The commands posted before an action of a kind is played.
DWORD KindCommand(DWORD dwKind) {
    // Zero means the kind has no command; Perform then plays the action without posting one.
    switch (dwKind) {
    case 1: return 802;
    case 2: return 801;
    case 4: return 810;
    case 5: return 803;
    case 6: return 804;
    default: return 0;
    }
}

}  // namespace

BOOL CDlgActionGrid::OnInitDialog() {
    CKvDialog::OnInitDialog();
    if (const platform::data::CClientActionTable* pTable = ActionTable()) {
        const platform::data::CClientActionLayout& layout = pTable->GetLayout();
        m_nCount = layout.nCount;
        m_nColumns = layout.nColumns;
        m_nGridX = layout.nGridX;
        m_nGridY = layout.nGridY;
        m_nValue5 = layout.nValue5;
        m_nValue6 = layout.nValue6;
        m_nCellWidth = layout.nCellWidth;
        m_nCellHeight = layout.nCellHeight;
    }
    // Set even when the table is not there. The counts then stay zero, and the column checks in
    // GetRows, CellAt and Show keep them from being used as divisors.
    m_bLayoutLoaded = TRUE;
    return TRUE;
}

int CDlgActionGrid::GetRows() const {
    if (m_nColumns <= 0) return 0;
    // Rounds up so that a part-filled last row counts: 10 actions in 4 columns give 10 / 4 = 2 and
    // 1 more, 3 rows.
    return m_nCount / m_nColumns + (m_nCount % m_nColumns ? 1 : 0);
}

int CDlgActionGrid::CellAt(POINT pt) const {
    if (m_nColumns <= 0 || m_nCellWidth <= 0 || m_nCellHeight <= 0) return -1;
    // The border lines themselves are outside the grid. With the grid at 10,20, cells of 40 by 40,
    // 4 columns and 10 actions, the point 95,65 falls in column 85 / 40 = 2 and row 45 / 40 = 1,
    // which gives 1 * 4 + 2 + 1 = 7.
    if (pt.x <= m_nGridX || pt.x >= m_nGridX + m_nColumns * m_nCellWidth) return -1;
    if (pt.y <= m_nGridY || pt.y >= m_nGridY + GetRows() * m_nCellHeight) return -1;
    const int nColumn = (pt.x - m_nGridX) / m_nCellWidth;
    const int nRow = (pt.y - m_nGridY) / m_nCellHeight;
    if (nColumn >= m_nColumns || nRow > m_nCount / m_nColumns) return -1;
    return nRow * m_nColumns + nColumn + 1;
}

void CDlgActionGrid::OnMouseMove(UINT nFlags, POINT pt) {
    POINT ptClient = pt;
    ScreenToClient(&ptClient);
    m_nSelected = CellAt(ptClient);
    CKvDialog::OnMouseMove(nFlags, pt);
}

void CDlgActionGrid::OnLButtonDown(UINT nFlags, POINT pt) {
    POINT ptClient = pt;
    ScreenToClient(&ptClient);
    // Worked out again from the click itself, so Perform does not depend on an earlier mouse move.
    m_nSelected = CellAt(ptClient);
    CHero& hero = g_objHero;
    if (!hero.IsInConfirmEvent() && !hero.IsAutoBusy()) Perform();
    CKvDialog::OnLButtonDown(nFlags, pt);
}

BOOL CDlgActionGrid::CanPerform(int nKind) {
    CHero& hero = g_objHero;
    // A state refuses the kind with its own text of that kind; while a pair
    // action holds the hero its text is of the pair's kind.
    CPairActionManager* pPair = GetPairActionManager();
    int nBase = 0, nTextKind = nKind;
    if (hero.TestStatusBit(65) || hero.TestStatusBit(66)) {
        nBase = 220135;
    } else if (pPair->IsHeld()) {
        nBase = 220140;
        nTextKind = pPair->GetKind();
    } else if (hero.TestStatusBit(118)) {
        nBase = 220145;
    }
    // Once one of these states is found the answer is settled here, either way; the tests further
    // down are reached only when none of them holds.
    if (nBase) {
        const DWORD idRefusal = static_cast<DWORD>(CPairActionManager::GetKindTextId(nBase, nTextKind));
        IGameDataSet* pSet = GameDataSetQuery();
        const char* pszText = pSet ? pSet->GetStr(idRefusal) : nullptr;
        // A state without its own refusal allows the action.
        if (!pszText || !pszText[0] || strcasecmp(pszText, "null") == 0) return TRUE;
        Refuse(idRefusal);
        return FALSE;
    }
    // Refuse returns nothing, so the comma operator supplies the FALSE.
    if (hero.IsBusyB() || hero.TestStatusBit(126)) return Refuse(161772), FALSE;
    if (hero.TestStatusBit(31)) return Refuse(290217), FALSE;
    if (hero.TestStatusBit(40)) return Refuse(300327), FALSE;
    return TRUE;
}

void CDlgActionGrid::Perform() {
    CHero& hero = g_objHero;
    if (hero.GetHolySpiritType() == 1) return Refuse(220323);
    if (hero.TestStatusBit(120)) {
        g_objChatMsgManager.AddRefusalById(290451);
        return;
    }
    if (m_nSelected < 0) return;
    const platform::data::CClientActionTable* pTable = ActionTable();
    const platform::data::CClientActionInfo* pInfo = pTable ? pTable->GetAction(m_nSelected) : nullptr;
    if (!pInfo || !CanPerform(static_cast<int>(pInfo->GetKind()))) return;
    if (const DWORD dwCmd = KindCommand(pInfo->GetKind())) PostCmd(dwCmd, 0);
    hero.PlayAction(static_cast<int>(pInfo->GetActionId()), nullptr);
}

BOOL CDlgActionGrid::Show() {
    if (!IsWindowVisible() || !m_bLayoutLoaded) return FALSE;
    const platform::data::CClientActionTable* pTable = ActionTable();
    IGameDataSet* pSet = GameDataSetQuery();
    RECT rc{0, 0, 0, 0};
    GetWindowRect(&rc);
    if (pTable && pSet && m_nColumns > 0) {
        const DWORD dwNow = timeGetTime();
        // When the count divides evenly this runs one row too far; the test against m_nCount skips
        // those cells.
        for (int i = 0; i <= m_nCount / m_nColumns; ++i) {
            for (int j = 0; j < m_nColumns; ++j) {
                const platform::data::CClientActionInfo* pInfo = pTable->GetAction(i * m_nColumns + j + 1);
                if (!pInfo || i * m_nColumns + j >= m_nCount) continue;
                platform::data::IDataAni* pAni = pSet->GetDataAni(g_szControlAni, pInfo->strIcon.c_str(), 1, 30000);
                if (!pAni) continue;
                const int nFrames = pAni->GetFrameAmount();
                // A frame lasts 300 ms, counted from the moment the window was shown: after 1500
                // ms an icon of 4 frames is at 5 % 4 = 1. The test for no frames also prevents a
                // modulo by zero.
                const int nFrame =
                    m_dwShownTime == 0 || nFrames <= 0 ? 0 : static_cast<int>(((dwNow - m_dwShownTime) / 300) % nFrames);
                pAni->Show(nFrame, rc.left + m_nGridX + j * m_nCellWidth, rc.top + m_nGridY + i * m_nCellHeight, 255, 0);
            }
        }
        const platform::data::CClientActionInfo* pSelected = m_nSelected > 0 ? pTable->GetAction(m_nSelected) : nullptr;
        if (pSelected && !pSelected->strText.empty()) {
            // Back to a 0-based index: selection 7 in 4 columns is index 6, column 2 of row 1. The
            // two game texts hold pixel offsets written as numbers.
            const int nIndex = m_nSelected - 1;
            const int x = rc.left + m_nGridX + (nIndex % m_nColumns) * m_nCellWidth + std::atoi(GameText(340211));
            const int y = rc.top + m_nGridY + (nIndex / m_nColumns) * m_nCellHeight + std::atoi(GameText(340212));
            ShowNormalMsgBox(pSelected->strText.c_str(), x, y, static_cast<int>(pSelected->strText.size()) * 2 + 2,
                             0xffffff, 0);
        }
    }
    return CKvDialog::Show();
}

LRESULT CDlgActionGrid::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SHOWWINDOW) m_dwShownTime = wParam ? timeGetTime() : 0;
    return CKvDialog::WindowProc(message, wParam, lParam);
}
