/*
 * Edits key bindings as text and writes them to the hot-key table only on SET. Showing the page
 * loads the texts into m_szText with a copy in m_szLoaded; OnKeyDown builds a new text for the
 * selected row, and OnSet parses those that differ from the copy and binds them. The rows are a
 * window on the bindings: m_nFirst plus the row gives the binding, and m_nSelected is a row, not a
 * binding. The count must be read before LoadTexts, and LoadTexts must run before FillRows. Hiding
 * the page drops whatever was not set.
 */
#include "ui/character/DlgSetupHotkey.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "base/BaseFunc.h"
#include "base/GameTextFormat.h"
#include "platform/data/GameDataSet.h"
#include "platform/gui/GuiMessages.h"
#include "platform/ui/Input.h"
#include "shell/MyShellDlg.h"
#include "ui/main/DlgMain.h"
#include "ui/system/ConfirmRequests.h"
#include "views/GameUtilitySet.h"

namespace {

constexpr DWORD kTextSpace = 230470;
constexpr DWORD kTextTwoModifiers = 200055;
constexpr DWORD kTextBound = 200054;
constexpr DWORD kTextReset = 200051;
constexpr int kAllButtonTips = 99;
constexpr int kVkPad0 = 96;
constexpr int kVkPad9 = 105;
constexpr int kVkF1 = 112;
constexpr int kVkF12 = 123;
constexpr int kVkBackquote = 192;
constexpr int kVkSpace = 32;
// Each modifier is a bit of its own, so sums stay distinct: SHIFT with ALT gives 5.
constexpr BYTE kModShift = 1;
constexpr BYTE kModCtrl = 2;
constexpr BYTE kModAlt = 4;

// Null while there is no utility set; each caller in this file tests for that.
CHotKeyTable* HotKeys() {
    CGameUtilitySet* pSet = GetGameUtilitySet();
    return pSet ? &pSet->GetHotKeyTable() : nullptr;
}

std::string UpperText(const char* psz) {
    std::string str = psz ? psz : "";
    // The cast to unsigned char matters: toupper is undefined for negative values, which a plain
    // char above 127 can have.
    for (char& c : str) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return str;
}

// The modifier and key a key text names: "CTRL", "ALT" and "SHIFT" tokens
// set the modifier, the first other token is the key (0 when none reads).
void ParseKeyText(const char* pszText, BYTE& ucModifier, int& nKey) {
    ucModifier = 0;
    nKey = 0;
    std::vector<std::string> vecRest;
    const std::string strText = UpperText(pszText);
    size_t nStart = 0;
    // The bound includes the size itself so that an empty text, or one ending in '+', yields one
    // last empty token, which is skipped. For "CTRL+A" the tokens are "CTRL" and "A", giving
    // modifier 2 and key 65.
    while (nStart <= strText.size()) {
        const size_t nPlus = strText.find('+', nStart);
        const std::string strToken = strText.substr(nStart, nPlus == std::string::npos ? std::string::npos : nPlus - nStart);
        if (strToken == "CTRL")
            ucModifier = kModCtrl;
        else if (strToken == "ALT")
            ucModifier = static_cast<BYTE>(ucModifier + kModAlt);
        else if (strToken == "SHIFT")
            ucModifier = static_cast<BYTE>(ucModifier + kModShift);
        else if (!strToken.empty())
            vecRest.push_back(strToken);
        if (nPlus == std::string::npos) break;
        nStart = nPlus + 1;
    }
    if (vecRest.empty()) return;
    const std::string& strKey = vecRest.front();
    if (strKey.size() == 1) {
        // Letters and digits have virtual-key codes equal to their upper-case characters, so the
        // character is the key; the backquote does not and is mapped to 192.
        nKey = strKey[0] == '`' ? kVkBackquote : static_cast<unsigned char>(strKey[0]);
        return;
    }
    int nNumber = 0;
    char cTail = 0;
    // The extra %c catches trailing characters: "F5" reads one field and gives 5 + 111 = 116,
    // while "F5X" reads two and is refused, as is "F13" by the range.
    if (std::sscanf(strKey.c_str(), "F%d%c", &nNumber, &cTail) == 1 && nNumber >= 1 && nNumber <= 12)
        nKey = nNumber + 111;
    else if (strKey == UpperText(GameText(kTextSpace)))
        nKey = kVkSpace;
}

}  // namespace

// The buffer is emptied before the table is asked, so a missing table leaves an empty text. It is
// emptied again when the lookup fails, whatever was written to it by then. A null buffer or a size
// of zero or less is left alone.
void GetHotKeyTextForCommand(int nCommand, char* pszKey, int nKeySize) {
    if (!pszKey || nKeySize <= 0) return;
    pszKey[0] = '\0';
    CHotKeyTable* pTable = HotKeys();
    if (pTable && !pTable->GetKeyTextByCommand(nCommand, pszKey, nKeySize)) pszKey[0] = '\0';
}

