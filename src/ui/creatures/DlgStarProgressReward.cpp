/*
 * Runs a panel where creatures are given up to fill two percentage bars, one for 20-star and one
 * for 21-star creatures, with a reward once both are full. Pressing a head with an icon in hand
 * records the target bar and posts a drop command; OnDropBestion then checks the creature and
 * posts an offer or a refusal text. StartGain sets up a pending gain, Show advances it through
 * StepGainAnimation, and CommitGain folds it into the progress. Each bar thus has three numbers:
 * progress already counted, gain still pending, and the value shown meanwhile. Delays are tick
 * fields polled in Show, where zero means not running.
 */
#include "ui/creatures/DlgStarProgressReward.h"

#include <algorithm>
#include <cstdlib>
#include <initializer_list>

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "chat/ChatText.h"
#include "chat/NormalMsgBox.h"
#include "creatures/CounsellorManager.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "items/ItemBestionAttr.h"
#include "items/SacrificeRequester.h"
#include "map/GameMap.h"
#include "platform/core/Clock.h"
#include "platform/ui/Messages.h"
#include "role/Player.h"
#include "shell/MyShellDlg.h"
#include "ui/creatures/BestionValues.h"

namespace star_progress_reward {

constexpr DWORD kCmdMsgBox = 1197, kCmdDrop = 19, kCmdOffer = 657, kCmdPay = 658, kCmdPayOffer = 659;
constexpr DWORD kDropTarget = 222;
constexpr int kHead20Ids[CDlgStarProgressReward::HEADS20] = {3247, 3248, 3249, 3252, 3253};
constexpr DWORD kTextSuspicious = 127611, kTextPact = 127612, kTextLocked = 127615, kTextTotem = 127613,
                kTextCounsellor = 127614, kTextBar20Full = 127532, kTextNot20 = 127533, kTextTooManyStars = 127534,
                kTextBar21Full = 127536, kTextNot21 = 127537, kTextBagFull = 127570, kTextFewStones = 127621;
constexpr DWORD kTextPayStatus = 127541, kTextClaimStatus = 127542, kTextIdleStatus = 127647, kTextGain = 127620,
                kTextLabel21 = 127523, kTextLabel20 = 127524, kTextTip21 = 127529, kTextTip20 = 127530,
                kTextTipClaim = 127543, kTextRewardGone = 127688;
// The 20-star bar takes creatures of 20 to 24 stars and the 21-star bar those of 21 to 24, because
// kTooManyStars is itself refused. From kPayFrom percent on, the rest of the 20-star bar can be
// paid for.
constexpr int kMinHeroLevel = 100, kMinLevel = 80, kMinStars = 20, kTooManyStars = 25, kPayFrom = 85;
constexpr int kStonesPerPercent = 15, kStepMs = 50;
constexpr DWORD kGainTextMs = 1600, kRewardDelayMs = 1000;
constexpr int kMainPackage = 0;
constexpr BYTE kPactBit = 8, kLockBit = 2;
constexpr int kSuspiciousMark = 64;

// Reads a number kept as a game text. Zero and unreadable text look the same to strtoul's caller
// here, so both yield the default; a colour of 000000 therefore cannot be set through the text.
DWORD NumberText(DWORD idText, int nBase, DWORD dwDefault) {
    const DWORD dwValue = static_cast<DWORD>(std::strtoul(GameText(idText), nullptr, nBase));
    return dwValue != 0 ? dwValue : dwDefault;
}

// The sacrifice counts only creatures of the reward's own line.
bool IsRightKind(const CItem& item) {
    // Dropping the last digit lets ten neighbouring types match: 10710980 to 10710989 all give
    // 1071098.
    const DWORD dwKind = item.GetTypeID() / 10;
    return dwKind == 1071098 || dwKind == 1079098;
}

// Whole stars only: a score of 20999 is still 20 stars.
int Stars(const CItem& item) { return bestion::StarScore(item) / 1000; }

// A tick of 0 means the timer is off. The unsigned subtraction stays right when timeGetTime wraps:
// from 0xFFFFFF00 to 0x00000100 is 512 ms.
bool Elapsed(DWORD dwTick, DWORD dwMs) { return dwTick != 0 && timeGetTime() - dwTick >= dwMs; }

void RemoveEffects(CJxBaseWindow& wnd) { wnd.DeleteFgEffect(nullptr); }

// The effect starts anew even when it plays already.
void PlayEffect(CJxBaseWindow& wnd, const char* pszName) {
    wnd.DeleteFgEffect(pszName);
    wnd.AddFgEffect(pszName, FALSE, TRUE);
}

void TellText(DWORD idText) { PostCmd(kCmdMsgBox, idText); }

}  // namespace star_progress_reward

