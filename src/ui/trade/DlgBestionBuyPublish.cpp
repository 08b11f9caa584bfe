/*
 * Lets the player set attribute values for a purchase request, either for a chosen kind or from an
 * own creature. Open resets the window; SetKind then fills the rows with the kind's maxima, and
 * ShowOwnCreature fills them with the creature's values and a next target. Typing and held buttons
 * change the boxes, but the limits are applied in ShowDialog, once per frame. The other windows
 * are reached through posted commands that carry a row number or zero. A drop-down painted here
 * offers the kinds, with a popup that reports the clicks.
 */
#include "ui/trade/DlgBestionBuyPublish.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "creatures/PetHandbook.h"
#include "gui/ControlPicture.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "platform/data/DataLibraries.h"
#include "platform/data/GameDataSet.h"
#include "platform/data/RoleData.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/data/DataAni.h"
#include "platform/ui/Input.h"
#include "shell/MyShellDlg.h"
#include "ui/trade/AttributeValueBox.h"
#include "ui/trade/PurchaseRequestTables.h"

namespace {

using platform::data::CBestionAttrLimits;
using platform::data::CBuyRequestRecord;

constexpr DWORD kBuyPublishTitle = 129081, kBuyPublishNoCreature = 129084;
// Rows from this one on carry three decimals, the rows below it whole numbers. The text format,
// typing rules and button steps follow this split.
constexpr int kBuyFirstDecimalRow = 8;
constexpr UINT kBuyPublishBackspace = 8;
// Column c is filled from handbook class c in FillColumns, so the order of the headers has to
// match the order of the classes.
constexpr const char* kBuyColumnHeaders[CDlgBestionBuyPublish::COLUMNS] = {"hsp_zspet", "hsp_fspet", "hsp_tspet"};
// PlaceDropDown, HitDropEntry and ShowDropDown share these sizes; if one of them used others, the
// clicked line would differ from the drawn one.
constexpr int kBuyDropEntryHeight = 16, kBuyDropEntriesTop = 28;

BOOL IsBuyDecimalRow(int nRow) { return nRow >= kBuyFirstDecimalRow; }

// The row's value in the text of its box: "%d" for whole rows, three
// decimals for the others.
void FormatBuyRowValue(char (&szText)[32], int nRow, double dValue) {
    // The buffer is a reference to an array, so sizeof gives its 32 bytes rather than the size of
    // a pointer. Whole rows are cut toward zero: 7.9 becomes "7".
    if (IsBuyDecimalRow(nRow))
        std::snprintf(szText, sizeof szText, "%0.3f", dValue);
    else
        std::snprintf(szText, sizeof szText, "%d", static_cast<int>(dValue));
}

// The creature's own value of a row, in the row's unit (thousandths for rows
// 8 to 14), from what the creature attribute message stored with the item.
unsigned long long OwnCreatureValue(const CItem& item, int nRow) {
    // Row 7 is read before the pet info test, so it has a value even for an item without that
    // info; the other rows give zero then.
    if (nRow == 7) return item.GetBstAttr(13);
    if (!item.GetPetInfo()) return 0;
    switch (nRow) {
    case 0: return item.GetBstAttr(29);
    // Rows 1 to 6 are packed in pairs, two decimal digits each: from 3578, row 1 takes 35 and row
    // 2 takes 78.
    case 1: return item.GetBstAttr(26) / 100 % 100;
    case 2: return item.GetBstAttr(26) % 100;
    case 3: return item.GetBstAttr(27) / 100 % 100;
    case 4: return item.GetBstAttr(27) % 100;
    case 5: return item.GetBstAttr(28) / 100 % 100;
    case 6: return item.GetBstAttr(28) % 100;
    // Stored in hundredths and raised to thousandths like the rows after it: 120 becomes 1200.
    case 8: return item.GetBstAttr(30) * 10;
    // The remaining rows have consecutive attributes: row 9 reads 31 and row 14 reads 36.
    default: return item.GetBstAttr(31 + (nRow - 9));
    }
}

void ShowBuyAniAt(const char* pszTitle, int x, int y) {
    if (platform::data::IDataAni* pAni = ControlPicture(pszTitle))
        pAni->Show(0, x, y, 0, 0);
}

}  // namespace

