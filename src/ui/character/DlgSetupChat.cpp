/*
 * Lets the player set channel colours and filters, the chat font and the list of ignored names, on
 * three sub-pages that share one dialog. ShowSubPage decides which controls are visible, and each
 * click handler passes its change to the chat manager or posts a command. Channels are addressed
 * by their position in kChatChannels, which ties together buttons, check boxes and the colour
 * record. Adding a name takes two steps: OnAdd checks and keeps it, and AddBlackName enters it
 * later. The filter check boxes are written to the chat manager again whenever the window is
 * shown.
 */
#include "ui/character/DlgSetupChat.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/BaseFunc.h"
#include "base/DebugLog.h"
#include "base/GameTextFormat.h"
#include "base/SharedHelpers.h"
#include "chat/ChatMsgManager.h"
#include "platform/core/Profile.h"
#include "platform/data/ClientData.h"
#include "platform/data/GameDataSet.h"
#include "platform/data/RoleData.h"
#include "platform/gui/GuiMessages.h"
#include "shell/MyShellDlg.h"
#include "ui/system/ConfirmRequests.h"

namespace {

constexpr int kSetupChatChannel = 2005;
constexpr unsigned kChatRed = 0xFF0000;
constexpr DWORD kChatTipColor = 0xFFFFFFFF;
// One palette index per row of kChatChannels: channel 2007 gets colour 0, 2009 gets 3, 2004 gets
// 4, and so on.
constexpr const char* kDefaultColors = "034215";
constexpr const char* kPaletteFile = "ini/GameSetUp.ini";
constexpr int kDefaultColor = 3;

// The six channels in the order of the colour record.
struct ChannelRow {
    WORD usChannel;
    int nColorId;
    int nFilterId;
    DWORD idName;
};
// The row index is the position used by m_btnColor, m_chkFilter, m_anColor and the colour record.
// Moving a row would hand the digits of existing records to other channels.
constexpr ChannelRow kChatChannels[CDlgSetupChat::CHANNELS] = {
    {2007, 1597, 1611, 61141}, {2009, 1189, 1486, 61140}, {2004, 1601, 1613, 61139},
    {2003, 1190, 1191, 61143}, {2001, 1598, 1612, 61142}, {2006, 3038, 3594, 240993},
};
// StoreFilter switches this channel through SetPrivateShow, while the other five go through
// SetChannelShow.
constexpr WORD kPrivateChannel = 2001;
constexpr int kSwatchIds[CDlgSetupChat::PALETTE] = {1596, 1599, 1600, 1602, 1603, 1604, 1605, 1606, 1607, 1608};
constexpr int kRowIds[CDlgSetupChat::BLACK_ROWS] = {1618, 1619, 1620, 1621, 1622, 1623, 1627, 1628};
constexpr int kChatTabIds[3] = {CDlgSetupChat::IDC_TAB_COLOR, CDlgSetupChat::IDC_TAB_FONT, CDlgSetupChat::IDC_TAB_BLACK};

constexpr DWORD kTextFilterOn = 61137;
constexpr DWORD kTextFilterOff = 61138;
constexpr DWORD kTextBadName = 100500;
constexpr DWORD kTextBackground = 310220;
constexpr DWORD kTextSizeTip = 129003;
constexpr DWORD kTextNameTip = 129004;
constexpr DWORD kTextFontCount = 128000;
// Font entry i is text 128001 + i, so with the limit of 64 entries the last one that can be read
// is 128064.
constexpr DWORD kTextFontFirst = 128001;
constexpr DWORD kTextFontDefaultName = 50000;
constexpr DWORD kTextFontPlace = 300383;
constexpr DWORD kTextDelete = 300208;
constexpr DWORD kTextRestoreColors = 240286;
constexpr DWORD kTextRestoreFont = 300287;
constexpr int kMaxFontEntries = 64;
constexpr WORD kDefaultFontSize = 7;

// The parameter tells the uses of this command apart: 1 or 0 follows the background check box, and
// kChatAreaRefit follows a new font size or a font reset.
constexpr DWORD kCmdChatArea = 222;
constexpr DWORD kChatAreaRefit = 9999;
constexpr DWORD kCmdAskAddName = 358;
constexpr DWORD kCmdNewsChannels = 473;
constexpr DWORD kCmdDeleteName = 889;
constexpr DWORD kCmdRestoreColors = 3748;
constexpr DWORD kCmdRestoreFont = 4248;
constexpr DWORD kSoundAdded = 10028;
constexpr int kBlackSliderMax = 100;

// Picture names count from 1 while colours count from 0: colour 0 shows "Color1" and colour 9
// shows "Color10".
void ColorPicture(CKvButton& btn, int nColor) {
    char szTitle[24];
    std::snprintf(szTitle, sizeof szTitle, "Color%d", nColor + 1);
    btn.SetBackGroundAni(szTitle);
}

}  // namespace