CDlgSetupHotkey::CDlgSetupHotkey(CJxBaseWindow* pParent) : CKvDialog(IDD, pParent) {}

std::string CDlgSetupHotkey::GetKeyText(int nCommand) const {
    char szKey[64];
    GetHotKeyTextForCommand(nCommand, szKey, sizeof szKey);
    return szKey;
}

void CDlgSetupHotkey::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_LIST, m_lstName);
    // The key fields have consecutive ids, 5499 to 5504, in row order.
    for (int i = 0; i < ROWS; ++i) DDX_Control(pDX, IDC_FIRST_EDIT + i, m_edtKey[i]);
    DDX_Control(pDX, IDC_UP, m_btnUp);
    DDX_Control(pDX, IDC_DOWN, m_btnDown);
    DDX_Control(pDX, IDC_SLIDER, m_sldScroll);
    DDX_Control(pDX, IDC_SET, m_btnSet);
    DDX_Control(pDX, IDC_RESET, m_btnReset);
}

void CDlgSetupHotkey::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_UP, [this] { ScrollTo(m_nFirst - 1); });
    PushMsgMap(WM_COMMAND, IDC_DOWN, [this] { ScrollTo(m_nFirst + 1); });
    PushMsgMap(WM_COMMAND, IDC_SET, [this] { OnSet(); });
    PushMsgMap(WM_COMMAND, IDC_RESET, [this] { OnReset(); });
}

void CDlgSetupHotkey::PreSetParam() {
    CKvDialog::PreSetParam();
    m_lstName.PreSetParam(2, nullptr, nullptr, 0, 1, nullptr);
    m_lstName.SetParentCob(this);
    m_sldScroll.PreSetParam(100, 1);
    for (CKvEdit& edt : m_edtKey) edt.PreSetParam(FALSE, 0, 0xFFFFFF);
}

BOOL CDlgSetupHotkey::OnInitDialog() {
    CKvDialog::OnInitDialog();
    AddCtrl(&m_lstName);
    for (CKvEdit& edt : m_edtKey) AddCtrl(&edt);
    for (CKvButton* pBtn : {&m_btnUp, &m_btnDown, &m_btnSet, &m_btnReset}) AddCtrl(pBtn);
    AddCtrl(&m_sldScroll);
    m_nCount = Count();
    // The edited texts are not loaded yet, so the first 20 bindings show an empty key until
    // WM_SHOWWINDOW runs LoadTexts.
    FillRows();
    DisableEdits();
    m_sldScroll.SetSliderValue(0, FALSE);
    m_sldScroll.SetOwner(this);
    return TRUE;
}

int CDlgSetupHotkey::Count() const {
    const CHotKeyTable* pTable = HotKeys();
    return pTable ? pTable->GetCount() : 0;
}

// Discards pending edits: both arrays are overwritten from the table, after which OnSet finds no
// difference. Entries at or past m_nCount keep their old content.
void CDlgSetupHotkey::LoadTexts() {
    const CHotKeyTable* pTable = HotKeys();
    for (int i = 0; i < std::min(m_nCount, static_cast<int>(EDITED)); ++i) {
        m_szText[i][0] = '\0';
        if (pTable) pTable->GetKeyText(i, nullptr, 0, m_szText[i], TEXT_SIZE);
        SafeStrCopy(m_szLoaded[i], TEXT_SIZE, m_szText[i]);
    }
}

// Reads the keys of the first 20 bindings from m_szText, so texts not yet set survive scrolling.
// Rows past the last binding get an empty key and no name.
void CDlgSetupHotkey::FillRows() {
    const CHotKeyTable* pTable = HotKeys();
    m_lstName.ResetContent();
    for (int i = 0; i < ROWS; ++i) {
        const int nBinding = m_nFirst + i;
        if (nBinding >= m_nCount || !pTable) {
            m_edtKey[i].SetWindowTextA("");
            continue;
        }
        char szName[TEXT_SIZE] = "", szKey[TEXT_SIZE] = "";
        pTable->GetKeyText(nBinding, szName, sizeof szName, szKey, sizeof szKey);
        m_lstName.AddString(szName);
        // Past the edited bindings the row shows the table's own text.
        m_edtKey[i].SetWindowTextA(nBinding < EDITED ? m_szText[nBinding] : szKey);
    }
    // ResetContent emptied the list, so the selection is put back. It stays on the same row, which
    // after a scroll is another binding: row 2 is binding 5 when m_nFirst is 3, and 6 one step
    // further down.
    if (m_nSelected >= 0) m_lstName.SetCurSel(m_nSelected);
    m_btnUp.ShowWindow(SW_SHOW);
    m_btnDown.ShowWindow(SW_SHOW);
}