CDlgBestionBuyPublish::CDlgBestionBuyPublish(CJxBaseWindow* pParent) : CKvDialog(IDD, pParent) {}

void CDlgBestionBuyPublish::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, TITLE, m_staTitle);
    DDX_Control(pDX, CREATURE_NAME, m_staCreature);
    DDX_Control(pDX, KIND_NAME, m_staKind);
    DDX_Control(pDX, MARKER, m_staMarker);
    DDX_Control(pDX, PORTRAIT, m_imgPortrait);
    DDX_Control(pDX, BTN_DROP, m_btnDrop);
    DDX_Control(pDX, BTN_CHOOSE, m_btnChoose);
    DDX_Control(pDX, BTN_CHOOSE_AGAIN, m_btnChooseAgain);
    DDX_Control(pDX, BTN_OK, m_btnOk);
    DDX_Control(pDX, BTN_AUTO, m_btnAuto);
    DDX_Control(pDX, BTN_CANCEL, m_btnCancel);
    DDX_Control(pDX, BTN_CLOSE, m_btnClose);
    DDX_Control(pDX, BTN_HELP, m_btnHelp);
    for (int r = 0; r < ROWS; ++r) {
        DDX_Control(pDX, LabelId(r), m_staLabel[r]);
        DDX_Control(pDX, EditId(r), m_edtRow[r]);
        DDX_Control(pDX, PlusId(r), m_btnPlus[r]);
        DDX_Control(pDX, MinusId(r), m_btnMinus[r]);
        DDX_Control(pDX, PublishId(r), m_btnPublish[r]);
        DDX_Control(pDX, SimilarId(r), m_btnSimilar[r]);
    }
}

void CDlgBestionBuyPublish::PreSetParam() {
    CKvDialog::PreSetParam();
    for (CKvEdit& edit : m_edtRow) edit.PreSetParam(FALSE, 0, 0xFFFFFF);
}

// The plus, minus, publish and similar buttons are not mapped here; PreTranslateMessage and
// OnButtonUp find them by the cursor position.
void CDlgBestionBuyPublish::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, BTN_OK, &CDlgBestionBuyPublish::OnPlatform);
    PushMsgMap(WM_COMMAND, BTN_AUTO, &CDlgBestionBuyPublish::OnPlatform);
    PushMsgMap(WM_COMMAND, BTN_CANCEL, &CDlgBestionBuyPublish::OnHide);
    PushMsgMap(WM_COMMAND, BTN_CLOSE, &CDlgBestionBuyPublish::OnHide);
    PushMsgMap(WM_COMMAND, BTN_CHOOSE, &CDlgBestionBuyPublish::OnChooseKind);
    PushMsgMap(WM_COMMAND, BTN_CHOOSE_AGAIN, &CDlgBestionBuyPublish::OnChooseKind);
    PushMsgMap(WM_COMMAND, PORTRAIT, &CDlgBestionBuyPublish::OnChooseKind);
    PushMsgMap(WM_COMMAND, BTN_DROP, &CDlgBestionBuyPublish::ToggleDropDown);
}