CDlgSetupChat::CDlgSetupChat(CJxBaseWindow* pParent) : CKvDialog(IDD, pParent) {
    // A palette colour is hexadecimal; a missing one is 0, quietly, as a
    // client folder without a palette is usable.
    for (int k = 0; k < PALETTE; ++k) {
        char szKey[32], szValue[32] = "";
        // The keys run from "DefaultColor0" upwards, so the number in the key is the index that
        // the swatches and the colour record use.
        std::snprintf(szKey, sizeof szKey, "DefaultColor%d", k);
        GetPrivateProfileStringA("ChannelColor", szKey, "", szValue, sizeof szValue, kPaletteFile);
        m_adwPalette[k] = static_cast<DWORD>(std::strtoul(szValue, nullptr, 16));
    }
}

void CDlgSetupChat::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    for (int i = 0; i < 3; ++i) DDX_Control(pDX, kChatTabIds[i], m_chkTab[i]);
    for (int i = 0; i < CHANNELS; ++i) {
        DDX_Control(pDX, kChatChannels[i].nColorId, m_btnColor[i]);
        DDX_Control(pDX, kChatChannels[i].nFilterId, m_chkFilter[i]);
    }
    for (int k = 0; k < PALETTE; ++k) DDX_Control(pDX, kSwatchIds[k], m_btnSwatch[k]);
    for (int r = 0; r < BLACK_ROWS; ++r) DDX_Control(pDX, kRowIds[r], m_chkRow[r]);
    DDX_Control(pDX, IDC_RESTORE_COLORS, m_btnRestoreColors);
    DDX_Control(pDX, IDC_NEWS, m_btnNews);
    DDX_Control(pDX, IDC_CHAT_LOG, m_btnChatLog);
    DDX_Control(pDX, IDC_BACKGROUND, m_chkBackground);
    DDX_Control(pDX, IDC_BACKGROUND_TEXT, m_staBackground);
    DDX_Control(pDX, IDC_FONT_SIZE, m_staFontSize);
    DDX_Control(pDX, IDC_FONT_NAME, m_staFontName);
    DDX_Control(pDX, 1624, m_imgColor1);
    DDX_Control(pDX, 1625, m_imgColor2);
    DDX_Control(pDX, 1630, m_imgFont);
    DDX_Control(pDX, 1626, m_imgBlack);
    DDX_Control(pDX, IDC_SIZE_DOWN, m_btnSizeDown);
    DDX_Control(pDX, IDC_SIZE_UP, m_btnSizeUp);
    DDX_Control(pDX, IDC_NAME_DOWN, m_btnNameDown);
    DDX_Control(pDX, IDC_NAME_UP, m_btnNameUp);
    DDX_Control(pDX, IDC_FONT_RESET, m_btnFontReset);
    DDX_Control(pDX, IDC_NAME_EDIT, m_edtName);
    DDX_Control(pDX, IDC_ADD, m_btnAdd);
    DDX_Control(pDX, IDC_DEL, m_btnDel);
    DDX_Control(pDX, IDC_UP, m_btnUp);
    DDX_Control(pDX, IDC_DOWN, m_btnDown);
    DDX_Control(pDX, IDC_SLIDER, m_sldBlack);
}

