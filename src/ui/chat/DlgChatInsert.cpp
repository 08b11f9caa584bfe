/*
 * Collects the text of a world broadcast and turns it into the line that the main window sends.
 * Faces and links are appended through InsertFace and InsertLinkText, which first drop the prompt
 * and keep the result below the limit. The link itself lives in the shared broadcast link list;
 * the dialog holds only a count and finds the link again by looking for its name in the text. OnOk
 * checks and cleans the text, swaps the name for markup, stores the result in m_strBroadcast and
 * only then posts the send command. Showing or hiding the window resets text and count.
 */
#include "ui/chat/DlgChatInsert.h"

#include <cstdio>
#include <cstring>

#include "base/BaseFunc.h"
#include "base/GameTextFormat.h"
#include "chat/ChatMsgManager.h"
#include "hero/Hero.h"
#include "platform/data/RoleData.h"
#include "platform/ui/Messages.h"
#include "ui/chat/DlgChatBar.h"
#include "ui/system/SystemDialogs.h"
#include "views/ChatLinkMgr.h"

namespace {

constexpr int kInsertChannelNotice = 2000;
constexpr int kInsertChannelSystem = 2005;
constexpr DWORD kInsertRed = 0xff0000;
constexpr DWORD kInsertWhite = 0xffffff;
constexpr int kInsertTextBytes = 256;

constexpr DWORD kInsertTextNoMoney = 127043;
constexpr DWORD kInsertTextEmpty = 127044;
constexpr DWORD kInsertTextLong = 127045;
constexpr DWORD kInsertTextPrompt = 127046;
constexpr DWORD kInsertTextSecondLink = 127624;
constexpr DWORD kInsertTextEmptyHint = 127625;
constexpr DWORD kInsertTextTooLong = 129010;
constexpr DWORD kInsertTextColour = 340046;
constexpr int kInsertDecoratedLimit = 250;

// The two notices differ in channel: refusals in OnOk mostly use the red one, while length
// refusals for faces and links use the other.
void InsertRedNotice(DWORD idText) { g_objChatMsgManager.AddMsgById(static_cast<int>(idText), kInsertChannelSystem, kInsertRed); }
void InsertNotice(DWORD idText) { g_objChatMsgManager.AddMsgFormat(kInsertChannelNotice, GameText(idText), {}); }

// The broadcast link list: the one link a broadcast takes.
CChatLinkMgrEx& InsertLinks() { return *GetChatLinkMgrEx(); }

// The colour comes from the game texts as hexadecimal digits, so "ffd700" gives 0xffd700. Text
// that does not parse falls back to white.
DWORD InsertTextColour() {
    unsigned int dwColour = 0;
    return std::sscanf(GameText(kInsertTextColour), "%x", &dwColour) == 1 ? dwColour : kInsertWhite;
}

}  // namespace

void CDlgChatInsert::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TEXT, m_edtText);
    DDX_Control(pDX, IDC_HINT, m_staHint);
    DDX_Control(pDX, IDC_OK, m_btnOk);
    DDX_Control(pDX, IDC_CANCEL, m_btnCancel);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
    DDX_Control(pDX, IDC_FACE, m_btnFace);
    DDX_Control(pDX, IDC_ENEMY, m_btnEnemy);
    DDX_Control(pDX, IDC_BOOTH, m_btnBooth);
    DDX_Control(pDX, IDC_HELP, m_btnHelp);
}

void CDlgChatInsert::PreSetParam() {
    CKvDialog::PreSetParam();
    // White is only the starting colour; OnInitDialog replaces it with the one from
    // InsertTextColour.
    m_edtText.PreSetParam(TRUE, 0, kInsertWhite);
}

void CDlgChatInsert::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_OK, &CDlgChatInsert::OnOk);
    // Cancel and Close only hide the window. Text and hint are cleared in WindowProc when the hide
    // message arrives.
    PushMsgMap(WM_COMMAND, IDC_CANCEL, [this] { ShowWindow(SW_HIDE); });
    PushMsgMap(WM_COMMAND, IDC_CLOSE, [this] { ShowWindow(SW_HIDE); });
    PushMsgMap(WM_COMMAND, IDC_FACE, &CDlgChatInsert::OnFaceButton);
    PushMsgMap(WM_COMMAND, IDC_ENEMY, [] { CKvDialog::PostCmd(666, 0); });
    PushMsgMap(WM_COMMAND, IDC_BOOTH, [] { CKvDialog::PostCmd(667, 0); });
}

