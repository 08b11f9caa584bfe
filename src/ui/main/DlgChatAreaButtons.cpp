/*
 * Scrolls the chat and sets its height from the strip beside it. The scroll position is
 * m_nScrollOffset in the chat manager, counted in lines up from the bottom end. The buttons change
 * it and pass the result to the slider, while a slider move arrives as WM_VSCROLL and is turned
 * back into an offset. Releasing the height handle leads to ApplyHeight, which sets the visible
 * line count, resizes the strip and has Relayout place the controls in it.
 */
#include "ui/main/DlgChatAreaButtons.h"

#include <algorithm>

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "chat/ChatMsgManager.h"
#include "platform/gui/GuiMessages.h"

namespace {

constexpr DWORD kCmdChannelPanel = 204;
constexpr DWORD kCmdChatLayout = 1230;
constexpr DWORD kTipChannelClosed = 120109, kTipChannelOpen = 120110, kTipHeight = 340012;
constexpr DWORD kTextStripOffset = 300385;
constexpr int kDefaultLineStep = 18;
constexpr int kChatBottom = 667;

struct HoverPictures {
    int nCtrlId;
    const char* pszNormal;
    const char* pszHover;
};
// SetHoverPictures finds each control by its id here, so a new control needs a row to change with
// the cursor.
constexpr HoverPictures kPictures[] = {
    {CDlgChatAreaButtons::IDC_UP, "ChatListUp", "ChatListUpSel"},
    {CDlgChatAreaButtons::IDC_SLIDER, "Chat_DragBtn", "Chat_DragBtnSel"},
    {CDlgChatAreaButtons::IDC_CHANNEL, "ChatInfoBtn02", "ChatInfoBtn02Sel"},
    {CDlgChatAreaButtons::IDC_DOWN, "chatListD", "chatListDSel"},
    {CDlgChatAreaButtons::IDC_HEIGHT, "ChatInfoBtn01", "ChatInfoBtn01Sel"},
};

CChatMsgManager& Chat() { return g_objChatMsgManager; }

}  // namespace

void CDlgChatAreaButtons::PreSetParam() {
    CKvDialog::PreSetParam();
    m_sldScroll.PreSetParam(100, 1);
}

void CDlgChatAreaButtons::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_UP, m_btnUp);
    DDX_Control(pDX, IDC_SLIDER, m_sldScroll);
    DDX_Control(pDX, IDC_CHANNEL, m_btnChannel);
    DDX_Control(pDX, IDC_DOWN, m_btnDown);
    DDX_Control(pDX, IDC_HEIGHT, m_btnHeight);
}

void CDlgChatAreaButtons::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_CHANNEL, [] { PostCmd(kCmdChannelPanel, 0); });
    PushMsgMap(WM_COMMAND, IDC_UP, &CDlgChatAreaButtons::OnBtnUp);
    PushMsgMap(WM_COMMAND, IDC_DOWN, &CDlgChatAreaButtons::OnBtnDown);
}

BOOL CDlgChatAreaButtons::OnInitDialog() {
    CKvDialog::OnInitDialog();
    AddCtrl(&m_btnUp);
    AddCtrl(&m_sldScroll);
    AddCtrl(&m_btnChannel);
    AddCtrl(&m_btnDown);
    AddCtrl(&m_btnHeight);
    m_sldScroll.SetOwner(this);
    // The strip's controls are pictures; their template captions only name them.
    for (CJxCtrl* pCtrl : {static_cast<CJxCtrl*>(&m_btnUp), static_cast<CJxCtrl*>(&m_sldScroll),
                           static_cast<CJxCtrl*>(&m_btnChannel), static_cast<CJxCtrl*>(&m_btnDown),
                           static_cast<CJxCtrl*>(&m_btnHeight)})
        pCtrl->SetWindowTextA("");
    m_btnChannel.SetTipShow(GameText(kTipChannelClosed));
    m_btnHeight.SetTipShow(GameText(kTipHeight));
    SetHoverPictures(FALSE);
    return TRUE;
}

void CDlgChatAreaButtons::SetChannelPanelState(BOOL bOpen) {
    // The channel button only posts a command; flag and tip change here, so they follow the
    // reported state and not the click.
    m_bChannelPanel = bOpen ? TRUE : FALSE;
    m_btnChannel.SetTipShow(GameText(bOpen ? kTipChannelOpen : kTipChannelClosed));
}

// --- scrolling -----------------------------------------------------------------------------

void CDlgChatAreaButtons::OnBtnUp() {
    CChatMsgManager& chat = Chat();
    const int v = chat.GetVisibleLineCount(), o = chat.m_nScrollOffset;
    const int n = chat.GetChannelLineCount(), r = chat.GetExtraRows();
    // Compared with signs: a channel shorter than the rows must not scroll.
    if (n - o < v - r) return;
    if (o + 1 >= 0) chat.m_nScrollOffset = o + 1;
    UpdateSlider();
}

void CDlgChatAreaButtons::OnBtnDown() {
    CChatMsgManager& chat = Chat();
    // Offset 0 is the bottom end, so there is nothing further down.
    if (chat.m_nScrollOffset <= 0) return;
    --chat.m_nScrollOffset;
    UpdateSlider();
}