BOOL CDlgBestionBuyPublish::OnInitDialog() {
    CKvDialog::OnInitDialog();
    m_staTitle.SetWindowTextA(GameText(kBuyPublishTitle));
    m_imgPortrait.SetIconStyle(nullptr, 8, 0, "PublicSash32");
    for (int r = 0; r < ROWS; ++r) {
        m_aucDecimal[r] = IsBuyDecimalRow(r) ? 1 : 0;
        // With the closing zero, 31 characters fill the same 32 bytes that the row texts are
        // formatted in.
        m_edtRow[r].SetLimitText(31);
    }
    // The popup lies over the drop-down's area and sends MSG_CLICK to this window. The list itself
    // is painted by ShowDropDown.
    m_dlgBlankPopup.SetTarget(this);
    m_dlgBlankPopup.SetBackGroundAni("NULL");
    m_dlgBlankPopup.ShowWindow(SW_HIDE);
    for (CJxCtrl* pCtrl : std::initializer_list<CJxCtrl*>{&m_staTitle, &m_staCreature, &m_staKind, &m_staMarker,
                                                         &m_imgPortrait, &m_btnDrop, &m_btnChoose, &m_btnChooseAgain,
                                                         &m_btnOk, &m_btnAuto, &m_btnCancel, &m_btnClose, &m_btnHelp})
        AddCtrl(pCtrl);
    for (int r = 0; r < ROWS; ++r) {
        for (CJxCtrl* pCtrl : std::initializer_list<CJxCtrl*>{&m_staLabel[r], &m_edtRow[r], &m_btnPlus[r],
                                                             &m_btnMinus[r], &m_btnPublish[r], &m_btnSimilar[r]})
            AddCtrl(pCtrl);
    }
    return TRUE;
}

// Leaves the label alone, because a row without a usable maximum still shows its picture there.
void CDlgBestionBuyPublish::ShowRow(int nRow, BOOL bShow) {
    const int nCmd = bShow ? SW_SHOW : SW_HIDE;
    m_edtRow[nRow].ShowWindow(nCmd);
    m_btnPlus[nRow].ShowWindow(nCmd);
    m_btnMinus[nRow].ShowWindow(nCmd);
    m_btnPublish[nRow].ShowWindow(nCmd);
    m_btnSimilar[nRow].ShowWindow(nCmd);
}

// Tells the two cases apart by picture: an attribute that is not offered, and one whose maximum is
// zero. The row's box and buttons stay hidden, as Open left them.
void CDlgBestionBuyPublish::MarkMissingRow(int nRow, DWORD dwMax) {
    const char* pszPicture = dwMax == kAttrRowNotOffered ? "z_attribute" : "utmost";
    m_staLabel[nRow].SetBackGroundAni(pszPicture);
    m_edtRow[nRow].SetBackGroundAni(pszPicture);
}

// Resets every row and the state of typing, holding and drop-down before a kind or creature is
// filled in. A zero id opens the window for choosing a kind, any other id for that creature of the
// hero.
void CDlgBestionBuyPublish::Open(DWORD idCreature) {
    for (int r = 0; r < ROWS; ++r) {
        m_staLabel[r].SetWindowTextA("");
        m_staLabel[r].SetBackGroundAni("NULL");
        m_edtRow[r].SetWindowTextA("");
        m_edtRow[r].SetBackGroundAni("sz_utmostBG");
        m_afOwnMax[r] = 0.0f;
        ShowRow(r, FALSE);
    }
    const BOOL bOwn = idCreature != 0;
    m_staKind.ShowWindow(bOwn ? SW_HIDE : SW_SHOW);
    m_staCreature.ShowWindow(bOwn ? SW_SHOW : SW_HIDE);
    m_staMarker.ShowWindow(bOwn ? SW_HIDE : SW_SHOW);
    m_imgPortrait.ClearIcon();
    m_btnAuto.ShowWindow(SW_HIDE);
    m_nKind = -1;
    m_nDirty = -1;
    m_nHeld = -1;
    m_bDropOpen = 0;
    m_dlgBlankPopup.ShowWindow(SW_HIDE);
    m_idCreature = idCreature;
    if (CItem* pItem = g_objHero.FindItem(idCreature, true)) {
        // The whole table is searched, not just the offered half, so an own creature can also
        // match a kind that the drop-down does not list.
        const int nKinds = BuyRequestRowAmount(0);
        if (nKinds > 0) {
            m_staCreature.SetWindowTextA(pItem->GetName());
            // The last digit of the type id is set to zero to match the look stored with the
            // kinds: 10700013 becomes 10700010. Without a match m_nKind stays -1.
            const DWORD dwLook = pItem->GetTypeID() / 10 * 10;
            for (int j = 0; j < nKinds; ++j) {
                const CBuyRequestRecord* pKind = BuyRequestRow(j, 0);
                if (pKind && pKind->dwX == dwLook) {
                    m_nKind = j;
                    break;
                }
            }
        }
    } else {
        m_staCreature.SetWindowTextA(GameText(kBuyPublishNoCreature));
        m_staKind.SetWindowTextA(GameText(kBuyPublishNoCreature));
    }
    // Hidden for both modes first; the choosing controls come back only when there is no own
    // creature.
    for (CJxCtrl* pCtrl : std::initializer_list<CJxCtrl*>{&m_imgPortrait, &m_btnDrop, &m_btnChoose, &m_btnChooseAgain})
        pCtrl->ShowWindow(SW_HIDE);
    m_bOwnCreature = bOwn;
    if (!bOwn) {
        for (CJxCtrl* pCtrl : std::initializer_list<CJxCtrl*>{&m_btnAuto, &m_imgPortrait, &m_btnDrop, &m_btnChoose,
                                                             &m_btnChooseAgain})
            pCtrl->ShowWindow(SW_SHOW);
    }
}

