/*
 * Runs the shared confirmation box: one window that each request fills, lays out and shows anew.
 * OnRequest has m_holder create a handler for the request, copies the handler's parameters into
 * members, places the box and applies one of the numbered button layouts. Show then draws from
 * those members in every frame, with the handler's hook, or through ShowTyped when there is no
 * handler. Hiding the box releases the handler and cleans up, whichever way it was closed. As the
 * window is reused, each step has to undo what the request before may have left.
 */
#include "ui/system/DlgConfirm.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <initializer_list>
#include <cstdlib>
#include <cstring>

#include "base/BaseFunc.h"
#include "base/GameTextFormat.h"
#include "base/MyData.h"
#include "base/SharedHelpers.h"
#include "hero/Hero.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/gui/DiZarMgr.h"
#include "platform/ui/MessageBox.h"

namespace {

constexpr DWORD kCmdFlowerDone = 252;
constexpr DWORD kTextNoticeTitle = 310056;
// The texts behind these four ids are read as numbers: width and height of the notice (layouts 13
// and 14) and of the hint (layout 15).
constexpr DWORD kTextNoticeWidth = 310052;
constexpr DWORD kTextNoticeHeight = 310053;
constexpr DWORD kTextHintWidth = 310054;
constexpr DWORD kTextHintHeight = 310055;
// The place of the name field in layout 5 only; the other layouts use m_rcNameHome from the
// template.
constexpr int kNameHomeX = 20;
constexpr int kNameHomeY = 42;
constexpr int kLowerLayoutStep = 28;

int BoxWidth(const RECT& rc) { return rc.right - rc.left; }
int BoxHeight(const RECT& rc) { return rc.bottom - rc.top; }

// A layout value held by a game text; 0 falls back to the box's own size.
int LayoutNumber(DWORD idText, int nDefault) {
    const int n = GameTextNumber(idText);
    return n != 0 ? n : nDefault;
}

void MoveCtrl(CJxBaseWindow& ctrl, int x, int y, int nWidth, int nHeight) { ctrl.MoveWindow(x, y, nWidth, nHeight); }

void MoveCtrl(CJxBaseWindow& ctrl, const RECT& rc) { ctrl.MoveWindow(rc.left, rc.top, BoxWidth(rc), BoxHeight(rc)); }

}  // namespace

CDlgConfirm::CDlgConfirm() : CKvDialog(IDD) {}

CDlgConfirm::~CDlgConfirm() = default;

void CDlgConfirm::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_OK, m_btnOk);
    DDX_Control(pDX, IDC_CANCEL, m_btnCancel);
    DDX_Control(pDX, IDC_SPECIAL, m_btnSpecial);
    DDX_Control(pDX, IDC_REGISTER, m_btnRegister);
    DDX_Control(pDX, IDC_PARTNER, m_btnPartner);
    DDX_Control(pDX, IDC_TRAINING, m_btnTraining);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
    DDX_Control(pDX, IDC_AMOUNT, m_edtAmount);
    DDX_Control(pDX, IDC_NAME, m_edtName);
    DDX_Control(pDX, IDC_ICON, m_imgIcon);
    DDX_Control(pDX, IDC_ITEM_PICTURE, m_imgItem);
    DDX_Control(pDX, IDC_NOTICE_TITLE, m_staNoticeTitle);
    DDX_Control(pDX, IDC_NOTICE_TEXT, m_staNoticeText);
    DDX_Control(pDX, IDC_MODEL_MARK, m_staModelMark);
}

void CDlgConfirm::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_OK, &CDlgConfirm::OnOk);
    PushMsgMap(WM_COMMAND, IDC_CANCEL, &CDlgConfirm::OnCancel);
    PushMsgMap(WM_COMMAND, IDC_SPECIAL, &CDlgConfirm::OnSpecial);
    PushMsgMap(WM_COMMAND, IDC_REGISTER, &CDlgConfirm::OnRegisterId);
    PushMsgMap(WM_COMMAND, IDC_PARTNER, &CDlgConfirm::OnBusinessPartner);
    PushMsgMap(WM_COMMAND, IDC_TRAINING, &CDlgConfirm::OnTrainingGround);
    PushMsgMap(WM_COMMAND, IDC_CLOSE, &CDlgConfirm::OnClose);
    PushMsgMap(WM_COMMAND, MAKELONG(IDC_AMOUNT, JXN_CHANGE), &CDlgConfirm::OnAmountChanged);
    // The Escape key cancels; the Enter key (IDOK) is swallowed.
    PushMsgMap(WM_COMMAND, IDCANCEL, &CDlgConfirm::OnCancel);
}

