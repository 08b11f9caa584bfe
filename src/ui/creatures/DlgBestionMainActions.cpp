// What the bestion main window's buttons do to a bestion: call out and
// recall, join and part, ride, evolve, rename, discard, forget a skill, and
// hand it to the windows that trade, deposit, compare or register it.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "base/GameTextFormat.h"
#include "base/LevelData.h"
#include "base/PostCmd.h"
#include "base/SharedHelpers.h"
#include "chat/ChatMsgManager.h"
#include "creatures/CounsellorManager.h"
#include "creatures/Pet.h"
#include "creatures/PairActionManager.h"
#include "creatures/XiuzhenManager.h"
#include "hero/Hero.h"
#include "hero/KeyedDataMgr.h"
#include "items/Distil.h"
#include "items/Item.h"
#include "platform/ui/Messages.h"
#include "ui/creatures/BestionBarValues.h"
#include "ui/creatures/BestionValues.h"
#include "ui/creatures/DlgBestionMain.h"
#include "ui/tasks/BeginnerTaskManager.h"

namespace bv = bestion;

namespace bestion_actions {

// Binds the row and window buttons to handlers that turn a clicked row into a bestion, test what
// stands in the way, and then send a hero action or post a command that carries an id or index.
// Rows count from the top of the current page, so m_nPage decides which bestion a row means, while
// rename, discard and forget work on m_nSelIndex. m_nSource tells the hero's own list (0) from
// other lists, and some handlers act differently or not at all outside it. Where a handler has
// several tests, the first match decides which message or window the player gets.
constexpr int kBestions = 1;
constexpr DWORD kCmdEvolve = 175, kCmdRenameBox = 158, kCmdDeposit = 425, kCmdTrade = 310, kCmdCompare = 351,
                kCmdTotem = 1421, kCmdTotemDetail = 1423, kCmdForget = 433, kCmdUnlock = 3204, kCmdMsgBox = 1197,
                kCmdCounsellor = 645, kCmdDiscardOut = 238, kCmdStoreOut = 325, kCmdRecordFlag8 = 369,
                kCmdGiftDiscard = 3007, kCmdSoulContract = 378, kCmdPurchase = 1252, kCmdDepotLocked = 872,
                kCmdDepot = 873;
constexpr DWORD kTextLowIntimacy = 10822, kTextCannotCall = 10808, kTextBusy = 10694, kTextRideBlocked = 300323,
                kTextRenameBad = 10802, kTextRenameNotice = 10724, kTextAlbum = 140027, kTextLocked = 143203,
                kTextEvolveStars = 290180;
constexpr int kStatusNoCall = 65;

void Refuse(DWORD idText) { g_objChatMsgManager.AddMsgById(static_cast<int>(idText), 2005, 0xFF0000); }
// Cultivation first: TRUE when its window opened instead.
BOOL OpensCultivation(DWORD idItem) {
    // A missing item, a nonzero cultivation flag or the feature not being open lets the caller go
    // on. Callers treat TRUE as a full stop and do not call out or ride.
    const CItem* pItem = g_objHero.FindItemIn(idItem, 0);
    if (!g_objHero.IsXiuzhenOpen() || !pItem || pItem->GetXiuzhenFlag() != 0) return FALSE;
    if (CXiuzhenManager* pManager = GetXiuzhenManager()) pManager->OpenDialog();
    return TRUE;
}
int WholeStars(const CItem& item) {
    // A score counts thousandths of a star and the fraction is dropped: 12999 gives 12 and 999
    // gives 0. The lower bound also turns a negative score into 0.
    const int nStar = bv::StarScore(item);
    return nStar >= 1000 ? nStar / 1000 : 0;
}

}  // namespace bestion_actions

namespace ba = bestion_actions;