void CDlgBestionBuyPublish::SetKind(int nKind) {
    // A kind that arrives after the window was closed is dropped.
    if (!IsWindowVisible()) return;
    Open(m_idCreature);
    // Has to follow Open, which sets m_nKind back to -1 or to the creature's own kind.
    m_nKind = static_cast<WORD>(nKind);
    const CBuyRequestRecord* pKind = BuyRequestRow(m_nKind, 0);
    if (!pKind) return;
    ShowLookIcon(m_imgPortrait, pKind->dwX);
    m_staCreature.SetWindowTextA(pKind->strName.c_str());
    m_staKind.SetWindowTextA(pKind->strName.c_str());
    const CBestionAttrLimits* pLimits = AttrLimitsOf(pKind->dwX);
    if (!pLimits) return;
    for (int r = 0; r < ROWS; ++r) {
        // Element 0 is not an attribute row, so row r reads element r + 1.
        const DWORD dwMax = pLimits->Element(1 + r);
        if (dwMax == kAttrRowNotOffered || dwMax == 0) {
            MarkMissingRow(r, dwMax);
            continue;
        }
        char szText[32];
        FormatBuyRowValue(szText, r, static_cast<double>(dwMax) / AttrRowScale(r));
        m_staLabel[r].SetWindowTextA(szText);
        // Label and box both start at the maximum. RowMaximum later reads the limit back from the
        // label, so in this mode its text has to stay a plain number.
        m_edtRow[r].SetWindowTextA(szText);
        ShowRow(r, TRUE);
    }
}

void CDlgBestionBuyPublish::ShowOwnCreature() {
    // Clears the rows of an earlier fill and finds the creature's kind again.
    Open(m_idCreature);
    const CItem* pItem = g_objHero.FindItem(m_idCreature, true);
    if (!pItem) return;
    const CBestionAttrLimits* pLimits = AttrLimitsOf(pItem->GetTypeID() / 10 * 10);
    if (!pLimits) return;
    for (int r = 0; r < ROWS; ++r) {
        const DWORD dwMax = pLimits->Element(1 + r);
        if (dwMax == kAttrRowNotOffered || dwMax == 0) {
            MarkMissingRow(r, dwMax);
            continue;
        }
        // Kept apart because the label shows the creature's current value in this mode and cannot
        // serve as the limit.
        m_afOwnMax[r] = static_cast<float>(static_cast<double>(dwMax) / AttrRowScale(r));
        // Rows 8 to 14 count in thousandths; row 8's maximum is in hundredths.
        const unsigned long long u64Max = r == 8 ? static_cast<unsigned long long>(dwMax) * 10 : dwMax;
        const unsigned long long v = OwnCreatureValue(*pItem, r);
        // The box proposes one unit more than the creature has, but not past the maximum. In row 8
        // a maximum of 150 counts as 1500; a stored 120 is 1200, so the label shows 1.200 and the
        // box 1.201.
        const unsigned long long w = v < u64Max ? v + 1 : v;
        const double dUnit = IsBuyDecimalRow(r) ? 0.001 : 1.0;
        char szText[32];
        FormatBuyRowValue(szText, r, static_cast<double>(v) * dUnit);
        m_staLabel[r].SetWindowTextA(szText);
        FormatBuyRowValue(szText, r, static_cast<double>(w) * dUnit);
        m_edtRow[r].SetWindowTextA(szText);
        ShowRow(r, TRUE);
    }
}