void CDlgConfirm::PreSetParam() {
    CKvDialog::PreSetParam();
    m_edtAmount.PreSetParam(FALSE, 0, 0xFFFFFF);
    m_edtName.PreSetParam(FALSE, 0, 0xFFFFFF);
}

BOOL CDlgConfirm::OnInitDialog() {
    CKvDialog::OnInitDialog();
    // OnAmountChanged reads the field into 13 bytes, which is this limit and the terminator; raise
    // both together.
    m_edtAmount.SetLimitText(12);
    m_edtName.SetLimitText(15);
    m_imgIcon.SetIconStyle(nullptr, 2, -1, nullptr);
    // These three groups differ only in the starting visibility; requests and layouts change it
    // later.
    for (CJxCtrl* pCtrl : std::initializer_list<CJxCtrl*>{&m_btnSpecial, &m_btnTraining, &m_imgIcon}) {
        AddCtrl(pCtrl);
        pCtrl->ShowWindow(SW_HIDE);
    }
    for (CJxCtrl* pCtrl : std::initializer_list<CJxCtrl*>{&m_btnOk, &m_btnCancel, &m_btnRegister, &m_btnPartner,
                                                          &m_staNoticeTitle, &m_staNoticeText, &m_staModelMark}) {
        AddCtrl(pCtrl);
        pCtrl->ShowWindow(SW_SHOW);
    }
    for (CJxCtrl* pCtrl : std::initializer_list<CJxCtrl*>{&m_btnClose, &m_imgItem, &m_edtAmount, &m_edtName}) {
        AddCtrl(pCtrl);
        pCtrl->ShowWindow(SW_HIDE);
    }
    m_staModelMark.SetWindowTextA("");
    // The picture cells show pictures, not their template words.
    m_imgIcon.SetWindowTextA("");
    m_imgItem.SetWindowTextA("");
    // The notice lines are text over the box's picture; the marker only keeps a place.
    for (CJxBaseWindow* pWnd : std::initializer_list<CJxBaseWindow*>{&m_staNoticeTitle, &m_staNoticeText, &m_staModelMark})
        pWnd->m_nBgShowMode = 6;
    m_ptModel = m_staModelMark.GetPos();
    // Stores a control's template rectangle in client coordinates. This must happen before a
    // layout moves anything, because ApplyLayout puts the controls back to these places and takes
    // their sizes from them.
    auto home = [this](CJxBaseWindow& ctrl, RECT& rc) {
        ctrl.GetWindowRect(&rc);
        ScreenToClient(&rc);
    };
    home(m_btnOk, m_rcOkHome);
    home(m_btnCancel, m_rcCancelHome);
    home(m_btnSpecial, m_rcSpecialHome);
    home(m_edtName, m_rcNameHome);
    home(m_btnTraining, m_rcTrainingHome);
    RECT rcBox{};
    GetWindowRect(&rcBox);
    // Taken before any request resizes the window, so it is the template's width and not that of
    // the current box.
    m_nTemplateWidth = BoxWidth(rcBox);
    m_style.ReadSetup();
    return TRUE;
}

BOOL CDlgConfirm::OnCloseWindow(int nReason) {
    // The Escape key behaves as the cancel button.
    if (nReason == KV_CLOSE_TOP && IsWindowVisible()) {
        // The box is closed through OnCancel so that the request gets its answer; the base class
        // is not asked.
        OnCancel();
        return TRUE;
    }
    return CKvDialog::OnCloseWindow(nReason);
}

// --- opening by request --------------------------------------------------------

