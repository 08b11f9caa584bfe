/*
 * Compares a bestion item's current values with those computed for its conversion and lists the
 * differences, one row each. SetItem drives this: it finds the item, has the shared convert data
 * compute the result, then reads both sides through the two helper functions, which must agree on
 * the value order. Drawing is separate: Show paints the frame and title at offsets that
 * OnInitDialog read from game texts, then lets the base draw the controls.
 */
#include "ui/character/DlgAttribChange.h"

#include <algorithm>
#include <cstdio>

#include "base/GameTextFormat.h"
#include "creatures/BestionConvertData.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "platform/data/DataAni.h"
#include "platform/data/GameDataSet.h"
#include "platform/gui/DiZarMgr.h"

namespace attrib_change {

// The bestion values the conversion changes, by their creature attribute
// numbers, in row order; the defence is the one signed value.
enum Value { MAX_LIFE, ATTACK_FIRST, ATTACK_SECOND, DEFENCE, MAGIC_FIRST, MAGIC_SECOND, MAGIC_DEFENCE, AGILITY };
// Indexed by Value, not by the row on screen, so a text stays with its value when rows move up.
constexpr DWORD kRowText[CDlgAttribChange::ROWS] = {300411, 300412, 300413, 300414, 300415, 300416, 300417, 300418};

// Each attribute is cut to its own width and sign before widening: the bits 0xFFFF read as -1 for
// the defence but as 65535 for an attack. The long long result holds every DWORD, so large
// unsigned values still compare correctly.
long long CurrentValue(const CItem& item, int nValue) {
    switch (nValue) {
    case MAX_LIFE: return static_cast<DWORD>(item.GetBstAttr(7));
    case ATTACK_FIRST: return static_cast<WORD>(item.GetBstAttr(1));
    case ATTACK_SECOND: return static_cast<WORD>(item.GetBstAttr(0));
    case DEFENCE: return static_cast<short>(item.GetBstAttr(4));
    case MAGIC_FIRST: return static_cast<DWORD>(item.GetBstAttr(3));
    case MAGIC_SECOND: return static_cast<WORD>(item.GetBstAttr(2));
    case MAGIC_DEFENCE: return static_cast<WORD>(item.GetBstAttr(5));
    default: return item.GetBestionAgility();
    }
}

// The converted value of a row: the conversion record's values after
// conversion are life, attack, defence, magic attack, magic defence and
// agility in the rows' order.
long long ConvertedValue(const CBestionConvertData& record, int nValue) {
    // The record numbers its values from 1, so MAX_LIFE (0) reads attribute 1 and AGILITY (7)
    // reads attribute 8.
    const DWORD dw = record.GetAttr(nValue + 1);
    // Going through int keeps a negative defence negative. Widened directly, -1 would become
    // 4294967295 and always look like a rise against CurrentValue's signed result.
    return nValue == DEFENCE ? static_cast<long long>(static_cast<int>(dw)) : static_cast<long long>(dw);
}

}  // namespace attrib_change

namespace ac = attrib_change;

void CDlgAttribChange::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    for (int i = 0; i < ROWS; ++i) {
        DDX_Control(pDX, IDC_FIRST_ROW + ROW_STEP * i, m_staRow[i]);
        DDX_Control(pDX, IDC_FIRST_ARROW + i, m_imgArrow[i]);
    }
}

void CDlgAttribChange::PreSetParam() {
    CKvDialog::PreSetParam();
    for (CKvImage& arrow : m_imgArrow) arrow.SetIconStyle(nullptr, 2, -1, nullptr);
}

BOOL CDlgAttribChange::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (int i = 0; i < ROWS; ++i) {
        AddCtrl(&m_staRow[i], TRUE);
        AddCtrl(&m_imgArrow[i], TRUE);
        // The template's caption only names the arrow.
        m_imgArrow[i].SetWindowTextA("");
    }
    // These texts hold layout numbers, not words. A number that cannot be parsed leaves its member
    // at the zero it was initialised with.
    std::sscanf(GameText(300409), "%d %d %d %d", &m_nTipX, &m_nTipY, &m_nTipWidth, &m_nTipHeight);
    std::sscanf(GameText(300410), "%d %d", &m_nTitleX, &m_nTitleY);
    ClearRows();
    return TRUE;
}

void CDlgAttribChange::ClearRows() {
    for (int i = 0; i < ROWS; ++i) {
        m_imgArrow[i].ShowWindow(SW_HIDE);
        m_staRow[i].SetWindowTextA("");
        m_staRow[i].ShowWindow(SW_HIDE);
    }
}

