/*
 * Runs three totem windows that share the totem manager and look creatures up by item id. In the
 * registration dialog, SetCreature checks a creature and has the hero call it out, OnTimer waits
 * until the pet is there, TakeCalledOut picks the state, and OnBtnConfirm posts or sends the
 * request that fits it. SetState fills the texts and buttons of a state, while Show decides from
 * m_nState which text controls are visible. The secret book fills itself from a small page table.
 * The prompt takes over the manager's current offer and keeps its creature until the window is
 * hidden.
 */
#include "ui/creatures/DlgTotemRegister.h"

#include <initializer_list>

#include "base/BaseFunc.h"
#include "base/GameTextFormat.h"
#include "chat/ChatMsgManager.h"
#include "creatures/Pet.h"
#include "creatures/PetTotemManager.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "platform/ui/Messages.h"
#include "shell/MyShellApp.h"
#include "social/SyndicateManager.h"

namespace totem_register {

constexpr int kMinHeroLevel = 70;
constexpr int kMinGrade = 5000;
constexpr DWORD kLockedBit = 64;
// How often OnTimer looks whether the called-out pet has appeared.
constexpr UINT kTimerMs = 200;
constexpr DWORD kCarryTarget = 149;

// A text with escapes converted, into a static.
void SetConverted(CKvStatic& sta, const char* pszText) {
    // FormatText gets this local copy and not the caller's string; a null text is taken as empty.
    char szText[512] = "";
    SafeStrCopy(szText, sizeof szText, pszText ? pszText : "");
    sta.SetWindowTextA(FormatText(szText, 0));
}

// Id 0 stands for no creature and skips the search. The result may be null at any call, since the
// item can leave the hero while a window still holds its id.
CItem* HeroCreature(DWORD idItem) { return idItem ? g_objHero.FindItem(idItem, true) : nullptr; }

// An item without pet info grades 0, which is below kMinGrade.
int CreatureGrade(const CItem& item) { return item.GetPetInfo() ? item.GetPetInfo()->nGrade : 0; }

}  // namespace totem_register

namespace treg = totem_register;

void CDlgTotemRegister::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TITLE, m_staTitle);
    DDX_Control(pDX, IDC_NAME, m_staName);
    DDX_Control(pDX, IDC_HEAD, m_imgHead);
    DDX_Control(pDX, IDC_INSTRUCTION, m_staInstruction);
    DDX_Control(pDX, IDC_STARS, m_staStars);
    DDX_Control(pDX, IDC_CREATURE, m_staCreature);
    DDX_Control(pDX, IDC_NOTE, m_staNote);
    DDX_Control(pDX, IDC_ANSWER, m_staAnswer);
    DDX_Control(pDX, IDC_ANSWER_SHORT, m_staAnswerShort);
    DDX_Control(pDX, IDC_REGISTERED, m_staRegistered);
    DDX_Control(pDX, IDC_CONFIRM, m_btnConfirm);
    DDX_Control(pDX, IDC_REFUSE, m_btnRefuse);
    DDX_Control(pDX, IDC_REFUSE_EMPTY, m_btnRefuseEmpty);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
    DDX_Control(pDX, IDC_HELP, m_btnHelp);
    DDX_Control(pDX, IDC_QUERY, m_btnQuery);
}

void CDlgTotemRegister::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_CONFIRM, &CDlgTotemRegister::OnBtnConfirm);
    // The three ways out share one handler, so each of them sets the manager's page back to 0
    // before the window hides.
    for (UINT nId : {static_cast<UINT>(IDC_REFUSE), static_cast<UINT>(IDC_REFUSE_EMPTY), static_cast<UINT>(IDC_CLOSE)})
        PushMsgMap(WM_COMMAND, nId, &CDlgTotemRegister::OnBtnCancel);
    PushMsgMap(WM_COMMAND, IDC_HELP, [] {});
    PushMsgMap(WM_COMMAND, IDC_QUERY, [this] {
        PostCmd(544, 0);
        ShowWindow(SW_HIDE);
    });
}

