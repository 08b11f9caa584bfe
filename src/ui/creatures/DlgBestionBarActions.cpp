// What the bestion bar's slot buttons do: call out and recall, join and
// part, ride, revive, the talent strip, the bestion window from a double
// click, and the table of bestions called out through the bar.
#include <algorithm>
#include <cstring>

#include "base/GameTextFormat.h"
#include "base/LevelData.h"
#include "base/MyDataParser.h"
#include "base/PostCmd.h"
#include "chat/ChatMsgManager.h"
#include "creatures/Pet.h"
#include "creatures/PairActionManager.h"
#include "creatures/XiuzhenManager.h"
#include "hero/Magic.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "platform/core/Clock.h"
#include "platform/data/ClientData.h"
#include "platform/ui/Messages.h"
#include "role/GamePlayerSet.h"
#include "ui/creatures/BestionBarValues.h"
#include "ui/creatures/DlgBestionBar.h"
#include "ui/main/DlgMain.h"

using namespace bestionbar;

namespace {

// kCmdReviveGlow goes out through PostCmd1126 and kConfirmRevive through PostCmdData1128; the
// others here go through PostCmd. The numbers belong to their channel and can't be swapped between
// them.
constexpr DWORD kCmdItemOnBestion = 80, kCmdOpenBestionMain = 207, kCmdJoined = 1302,
                kCmdParted = 1303, kCmdCalledOut = 1304, kCmdRecalled = 1305, kCmdCalledAgain = 4134,
                kCmdReviveGlow = 114, kConfirmRevive = 100001;
// Text ids for refusals. kTextBusy is handed to the hero's busy check, the others go through
// RefuseInChat.
constexpr DWORD kTextBusy = 230180, kTextCallBlocked = 61080, kTextLowIntimacy = 10822, kTextCannotCall = 10808,
                kTextRideBlocked = 300323, kTextRideForm = 310249;
// Two separate numberings: kHeroFlagNoRide is an index for TestFlag, the kStatus values are bits
// for TestStatusBit.
constexpr int kHeroFlagNoRide = 18, kStatusRideForm = 12, kStatusNoCall = 65, kStatusSoaring = 23;
constexpr DWORD kSoaringMagic = 236, kTypeSoarable = 8;

// Returns void so that a void handler can refuse and leave in one statement, as OnBtnCall and
// OnBtnRide do.
void RefuseInChat(DWORD idText) { g_objChatMsgManager.AddMsgById(static_cast<int>(idText), 2005, 0xFF0000); }

}  // namespace

// The icon is the record of which bestion a slot holds: the button handlers ask here at the moment
// of the click, so they follow page changes. An index out of range or a slot without an icon gives
// 0, which the handlers treat as nothing to do.
DWORD CDlgBestionBar::SlotBestion(int nSlot) const {
    if (nSlot < 0 || nSlot >= SLOTS || !m_imgIcon[nSlot].HasIcon()) return 0;
    return m_imgIcon[nSlot].GetIconData();
}

void CDlgBestionBar::SlotMessageMap() {
    for (int n = 0; n < SLOTS; ++n) {
        // The slot number is captured by value, so each handler keeps its own n after the loop has
        // ended.
        PushMsgMap(WM_COMMAND, static_cast<UINT>(s_idCall[n]), [this, n] { OnBtnCall(n); });
        PushMsgMap(WM_COMMAND, static_cast<UINT>(s_idJoin[n]), [this, n] { OnBtnJoin(n); });
        PushMsgMap(WM_COMMAND, static_cast<UINT>(s_idIcon[n]), [this, n] { OnIconClick(n); });
        PushMsgMap(WM_COMMAND, static_cast<UINT>(s_idTalent[n]), [this, n] { OnBtnTalent(n); });
        PushMsgMap(WM_COMMAND, static_cast<UINT>(s_idRide[n]), [this, n] { OnBtnRide(n); });
        PushMsgMap(WM_COMMAND, static_cast<UINT>(s_idRevive[n]), [this, n] { OnBtnRevive(n); });
        PushMsgMap(WM_COMMAND, static_cast<UINT>(s_idSoar[n]), [this, n] { OnBtnSoar(n); });
        PushMsgMap(WM_COMMAND, static_cast<UINT>(s_idLand[n]), [this, n] { OnBtnLand(n); });
    }
}