namespace spr = star_progress_reward;

void CDlgStarProgressReward::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_HEAD21, m_imgHead21);
    for (int i = 0; i < HEADS20; ++i) DDX_Control(pDX, spr::kHead20Ids[i], m_imgHead20[i]);
    DDX_Control(pDX, IDC_CENTRE, m_imgCentre);
    DDX_Control(pDX, IDC_BAR21, m_prgBar21);
    DDX_Control(pDX, IDC_BAR20, m_prgBar20);
    DDX_Control(pDX, IDC_LABEL21, m_staLabel21);
    DDX_Control(pDX, IDC_LABEL20, m_staLabel20);
    DDX_Control(pDX, IDC_STATUS, m_staStatus);
    DDX_Control(pDX, IDC_GAIN, m_staGain);
    DDX_Control(pDX, IDC_CLAIM, m_btnClaim);
    DDX_Control(pDX, IDC_HELP, m_btnHelp);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
}

void CDlgStarProgressReward::PreSetParam() {
    CKvDialog::PreSetParam();
    m_imgHead21.SetIconStyle(nullptr, 9, -1, nullptr);
    for (CKvImage& head : m_imgHead20) head.SetIconStyle(nullptr, 9, -1, nullptr);
    m_imgCentre.SetIconStyle(nullptr, 9, -1, nullptr);
    m_prgBar21.PreSetParam(0, 100, 10, 0, nullptr);
    m_prgBar20.PreSetParam(0, 100, 10, 0, nullptr);
}

void CDlgStarProgressReward::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_CLAIM, &CDlgStarProgressReward::OnBtnClaim);
    // Hiding is enough to close: the show message in WindowProc settles a running gain and resets
    // the animation state.
    PushMsgMap(WM_COMMAND, IDC_CLOSE, [this] { ShowWindow(SW_HIDE); });
    PushMsgMap(WM_COMMAND, IDC_HELP, [] {});
}

BOOL CDlgStarProgressReward::OnInitDialog() {
    CKvDialog::OnInitDialog();
    AddCtrl(&m_imgCentre, 1);
    AddCtrl(&m_imgHead21, 1);
    for (CKvImage& head : m_imgHead20) AddCtrl(&head, 1);
    for (CJxCtrl* p : std::initializer_list<CJxCtrl*>{&m_staLabel21, &m_staLabel20, &m_prgBar21, &m_prgBar20,
                                                       &m_staStatus, &m_staGain, &m_btnClaim, &m_btnHelp, &m_btnClose})
        AddCtrl(p, 1);
    m_staGain.SetFontFormat(JX_FORMAT_CENTER);
    m_staGain.ShowWindow(SW_HIDE);
    m_staLabel21.SetWindowTextA("");
    m_staLabel20.SetWindowTextA("");
    RECT rc;
    m_prgBar21.GetWindowRect(&rc);
    // Pixels for one percent, so a bar 250 wide gives 2.5. The animation uses this to turn
    // percentages into screen positions, and it is measured only here; a bar resized later would
    // need it measured again.
    m_fPixPerPct21 = static_cast<float>(rc.right - rc.left) * 0.01f;
    m_prgBar20.GetWindowRect(&rc);
    m_fPixPerPct20 = static_cast<float>(rc.right - rc.left) * 0.01f;
    m_nShown21 = m_nProgress21;
    m_nShown20 = m_nProgress20;
    // The texts are loaded once the window is made, not when the panel is.
    m_clrAffordable = spr::NumberText(127545, 16, 0x00FF00);
    m_clrTip = spr::NumberText(127548, 16, 0xFFFFFF);
    m_clrUnaffordable = spr::NumberText(127549, 16, 0xFF0000);
    m_nHeadEffectTime = spr::NumberText(127648, 10, 1000);
    m_nTakePetTime = spr::NumberText(127649, 10, 3000);
    m_nNoticeDelay = spr::NumberText(127689, 10, 2000);
    return TRUE;
}

