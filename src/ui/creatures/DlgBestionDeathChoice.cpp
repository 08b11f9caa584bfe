/*
 * Runs the choice after a death: revive, bring in another creature, or close. SetMode picks the
 * hero or creature case, looks for a substitute and words the message; the button handlers then
 * branch on the stored mode and ids and act through g_objHero, the corps war manager or posted
 * commands. SetMode therefore has to run before a button press has the right target. Show checks
 * again whether the death still stands and hides the window once it does not.
 */
#include "ui/creatures/DlgBestionDeathChoice.h"

#include <initializer_list>

#include "base/BaseFunc.h"
#include "base/GameTextFormat.h"
#include "base/LevelData.h"
#include "base/PostCmd.h"
#include "chat/ChatMsgManager.h"
#include "creatures/Pet.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "map/GameMap.h"
#include "platform/ui/Messages.h"
#include "ui/creatures/BestionValues.h"
#include "views/CorpsWarManager.h"

namespace death_choice {

constexpr DWORD kCmdNext = 576, kCmdBuyRevive = 574;
constexpr DWORD kTextHero = 160749, kTextSubstitute = 160747, kTextNoSubstitute = 160748;
constexpr DWORD kTextHeroNotDead = 145901, kTextNotDead = 145902, kTextWaiting = 161055;
constexpr unsigned long long kWarMapFlag = 0x80;
constexpr int kMinIntimacy = 50, kAttachLevel = 10, kDefaultLevelGap = 10;
constexpr DWORD kTypeFlagAttach = 1;

// With no current map the answer is false, so callers need no null check of their own.
bool IsWarMap() {
    CGameMap* pMap = GetGameMap();
    return pMap && (pMap->GetFlag() & kWarMapFlag) != 0;
}

// Dead: an extension with its state word set and no life left.
bool IsStillDead(const CItem& item) { return item.GetPetInfo() && bestion::State(item) != 0; }

}  // namespace death_choice

namespace dc = death_choice;

void CDlgBestionDeathChoice::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_MESSAGE, m_staMessage);
    DDX_Control(pDX, IDC_REVIVE, m_btnRevive);
    DDX_Control(pDX, IDC_SUBSTITUTE, m_btnSubstitute);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
}

void CDlgBestionDeathChoice::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_SUBSTITUTE, [this] { OnBtnSubstitute(); });
    PushMsgMap(WM_COMMAND, IDC_CLOSE, [this] { OnBtnClose(); });
    PushMsgMap(WM_COMMAND, IDC_REVIVE, [this] { OnBtnRevive(); });
}

BOOL CDlgBestionDeathChoice::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (CJxCtrl* p : std::initializer_list<CJxCtrl*>{&m_staMessage, &m_btnRevive, &m_btnSubstitute, &m_btnClose})
        AddCtrl(p, 1);
    ResetView();
    return TRUE;
}

// Works only on a visible window: while it is hidden, the ids, the substitute button and the
// message stay as they were.
void CDlgBestionDeathChoice::ResetView() {
    if (!IsWindowVisible()) return;
    m_idSubstitute = 0;
    m_idBestion = 0;
    m_btnSubstitute.ShowWindow(SW_HIDE);
    m_staMessage.SetWindowTextA("");
}

// ResetView comes first because it clears both ids, which the creature branch then fills in again.
// A mode other than the two known ones just blanks the message.
void CDlgBestionDeathChoice::SetMode(int nMode, DWORD idItem) {
    ResetView();
    m_nMode = nMode;
    char szText[256] = "";
    if (nMode == MODE_HERO) {
        SafeStrCopy(szText, sizeof szText, GameText(dc::kTextHero));
        m_btnRevive.SetBackGroundAni("New_pet_but_syfhy");
    } else if (nMode == MODE_BESTION) {
        // Stored before FindSubstitute runs, because the search reads m_idBestion to decide
        // whether the dead creature's own place can be reused.
        m_idBestion = idItem;
        CHero& hero = g_objHero;
        const CItem* pDead = hero.FindItem(idItem, 1);
        // An id that is not in the creature package ends here, leaving the message as ResetView
        // left it and the button art unchanged.
        if (!pDead) return;
        DWORD idSubstitute = 0;
        if (FindSubstitute(idSubstitute)) {
            m_idSubstitute = idSubstitute;
            if (const CItem* pSubstitute = hero.FindItem(idSubstitute, 1)) {
                FormatGameText(szText, sizeof szText, GameText(dc::kTextSubstitute),
                               {pDead->GetName(), pSubstitute->GetName()});
                m_btnSubstitute.ShowWindow(SW_SHOW);
            }
        } else {
            FormatGameText(szText, sizeof szText, GameText(dc::kTextNoSubstitute), {pDead->GetName()});
        }
        m_btnRevive.SetBackGroundAni("New_pet_but_fhhs");
        m_btnSubstitute.SetBackGroundAni("New_pet_but_tbhs");
    }
    m_staMessage.SetWindowTextA(szText);
}