BOOL CDlgConfirm::OnRequest(int nKind, const CMyData* pRequest) {
    // Nothing is touched without request data. Otherwise the order matters: the handler is made
    // first because all values below come from its parameters, and the layout comes last because
    // it uses the texts and the box size set before it.
    if (!pRequest) return FALSE;
    BringWindowToTop();
    // A box still open belongs to an earlier request, whose handler is told before CreateHandler
    // takes its place.
    if (IsWindowVisible()) m_holder.OnEvent();
    // The amount field is reset before the handler is made, so no setting of the last request
    // carries over and nothing below undoes what the new handler may set.
    m_edtAmount.ShowWindow(SW_HIDE);
    m_edtAmount.SetWindowTextA("");
    m_edtAmount.SetMoneyType(FALSE);
    m_edtAmount.SetCleanTxtDownFirst(FALSE);
    // Without a handler the function ends before the box is shown or its message, type and layout
    // change.
    if (!m_holder.CreateHandler(nKind, *pRequest)) return FALSE;

    CMyData params;
    m_holder.GetParams(params);
    ShowWindow(SW_SHOW);
    PostCmd(CONFIRM_CMD_SHOWN, 0);

    m_edtName.ShowWindow(ConfirmInt(params, "EdtNameShow") ? SW_SHOW : SW_HIDE);
    m_edtName.SetMoneyType(ConfirmInt(params, "EdtName") != 0);
    m_edtName.SetCleanTxtDownFirst(FALSE);
    m_edtName.SetPassword(ConfirmInt(params, "EdtNamePassType") != 0);
    m_btnRegister.ShowWindow(ConfirmInt(params, "btnRegIdCardShow") ? SW_SHOW : SW_HIDE);
    m_btnPartner.ShowWindow(ConfirmInt(params, "btnAddBuiFriendShow") ? SW_SHOW : SW_HIDE);
    // These controls belong to the notice and hint layouts; they are hidden for every request, and
    // layouts 13 to 15 show what they need again.
    for (CJxBaseWindow* pWnd : std::initializer_list<CJxBaseWindow*>{&m_staNoticeTitle, &m_staNoticeText, &m_imgItem,
                                                                     &m_btnClose})
        pWnd->ShowWindow(SW_HIDE);

    // The text settings are kept in members because Show draws the message anew in every frame.
    m_nTextWidth = ConfirmInt(params, "STextWidthCFM");
    m_nFontSize = ConfirmInt(params, "STextFontSizeCFM");
    m_nTextY = ConfirmInt(params, "STextYCFM");
    m_nTextX = ConfirmInt(params, "STextXCFM");
    m_dwTextColor = static_cast<DWORD>(ConfirmInt(params, "STextColorCFM"));
    // Must be cleared before ApplyLayout, which sets it again for layouts 13 to 15.
    m_bPlayTimeNotice = FALSE;
    m_nEmoteWidth = ConfirmInt(params, "usWidthCFM");
    m_nEmoteHeight = ConfirmInt(params, "usHeightCFM");
    m_bEmotion = ConfirmInt(params, "bEmotionTypeCFM") != 0;

    // A text that does not fit the buffer is left out as a whole, not cut, and the message stays
    // empty.
    m_szMessage[0] = '\0';
    const char* pszText = ConfirmText(params, "strTextCFM");
    if (std::strlen(pszText) < sizeof m_szMessage) SafeStrCopy(m_szMessage, sizeof m_szMessage, pszText);
    CopyConfirmText(m_szSecond, ConfirmText(params, "szTextEXCFM"));
    m_strTitle = ConfirmText(params, "strTitleCFM");

    // The count comes with the request: no more parts than the array holds.
    const int nHighlights = std::min(ConfirmInt(params, "SSpecTextNumCFM"), ConfirmArraySize(params, "SSpecTextCFM"));
    m_vecHighlight.clear();
    for (int i = 0; i < nHighlights; ++i)
        AddHighlight(ConfirmArrayText(params, "SSpecTextCFM", i),
                     static_cast<DWORD>(ConfirmArrayInt(params, "SSpecTextColorArrayCFM", i)));

    // The type outlives the request: SetBackground chooses the picture by it and OnShowChanged the
    // closing sound, after the handler is gone.
    m_nType = ConfirmInt(params, "uTypeCFM");
    m_nTarget = ConfirmInt(params, "targetIDCFM");
    m_nFourth = ConfirmInt(params, "bShowKickOutCFM");
    // The box gets its standard size before the layout, since the layouts spread the buttons over
    // the current window width and 13 to 15 replace that size.
    PlaceBox(ConfirmInt(params, "iAddXCFM"), ConfirmInt(params, "iAddYCFM"));
    ApplyLayout(ConfirmInt(params, "confirmTypeCFM"));
    return TRUE;
}

void CDlgConfirm::PlaceBox(int nOffsetX, int nOffsetY) {
    // The box is centred on the screen and then shifted by the request's offsets. Setting the size
    // as well undoes the size of an earlier notice.
    const int x = CMyBitmap::GetScreenWidth() / 2 - BOX_WIDTH / 2 + nOffsetX;
    const int y = CMyBitmap::GetScreenHeight() / 2 - BOX_HEIGHT / 2 + nOffsetY;
    MoveWindow(x, y, BOX_WIDTH, BOX_HEIGHT);
}

