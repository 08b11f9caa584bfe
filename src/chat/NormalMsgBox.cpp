/*
 * Draws a text box from scratch on each call and keeps nothing between calls. The text is split
 * into lines, the font name and size are looked up with fallbacks, the place is worked out, and
 * the lines are drawn over the box.
 */
#include "chat/NormalMsgBox.h"

#include <algorithm>
#include <string>
#include <vector>

#include "chat/ChatText.h"
#include "platform/data/ClientData.h"
#include "platform/data/DataAni.h"
#include "platform/data/GameDataSet.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/partners/ZrLogic.h"
#include "shell/MyShellDlg.h"

void ShowNormalMsgBox(const char* pszText, int x, int y, int nWidth, DWORD dwColor, int nMode) {
    if (!pszText) return;
    // Below 0x1000000 the alpha byte is zero: 0x00FF00 becomes 0xFF00FF00, while a nonzero alpha
    // stays as given.
    if (dwColor < 0x1000000) dwColor |= 0xff000000;
    std::vector<std::string> vecLines;
    const CMySize size = SplitTextByWidth(pszText, nWidth, vecLines);
    const int nLines = static_cast<int>(vecLines.size());

    IClientDataMgr* pClient = QueryClientDataMgr();
    platform::data::CSetupTable* pTable = pClient ? pClient->QuerySetupData() : nullptr;
    const platform::data::CSetupInfo* pSetup = pTable ? pTable->GetCurrent() : nullptr;
    const char* pszFont = pSetup && !pSetup->strFontName.empty() ? pSetup->strFontName.c_str() : nullptr;
    IZrLogic* pLogic = QueryZrLogic();
    const int d = pLogic ? pLogic->GetFontSize() : 12;
    const int nLineHeight = 3 * d / 2;

    int nTop = 0;
    if (nMode == 0) {
        // With d 12, two lines and y 60, nTop is 20; 20 - 36 is below 0, so 72 is added and the
        // box starts at 92.
        nTop = y - (d + 2) * nLines - d;
        // Too high for the screen: the box goes below the point instead.
        if (nTop - d * nLines * 3 / 2 < 0) nTop += 3 * d + d * nLines * 3 / 2;
    } else if (nMode == 1) {
        nTop = y;
    }
    const int f = x + d / 2;
    const int nLeft = f + size.iWidth < CMyBitmap::GetScreenWidth() ? std::max(f, 2) : f - size.iWidth;

    IGameDataSet* pData = GameDataSetQuery();
    // Without the ani only the background is missing; the lines are still drawn.
    if (platform::data::IDataAni* pBox = pData ? pData->GetDataAni(g_szControlAni, "DialogNorMsg", 1, 30000) : nullptr)
        pBox->ShowEx(0, nLeft, nTop, nullptr, size.iWidth + 4, size.iHeight * 3 / 2, 255, 0);
    for (int i = 0; i < nLines; ++i)
        CMyBitmap::ShowString(nLeft + 2, nTop + 2 + i * nLineHeight, dwColor, vecLines[static_cast<size_t>(i)].c_str(),
                              pszFont, d);
}
