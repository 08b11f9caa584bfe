/*
 * Shows the outcome of one creature fusion. SetReport stores a CFusionReport, and Show reads it on
 * each frame: mode 4 draws the fused pair, modes 0 to 3 draw the figure with gains, verdict or
 * luck. The texts are drawn straight to the screen, while the statics mostly lend their positions.
 * The creature is looked up by id for each use, so a report whose item has gone draws no result.
 * Hiding the window clears the gains and the result flag, so a new SetReport is needed before
 * modes 0 to 3 draw a result again.
 */
#include "ui/creatures/DlgBestionFusionSuccess.h"

#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "chat/ChatText.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "platform/data/DataAni.h"
#include "platform/data/GameDataSet.h"
#include "platform/data/RoleData.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Messages.h"
#include "role/Player.h"
#include "shell/MyShellDlg.h"

namespace fusion_success {

constexpr DWORD kNoBack = 0xFF000000;
constexpr int kPairFontText = 50000;
// The verdict without details wraps at fourteen double-byte characters.
constexpr int kVerdictWidth = 14;
constexpr int kLevelFloor = 80;
// Brings dwLevelCap down to whole levels: 9550000 gives 95, the remainder is dropped.
constexpr DWORD kLevelCapUnit = 100000;

CCreatureRecord* Record(CItem& item) { return item.GetCreatureRecord(); }

}  // namespace fusion_success

namespace fsu = fusion_success;

void CDlgBestionFusionSuccess::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_PORTRAIT, m_staPortrait);
    DDX_Control(pDX, IDC_TITLE, m_staTitle);
    DDX_Control(pDX, IDC_MAIN_LABEL, m_staMainLabel);
    DDX_Control(pDX, IDC_NAME, m_staName);
    DDX_Control(pDX, IDC_VERDICT, m_staVerdict);
    DDX_Control(pDX, IDC_INFO, m_staInfo);
    DDX_Control(pDX, IDC_CLEAR_CLOSE, m_btnClearClose);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
    DDX_Control(pDX, IDC_HELP, m_btnHelp);
}

void CDlgBestionFusionSuccess::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_CLOSE, [this] { CloseToRebirth(); });
    // The gains go before the window does. Hiding it then runs ClearGains once more through
    // WM_SHOWWINDOW, which only writes the same zeros.
    PushMsgMap(WM_COMMAND, IDC_CLEAR_CLOSE, [this] {
        ClearGains();
        CloseToRebirth();
    });
    PushMsgMap(WM_COMMAND, IDC_HELP, [] {});
}

BOOL CDlgBestionFusionSuccess::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (CJxCtrl* p : std::initializer_list<CJxCtrl*>{&m_staPortrait, &m_staTitle, &m_staMainLabel, &m_staName,
                                                       &m_staVerdict, &m_staInfo, &m_btnClearClose, &m_btnClose,
                                                       &m_btnHelp})
        AddCtrl(p, 1);
    m_staTitle.SetWindowTextA(GameText(140012));
    for (CKvStatic* p : {&m_staInfo, &m_staMainLabel, &m_staName, &m_staVerdict}) p->SetWindowTextA("");
    m_btnClearClose.ShowWindow(SW_HIDE);
    // Offsets are kept relative to the window so that Show can add the window's current place. A
    // portrait at 140, 230 in a window at 100, 200 gives 40, 30.
    RECT rcWindow{}, rc{};
    GetWindowRect(&rcWindow);
    m_staPortrait.GetWindowRect(&rc);
    m_nFigureX = rc.left - rcWindow.left;
    m_nFigureY = rc.top - rcWindow.top;
    m_staInfo.GetWindowRect(&rc);
    m_nTextX = rc.left - rcWindow.left;
    m_nTextY = rc.top - rcWindow.top;
    return TRUE;
}

