/*
 * Starts the graphics device for the main window and sets up what drawing needs. GameMain stores
 * the window, starts the device at the global screen size and lets ReportDeviceStart decide from
 * the result whether to go on. The font, the hero's view and the chat display follow only then, so
 * the screen size has to be set before GameMain is called. ShowScreenText stands apart and draws a
 * frame of its own.
 */
#include "role/Start3D.h"

#include <cstring>

#include "base/Assert.h"
#include "base/GameTextFormat.h"
#include "chat/ChatMsgManager.h"
#include "hero/Hero.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/scene3d/Game3DEffect.h"
#include "platform/ui/MessageBox.h"

int g_nScreenWidth = 800;
int g_nScreenHeight = 600;
HWND g_hGameWnd = nullptr;

namespace {

constexpr DWORD kTextCaption = 110089;
constexpr DWORD kTextOtherFailure = 110088;
constexpr int kChatShowLines = 6;

}  // namespace

BOOL ReportDeviceStart(int nResult) {
    DWORD idText = 0;
    BOOL bGoOn = FALSE;
    switch (nResult) {
    case 1:
        return TRUE;
    case 0:
        idText = 110084;
        break;
    case -1:
        idText = 110085;
        break;
    case -2:
        idText = 110086;
        break;
    case -3:
        idText = 110087;
        bGoOn = TRUE;
        break;
    default:
        idText = kTextOtherFailure;
        break;
    }
    // The box is modal, so the start-up waits here until the user closes it, also for the warning
    // that lets it go on.
    MessageBoxA(nullptr, GameText(idText), GameText(kTextCaption), MB_OK | MB_ICONERROR);
    return bGoOn;
}

BOOL GameMain(HWND hWnd) {
    g_hGameWnd = hWnd;
    const int nResult = CMyBitmap::Init3DEx(hWnd, g_nScreenWidth, g_nScreenHeight, 1, 1);
    CMyBitmap::SetupPostEffectResources(g_nScreenWidth, g_nScreenHeight);
    if (!ReportDeviceStart(nResult)) return FALSE;

    LoadAdjustConfig();
    ASSERT(CMyBitmap::GameFontCreate());
    g_objHero.CreateRoleView(2, 1);
    g_objChatMsgManager.SetVisibleLineCount(kChatShowLines);
    return TRUE;
}

void ShowScreenText(const char* pszText, int bPresent) {
    if (!pszText) return;
    const CMySize size = CMyBitmap::GetScreenSize();
    const int nFont = CMyBitmap::GetFontSize();
    CMyBitmap::Begin3D();
    CMyBitmap::ClearBuffer(1, 1, 0xFF000000);
    const int nLength = static_cast<int>(std::strlen(pszText));
    // A byte counts as half the font size: ten bytes in size 16 are 80 wide and start at 360 on a
    // screen 800 wide.
    const int nX = (size.iWidth - nLength * (nFont / 2)) / 2;
    const int nY = (size.iHeight - nFont) / 2;
    CMyBitmap::ShowString(nX, nY, 0xFFFFFF, pszText, nullptr, 0, 0, _TEXT_STYLE_NORMAL, 0xFF000000);
    // Without bPresent the scene stays open after the text, and ending and flipping it is left to
    // the caller.
    if (bPresent) {
        CMyBitmap::End3D();
        CMyBitmap::Flip();
    }
}