const char* CDlgBestionBuyPublish::GetRowText(int nRow) {
    if (nRow < 0 || nRow >= ROWS) return nullptr;
    // The text is kept in one buffer shared by all rows, so the next call overwrites what an
    // earlier pointer shows.
    m_edtRow[nRow].GetWindowTextA(m_szRowText, sizeof m_szRowText);
    return m_szRowText;
}

float CDlgBestionBuyPublish::RowMaximum(int nRow) const {
    // The limit comes from the saved maximum for an own creature and from the label's text for a
    // chosen kind.
    if (m_bOwnCreature) return m_afOwnMax[nRow];
    return static_cast<float>(std::atof(m_staLabel[nRow].GetWindowTextString().c_str()));
}

void CDlgBestionBuyPublish::SetRowValue(int nRow, float fValue) {
    char szText[32];
    FormatBuyRowValue(szText, nRow, fValue);
    m_edtRow[nRow].SetWindowTextA(szText);
}

LRESULT CDlgBestionBuyPublish::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // Hiding also closes the popup and ends a held button, so neither is still active at the next
    // opening.
    if (message == WM_SHOWWINDOW && !wParam) {
        m_dlgBlankPopup.ShowWindow(SW_HIDE);
        m_bDropOpen = 0;
        m_nHeld = -1;
    } else if (message == CDlgBlankPopup::MSG_CLICK) {
        OnDropClick();
        return 0;
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}

BOOL CDlgBestionBuyPublish::PreTranslateMessage(MSG* pMsg) {
    if (!pMsg || !IsWindowVisible()) return CKvDialog::PreTranslateMessage(pMsg);
    switch (pMsg->message) {
    case WM_KEYDOWN:
        // Returning TRUE swallows the key before a control can get it.
        if (IsRefusedAttributeKey(pMsg->wParam)) return TRUE;
        break;
    case WM_CHAR:
        for (int r = 0; r < ROWS; ++r) {
            if (!m_edtRow[r].IsFocus()) continue;
            const UINT nChar = static_cast<UINT>(pMsg->wParam);
            // The decimal flag goes along because the decimal rows follow other typing rules than
            // the whole ones.
            if (!AcceptAttributeChar(m_edtRow[r], m_aucDecimal[r], nChar)) return TRUE;
            // The character has not reached the box yet, so the row is only noted here and
            // ClampDirtyRow checks it at a later frame. A backspace is left out, so deleting
            // digits never triggers the correction.
            if (nChar != kBuyPublishBackspace) m_nDirty = r;
            break;
        }
        break;
    case WM_LBUTTONDOWN:
        // One number holds both row and direction: values below ROWS are plus buttons, the rest
        // minus buttons. With 15 rows, 17 is the minus button of row 2.
        for (int n = 0; n < 2 * ROWS; ++n) {
            if (!IsCursorInWindow(n < ROWS ? &m_btnPlus[n] : &m_btnMinus[n - ROWS])) continue;
            m_nHeld = n;
            break;
        }
        break;
    case WM_LBUTTONUP: OnButtonUp(); break;
    default: break;
    }
    return CKvDialog::PreTranslateMessage(pMsg);
}

