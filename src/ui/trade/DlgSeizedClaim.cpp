/*
 * Shows one page of detained records in a grid and lets the hero claim one of them. The records
 * belong to the detained manager: Requery asks it for the current page, Fill draws what it holds,
 * and Claim sends the redeem request for one record. The page object keeps the position, and the
 * previous and next buttons query again only when it really moved.
 */
#include "ui/trade/DlgSeizedClaim.h"

#include <algorithm>

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "items/DetainedManager.h"
#include "items/Item.h"

CDlgSeizedClaim::CDlgSeizedClaim(CJxBaseWindow* pParent) : CKvDialog(IDD, pParent) {}

void CDlgSeizedClaim::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, 3249, m_staHint);
    DDX_Control(pDX, 3252, m_staPage);
    DDX_Control(pDX, 3251, m_btnPrevious);
    DDX_Control(pDX, 3253, m_btnNext);
    DDX_Control(pDX, 3250, m_grid);
    DDX_Control(pDX, 3260, m_btnClose);
    DDX_Control(pDX, 3259, m_imgTitle);
}

void CDlgSeizedClaim::PreSetParam() {
    CKvDialog::PreSetParam();
    m_grid.PreSetParam(4, 3, GRID_CODE);
}

void CDlgSeizedClaim::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, 3251, &CDlgSeizedClaim::OnPrevious);
    PushMsgMap(WM_COMMAND, 3253, &CDlgSeizedClaim::OnNext);
    PushMsgMap(WM_COMMAND, 3260, &CDlgSeizedClaim::OnClose);
}

BOOL CDlgSeizedClaim::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (CJxCtrl* pCtrl : std::initializer_list<CJxCtrl*>{&m_imgTitle, &m_staHint, &m_grid, &m_staPage, &m_btnPrevious,
                                                         &m_btnNext, &m_btnClose})
        AddCtrl(pCtrl);
    m_page.Reset();
    m_staPage.SetWindowTextA(m_page.Text().c_str());
    m_staHint.SetWindowTextA(GameText(220006));
    m_grid.RemoveItem(0, 0, TRUE);
    return TRUE;
}

void CDlgSeizedClaim::Fill() {
    m_grid.RemoveItem(0, 0, TRUE);
    CDetainedManager* pStore = GetDetainedManager();
    const int nRecords = pStore->GetRowAmount(LIST_KIND);
    const DWORD dwTotal = pStore->GetSecondCounter();
    // With no records or a total of 0 the grid stays empty and the page text is left as it was.
    if (nRecords == 0 || dwTotal == 0) return;
    m_page.SetTotal(dwTotal, PAGE_SIZE);
    m_staPage.SetWindowTextA(m_page.Text().c_str());
    CHero& hero = g_objHero;
    for (int i = 0; i < std::min(nRecords, static_cast<int>(PAGE_SIZE)); ++i) {
        const DetainedRecord* pRecord = pStore->GetRecord(LIST_KIND, i);
        // A record without an item is skipped but keeps its place, because the cell is worked out
        // from i.
        if (!pRecord || !pRecord->pItem) continue;
        DWORD idType = pRecord->pItem->GetTypeID();
        if (pRecord->dwKind == DetainedRecord::KIND_RANSOM) {
            // A ransom stands for the hero's own item of that id, while the hero has it.
            const CItem* pOwn = hero.FindItem(pRecord->pItem->GetID(), true);
            // Type 0 marks a ransom whose item the hero no longer has.
            idType = pOwn ? pOwn->GetTypeID() : 0;
        }
        // Four cells to a row: record 5 lands in row 1, column 1. The cell also carries i, the
        // index by which Claim looks a record up.
        const int nCell = m_grid.AddItem(i / 4, i % 4, idType, static_cast<DWORD>(i), CELL_KIND, FALSE);
        SetCellRim(m_grid, nCell, *pRecord);
    }
}

void CDlgSeizedClaim::Requery() {
    m_grid.RemoveItem(0, 0, TRUE);
    GetDetainedManager()->Query(LIST_KIND, PAGE_SIZE, static_cast<DWORD>(m_page.GetPage()));
}

void CDlgSeizedClaim::Claim(int nIndex) {
    CHero& hero = g_objHero;
    // A full package stops the claim before anything is sent; the player gets message 190030
    // instead.
    if (hero.GetPackageAmount(0) >= CHero::GetPackageCapacity(0)) {
        PostCmd(1197, 190030);
        return;
    }
    // The list can change between drawing and claiming, so the record is looked up again and a
    // missing one sends nothing.
    if (const DetainedRecord* pRecord = GetDetainedManager()->GetRecord(LIST_KIND, nIndex))
        GetDetainedManager()->SendRedeem(1, pRecord->idRecord);
}

void CDlgSeizedClaim::OnPrevious() {
    // At the first page nothing moves, so neither the text nor the grid is touched and no query
    // goes out.
    if (!m_page.Previous()) return;
    m_staPage.SetWindowTextA(m_page.Text().c_str());
    Requery();
}

void CDlgSeizedClaim::OnNext() {
    if (!m_page.Next()) return;
    m_staPage.SetWindowTextA(m_page.Text().c_str());
    Requery();
}