void CDlgBestionMain::ActionMessageMap() {
    // Each lambda captures n by value, because the loop variable is gone by the time a button is
    // clicked. The page is not captured but read at click time, so one binding serves the same row
    // on every page.
    for (int n = 0; n < ROWS; ++n) {
        // Calling out, joining and riding are dropped without a message while a pair action is
        // busy; the other row buttons are bound without that test.
        PushMsgMap(WM_COMMAND, static_cast<UINT>(s_idCallOut[n]), [this, n] {
            if (!GetPairActionManager()->IsBusy(FALSE, 0)) CallOutOrRecall(n);
        });
        PushMsgMap(WM_COMMAND, static_cast<UINT>(s_idJoin[n]), [this, n] {
            if (!GetPairActionManager()->IsBusy(FALSE, 0)) ToggleJoin(n);
        });
        PushMsgMap(WM_COMMAND, static_cast<UINT>(s_idRide[n]), [this, n] {
            // The ride target comes from the head picture's icon data, not from the page index, so
            // a row without an icon is stopped before that data is read.
            if (!GetPairActionManager()->IsBusy(FALSE, 0) && m_imgHead[n].HasIcon()) RideOrDismount(m_imgHead[n].GetIconData());
        });
        PushMsgMap(WM_COMMAND, static_cast<UINT>(s_idEvolve[n]), [this, n] { EvolveRow(n); });
        PushMsgMap(WM_COMMAND, static_cast<UINT>(s_idRename[n]), [this, n] { OnRenameRow(n); });
        PushMsgMap(WM_COMMAND, static_cast<UINT>(s_idCrown[n]), [this, n] { OnCrown(n); });
        PushMsgMap(WM_COMMAND, static_cast<UINT>(s_idPurchase[n]), [this, n] { OnPurchaseMark(n); });
        PushMsgMap(WM_COMMAND, static_cast<UINT>(s_idDeposit[n]), [this, n] {
            if (CItem* pItem = ItemAt(n + ROWS * m_nPage)) PostCmd(ba::kCmdDeposit, pItem->GetID());
        });
        PushMsgMap(WM_COMMAND, static_cast<UINT>(s_idTrade[n]), [this, n] {
            if (CItem* pItem = ItemAt(n + ROWS * m_nPage)) PostCmd(ba::kCmdTrade, pItem->GetID());
        });
        PushMsgMap(WM_COMMAND, static_cast<UINT>(s_idDepot[n]), [this, n] { OnDepotButton(n); });
        PushMsgMap(WM_COMMAND, static_cast<UINT>(s_idCompare[n]), [this, n] { OnCompare(n); });
        PushMsgMap(WM_COMMAND, static_cast<UINT>(s_idTotem[n]), [this, n] { PostForHead(n, ba::kCmdTotem); });
        PushMsgMap(WM_COMMAND, static_cast<UINT>(s_idCounsellorRow[n]), [this] { OnBtnCounsellor(); });
        PushMsgMap(WM_COMMAND, static_cast<UINT>(s_idCrystal[n]), [this, n] { FeedFromRow(n); });
    }
    PushMsgMap(WM_COMMAND, IDC_EVOLVE_ALL, &CDlgBestionMain::OnBtnEvolveAll);
    for (int n = 0; n < FORGET_AMOUNT; ++n)
        PushMsgMap(WM_COMMAND, static_cast<UINT>(s_idForget[n]), [this, n] { ForgetSkill(n); });
    PushMsgMap(WM_COMMAND, IDC_DISCARD, &CDlgBestionMain::OnBtnDiscard);
    // The album button shows a notice and is unchecked at once, so it does not stay pressed.
    PushMsgMap(WM_COMMAND, IDC_ALBUM, [this] {
        ba::Refuse(ba::kTextAlbum);
        m_btnAlbum.SetChecked(0);
    });
    PushMsgMap(WM_COMMAND, IDC_COUNSELLOR, &CDlgBestionMain::OnBtnCounsellor);
}

// Pages and rows count from 0: row 2 on page 1 stands for index ROWS + 2 and is filled when that
// is below Amount().
BOOL CDlgBestionMain::IsRowFilled(int nRow) { return nRow + ROWS * m_nPage < Amount(); }

CItem* CDlgBestionMain::RowPackageItem(int nRow) {
    return g_objHero.GetPackageItem(nRow + ROWS * m_nPage, ba::kBestions);
}

void CDlgBestionMain::PostForHead(int nRow, DWORD dwCmd) {
    // A row without a bestion gives id 0, and the second test drops an id the hero no longer
    // finds, so a stale row posts nothing.
    const DWORD idItem = GetRowBestionId(nRow);
    if (idItem != 0 && g_objHero.FindItem(idItem, true)) PostCmd(dwCmd, idItem);
}