void CDlgSetupChat::MessageMap() {
    CKvDialog::MessageMap();
    // The loop index is captured by value because the handlers run long after the loop has ended;
    // a reference would dangle.
    for (int i = 0; i < 3; ++i) PushMsgMap(WM_COMMAND, kChatTabIds[i], [this, i] { OnTab(i); });
    for (int i = 0; i < CHANNELS; ++i) {
        PushMsgMap(WM_COMMAND, kChatChannels[i].nColorId, [this, i] { OnChannelColor(i); });
        PushMsgMap(WM_COMMAND, kChatChannels[i].nFilterId, [this, i] { OnFilter(i); });
    }
    for (int k = 0; k < PALETTE; ++k) PushMsgMap(WM_COMMAND, kSwatchIds[k], [this, k] { OnSwatch(k); });
    // Rows are passed on counting from 1, since m_nBlackSelected keeps 0 for no selection.
    for (int r = 0; r < BLACK_ROWS; ++r) PushMsgMap(WM_COMMAND, kRowIds[r], [this, r] { OnRow(r + 1); });
    // The click changes no colour; it opens a confirmation that carries command 3748. The font
    // reset further down asks in the same way with 4248.
    PushMsgMap(WM_COMMAND, IDC_RESTORE_COLORS,
               [] { ShowConfirmBox(static_cast<int>(kCmdRestoreColors), GameText(kTextRestoreColors)); });
    PushMsgMap(WM_COMMAND, IDC_NEWS, [this] { OnNews(); });
    PushMsgMap(WM_COMMAND, IDC_BACKGROUND, [this] { PostCmd(kCmdChatArea, m_chkBackground.GetCheckValue() ? 1 : 0); });
    PushMsgMap(WM_COMMAND, IDC_SIZE_DOWN, [this] { OnFontStep(-1, 0); });
    PushMsgMap(WM_COMMAND, IDC_SIZE_UP, [this] { OnFontStep(1, 0); });
    PushMsgMap(WM_COMMAND, IDC_NAME_DOWN, [this] { OnFontStep(0, -1); });
    PushMsgMap(WM_COMMAND, IDC_NAME_UP, [this] { OnFontStep(0, 1); });
    PushMsgMap(WM_COMMAND, IDC_FONT_RESET,
               [] { ShowConfirmBox(static_cast<int>(kCmdRestoreFont), GameText(kTextRestoreFont)); });
    PushMsgMap(WM_COMMAND, IDC_ADD, [this] { OnAdd(); });
    PushMsgMap(WM_COMMAND, IDC_DEL, [this] { OnDel(); });
    PushMsgMap(WM_COMMAND, IDC_UP, [this] { OnUp(); });
    PushMsgMap(WM_COMMAND, IDC_DOWN, [this] { OnDown(); });
    // The chat-log button has no action.
    PushMsgMap(WM_COMMAND, IDC_CHAT_LOG, [] {});
}

void CDlgSetupChat::PreSetParam() {
    CKvDialog::PreSetParam();
    m_edtName.PreSetParam(FALSE, 0, 0xFFFFFF);
    m_imgFont.SetIconStyle("Fontsetup01", 2, -1, nullptr);
    m_imgColor1.SetIconStyle("DialogSetChat1", 2, -1, nullptr);
    m_imgColor2.SetIconStyle("DialogSetChat2", 2, -1, nullptr);
    m_imgBlack.SetIconStyle("BlackNameEnter", 2, -1, nullptr);
    m_sldBlack.PreSetParam(kBlackSliderMax, 1);
    m_sldBlack.SetOwner(this);
    for (int k = 0; k < PALETTE; ++k) ColorPicture(m_btnSwatch[k], k);
    for (CKvButton& btn : m_btnColor) btn.SetBackGroundAni("");
}