// A released "+" or "-" refreshes the detail with the row's value; a publish
// button opens the detail for its row, a similar button asks for the
// requests of the same kind and attribute.
void CDlgBestionBuyPublish::OnButtonUp() {
    // Cleared first, wherever the cursor is, so releasing outside the button also stops the
    // stepping.
    m_nHeld = -1;
    for (int n = 0; n < 2 * ROWS; ++n) {
        const int nRow = n % ROWS;
        CKvButton& button = n < ROWS ? m_btnPlus[nRow] : m_btnMinus[nRow];
        if (!IsCursorInWindow(&button)) continue;
        if (!button.IsWindowVisible()) break;
        // The stepping has already changed the box, so the detail is asked to refresh only when
        // the button is let go.
        if (HasKindOrCreature()) PostCmd(CMD_DETAIL_REFRESH, static_cast<DWORD>(nRow));
    }
    for (int r = 0; r < ROWS; ++r) {
        if (IsCursorInWindow(&m_btnPublish[r]) && m_btnPublish[r].IsWindowVisible()) {
            if (HasKindOrCreature()) PostCmd(CMD_DETAIL, static_cast<DWORD>(r));
            return;
        }
        if (IsCursorInWindow(&m_btnSimilar[r]) && m_btnSimilar[r].IsWindowVisible()) {
            const CBuyRequestRecord* pKind = BuyRequestRow(m_nKind, 0);
            const CBuyRequestRecord* pAttr = BuyRequestRow(r, 1);
            // Kind and attribute share one number, the attribute in the last two digits: kind 12
            // with attribute 3 gives 1203. Attribute ids therefore have to stay below 100.
            if (pKind && pAttr) g_objHero.SendRequestAction(1, pKind->idRecord * 100 + pAttr->idRecord, 1);
            return;
        }
    }
}

void CDlgBestionBuyPublish::ShowBackGround() {
    CKvDialog::ShowBackGround();
    RECT rc{};
    GetWindowRect(&rc);
    ShowBuyAniAt(m_bOwnCreature ? "SH_buyinfo" : "walebuybst", rc.left + 14, rc.top + 33);
    IGameDataSet* pData = GameDataSetQuery();
    platform::data::IDataAni* pTable = pData ? pData->GetDataAni(g_szControlAni, "tabulation", 1, 30000) : nullptr;
    // ShowDialog reads this flag: without the table picture it skips the clamping, the drop-down
    // and the stepping.
    m_bTabulation = pTable != nullptr;
    if (pTable) pTable->Show(0, rc.left + 14, rc.top + 85, 0, 0);
}

void CDlgBestionBuyPublish::ShowDialog() {
    CKvDialog::ShowDialog();
    if (!IsWindowVisible() || !m_bTabulation) return;
    // Typed text is corrected before a held button steps on from it, and the drop-down is painted
    // after the base class has drawn the window.
    ClampDirtyRow();
    if (!m_bOwnCreature && m_bDropOpen) ShowDropDown();
    if (m_nHeld != -1) StepHeldButton();
}

// A value typed past the row's maximum becomes the maximum.
void CDlgBestionBuyPublish::ClampDirtyRow() {
    if (m_nDirty < 0 || m_nDirty >= ROWS) return;
    const int nRow = m_nDirty;
    // Taken back at once, so each typed character leads to one check and the caret is not moved in
    // every frame.
    m_nDirty = -1;
    CKvEdit& edit = m_edtRow[nRow];
    const float fMax = RowMaximum(nRow);
    const float fValue = static_cast<float>(std::atof(edit.GetWindowTextString().c_str()));
    if (!m_aucDecimal[nRow]) {
        // A whole row at or above its limit is written anew, which also tidies the text: with a
        // limit of 50, "050" becomes "50".
        if (fValue >= fMax) SetRowValue(nRow, fMax);
    } else if (fMax - fValue < 0.001f) {
        // Values within a thousandth of the limit snap to it as well: with a limit of 1.5, a typed
        // 1.4995 becomes 1.500.
        SetRowValue(nRow, fMax);
    }
    const int nEnd = edit.GetWindowTextLengthA();
    edit.SetSel(nEnd, nEnd);
}