LRESULT CDlgBestionFusionSuccess::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND) {
        const int nId = LOWORD(wParam);
        // Swallowed, so that Enter does not reach the base dialog as an OK. IDCANCEL takes the
        // full closing path instead, so command 1199 is posted for it too.
        if (nId == IDOK) return 0;
        if (nId == IDCANCEL) {
            CloseToRebirth();
            return 0;
        }
    }
    if (message == WM_SHOWWINDOW) {
        if (wParam) {
            m_objRole.ResetLook();
        } else {
            // ClearGains leaves idMain and bInStorage as they are, so the storage test after it
            // still sees the report's own flag.
            SwitchHelpSkins(FALSE);
            ClearGains();
            if (m_objReport.bInStorage) PostCmd(357, 0);
        }
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}

void CDlgBestionFusionSuccess::SetReport(const CFusionReport& report) {
    m_objReport = report;
    m_objRole.ResetLook();
}

// Both close buttons and IDCANCEL come through here. The hide makes WindowProc restore the skins
// and clear the gains.
void CDlgBestionFusionSuccess::CloseToRebirth() {
    PostCmd(1199, 8);
    ShowWindow(SW_HIDE);
}

// Gives null when the report names no creature or the item is no longer where the report says. The
// pointer is fetched anew for each use and not kept, since the item may leave between two frames.
CItem* CDlgBestionFusionSuccess::FindMain() const {
    if (m_objReport.idMain == 0) return nullptr;
    CHero& hero = g_objHero;
    return m_objReport.bInStorage ? hero.GetStorageItem(m_objReport.idMain, -1) : hero.FindItem(m_objReport.idMain, 1);
}

// Zeroes the whole gain array in the item's own record, so both blocks that GainValue reads are
// gone for other readers too. A stored creature's record is left alone. With bHasResult off Show
// draws no result, and with a stored level of 0 VerdictLevel falls back to the cap or 80.
void CDlgBestionFusionSuccess::ClearGains() {
    if (m_objReport.idMain != 0 && !m_objReport.bInStorage)
        if (CItem* pItem = g_objHero.FindItem(m_objReport.idMain, 1))
            if (CCreatureRecord* pRecord = fsu::Record(*pItem))
                for (WORD& usGain : pRecord->usGain) usGain = 0;
    m_objReport.bHasResult = FALSE;
    m_objReport.dwStoredLevel = 0;
}

void CDlgBestionFusionSuccess::SwitchHelpSkins(BOOL bOn) {
    if (!bOn) {
        // The flag tells which skins are on, so a hide without public skins leaves the buttons
        // untouched.
        if (!m_bPublicSkins) return;
        m_btnHelp.SetBackGroundAni("PetHatchHelp");
        m_btnClose.SetBackGroundAni("PetHatchClose");
        m_bPublicSkins = FALSE;
        return;
    }
    CItem* pItem = FindMain();
    const CCreatureRecord* pRecord = pItem ? fsu::Record(*pItem) : nullptr;
    IRoleDataEx* pData = RoleDataQueryEx();
    if (!pRecord || !pData) return;
    // The star record is keyed by thousands of the score: 23450 looks up 23.
    const platform::data::CRiseStarInfo* pStar = pData->QueryInfo31(static_cast<int>(pRecord->dwKey1 / 1000));
    // The signed cast makes a value with the top bit set count as negative, hence as not asking
    // for the skins.
    if (!pStar || static_cast<int>(pStar->dwPublicSkins) <= 0) return;
    m_btnHelp.SetBackGroundAni("PublicBtnHelp");
    m_btnClose.SetBackGroundAni("PublicBtnClose");
    m_bPublicSkins = TRUE;
}

// Mode 2 reads the second block, entries 7 to 13, unscaled. Other modes read the first block,
// where a stored 250 means 2.5 for gain 0 and 0.25 for the rest. A missing record or an index out
// of range gives 0, which ShowDetails skips.
double CDlgBestionFusionSuccess::GainValue(const CItem& item, int nMode, int i) {
    const CCreatureRecord* pRecord = const_cast<CItem&>(item).GetCreatureRecord();
    if (!pRecord || i < 0 || i >= GAINS) return 0.0;
    if (nMode == 2) return pRecord->usGain[GAINS + i];
    return pRecord->usGain[i] * (i == 0 ? 0.01 : 0.001);
}