int CDlgConfirm::LayoutKey(const char* pszKey) {
    // Without a handler each key reads as 0, so the layouts take their plain form.
    if (!m_holder.HasHandler()) return 0;
    CMyData params;
    m_holder.GetParams(params);
    return ConfirmInt(params, pszKey);
}

void CDlgConfirm::MarkPlayTimeNotice() {
    m_bPlayTimeNotice = TRUE;
    if (!m_holder.HasHandler()) return;
    CMyData params;
    // The parameters are read, changed and handed back as a whole, so the handler's other values
    // are kept.
    m_holder.GetParams(params);
    params["bPreventWallowCFM"].SetInt(1);
    m_holder.SetParam(params);
}

// --- button layouts ------------------------------------------------------------

void CDlgConfirm::ApplyLayout(int nLayout) {
    // Only layout 17 shows this button, so it is hidden first for all of them.
    m_btnTraining.ShowWindow(SW_HIDE);
    const BOOL bNotice = nLayout == 13 || nLayout == 14 || nLayout == 15;
    // Ordinary layouts start from the template places, because the last request may have moved the
    // buttons. Layouts 13 to 15 are left out: they place or hide the buttons themselves.
    if (!bNotice) {
        MoveCtrl(m_btnOk, m_rcOkHome);
        MoveCtrl(m_btnCancel, m_rcCancelHome);
        // A set bMoveEditCFM leaves the name field where it is; layout 5 respects the same key.
        if (!LayoutKey("bMoveEditCFM")) MoveCtrl(m_edtName, m_rcNameHome);
        m_btnSpecial.SetBackGroundOffset(0, 0);
        m_btnSpecial.ShowWindow(SW_HIDE);
    }
    RECT rcBox{};
    GetWindowRect(&rcBox);
    const int W = BoxWidth(rcBox);
    switch (nLayout) {
    case 1:
        m_btnCancel.ShowWindow(SW_HIDE);
        m_btnOk.SetBackGroundAni("PublicConfirm");
        // Centres the OK button: in a box 400 wide with a home from 100 to 180, the left edge
        // becomes 100 + 200 - 140 = 160, so it spans 160 to 240.
        MoveCtrl(m_btnOk, m_rcOkHome.left + W / 2 - (m_rcOkHome.left + m_rcOkHome.right) / 2, m_rcOkHome.top,
               BoxWidth(m_rcOkHome), BoxHeight(m_rcOkHome));
        m_btnOk.ShowWindow(SW_SHOW);
        break;
    case 2:
    case 12:
        // The pictures are set with the layout because another one, such as 3 with agree and
        // refuse, may have changed them on the same buttons.
        m_btnCancel.SetBackGroundAni("PublicCancel");
        m_btnOk.SetBackGroundAni("PublicConfirm");
        m_btnOk.ShowWindow(SW_SHOW);
        m_btnCancel.ShowWindow(SW_SHOW);
        m_btnSpecial.ShowWindow(SW_HIDE);
        break;
    case 3:
        m_btnCancel.SetBackGroundAni("PublicRefuse");
        m_btnOk.SetBackGroundAni("PublicAgree");
        m_btnOk.ShowWindow(SW_SHOW);
        m_btnCancel.ShowWindow(SW_SHOW);
        break;
    case 4:
    case 8:
    case 9: {
        // Layout 8 keeps the OK button's current picture and widens the button by a third below;
        // layouts 4 and 9 use the usual one at home width.
        if (nLayout != 8) m_btnOk.SetBackGroundAni("PublicConfirm");
        m_btnCancel.SetBackGroundAni("PublicCancel");
        int s = BoxWidth(m_rcSpecialHome);
        if (nLayout != 4) s += s / 3;
        int o = BoxWidth(m_rcOkHome);
        if (nLayout == 8) o += o / 3;
        const int c = BoxWidth(m_rcCancelHome);
        // Special, OK and cancel share the width with margins of 8 and two equal gaps. For W =
        // 400, s = 60 and o = c = 80 the gap is (400 - 80 - 80 - 60 - 16) / 2 = 82, so the buttons
        // start at 8, 150 and 312 and the last ends at 392.
        const int g = (W - c - o - s - 16) / 2;
        MoveCtrl(m_btnSpecial, 8, m_rcSpecialHome.top, s, BoxHeight(m_rcSpecialHome));
        MoveCtrl(m_btnOk, 8 + s + g, m_rcOkHome.top, o, BoxHeight(m_rcOkHome));
        MoveCtrl(m_btnCancel, 8 + s + g + o + g, m_rcCancelHome.top, c, BoxHeight(m_rcCancelHome));
        m_btnSpecial.ShowWindow(SW_SHOW);
        m_btnOk.ShowWindow(SW_SHOW);
        m_btnCancel.ShowWindow(SW_SHOW);
        break;
    }
    case 5:
        // Only the name field moves; the buttons keep their template places and whatever
        // visibility and pictures they have.
        if (!LayoutKey("bMoveEditCFM")) MoveCtrl(m_edtName, kNameHomeX, kNameHomeY, BoxWidth(m_rcNameHome), BoxHeight(m_rcNameHome));
        break;
    case 6:
    case 7: {
        m_btnOk.SetBackGroundAni("PublicConfirm");
        const int o = BoxWidth(m_rcOkHome);
        const int c = BoxWidth(m_rcCancelHome);
        int s = BoxWidth(m_rcSpecialHome);
        if (nLayout == 7) s += s / 3;
        // The row is OK, cancel, special with margins of 16. For W = 400, o = c = 80 and s = 60
        // the gap is (368 - 220) / 2 = 74, so they start at 16, 170 and 324.
        const int g = (W - 32 - (c + o + s)) / 2;
        MoveCtrl(m_btnOk, 16, m_rcOkHome.top, o, BoxHeight(m_rcOkHome));
        MoveCtrl(m_btnCancel, 16 + o + g, m_rcCancelHome.top, c, BoxHeight(m_rcCancelHome));
        const int nRaise = LayoutKey("bSpecOffsetCFM");
        // The raise is taken from the top and added to the height, so the button grows upwards and
        // its lower edge stays in line with the row.
        MoveCtrl(m_btnSpecial, 16 + o + g + c + g, m_rcSpecialHome.top - nRaise, s, BoxHeight(m_rcSpecialHome) + nRaise);
        m_btnOk.ShowWindow(SW_SHOW);
        m_btnCancel.ShowWindow(SW_SHOW);
        m_btnSpecial.ShowWindow(SW_SHOW);
        break;
    }
    case 10:
        // OK takes the place of cancel and the special button that of OK; cancel is hidden, so
        // nothing overlaps.
        MoveCtrl(m_btnOk, m_rcCancelHome);
        MoveCtrl(m_btnSpecial, m_rcOkHome);
        m_btnSpecial.ShowWindow(SW_SHOW);
        m_btnOk.ShowWindow(SW_SHOW);
        m_btnCancel.ShowWindow(SW_HIDE);
        break;
    case 11:
        m_btnOk.ShowWindow(SW_HIDE);
        m_btnCancel.ShowWindow(SW_HIDE);
        m_btnSpecial.ShowWindow(SW_HIDE);
        break;
    case 13:
    case 14: {
        MarkPlayTimeNotice();
        // Not a button of the notice: no special button stays from the box before.
        m_btnSpecial.ShowWindow(SW_HIDE);
        const int Wn = LayoutNumber(kTextNoticeWidth, BOX_WIDTH);
        const int Hn = LayoutNumber(kTextNoticeHeight, BOX_HEIGHT);
        // The notice gets its own size and stands 100 pixels left of the screen's centre.
        MoveWindow(CMyBitmap::GetScreenWidth() / 2 - Wn / 2 - 100, CMyBitmap::GetScreenHeight() / 2 - Hn / 2, Wn, Hn);
        RECT rc{};
        m_btnRegister.GetWindowRect(&rc);
        // The rectangle is in screen coordinates, but only its width and height are used: centred,
        // 16 pixels above the lower edge.
        MoveCtrl(m_btnRegister, (Wn - BoxWidth(rc)) / 2, Hn - 16 - BoxHeight(rc), BoxWidth(rc), BoxHeight(rc));
        m_btnRegister.ShowWindow(SW_SHOW);
        m_btnCancel.SetBackGroundAni("Public_CancelBtn");
        m_btnOk.SetBackGroundAni("Public_ConfirmBtn");
        // OK begins at a quarter of the width and cancel ends at three quarters, both 2 pixels
        // above the middle. With Wn = 400 and buttons 80 wide, OK starts at 100 and cancel at 220.
        MoveCtrl(m_btnOk, Wn / 4, Hn / 2 - 2 - BoxHeight(m_rcOkHome), BoxWidth(m_rcOkHome), BoxHeight(m_rcOkHome));
        MoveCtrl(m_btnCancel, Wn * 3 / 4 - BoxWidth(m_rcCancelHome), Hn / 2 - 2 - BoxHeight(m_rcCancelHome),
               BoxWidth(m_rcCancelHome), BoxHeight(m_rcCancelHome));
        m_btnOk.ShowWindow(SW_SHOW);
        m_btnCancel.ShowWindow(SW_SHOW);
        m_staNoticeTitle.SetWindowTextA(GameText(kTextNoticeTitle));
        m_staNoticeTitle.ShowWindow(SW_SHOW);
        // The notice body is the request's second text, which OnRequest has to copy before it
        // applies the layout.
        m_staNoticeText.SetWindowTextA(m_szSecond);
        m_staNoticeText.ShowWindow(SW_SHOW);
        if (LayoutKey("ShowBgPicCFM") == 1) {
            m_imgItem.SetIcon("Avoid_ItemPic", 0, 0, 1, 1);
            m_imgItem.ShowWindow(SW_SHOW);
        }
        break;
    }
    case 15: {
        MarkPlayTimeNotice();
        // The hint offers no answer buttons, only the register and close buttons.
        m_btnOk.ShowWindow(SW_HIDE);
        m_btnCancel.ShowWindow(SW_HIDE);
        m_btnSpecial.ShowWindow(SW_HIDE);
        const int Wn = LayoutNumber(kTextHintWidth, BOX_WIDTH);
        const int Hn = LayoutNumber(kTextHintHeight, BOX_HEIGHT);
        MoveWindow(CMyBitmap::GetScreenWidth() / 2 - Wn / 2, CMyBitmap::GetScreenHeight() / 2 - Hn / 2, Wn, Hn);
        RECT rc{};
        m_btnRegister.GetWindowRect(&rc);
        MoveCtrl(m_btnRegister, (Wn - BoxWidth(rc)) / 2, Hn - 9 - BoxHeight(rc), BoxWidth(rc), BoxHeight(rc));
        m_btnRegister.ShowWindow(SW_SHOW);
        m_btnClose.ShowWindow(SW_SHOW);
        break;
    }
    case 16: {
        RECT rcPartner{};
        m_btnPartner.GetWindowRect(&rcPartner);
        // Here the position counts and not just the size, so the rectangle must be turned into
        // client coordinates before OK is placed by it.
        ScreenToClient(&rcPartner);
        const int o = BoxWidth(m_rcOkHome);
        // OK stands left of the partner button with a gap of a quarter of its own width: at 80
        // wide it starts 100 pixels to the left and leaves 20 free.
        MoveCtrl(m_btnOk, rcPartner.left - o * 5 / 4, rcPartner.top, o, BoxHeight(m_rcOkHome));
        m_btnCancel.ShowWindow(SW_HIDE);
        m_btnSpecial.ShowWindow(SW_HIDE);
        m_btnOk.ShowWindow(SW_SHOW);
        m_btnPartner.ShowWindow(SW_SHOW);
        break;
    }
    case 17:
        // Replaces the title from the request; SetBackground uses it as the name of the box's
        // picture.
        m_strTitle = "PublicInfoBG02";
        m_btnOk.SetBackGroundAni("PublicConfirm");
        MoveCtrl(m_btnTraining, m_rcTrainingHome);
        MoveCtrl(m_btnSpecial, m_rcSpecialHome);
        MoveCtrl(m_btnOk, m_rcOkHome);
        MoveCtrl(m_btnCancel, m_rcCancelHome);
        for (CJxBaseWindow* pWnd :
             std::initializer_list<CJxBaseWindow*>{&m_btnTraining, &m_btnSpecial, &m_btnOk, &m_btnCancel})
            pWnd->ShowWindow(SW_SHOW);
        break;
    case 18:
        m_btnCancel.SetBackGroundAni("PublicCancel");
        m_btnOk.SetBackGroundAni("PublicConfirm");
        m_btnOk.ShowWindow(SW_SHOW);
        m_btnCancel.ShowWindow(SW_SHOW);
        m_btnSpecial.ShowWindow(SW_HIDE);
        // Both buttons keep their template column and size and move down by 28 pixels.
        MoveCtrl(m_btnOk, m_rcOkHome.left, m_rcOkHome.top + kLowerLayoutStep, BoxWidth(m_rcOkHome), BoxHeight(m_rcOkHome));
        MoveCtrl(m_btnCancel, m_rcCancelHome.left, m_rcCancelHome.top + kLowerLayoutStep, BoxWidth(m_rcCancelHome),
               BoxHeight(m_rcCancelHome));
        break;
    default: break;
    }
}

