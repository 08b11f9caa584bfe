/*
 * Stateless drawing helpers for creature records and their hover panel. Colours, widths and
 * wording come from game texts, with fallbacks where a text or data table gives nothing. DrawPanel
 * corrects the caller's rectangle, so contents should be placed from it afterwards; DrawHolder
 * builds its rows from GradeText, OwnerText and the item type table.
 */
#include "ui/creatures/CounsellorPanels.h"

#include <cstdlib>

#include "base/GameSetUp.h"
#include "base/GameTextFormat.h"
#include "base/SharedHelpers.h"
#include "creatures/CounsellorManager.h"
#include "hero/Hero.h"
#include "items/ItemTypeData.h"
#include "platform/data/ClientData.h"
#include "platform/data/DataAni.h"
#include "platform/data/GameDataSet.h"
#include "platform/gfx/MyBitmap.h"
#include "role/SimpleRole.h"
#include "shell/MyShellDlg.h"

namespace counsellor_panel {

DWORD TextColour(DWORD idText, DWORD dwDefault) {
    // Parsed as base 16, so "FF8000" gives 0xFF8000. Text that is not hexadecimal parses to 0 and
    // takes the default, which also means that a text of 0 cannot select black.
    const DWORD dwColour = static_cast<DWORD>(std::strtoul(GameText(idText), nullptr, 16));
    return dwColour != 0 ? dwColour : dwDefault;
}

int PanelWidth() {
    const int nColumns = GameTextNumber(127464);
    // 40 columns give 260 pixels; a count of 0 falls back to 48 columns, 308 pixels.
    return (nColumns != 0 ? nColumns : 48) * 6 + 20;
}

std::vector<std::string> Lines(const std::string& strText) {
    std::vector<std::string> vecLines;
    if (!strText.empty()) SplitByLineMark(strText, vecLines);
    return vecLines;
}

void DrawPanel(RECT& rc) {
    // The size is taken before any edge moves, as the right and bottom edges are rebuilt from it.
    // On a 1024-pixel screen a panel from 900 to 1208 becomes 716 to 1024.
    const int nWidth = rc.right - rc.left, nHeight = rc.bottom - rc.top;
    const int nScreenWidth = CMyBitmap::GetScreenWidth(), nScreenHeight = CMyBitmap::GetScreenHeight();
    if (rc.right > nScreenWidth) rc.left = nScreenWidth - nWidth;
    if (rc.bottom > nScreenHeight) rc.top = nScreenHeight - nHeight;
    // Clamped last, so a panel larger than the screen keeps its top left corner visible and runs
    // over on the right or bottom.
    if (rc.left < 0) rc.left = 0;
    if (rc.top < 0) rc.top = 0;
    rc.right = rc.left + nWidth;
    rc.bottom = rc.top + nHeight;
    IGameDataSet* pData = GameDataSetQuery();
    if (platform::data::IDataAni* pBox = pData ? pData->GetDataAni(g_szControlAni, "DialogNorMsg", 1, 30000) : nullptr)
        pBox->ShowEx(0, rc.left, rc.top, nullptr, nWidth, nHeight, 255, 0);
}

const char* GradeText(const CCounsellorRecord& record) {
    CGameSetUp* pSetUp = GetGameSetUp();
    return pSetUp ? pSetUp->GetEffectText(static_cast<int>(record.nValue), record.nValue2, record.ucFlag) : "";
}

std::string OwnerText(const CCounsellorRecord& record) {
    // The hero is recognised by id before the table is asked. A missing manager, table or name
    // gives an empty string.
    if (record.nValue3 == g_objHero.GetID()) return GameText(127418);
    IClientDataMgr* pData = QueryClientDataMgr();
    const platform::data::IClientDataTable36* pTable = pData ? pData->GetTable36() : nullptr;
    const char* pszName = pTable ? pTable->GetName(record.nValue3) : nullptr;
    return pszName ? pszName : "";
}

void DrawHolder(const CCounsellorRecord& record, CSimpleRole& preview, int nPreviewX, int nPreviewY, int x, int y,
                DWORD dwColour) {
    // nValue2 is the record's item type id; its last five digits select the look, so 1071230
    // becomes 71230.
    preview.SetPetLook(DSimpleRole{static_cast<int>(record.nValue2 % 100000), nPreviewX, nPreviewY, 0, 0, 0, 1.0f});
    char szLine[256] = "";
    auto line = [&](DWORD idText, GameTextArg arg) {
        if (FormatGameText(szLine, sizeof szLine, GameText(idText), {arg}))
            CMyBitmap::ShowString(x, y, dwColour, szLine);
        // The row advances even when formatting fails, leaving a gap rather than shifting later
        // rows.
        y += LINE_STEP;
    };
    line(127451, record.strName.c_str());
    const CItemTypeData* pTypes = GetItemTypeData();
    const ItemTypeInfo* pType = pTypes ? pTypes->GetItemType(record.nValue2) : nullptr;
    // An unknown type skips the call altogether, so the rows below move up: from y = 100 the level
    // is drawn at 117 instead of 134.
    if (pType) line(127452, pType->szName);
    line(127453, static_cast<int>(record.ucLevel));
    line(127454, GradeText(record));
    // The named string keeps the text behind c_str() alive while the row is drawn.
    const std::string strOwner = OwnerText(record);
    line(127455, strOwner.c_str());
}

}  // namespace counsellor_panel