int CDlgBestionFusionSuccess::VerdictLevel(const CItem& item) const {
    const CCreatureRecord* pRecord = const_cast<CItem&>(item).GetCreatureRecord();
    if (m_objReport.bInStorage) {
        long long nLevel = m_objReport.dwStoredLevel;
        // A stored level below 80 is replaced by the cap in whole levels, but never by less than
        // 80: a cap of 9550000 gives 95, one of 7000000 gives 80.
        if (nLevel < fsu::kLevelFloor) {
            const long long nCap = pRecord ? pRecord->dwLevelCap / fsu::kLevelCapUnit : 0;
            nLevel = nCap > fsu::kLevelFloor - 1 ? nCap : fsu::kLevelFloor;
        }
        return static_cast<int>(nLevel);
    }
    // For a packaged creature that is also out as a role, its experience adds levels to the
    // reported one. Experience 900 with a table value of 299 adds 900 / 300 = 3. Without a role
    // nothing is added.
    long long nGained = 0;
    if (const CPlayer* pRole = g_objHero.FindPetRoleByItemId(item.GetID(), 0)) {
        const long long nTable =
            g_objHero.CheckLevelData(static_cast<int>(pRecord ? pRecord->dwLevelKind : 1), pRole->GetLevel());
        // A table value of -1 would divide by zero: no gain then.
        if (nTable != -1 && pRole->GetExp() >= 0) nGained = pRole->GetExp() / (nTable + 1);
    }
    const long long nLevel = static_cast<long long>(m_objReport.dwPackageLevel) + nGained;
    // The sum is made in 64 bits and capped here, as the unsigned package level may not fit an
    // int.
    return nLevel > 0x7FFFFFFF ? 0x7FFFFFFF : static_cast<int>(nLevel);
}

// The sum is made in 64 bits so that base and extra cannot wrap. Reaching the reference is not
// enough: with base 40 and extra 10, a reference of 50 fails and 49 passes.
BOOL CDlgBestionFusionSuccess::AllowanceTest(const CItem& item) const {
    const CCreatureRecord* pRecord = const_cast<CItem&>(item).GetCreatureRecord();
    IRoleDataEx* pData = RoleDataQueryEx();
    const long long nBase = pData ? pData->QueryInfo04(item.GetTypeID()) : 0;
    const long long nTotal = nBase + (pRecord ? pRecord->dwExtraAllowance : 0);
    return static_cast<long long>(m_objReport.dwAllowanceRef) < nTotal;
}

void CDlgBestionFusionSuccess::Line(int nLine, const char* pszText) const {
    const int y = m_nOriginY + nLine * m_nFontHeight * 3 / 2;
    CMyBitmap::ShowString(m_nOriginX, y, TEXT_COLOUR, pszText, nullptr, 0, 0, _TEXT_STYLE_NORMAL, fsu::kNoBack);
}

void CDlgBestionFusionSuccess::ShowPair(int x, int y) {
    CHero& hero = g_objHero;
    CItem* pMain = hero.FindItem(m_objReport.idMain, 1);
    CItem* pSecond = hero.FindItem(m_objReport.idSecond, 1);
    if (pMain && pSecond) {
        const char* pszFont = GameText(fsu::kPairFontText);
        CMyBitmap::ShowString(x + 25, y + 60, TEXT_COLOUR, GameText(141352), pszFont, 20, 0, _TEXT_STYLE_NORMAL,
                              fsu::kNoBack);
        char szText[256];
        int nY = y + 120;
        for (CItem* pItem : {pMain, pSecond}) {
            const CCreatureRecord* pRecord = fsu::Record(*pItem);
            FormatGameText(szText, sizeof szText, GameText(141353),
                           {pItem->GetName(), static_cast<unsigned>(pRecord ? pRecord->dwKey2 : 0)});
            CMyBitmap::ShowString(x + 30, nY, TEXT_COLOUR, szText, pszFont, 18, 0, _TEXT_STYLE_NORMAL, fsu::kNoBack);
            nY += 50;
        }
    }
    // Shown even when one of the two creatures cannot be found and the list above is left out.
    m_btnClearClose.ShowWindow(SW_SHOW);
}

