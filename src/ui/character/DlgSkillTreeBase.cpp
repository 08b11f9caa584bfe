#include "ui/character/DlgSkillTreeBase.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "base/GameTextFormat.h"
#include "base/MyData.h"
#include "base/PostCmd.h"
#include "chat/ChatMsgManager.h"
#include "gui/TipBox.h"
#include "hero/Hero.h"
#include "hero/Magic.h"
#include "hero/MagicData.h"
#include "platform/core/Clock.h"
#include "platform/data/ClientData.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/gui/GuiDraw.h"
#include "platform/ui/Input.h"
#include "platform/ui/Messages.h"
#include "shell/MyShellDlg.h"

namespace {

constexpr DWORD kTextSkillPoints = 290344, kTextLevelUnmet = 290408;
constexpr DWORD kTextDigitX = 290366, kTextDigitY = 290367, kTextDigitX2 = 290409;
constexpr int kDefaultDigitX = 38, kDefaultDigitY = -11, kDefaultDigitX2 = 20;
constexpr DWORD kCmdOpenTask = 830, kCmdUpgrade = 3962;
constexpr DWORD kPassiveStyle = 100, kXpStyle = 200, kUnlearnedStyle = 300;
constexpr int kTipWidth = 305, kTipLine = 14;
constexpr DWORD kTipBack = 0x80000000, kWhite = 0xFFFFFFFF;

// The background effects a cell can carry.
const char* const kCellEffects[] = {"skico_glint", "skico_glint", "magictree_learn", "magictree_putong",
                                    "magictree_xp", "magictree_passive", "magictree_learnable_Num", "skico_full"};

int TextNumberOr(DWORD id, int nDefault) {
    const int n = GameTextNumber(id);
    return n != 0 ? n : nDefault;
}

// A colour written as a hexadecimal text; 0 when it is no number.
DWORD ParsedColour(DWORD id) {
    unsigned int dw = 0;
    if (std::sscanf(GameText(id), "%x", &dw) != 1) return 0;
    return dw;
}

platform::data::CSkillTreeTable* SkillTreeTable() {
    IClientDataMgr* pMgr = QueryClientDataMgr();
    return pMgr ? pMgr->QuerySkillTreeData() : nullptr;
}

const CMagic* HeroMagicOfType(DWORD idType) {
    for (int i = 0; i < g_objHero.GetMagicAmount(); ++i) {
        const CMagic* pMagic = g_objHero.GetMagicByIndex(i);
        if (pMagic && pMagic->GetType() == idType) return pMagic;
    }
    return nullptr;
}

int HeroSkillPoints() { return static_cast<int>(g_objHero.GetUserAttrib(87)); }

void AddLine(CTipBox& box, const char* pszText, DWORD dwColour) { box.AddText(pszText, dwColour, 0, kTipLine, FALSE); }
void AddRich(CTipBox& box, const char* pszText, DWORD dwColour) { box.AddRichText(pszText, dwColour, 0, kTipLine); }

void AddFormatted(CTipBox& box, DWORD idText, std::initializer_list<GameTextArg> args, DWORD dwColour) {
    char sz[256];
    FormatGameText(sz, sizeof sz, GameText(idText), args);
    AddLine(box, sz, dwColour);
}

// The lines of a text list record; FALSE when it holds none.
BOOL AddListItems(CTipBox& box, const platform::data::CSkillLevelInfo* pList, DWORD dwColour) {
    if (!pList || pList->vecEntry.empty()) return FALSE;
    for (const std::string& strItem : pList->vecEntry) AddRich(box, strItem.c_str(), dwColour);
    return TRUE;
}

}  // namespace

POINT SkillTipShift(int x, int y, int w, int h, const SkillTreeLayout* pLayout, int nScreenHeight) {
    POINT shift{0, 0};
    shift.x = x - w - 10 > 0 ? w + 10 : -(pLayout ? pLayout->nCellWidth : 42);
    if (y + h > nScreenHeight) shift.y = std::min(y + h - nScreenHeight + 30, y);
    return shift;
}

const int CDlgSkillTreeBase::s_idQuick[CELLS] = {5359, 5360, 5361, 5362, 5363, 5364, 5365, 5366,
                                                 5367, 5368, 5369, 5370, 5371, 5373, 5374, 5375};

CDlgSkillTreeBase::CDlgSkillTreeBase(int nTemplateId, int nTreeKind, int nEvent, CKvDialog& dlgFKeyBar)
    : CKvDialog(nTemplateId), m_dlgFKeyBar(dlgFKeyBar), m_nTreeKind(nTreeKind), m_nEvent(nEvent) {
    RegisterEvent(nEvent);
}