LRESULT CDlgStarProgressReward::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SHOWWINDOW) {
        if (wParam) {
            Refresh();
        } else {
            // A gain still in mid-animation is counted before the animation is switched off, so
            // closing the panel does not lose it.
            CommitGain();
            m_dwAddTextTick = 0;
            m_objEffect.Clear();
            m_nDropTarget = TARGET_NONE;
            m_dwAnimStart = 0;
            m_bAnimating = false;
            m_dwRewardTick = 0;
            m_dwHead21Tick = 0;
            m_objPreview.ResetLook();
            m_bShowReward = false;
        }
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}

BOOL CDlgStarProgressReward::PreTranslateMessage(MSG* pMsg) {
    if (pMsg && pMsg->message == WM_LBUTTONDOWN && IsWindowVisible()) {
        // The five heads act as one target: whichever is pressed, the creature is meant for the
        // 20-star bar. The message still goes on to the base class afterwards.
        for (CKvImage& head : m_imgHead20)
            if (head.IsWindowVisible() && IsCursorInWindow(&head)) OnClickHead20();
        // The top head is an image: its press is the click.
        if (m_imgHead21.IsWindowVisible() && IsCursorInWindow(&m_imgHead21)) OnBtnHead21();
    }
    return CKvDialog::PreTranslateMessage(pMsg);
}

void CDlgStarProgressReward::ClearView() {
    m_dwAddTextTick = 0;
    m_imgHead21.ClearIcon();
    for (CKvImage& head : m_imgHead20) head.ClearIcon();
    m_staLabel21.SetWindowTextA("");
    m_staLabel20.SetWindowTextA("");
    m_staStatus.SetWindowTextA("");
    m_btnClaim.ShowWindow(SW_HIDE);
    m_staGain.ShowWindow(SW_HIDE);
}

// Lighting a head means giving it this icon. ShowHeadProgress reads the icon data back to see
// whether a head is lit already.
void CDlgStarProgressReward::LightHead(CKvImage& head) { head.SetIcon(nullptr, 0, HEAD_TYPE, 1, 0); }

void CDlgStarProgressReward::ShowHeadsReady() {
    AddWindowEffect(&m_imgHead21, "showhead", 0, false);
    for (CKvImage& head : m_imgHead20) AddWindowEffect(&head, "showhead", 0, false);
}

// Reloads both bars from the sacrifice manager, whose first count is the 21-star bar and second
// the 20-star one. The head and reward timers are stopped beforehand, so a delay begun under the
// old values cannot fire on the new ones.
void CDlgStarProgressReward::Refresh() {
    if (!IsWindowVisible()) return;
    if (g_objHero.GetLevel() < spr::kMinHeroLevel) ShowWindow(SW_HIDE);
    ClearView();
    m_dwRewardTick = 0;
    m_dwHead21Tick = 0;
    for (DWORD& dwTick : m_dwHeadTick) dwTick = 0;
    CSacrificeRequester* pMgr = GetSacrificeMgr();
    m_nProgress21 = static_cast<int>(pMgr->GetFirst());
    m_nProgress20 = static_cast<int>(pMgr->GetSecond());
    m_nShown21 = m_nProgress21;
    m_nShown20 = m_nProgress20;
    CommitGain();
    SetHeadCount(m_nShown20);
    if (m_nProgress21 >= 100) LightHead(m_imgHead21);
    // With neither bar above 100, the integer average reaches 100 only when both are full: 100 and
    // 99 give 99.
    m_nAverage = (m_nProgress21 + m_nProgress20) / 2;
    if (m_nAverage == 100) {
        // Bars that are full on loading show the reward at once; the wait of kRewardDelayMs
        // applies only after a gain animation.
        m_bShowReward = true;
        ShowHeadsReady();
    }
    AddWindowEffect(&m_imgCentre, "interspaceshine", 0, false);
}