BOOL CDlgSetupChat::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (CKvImage* pImg : {&m_imgColor1, &m_imgColor2, &m_imgFont, &m_imgBlack}) AddCtrl(pImg, FALSE);
    for (CKvCheck& chk : m_chkTab) AddCtrl(&chk);
    for (int i = 0; i < CHANNELS; ++i) {
        AddCtrl(&m_btnColor[i]);
        AddCtrl(&m_chkFilter[i]);
        m_chkFilter[i].SetWindowTextA(GameText(kChatChannels[i].idName));
    }
    for (CKvButton& btn : m_btnSwatch) AddCtrl(&btn);
    for (CKvCheck& chk : m_chkRow) AddCtrl(&chk);
    for (CKvButton* pBtn : {&m_btnRestoreColors, &m_btnNews, &m_btnChatLog, &m_btnSizeDown, &m_btnSizeUp, &m_btnNameDown,
                            &m_btnNameUp, &m_btnFontReset, &m_btnAdd, &m_btnDel, &m_btnUp, &m_btnDown})
        AddCtrl(pBtn);
    AddCtrl(&m_chkBackground);
    for (CKvStatic* pSta : {&m_staBackground, &m_staFontSize, &m_staFontName}) AddCtrl(pSta, FALSE);
    AddCtrl(&m_edtName);
    AddCtrl(&m_sldBlack);
    ShowPalette(FALSE);
    for (CKvCheck& chk : m_chkFilter) chk.SetChecked(1);
    m_chkTab[SUB_COLOR].SetChecked(1);
    m_chkBackground.SetChecked(0);
    m_edtName.SetLimitText(15);
    m_edtName.ShowWindow(SW_HIDE);
    m_btnSizeDown.SetTipShow(GameText(kTextSizeTip), kChatTipColor, nullptr);
    m_btnSizeUp.SetTipShow(GameText(kTextSizeTip), kChatTipColor, nullptr);
    m_btnNameDown.SetTipShow(GameText(kTextNameTip), kChatTipColor, nullptr);
    m_btnNameUp.SetTipShow(GameText(kTextNameTip), kChatTipColor, nullptr);
    // The table must be built before the size label is filled: front() needs a non-empty vector,
    // and BuildFontTable leaves at least one size in it. The label shows twice the stored size, so
    // 7 appears as "14".
    BuildFontTable();
    char szSize[16];
    std::snprintf(szSize, sizeof szSize, "%d", m_vecFontSize.front() * 2);
    m_staFontSize.SetWindowTextA(szSize);
    m_staFontName.SetWindowTextA(m_vecFontName.empty() ? "" : m_vecFontName.front().c_str());
    m_staBackground.SetWindowTextA(GameText(kTextBackground));
    ShowSubPage(SUB_COLOR);
    return TRUE;
}

// Fills the sizes and the names from text entries of the form "size name". The two lists may
// differ in length, because an entry named "NULL" adds a size but no name: "7 Abc" and "12 NULL"
// give the sizes 7 and 9 and the single name "Abc". Sizes and names are therefore stepped
// separately.
void CDlgSetupChat::BuildFontTable() {
    m_vecFontSize.clear();
    m_vecFontName.clear();
    int nCount = 1;
    if (std::sscanf(GameText(kTextFontCount), "%d", &nCount) != 1) nCount = 1;
    // Only the upper end is limited here. A count of zero or less skips the loop, and the fallback
    // below supplies the size.
    nCount = std::min(nCount, kMaxFontEntries);
    for (int i = 0; i < nCount; ++i) {
        int nSize = kDefaultFontSize;
        char szName[64] = "";
        SafeStrCopy(szName, sizeof szName, GameText(kTextFontDefaultName));
        // Both fields must be present, otherwise the entry is skipped. The name ends at the first
        // blank, and the width 63 leaves room for the terminator in szName.
        if (std::sscanf(GameText(kTextFontFirst + static_cast<DWORD>(i)), "%d %63s", &nSize, szName) != 2) continue;
        m_vecFontSize.push_back(static_cast<WORD>(std::clamp(nSize, 5, 9)));
        if (std::strcmp(szName, "NULL") != 0) m_vecFontName.push_back(szName);
    }
    // ApplyFont takes its position modulo the number of sizes, so an empty list would mean a
    // division by zero.
    if (m_vecFontSize.empty()) {
        LogMsg("DlgSetup_Chat Font Type Not Define. Default Set To 7");
        m_vecFontSize.push_back(kDefaultFontSize);
    }
    m_nSizePos = 0;
    m_nNamePos = 0;
}

// Resets check boxes and the font table but does not call the chat manager. The filters reach it
// through ApplyFilters when the window is next shown, the font when ApplyFont next runs.
void CDlgSetupChat::LoadDefaults() {
    for (CKvCheck& chk : m_chkFilter) chk.SetChecked(1);
    m_chkTab[SUB_COLOR].SetChecked(1);
    m_chkBackground.SetChecked(0);
    BuildFontTable();
}

LRESULT CDlgSetupChat::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SHOWWINDOW) {
        if (wParam) {
            // The first row has to be reset before ShowSubPage, which fills the black list from
            // m_nBlackFirst when that sub-page is current.
            m_nBlackFirst = 0;
            ShowSubPage(m_nSubPage);
            ApplyFilters();
        }
        // Cleared on showing as well as on hiding, so a flag left by EnterBlackName does not carry
        // over to a name typed later.
        m_nAddFlag = 0;
    } else if (message == WM_VSCROLL) {
        // BlackPages gives the index of the last page, not the number of pages: 8 names give 0, 9
        // give 1, and an empty list gives -1 / 8, which is 0.
        const int nPages = BlackPages();
        if (nPages > 0) {
            const int nMax = std::max(1, m_sldBlack.GetSliderMax());
            // The slider's range is cut into nPages + 1 equal bands. With 20 names nPages is 2, so
            // on a maximum of 100 the value 50 gives 50 * 3 / 100 = page 1, first row 8. The value
            // 100 would give page 3 and is held to 2. The result is a multiple of BLACK_ROWS,
            // which paging relies on.
            m_nBlackFirst = std::min(nPages, m_sldBlack.GetSliderValue() * (nPages + 1) / nMax) * BLACK_ROWS;
        }
        RefreshBlackList();
        return TRUE;
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}