void CDlgSkillTreeBase::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_POINTS, m_staPoints);
    for (int e = 0; e < CELLS; ++e) {
        DDX_Control(pDX, IDC_CELL_FIRST + e, m_imgCell[e]);
        DDX_Control(pDX, IDC_MARKER_FIRST + e, m_staMarker[e]);
        DDX_Control(pDX, s_idQuick[e], m_btnQuick[e]);
        DDX_Control(pDX, IDC_UPGRADE_FIRST + e, m_btnUpgrade[e]);
    }
}

void CDlgSkillTreeBase::MessageMap() {
    CKvDialog::MessageMap();
    // The cell images take their click on release; the buttons report theirs.
    for (int e = 0; e < CELLS; ++e) {
        PushMsgMap(WM_LBUTTONUP, IDC_CELL_FIRST + e, [this, e] { OnSkillClick(e); });
        PushMsgMap(WM_COMMAND, s_idQuick[e], [this, e] { OnQuickButton(e); });
        PushMsgMap(WM_COMMAND, IDC_UPGRADE_FIRST + e, [this, e] { OnUpgradeButton(e); });
    }
}

BOOL CDlgSkillTreeBase::OnInitDialog() {
    CKvDialog::OnInitDialog();
    AddCtrl(&m_staPoints);
    for (int e = 0; e < CELLS; ++e) {
        AddCtrl(&m_imgCell[e]);
        AddCtrl(&m_staMarker[e], FALSE);
        AddCtrl(&m_btnQuick[e]);
        AddCtrl(&m_btnUpgrade[e]);
    }
    InitCells();
    m_bCreated = TRUE;
    return TRUE;
}

void CDlgSkillTreeBase::InitCells() {
    for (int e = 0; e < CELLS; ++e) {
        SkillTreeCell& cell = m_cell[e];
        cell = SkillTreeCell{};
        cell.pImage = &m_imgCell[e];
        cell.pQuick = &m_btnQuick[e];
        cell.pMarker = &m_staMarker[e];
        cell.pUpgrade = &m_btnUpgrade[e];
        // A skill icon: its press and hover report the magic type (owner code 29).
        cell.pImage->SetIconStyle(nullptr, 5, 29, nullptr);
    }
}

// --- queries ------------------------------------------------------------------------------------

BOOL CDlgSkillTreeBase::HasLearned(DWORD idType, int nLevel) {
    const CMagic* pMagic = HeroMagicOfType(idType);
    return pMagic && static_cast<int>(pMagic->GetLevel()) + 1 >= nLevel;
}

const SkillTreeEntry* CDlgSkillTreeBase::FindEntry(DWORD idType, int nLevel) const {
    for (const SkillTreeEntry* pEntry : m_vecEntry)
        if (pEntry && pEntry->idMagicType == idType && pEntry->ucLevel == nLevel) return pEntry;
    return nullptr;
}

BOOL CDlgSkillTreeBase::IsTopLevel(DWORD idType, int nLevel) const {
    return FindEntry(idType, nLevel) && !FindEntry(idType, nLevel + 1);
}

const SkillTreeEntry* CDlgSkillTreeBase::FindNextLevelEntry(const SkillTreeEntry& entry) const {
    return FindEntry(entry.idMagicType, entry.ucLevel + 1);
}

const SkillTreeEntry* CDlgSkillTreeBase::QueryNextLevelEntry(const SkillTreeEntry& entry) const {
    platform::data::CSkillTreeTable* pTable = SkillTreeTable();
    return pTable ? pTable->QueryEntry(entry.idMagicType, entry.ucLevel + 1, m_nTreeKind) : nullptr;
}

BOOL CDlgSkillTreeBase::CanLearn(DWORD idType, int nLevel) {
    const SkillTreeEntry* pEntry = FindEntry(idType, nLevel);
    if (!pEntry) return FALSE;
    if (g_objHero.GetLevel() < static_cast<int>(pEntry->dwHeroLevel)) return FALSE;
    if (pEntry->dwXiuZhenLevel != 0 && g_objHero.GetXiuZhenLevel() < static_cast<int>(pEntry->dwXiuZhenLevel))
        return FALSE;
    if (nLevel <= 1) return TRUE;
    const CMagic* pMagic = g_objHero.GetMagic(idType);
    if (!pMagic) return FALSE;
    return FindEntry(idType, static_cast<int>(pMagic->GetLevel()) + 1) != nullptr;
}

BOOL CDlgSkillTreeBase::FindEntryOfWindow(const CJxCtrl* pWnd, SkillTreeEntry& out) const {
    if (!pWnd) return FALSE;
    const DWORD idEntry = pWnd->GetExtData();
    for (const SkillTreeEntry* pEntry : m_vecEntry) {
        if (pEntry && pEntry->idEntry == idEntry) {
            out = *pEntry;
            return TRUE;
        }
    }
    return FALSE;
}

