/*
 * Runs a window for one stored creature, built from the shared record g_objTransformHostInfo.
 * Refresh turns that record into label texts, decides whether a new hosted transform may be
 * offered, and sets m_idItem and m_bHosting. The later steps rely on those two: Show draws the
 * figure and ShowFlyTip runs the countdown from them, and OnBtnHost sends m_idItem. Refresh does
 * nothing on a hidden window, so the window has to be shown before it is refreshed. Hosting,
 * retrieving and continuing each hide the window once the request is handed on.
 */
#include "ui/creatures/DlgBestionTransform.h"

#include <cstring>
#include <initializer_list>

#include "base/BaseFunc.h"
#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "chat/ChatMsgManager.h"
#include "chat/NormalMsgBox.h"
#include "gui/KvImage.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "messages/MsgBstPackage.h"
#include "platform/core/Clock.h"

namespace transform_hosting {

constexpr DWORD kWhite = 0xFFFFFF, kRed = 0xFF0000, kGold = 0xC69608;
constexpr DWORD kCmdRetrieve = 352, kCmdContinue = 355;

// The hosting seconds left now; the record's seconds run down from its arrival.
long long SecondsLeft(const TransformHostInfo& info) {
    // The DWORD subtraction stays right when the millisecond clock wraps: received at 0xFFFFFC18
    // and read at 1000, it gives 2000 ms.
    const DWORD dwElapsed = timeGetTime() - info.dwRecvTime;
    // Both sides are widened to signed 64 bits so that an overrun turns negative instead of huge.
    // A record of 10 seconds read 12500 ms later gives 10 - 12 = -2, which ShowFlyTip treats as
    // expired.
    return static_cast<long long>(info.nHostSeconds) - static_cast<long long>(dwElapsed / 1000);
}

}  // namespace transform_hosting

namespace th = transform_hosting;

void CDlgBestionTransform::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TITLE, m_staTitle);
    DDX_Control(pDX, IDC_NAME, m_staName);
    DDX_Control(pDX, IDC_STATE, m_staState);
    DDX_Control(pDX, IDC_LEFT, m_staLeft);
    DDX_Control(pDX, IDC_MAIN_SCORE, m_staMainScore);
    DDX_Control(pDX, IDC_NEED_SCORE, m_staNeedScore);
    DDX_Control(pDX, IDC_USED_SCORE, m_staUsedScore);
    DDX_Control(pDX, IDC_COST, m_staCost);
    DDX_Control(pDX, IDC_CLOVER_CAPTION, m_staCloverCaption);
    DDX_Control(pDX, IDC_CLOVER_PLUS, m_staCloverPlus);
    DDX_Control(pDX, IDC_BACK, m_staBack);
    DDX_Control(pDX, IDC_PREVIEW, m_btnPreview);
    DDX_Control(pDX, IDC_CLOVER, m_btnClover);
    DDX_Control(pDX, IDC_HOST, m_btnHost);
    DDX_Control(pDX, IDC_RETRIEVE, m_btnRetrieve);
    DDX_Control(pDX, IDC_CONTINUE, m_btnContinue);
    DDX_Control(pDX, IDC_HELP, m_btnHelp);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
}

void CDlgBestionTransform::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_RETRIEVE, &CDlgBestionTransform::OnBtnRetrieve);
    PushMsgMap(WM_COMMAND, IDC_CONTINUE, &CDlgBestionTransform::OnBtnContinue);
    PushMsgMap(WM_COMMAND, IDC_CLOSE, [this] { ShowWindow(SW_HIDE); });
    PushMsgMap(WM_COMMAND, IDC_HELP, [] {});
    PushMsgMap(WM_COMMAND, IDC_CLOVER, &CDlgBestionTransform::OnBtnClover);
    PushMsgMap(WM_COMMAND, IDC_HOST, &CDlgBestionTransform::OnBtnHost);
}

BOOL CDlgBestionTransform::OnInitDialog() {
    CKvDialog::OnInitDialog();
    // The background first: the rest draws over it.
    for (CJxCtrl* p : std::initializer_list<CJxCtrl*>{
             &m_staBack, &m_staTitle, &m_staName, &m_staState, &m_staLeft, &m_staMainScore, &m_staNeedScore,
             &m_staUsedScore, &m_staCost, &m_staCloverCaption, &m_staCloverPlus, &m_btnPreview, &m_btnClover,
             &m_btnHost, &m_btnRetrieve, &m_btnContinue, &m_btnHelp, &m_btnClose})
        AddCtrl(p, 1);
    m_staBack.SetWindowTextA("");
    m_staTitle.SetWindowTextA(GameText(160173));
    m_staCloverCaption.SetWindowTextA(GameText(160192));
    m_staCloverPlus.SetWindowTextA(GameText(160180));
    m_staName.SetFontFormat(0);
    // Leaves the window in its empty state, with no creature chosen, until a Refresh finds one.
    ResetView();
    return TRUE;
}