BOOL CDlgSetupChat::Show() {
    const BOOL bShown = CKvDialog::Show();
    // The selection picture is drawn after the base class has drawn the dialog, so it lies over
    // the row. It needs the black list sub-page and a selected row, and the test also keeps the
    // index below in range.
    if (!bShown || m_nSubPage != SUB_BLACK || m_nBlackSelected < 1 || m_nBlackSelected > BLACK_ROWS) return bShown;
    IGameDataSet* pData = GameDataSetQuery();
    if (platform::data::IDataAni* pAni = pData ? pData->GetDataAni(g_szControlAni, "HotkeySetSelect", 1, 30000) : nullptr) {
        RECT rc{};
        m_chkRow[m_nBlackSelected - 1].GetWindowRect(&rc);
        pAni->Show(0, rc.left, rc.top, 255, 0);
    }
    return bShown;
}

// --- sub-pages ---------------------------------------------------------------------

void CDlgSetupChat::ShowSubPage(int nSubPage) {
    ShowPalette(FALSE);
    std::vector<CJxCtrl*> vecColor, vecFont, vecBlack;
    for (int i = 0; i < CHANNELS; ++i) {
        vecColor.push_back(&m_btnColor[i]);
        vecColor.push_back(&m_chkFilter[i]);
    }
    for (CJxCtrl* p : std::initializer_list<CJxCtrl*>{&m_btnRestoreColors, &m_btnNews, &m_imgColor1, &m_imgColor2,
                                                       &m_chkBackground, &m_staBackground})
        vecColor.push_back(p);
    for (CJxCtrl* p : std::initializer_list<CJxCtrl*>{&m_imgFont, &m_staFontSize, &m_staFontName, &m_chkBackground, &m_staBackground,
                                                       &m_btnSizeDown, &m_btnSizeUp, &m_btnNameDown, &m_btnNameUp,
                                                       &m_btnFontReset})
        vecFont.push_back(p);
    for (CJxCtrl* p : std::initializer_list<CJxCtrl*>{&m_imgBlack, &m_btnAdd, &m_btnDel, &m_edtName, &m_btnUp,
                                                       &m_btnDown, &m_sldBlack})
        vecBlack.push_back(p);
    for (CKvCheck& chk : m_chkRow) vecBlack.push_back(&chk);
    // All lists are hidden before the chosen one is shown, because m_chkBackground and
    // m_staBackground belong to both the colour and the font list. Hiding another list after
    // showing the chosen one would take them away again.
    for (const auto* pList : {&vecColor, &vecFont, &vecBlack})
        for (CJxCtrl* p : *pList) p->ShowWindow(SW_HIDE);
    // Must be set before RefreshBlackList runs below, which shows names only while m_nSubPage is
    // SUB_BLACK.
    m_nSubPage = nSubPage;
    // A number other than SUB_FONT and SUB_BLACK shows the colour controls.
    const std::vector<CJxCtrl*>& vecShown = nSubPage == SUB_FONT ? vecFont : nSubPage == SUB_BLACK ? vecBlack : vecColor;
    for (CJxCtrl* p : vecShown) p->ShowWindow(SW_SHOW);
    LoadBackGroundOffset(nSubPage + 1);
    for (int i = 0; i < 3; ++i) m_chkTab[i].SetChecked(i == nSubPage ? 1 : 0);
    if (nSubPage == SUB_BLACK) RefreshBlackList();
}

void CDlgSetupChat::OnTab(int nSubPage) {
    // The current tab only stays checked.
    if (nSubPage == m_nSubPage) {
        m_chkTab[nSubPage].SetChecked(1);
        return;
    }
    ShowSubPage(nSubPage);
}

void CDlgSetupChat::ShowPalette(BOOL bShow) {
    m_bPaletteShown = bShow;
    for (CKvButton& btn : m_btnSwatch) btn.ShowWindow(bShow ? SW_SHOW : SW_HIDE);
}