DWORD CDlgSkillTreeBase::GetEntryTask(const SkillTreeEntry* pEntry) const {
    if (!pEntry) return 0;
    DWORD idTask = 0;
    switch (g_objHero.GetProfession()) {
    case 10: idTask = pEntry->idTask10; break;
    case 20: idTask = pEntry->idTask20; break;
    case 30: idTask = pEntry->idTask30; break;
    case 40: idTask = pEntry->idTask40; break;
    default: break;
    }
    return idTask != 0 ? idTask : pEntry->idTask;
}

void CDlgSkillTreeBase::OpenSkillTask(DWORD idTask) {
    if (idTask != 0) PostCmd(kCmdOpenTask, idTask);
}

const char* CDlgSkillTreeBase::GetMagicName(DWORD idType, int nLevel) {
    MagicTypeRecord record{};
    if (!GetMagicData()->QueryMagicType(idType, static_cast<DWORD>(nLevel - 1), record)) return nullptr;
    std::snprintf(m_szName, sizeof m_szName, "%.*s", static_cast<int>(sizeof record.szName), record.szName);
    return m_szName;
}

const char* CDlgSkillTreeBase::GetMagicDesc(DWORD idType, int nLevel) {
    MagicTypeRecord record{};
    if (!GetMagicData()->QueryMagicType(idType, static_cast<DWORD>(nLevel - 1), record)) return nullptr;
    // The table writes an empty text as "NULL".
    if (!record.szDescription[0] || std::strcmp(record.szDescription, "NULL") == 0) return nullptr;
    std::snprintf(m_szDesc, sizeof m_szDesc, "%.*s", static_cast<int>(sizeof record.szDescription) - 1,
                  record.szDescription);
    return m_szDesc;
}

const SkillTreeLayout* CDlgSkillTreeBase::GetLayout() {
    IClientDataMgr* pMgr = QueryClientDataMgr();
    if (!pMgr) return nullptr;
    return pMgr->QuerySkillTreeLayout()->Find(g_objHero.GetProfession() / 10);
}

SkillTreeCell* CDlgSkillTreeBase::GetCell(int nColumn, int nRow) {
    const WORD usColumn = static_cast<WORD>(nColumn), usRow = static_cast<WORD>(nRow);
    if (usColumn >= 4 || usRow >= 4) return nullptr;
    return &m_cell[usColumn + 4 * usRow];
}

CKvImage* CDlgSkillTreeBase::GetCellImage(int nColumn, int nRow) {
    SkillTreeCell* pCell = GetCell(nColumn, nRow);
    return pCell ? pCell->pImage : nullptr;
}

SkillTreeCell* CDlgSkillTreeBase::FindCellOfMagic(DWORD idType) {
    if (idType == 0) return nullptr;
    for (const SkillTreeEntry* pEntry : m_vecEntry)
        if (pEntry && pEntry->idMagicType == idType) return GetCell(pEntry->usColumn, pEntry->usRow);
    return nullptr;
}

BOOL CDlgSkillTreeBase::CanBuyLevel(const SkillTreeEntry& next) {
    if (next.dwCost != 0 &&
        (!g_objHero.GetMagic(next.idMagicType) || HeroSkillPoints() < static_cast<int>(next.dwCost)))
        return FALSE;
    if (next.dwHeroLevel != 0 && g_objHero.GetLevel() < static_cast<int>(next.dwHeroLevel)) return FALSE;
    if (next.dwSpiritLevel != 0) {
        CPlayer* pSpirit = g_objHero.GetHolySpirit();
        if (!pSpirit || pSpirit->GetLevel() < static_cast<int>(next.dwSpiritLevel)) return FALSE;
    }
    return TRUE;
}

// --- cells --------------------------------------------------------------------------------------

void CDlgSkillTreeBase::ClearCellImage(CKvImage& img) {
    img.SetExtData(0);
    img.ClearIcon();
    img.SetBackGroundAni("");
    for (const char* pszEffect : kCellEffects) img.DeleteBgEffect(pszEffect);
    img.ShowWindow(SW_HIDE);
}

void CDlgSkillTreeBase::ClearCells() {
    for (CKvImage& img : m_imgCell) ClearCellImage(img);
}