// --- per frame -------------------------------------------------------------------

void CDlgConfirm::SetBackground() {
    // Called in every frame while the box is visible. The types listed here differ from the
    // default in picture or offset; the rest use m_strTitle as the picture's name.
    switch (m_nType) {
    case 54:
    case 419:
    case 420:
    case 454:
        SetBackGroundAni("PublicInfoBG03");
        // Type 54 has no vertical offset, and the three types that share its picture are moved by
        // 10.
        SetBackGroundOffset(-101, m_nType == 54 ? 0 : 10);
        break;
    case 316:
    case 319:
    // These types take the title even if it is empty and leave the background offset as it was.
    case 439: SetBackGroundAni(m_strTitle.c_str()); break;
    default:
        // The fallback name is stored in the member, so it stays until the next request sets a
        // title.
        if (m_strTitle.empty()) m_strTitle = "PublicInfoBG02";
        SetBackGroundAni(m_strTitle.c_str());
        SetBackGroundOffset(0, 0);
        // Show hides the name field after each draw, so this type has to show it again before the
        // next one.
        if (m_nType == 596) m_edtName.ShowWindow(SW_SHOW);
        break;
    }
}

BOOL CDlgConfirm::Show() {
    // The picture is set before the box draws: its first frame has it too.
    if (IsWindowVisible()) SetBackground();
    const BOOL bDrawn = CKvDialog::Show();
    // The edit fields are hidden again after the controls have drawn. A field that is to appear
    // must be shown anew for each frame.
    m_edtAmount.ShowWindow(SW_HIDE);
    m_edtName.ShowWindow(SW_HIDE);
    if (!IsWindowVisible()) return bDrawn;
    // A request with a handler is drawn from the stored text settings and then by the handler's
    // hook; without one, ShowTyped does the drawing.
    if (m_holder.HasHandler()) {
        DrawMessage(m_nTextWidth, m_nFontSize, m_nTextY, m_nTextX, m_dwTextColor, FALSE);
        m_holder.ShowHook();
    } else {
        ShowTyped();
    }
    return bDrawn;
}