// Moves pending gains into the progress, capped at 100, so 95 plus 10 ends at 100. The gains are
// zeroed afterwards, which makes a second call harmless. m_bAnimating is left alone: if this runs
// in mid-animation, the following steps find no gain left and end the run.
void CDlgStarProgressReward::CommitGain() {
    if (m_nProgress21 != m_nShown21 || m_nGain21 > 0) {
        m_nProgress21 = std::min(m_nProgress21 + m_nGain21, 100);
        m_nShown21 = m_nProgress21;
        if (m_nProgress21 >= 100) LightHead(m_imgHead21);
    }
    if (m_nProgress20 != m_nShown20 || m_nGain20 > 0) {
        m_nProgress20 = std::min(m_nProgress20 + m_nGain20, 100);
        m_nShown20 = m_nProgress20;
    }
    m_nAverage = (m_nProgress21 + m_nProgress20) / 2;
    spr::RemoveEffects(m_imgHead21);
    m_nGain21 = 0;
    m_nGain20 = 0;
    m_bGain21Running = false;
    m_bGain20Running = false;
    for (int i = 0; i < HEADS20; ++i) {
        m_imgHead20[i].DeleteFgEffect("interspaceshine1");
        // One head stands for 20 percent, so 60 lights heads 0 to 2. Heads are only lit here;
        // SetHeadCount is the one that also clears those beyond the count.
        if (i < m_nProgress20 / 20) LightHead(m_imgHead20[i]);
    }
    UpdateClaimButton();
}

// The one button has three states. From 85 to 99 percent of the 20-star bar it offers payment,
// whatever the other bar holds; with both bars full it claims the reward; otherwise it is hidden.
void CDlgStarProgressReward::UpdateClaimButton() {
    char szText[256] = "";
    if (m_nProgress20 >= spr::kPayFrom && m_nProgress20 <= 99) {
        const int nCost = CostOfRest();
        FormatGameText(szText, sizeof szText, GameText(spr::kTextPayStatus), {nCost});
        m_staStatus.SetFontColor(g_objHero.GetMagicStone() > static_cast<DWORD>(nCost) ? m_clrAffordable
                                                                                          : m_clrUnaffordable);
        m_btnClaim.SetBackGroundAni("con-but-pay");
        m_bClaimLook = false;
        m_btnClaim.ShowWindow(SW_SHOW);
    } else if (m_nProgress20 >= 100 && m_nProgress21 >= 100) {
        FormatGameText(szText, sizeof szText, GameText(spr::kTextClaimStatus), {});
        m_staStatus.SetFontColor(m_clrAffordable);
        m_btnClaim.SetBackGroundAni("con-draw-25st");
        m_bClaimLook = true;
        m_btnClaim.ShowWindow(SW_SHOW);
    } else {
        FormatGameText(szText, sizeof szText, GameText(spr::kTextIdleStatus), {});
        // m_bClaimLook keeps its earlier value here. That has no effect on the tips, because
        // ShowFlyTip skips windows that are not visible.
        m_btnClaim.ShowWindow(SW_HIDE);
    }
    m_staStatus.SetWindowTextA(szText);
    m_staStatus.ShowWindow(SW_SHOW);
}

// Sets the row to exactly the completed heads: 45 percent lights two and clears three. A count
// outside 0 to 5 leaves the row as it is.
void CDlgStarProgressReward::SetHeadCount(int nProgress) {
    const int n = nProgress / 20;
    if (n < 0 || n > HEADS20) return;
    for (int i = 0; i < HEADS20; ++i) {
        spr::RemoveEffects(m_imgHead20[i]);
        m_imgHead20[i].ClearIcon();
        if (i < n) LightHead(m_imgHead20[i]);
    }
}