BOOL CDlgChatInsert::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (CJxCtrl* pCtrl : std::initializer_list<CJxCtrl*>{&m_edtText, &m_staHint, &m_btnOk, &m_btnCancel, &m_btnClose,
                                                          &m_btnFace, &m_btnEnemy, &m_btnBooth, &m_btnHelp})
        AddCtrl(pCtrl);
    m_edtText.SetFontColor(InsertTextColour());
    // The edit takes more than a broadcast may hold, so the 80 limit is enforced separately in
    // OnOk and the insert methods. 255 bytes and the terminator just fill the 256-byte buffers
    // there.
    m_edtText.SetLimitText(READ_BYTES);
    return TRUE;
}

// Judged by comparing the text, with no flag to maintain: any change to the prompt makes it count
// as the player's own text.
bool CDlgChatInsert::HoldsPrompt() const { return m_edtText.GetWindowTextString() == GameText(kInsertTextPrompt); }

void CDlgChatInsert::FocusAtEnd() {
    if (GetGuiMgr()) m_edtText.SetFocus();
    m_edtText.SetSel(-1, -1, FALSE);
}

void CDlgChatInsert::SetHint(const char* pszText) {
    // Ignored while the window is hidden; null clears the hint.
    if (IsWindowVisible()) m_staHint.SetWindowTextA(pszText ? pszText : "");
}

void CDlgChatInsert::OnFaceButton() {
    RECT rc{0, 0, 0, 0};
    m_btnFace.GetWindowRect(&rc);
    // Packs the button's lower left corner into one value, x in the high 16 bits and y in the low
    // ones: left 300 and bottom 450 give 0x012C01C2.
    PostCmd(665, (static_cast<DWORD>(rc.left & 0xffff) << 16) | static_cast<DWORD>(rc.bottom & 0xffff));
}

void CDlgChatInsert::InsertFace(int nFace) {
    IRoleData* pData = RoleDataQuery();
    // Valid faces run from 0 to one below the amount the role data reports; without role data
    // nothing is inserted.
    if (!IsWindowVisible() || nFace < 0 || !pData || nFace >= pData->QueryInfo78()) return;
    char szFace[16];
    // Codes have at least two digits: face 7 becomes "#07", face 12 becomes "#12".
    std::snprintf(szFace, sizeof szFace, nFace < 10 ? "#0%d" : "#%d", nFace);
    const std::string strText = HoldsPrompt() ? std::string() : m_edtText.GetWindowTextString();
    // The result must stay below 80 bytes: a three-byte code fits after 76 bytes and is refused
    // after 77.
    if (strText.size() + std::strlen(szFace) >= TEXT_LIMIT) return InsertNotice(kInsertTextTooLong);
    m_edtText.SetWindowTextA((strText + szFace).c_str());
    FocusAtEnd();
}

BOOL CDlgChatInsert::InsertLinkText(const char* pszText) {
    if (!IsWindowVisible() || !pszText) return FALSE;
    if (HoldsPrompt()) m_edtText.SetWindowTextA("");
    // A counted link blocks another one while its name is still in the text, or when the list no
    // longer yields a single link. If the player has deleted the name, the old link is dropped and
    // the new one may take its place.
    if (m_nLinkCount > 0) {
        const ChatLink* pPending = InsertLinks().GetSingleLink();
        if (!pPending || m_edtText.GetWindowTextString().find(pPending->strName) != std::string::npos) {
            SetHint(GameText(kInsertTextSecondLink));
            return FALSE;
        }
        m_nLinkCount = 0;
        InsertLinks().ClearLinks();
        SetHint("");
    }
    const std::string strText = m_edtText.GetWindowTextString();
    if (std::strlen(pszText) + strText.size() >= TEXT_LIMIT) {
        InsertNotice(kInsertTextTooLong);
        SetHint(GameText(kInsertTextTooLong));
        return FALSE;
    }
    m_edtText.SetWindowTextA((strText + pszText).c_str());
    FocusAtEnd();
    // Counted only once the text is really in the edit, so a refused insert does not block the
    // next one.
    ++m_nLinkCount;
    return TRUE;
}