// --- call out and recall ------------------------------------------------------------

void CDlgBestionBar::OnBtnCall(int nSlot) {
    const DWORD idItem = SlotBestion(nSlot);
    if (idItem == 0 || GetPairActionManager()->IsBusy(FALSE, 0) || g_objHero.CheckBusyWithText(kTextBusy)) return;
    // A bestion already out makes the button a recall. This branch stands before the call block
    // and the xiuzhen test, so neither of them can keep a bestion from being recalled.
    if (CPet* pOut = OutRole(idItem)) {
        if (!g_objHero.FindItem(idItem, true) || !g_objHero.RecallPet(pOut->GetRoleId())) return;
        SetLastRecall(idItem);
        // Once recalled by hand it must leave the table, or CallOutAgain would bring it back.
        RemoveCallOut(idItem);
        PostCmd(kCmdSlotsMoved, idItem);
        PostCmd(kCmdRecalled, 0);
        return;
    }
    if (g_objHero.m_ucPetCallBlock) return RefuseInChat(kTextCallBlocked);
    const CItem* pItem = g_objHero.FindItem(idItem, false);
    // With xiuzhen open on the hero, a bestion whose flag is still 0 is not called out; the click
    // leads to the xiuzhen dialog instead.
    if (pItem && g_objHero.IsXiuzhenOpen() && pItem->GetXiuzhenFlag() == 0) {
        if (CXiuzhenManager* pManager = GetXiuzhenManager()) pManager->OpenDialog();
        return;
    }
    // Only a non-zero result enters the table and is announced; a refusal has already been told in
    // chat or is silent.
    if (CallOutBestion(idItem)) {
        AddCallOut(idItem);
        PostCmd(kCmdCalledOut, 0);
    }
}

// Checks run from silent to spoken: a status that forbids calling, a missing item or a bestion
// already out gives 0 without a word, while low intimacy and the level, room and profession tests
// answer in chat. It leaves the call-out table alone, so CallOutAgain can use it while walking
// that table.
int CDlgBestionBar::CallOutBestion(DWORD idItem) {
    CHero& hero = g_objHero;
    const CItem* pItem = hero.FindItem(idItem, true);
    if (hero.TestStatusBit(kStatusNoCall) || !pItem || OutRole(idItem)) return 0;
    if (Attr(*pItem, kAttrIntimacy) <= kCallIntimacy) {
        RefuseInChat(kTextLowIntimacy);
        return 0;
    }
    int nMargin = 10;
    GetLevelData().GetLevel("ROLE", "HeroLowerThanPet_MaxLevel", &nMargin);
    const unsigned uLevel = static_cast<unsigned>(Attr(*pItem, kAttrLevel));
    // The bestion's level must stay strictly below the hero's plus the margin: with a margin of 10
    // and a hero of level 50, level 59 passes and 60 is refused.
    const bool bLevel = uLevel < static_cast<unsigned>(hero.GetLevel() + nMargin);
    // Active pets and the hero's pet ids count together against the limit, and one place must
    // still be free.
    const bool bRoom = static_cast<int>(hero.m_vecActivePet.size()) + hero.GetPetIdAmount() < hero.GetPetLimit();
    const bool bHeroLevel = pItem->m_ucReqLevel <= hero.GetLevel();
    // A required profession of 0 means any profession will do.
    const bool bProfession = pItem->m_ucReqProfession == 0 || pItem->m_ucReqProfession == hero.GetProfession();
    if (bLevel && bRoom && bHeroLevel && bProfession) return hero.CallOutPet(idItem, FALSE);
    RefuseInChat(kTextCannotCall);
    return 0;
}

// --- join and part ------------------------------------------------------------------