// Handles the item dropped after a press on a head. An id that does not lead to both a creature
// role and an item of the hero is ignored without a message.
void CDlgStarProgressReward::OnDropBestion(DWORD idItem) {
    m_idDropItem = idItem;
    CHero& hero = g_objHero;
    CPlayer* pRole = hero.FindPetRoleByItemId(idItem, 0);
    CItem* pItem = hero.FindItem(idItem, true);
    if (!pRole || !pItem || !pRole->IsCreature()) return;
    const CItemBestionAttr* pAttr = pItem->GetBestionAttr();
    const ItemPetInfo* pInfo = pItem->GetPetInfo();
    CCounsellorManager* pCounsellors = GetCounsellorManager();
    DWORD idRefusal = 0;
    // The first matching reason decides the text, so a creature that fails several tests is told
    // only the earliest one.
    if (pItem->TestProperty(spr::kSuspiciousMark))
        idRefusal = spr::kTextSuspicious;
    else if (pAttr && (pAttr->ucF18 & spr::kPactBit))
        idRefusal = spr::kTextPact;
    else if (pAttr && (pAttr->ucF18 & spr::kLockBit))
        idRefusal = spr::kTextLocked;
    else if (pInfo && pInfo->dwTotem != 0)
        idRefusal = spr::kTextTotem;
    else if (pCounsellors && pCounsellors->FindCounsellorByItem(idItem))
        idRefusal = spr::kTextCounsellor;
    if (idRefusal != 0) return spr::TellText(idRefusal);
    const int nStars = spr::Stars(*pItem);
    SetDropStars(nStars);
    const bool bFit = bestion::Level(*pItem) >= spr::kMinLevel && spr::IsRightKind(*pItem);
    // The target was recorded by the head press; with no target set, nothing is offered. In this
    // branch a bar at 87 percent posts 1087 with the pay command, while StepGainAnimation posts
    // 2087 for the same progress, so the two senders differ in the thousands.
    if (m_nDropTarget == BAR_20) {
        if (m_nProgress20 >= 100) return spr::TellText(spr::kTextBar20Full);
        if (nStars >= spr::kTooManyStars) return spr::TellText(spr::kTextTooManyStars);
        if (nStars < spr::kMinStars || !bFit) return spr::TellText(spr::kTextNot20);
        // A creature of more than 20 stars is offered for the 21-star bar first.
        if (m_nProgress21 < 100 && nStars > spr::kMinStars)
            PostCmd(spr::kCmdOffer, 2021);
        else if (m_nProgress20 >= spr::kPayFrom)
            PostCmd(spr::kCmdPayOffer, static_cast<DWORD>(m_nProgress20 + 1000));
        else
            PostCmd(spr::kCmdOffer, 20);
    } else if (m_nDropTarget == BAR_21) {
        // A 20-star creature is offered for the 20-star bar instead.
        if (nStars == spr::kMinStars && bFit && m_nProgress20 < 100) return static_cast<void>(PostCmd(spr::kCmdOffer, 2120));
        // A fitting 20-star creature arrives here only when the 20-star bar is full, and then it
        // is turned down like the other unfit ones.
        if (m_nProgress21 >= 100) return spr::TellText(spr::kTextBar21Full);
        if (nStars >= spr::kTooManyStars) return spr::TellText(spr::kTextTooManyStars);
        if (nStars > spr::kMinStars && bFit) return static_cast<void>(PostCmd(spr::kCmdOffer, 21));
        spr::TellText(spr::kTextNot21);
    }
}

void CDlgStarProgressReward::OnBtnClaim() {
    // Pending gains are settled first because the average and the price below are both computed
    // from the progress.
    CommitGain();
    CHero& hero = g_objHero;
    if (m_nAverage == 100) {
        // The reward needs a free place in the main package, so a full one stops the request
        // before it is sent.
        if (hero.GetPackageAmount(spr::kMainPackage) >= CHero::GetPackageCapacity(spr::kMainPackage))
            return spr::TellText(spr::kTextBagFull);
        GetSacrificeMgr()->SendAction8();
        return;
    }
    // At 85 percent the rest costs 1500 - 15 * 85 = 225, at 99 percent 15. The max below keeps a
    // negative result from turning into a huge unsigned price in the comparison.
    const int nCost = 1500 - spr::kStonesPerPercent * m_nProgress20;
    if (hero.GetMagicStone() < static_cast<DWORD>(std::max(nCost, 0))) return spr::TellText(spr::kTextFewStones);
    PostCmd(spr::kCmdPay, static_cast<DWORD>(m_nProgress20));
}

// Does nothing unless an icon is held by the cursor.
void CDlgStarProgressReward::OnBtnHead21() {
    if (!g_bHoldingIcon) return;
    m_nDropTarget = BAR_21;
    // Show passes m_nDropTarget to StepGainAnimation, so once the target changes the other bar's
    // run would no longer be stepped. Its gain is therefore added here at once and its heads are
    // set to match.
    if (m_bGain20Running) {
        m_nProgress20 = std::min(m_nProgress20 + m_nGain20, 100);
        m_nShown20 = m_nProgress20;
        m_nGain20 = 0;
        m_bGain20Running = false;
        SetHeadCount(m_nProgress20);
    }
    PostCmd(spr::kCmdDrop, spr::kDropTarget);
}