// Refresh calls this first, so its early return for a missing creature leaves blank labels and
// m_idItem at 0. A chosen clover is dropped by each refresh as well. Font colours and sizes are
// not restored here; Refresh sets them again in the branches that write the texts.
void CDlgBestionTransform::ResetView() {
    for (CKvStatic* p : {&m_staName, &m_staState, &m_staLeft, &m_staMainScore, &m_staNeedScore, &m_staUsedScore,
                         &m_staCost})
        p->SetWindowTextA("");
    for (CJxBaseWindow* p : std::initializer_list<CJxBaseWindow*>{&m_btnClover, &m_staCloverCaption, &m_btnHost,
                                                                   &m_staCloverPlus})
        p->ShowWindow(SW_HIDE);
    // Frame 0 is the unchosen picture and has to agree with m_bLuckyClover, which is cleared just
    // below.
    m_btnClover.SetCurFrame(0);
    m_bHosting = FALSE;
    m_bLuckyClover = FALSE;
    m_idItem = 0;
}

void CDlgBestionTransform::Refresh() {
    // A hidden window keeps its old labels and m_idItem.
    if (!IsWindowVisible()) return;
    ResetView();
    const TransformHostInfo& info = g_objTransformHostInfo;
    const CItem* pItem = g_objHero.GetStorageItem(info.idItem, -1);
    if (!pItem) return;
    m_idItem = info.idItem;
    char szText[128] = "";
    SafeStrCopy(szText, sizeof szText, pItem->GetName());
    m_staName.SetWindowTextA(szText);
    // This tests the seconds as received, not those left now. A record of 60 seconds still counts
    // as hosted after a minute has gone by, until a record with 0 replaces it.
    const BOOL bHosted = info.nHostSeconds != 0;
    if (!bHosted) {
        m_staState.SetWindowTextA(GameText(160174));
        // The casts keep the subtraction signed; with 2 transforms done the text gets 5 - 2 = 3.
        FormatGameText(szText, sizeof szText, GameText(160175),
                       {static_cast<int>(MAX_TRANSFORMS) - static_cast<int>(info.nTransformTimes)});
        m_staLeft.SetWindowTextA(szText);
        m_staState.SetFontColor(th::kWhite);
        m_staLeft.SetFontColor(th::kWhite);
    } else {
        m_staState.SetWindowTextA(GameText(160186));
        m_staState.SetFontColor(th::kRed);
        m_staLeft.SetFontColor(th::kRed);
        // m_staLeft stays blank here; this flag makes ShowFlyTip write the countdown into it.
        m_bHosting = TRUE;
    }
    FormatGameText(szText, sizeof szText, GameText(160176), {info.nMainScore});
    m_staMainScore.SetWindowTextA(szText);
    FormatGameText(szText, sizeof szText, GameText(160177), {static_cast<unsigned>(info.nNeedScore)});
    m_staNeedScore.SetWindowTextA(szText);
    // A refusal borrows the used-score and cost labels for its two lines. The host and clover
    // controls need no handling, since ResetView has already hidden them.
    auto refuse = [this](DWORD idFirst, DWORD idSecond) {
        m_staUsedScore.SetWindowTextA(GameText(idFirst));
        m_staCost.SetWindowTextA(GameText(idSecond));
        for (CKvStatic* p : {&m_staUsedScore, &m_staCost}) {
            p->SetFontColor(th::kRed);
            p->SetFontSize(16, 32);
        }
    };
    // The two limits differ at the edge: a needed score of exactly 800 is still accepted, while a
    // count of exactly 5 transforms is refused. When both fail, the score refusal is the one
    // shown.
    if (info.nNeedScore > MAX_NEED_SCORE) {
        refuse(160188, 160189);
    } else if (info.nTransformTimes >= MAX_TRANSFORMS) {
        refuse(160184, 160185);
    } else {
        FormatGameText(szText, sizeof szText, GameText(160178), {info.nUsedScore});
        m_staUsedScore.SetWindowTextA(szText);
        FormatGameText(szText, sizeof szText, GameText(160179), {static_cast<unsigned>(info.nMagicStone)});
        m_staCost.SetWindowTextA(szText);
        // Colour and size are set here too because an earlier refusal may have left these labels
        // red and larger.
        for (CKvStatic* p : {&m_staUsedScore, &m_staCost}) {
            p->SetFontColor(th::kGold);
            p->SetFontSize(14, 28);
        }
        // A creature already hosted shows its costs but gets no controls to host it again.
        // m_staCloverPlus stays hidden until the clover is switched on.
        if (!bHosted)
            for (CJxBaseWindow* p : std::initializer_list<CJxBaseWindow*>{&m_staCloverCaption, &m_btnClover, &m_btnHost})
                p->ShowWindow(SW_SHOW);
    }
}

