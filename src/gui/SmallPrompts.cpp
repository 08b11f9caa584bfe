#include "gui/SmallPrompts.h"

#include <cstdio>

#include "base/GameSetUp.h"
#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "hero/MagicData.h"
#include "messages/MsgAction.h"
#include "platform/core/Clock.h"
#include "platform/data/DataAni.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/ui/Messages.h"
#include "views/OnlineTimeReminder.h"

namespace {

constexpr DWORD kTextOffer = 290350;
constexpr int kActionAgreeOffer = 9922;
constexpr DWORD kTextLink = 300261;
constexpr DWORD kTextLinkColor = 300262;
constexpr DWORD kTextHalfGain = 300264;
constexpr DWORD kTextNoGain = 300263;
constexpr DWORD kTextNormalGain = 300273;
constexpr DWORD kCmdOpenLink = 592;

}  // namespace

// ---------------------------------------------------------------------------

CDlgPortraitMessage::CDlgPortraitMessage(CJxBaseWindow* pParent) : CKvDialog(IDD, pParent) {}

void CDlgPortraitMessage::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_PORTRAIT, m_staPortrait);
    DDX_Control(pDX, IDC_TEXT, m_staText);
    DDX_Control(pDX, IDC_TEXT_BG, m_staTextBg);
}

BOOL CDlgPortraitMessage::OnInitDialog() {
    CKvDialog::OnInitDialog();
    // The text over its background, beside the portrait drawn first.
    AddCtrl(&m_staTextBg);
    AddCtrl(&m_staText);
    return TRUE;
}

void CDlgPortraitMessage::ShowMessage(int nX, int nY, const char* pszText, int nPortrait, DWORD dwDuration) {
    if (!pszText) return;
    ShowWindow(SW_SHOW);
    RECT rc{0, 0, 0, 0};
    GetWindowRect(&rc);
    MoveWindow(nX, nY, rc.right - rc.left, rc.bottom - rc.top);
    m_staText.SetWindowTextA(pszText);
    m_nPortrait = nPortrait;
    m_dwStart = timeGetTime();
    m_dwDuration = dwDuration;
}

BOOL CDlgPortraitMessage::Show() {
    if (!IsWindowVisible()) return FALSE;
    const POINT pos = GetPos();
    const POINT face = m_staPortrait.GetPos();
    if (CGameSetUp* pSetUp = GetGameSetUp())
        if (platform::data::IDataAni* pAni = pSetUp->GetBigFaceAni(m_nPortrait, 1))
            pAni->Show(0, pos.x + face.x, pos.y + face.y, 255, 0);
    const BOOL bShown = CKvDialog::Show();
    // A duration of 0 ends at the next drawing.
    if (timeGetTime() - m_dwStart >= m_dwDuration) ShowWindow(SW_HIDE);
    return bShown;
}

// ---------------------------------------------------------------------------

CDlgAgreePrompt::CDlgAgreePrompt(CJxBaseWindow* pParent) : CKvDialog(IDD, pParent) {
    RegisterEvent(EVENT_REFRESH);
}

void CDlgAgreePrompt::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TEXT, m_rtxText);
    DDX_Control(pDX, IDC_AGREE, m_btnAgree);
    DDX_Control(pDX, IDC_CANCEL, m_btnCancel);
}

void CDlgAgreePrompt::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_AGREE, &CDlgAgreePrompt::OnAgree);
    PushMsgMap(WM_COMMAND, IDC_CANCEL, &CDlgAgreePrompt::OnCancel);
}

BOOL CDlgAgreePrompt::OnInitDialog() {
    CKvDialog::OnInitDialog();
    AddCtrl(&m_rtxText);
    AddCtrl(&m_btnAgree);
    AddCtrl(&m_btnCancel);
    return TRUE;
}

int CDlgAgreePrompt::SetOffer(DWORD idMagicType, DWORD dwLevel, DWORD dwValue) {
    m_idMagicType = idMagicType;
    m_dwLevel = dwLevel;
    m_dwValue = dwValue;
    return 1;
}