// Must run while the rows still show the bindings from m_nFirst on; after m_nFirst has changed and
// before FillRows, it would store the texts under the wrong bindings.
void CDlgSetupHotkey::SaveEdits() {
    for (int i = 0; i < ROWS; ++i) {
        const int nBinding = m_nFirst + i;
        if (nBinding < m_nCount && nBinding < EDITED)
            SafeStrCopy(m_szText[nBinding], TEXT_SIZE, m_edtKey[i].GetWindowTextString().c_str());
    }
}

void CDlgSetupHotkey::DisableEdits() {
    for (CKvEdit& edt : m_edtKey) edt.EnableWindow(FALSE);
}

void CDlgSetupHotkey::ScrollTo(int nFirst) {
    // The last binding may become the top row, leaving five rows blank. With no bindings the inner
    // minimum is -1 and the outer maximum brings it back to 0.
    m_nFirst = std::max(0, std::min(nFirst, m_nCount - 1));
    m_sldScroll.SetSliderValue(m_nFirst, FALSE);
    FillRows();
}

void CDlgSetupHotkey::SelectRow(int nRow) {
    if (nRow < 0 || nRow >= ROWS || m_nFirst + nRow >= m_nCount) return;
    m_nSelected = nRow;
    m_lstName.SetCurSel(nRow);
    SaveEdits();
}

LRESULT CDlgSetupHotkey::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_SHOWWINDOW:
        if (wParam) {
            m_nCount = Count();
            m_nFirst = 0;
            m_nSelected = -1;
            // A maximum of at least 1 keeps the slider usable as a divisor below; with bindings
            // present, one slider step equals one binding.
            m_sldScroll.SetSliderMax(std::max(m_nCount, 1));
            m_sldScroll.SetSliderValue(0, FALSE);
            LoadTexts();
            FillRows();
        } else {
            std::memset(m_szText, 0, sizeof m_szText);
            std::memset(m_szLoaded, 0, sizeof m_szLoaded);
        }
        break;
    case WM_VSCROLL:
        if (wParam == GUI_SLIDER_DRAG || wParam == GUI_SLIDER_RELEASE) {
            const int nMax = std::max(1, m_sldScroll.GetSliderMax());
            // Scales the slider position to a binding. With 30 bindings and a maximum of 30,
            // position 7 gives 7, and position 30 gives 30, which is cut to 29.
            m_nFirst = std::max(0, std::min(m_sldScroll.GetSliderValue() * m_nCount / nMax, m_nCount - 1));
            FillRows();
        }
        return TRUE;
    case GUI_MSG_LIST_NOTIFY:
        OnListNotice(wParam, lParam);
        return TRUE;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        // The casts to short keep the sign of coordinates left of or above the origin. The message
        // then goes on to the base class.
        OnClickAt(POINT{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))});
        break;
    default: break;
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}

// wParam is the notice code and lParam the row. Codes 0 and -1 store the texts only when the row
// changes; codes 1 and 2 do so each time and disable all key fields. A row outside 0 to 5 leaves
// the selection as it was.
void CDlgSetupHotkey::OnListNotice(WPARAM wParam, LPARAM lParam) {
    const int nRow = static_cast<int>(lParam);
    const int nCode = static_cast<int>(wParam);
    if (nCode == 0 || nCode == -1) {
        if (m_nSelected >= 0 && m_nSelected < ROWS && nRow != m_nSelected) {
            m_edtKey[m_nSelected].EnableWindow(FALSE);
            SaveEdits();
        }
        if (nRow >= 0 && nRow < ROWS) m_nSelected = nRow;
        m_lstName.SetCurSel(m_nSelected);
    } else if (nCode == 1 || nCode == 2) {
        if (nRow >= 0 && nRow < ROWS) m_nSelected = nRow;
        m_lstName.SetCurSel(m_nSelected);
        DisableEdits();
        SaveEdits();
    }
}

// Disables the key fields whether hit or not, and selects the row that was hit. No call in this
// class enables them: new keys come in through OnKeyDown.
void CDlgSetupHotkey::OnClickAt(POINT pt) {
    for (int i = 0; i < ROWS; ++i) {
        if (!m_edtKey[i].HitTest(pt)) {
            m_edtKey[i].EnableWindow(FALSE);
            continue;
        }
        m_edtKey[i].EnableWindow(FALSE);
        SelectRow(i);
    }
}