// Makes one pass over the hero's creatures and keeps the highest star score among those that pass
// every test below. idItem is set to 0 at the start, so it holds 0 whenever the result is FALSE.
BOOL CDlgBestionDeathChoice::FindSubstitute(DWORD& idItem) const {
    idItem = 0;
    CHero& hero = g_objHero;
    const int nAmount = static_cast<int>(hero.GetPetRoles().size());
    if (nAmount <= 0) return FALSE;
    int nLevelGap = dc::kDefaultLevelGap;
    GetLevelData().GetLevel("ROLE", "HeroLowerThanPet_MaxLevel", &nLevelGap);
    // A level gap of zero in the level data counts as not configured and falls back to 10.
    if (nLevelGap == 0) nLevelGap = dc::kDefaultLevelGap;
    int nOut = 0;
    for (int i = 0; i < nAmount; ++i)
        if (CPet* pPet = hero.GetPetAt(i, 0); pPet && hero.GetPetById(pPet->GetID())) ++nOut;
    // There is room if the places in use are below the limit, or if the dead creature holds one
    // itself: OnBtnSubstitute recalls it before calling out the replacement. With a limit of 3, 2
    // in use passes; 3 in use passes only in the second case.
    const bool bRoom = nOut + hero.GetPetIdAmount() < hero.GetPetLimit() || hero.FindPetId(m_idBestion);
    BOOL bFound = FALSE;
    int nBest = 0;
    for (int i = 0; i < nAmount; ++i) {
        CPet* pPet = hero.GetPetAt(i, 0);
        if (!pPet || hero.GetPetById(pPet->GetID())) continue;
        const DWORD id = pPet->GetItemId();
        if (hero.FindPetId(id)) continue;
        const CItem* pItem = hero.FindItem(id, 1);
        if (!pItem) continue;
        const int nQuality = pItem->GetPetInfo() ? bestion::StarScore(*pItem) : 0;
        // The first eligible creature is taken even at score 0; after that only a strictly higher
        // score wins, so ties go to the earlier one. With scores 30, 45, 45 the second is chosen.
        // nBest moves only after every test has passed, so an unsuitable creature never raises the
        // bar.
        if (bFound && nQuality <= nBest) continue;
        if (pItem->GetPetInfo() && bestion::State(*pItem) != 0 && bestion::Life(*pItem) <= 0) continue;
        if (bestion::Intimacy(*pItem) < dc::kMinIntimacy) continue;
        // The creature must stay below hero level plus gap: for a level 50 hero and a gap of 10,
        // level 59 passes and level 60 is skipped.
        if (bestion::Level(*pItem) >= hero.GetLevel() + nLevelGap) continue;
        // bRoom does not depend on the creature, so without room the whole search ends in FALSE.
        if (!bRoom) continue;
        if (hero.GetLevel() < pItem->m_ucReqLevel) continue;
        // A restriction value of 0 means no restriction; otherwise it has to equal this hero's id.
        const int nMark = pItem->GetRestrictionValue();
        if (nMark != 0 && nMark != static_cast<int>(hero.GetID())) continue;
        idItem = id;
        nBest = nQuality;
        bFound = TRUE;
    }
    return bFound;
}