BOOL CDlgTotemRegister::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (CJxCtrl* p : std::initializer_list<CJxCtrl*>{
             &m_staTitle, &m_staName, &m_imgHead, &m_staInstruction, &m_staStars, &m_staCreature, &m_staNote,
             &m_staAnswer, &m_staAnswerShort, &m_staRegistered, &m_btnConfirm, &m_btnRefuse, &m_btnRefuseEmpty,
             &m_btnClose, &m_btnHelp, &m_btnQuery})
        AddCtrl(p, 1);
    m_staTitle.SetWindowTextA(GameText(129282));
    m_staInstruction.SetWindowTextA(GameText(129305));
    m_staNote.SetWindowTextA(GameText(129309));
    m_imgHead.SetIconStyle("PetVrBg", 2, -1, nullptr);
    RECT rcHead{}, rcDialog{};
    m_imgHead.GetWindowRect(&rcHead);
    GetWindowRect(&rcDialog);
    // The offset from the dialog's corner is kept, not a screen position, so that the preview
    // follows the window. With the head at x 340 and the dialog at 300 it is 40; once the dialog
    // stands at 500, Show places the preview at 540.
    m_ptPreview = POINT{rcHead.left - rcDialog.left, rcHead.top - rcDialog.top};
    return TRUE;
}

void CDlgTotemRegister::Open() {
    // The window must be visible before Reset, which returns at once on a hidden window and would
    // leave the previous creature and state in place.
    ShowWindow(SW_SHOW);
    Reset();
}

void CDlgTotemRegister::Reset() {
    if (!IsWindowVisible()) return;
    m_bDragging = FALSE;
    // A call-out timer that is still running finds id 0 at its next tick and stops itself.
    m_idItem = 0;
    m_nReserved = -1;
    m_staName.SetWindowTextA("");
    SetState(1);
}

// Enters a state: hides the three answer buttons, then lets the case show its own and fill its
// texts. On a hidden window nothing happens and m_nState keeps its old value, so callers must show
// the window first.
void CDlgTotemRegister::SetState(int nState) {
    if (!IsWindowVisible()) return;
    m_btnConfirm.ShowWindow(SW_HIDE);
    m_btnRefuse.ShowWindow(SW_HIDE);
    m_btnRefuseEmpty.ShowWindow(SW_HIDE);
    m_nState = nState;
    const CItem* pItem = treg::HeroCreature(m_idItem);
    // The server's answer: state, first and second value.
    const DWORD* pAnswer = GetPetTotemManager()->GetTotemInfoValues();
    char szText[512] = "";
    switch (nState) {
    case 2:
        m_btnConfirm.ShowWindow(SW_SHOW);
        m_btnRefuse.ShowWindow(SW_SHOW);
        if (pItem) {
            FormatGameText(szText, sizeof szText, GameText(129308), {treg::CreatureGrade(*pItem)});
            m_staStars.SetWindowTextA(szText);
            m_staCreature.SetWindowTextA(pItem->GetName());
        } else {
            m_staStars.SetWindowTextA("");
            m_staCreature.SetWindowTextA("");
        }
        break;
    // This state and state 4 read the manager's answer values, so they are to be entered once
    // those are in place; the other states don't touch them. State 4 uses the first value only.
    case 3:
        FormatGameText(szText, sizeof szText, GameText(129306),
                       {pItem ? pItem->GetName() : "", static_cast<int>(pAnswer[1]), static_cast<int>(pAnswer[2])});
        treg::SetConverted(m_staAnswer, szText);
        m_btnRefuseEmpty.ShowWindow(SW_SHOW);
        break;
    case 4:
        FormatGameText(szText, sizeof szText, GameText(129307),
                       {pItem ? pItem->GetName() : "", static_cast<int>(pAnswer[1])});
        m_staAnswerShort.SetWindowTextA(szText);
        m_btnRefuseEmpty.ShowWindow(SW_SHOW);
        break;
    // Shows the same two buttons as state 2; OnBtnConfirm tells by m_nState whether Confirm
    // registers or withdraws.
    case 5:
        m_btnConfirm.ShowWindow(SW_SHOW);
        m_btnRefuse.ShowWindow(SW_SHOW);
        m_staRegistered.SetWindowTextA(pItem ? GameText(129321) : "");
        break;
    // State 1 and any unknown number end here, with no Confirm button to press.
    default:
        m_btnRefuseEmpty.ShowWindow(SW_SHOW);
        break;
    }
}