void CDlgStarProgressReward::OnClickHead20() {
    if (!g_bHoldingIcon) return;
    m_nDropTarget = BAR_20;
    // The counterpart of OnBtnHead21: the 21-star gain is counted now, and the shine StartGain put
    // on the top head is taken off.
    if (m_bGain21Running) {
        m_nProgress21 = std::min(m_nProgress21 + m_nGain21, 100);
        m_nShown21 = m_nProgress21;
        m_nGain21 = 0;
        m_bGain21Running = false;
        spr::RemoveEffects(m_imgHead21);
    }
    PostCmd(spr::kCmdDrop, spr::kDropTarget);
}

// Prepares the run that Show then steps. The progress itself stays unchanged until CommitGain, and
// any bar other than the two is ignored.
void CDlgStarProgressReward::StartGain(int nBar, int nGain) {
    if (nBar != BAR_20 && nBar != BAR_21) return;
    const bool b20 = nBar == BAR_20;
    const int nProgress = b20 ? m_nProgress20 : m_nProgress21;
    // The gain is cut to the room left: 25 on a bar at 90 becomes 10. A negative gain becomes 0.
    nGain = std::max(0, std::min(nGain, 100 - nProgress));
    m_dwAnimStart = timeGetTime();
    m_bAnimating = true;
    (b20 ? m_nGain20 : m_nGain21) = nGain;
    // The stepping in Show picks its bar from this field, so it has to name the bar that gains.
    m_nDropTarget = nBar;
    RECT rc;
    (b20 ? m_prgBar20 : m_prgBar21).GetWindowRect(&rc);
    // The run starts where the filled part ends: 40 percent at 2.5 pixels each, on a bar whose
    // left edge is at 300, gives 400.
    m_nAnimX = static_cast<int>(static_cast<float>(nProgress) * (b20 ? m_fPixPerPct20 : m_fPixPerPct21) +
                                static_cast<float>(rc.left));
    m_nAnimY = rc.top;
    if (!b20) AddWindowEffect(&m_imgHead21, "interspaceshine1", 0, false);
    char szText[64] = "";
    FormatGameText(szText, sizeof szText, GameText(spr::kTextGain), {nGain});
    // Only the words are set now; ShowGainText makes them visible when the run ends.
    m_staGain.SetWindowTextA(szText);
}

void CDlgStarProgressReward::ShowGainText(int x, int y) {
    RECT rc;
    m_staGain.GetWindowRect(&rc);
    const int w = rc.right - rc.left, h = rc.bottom - rc.top;
    RECT rcDlg;
    GetWindowRect(&rcDlg);
    // x and y are screen positions, while the control is placed relative to the dialog, and its
    // lower edge should rest on y. For (500, 300), a dialog at (200, 100) and a height of 20, it
    // goes to (300, 180).
    m_staGain.MoveWindow(x - rcDlg.left, y - h - rcDlg.top, w, h);
    m_staGain.ShowWindow(SW_SHOW);
    // Starts the delay after which Show hides the text again.
    m_dwAddTextTick = timeGetTime();
}