void CDlgSkillTreeBase::Refresh() {
    if (!m_bCreated) return;
    for (SkillTreeCell& cell : m_cell) {
        cell.idMagicType = 0;
        cell.nLevel = 0;
        cell.bCanQuick = FALSE;
        cell.bCanUpgrade = FALSE;
        cell.pImage->ShowWindow(SW_HIDE);
        cell.pQuick->ShowWindow(SW_HIDE);
        cell.pMarker->ShowWindow(SW_HIDE);
        cell.pUpgrade->ShowWindow(SW_HIDE);
    }
    m_vecEntry.clear();
    platform::data::CSkillTreeTable* pTable = SkillTreeTable();
    const BYTE ucProfession = static_cast<BYTE>(g_objHero.GetProfession() / 10);
    if (!pTable || pTable->QueryList(g_objHero.GetLevel(), ucProfession, m_vecEntry, m_nTreeKind) < 1) {
        ClearCells();
        LayoutCells();
        return;
    }
    char szPoints[256];
    FormatGameText(szPoints, sizeof szPoints, GameText(kTextSkillPoints), {HeroSkillPoints()});
    m_staPoints.SetWindowTextA(szPoints);

    bool bUsed[CELLS] = {};
    for (const SkillTreeEntry* pEntry : m_vecEntry) {
        if (!pEntry) continue;
        SkillTreeCell* pCell = GetCell(pEntry->usColumn, pEntry->usRow);
        if (!pCell) continue;
        bUsed[pCell - m_cell] = true;
        const DWORD idType = pEntry->idMagicType;
        const int nLevel = pEntry->ucLevel;
        char szTitle[64];
        std::snprintf(szTitle, sizeof szTitle, "MagicSkillType%u", idType);
        CKvImage& img = *pCell->pImage;
        if (HasLearned(idType, nLevel)) {
            DWORD dwStyle = 0;
            pCell->bCanQuick = FALSE;
            if (const CMagic* pMagic = g_objHero.GetMagic(idType)) {
                if (pMagic->IsPassive()) {
                    dwStyle = kPassiveStyle;
                } else if (pMagic->GetXpKind() == 1) {
                    dwStyle = kXpStyle;
                } else {
                    pCell->bCanQuick = TRUE;
                }
            }
            pCell->idMagicType = idType;
            pCell->nLevel = nLevel;
            ClearCellImage(img);
            img.SetIcon(szTitle, dwStyle, idType, 0, 0);
            img.SetExtData(pEntry->idEntry);
            img.AddBgEffect("magictree_putong", FALSE, TRUE);
            if (IsTopLevel(idType, nLevel)) {
                img.SetFrame(2);
                img.DeleteBgEffect("magictree_learnable_Num");
                img.AddBgEffect("skico_full", FALSE, TRUE);
            } else {
                img.SetFrame(0);
                img.AddBgEffect("magictree_learnable_Num", TRUE, TRUE);
                img.DeleteBgEffect("skico_full");
            }
            if (FindNextLevelEntry(*pEntry) && pEntry->dwGlint) {
                if (CanLearn(idType, nLevel + 1))
                    img.AddBgEffect("skico_glint", TRUE, TRUE);
                else
                    img.DeleteBgEffect("skico_glint");
            }
            pCell->bCanUpgrade = !IsTopLevel(pCell->idMagicType, pCell->nLevel) &&
                                 !CHero::IsUnupgradableMagic(idType);
        } else if (nLevel <= 1) {
            pCell->idMagicType = idType;
            pCell->nLevel = nLevel;
            pCell->bCanQuick = FALSE;
            pCell->bCanUpgrade = FALSE;
            const BOOL bLearnable = CanLearn(idType, nLevel);
            ClearCellImage(img);
            img.SetIcon(szTitle, kUnlearnedStyle, idType, 0, 0);
            img.SetExtData(pEntry->idEntry);
            if (bLearnable) {
                img.AddBgEffect("skico_glint", FALSE, TRUE);
                img.AddBgEffect("magictree_learnable_Num", TRUE, TRUE);
            }
            img.SetFrame(bLearnable ? 0 : 1);
        }
    }
    for (int e = 0; e < CELLS; ++e)
        if (!bUsed[e]) ClearCellImage(m_imgCell[e]);
    LayoutCells();
    UpdateUpgradeButtons();
}

BOOL CDlgSkillTreeBase::GetCellRect(const SkillTreeLayout* pLayout, int nColumn, int nRow, RECT& rc) {
    if (nColumn < 0 || nColumn >= 4 || nRow < 0 || nRow >= 4) return FALSE;
    if (!pLayout) pLayout = GetLayout();
    if (!pLayout) return FALSE;
    SkillTreeCell* pCell = GetCell(nColumn, nRow);
    if (!pCell || !pCell->pImage || pCell->idMagicType == 0) return FALSE;
    const size_t nPos = static_cast<size_t>(nColumn * 4 + nRow) * 2;
    if (pLayout->vecCellPos.size() < nPos + 2) return FALSE;
    const int x = pLayout->vecCellPos[nPos], y = pLayout->vecCellPos[nPos + 1];
    rc = RECT{x, y, x + pLayout->nCellWidth, y + pLayout->nCellHeight};
    return TRUE;
}