void CDlgBestionBar::OnBtnJoin(int nSlot) {
    const DWORD idItem = SlotBestion(nSlot);
    if (idItem == 0 || GetPairActionManager()->IsBusy(FALSE, 0)) return;
    // A joined bestion parts, named by its item id. Joining further down names the bestion by its
    // role id, which is why it must be out first; one at home is ignored.
    if (g_objHero.FindPetId(idItem)) {
        g_objHero.SendPetAction36(idItem);
        PostCmd(kCmdParted, 0);
        return;
    }
    CPet* pOut = OutRole(idItem);
    if (!pOut) return;
    const CItem* pItem = g_objHero.FindItem(idItem, false);
    if (pItem && g_objHero.IsXiuzhenOpen() && pItem->GetXiuzhenFlag() == 0) {
        if (CXiuzhenManager* pManager = GetXiuzhenManager()) pManager->OpenDialog();
        return;
    }
    // A joined bestion is no longer one the bar calls out again.
    RemoveCallOut(idItem);
    g_objHero.SendPetAction35(pOut->GetRoleId());
    PostCmd(kCmdJoined, 0);
}

// --- icons --------------------------------------------------------------------------

void CDlgBestionBar::OnIconClick(int nSlot) {
    const DWORD idItem = SlotBestion(nSlot);
    if (idItem != 0 && g_objHero.FindItem(idItem, true)) PostCmd(kCmdItemOnBestion, idItem);
}

BOOL CDlgBestionBar::PreTranslateMessage(MSG* pMsg) {
    // An icon tells no click of its own: the bar takes the left button's
    // release over a shown icon as its click.
    if (pMsg && pMsg->message == WM_LBUTTONUP) {
        // The first icon under the cursor takes the release. The message still goes on to the base
        // class below, so the controls see it as well.
        for (int n = 0; n < m_nSlotAmount; ++n)
            if (m_imgIcon[n].IsWindowVisible() && IsCursorInWindow(&m_imgIcon[n])) {
                OnIconClick(n);
                break;
            }
    }
    if (pMsg && pMsg->message == WM_LBUTTONDBLCLK) {
        for (int n = 0; n < m_nSlotAmount; ++n) {
            if (!m_imgIcon[n].IsWindowVisible() || !IsCursorInWindow(&m_imgIcon[n])) continue;
            const CItem* pItem = g_objHero.FindItem(SlotBestion(n), true);
            // The command carries the bestion's position in its package, not its item id, so the
            // item is searched for by pointer. An item that isn't found skips the loop and posts
            // nothing.
            for (int i = 0; pItem && i < g_objHero.GetPackageAmount(kPackageBestions); ++i)
                if (g_objHero.GetPackageItem(i, kPackageBestions) == pItem) {
                    PostCmd(kCmdOpenBestionMain, static_cast<DWORD>(i));
                    break;
                }
            break;
        }
    }
    return CKvDialog::PreTranslateMessage(pMsg);
}

// --- talent strip -----------------------------------------------------------------------

void CDlgBestionBar::PlaceTalentStrip(DWORD idItem, int nSlot) {
    CDlgMain::PostTalentCooldownPlace(CDlgMain::TalentCooldownPlace{idItem, static_cast<DWORD>(nSlot)});
}

void CDlgBestionBar::OnBtnTalent(int nSlot) {
    const DWORD idItem = SlotBestion(nSlot);
    if (idItem == 0) return;
    m_idTalentItem = idItem;
    // Strip slots count from 1, since 0 together with item 0 hides the strip.
    m_nTalentSlot = nSlot + 1;
    PlaceTalentStrip(idItem, m_nTalentSlot);
}

void CDlgBestionBar::TrackTalentStrip() {
    if (m_idTalentItem == 0) return;
    const size_t i = static_cast<size_t>(std::find(m_vecItemId.begin(), m_vecItemId.end(), m_idTalentItem) -
                                         m_vecItemId.begin());
    const int nSlot = static_cast<int>(i) + 1;
    // Nothing is posted while the slot is unchanged, so repeated calls cost no messages.
    if (nSlot == m_nTalentSlot) return;
    if (static_cast<int>(i) < m_nSlotAmount) {
        m_nTalentSlot = nSlot;
    } else {
        // An index past the slots, such as 4 with four slots, clears both fields. The post below
        // then hides the strip, and later calls return at once until OnBtnTalent picks a bestion
        // again.
        m_idTalentItem = 0;
        m_nTalentSlot = 0;
    }
    PlaceTalentStrip(0, m_nTalentSlot);
}