// Returns the number of line slots used, so that ShowLuck can start below them. A gain of nearly
// zero is skipped and takes no slot.
int CDlgBestionFusionSuccess::ShowDetails(CItem& item) {
    char szText[256];
    int n = 0;
    const DWORD idOption = (m_objReport.ucOptions & 1) ? 140054 : (m_objReport.ucOptions & 2) ? 160036 : 0;
    if (idOption) {
        FormatGameText(szText, sizeof szText, GameText(idOption), {static_cast<unsigned>(m_objReport.dwOptionValue)});
        CMyBitmap::ShowString(m_nOriginX, m_nOriginY + m_nFontHeight + 5, TEXT_COLOUR, szText, nullptr, 0, 0,
                              _TEXT_STYLE_NORMAL, fsu::kNoBack);
        n = 1;
    }
    const int nMode = m_objReport.nMode;
    if (nMode > 2) return n;
    // The seven labels of a mode have consecutive text ids, so gain 3 of mode 0 uses 140060.
    const DWORD idLabel = nMode == 0 ? 140057 : nMode == 1 ? 140016 : 140037;
    CMySize cell{};
    CMyBitmap::GetFontSize(cell);
    IGameDataSet* pData = GameDataSetQuery();
    for (int i = 0; i < GAINS; ++i) {
        const double dValue = GainValue(item, nMode, i);
        if (dValue <= 0.00001) continue;
        const char* pszLabel = GameText(idLabel + static_cast<DWORD>(i));
        if (nMode == 0) {
            Line(n + 1, pszLabel);
            // strlen counts bytes, so a double-byte character counts as two cells: four of them at
            // a cell width of 6 put the dice 48 to the right.
            const int nLabelWidth = static_cast<int>(std::strlen(pszLabel)) * cell.iWidth;
            const int y = m_nOriginY + (n + 1) * m_nFontHeight * 3 / 2 - 2;
            if (platform::data::IDataAni* pDice = pData ? pData->GetDataAni(g_szControlAni, "DICE", 1, 30000) : nullptr)
                pDice->Show(m_objReport.usDice[i], m_nOriginX + nLabelWidth, y, 0, 0);
            FormatGameText(szText, sizeof szText, GameText(140064), {dValue});
            Line(n + 2, szText);
            n += 2;
        } else {
            if (nMode == 2)
                FormatGameText(szText, sizeof szText, pszLabel, {static_cast<int>(dValue)});
            else
                FormatGameText(szText, sizeof szText, pszLabel, {dValue});
            Line(n + 1, szText);
            n += 1;
        }
    }
    return n;
}