void CDlgBestionMain::RequestTotemRegister(int nRow) { PostForHead(nRow, ba::kCmdTotemDetail); }

void CDlgBestionMain::OnBtnCounsellor() {
    m_btnCounsellor.SetChecked(1);
    for (CKvButton* p : {&m_btnSkill, &m_btnDetail, &m_btnAlbum, &m_btnList}) p->SetChecked(0);
}

// --- call out, join, ride ----------------------------------------------------------------------

void CDlgBestionMain::CallOutOrRecall(int nRow) {
    CKvButton& button = m_btnCallOut[Row(nRow)];
    if (!IsRowFilled(nRow)) return (void)SetStatePicture(button, "PetGo1");
    CItem* pItem = RowPackageItem(nRow);
    if (!pItem) return;
    CHero& hero = g_objHero;
    if (hero.TestStatusBit65()) return (void)SetStatePicture(button, "PetGo1");
    const DWORD idItem = pItem->GetID();
    // Recall comes before the refusal tests, so a bestion that is out can be put away even when
    // its intimacy, its level or the summon limit would now forbid calling it out. Status bit 65
    // is tested earlier and blocks both directions.
    if (CPet* pOut = bestionbar::OutRole(idItem)) {
        hero.RecallPet(pOut->GetRoleId());
        return;
    }
    DWORD idRefusal = 0;
    // The margin is 10 unless the level data supplies another value. With a hero at 50 and a
    // margin of 10, a bestion at 59 may go out and one at 60 is refused.
    int nMargin = 10;
    GetLevelData().GetLevel("ROLE", "HeroLowerThanPet_MaxLevel", &nMargin);
    // Low intimacy has its own text, the other causes share one. The limit counts m_vecActivePet
    // and GetPetIdAmount() together, so 2 and 1 reach a limit of 3 and the next bestion is
    // refused. A required profession of 0 fits any hero.
    if (bv::Intimacy(*pItem) < 50)
        idRefusal = ba::kTextLowIntimacy;
    else if (bv::Level(*pItem) >= hero.GetLevel() + nMargin)
        idRefusal = ba::kTextCannotCall;
    else if (static_cast<int>(hero.m_vecActivePet.size()) + hero.GetPetIdAmount() >= hero.GetPetLimit() ||
             hero.GetLevel() < pItem->m_ucReqLevel)
        idRefusal = ba::kTextCannotCall;
    else if (pItem->m_ucReqProfession != 0 && pItem->m_ucReqProfession != hero.GetProfession())
        idRefusal = ba::kTextCannotCall;
    if (idRefusal != 0) {
        ba::Refuse(idRefusal);
        SetStatePicture(button, "PetGo1");
        return;
    }
    // The cultivation gate stands after the refusals, so a bestion that could not go out anyway
    // gets its message and not that window.
    if (ba::OpensCultivation(idItem)) return;
    hero.CallOutPet(idItem, FALSE);
}

void CDlgBestionMain::UpdateCallOutButtons(int n, const CItem& item) {
    const DWORD idItem = item.GetID();
    const BOOL bJoined = g_objHero.FindPetId(idItem);
    // The buttons depend on whether the bestion is out, joined but not out, or neither. While it
    // is out, the call button is shown if the stage is not 5 and it is not joined, and hidden if
    // the stage is 5 and it is joined; a mixed case leaves its visibility as it was.
    if (CPet* pOut = bestionbar::OutRole(idItem)) {
        SetStatePicture(m_btnCallOut[n], "PetRecall");
        const int nStage = pOut->GetStage();
        if (!m_btnCallOut[n].IsWindowVisible() && nStage != 5 && !bJoined)
            m_btnCallOut[n].ShowWindow(SW_SHOW);
        else if (m_btnCallOut[n].IsWindowVisible() && nStage == 5 && bJoined)
            m_btnCallOut[n].ShowWindow(SW_HIDE);
        // Joining is offered for an item that passes type flag 1, from hero level 10 on, and while
        // status bit 66 is clear on the role.
        if (!bJoined && item.TestTypeFlag(1) && g_objHero.GetLevel() >= 10 && !pOut->TestStatusBit(66)) {
            SetStatePicture(m_btnJoin[n], "PetJoin");
            m_btnJoin[n].ShowWindow(SW_SHOW);
        }
    } else if (bJoined) {
        SetStatePicture(m_btnJoin[n], "PetDisjoint");
        m_btnJoin[n].ShowWindow(SW_SHOW);
        m_btnCallOut[n].ShowWindow(SW_HIDE);
    } else {
        m_btnJoin[n].ShowWindow(SW_HIDE);
        SetStatePicture(m_btnCallOut[n], "PetGo1");
        m_btnCallOut[n].ShowWindow(SW_SHOW);
    }
    // Runs last and overrides the picture chosen in the branches, so GetPetByItemId has the final
    // say between PetRecall and PetGo1.
    SetStatePicture(m_btnCallOut[n], g_objHero.GetPetByItemId(idItem) ? "PetRecall" : "PetGo1");
}