// One step a frame while "+" or "-" is held; a hidden button ends the hold.
void CDlgBestionBuyPublish::StepHeldButton() {
    // Undoes the numbering from PreTranslateMessage: the remainder is the row, and a number below
    // ROWS means up.
    const int nRow = m_nHeld % ROWS;
    const BOOL bUp = m_nHeld < ROWS;
    if (!(bUp ? m_btnPlus[nRow] : m_btnMinus[nRow]).IsWindowVisible()) {
        m_nHeld = -1;
        return;
    }
    const float fMax = RowMaximum(nRow);
    const float fStep = m_aucDecimal[nRow] ? 0.01f : 1.0f;
    float fValue = static_cast<float>(std::atof(m_edtRow[nRow].GetWindowTextString().c_str()));
    // The step starts from the text in the box and stops at the limits: 1.495 plus 0.01 with a
    // maximum of 1.5 gives 1.500, and going down ends at zero.
    fValue = bUp ? std::min(fValue + fStep, fMax) : std::max(fValue - fStep, 0.0f);
    SetRowValue(nRow, fValue);
}

void CDlgBestionBuyPublish::OnPlatform() { PostCmd(CMD_PLATFORM, 0); }

void CDlgBestionBuyPublish::OnChooseKind() { PostCmd(CMD_KINDS, 0); }

void CDlgBestionBuyPublish::ToggleDropDown() {
    m_bDropOpen = m_bDropOpen ? 0 : 1;
    if (!m_bDropOpen) {
        m_dlgBlankPopup.ShowWindow(SW_HIDE);
        return;
    }
    // The columns come first, because PlaceDropDown takes its height from the longest of them.
    FillColumns();
    PlaceDropDown();
    m_dlgBlankPopup.ShowWindow(SW_SHOW);
}

// The offered kinds (the first half of the kinds table) by the handbook's
// class that lists them; a kind of no class is left out.
void CDlgBestionBuyPublish::FillColumns() {
    // Built anew at each opening, so the entries of the last one are not repeated.
    for (std::vector<CDropEntry>& column : m_vecColumn) column.clear();
    const CPetHandbook* pBook = GetPetHandbook();
    const int nOffered = BuyRequestRowAmount(0) / 2;
    for (int j = 0; j < nOffered; ++j) {
        const CBuyRequestRecord* pKind = BuyRequestRow(j, 0);
        if (!pKind) continue;
        for (int c = 0; c < COLUMNS; ++c) {
            const int nList = pBook->GetClassList(c);
            BOOL bListed = FALSE;
            for (int k = 0; k < pBook->GetClassAmount(nList) && !bListed; ++k) {
                const DWORD dwEntry = pBook->GetClassEntry(nList, k);
                // Handbook entry and kind are matched by their last four digits, and a zero entry
                // matches nothing.
                bListed = dwEntry != 0 && dwEntry % 10000 == pKind->idRecord % 10000;
            }
            if (!bListed) continue;
            // The entry keeps its index in the table, which OnDropClick hands to SetKind. The
            // first class that lists a kind wins, so no kind appears in two columns.
            m_vecColumn[c].push_back(CDropEntry{static_cast<WORD>(j), pKind});
            break;
        }
    }
    m_nLongestColumn = 0;
    for (const std::vector<CDropEntry>& column : m_vecColumn)
        m_nLongestColumn = std::max(m_nLongestColumn, static_cast<int>(column.size()));
}