void CDlgAgreePrompt::Refresh() {
    MagicTypeRecord record{};
    if (!GetMagicData()->QueryMagicType(m_idMagicType, m_dwLevel, record)) return;
    m_rtxText.SetWindowTextA("");
    char szText[512] = "";
    FormatGameText(szText, sizeof szText, GameText(kTextOffer),
                   {m_dwValue, record.szName, static_cast<unsigned>(record.dwLevel + 1)});
    m_rtxText.SetWindowTextA(szText);
}

BOOL CDlgAgreePrompt::OnEvent(int nEvent) {
    if (nEvent == EVENT_REFRESH) Refresh();
    return CKvDialog::OnEvent(nEvent);
}

LRESULT CDlgAgreePrompt::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SHOWWINDOW && wParam) Refresh();
    return CKvDialog::WindowProc(message, wParam, lParam);
}

void CDlgAgreePrompt::OnAgree() {
    CMsgAction msg;
    if (msg.Create(g_objHero.GetID(), 0, 0, 0, kActionAgreeOffer, m_idMagicType)) msg.Send();
    ShowWindow(SW_HIDE);
}

// ---------------------------------------------------------------------------

CDlgLinkMessage::CDlgLinkMessage(CJxBaseWindow* pParent) : CKvDialog(IDD, pParent) {}

void CDlgLinkMessage::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TEXT, m_staText);
    DDX_Control(pDX, IDC_LINK_HALF, m_staLinkHalf);
    DDX_Control(pDX, IDC_LINK_NONE, m_staLinkNone);
    DDX_Control(pDX, IDC_OK, m_btnOk);
}

void CDlgLinkMessage::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_OK, &CDlgLinkMessage::OnOk);
}

BOOL CDlgLinkMessage::OnInitDialog() {
    CKvDialog::OnInitDialog();
    AddCtrl(&m_staText);
    AddCtrl(&m_staLinkHalf);
    AddCtrl(&m_staLinkNone);
    AddCtrl(&m_btnOk);
    unsigned nColor = 0;
    if (std::sscanf(GameText(kTextLinkColor), "%x", &nColor) == 1) m_dwLinkColor = nColor;
    m_sizeLink = CMyBitmap::CalcuTextExtent(GameText(kTextLink));
    return TRUE;
}

void CDlgLinkMessage::Refresh() {
    m_staLinkHalf.ShowWindow(SW_HIDE);
    m_staLinkNone.ShowWindow(SW_HIDE);
    switch (GetOnlineTimeReminder()->GetPlayTimeLevel()) {
    case 1:
        m_staLinkHalf.ShowWindow(SW_SHOW);
        m_staText.SetWindowTextA(GameText(kTextHalfGain));
        break;
    case 2:
        m_staLinkNone.ShowWindow(SW_SHOW);
        m_staText.SetWindowTextA(GameText(kTextNoGain));
        break;
    default: m_staText.SetWindowTextA(GameText(kTextNormalGain)); break;
    }
}

CKvStatic* CDlgLinkMessage::ShownLinkPlace() {
    if (m_staLinkHalf.IsWindowVisible()) return &m_staLinkHalf;
    if (m_staLinkNone.IsWindowVisible()) return &m_staLinkNone;
    return nullptr;
}

BOOL CDlgLinkMessage::Show() {
    if (!IsWindowVisible()) return FALSE;
    const BOOL bShown = CKvDialog::Show();
    if (CKvStatic* pPlace = ShownLinkPlace()) {
        const POINT pos = GetPos();
        const POINT place = pPlace->GetPos();
        const int nX = pos.x + place.x;
        const int nY = pos.y + place.y;
        CMyBitmap::ShowString(nX, nY, m_dwLinkColor, GameText(kTextLink));
        const int nLineY = nY + m_sizeLink.iHeight + 2;
        CMyBitmap::ShowLine(nX, nLineY, nX + m_sizeLink.iWidth, nLineY, m_dwLinkColor);
    }
    return bShown;
}

BOOL CDlgLinkMessage::PreTranslateMessage(MSG* pMsg) {
    if (pMsg && pMsg->message == WM_LBUTTONDOWN && IsWindowVisible()) {
        CKvStatic* pPlace = ShownLinkPlace();
        if (pPlace && pPlace->IsMouseIntersect()) {
            PostCmd(kCmdOpenLink, 0);
            ShowWindow(SW_HIDE);
            return TRUE;
        }
    }
    return CKvDialog::PreTranslateMessage(pMsg);
}