void CDlgSkillTreeBase::LayoutCells() {
    const SkillTreeLayout* pLayout = GetLayout();
    for (int nRow = 0; nRow < 4; ++nRow) {
        for (int nColumn = 0; nColumn < 4; ++nColumn) {
            SkillTreeCell& cell = m_cell[nColumn + 4 * nRow];
            RECT rc{};
            if (!GetCellRect(pLayout, nColumn, nRow, rc)) {
                cell.pImage->ShowWindow(SW_HIDE);
                cell.pQuick->ShowWindow(SW_HIDE);
                cell.pMarker->ShowWindow(SW_HIDE);
                cell.pUpgrade->ShowWindow(SW_HIDE);
                continue;
            }
            cell.pImage->ShowWindow(SW_SHOW);
            MoveWindowRect(cell.pImage, rc, TRUE);
            if (m_idLearnedMark != 0 && m_idLearnedMark == cell.idMagicType) {
                AddWindowEffect(cell.pImage, "magictree_learn", 0, true);
                m_idLearnedMark = 0;
            }
            auto place = [&rc](CJxBaseWindow* pWnd, int l, int t, int r, int b) {
                pWnd->ShowWindow(SW_SHOW);
                MoveWindowRect(pWnd, RECT{rc.left + l, rc.top + t, rc.left + r, rc.top + b}, TRUE);
            };
            if (cell.bCanQuick)
                place(cell.pQuick, pLayout->nQuickLeft, pLayout->nQuickTop, pLayout->nQuickRight,
                      pLayout->nQuickBottom);
            if (cell.bSelected)
                place(cell.pMarker, pLayout->nMarkerLeft, pLayout->nMarkerTop, pLayout->nMarkerRight,
                      pLayout->nMarkerBottom);
            if (cell.bCanUpgrade)
                place(cell.pUpgrade, pLayout->nUpgradeLeft, pLayout->nUpgradeTop, pLayout->nUpgradeRight,
                      pLayout->nUpgradeBottom);
        }
    }
}

void CDlgSkillTreeBase::UpdateUpgradeButtons() {
    if (!GetLayout()) return;
    for (int i = 0; i < CELLS; ++i) {
        CKvImage* pImage = GetCellImage(i % 4, i / 4);
        SkillTreeEntry entry{};
        if (!pImage || !pImage->IsWindowVisible() || !FindEntryOfWindow(pImage, entry)) continue;
        SkillTreeCell* pCell = GetCell(entry.usColumn, entry.usRow);
        if (!pCell || !pCell->bCanUpgrade) continue;
        if (const SkillTreeEntry* pNext = QueryNextLevelEntry(entry)) pCell->pUpgrade->EnableWindow(CanBuyLevel(*pNext));
    }
}

// --- input --------------------------------------------------------------------------------------

void CDlgSkillTreeBase::OnSkillClick(int nCell) {
    if (nCell < 0 || nCell >= CELLS) return;
    SkillTreeCell& cell = m_cell[nCell];
    SkillTreeEntry entry{};
    if (!FindEntryOfWindow(cell.pImage, entry)) return;
    BOOL bCounts = FALSE;
    if (HasLearned(entry.idMagicType, entry.ucLevel)) {
        bCounts = TRUE;
        if (CanLearn(entry.idMagicType, entry.ucLevel + 1)) OpenSkillTask(GetEntryTask(QueryNextLevelEntry(entry)));
    } else if (entry.ucLevel <= 1) {
        if (CanLearn(entry.idMagicType, entry.ucLevel)) {
            bCounts = TRUE;
            OpenSkillTask(GetEntryTask(&entry));
        } else {
            g_objChatMsgManager.AddMsgById(static_cast<int>(kTextLevelUnmet), 2005, 0xFF0000);
        }
    }
    if (bCounts && cell.pImage->HasIcon()) cell.bSelected = TRUE;
    for (int e = 0; e < CELLS; ++e)
        if (e != nCell) m_cell[e].bSelected = FALSE;
    Refresh();
}

void CDlgSkillTreeBase::OnQuickButton(int nCell) {
    if (nCell < 0 || nCell >= CELLS) return;
    SkillTreeCell& cell = m_cell[nCell];
    SkillTreeEntry entry{};
    if (!FindEntryOfWindow(cell.pImage, entry)) return;
    m_idPendingQuick = entry.idMagicType;
    RECT rcButton{}, rcBar{}, rcPage{};
    cell.pQuick->GetWindowRect(&rcButton);
    ScreenToClient(&rcButton);
    m_dlgFKeyBar.GetWindowRect(&rcBar);
    GetClientRect(&rcPage);
    const int w = rcBar.right - rcBar.left, h = rcBar.bottom - rcBar.top;
    const int x = std::max(0, std::min<int>(rcButton.left, rcPage.right - w));
    const int y = std::max(0, std::min<int>(rcButton.top, rcPage.bottom - h));
    m_dlgFKeyBar.MoveWindow(x, y, w, h, TRUE);
    m_dlgFKeyBar.ShowWindow(SW_SHOW);
}