void CDlgSetupHotkey::OnKeyDown(int vk) {
    if (m_nSelected < 0 || m_lstName.GetCurSel() < 0) return;
    // Pad digits become the ordinary digits before the validity test: 97 turns into '1' (49), so
    // both keys give the same binding.
    if (vk >= kVkPad0 && vk <= kVkPad9) vk = vk - kVkPad0 + '0';
    if (!CHotKeyTable::IsValidKey(vk)) return;
    // ALT is tested first and wins when CTRL is held too. SHIFT is not looked at.
    const char* pszModifier = (GetKeyState(VK_MENU) & 0x8000) ? "ALT" : (GetKeyState(VK_CONTROL) & 0x8000) ? "CTRL" : "";
    char szKey[16] = "";
    if (vk >= kVkF1 && vk <= kVkF12)
        std::snprintf(szKey, sizeof szKey, "F%d", vk - 111);
    else if (vk == kVkBackquote)
        SafeStrCopy(szKey, sizeof szKey, "`");
    else
        std::snprintf(szKey, sizeof szKey, "%c", std::toupper(vk));
    char szText[TEXT_SIZE] = "";
    // The space key takes its name from the game texts, and a held modifier is left out.
    // ParseKeyText recognises the same name again.
    if (vk == kVkSpace)
        SafeStrCopy(szText, sizeof szText, GameText(kTextSpace));
    else if (pszModifier[0])
        std::snprintf(szText, sizeof szText, "%s+%s", pszModifier, szKey);
    else
        SafeStrCopy(szText, sizeof szText, szKey);
    if (std::count(szText, szText + std::strlen(szText), '+') >= 2) {
        ShowMsgBox(GameText(kTextTwoModifiers));
        return;
    }
    const int nBinding = m_nFirst + m_nSelected;
    // Only the first 20 bindings have a place in m_szText; the test keeps the write inside the
    // array.
    if (nBinding < EDITED) SafeStrCopy(m_szText[nBinding], TEXT_SIZE, szText);
    m_edtKey[m_nSelected].SetWindowTextA(szText);
}

void CDlgSetupHotkey::OnSet() {
    SaveEdits();
    CHotKeyTable* pTable = HotKeys();
    if (!pTable) return;
    bool bChanged = false;
    for (int i = 0; i < std::min(m_nCount, static_cast<int>(EDITED)); ++i) {
        // Case is ignored, so "ctrl+a" against "CTRL+A" counts as unchanged.
        if (UpperText(m_szText[i]) == UpperText(m_szLoaded[i])) continue;
        BYTE ucModifier = 0;
        int nKey = 0;
        ParseKeyText(m_szText[i], ucModifier, nKey);
        if (ucModifier == kModCtrl || ucModifier == kModAlt || nKey != 0) {
            pTable->SetKey(i, ucModifier, static_cast<BYTE>(nKey));
            SafeStrCopy(m_szLoaded[i], TEXT_SIZE, m_szText[i]);
        } else {
            // An unreadable text clears the binding.
            pTable->SetKey(i, 0, 0);
            m_szText[i][0] = '\0';
            m_szLoaded[i][0] = '\0';
        }
        bChanged = true;
    }
    // Reads the table back, so the rows show the key texts as the table now gives them.
    LoadTexts();
    FillRows();
    GetDlgMain().RefreshButtonTips(kAllButtonTips);
    if (bChanged) ShowMsgBox(GameText(kTextBound));
}

void CDlgSetupHotkey::OnReset() {
    if (CHotKeyTable* pTable = HotKeys()) pTable->LoadDefault();
    // The defaults may differ in number, so the count is read again before the texts are loaded.
    m_nCount = Count();
    LoadTexts();
    FillRows();
    GetDlgMain().RefreshButtonTips(kAllButtonTips);
    ShowMsgBox(GameText(kTextReset));
}

// The base class draws first, so the marker lies on top of the page. Frame 0 of the animation is
// stretched over the selected row's key field; without a selection or the animation only the base
// drawing appears.
BOOL CDlgSetupHotkey::Show() {
    const BOOL bShown = CKvDialog::Show();
    if (!bShown || m_nSelected < 0 || m_nSelected >= ROWS) return bShown;
    IGameDataSet* pData = GameDataSetQuery();
    platform::data::IDataAni* pAni = pData ? pData->GetDataAni(g_szControlAni, "HotkeySetSelect", 1, 30000) : nullptr;
    if (!pAni) return bShown;
    RECT rc{};
    m_edtKey[m_nSelected].GetWindowRect(&rc);
    int nWidth = 0, nHeight = 0;
    pAni->GetSize(0, nWidth, nHeight);
    const RECT rcSource{0, 0, nWidth, nHeight};
    pAni->ShowEx(0, rc.left, rc.top, &rcSource, rc.right - rc.left, rc.bottom - rc.top, 0, 0);
    return bShown;
}