// Every refusal below returns before m_idItem is set, so a creature taken earlier stays with its
// state. Only a creature that passes all checks replaces it.
void CDlgTotemRegister::SetCreature(DWORD idItem) {
    if (!IsWindowVisible()) return;
    CHero& hero = g_objHero;
    CItem* pItem = treg::HeroCreature(idItem);
    // The mark is cleared ahead of the checks, so a creature that is then refused loses it too.
    if (pItem && pItem->GetPetMark() != 0) {
        pItem->SetPetMark(0);
        PostCmd(1003, 1);
    }
    // Tested before the null check, so a hero below level 70 is told about the level even when the
    // item isn't found.
    if (hero.GetLevel() < treg::kMinHeroLevel) {
        hero.FormatName(GameText(129316));
        PostCmd(1086, 0);
        return;
    }
    if (!pItem) return;
    if (pItem->GetPetTag() != 0) return g_objChatMsgManager.AddRefusalById(129310);
    if (pItem->GetTotemValue() != 0) return g_objChatMsgManager.AddRefusalById(129311);
    // Missing pet info and a low grade get the same refusal: 4999 is turned away, 5000 passes.
    if (!pItem->GetPetInfo() || treg::CreatureGrade(*pItem) < treg::kMinGrade)
        return g_objChatMsgManager.AddRefusalById(129312);
    m_idItem = idItem;
    // Has to be read before the call-out, which may itself change the answer. A pet that was
    // already out is taken at once; otherwise the timer waits for it.
    const BOOL bOut = hero.GetPetByItemId(idItem) != nullptr;
    hero.CallOutPetChecked(idItem);
    if (!bOut) {
        SetTimer(TIMER_CALL_OUT, treg::kTimerMs);
        return;
    }
    TakeCalledOut();
}

void CDlgTotemRegister::TakeCalledOut() {
    const CItem* pItem = treg::HeroCreature(m_idItem);
    m_staName.SetWindowTextA(pItem ? pItem->GetName() : "");
    // The totem value is read again because it may have changed during the wait since SetCreature:
    // nonzero leads to state 5, zero to state 2. If the item is gone, the name is blank and state
    // 2 shows empty texts.
    SetState(pItem && pItem->GetTotemValue() != 0 ? 5 : 2);
}

void CDlgTotemRegister::OnTimer(UINT_PTR nIDEvent) {
    CKvDialog::OnTimer(nIDEvent);
    if (nIDEvent != TIMER_CALL_OUT) return;
    // The item left the hero, or Reset cleared the id, while the pet was awaited; there is nothing
    // left to wait for.
    if (!m_idItem || !treg::HeroCreature(m_idItem)) {
        KillTimer(TIMER_CALL_OUT);
        return;
    }
    // Not out yet: the timer keeps running and the next tick looks again.
    if (!g_objHero.GetPetByItemId(m_idItem)) return;
    TakeCalledOut();
    KillTimer(TIMER_CALL_OUT);
}

void CDlgTotemRegister::OnBtnConfirm() {
    const CItem* pItem = treg::HeroCreature(m_idItem);
    if (!pItem) return;
    // Stands before both branches, so a creature with this property bit is neither registered nor
    // withdrawn; the dialog closes instead.
    if (pItem->TestProperty(treg::kLockedBit)) {
        PostCmd(1197, 127310);
        ShowWindow(SW_HIDE);
        return;
    }
    // Confirm acts in states 5 and 2 only; in any other state the click has no effect.
    if (m_nState == 5) {
        PostCmd(1423, m_idItem);
    } else if (m_nState == 2) {
        CPetTotemManager* pTotem = GetPetTotemManager();
        pTotem->SendTotemRegister(m_idItem);
        // A hero may have no syndicate manager, and then this extra message is left out.
        if (CSyndicateManager* pSyn = g_objHero.GetSynMgr()) pSyn->SendAction9841();
        pTotem->SetPage(0);
        // The state stays 2 until SetState is called again, so hiding the button keeps a second
        // click from sending the same registration twice.
        m_btnConfirm.ShowWindow(SW_HIDE);
    }
}