void CDlgBestionMain::ToggleJoin(int nRow) {
    const CItem* pItem = RowPackageItem(nRow);
    if (!pItem) return;
    const DWORD idItem = pItem->GetID();
    // Parting goes by item id, while joining goes by role id and so needs the bestion out. For one
    // that is neither joined nor out the click does nothing.
    if (g_objHero.FindPetId(idItem)) {
        g_objHero.SendPetAction36(idItem);
    } else if (CPet* pOut = bestionbar::OutRole(idItem)) {
        GetBeginnerTaskManager().OnEvent(1211, 0);
        g_objHero.SendPetAction35(pOut->GetRoleId());
    }
}

void CDlgBestionMain::RideOrDismount(DWORD idItem) {
    // A nonzero m_dwRideBlock refuses dismounting as well as riding, because both go through the
    // same toggle below.
    if (g_objHero.m_dwRideBlock) return ba::Refuse(ba::kTextRideBlocked);
    if (ba::OpensCultivation(idItem)) return;
    GetDlgBestionBar().ToggleRide(idItem);
}

// --- evolve, rename -----------------------------------------------------------------------------

BOOL CDlgBestionMain::CanEvolve(int nIndex) {
    const CItem* pItem = g_objHero.GetPackageItem(nIndex, ba::kBestions);
    if (!pItem) return FALSE;
    const ItemPetInfo* pRecord = pItem->GetPetInfo();
    if (pRecord && pRecord->dwSealed != 0) return FALSE;
    if (bv::Life(*pItem) == 0) return FALSE;
    // The star need is the number in a game text, with 10 as the fallback when that yields nothing
    // positive. At a need of 10, a score of 9999 is 9 whole stars and fails, while 10000 passes.
    const int nNeeded = GameTextNumber(ba::kTextEvolveStars);
    if (ba::WholeStars(*pItem) < (nNeeded > 0 ? nNeeded : 10)) return FALSE;
    // The last digit of the type id is the evolution stage, and this action takes stage 0 alone:
    // an id ending in 0 passes, one ending in 1 does not.
    return pItem->GetTypeID() % 10 == 0;
}

void CDlgBestionMain::EvolveRow(int nRow) {
    const int nIndex = nRow + ROWS * m_nPage;
    const CItem* pItem = g_objHero.GetPackageItem(nIndex, ba::kBestions);
    if (pItem && CanEvolve(nIndex)) PostCmd(ba::kCmdEvolve, pItem->GetID());
}

void CDlgBestionMain::OnRenameRow(int nRow) {
    if (!IsRowFilled(nRow) || IsOtherSource(m_nSource)) return;
    // RequestRename reads m_nSelIndex, so the row has to be selected first, or the request would
    // go out for whichever bestion was selected before.
    SelectRow(Row(nRow));
    RequestRename();
}

void CDlgBestionMain::RequestRename() {
    if (g_objHero.GetPackageAmount(ba::kBestions) == 0) return;
    if (g_objHero.TestStatusBit65()) return ba::Refuse(ba::kTextBusy);
    // The selection is posted counting from 1, so index 0 goes out as 1. OnBtnDiscard posts the
    // same command with -1, which keeps the two requests apart.
    PostCmd(ba::kCmdRenameBox, static_cast<DWORD>(m_nSelIndex + 1));
}

