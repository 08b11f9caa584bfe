#include "chat/ChatText.h"

#include "platform/gfx/MyBitmap.h"

void ShowChatText(int x, int y, DWORD dwColor, const char* pszText, IDataIcon* pFaces, int /*nFaceWidth*/,
                  int /*nFaceHeight*/, int /*nA*/, int /*nFontSize*/, int /*nB*/, int /*nC*/) {
    if (!pszText)
        return;
    CMyBitmap::ShowEmotionString(x, y, dwColor, pszText, nullptr, 0, 0, _TEXT_STYLE_NORMAL, 0xff000000, CMyPos{0, 0},
                                 pFaces);
}
