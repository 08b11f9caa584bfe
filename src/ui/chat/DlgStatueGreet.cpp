/*
 * Fills the statue window's two tips from the guide manager and turns a button press into one talk
 * line from the hero to the statue's owner. Open refreshes the tips and passes 1 for GUIDE_FLAG;
 * the hide message passes 0, so each way of closing that sends it resets the flag. The owner's
 * name is not kept between calls: Refresh and Greet each ask the guide manager again.
 */
#include "ui/chat/DlgStatueGreet.h"

#include <string>

#include "base/GameTextFormat.h"
#include "hero/Hero.h"
#include "platform/ui/Messages.h"
#include "social/GuideManager.h"

namespace {

constexpr DWORD kStatueTextTip = 161221;
constexpr DWORD kStatueTextTip2 = 161222;
// Indexed by the greeting number, so the order must match the button ids from IDC_WORSHIP upwards:
// greeting 2 is button 3172 and text 161225.
constexpr DWORD kStatueTextGreeting[CDlgStatueGreet::GREETINGS] = {161223, 161224, 161225};
constexpr DWORD kStatueTipColour = 0xC69608;

// The guide manager fills four values at once; the other three are dropped here. The name stays
// empty if the call writes none.
std::string StatueOwner() {
    DWORD dwLow = 0, dwHigh = 0;
    int nValue = 0;
    std::string strName;
    GetGuideManager()->GetGuideInfo(dwLow, dwHigh, nValue, strName);
    return strName;
}

}  // namespace

void CDlgStatueGreet::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TIP1, m_staTip1);
    DDX_Control(pDX, IDC_TIP2, m_staTip2);
    for (int i = 0; i < GREETINGS; ++i) DDX_Control(pDX, IDC_WORSHIP + i, m_btnGreet[i]);
}

void CDlgStatueGreet::MessageMap() {
    CKvDialog::MessageMap();
    // The ids must stay consecutive, since both the binding and this map count up from
    // IDC_WORSHIP. The index is captured by value, so each handler keeps its own greeting number.
    for (int i = 0; i < GREETINGS; ++i)
        PushMsgMap(WM_COMMAND, static_cast<UINT>(IDC_WORSHIP + i), [this, i] { Greet(i); });
}

BOOL CDlgStatueGreet::OnInitDialog() {
    CKvDialog::OnInitDialog();
    m_staTip1.SetFontColor(kStatueTipColour);
    m_staTip1.SetFontSize(6, 12);
    AddCtrl(&m_staTip1);
    AddCtrl(&m_staTip2);
    for (CKvButton& btn : m_btnGreet) AddCtrl(&btn);
    return TRUE;
}

void CDlgStatueGreet::Refresh() {
    m_staTip1.SetWindowTextA("");
    m_staTip2.SetWindowTextA("");
    DWORD dwLow = 0, dwHigh = 0;
    int nValue = 0;
    std::string strName;
    GetGuideManager()->GetGuideInfo(dwLow, dwHigh, nValue, strName);
    UI64 u64Amount = 0;
    int nMinutes = 0;
    float fLevels = 0;
    GetGuideManager()->GetStudentInfo(u64Amount, nMinutes, fLevels);
    char szTip[256] = "";
    // The 64-bit amount goes in as two 32-bit halves, low first: 0x100000005 gives 5, then 1. The
    // text's placeholders have to follow this argument order.
    FormatGameText(szTip, sizeof szTip, GameText(kStatueTextTip),
                   {strName.c_str(), static_cast<unsigned>(dwLow), static_cast<unsigned>(dwHigh), nValue,
                    static_cast<unsigned>(u64Amount & 0xffffffffu), static_cast<unsigned>(u64Amount >> 32)});
    m_staTip1.SetWindowTextA(szTip);
    FormatGameText(szTip, sizeof szTip, GameText(kStatueTextTip2), {strName.c_str()});
    m_staTip2.SetWindowTextA(szTip);
}

void CDlgStatueGreet::Open() {
    if (!IsWindowVisible()) EnableWindow(TRUE);
    Refresh();
    GetGuideManager()->SetFlags(GUIDE_FLAG, 1);
}

void CDlgStatueGreet::Greet(int nGreeting) {
    if (nGreeting < 0 || nGreeting >= GREETINGS) return;
    // Read at the moment of the press, so the line goes to the owner the guide manager holds now,
    // even if the tips were filled earlier.
    const std::string strOwner = StatueOwner();
    char szLine[256] = "";
    FormatGameText(szLine, sizeof szLine, GameText(kStatueTextGreeting[nGreeting]),
                   {g_objHero.GetName(), strOwner.c_str()});
    g_objHero.Talk(strOwner.c_str(), szLine, "", 0xFFFFFF, 2001, 0);
    ShowWindow(SW_HIDE);
}

LRESULT CDlgStatueGreet::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // A zero wParam means the window is being hidden. The message still goes on to the base class.
    if (message == WM_SHOWWINDOW && !wParam) GetGuideManager()->SetFlags(GUIDE_FLAG, 0);
    return CKvDialog::WindowProc(message, wParam, lParam);
}