void CDlgTotemRegister::OnBtnCancel() {
    GetPetTotemManager()->SetPage(0);
    ShowWindow(SW_HIDE);
}

BOOL CDlgTotemRegister::PreTranslateMessage(MSG* pMsg) {
    // While a creature is being dragged, a left press away from the listed buttons ends the drag.
    // The message goes on to the base class in either case, so a press on a button still works as
    // a click.
    if (pMsg && pMsg->message == WM_LBUTTONDOWN && m_bDragging && IsWindowVisible()) {
        bool bOnControl = false;
        // A hidden button doesn't count, so a press on the spot it would occupy is treated as
        // empty space.
        for (CKvButton* p : {&m_btnConfirm, &m_btnHelp, &m_btnQuery, &m_btnRefuse})
            bOnControl = bOnControl || (p->IsWindowVisible() && IsPointInWindow(*p, pMsg->pt));
        if (!bOnControl) {
            // Cleared before posting, so one drag gives one command.
            m_bDragging = FALSE;
            PostCmd(19, treg::kCarryTarget);
        }
    }
    return CKvDialog::PreTranslateMessage(pMsg);
}

BOOL CDlgTotemRegister::Show() {
    CKvDialog::Show();
    if (!IsWindowVisible()) return TRUE;
    for (CJxCtrl* p : std::initializer_list<CJxCtrl*>{&m_staTitle, &m_imgHead, &m_btnHelp, &m_btnClose, &m_staName,
                                                       &m_btnQuery})
        p->ShowWindow(SW_SHOW);
    const CItem* pItem = treg::HeroCreature(m_idItem);
    // The preview gets a look only while the pet is actually out, not merely because an item is
    // chosen.
    if (pItem && g_objHero.GetPetByItemId(m_idItem)) {
        RECT rc{};
        GetWindowRect(&rc);
        // The look is the last five digits of the type id: 1012345 gives 12345. The position is
        // worked out from the window's present place on each call.
        m_objPreview.SetPetLook(DSimpleRole{static_cast<int>(pItem->GetTypeID() % 100000), rc.left + m_ptPreview.x,
                                            rc.top + m_ptPreview.y, 0, 0, 0, 1.0f});
    }
    const struct {
        CJxCtrl* p;
        int nState;
    } kStateCtrls[] = {{&m_staInstruction, 1}, {&m_staStars, 2},        {&m_staCreature, 2}, {&m_staNote, 2},
                       {&m_staAnswer, 3},      {&m_staAnswerShort, 4}, {&m_staRegistered, 5}};
    // Each text control belongs to one state and is hidden in the others; in state 2 the stars,
    // creature and note rows all match.
    for (const auto& c : kStateCtrls) c.p->ShowWindow(c.nState == m_nState ? SW_SHOW : SW_HIDE);
    return TRUE;
}

// --- the secret book ---------------------------------------------------------

void CDlgTotemSecretBook::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TITLE, m_staTitle);
    DDX_Control(pDX, IDC_FIRST, m_staFirst);
    DDX_Control(pDX, IDC_SECOND, m_staSecond);
    DDX_Control(pDX, IDC_HELP, m_btnHelp);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
}

void CDlgTotemSecretBook::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_HELP, [] { PostCmd(653, 0x00060001); });
    PushMsgMap(WM_COMMAND, IDC_CLOSE, [this] { ShowWindow(SW_HIDE); });
}

BOOL CDlgTotemSecretBook::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (CJxCtrl* p : std::initializer_list<CJxCtrl*>{&m_staTitle, &m_staFirst, &m_staSecond, &m_btnHelp, &m_btnClose})
        AddCtrl(p, 1);
    // Leaves the book blank, with the help button hidden, until ShowPage is called.
    ResetTexts();
    return TRUE;
}