// --- showing and hiding ------------------------------------------------------------

LRESULT CDlgConfirm::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // The change is handled before the base class gets the message, and every way of showing or
    // hiding the box passes through here.
    if (message == WM_SHOWWINDOW) OnShowChanged(wParam != 0);
    if (message == MSG_FOCUS_NAME) m_edtName.SetFocus();
    return CKvDialog::WindowProc(message, wParam, lParam);
}

void CDlgConfirm::OnShowChanged(BOOL bShow) {
    // The amount never carries over from one showing to the next.
    m_nAmount = 0;
    if (bShow) {
        m_edtAmount.SetFocus();
        return;
    }
    SetBackGroundAni(nullptr);
    // From here on there is no handler: LayoutKey returns 0 and TellAmount keeps the number in the
    // box only.
    m_holder.Release();
    const char* pszSound = nullptr;
    switch (m_nType) {
    case 5: pszSound = CONFIRM_SOUND_MONEY; break;
    case 6:
    case 12:
    case 20:
    case 33:
    case 37:
    case 39:
    case 40: pszSound = CONFIRM_SOUND_ANSWER; break;
    case 22:
        // This type sounds only for targets 0 and 1.
        if (m_nTarget == 0 || m_nTarget == 1) pszSound = CONFIRM_SOUND_ANSWER;
        break;
    case 38:
    case 69: pszSound = CONFIRM_SOUND_NAME; break;
    default: break;
    }
    if (pszSound) PlayConfirmSound(pszSound);
    m_vecHighlight.clear();
    if (g_objHero.m_bFlowerPending) PostCmd(kCmdFlowerDone, 0);
    m_objRole.ResetLook();
    // The flag alone is not enough: the request goes out only if the hero is still in offline
    // training. The local state is switched off at once, without waiting for an answer.
    if (m_bEndOfflineTraining && g_objHero.IsOfflineTraining()) {
        g_objHero.RequestOfflineTraining(3, 0);
        m_bEndOfflineTraining = FALSE;
        g_objHero.SetOfflineTraining(FALSE);
    }
    m_bNamePick = FALSE;
    // A hidden field must not keep the keyboard focus, or typing would still go to it.
    if (m_edtAmount.IsFocus() && GetGuiMgr()) GetGuiMgr()->SetFocusEdit(nullptr);
}