void CDlgChatInsert::OnOk() {
    // Every refusal below returns before the edit is cleared, so the player keeps the typed text
    // and can correct it.
    if (g_objHero.CheckMoney(CDlgChatBar::WORLD_MIN_MONEY, TRUE) == 0) return InsertRedNotice(kInsertTextNoMoney);
    const std::string& strTyped = m_edtText.GetWindowTextString();
    if (strTyped.empty()) return InsertRedNotice(kInsertTextEmpty);
    // Exactly 80 bytes still pass here, 81 do not.
    if (strTyped.size() > TEXT_LIMIT) return InsertRedNotice(kInsertTextLong);

    char szText[kInsertTextBytes] = {};
    CopyDBCSString(szText, strTyped.c_str(), READ_BYTES);
    if (!szText[0]) SetHint(GameText(kInsertTextEmptyHint));
    if (g_objHero.m_objSpeechDecoration.IsActive() && std::strlen(szText) > kInsertDecoratedLimit) return InsertNotice(kInsertTextTooLong);
    char szDecorated[kInsertTextBytes] = {};
    const int nDecorated = CDlgChatBar::DecorateChatLine(szText, szDecorated, sizeof szDecorated);
    if (nDecorated < 0) return;  // a reserved face, refused in red
    // Only a result of 1 means that szDecorated holds a replacement; for other results that are
    // not negative the typed text stays.
    if (nDecorated == 1) SafeStrCopy(szText, sizeof szText, szDecorated);
    // A broadcast is one line, so line breaks become spaces.
    for (char* p = szText; *p; ++p)
        if (*p == '\n' || *p == '\r') *p = ' ';
    CHero::StripChatCodes(szText, sizeof szText);
    // Taken after decorating and stripping, so the link name is searched in the text that will be
    // sent, and the position found fits it.
    m_strText = szText;

    const ChatLink* pLink = InsertLinks().GetSingleLink();
    // An empty name must be ruled out, because find would match it at position 0 of any text.
    const size_t nAt = pLink && !pLink->strName.empty() ? m_strText.find(pLink->strName) : std::string::npos;
    // The second search starts behind the first hit: a four-byte name found at 5 is looked for
    // again from 9. Two hits leave it open which one is the link, so nothing is sent.
    if (nAt != std::string::npos && m_strText.find(pLink->strName, nAt + pLink->strName.size()) != std::string::npos)
        return SetHint(GameText(kInsertTextSecondLink));

    SetHint("");
    if (nAt == std::string::npos) {
        m_strBroadcast = m_strText;
    } else {
        // With a link of type 2, id 1001, colour index 3 and name "Sword", the text "sell Sword
        // now" becomes "sell $[2 1001 3 Sword]$ now".
        char szLink[kInsertTextBytes];
        std::snprintf(szLink, sizeof szLink, "$[%d %d %d %s]$", pLink->nType, pLink->nId,
                      InsertLinks().FindColourIndex(static_cast<DWORD>(pLink->nColour)), pLink->strName.c_str());
        m_strBroadcast = m_strText.substr(0, nAt) + szLink + m_strText.substr(nAt + pLink->strName.size());
    }
    // The broadcast text must be complete before this command goes out. Clearing the edit
    // afterwards does not touch it.
    PostCmd(CMD_SEND, 0);
    m_edtText.SetWindowTextA("");
}

LRESULT CDlgChatInsert::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SHOWWINDOW) {
        m_nLinkCount = 0;
        if (wParam) {
            if (GetGuiMgr()) m_edtText.SetFocus();
            // The prompt is placed as selected text, so the first typing replaces it.
            m_edtText.SetCleanTxtDownFirst(TRUE);
            m_edtText.SetWindowTextA(GameText(kInsertTextPrompt));
            m_edtText.SetSel(0, -1, FALSE);
        } else {
            m_edtText.SetWindowTextA("");
            m_staHint.SetWindowTextA("");
            // The page bar is a separate window and would stay open after this one has gone.
            CDlgPageBar& pageBar = GetDlgPageBar();
            if (pageBar.IsWindowVisible()) pageBar.ShowWindow(SW_HIDE);
        }
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}

BOOL CDlgChatInsert::PreTranslateMessage(MSG* pMsg) {
    // The press is passed on to the base class afterwards, so it still reaches the control under
    // it.
    if (pMsg && pMsg->message == WM_LBUTTONDOWN && IsWindowVisible()) CKvDialog::PostCmd(19, 223);
    return CKvDialog::PreTranslateMessage(pMsg);
}