void CDlgTotemSecretBook::ResetTexts() {
    m_staTitle.SetWindowTextA("");
    m_staFirst.SetWindowTextA("");
    m_staSecond.SetWindowTextA("");
    m_btnHelp.ShowWindow(SW_HIDE);
}

void CDlgTotemSecretBook::ShowPage(int nKind) {
    // Clearing first means that a kind outside 0 to 2 leaves a blank book instead of the page
    // shown before.
    ResetTexts();
    // One row per kind; a second text id of 0 means the page has none. Kind 1 shows title 160681
    // and text 160682, an empty second text and no help button.
    const struct {
        DWORD idTitle, idFirst, idSecond;
        bool bHelp;
    } kPages[] = {{129331, 129329, 129330, true}, {160681, 160682, 0, false}, {160683, 160684, 0, false}};
    if (nKind < 0 || nKind > 2) return;
    const auto& page = kPages[nKind];
    treg::SetConverted(m_staTitle, GameText(page.idTitle));
    treg::SetConverted(m_staFirst, GameText(page.idFirst));
    treg::SetConverted(m_staSecond, page.idSecond ? GameText(page.idSecond) : "");
    m_btnHelp.ShowWindow(page.bHelp ? SW_SHOW : SW_HIDE);
}

// --- the auto-registration prompt -----------------------------------------------

void CDlgTotemAutoRegister::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TEXT, m_staText);
    DDX_Control(pDX, IDC_AGREE, m_btnAgree);
    DDX_Control(pDX, IDC_CANCEL, m_btnCancel);
}

void CDlgTotemAutoRegister::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_AGREE, [this] {
        // Without a creature, Agree only closes the window.
        if (m_idItem) PostCmd(1421, m_idItem);
        ShowWindow(SW_HIDE);
    });
    PushMsgMap(WM_COMMAND, IDC_CANCEL, [this] {
        GetPetTotemManager()->SetPage(0);
        ShowWindow(SW_HIDE);
    });
}

BOOL CDlgTotemAutoRegister::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (CJxCtrl* p : std::initializer_list<CJxCtrl*>{&m_staText, &m_btnAgree, &m_btnCancel}) AddCtrl(p, 1);
    return TRUE;
}

LRESULT CDlgTotemAutoRegister::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // A zero wParam means the window is being hidden. Clearing the id here covers each way of
    // closing it, and Open needs the id at 0 before it takes another offer.
    if (message == WM_SHOWWINDOW && !wParam) m_idItem = 0;
    return CKvDialog::WindowProc(message, wParam, lParam);
}

void CDlgTotemAutoRegister::Open() {
    ShowWindow(SW_SHOW);
    m_staText.SetWindowTextA("");
    const CTotemOffer* pOffer = GetPetTotemManager()->GetTotemInfo();
    if (!pOffer || m_idItem != 0) return;
    const CItem* pItem = treg::HeroCreature(pOffer->idItem);
    if (!pItem) return;
    // Set only after the item was found, so Agree can't post a creature the hero didn't have when
    // the prompt opened.
    m_idItem = pOffer->idItem;
    const CSyndicateManager* pSyn = g_objHero.GetSynMgr();
    // A hero without a syndicate manager counts as rank 0.
    const int nRank = pSyn ? pSyn->GetRank() : 0;
    // The requester's syndicate rank: the 16-bit word after the value.
    const int nRequester = static_cast<int>(pOffer->dwPercent & 0xFFFF);
    char szText[512] = "";
    // Ranks 1000 and 990, and a hero of the requester's own rank, get the text without a rank
    // name. A hero of rank 500 with a requester of 990 gets the longer text that names the
    // requester's rank.
    if (nRank != 1000 && nRank != 990 && nRank != nRequester)
        FormatGameText(szText, sizeof szText, GameText(129415),
                       {pItem->GetName(), static_cast<int>(pOffer->dwValue), QueryRankName(nRequester, 0)});
    else
        FormatGameText(szText, sizeof szText, GameText(129414), {pItem->GetName(), static_cast<int>(pOffer->dwValue)});
    m_staText.SetWindowTextA(szText);
}