void CDlgSkillTreeBase::OnUpgradeButton(int nCell) {
    if (nCell < 0 || nCell >= CELLS) return;
    SkillTreeCell& cell = m_cell[nCell];
    SkillTreeEntry entry{};
    if (!FindEntryOfWindow(cell.pImage, entry) || !cell.pUpgrade || !cell.pUpgrade->IsWindowEnabled()) return;
    const SkillTreeEntry* pNext = QueryNextLevelEntry(entry);
    if (!pNext) return;
    CMyData data;
    data["0_MY_DATA_INT_INDEX"].SetInt(static_cast<int>(entry.idMagicType));
    data["1_MY_DATA_INT_INDEX"].SetInt(entry.ucLevel);
    data["2_MY_DATA_INT_INDEX"].SetInt(static_cast<int>(pNext->dwCost));
    PostCmdData(kCmdUpgrade, data);
}

void CDlgSkillTreeBase::OnHoldTick() {
    if (!m_bCreated || !(GetAsyncKeyState(VK_LBUTTON) & 0x8000)) return;
    const DWORD dwNow = timeGetTime();
    if (m_dwHoldStart == 0) m_dwHoldStart = dwNow;
    if (dwNow - m_dwHoldStart >= 50) {
        m_dwHoldStart = dwNow;
        m_ucHold = 1;
    }
}

BOOL CDlgSkillTreeBase::IsCursorInTreeArea() {
    const SkillTreeLayout* pLayout = GetLayout();
    if (!pLayout) return TRUE;
    POINT pt{0, 0};
    GetCursorPos(&pt);
    RECT rcPage{};
    GetWindowRect(&rcPage);
    const int nTop = rcPage.top + pLayout->nTreeY;
    return pt.y >= nTop && pt.y <= nTop + pLayout->nTreeHeight;
}

CKvImage* CDlgSkillTreeBase::GetHoveredCell() {
    if (!m_bCreated || !GetLayout()) return nullptr;
    if (!IsCursorInTreeArea()) return nullptr;
    for (CKvImage& img : m_imgCell)
        if (img.IsWindowVisible() && IsCursorInWindow(&img)) return &img;
    return nullptr;
}

BOOL CDlgSkillTreeBase::OnEvent(int nEvent) {
    if (nEvent == m_nEvent) Refresh();
    return TRUE;
}

LRESULT CDlgSkillTreeBase::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_SHOWWINDOW:
        if (wParam) {
            if (m_dlgFKeyBar.IsWindowVisible()) m_dlgFKeyBar.ShowWindow(SW_HIDE);
            Refresh();
        } else {
            m_idLearnedMark = 0;
        }
        break;
    case WM_LBUTTONDOWN: m_dlgFKeyBar.ShowWindow(SW_HIDE); break;
    case WM_MY_MESSAGE:
        // The skill icons' reports go on to the skill tabs.
        if (CJxDialog* pParent = GetParentDlg()) pParent->SendMessageA(message, wParam, lParam);
        break;
    default: break;
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}

// --- drawing ------------------------------------------------------------------------------------

BOOL CDlgSkillTreeBase::Show() {
    if (!m_bCreated) return FALSE;
    if (!IsWindowVisible()) return FALSE;
    OnHoldTick();
    CKvDialog::Show();
    ShowLevelDigits();
    return TRUE;
}

// The tree lies on the page's background, under the cells.
void CDlgSkillTreeBase::ShowBackGround() {
    CKvDialog::ShowBackGround();
    ShowTreePicture();
}

void CDlgSkillTreeBase::ShowTreePicture() {
    const SkillTreeLayout* pLayout = GetLayout();
    if (!pLayout || pLayout->strTitle.empty()) return;
    RECT rcPage{};
    GetWindowRect(&rcPage);
    const int x = rcPage.left + pLayout->nTreeX, y = rcPage.top + pLayout->nTreeY;
    platform::gui::DrawPictureStretched(g_szControlAni, pLayout->strTitle.c_str(), 0,
                                        RECT{x, y, x + pLayout->nTreeWidth, y + pLayout->nTreeHeight});
}