// --- colours and filters -------------------------------------------------------------

void CDlgSetupChat::OnChannelColor(int nPosition) {
    if (!m_bPaletteShown) ShowPalette(TRUE);
    // The channel number is kept until a swatch is clicked. Clicking another channel's button
    // while the palette is open just changes the target.
    m_usColoring = kChatChannels[nPosition].usChannel;
}

// Keeps three things in step: the chat manager gets the palette's colour value, the button its
// picture, and m_anColor the index that GetColorRecord writes out. Neither argument is checked, so
// both must be valid indexes.
void CDlgSetupChat::SetChannelColor(int nPosition, int nColor) {
    GetChatMsgManager().SetChannelColor(static_cast<short>(kChatChannels[nPosition].usChannel), m_adwPalette[nColor]);
    ColorPicture(m_btnColor[nPosition], nColor);
    m_anColor[nPosition] = nColor;
}

void CDlgSetupChat::OnSwatch(int nColor) {
    if (!m_bPaletteShown) return;
    // Turns the remembered channel number back into its position; the numbers in kChatChannels are
    // distinct, so one row matches.
    for (int i = 0; i < CHANNELS; ++i)
        if (kChatChannels[i].usChannel == m_usColoring) SetChannelColor(i, nColor);
    ShowPalette(FALSE);
}

// Reads one digit per channel. A null or too short record is replaced as a whole by
// kDefaultColors, while a character that is not a digit affects just its own channel: in "12x450"
// the third channel gets colour 3. Characters after the sixth are ignored.
void CDlgSetupChat::ApplyColorRecord(const char* pszRecord) {
    const char* pszColors = pszRecord && std::strlen(pszRecord) >= CHANNELS ? pszRecord : kDefaultColors;
    for (int i = 0; i < CHANNELS; ++i) {
        const char c = pszColors[i];
        SetChannelColor(i, c >= '0' && c <= '9' ? c - '0' : kDefaultColor);
    }
}

// The reverse of ApplyColorRecord. The caller's buffer needs CHANNELS + 1 bytes, and one character
// per channel is enough because the palette indexes stay below 10.
void CDlgSetupChat::GetColorRecord(char* pszOut) const {
    for (int i = 0; i < CHANNELS; ++i) pszOut[i] = static_cast<char>('0' + m_anColor[i]);
    pszOut[CHANNELS] = '\0';
}

void CDlgSetupChat::StoreFilter(int nPosition, BOOL bOn) {
    const WORD usChannel = kChatChannels[nPosition].usChannel;
    if (usChannel == kPrivateChannel)
        GetChatMsgManager().SetPrivateShow(bOn ? 1 : 0);
    else
        GetChatMsgManager().SetChannelShow(static_cast<short>(usChannel), bOn ? 1 : 0);
}

// Sets a filter from code: check box and chat manager change together, without the chat line that
// OnFilter adds for a click. A position out of range is ignored.
void CDlgSetupChat::SetFilter(int nPosition, BOOL bOn) {
    if (nPosition < 0 || nPosition >= CHANNELS) return;
    m_chkFilter[nPosition].SetChecked(bOn ? 1 : 0);
    StoreFilter(nPosition, bOn);
}

void CDlgSetupChat::OnFilter(int nPosition) {
    const BOOL bOn = m_chkFilter[nPosition].GetCheckValue() != 0;
    GetChatMsgManager().AddMsgFormat(kSetupChatChannel, GameText(bOn ? kTextFilterOn : kTextFilterOff),
                                     {GameText(kChatChannels[nPosition].idName)});
    StoreFilter(nPosition, bOn);
}

void CDlgSetupChat::ApplyFilters() {
    for (int i = 0; i < CHANNELS; ++i) StoreFilter(i, m_chkFilter[i].GetCheckValue() != 0);
}

// --- the black list ----------------------------------------------------------------------

int CDlgSetupChat::BlackPages() const { return (GetChatMsgManager().GetIgnoreAmount() - 1) / BLACK_ROWS; }