void CDlgBestionMain::ShowRenameNotice() {
    const CItem* pItem = g_objHero.GetPackageItem(m_nSelIndex, ba::kBestions);
    char szText[256] = "";
    FormatGameText(szText, sizeof szText, GameText(ba::kTextRenameNotice), {pItem ? pItem->GetName() : ""});
    g_objChatMsgManager.AddMsg(szText, 2005, 0xFF0000, 0, 0, 0);
}

void CDlgBestionMain::RenameSelected(const char* pszText, DWORD idItem) {
    // A nonzero id names the bestion directly and the selection serves for id 0, so with an id
    // given it does not matter if the selection has moved meanwhile.
    const CItem* pItem = idItem != 0 ? g_objHero.FindItem(idItem, false) : g_objHero.GetPackageItem(m_nSelIndex, ba::kBestions);
    if (!CheckGbkString(pszText ? pszText : "")) return ba::Refuse(ba::kTextRenameBad);
    if (pItem) g_objHero.RenamePet(pItem->GetID(), pszText);
}

// --- discard ------------------------------------------------------------------------------------------

void CDlgBestionMain::OnBtnDiscard() {
    CHero& hero = g_objHero;
    // Nothing is discarded in this method itself: each exit posts a command, shows a line or just
    // returns. A test added here must go where its answer should win over those below it.
    if (hero.IsAccountLocked()) return (void)PostCmd(ba::kCmdUnlock, 0);
    CItem* pItem = hero.GetPackageItem(m_nSelIndex, ba::kBestions);
    if (!pItem) return;
    if (CDistil* pDistil = GetDistil())
        if (pDistil->CheckItemTime(pItem->GetID())) return;
    const ItemPetInfo* pRecord = pItem->GetPetInfo();
    const DWORD idItem = pItem->GetID();
    if (pRecord && pRecord->dwLockValue != 0) return (void)PostCmd(ba::kCmdMsgBox, ba::kTextLocked);
    CCounsellorManager* pCounsellors = GetCounsellorManager();
    // A bestion that holds a counsellor post leads to the counsellor command instead of a discard.
    // The position code loses its last digit on the way, so 123 is posted as 12.
    if (const CCounsellorRecord* pPost = pCounsellors ? pCounsellors->FindCounsellorByItem(idItem) : nullptr)
        return (void)PostCmd(ba::kCmdCounsellor, pPost->nPosCode / 10);
    // Joined is tested before out, so a bestion for which both hold gets 73 and not 72.
    if (hero.FindPetId(idItem)) return (void)PostCmd(ba::kCmdDiscardOut, 73);
    if (bestionbar::OutRole(idItem)) return (void)PostCmd(ba::kCmdDiscardOut, 72);
    const BYTE ucFlag = pRecord ? pRecord->ucRecordFlag : 0;
    // Bit 2 wins over bit 8: a record flag of 10 has both set and takes this exit.
    if (ucFlag & 2) return (void)PostCmd(ba::kCmdStoreOut, idItem);
    if (ucFlag & 8) return (void)PostCmd(ba::kCmdRecordFlag8, 0);
    if (hero.GetPackageAmount(ba::kBestions) == 0) return;
    if (hero.TestStatusBit65()) return ba::Refuse(ba::kTextBusy);
    // A gift bestion is passed on by its package index, not its item id, so the number has a
    // meaning only as long as the package order stays the same.
    if (pItem->m_dwGiftFlag != 0) return (void)PostCmd(ba::kCmdGiftDiscard, static_cast<DWORD>(m_nSelIndex));
    PostCmd(ba::kCmdRenameBox, static_cast<DWORD>(-1));
}

// --- skills ---------------------------------------------------------------------------------------------