void CDlgBestionBuyPublish::PlaceDropDown() {
    RECT rcName{};
    m_staKind.GetWindowRect(&rcName);
    const int f = CMyBitmap::GetFontSize() / 2;
    // Room for three columns of 20 * f with gaps of 4 and a margin of 2 on each side: at f = 6 the
    // columns start at 2, 126 and 250 and the list is 372 wide. The height is 28 for the header
    // plus 16 for each entry of the longest column.
    m_rcDrop = RECT{rcName.left, rcName.bottom - 2, rcName.left + f * 60 + 12,
                    rcName.bottom + kBuyDropEntryHeight * m_nLongestColumn + 26};
    m_dlgBlankPopup.NotifyMoveWnd(m_rcDrop.left, m_rcDrop.top, m_rcDrop.right - m_rcDrop.left,
                                  m_rcDrop.bottom - m_rcDrop.top);
}

BOOL CDlgBestionBuyPublish::HitDropEntry(int& nColumn, int& nEntry) const {
    POINT pt{};
    GetCursorPos(&pt);
    const int f = CMyBitmap::GetFontSize() / 2;
    for (int c = 0; c < COLUMNS; ++c) {
        const int x = m_rcDrop.left + 2 + c * (f * 20 + 4);
        // The right edge is excluded, so the gap between two columns belongs to neither. The
        // outputs are written only on a hit.
        if (pt.x < x || pt.x >= x + f * 20) continue;
        for (int k = 0; k < static_cast<int>(m_vecColumn[c].size()); ++k) {
            const int y = m_rcDrop.top + kBuyDropEntriesTop + kBuyDropEntryHeight * k;
            if (pt.y < y || pt.y >= y + kBuyDropEntryHeight) continue;
            nColumn = c;
            nEntry = k;
            return TRUE;
        }
    }
    return FALSE;
}

void CDlgBestionBuyPublish::ShowDropDown() {
    IGameDataSet* pData = GameDataSetQuery();
    if (platform::data::IDataAni* pBack = pData ? pData->GetDataAni(g_szControlAni, "DialogListBg", 1, 30000) : nullptr)
        pBack->ShowEx(0, m_rcDrop.left, m_rcDrop.top, nullptr, m_rcDrop.right - m_rcDrop.left,
                      m_rcDrop.bottom - m_rcDrop.top, 0, 0);
    // The cursor is tested in every painted frame. Without a hit both numbers become -1, which
    // equals no entry, so nothing is drawn in the hover colour.
    if (!HitDropEntry(m_nHoverColumn, m_nHoverEntry)) m_nHoverColumn = m_nHoverEntry = -1;
    const int f = CMyBitmap::GetFontSize() / 2;
    for (int c = 0; c < COLUMNS; ++c) {
        const int x = m_rcDrop.left + 2 + c * (f * 20 + 4);
        ShowBuyAniAt(kBuyColumnHeaders[c], x, m_rcDrop.top + 4);
        for (int k = 0; k < static_cast<int>(m_vecColumn[c].size()); ++k) {
            const int y = m_rcDrop.top + kBuyDropEntriesTop + kBuyDropEntryHeight * k;
            ShowBuyAniAt("hsp_bs", x, y);
            const DWORD dwColour = c == m_nHoverColumn && k == m_nHoverEntry ? 0xFFFF0000 : 0xFFFFFFFF;
            // The text starts 16 pixels in, to the right of the corner where the line's picture is
            // drawn.
            CMyBitmap::ShowString(x + 16, y, dwColour, m_vecColumn[c][k].pKind->strName.c_str());
        }
    }
}

void CDlgBestionBuyPublish::OnDropClick() {
    int nColumn = -1, nEntry = -1;
    // A click on the header, a gap or the space below a short column leaves the list open.
    if (!m_bDropOpen || !HitDropEntry(nColumn, nEntry)) return;
    const int nKind = m_vecColumn[nColumn][static_cast<size_t>(nEntry)].usKind;
    SetKind(nKind);
    // SetKind returns early when the window is hidden and then does not reach Open, so the list is
    // closed here in any case.
    m_bDropOpen = 0;
    m_dlgBlankPopup.ShowWindow(SW_HIDE);
}