void CDlgChatAreaButtons::UpdateSlider() {
    CChatMsgManager& chat = Chat();
    const int v = chat.GetVisibleLineCount(), o = chat.m_nScrollOffset, n = chat.GetChannelLineCount();
    // Fewer lines than rows would turn the range n - v negative, so the slider is left as it is.
    if (!m_sldScroll.IsWindowVisible() || n < v) return;
    const int nMax = m_sldScroll.GetMax();
    // Offset 0 puts the slider at its maximum. With nMax 100, 30 lines, 10 rows and offset 5 the
    // value is 100 * 15 / 20 = 75. Equal counts are handled apart because n - v would divide by
    // zero.
    const int nValue = n == v ? 0 : static_cast<int>(static_cast<long long>(nMax) * (n - v - o) / (n - v));
    m_sldScroll.SetSliderValue(nValue, FALSE);
}

LRESULT CDlgChatAreaButtons::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_VSCROLL) {
        CChatMsgManager& chat = Chat();
        const int nMax = m_sldScroll.GetMax();
        const int n = chat.GetChannelLineCount(), v = chat.GetVisibleLineCount();
        if (nMax > 0) {
            // The inverse of UpdateSlider: value 75 of 100 with 30 lines and 10 rows gives 25 * 20
            // / 100 = 5. With fewer lines than rows the product can be negative, and such an
            // offset is not stored.
            const long long o =
                static_cast<long long>(nMax - m_sldScroll.GetSliderValue()) * (n - v) / nMax;
            if (o >= 0) chat.m_nScrollOffset = static_cast<int>(o);
        }
    } else if (message == WM_MY_MESSAGE && wParam == CMD_HEIGHT_RELEASED) {
        PostCmd(kCmdChatLayout, static_cast<DWORD>(-1));
        ApplyHeight();
        // The release ends here; unlike the scroll message it does not reach the base class.
        return 1;
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}

// --- height and layout ---------------------------------------------------------------------

void CDlgChatAreaButtons::ApplyHeight() {
    const POINT delta = m_btnHeight.GetDragDelta();
    if (delta.x == 0 && delta.y == 0) return;
    CChatMsgManager& chat = Chat();
    const CChatMsgManager::ChatLayout* pFont = chat.FindLayout(CChatMsgManager::LAYOUT_WINDOW);
    // One line takes the font size plus 2 pixels. At size 12 a delta.y of -42 gives -42 / 14 = -3,
    // so three more lines show, within 0 to MAX_LINES. A drag shorter than one step changes no
    // count, but the layout below still runs.
    const int nStep = pFont ? pFont->usFontSize + 2 : kDefaultLineStep;
    const int nChange = delta.y / nStep;
    chat.SetVisibleLineCount(std::clamp(chat.GetVisibleLineCount() - nChange, 0, static_cast<int>(MAX_LINES)));
    // Read after the line count is set, because the strip's place and height are both derived from
    // it: a top of 467 makes the strip 667 - 467 = 200 high.
    const int nTop = chat.GetWindowTop();
    RECT rc{};
    GetWindowRect(&rc);
    MoveWindow(0, nTop + GameTextNumber(kTextStripOffset) - 25, rc.right - rc.left, kChatBottom - nTop, FALSE);
    Relayout();
}

void CDlgChatAreaButtons::Relayout() {
    // Works from both ends and gives the slider what is left. In a strip 200 high with a channel
    // button of 20 and a down button of 15, these start at 180 and 165; an up button ending at 15
    // leaves the slider 150.
    RECT rcStrip{};
    GetClientRect(&rcStrip);
    const int nStripHeight = rcStrip.bottom - rcStrip.top;
    auto size = [](const CJxBaseWindow& wnd) {
        RECT rc{};
        wnd.GetWindowRect(&rc);
        return SIZE{rc.right - rc.left, rc.bottom - rc.top};
    };
    const SIZE szChannel = size(m_btnChannel);
    const int nChannelTop = nStripHeight - szChannel.cy;
    m_btnChannel.MoveWindow(m_btnChannel.GetPos().x, nChannelTop, szChannel.cx, szChannel.cy, FALSE);
    m_btnHeight.DefaultMove();
    // Must come before the slider's top is computed, which is read from this button's position.
    m_btnUp.DefaultMove();
    const SIZE szDown = size(m_btnDown);
    const int nDownTop = nChannelTop - szDown.cy;
    m_btnDown.MoveWindow(m_btnDown.GetPos().x, nDownTop, szDown.cx, szDown.cy, FALSE);
    const int nSliderTop = m_btnUp.GetPos().y + size(m_btnUp).cy;
    const SIZE szSlider = size(m_sldScroll);
    // A strip too short for its buttons gives the slider height 0, not a negative one.
    m_sldScroll.MoveWindow(m_sldScroll.GetPos().x, nSliderTop, szSlider.cx, std::max(0, nDownTop - nSliderTop), FALSE);
}

// --- drawing ---------------------------------------------------------------------------------

void CDlgChatAreaButtons::SetHoverPictures(BOOL bHover) {
    for (const HoverPictures& entry : kPictures)
        if (CJxCtrl* pCtrl = GetCtrl(entry.nCtrlId)) pCtrl->SetBackGroundAni(bHover ? entry.pszHover : entry.pszNormal);
}

BOOL CDlgChatAreaButtons::Show() {
    if (!IsWindowVisible()) return 1;
    CKvDialog::Show();
    // The pictures are set only when the cursor enters or leaves, not on every call. A strip
    // hidden under the cursor keeps m_bHover until it is next shown.
    const BOOL bOver = IsMouseIntersect();
    if (bOver && !m_bHover) {
        m_bHover = TRUE;
        SetHoverPictures(TRUE);
    } else if (!bOver && m_bHover) {
        m_bHover = FALSE;
        SetHoverPictures(FALSE);
    }
    return 1;
}