// --- the amount field -----------------------------------------------------------

void CDlgConfirm::OnAmountChanged() {
    char szText[13] = "";
    m_edtAmount.GetWindowText(szText, sizeof szText);
    // "0" empties the field; the edit tells programmatic changes too, and an
    // emptied field stays empty.
    const bool bZero = std::strcmp(szText, "0") == 0;
    if (bZero || szText[0] == '\0') {
        if (bZero) m_edtAmount.SetWindowTextA("");
        TellAmount(0);
        return;
    }
    char szDigits[16] = "";
    int n = 0;
    // The grouping commas are dropped before the number is read: "12,345" becomes "12345".
    for (const char* p = szText; *p && n < static_cast<int>(sizeof szDigits) - 1; ++p)
        if (*p != ',') szDigits[n++] = *p;
    szDigits[n] = '\0';
    // A number too large for the amount reads as the largest amount.
    const long long llValue = std::strtoll(szDigits, nullptr, 10);
    // The 64-bit value holds whatever fits the field, so 999999999999 is read correctly first and
    // then limited to 2147483647. Text without leading digits reads as 0; it is written back as
    // "0", which the branch above empties.
    m_nAmount = llValue > INT_MAX ? INT_MAX : llValue < INT_MIN ? INT_MIN : static_cast<int>(llValue);
    char szShown[32] = "";
    std::snprintf(szShown, sizeof szShown, "%d", m_nAmount);
    FormatThousands(szShown);
    // The edit tells every change, its own too: an unchanged text is not written again.
    if (std::strcmp(szShown, szText) != 0) m_edtAmount.SetWindowTextA(szShown);
    // Rewriting the text can shift the digits, so the caret is set to position 12, the typing
    // limit, to let the player go on behind them.
    m_edtAmount.SetSel(12, 12);
    TellAmount(m_nAmount);
}