void CDlgSkillTreeBase::ShowLevelDigits() {
    const SkillTreeLayout* pLayout = GetLayout();
    if (!pLayout) return;
    const int nX1 = TextNumberOr(kTextDigitX, kDefaultDigitX);
    const int nY = TextNumberOr(kTextDigitY, kDefaultDigitY);
    const int nX2 = TextNumberOr(kTextDigitX2, kDefaultDigitX2);
    RECT rcPage{};
    GetWindowRect(&rcPage);
    const int nBandTop = rcPage.top + pLayout->nTreeY, nBandEnd = nBandTop + pLayout->nTreeHeight - 10;
    for (int i = 0; i < CELLS; ++i) {
        CKvImage* pImage = GetCellImage(i % 4, i / 4);
        SkillTreeEntry entry{};
        if (!pImage || !pImage->IsWindowVisible() || !FindEntryOfWindow(pImage, entry)) continue;
        const BOOL bLearned = HasLearned(entry.idMagicType, entry.ucLevel);
        if (!bLearned && !CanLearn(entry.idMagicType, entry.ucLevel)) continue;
        RECT rc{};
        pImage->GetWindowRect(&rc);
        if (rc.bottom < nBandTop || rc.bottom > nBandEnd || !bLearned) continue;
        char szLevel[8];
        std::snprintf(szLevel, sizeof szLevel, "%d", entry.ucLevel);
        const int nOffset = std::strlen(szLevel) > 1 ? nX2 : nX1;
        for (int k = 0; szLevel[k]; ++k) {
            const int d = szLevel[k] - '0';
            char szTitle[32];
            std::snprintf(szTitle, sizeof szTitle, "SkillTree_%dPic", d);
            platform::gui::DrawPicture(g_szControlAni, szTitle, d, rc.left + nOffset + 10 * k, rc.bottom + nY);
        }
    }
}

void CDlgSkillTreeBase::ShowFlyTip() {
    CKvImage* pImage = GetHoveredCell();
    SkillTreeEntry entry{};
    if (!pImage || !FindEntryOfWindow(pImage, entry)) {
        CKvDialog::ShowFlyTip();
        return;
    }
    RECT rc{};
    pImage->GetWindowRect(&rc);
    ShowSkillTip(rc.left, rc.bottom, entry);
}

void CDlgSkillTreeBase::ShowSkillTip(int x, int y, const SkillTreeEntry& entry) {
    if (!m_bCreated) return;
    if (!HasLearned(entry.idMagicType, entry.ucLevel))
        ShowUnlearnedTip(x, y, entry);
    else if (IsTopLevel(entry.idMagicType, entry.ucLevel))
        ShowTopLevelTip(x, y, entry);
    else
        ShowLearnedTip(x, y, entry);
}

namespace {

// The blocks the three tips share.
class CSkillTipBlocks {
public:
    CSkillTipBlocks(CTipBox& box, DWORD idType) : m_box(box), m_idType(idType) {}

    void TypeLine(int nLevel) {
        MagicTypeRecord record{};
        if (!GetMagicData()->QueryMagicType(m_idType, static_cast<DWORD>(nLevel - 1), record)) return;
        if (record.dwKind == 1)
            AddFormatted(m_box, 290351, {GameText(290352)}, kWhite);
        else if (record.dwUseFlags & 8)
            AddFormatted(m_box, 290351, {GameText(290353)}, kWhite);
    }
    void Requirements(int nLevel, DWORD dwHeaderColour, DWORD dwItemColour) {
        IClientDataMgr* pMgr = QueryClientDataMgr();
        const platform::data::CSkillLevelInfo* pList = pMgr ? pMgr->GetTable76()->Find(m_idType, nLevel) : nullptr;
        if (!pList || pList->vecEntry.empty()) return;
        AddLine(m_box, GameText(290356), dwHeaderColour);
        AddListItems(m_box, pList, dwItemColour);
    }
    void Description(const char* pszDesc) {
        AddLine(m_box, GameText(290362), ParsedColour(290361));
        if (!pszDesc) return;
        char sz[256];
        FormatGameText(sz, sizeof sz, GameText(290364), {pszDesc});
        AddRich(m_box, sz, kWhite);
    }
    // FALSE when the level has no extra lines.
    BOOL Extra(int nLevel) {
        IClientDataMgr* pMgr = QueryClientDataMgr();
        const platform::data::CSkillLevelInfo* pList = pMgr ? pMgr->GetTable77()->Find(m_idType, nLevel) : nullptr;
        if (!pList || pList->vecEntry.empty()) return FALSE;
        const DWORD dwColour = ParsedColour(290358);
        AddRich(m_box, GameText(290239), dwColour);
        return AddListItems(m_box, pList, dwColour);
    }
    BOOL HasActiveHint() const {
        const CMagic* pMagic = g_objHero.GetMagic(m_idType);
        return pMagic && pMagic->IsKeyable();
    }
    void ActiveHint() { AddFormatted(m_box, 290285, {0}, 0xFF00FF00); }

private:
    CTipBox& m_box;
    DWORD m_idType;
};

CTipBox& StartTip(CTipBox& box, int x, int y) {
    box.AddSection(CMyPos{x, y}, kTipBack, kTipWidth, 0, 1);
    return box;
}

// Places the tip by its first section's size and draws it.
void PlaceAndDraw(CTipBox& box, int x, int y, const SkillTreeLayout* pLayout) {
    int w = 0, h = 0;
    box.GetSectionSize(0, w, h);
    const POINT shift = SkillTipShift(x, y, w, h, pLayout, CMyBitmap::GetScreenHeight());
    box.ShowAt(-shift.x, -shift.y);
}

}  // namespace