// Advances the gain of one bar from the time passed since StartGain, at one percent for each
// nStepMs, which must not be zero. x and y are the point where the run began.
void CDlgStarProgressReward::StepGainAnimation(int x, int y, int nBar, int nStepMs) {
    if (nBar != BAR_20 && nBar != BAR_21) return;
    const bool b20 = nBar == BAR_20;
    int& nGain = b20 ? m_nGain20 : m_nGain21;
    const int nProgress = b20 ? m_nProgress20 : m_nProgress21;
    const float fPixPerPct = b20 ? m_fPixPerPct20 : m_fPixPerPct21;
    int& nShown = b20 ? m_nShown20 : m_nShown21;
    nGain = std::min(nGain, 100 - nProgress);
    (b20 ? m_bGain20Running : m_bGain21Running) = true;
    // Steps come from the clock and not from a count of calls, so a slow frame catches up: after
    // 260 ms at 50 ms a step, five percent have been added.
    const int nSteps = static_cast<int>((timeGetTime() - m_dwAnimStart) / static_cast<DWORD>(nStepMs));
    // nGain refers to the member that CommitGain sets to zero, so the end position below needs
    // this copy.
    const int nGainNow = nGain;
    // With a gain of 5 at 50 ms, steps 0 to 4 move the spark, step 5 shows the full gain, and from
    // 300 ms on the last branch commits it. A long frame may jump over step 5 without loss, as
    // CommitGain sets the shown value itself.
    if (nSteps < nGainNow) {
        nShown = nProgress + nSteps;
        const int nFrontX = static_cast<int>(static_cast<float>(nSteps) * fPixPerPct) + x;
        int nWorldX = 0, nWorldY = 0, nBgX = 0, nBgY = 0;
        // The effect is placed in the map's background coordinates, so the screen point is
        // converted through world coordinates first. Without a map both stay 0.
        if (CGameMap* pMap = GetGameMap()) {
            pMap->Screen2World(nFrontX, y, &nWorldX, &nWorldY);
            pMap->World2Bg(nWorldX, nWorldY, &nBgX, &nBgY);
        }
        if (!m_objEffect.Test("planspark")) m_objEffect.Add("planspark");
        m_objEffect.Show(nBgX, nBgY, "planspark");
    } else if (nSteps == nGainNow) {
        nShown = nProgress + nGainNow;
        m_objEffect.Del("harvest");
    } else {
        m_bAnimating = false;
        m_dwAnimStart = 0;
        m_objEffect.Del("harvest");
        const int nEndX = static_cast<int>(static_cast<float>(nGainNow) * fPixPerPct) + x;
        CommitGain();
        if (!b20) {
            if (m_nProgress21 >= 100) {
                m_dwHead21Tick = timeGetTime();
                spr::RemoveEffects(m_imgHead21);
                spr::PlayEffect(m_imgHead21, "achievenohead");
            }
        } else {
            // A one-time mark: it is cleared as soon as the effect has been started.
            if (m_bOfferPending) {
                spr::PlayEffect(m_imgHead20[0], "offer");
                m_bOfferPending = false;
            }
            if (m_nProgress20 >= spr::kPayFrom)
                PostCmd(spr::kCmdPayOffer, static_cast<DWORD>(m_nProgress20 + 2000));
        }
        ShowGainText(nEndX, y);
    }
    // Once the run has passed its last step, CommitGain has already lit the finished heads, so the
    // progress effect is left out.
    if (b20 && nSteps <= nGainNow) ShowHeadProgress(m_nShown20);
    // The progress changes only through CommitGain, so a run that fills the last missing bar
    // passes this test on its closing step. The tick makes Show bring up the reward a second
    // later.
    if ((m_nProgress21 + m_nProgress20) / 2 == 100) {
        ShowHeadsReady();
        m_dwRewardTick = timeGetTime();
    }
}

void CDlgStarProgressReward::ShowHeadProgress(int nShown) {
    // Head n covers percent 20n + 1 to 20n + 20: 20 still belongs to head 0, 21 starts head 1, and
    // 100 belongs to head 4.
    const int n = nShown > 0 ? (nShown - 1) / 20 : 0;
    if (n > HEADS20 - 1) return;
    CKvImage& head = m_imgHead20[n];
    if (nShown > 0 && nShown % 20 == 0) {
        // The same percentage may be shown over several calls. A running timer or an icon already
        // in place means the completion effect has had its turn.
        if (m_dwHeadTick[n] != 0 || head.GetIconData2() != 0) return;
        // Show lights this head once the effect has had m_nHeadEffectTime to play. If a long frame
        // skips the exact multiple of 20, this effect is left out and CommitGain lights the head.
        m_dwHeadTick[n] = timeGetTime();
        for (int i = 0; i < HEADS20; ++i) {
            spr::RemoveEffects(m_imgHead20[i]);
            if (i < n) LightHead(m_imgHead20[i]);
        }
        spr::PlayEffect(head, "achievenohead");
        return;
    }
    // Added only when missing, since this is reached again on later steps of the same run.
    if (!HasWindowEffect(&head, "interspaceshine1")) head.AddFgEffect("interspaceshine1", FALSE, TRUE);
}

// Starts a chain that Show carries on: after m_nTakePetTime the counts are emptied, and after a
// further m_nNoticeDelay the preview goes and a text is posted.
void CDlgStarProgressReward::PlayTakePet() {
    spr::PlayEffect(m_imgCentre, "takepet");
    m_dwTakePetTick = timeGetTime();
}