void CDlgSetupChat::RefreshBlackList() {
    const CChatMsgManager& chat = GetChatMsgManager();
    // The rows are about to show other names, so the selection is dropped; otherwise OnDel could
    // act on a name the player did not pick.
    m_nBlackSelected = 0;
    for (int r = 0; r < BLACK_ROWS; ++r) {
        CKvCheck& row = m_chkRow[r];
        row.SetChecked(0);
        const char* pszName = chat.GetIgnoreName(m_nBlackFirst + r);
        row.SetWindowTextA(pszName ? pszName : "");
        // A missing name hides its row. The sub-page test matters because WM_VSCROLL and
        // AddBlackName refresh the list without checking which sub-page is showing.
        row.ShowWindow(pszName && m_nSubPage == SUB_BLACK ? SW_SHOW : SW_HIDE);
    }
}

void CDlgSetupChat::OnRow(int nRow) {
    // The rows behave as radio buttons.
    if (m_nBlackSelected >= 1 && m_nBlackSelected <= BLACK_ROWS && m_nBlackSelected != nRow)
        m_chkRow[m_nBlackSelected - 1].SetChecked(0);
    // Checked again even when the row was already selected, so a second click does not clear it.
    m_chkRow[nRow - 1].SetChecked(1);
    m_nBlackSelected = nRow;
}

void CDlgSetupChat::SetSliderToFirst() {
    const int nPages = BlackPages();
    // The counterpart of the WM_VSCROLL calculation. With 20 names, first row 8 and a maximum of
    // 100 this gives 100 * 1 / 2 = 50, which maps back to page 1. Multiplying first keeps the
    // integer division from losing the page. A single page leaves the slider alone.
    if (nPages > 0) m_sldBlack.SetSliderValue(m_sldBlack.GetSliderMax() * (m_nBlackFirst / BLACK_ROWS) / nPages, FALSE);
}

void CDlgSetupChat::OnUp() {
    // m_nBlackFirst moves in whole pages, so subtracting one from a positive value cannot go below
    // 0.
    if (m_nBlackFirst > 0) m_nBlackFirst -= BLACK_ROWS;
    RefreshBlackList();
    SetSliderToFirst();
}

void CDlgSetupChat::OnDown() {
    // Moves on only if the next page has a name: from first row 8, 16 names stay there and 17
    // names go to 16.
    if (m_nBlackFirst + BLACK_ROWS < GetChatMsgManager().GetIgnoreAmount()) m_nBlackFirst += BLACK_ROWS;
    RefreshBlackList();
    SetSliderToFirst();
}

// Opens the black list with a name already entered. The flag waits in m_nAddFlag until
// AddBlackName hands it over, so the window must be shown before this call: WM_SHOWWINDOW sets the
// flag back to 0.
void CDlgSetupChat::EnterBlackName(const char* pszName, int nFlag) {
    ShowSubPage(SUB_BLACK);
    m_edtName.SetWindowTextA(pszName ? pszName : "");
    m_nAddFlag = nFlag;
}

void CDlgSetupChat::OnAdd() {
    char szName[17] = "";
    CopyDBCSString(szName, m_edtName.GetWindowTextString().c_str(), 16);
    // A "|" would split the saved list.
    if (!CheckGbkString(szName) || std::strchr(szName, '|')) {
        GetChatMsgManager().AddMsgById(static_cast<int>(kTextBadName), kSetupChatChannel, kChatRed);
        m_edtName.SetWindowTextA("");
        return;
    }
    if (!szName[0]) return;
    // The name is kept in m_szName because it is not added here; command 358 is posted first, and
    // AddBlackName later uses the kept copy rather than the edit field.
    SafeStrCopy(m_szName, sizeof m_szName, szName);
    PostCmd(kCmdAskAddName, 0);
}

// Expects OnAdd to have filled m_szName.
void CDlgSetupChat::AddBlackName() {
    if (g_pShellDlg) g_pShellDlg->PlayUISound(kSoundAdded);
    m_edtName.SetWindowTextA("");
    CChatMsgManager& chat = GetChatMsgManager();
    chat.AddIgnoreName(m_szName, m_nAddFlag);
    // First row of the last page, to which the list then jumps: 17 names give 16 / 8 * 8 = 16.
    // With up to 8 names this is 0 and the position stays as it is.
    const int nLast = (chat.GetIgnoreAmount() - 1) / BLACK_ROWS * BLACK_ROWS;
    if (nLast > 0) m_nBlackFirst = nLast;
    RefreshBlackList();
}

void CDlgSetupChat::OnDel() {
    if (m_nBlackSelected < 1 || m_nBlackSelected > BLACK_ROWS) return;
    // The row the player sees, whatever the slider says.
    const int nIndex = m_nBlackFirst + m_nBlackSelected - 1;
    // The list index travels with the confirmation, so nothing is deleted yet. First row 8 and
    // selected row 3 give index 10.
    ShowConfirmBox(static_cast<int>(kCmdDeleteName), GameText(kTextDelete), nIndex);
}