// The rows are emptied before any check, so an unknown item or a failed conversion leaves a blank
// panel and not the previous item's figures.
void CDlgAttribChange::SetItem(DWORD idItem) {
    ClearRows();
    const CItem* pItem = g_objHero.FindItem(idItem, 1);
    if (!pItem) return;
    CBestionConvertData& convert = GetBestionConvertData();
    if (!convert.Compute(pItem)) return;
    // Counts the rows used and moves on only for a changed value. If just ATTACK_FIRST and AGILITY
    // differ, they fill rows 0 and 1 with texts 300412 and 300418.
    int nRow = 0;
    for (int nValue = 0; nValue < ROWS; ++nValue) {
        const long long nNow = ac::CurrentValue(*pItem, nValue);
        const long long nAfter = ac::ConvertedValue(convert, nValue);
        if (nAfter == nNow) continue;
        m_imgArrow[nRow].SetIcon(nAfter > nNow ? "AttributeChange_UpPic" : "AttributeChange_DownPic", 0, 0, 0, 0);
        char szText[1024];
        FormatGameText(szText, sizeof szText, GameText(ac::kRowText[nValue]),
                       {static_cast<int>(nNow), static_cast<int>(nAfter)});
        m_staRow[nRow].SetWindowTextA(szText);
        m_staRow[nRow].ShowWindow(SW_SHOW);
        m_imgArrow[nRow].ShowWindow(SW_SHOW);
        ++nRow;
    }
}

// The background goes first so that the rows and arrows drawn by the base end up on top of it.
BOOL CDlgAttribChange::Show() {
    if (IsWindowVisible()) DrawBackground();
    return CJxDialog::Show();
}

void CDlgAttribChange::DrawBackground() {
    RECT rc{};
    GetWindowRect(&rc);
    const int x = rc.left + m_nTipX, y = rc.top + m_nTipY;
    IGameDataSet* pData = GameDataSetQuery();
    CDiZarMgr* pMgr = GetGuiMgr();
    const char* pszAni = pMgr ? pMgr->GetControlAniFile() : "ani/Control.Ani";
    platform::data::IDataAni* pFrame = pData ? pData->GetDataAni(pszAni, "AttributeM_TipBG", 1, 30000) : nullptr;
    // Without the frame picture the title is placed from the window's corner; with it, from the
    // tip's offset.
    int nTitleX = rc.left, nTitleY = rc.top;
    if (pFrame) {
        nTitleX = x;
        nTitleY = y;
        int w = 0, h = 0, w6 = 0, h6 = 0;
        pFrame->GetSize(0, w, h);
        pFrame->GetSize(6, w6, h6);
        // The frame reaches 12 pixels beyond the tip on every side, and only the middle pieces
        // stretch. For a tip 200 wide and corners 20 wide, the columns are 20, 172 and 32,
        // together 224.
        const int nMiddleWidth = m_nTipWidth + 12 - 2 * w;
        // For a tip 100 high with w, h and h6 all 20, the middle is max(112, 18) - 40 + 12 = 84,
        // and the frame 124 high. The second operand sets a least height for very low tips, and
        // the check below keeps the middle from reaching zero or less.
        int nMiddleHeight = std::max(m_nTipHeight + 12, 2 * ((w - 12) % 65536) + 2) - h6 - h + 12;
        if (nMiddleHeight <= 0) nMiddleHeight = 12;
        const int nColumnX[3] = {0, w, m_nTipWidth + 12 - w};
        const int nColumnW[3] = {w, nMiddleWidth, w + 12};
        const int nRowY[3] = {0, h, h + nMiddleHeight};
        const int nRowH[3] = {h, nMiddleHeight, h6};
        // Frames are numbered row by row from the top left, which is why frame 6, the first of the
        // bottom row, supplied that row's height.
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                pFrame->ShowEx(r * 3 + c, x - 12 + nColumnX[c], y - 12 + nRowY[r], nullptr, nColumnW[c], nRowH[r], 0, 0);
    }
    platform::data::IDataAni* pTitle = pData ? pData->GetDataAni(pszAni, "AttributeChange_TitleBG", 1, 30000) : nullptr;
    if (!pTitle) return;
    int tx = nTitleX + m_nTitleX;
    // The title is made of pieces laid side by side, each starting where the previous one's width
    // ends.
    for (int i = 0; i < pTitle->GetFrameAmount(); ++i) {
        int w = 0, h = 0;
        pTitle->GetSize(i, w, h);
        pTitle->Show(i, tx, nTitleY + m_nTitleY, 0, 0);
        tx += w;
    }
}