// --- riding ------------------------------------------------------------------------------

void CDlgBestionBar::OnBtnRide(int nSlot) {
    const DWORD idItem = SlotBestion(nSlot);
    if (idItem == 0 || GetPairActionManager()->IsBusy(FALSE, 0)) return;
    if (g_objHero.m_dwRideBlock != 0) return RefuseInChat(kTextRideBlocked);
    if (g_objHero.TestFlag(kHeroFlagNoRide)) return RefuseInChat(kTextRideForm);
    ToggleRide(idItem);
    // Runs after ToggleRide because it reads the hero's mount id to decide which slot gets the
    // buttons.
    UpdateFlyButtons();
}

// The ridden bestion may soar: its type can, its role knows the soaring
// magic and its whole stars reach that magic's requirement (thousandths).
BOOL CDlgBestionBar::CanSoar(DWORD idItem) {
    CHero& hero = g_objHero;
    const CItem* pItem = idItem ? hero.FindItem(idItem, true) : nullptr;
    if (!pItem || !pItem->TestTypeFlag(kTypeSoarable)) return FALSE;
    const CPet* pRole = dynamic_cast<CPet*>(hero.FindPetRoleByItemId(idItem, 0));
    if (!pRole) return FALSE;
    const unsigned nScore = static_cast<unsigned>(pItem->GetBstAttr(kAttrStarScore));
    // Integer division drops the part of a star: a score of 2999 counts as 2 and fails a
    // requirement of 2500 (2.5), while 3000 counts as 3 and passes.
    const double dStars = nScore >= 1000 ? nScore / 1000 : 0;
    for (int i = 0; i < pRole->GetMagicAmount(FALSE); ++i) {
        const CMagic* pMagic = pRole->GetMagicByIndex(i, 0);
        // The first soaring magic found decides; later entries are not looked at.
        if (pMagic && pMagic->GetType() == kSoaringMagic) return dStars >= pMagic->m_infoMagicType.dwLearnLevel * 0.001;
    }
    return FALSE;
}

void CDlgBestionBar::UpdateFlyButtons() {
    // Clears all slots, not just those in use, so buttons left over from an earlier mount or page
    // can't stay visible.
    for (int n = 0; n < SLOTS; ++n) {
        m_btnSoar[n].ShowWindow(SW_HIDE);
        m_btnLand[n].ShowWindow(SW_HIDE);
    }
    CHero& hero = g_objHero;
    if (hero.m_idMountPet == 0 || !CanSoar(hero.m_idMountPet)) return;
    for (int n = 0; n < m_nSlotAmount; ++n) {
        if (SlotBestion(n) != hero.m_idMountPet) continue;
        const BOOL bSoaring = hero.TestStatusBit(kStatusSoaring);
        m_btnSoar[n].ShowWindow(bSoaring ? SW_HIDE : SW_SHOW);
        m_btnRide[n].ShowWindow(bSoaring ? SW_HIDE : SW_SHOW);
        m_btnLand[n].ShowWindow(bSoaring ? SW_SHOW : SW_HIDE);
    }
}

void CDlgBestionBar::OnBtnSoar(int nSlot) {
    if (const DWORD idItem = SlotBestion(nSlot)) g_objHero.RideMount(idItem);
}

void CDlgBestionBar::OnBtnLand(int nSlot) {
    if (const DWORD idItem = SlotBestion(nSlot)) g_objHero.LeaveRide(idItem);
}