// Stops at the first match in package 0. When there is none, idItem is left untouched, so the
// caller sets it beforehand.
BOOL CDlgBestionDeathChoice::FindReviveItem(DWORD& idItem) {
    CHero& hero = g_objHero;
    for (int i = 0; i < hero.GetPackageAmount(0); ++i) {
        const CItem* pItem = hero.GetPackageItem(i, 0);
        if (pItem && pItem->IsSynWarRebornItem()) {
            idItem = pItem->GetID();
            return TRUE;
        }
    }
    return FALSE;
}

// Checks that the death still holds before asking for anything, because the hero or creature may
// have come back while the window was open. Without a revive item, the purchase command carries 0
// for the hero and 1 for a creature. The window closes afterwards, after a refusal too.
void CDlgBestionDeathChoice::OnBtnRevive() {
    CHero& hero = g_objHero;
    DWORD idRevive = 0;
    const BOOL bHasItem = FindReviveItem(idRevive);
    if (m_nMode == MODE_HERO) {
        if (!hero.TestStatusBit65()) g_objChatMsgManager.AddRefusalById(dc::kTextHeroNotDead);
        else if (bHasItem) GetCorpsWarManager()->SendRevive(0, 0);
        else PostCmd(dc::kCmdBuyRevive, 0);
    } else if (m_nMode == MODE_BESTION) {
        const CItem* pDead = hero.FindItem(m_idBestion, 1);
        if (!pDead || !dc::IsStillDead(*pDead)) {
            g_objChatMsgManager.AddRefusalById(dc::kTextNotDead);
        } else if (!bHasItem) {
            PostCmd(dc::kCmdBuyRevive, 1);
        } else if (dc::IsWarMap()) {
            g_objChatMsgManager.AddMsgById(static_cast<int>(dc::kTextWaiting), 2000, 0xFF0000FF, 16, 0, 1);
            GetCorpsWarManager()->StartDelayedRevive(static_cast<int>(m_idBestion), false, false);
        }
    }
    ShowWindow(SW_HIDE);
}

// For the hero this button only posts command 576 and closes; the exchange of creatures belongs to
// the creature mode.
void CDlgBestionDeathChoice::OnBtnSubstitute() {
    if (m_nMode == MODE_HERO) {
        PostCmd(dc::kCmdNext, 0);
        ShowWindow(SW_HIDE);
        return;
    }
    if (m_nMode != MODE_BESTION) return;
    CHero& hero = g_objHero;
    // The dead creature is recalled first, since FindSubstitute may have counted on its place for
    // the new one. Both ids are looked up again because the package can have changed since
    // SetMode.
    if (hero.FindItem(m_idBestion, 1)) hero.RecallPet(m_idBestion);
    if (const CItem* pSubstitute = hero.FindItem(m_idSubstitute, 1)) {
        hero.CallOutPet(m_idSubstitute, FALSE);
        // The follow-up action is sent only if the substitute is not in the hero's pet id list
        // after the call, its type carries the attach flag and the hero is at least level 10.
        if (!hero.FindPetId(m_idSubstitute) && pSubstitute->TestTypeFlag(dc::kTypeFlagAttach) &&
            hero.GetLevel() >= dc::kAttachLevel)
            hero.SendPetAction35(m_idSubstitute);
    }
    PostCmd(dc::kCmdNext, 0);
    ShowWindow(SW_HIDE);
}

void CDlgBestionDeathChoice::OnBtnClose() {
    PostCmd(dc::kCmdNext, 0);
    ShowWindow(SW_HIDE);
}

BOOL CDlgBestionDeathChoice::Show() {
    if (IsWindowVisible()) {
        CHero& hero = g_objHero;
        if (m_nMode == MODE_HERO) {
            if (!hero.TestStatusBit66()) ShowWindow(SW_HIDE);
        } else if (m_nMode == MODE_BESTION) {
            const CItem* pItem = m_idBestion ? hero.FindItem(m_idBestion, 1) : nullptr;
            // A creature counts as back when its state is clear, or it has no pet info, and it has
            // life left. An item that can no longer be found does not close the window by itself.
            if (m_idBestion == 0 ||
                (pItem && (!pItem->GetPetInfo() || bestion::State(*pItem) == 0) && bestion::Life(*pItem) > 0))
                ShowWindow(SW_HIDE);
        }
    }
    return CKvDialog::Show();
}