BOOL CDlgStarProgressReward::Show() {
    // Each bar fills as far as the percentage written over it.
    m_prgBar21.m_nValue = m_nShown21;
    m_prgBar20.m_nValue = m_nShown20;
    CJxDialog::Show();
    if (!IsWindowVisible()) return TRUE;
    // Computed from the shown values, so during a run it can lag behind what will be counted.
    // OnBtnClaim commits first, which computes it again from the progress.
    m_nAverage = (m_nShown21 + m_nShown20) / 2;
    char szText[128] = "";
    RECT rc;
    // The label controls hold no text of their own; they only lend their place to the colour-coded
    // string drawn here.
    if (m_staLabel21.IsWindowVisible()) {
        FormatGameText(szText, sizeof szText, GameText(spr::kTextLabel21), {m_nShown21});
        m_staLabel21.GetWindowRect(&rc);
        ShowColorCodedString(rc.left, rc.top, szText, nullptr, 12);
    }
    if (m_staLabel20.IsWindowVisible()) {
        FormatGameText(szText, sizeof szText, GameText(spr::kTextLabel20), {m_nShown20});
        m_staLabel20.GetWindowRect(&rc);
        ShowColorCodedString(rc.left, rc.top, szText, nullptr, 12);
    }
    // The timers are polled only while the panel is visible, so each one takes effect at the first
    // call after its time is up.
    for (int i = 0; i < HEADS20; ++i)
        if (spr::Elapsed(m_dwHeadTick[i], m_nHeadEffectTime)) {
            LightHead(m_imgHead20[i]);
            m_dwHeadTick[i] = 0;
        }
    if (spr::Elapsed(m_dwHead21Tick, m_nHeadEffectTime)) {
        LightHead(m_imgHead21);
        m_dwHead21Tick = 0;
    }
    if (spr::Elapsed(m_dwTakePetTick, m_nTakePetTime)) {
        // The manager's counts have to be zeroed before Refresh, which reads them back into the
        // bars.
        GetSacrificeMgr()->SetFirst(0);
        GetSacrificeMgr()->SetSecond(0);
        Refresh();
        m_dwTakePetTick = 0;
        m_dwNoticeTick = timeGetTime();
    }
    if (spr::Elapsed(m_dwNoticeTick, m_nNoticeDelay)) {
        // The preview stays up after the bars have been emptied and disappears only now, together
        // with the message.
        m_bShowReward = false;
        spr::TellText(spr::kTextRewardGone);
        m_dwNoticeTick = 0;
    }
    if (m_bShowReward) {
        // The look is set again on each call, at the centre image's current place, so it follows
        // the panel when that is moved.
        m_imgCentre.GetWindowRect(&rc);
        m_objPreview.SetPetLook(DSimpleRole{REWARD_LOOK, rc.left, rc.top, 0, 0, 0, 1.0f});
    } else if (spr::Elapsed(m_dwRewardTick, spr::kRewardDelayMs)) {
        m_bShowReward = true;
        m_dwRewardTick = 0;
    }
    m_objEffect.Process();
    // Comes after the reward check, so a reward delay begun by this step is first looked at on a
    // later call.
    if (m_bAnimating) StepGainAnimation(m_nAnimX, m_nAnimY, m_nDropTarget, spr::kStepMs);
    if (spr::Elapsed(m_dwAddTextTick, spr::kGainTextMs)) {
        m_staGain.ShowWindow(SW_HIDE);
        m_dwAddTextTick = 0;
    }
    return TRUE;
}

void CDlgStarProgressReward::ShowFlyTip() {
    CKvDialog::ShowFlyTip();
    if (!IsWindowVisible()) return;
    // Returns true once a tip has been shown. The chain below stops at the first hit, so at most
    // one tip appears.
    auto tip = [this](CJxBaseWindow& wnd, DWORD idText) {
        if (!wnd.IsWindowVisible() || !IsCursorInWindow(&wnd)) return false;
        RECT rc;
        wnd.GetWindowRect(&rc);
        ShowNormalMsgBox(GameText(idText), rc.left, rc.top, 20, m_clrTip, 0);
        return true;
    };
    if (tip(m_prgBar21, spr::kTextTip21) || tip(m_imgHead21, spr::kTextTip21) || tip(m_prgBar20, spr::kTextTip20))
        return;
    for (CKvImage& head : m_imgHead20)
        if (tip(head, spr::kTextTip20)) return;
    // While the button offers payment it has no tip; only the claim look gets one.
    if (m_bClaimLook) tip(m_btnClaim, spr::kTextTipClaim);
}