// The view part is switched only under the ride form status: dismounting sets it to the profession
// times 1000, and mounting sets it to 0 before the mount request. Clicking another bestion while
// riding goes straight to MountPet, with no Dismount here.
void CDlgBestionBar::ToggleRide(DWORD idItem) {
    CHero& hero = g_objHero;
    if (idItem == hero.m_idMountPet) {
        hero.Dismount();
        if (hero.TestStatusBit(kStatusRideForm)) hero.SetViewPart60(static_cast<DWORD>(hero.GetProfession() * 1000));
        return;
    }
    if (hero.TestStatusBit(kStatusRideForm)) hero.SetViewPart60(0);
    hero.MountPet(idItem);
}

// --- revival ---------------------------------------------------------------------------------

void CDlgBestionBar::OnBtnRevive(int nSlot) {
    const DWORD idItem = SlotBestion(nSlot);
    const CItem* pItem = idItem ? g_objHero.FindItem(idItem, true) : nullptr;
    IClientDataMgr* pData = QueryClientDataMgr();
    const platform::data::CBestionReviveInfo* pRecord =
        pItem && pData && pData->GetTable72() ? pData->GetTable72()->Find(static_cast<DWORD>(Attr(*pItem, kAttrLevel)))
                                              : nullptr;
    // A record exists only when the item was found, so this one test also guards the uses of pItem
    // below.
    if (!pRecord) return;
    char szText[256];
    FormatGameText(szText, sizeof szText, GameText(OutRole(idItem) ? kTextReviveOut : kTextReviveHome),
                   {static_cast<unsigned>(pItem->m_dwReviveCount), static_cast<unsigned>(pRecord->dwCost)});
    CMyData data;
    MyDataFromText(szText, data);
    PostCmdData1128(data, kConfirmRevive);
}

void CDlgBestionBar::StartReviveGlow() {
    if (!m_bExpand) return;
    for (int n = 0; n < m_nSlotAmount; ++n) {
        CItem* pItem = SlotItem(n);
        // A button already glowing is skipped, otherwise each call would stamp a new time and
        // start its glow afresh.
        if (!pItem || !m_btnRevive[n].IsWindowVisible() || m_btnRevive[n].TestFgEffect(kReviveGlow)) continue;
        m_btnRevive[n].AddFgEffect(kReviveGlow, false, true);
        pItem->m_dwDeathTime = timeGetTime();
        PostCmd1126(kCmdReviveGlow, 0);
    }
}

// --- the call-out table ------------------------------------------------------------------------

int CDlgBestionBar::AddCallOut(DWORD idItem) {
    for (int i = 0; i < CALL_OUT_AMOUNT; ++i)
        if (m_idCallOut[i] == idItem) return i;
    for (int i = 0; i < CALL_OUT_AMOUNT; ++i)
        if (m_idCallOut[i] == 0) {
            m_idCallOut[i] = idItem;
            return i;
        }
    return CALL_OUT_AMOUNT;
}

void CDlgBestionBar::RemoveCallOut(DWORD idItem) {
    for (DWORD& id : m_idCallOut)
        if (id == idItem) {
            // Entries are zeroed in place and never moved up, so the indexes of the others stay
            // valid.
            id = 0;
            return;
        }
}

void CDlgBestionBar::PurgeCallOuts() {
    for (DWORD& id : m_idCallOut)
        if (id != 0 && !g_objHero.FindItem(id, true)) id = 0;
}

void CDlgBestionBar::ResetCallOuts() {
    for (DWORD& id : m_idCallOut) id = 0;
}

void CDlgBestionBar::CallOutAgain() {
    for (DWORD idItem : m_idCallOut) {
        if (idItem == 0) continue;
        // The old role is deleted first, since CallOutBestion turns away a bestion that OutRole
        // still finds.
        if (CPlayer* pRole = g_objHero.GetPetById(idItem)) GetPlayerSet().DelPlayer(pRole->GetRoleId(), TRUE, FALSE);
        CallOutBestion(idItem);
        // Posted for each filled entry, even when the call was refused; the entry stays in the
        // table either way.
        PostCmd(kCmdCalledAgain, idItem);
    }
}

void CDlgBestionBar::SetLastRecall(DWORD idItem) { m_idLastRecall = g_objHero.FindPetId(idItem) ? 0 : idItem; }