void CDlgBestionMain::RefreshSkillGrid() {
    // What was shown for the former bestion is cleared first, since the loop further down shows
    // forget buttons but hides none.
    m_gridSkill.RemoveItem(0, 0, TRUE);
    for (int n = 0; n < FORGET_AMOUNT; ++n) {
        m_btnForget[n].ShowWindow(SW_HIDE);
        m_abForgetHover[n] = FALSE;
    }
    m_vecSkills.clear();
    const CItem* pItem = ItemAt(m_nSelIndex);
    if (!pItem) {
        // With no bestion at the selection, it falls back to 0 and the grid is marked as holding
        // no cells.
        m_nSelIndex = 0;
        m_gridSkill.SetUserData(0);
        return;
    }
    const std::vector<int> vecValues = bv::SkillValues(*pItem);
    int nCell = 0;
    for (int nValue : vecValues) {
        m_gridSkill.AddItem(0, nCell, static_cast<DWORD>(nValue), static_cast<DWORD>(nCell), 12, TRUE);
        // A value of 255 still takes its cell in the grid but gets no forget button. For lists
        // other than the hero's own, m_vecSkills stays empty, so the range test in ForgetSkill
        // turns requests away.
        if (nValue != 255 && m_nSource == 0) {
            m_btnForget[nCell].ShowWindow(SW_SHOW);
            m_vecSkills.push_back(static_cast<DWORD>(nValue));
        }
        ++nCell;
    }
    m_gridSkill.SetUserData(nCell);
}

void CDlgBestionMain::ForgetSkill(int nCell) {
    if (nCell < 0 || nCell >= static_cast<int>(m_vecSkills.size())) return;
    const CItem* pItem = g_objHero.GetPackageItem(m_nSelIndex, ba::kBestions);
    CPlayer* pRole = pItem ? g_objHero.FindPetRoleByItemId(pItem->GetID(), 0) : nullptr;
    if (!pRole) return;
    // The command itself carries 0, so the role and the skill travel in these hero fields and must
    // be set before it is posted.
    g_objHero.m_idForgetPet = pRole->GetRoleId();
    g_objHero.m_dwForgetMagic = m_vecSkills[static_cast<size_t>(nCell)];
    PostCmd(ba::kCmdForget, 0);
}

// --- marks and the other windows --------------------------------------------------------------------------

void CDlgBestionMain::OnCrown(int nRow) {
    // The selection moves to the clicked row even when no bestion is found there. The hero's own
    // list and the other lists then use different requests.
    m_nSelIndex = nRow + ROWS * m_nPage;
    const CItem* pItem = ItemAt(m_nSelIndex);
    if (!pItem) return;
    if (m_nSource == 0)
        g_objHero.SendAction9764(pItem->GetID());
    else if (IsOtherSource(m_nSource))
        g_objHero.SendAction9764Anon(pItem->GetID());
}

void CDlgBestionMain::OnPurchaseMark(int nRow) {
    const DWORD idItem = GetRowBestionId(nRow);
    const CItem* pItem = idItem ? g_objHero.FindItem(idItem, true) : nullptr;
    if (!pItem) return;
    const ItemPetInfo* pRecord = pItem->GetPetInfo();
    // With bit 8 set in the record flag the click goes to the soul contract command, which carries
    // no id; otherwise the purchase command gets the item id.
    if (pRecord && (pRecord->ucRecordFlag & 8))
        PostCmd(ba::kCmdSoulContract, 0);
    else
        PostCmd(ba::kCmdPurchase, idItem);
}

void CDlgBestionMain::OnDepotButton(int nRow) {
    if (m_nSource != 0 || !IsRowFilled(nRow)) return;
    const CItem* pItem = RowPackageItem(nRow);
    if (!pItem) return;
    const ItemPetInfo* pRecord = pItem->GetPetInfo();
    // Both commands carry the same item id; a nonzero lock value just picks the one for locked
    // bestions. A bestion without a pet record counts as unlocked.
    PostCmd(pRecord && pRecord->dwLockValue != 0 ? ba::kCmdDepotLocked : ba::kCmdDepot, pItem->GetID());
}

void CDlgBestionMain::OnCompare(int nRow) {
    const int nIndex = ROWS * m_nPage + nRow;
    const CKeyedDataMgr* pKeyed = GetKeyedDataMgr();
    // While source 1 is shown with a nonzero viewed id, the row is looked up in that list. In
    // other cases the same index is read from the hero's own package.
    const CItem* pItem = m_nSource == 1 && pKeyed && pKeyed->GetViewedId() != 0
                             ? g_objHero.GetItem(nIndex, m_nSource)
                             : g_objHero.GetPackageItem(nIndex, ba::kBestions);
    if (pItem) PostCmd(ba::kCmdCompare, pItem->GetID());
}