// --- font, background and the news channels ---------------------------------------------------

void CDlgSetupChat::ApplyFont() {
    int nA = 6, nB = 620;
    if (std::sscanf(GameText(kTextFontPlace), "%d %d", &nA, &nB) != 2) {
        // A text with just one number has already overwritten nA by the time sscanf reports
        // failure, so both values are set again.
        nA = 6;
        nB = 620;
    }
    // The stepped entry is the chat font; a table without names keeps the
    // set-up record's font.
    std::string strName;
    IClientDataMgr* pData = QueryClientDataMgr();
    const platform::data::CSetupInfo* pSetup = pData ? pData->QuerySetupData()->GetCurrent() : nullptr;
    if (pSetup) strName = pSetup->strFontName;
    // The name position is separate from the size position, and the modulo keeps it inside the
    // list.
    if (!m_vecFontName.empty()) strName = m_vecFontName[m_nNamePos % m_vecFontName.size()];
    const WORD usHalf = m_vecFontSize[m_nSizePos % m_vecFontSize.size()];
    // The table stores half sizes: an entry of 7 gives a character width of 7 and a font size of
    // 14.
    const WORD usLine = static_cast<WORD>(usHalf * 2);
    CChatMsgManager::ChatLayout layout;
    layout.nLeft = nA;
    layout.nTop = nB;
    layout.usCharWidth = usHalf;
    layout.usFontSize = usLine;
    layout.sKey = CChatMsgManager::LAYOUT_WINDOW;
    layout.strFont = strName;
    CChatMsgManager& chat = GetChatMsgManager();
    chat.SetLayout(CChatMsgManager::LAYOUT_WINDOW, layout);
    // The notice layout reuses the window's font and sizes and changes just its place and key. For
    // font size 14 the top is (14 + 16) * 5 = 150.
    layout.nLeft = 2;
    layout.nTop = (usLine + 16) * 5;
    layout.sKey = CChatMsgManager::LAYOUT_NOTICE;
    chat.SetLayout(CChatMsgManager::LAYOUT_NOTICE, layout);
    char szSize[16];
    std::snprintf(szSize, sizeof szSize, "%d", usLine);
    m_staFontSize.SetWindowTextA(szSize);
    m_staFontName.SetWindowTextA(strName.c_str());
}

void CDlgSetupChat::OnFontStep(int nSizeStep, int nNameStep) {
    // Steps through a list and wraps at both ends. The count is added before the cast so that a
    // step of -1 does not turn into a huge unsigned number: position 0 of 3 gives (0 + 3 + 2) % 3
    // = 2. An empty list gives 0 and avoids the modulo by zero.
    auto step = [](size_t nPos, int nStep, size_t nCount) {
        return nCount == 0 ? 0 : (nPos + nCount + static_cast<size_t>(nStep + static_cast<int>(nCount))) % nCount;
    };
    m_nSizePos = step(m_nSizePos, nSizeStep, m_vecFontSize.size());
    m_nNamePos = step(m_nNamePos, nNameStep, m_vecFontName.size());
    ApplyFont();
    // A change of font name alone does not ask for the refit.
    if (nSizeStep != 0) PostCmd(kCmdChatArea, kChatAreaRefit);
}

// Goes back to the first size and the first name of the table, then turns the background off with
// the same parameter 0 that clearing its check box posts.
void CDlgSetupChat::ResetFont() {
    m_nSizePos = 0;
    m_nNamePos = 0;
    ApplyFont();
    PostCmd(kCmdChatArea, kChatAreaRefit);
    m_chkBackground.SetChecked(0);
    PostCmd(kCmdChatArea, 0);
}

void CDlgSetupChat::OnNews() {
    int nValue = 0;
    IRoleDataEx* pRoleData = RoleDataQueryEx();
    // The query's success is what counts; the value it returns is not used. Without role data the
    // click does nothing and the menu stays open.
    if (!pRoleData || !pRoleData->QueryInfo37("10000", nValue)) return;
    // The news-channel window opens in the menu's place.
    if (CJxDialog* pMenu = GetParentDlg()) pMenu->ShowWindow(SW_HIDE);
    PostCmd(kCmdNewsChannels, 0);
}