// The button picture and the plus label follow the flag, so the three have to change together.
void CDlgBestionTransform::OnBtnClover() {
    m_bLuckyClover = !m_bLuckyClover;
    m_btnClover.SetCurFrame(m_bLuckyClover ? 1 : 0);
    m_staCloverPlus.ShowWindow(m_bLuckyClover ? SW_SHOW : SW_HIDE);
}

void CDlgBestionTransform::OnBtnHost() {
    // The sum is made in 64 bits so that adding the clover cannot wrap. A price of 20 becomes 29
    // with the clover: 28 stones are refused and 29 are enough.
    const unsigned long long nCost =
        static_cast<unsigned long long>(g_objTransformHostInfo.nMagicStone) + (m_bLuckyClover ? CLOVER_STONES : 0);
    if (static_cast<unsigned long long>(g_objHero.GetMagicStone()) < nCost) {
        // A refusal leaves the window open with the clover choice intact, so the player can switch
        // the clover off and try again.
        g_objChatMsgManager.AddRefusalById(160190);
        return;
    }
    g_objHero.HostTransform(m_idItem, m_bLuckyClover ? 1 : 0);
    ShowWindow(SW_HIDE);
}

// The command carries 0 rather than the creature's id. Hiding does not clear m_idItem, so the id
// can still be read from this object afterwards.
void CDlgBestionTransform::OnBtnRetrieve() {
    PostCmd(th::kCmdRetrieve, 0);
    ShowWindow(SW_HIDE);
}

void CDlgBestionTransform::OnBtnContinue() {
    PostCmd(th::kCmdContinue, 0);
    ShowWindow(SW_HIDE);
}

BOOL CDlgBestionTransform::Show() {
    CKvDialog::Show();
    if (m_idItem != 0) {
        // The item is looked up on each call instead of being kept as a pointer, so a creature
        // that has left the store is no longer given a look here.
        if (const CItem* pItem = g_objHero.GetStorageItem(m_idItem, -1)) {
            RECT rc{0, 0, 0, 0};
            m_btnPreview.GetWindowRect(&rc);
            // Only the last five digits of the type choose the figure: 1234567 gives 34567. The
            // position is read from the preview button each time, so the figure follows the
            // window.
            m_objPreview.SetPetLook(
                DSimpleRole{static_cast<int>(pItem->GetTypeID() % 100000), rc.left, rc.top, 0, 0, 0, 1.0f});
        }
    }
    ShowFlyTip();
    return TRUE;
}

void CDlgBestionTransform::ShowFlyTip() {
    if (!m_bHosting) return;
    const long long nLeft = th::SecondsLeft(g_objTransformHostInfo);
    // Once the time has run out, the label keeps the last text written to it.
    if (nLeft <= 0) return;
    // For example, 3725 seconds split into 1 hour, 2 minutes and 5 seconds.
    const int nHours = static_cast<int>(nLeft / 3600), nMinutes = static_cast<int>(nLeft % 3600 / 60),
              nSeconds = static_cast<int>(nLeft % 60);
    char szText[128] = "", szMinutes[64] = "";
    // The label is written up to 12 hours 59 minutes. From 13 hours on it is left as it was, and
    // only the tip below gives the time.
    if (nHours <= 12) {
        FormatGameText(szText, sizeof szText, GameText(160187), {nHours});
        FormatGameText(szMinutes, sizeof szMinutes, GameText(160169), {nMinutes});
        const size_t nUsed = std::strlen(szText);
        // The minutes go straight after the hours in the same buffer, with the size reduced to
        // what is left of its 128 bytes.
        SafeStrCopy(szText + nUsed, static_cast<int>(sizeof szText - nUsed), szMinutes);
        m_staLeft.SetWindowTextA(szText);
    }
    if (IsCursorInWindow(&m_staLeft)) {
        RECT rc{0, 0, 0, 0};
        m_staLeft.GetWindowRect(&rc);
        FormatGameText(szText, sizeof szText, GameText(160170), {nHours, nMinutes, nSeconds});
        ShowNormalMsgBox(szText, rc.left - 10, rc.top + 8, 12, th::kWhite, 0);
    }
}