void CDlgSkillTreeBase::ShowUnlearnedTip(int x, int y, const SkillTreeEntry& entry) {
    CTipBox box;
    StartTip(box, x, y);
    CSkillTipBlocks blocks(box, entry.idMagicType);
    if (CanLearn(entry.idMagicType, entry.ucLevel))
        AddLine(box, GameText(290287), 0x00008000);
    else
        AddLine(box, GameText(290286), 0x00FF0000);
    if (const char* pszName = GetMagicName(entry.idMagicType, entry.ucLevel)) AddLine(box, pszName, 0x00FFFF00);
    AddFormatted(box, 290282, {static_cast<int>(entry.ucLevel)}, kWhite);
    blocks.TypeLine(entry.ucLevel);
    blocks.Requirements(entry.ucLevel, ParsedColour(290355), 0x00FFFFFF);
    blocks.Description(GetMagicDesc(entry.idMagicType, entry.ucLevel));
    blocks.Extra(entry.ucLevel);
    PlaceAndDraw(box, x, y, GetLayout());
}

void CDlgSkillTreeBase::ShowTopLevelTip(int x, int y, const SkillTreeEntry& entry) {
    CTipBox box;
    StartTip(box, x, y);
    CSkillTipBlocks blocks(box, entry.idMagicType);
    AddLine(box, GameText(290299), 0x000DB0D4);
    if (const char* pszName = GetMagicName(entry.idMagicType, entry.ucLevel)) AddLine(box, pszName, 0xFFFFFF00);
    AddFormatted(box, 290282, {static_cast<int>(entry.ucLevel)}, kWhite);
    blocks.TypeLine(entry.ucLevel);
    blocks.Requirements(entry.ucLevel, ParsedColour(290355), 0x00FFFFFF);
    blocks.Description(GetMagicDesc(entry.idMagicType, entry.ucLevel));
    if (blocks.HasActiveHint()) {
        box.AddBlankLines(1, kTipLine);
        blocks.ActiveHint();
    }
    PlaceAndDraw(box, x, y, GetLayout());
}

void CDlgSkillTreeBase::ShowLearnedTip(int x, int y, const SkillTreeEntry& entry) {
    CTipBox box;
    StartTip(box, x, y);
    CSkillTipBlocks blocks(box, entry.idMagicType);
    const int nLevel = entry.ucLevel;
    if (const char* pszName = GetMagicName(entry.idMagicType, nLevel)) AddLine(box, pszName, 0xFFFFFF00);
    if (const CMagic* pMagic = g_objHero.GetMagic(entry.idMagicType))
        AddFormatted(box, 290305, {static_cast<int>(pMagic->GetLevel()) + 1}, kWhite);
    const SkillTreeEntry* pNext = QueryNextLevelEntry(entry);
    if (pNext) AddFormatted(box, 290354, {static_cast<int>(pNext->dwCost)}, kWhite);
    blocks.TypeLine(nLevel);
    blocks.Requirements(nLevel, ParsedColour(290355), 0x00FFFFFF);
    blocks.Description(GetMagicDesc(entry.idMagicType, nLevel));
    box.AddBlankLines(1, kTipLine);
    const DWORD dwNextColour = ParsedColour(290357);
    AddLine(box, GameText(290283), dwNextColour);
    BOOL bAnchor = FALSE;
    int hAnchor = 0;
    if (pNext) {
        blocks.Requirements(nLevel + 1, dwNextColour, dwNextColour);
        if (blocks.Extra(nLevel + 1)) {
            int w = 0;
            box.GetSectionSize(0, w, hAnchor);
            bAnchor = TRUE;
        }
    }
    if (blocks.HasActiveHint()) blocks.ActiveHint();
    int w = 0, h = 0;
    box.GetSectionSize(0, w, h);
    const SkillTreeLayout* pLayout = GetLayout();
    const POINT shift = SkillTipShift(x, y, w, h, pLayout, CMyBitmap::GetScreenHeight());
    if (bAnchor) {
        m_nTipX = x - shift.x;
        m_nTipY = y + hAnchor - shift.y;
    }
    box.ShowAt(-shift.x, -shift.y);
}
