#include "ui/system/DlgAntiFraudWarn.h"

#include <cstdio>

#include "platform/ui/WindowAttributes.h"

namespace {

constexpr const char* kPictureFolder = "/data2/interface/Style01/fangpian/";

}  // namespace

void CDlgAntiFraudWarn::ShowKind(int /*nTextId*/, int nKind) {
    m_nKind = nKind;
    ++m_nShown;
    if (nKind >= 1 && nKind <= 3) {
        char szName[32];
        std::snprintf(szName, sizeof szName, "warning%d-1.bmp", nKind);
        m_strPicture = std::string(kPictureFolder) + szName;
    }
    if (!GetSafeHwnd()) return;
    CenterWindow();
    ShowWindow(SW_SHOW);
    ::SetWindowPos(GetSafeHwnd(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    SetTimer(TIMER_BLINK, BLINK_MS);
    SetTimer(TIMER_PULL, PULL_MS);
}