void CDlgConfirm::TellAmount(int nAmount) {
    m_nAmount = nAmount;
    if (!m_holder.HasHandler()) return;
    CMyData params;
    m_holder.GetParams(params);
    // The handler sees the amount only through this parameter, so every change of the field has to
    // be passed on here, an emptied field as 0.
    params["nEdtDataNumCFM"].SetInt(nAmount);
    m_holder.SetParam(params);
}

// --- what the main window calls ----------------------------------------------

void CDlgConfirm::GetParamRect(RECT* pRect) const {
    // This is the name field's template place in client coordinates, even if a layout has moved
    // the field.
    if (pRect) *pRect = m_rcNameHome;
}

int CDlgConfirm::GetCentredTextX(const char* pszText, int nFontSize) const {
    if (!pszText) return 0;
    RECT rc{};
    GetWindowRect(&rc);
    // Each byte counts as half a font size: "Hello" at size 12 is 30 wide, which in a box of 400
    // gives x = 185. A two-byte character thus counts as one full size.
    return (BoxWidth(rc) - static_cast<int>(std::strlen(pszText)) * nFontSize / 2) / 2;
}

void CDlgConfirm::SetMessage(const char* pszText) {
    CopyConfirmText(m_szMessage, pszText);
}

void CDlgConfirm::SetInputText(const char* pszText) {
    CopyConfirmText(m_szInput, pszText);
}

void CDlgConfirm::SetClickedName(const char* pszName) {
    // Names are taken only while the last request was of type 518; for other types the click
    // changes nothing.
    if (m_nType != 518) return;
    SetInputText(pszName);
    // The field is filled from the stored copy, so both hold the same text.
    m_edtName.SetWindowTextA(m_szInput);
}

void CDlgConfirm::HideIfText(const char* pszText) {
    // Only an exact match hides the box, which lets a caller withdraw its own message without
    // closing another one. Hiding runs the usual cleanup in OnShowChanged.
    if (pszText && std::strcmp(m_szMessage, pszText) == 0) ShowWindow(SW_HIDE);
}

void CDlgConfirm::OffsetButtons(int dx, int dy) {
    for (CJxBaseWindow* pWnd : std::initializer_list<CJxBaseWindow*>{&m_btnOk, &m_btnCancel, &m_btnSpecial}) {
        // The shift starts from the current positions, so repeated calls add up until a layout
        // places the buttons again. The rectangle supplies the size only.
        const POINT pos = pWnd->GetPos();
        RECT rc{};
        pWnd->GetWindowRect(&rc);
        MoveCtrl(*pWnd, pos.x + dx, pos.y + dy, BoxWidth(rc), BoxHeight(rc));
    }
}

CDlgConfirm& GetDlgConfirm() {
    // The box is made at the first call, and all callers share this one.
    static CDlgConfirm s_dlgConfirm;
    return s_dlgConfirm;
}

BYTE g_ucConfirmWait = 0;