void CDlgBestionFusionSuccess::ShowVerdict(CItem& item) {
    const CCreatureRecord* pRecord = fsu::Record(item);
    const BOOL bAllowance = AllowanceTest(item);
    char szLevel[256];
    FormatGameText(szLevel, sizeof szLevel, GameText(140024), {item.GetName(), VerdictLevel(item)});
    if (m_objReport.bDetails) {
        RECT rcWindow{}, rc{};
        GetWindowRect(&rcWindow);
        m_staVerdict.GetWindowRect(&rc);
        // Both scores are unsigned, so they are widened first. A drop from 5200 to 5000 then gives
        // -200 instead of a huge number.
        const long long nRise =
            static_cast<long long>(pRecord ? pRecord->dwKey1 : 0) - static_cast<long long>(m_objReport.dwPrevScore);
        char szText[256];
        FormatGameText(szText, sizeof szText, GameText(bAllowance ? 140023 : 140094), {static_cast<int>(nRise)});
        CMyBitmap::ShowString(rc.left, rc.top, TEXT_COLOUR, szText, nullptr, 0, 0, _TEXT_STYLE_NORMAL, fsu::kNoBack);
        CMyBitmap::ShowString(rc.left, rc.top + m_nFontHeight + 5, TEXT_COLOUR, szLevel, nullptr, 0, 0,
                              _TEXT_STYLE_NORMAL, fsu::kNoBack);
        return;
    }
    // Without details ShowDetails has drawn nothing, so the verdict and level run together as one
    // text from slot 0.
    const std::string strVerdict = std::string(GameText(bAllowance ? 140025 : 140095)) + szLevel;
    std::vector<std::string> lines;
    SplitTextByWidth(strVerdict.c_str(), fsu::kVerdictWidth, lines);
    for (size_t k = 0; k < lines.size(); ++k) Line(static_cast<int>(k), lines[k].c_str());
}

// All slots count from n, which in mode 3 is 1 when an option line was drawn and otherwise 0.
void CDlgBestionFusionSuccess::ShowLuck(CItem& item, int n) {
    const CCreatureRecord* pRecord = fsu::Record(item);
    char szText[256];
    Line(n, GameText(140065));
    const long long nLuck =
        static_cast<long long>(pRecord ? pRecord->dwLuck : 0) - static_cast<long long>(m_objReport.dwPrevLuck);
    FormatGameText(szText, sizeof szText, GameText(140066), {static_cast<int>(nLuck)});
    Line(n + 2, szText);
    Line(n + 4, GameText(AllowanceTest(item) ? 140067 : 140096));
    FormatGameText(szText, sizeof szText, GameText(140068), {item.GetName()});
    Line(n + 6, szText);
    Line(n + 7, GameText(140069));
}

void CDlgBestionFusionSuccess::ShowResult(int x, int y, CItem& item) {
    // The figure is chosen by the last five digits of the type: 1050123 gives 50123.
    m_objRole.SetPetLook(
        DSimpleRole{static_cast<int>(item.GetTypeID() % 100000), x + m_nFigureX, y + m_nFigureY, 0, 0, 0, 1.0f});
    const int n = m_objReport.bDetails ? ShowDetails(item) : 0;
    if (m_objReport.nMode <= 2)
        ShowVerdict(item);
    else
        ShowLuck(item, n);
}

BOOL CDlgBestionFusionSuccess::Show() {
    CKvDialog::Show();
    if (!IsWindowVisible()) return TRUE;
    RECT rc{};
    GetWindowRect(&rc);
    CMySize cell{};
    CMyBitmap::GetFontSize(cell);
    // A font height of 0 would put all lines on top of each other, so 12 stands in for it.
    m_nFontHeight = cell.iHeight > 0 ? cell.iHeight : 12;
    // Taken again on each frame, so the text follows a window that has moved.
    m_nOriginX = rc.left + m_nTextX;
    m_nOriginY = rc.top + m_nTextY;
    if (m_objReport.nMode == 4) {
        ShowPair(rc.left, rc.top);
    } else if (m_objReport.nMode >= 0 && m_objReport.nMode <= 3) {
        m_staPortrait.ShowWindow(SW_SHOW);
        CItem* pItem = m_objReport.bHasResult ? FindMain() : nullptr;
        if (pItem) ShowResult(rc.left, rc.top, *pItem);
        for (CKvStatic* p : {&m_staMainLabel, &m_staName, &m_staInfo}) p->ShowWindow(SW_SHOW);
    }
    for (CJxBaseWindow* p : std::initializer_list<CJxBaseWindow*>{&m_btnClose, &m_btnHelp, &m_staTitle})
        p->ShowWindow(SW_SHOW);
    return TRUE;
}
