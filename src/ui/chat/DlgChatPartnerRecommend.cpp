/*
 * Shows recommended chat partners in pages of ten, with a card that follows the row under the
 * cursor. LoadList moves the hero's recommendations into m_records, and Refresh copies one page of
 * them into the row controls. Hit tests read the names back from those controls, while the card
 * takes its data from m_records through m_nFirst plus the row, so both must describe the same
 * page. Hovering is worked out on each draw in Show. A click posts the name as a private chat
 * target, and a double click asks for friendship unless the partner is already known.
 */
#include "ui/chat/DlgChatPartnerRecommend.h"

#include <cstdio>

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "chat/ChatMsgManager.h"
#include "platform/data/DataAni.h"
#include "platform/data/GameDataSet.h"
#include "platform/gui/DiZarMgr.h"
#include "platform/gui/GuiMessages.h"
#include "shell/MyShellDlg.h"

namespace {

constexpr DWORD kTextRowHint = 300232;
constexpr DWORD kTextClickHint = 300233;
constexpr DWORD kTextDoubleClickHint = 300234;
constexpr DWORD kTextCardOffset = 300245;
constexpr DWORD kTextLevel = 300249;
constexpr DWORD kTextPower = 300250;
constexpr DWORD kTextAlreadyContact = 300239;
constexpr DWORD kTextAlreadyFriend = 300240;
constexpr DWORD kCmdPrivateTarget = 837;
constexpr int kPartnerNoticeChannel = 2005;
constexpr DWORD kPartnerNoticeColour = 0xff0000;

// The three tables share the row index. The ids do not run in order (1618 belongs to the last
// row), so they have to be listed.
const int kPartnerHeadIds[CDlgChatPartnerRecommend::ROWS] = {1611, 1612, 1613, 1614, 1615, 1616, 1617, 1619, 1620, 1618};
const int kPartnerNameIds[CDlgChatPartnerRecommend::ROWS] = {1476, 1477, 1478, 1392, 1393, 1394, 1395, 1479, 1480, 1481};
const int kPartnerTextIds[CDlgChatPartnerRecommend::ROWS] = {5239, 5240, 5241, 5242, 5243, 5244, 5245, 5246, 5247, 5248};

// Formats into a local buffer and returns a copy, which the caller must keep alive while it uses
// c_str(); the calls in SetRecord do so within one statement.
std::string FormatPartnerNumber(DWORD idText, unsigned nValue) {
    char szText[64] = "";
    FormatGameText(szText, sizeof szText, GameText(idText), {nValue});
    return szText;
}

// Already a chat friend (the relation records) or a friend of the first list.
bool IsKnownPartner(const char* pszName) {
    return g_objHero.GetRelationRecordByName(pszName) || g_objHero.GetFriendByName(pszName, 0);
}

}  // namespace

// --- the card ---------------------------------------------------------------------------------

void CDlgChatPartnerCard::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_HEAD, m_imgHead);
    DDX_Control(pDX, IDC_NAME, m_staName);
    DDX_Control(pDX, IDC_LEVEL, m_staLevel);
    DDX_Control(pDX, IDC_POWER, m_staPower);
    DDX_Control(pDX, IDC_HINT_CLICK, m_staHintClick);
    DDX_Control(pDX, IDC_HINT_DOUBLE, m_staHintDouble);
}

void CDlgChatPartnerCard::PreSetParam() {
    CKvDialog::PreSetParam();
    m_imgHead.SetIconStyle(nullptr, 3, -1, nullptr);
}

BOOL CDlgChatPartnerCard::OnInitDialog() {
    CKvDialog::OnInitDialog();
    AddCtrl(&m_imgHead);
    for (CKvStatic* pSta : {&m_staName, &m_staLevel, &m_staPower, &m_staHintClick, &m_staHintDouble}) AddCtrl(pSta);
    return TRUE;
}

// Fills the card from a record that is read only during this call; no pointer to it is kept.
// Everything is cleared first, so nothing of the previous partner remains.
void CDlgChatPartnerCard::SetRecord(const CHero::CRecommendedPartner* pRecord) {
    m_imgHead.ClearIcon();
    for (CKvStatic* pSta : {&m_staName, &m_staLevel, &m_staPower, &m_staHintClick, &m_staHintDouble})
        pSta->SetWindowTextA("");
    // Null means there is no partner for the row, and the card hides itself.
    if (!pRecord) {
        ShowWindow(SW_HIDE);
        return;
    }
    m_imgHead.SetIcon(nullptr, pRecord->face, pRecord->body, 1, 0);
    m_staHintDouble.SetWindowTextA(GameText(kTextDoubleClickHint));
    m_staHintClick.SetWindowTextA(GameText(kTextClickHint));
    m_staName.SetWindowTextA(pRecord->name);
    m_staLevel.SetWindowTextA(FormatPartnerNumber(kTextLevel, pRecord->level).c_str());
    m_staPower.SetWindowTextA(FormatPartnerNumber(kTextPower, pRecord->battlePower).c_str());
    // The double-click hint is shown only where a double click would send a friend query;
    // OnNameDoubleClicked makes the same two lookups.
    m_staHintDouble.ShowWindow(IsKnownPartner(pRecord->name) ? SW_HIDE : SW_SHOW);
}

// --- the list ---------------------------------------------------------------------------------

void CDlgChatPartnerRecommend::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    for (int i = 0; i < ROWS; ++i) {
        DDX_Control(pDX, kPartnerHeadIds[i], m_imgHead[i]);
        DDX_Control(pDX, kPartnerNameIds[i], m_staName[i]);
        DDX_Control(pDX, kPartnerTextIds[i], m_staText[i]);
    }
    DDX_Control(pDX, IDC_PREV, m_btnPrev);
    DDX_Control(pDX, IDC_NEXT, m_btnNext);
    DDX_Control(pDX, IDC_PAGE, m_staPage);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
}

void CDlgChatPartnerRecommend::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_CLOSE, [this] { OnClose(); });
    PushMsgMap(WM_COMMAND, IDC_PREV, [this] { OnPrevPage(); });
    PushMsgMap(WM_COMMAND, IDC_NEXT, [this] { OnNextPage(); });
}

void CDlgChatPartnerRecommend::PreSetParam() {
    CKvDialog::PreSetParam();
    for (CKvImage& img : m_imgHead) img.SetIconStyle(nullptr, 3, -1, nullptr);
}

BOOL CDlgChatPartnerRecommend::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (int i = 0; i < ROWS; ++i) {
        AddCtrl(&m_imgHead[i]);
        AddCtrl(&m_staName[i]);
        AddCtrl(&m_staText[i]);
    }
    for (CJxCtrl* pCtrl : {static_cast<CJxCtrl*>(&m_btnPrev), static_cast<CJxCtrl*>(&m_btnNext),
                           static_cast<CJxCtrl*>(&m_staPage), static_cast<CJxCtrl*>(&m_btnClose)})
        AddCtrl(pCtrl);
    return TRUE;
}

void CDlgChatPartnerRecommend::LoadList() {
    m_nPage = 0;
    m_nMaxPage = 0;
    m_records.clear();
    const int nAmount = g_objHero.GetRecommendedPartnerAmount();
    // m_nMaxPage is the index of the last page, counted from 0. 25 partners give 2; 20 would also
    // give 2, an empty third page, so full multiples are lowered to 1. No partners leave 0.
    m_nMaxPage = nAmount / ROWS;
    if (nAmount > 0 && nAmount % ROWS == 0) --m_nMaxPage;
    for (int i = 0; i < nAmount; ++i)
        if (const CHero::CRecommendedPartner* pRecord = g_objHero.GetRecommendedPartner(i)) m_records.push_back(*pRecord);
    Refresh();
    // Must come after the copy. From here on m_records is the only source for the rows and the
    // card.
    g_objHero.ClearRecommendedPartners();
}

void CDlgChatPartnerRecommend::Refresh() {
    // All ten rows are cleared first, since the last page may fill only some of them.
    for (int i = 0; i < ROWS; ++i) {
        m_imgHead[i].ClearIcon();
        m_staName[i].SetWindowTextA("");
        m_staText[i].SetWindowTextA("");
    }
    char szPage[64];
    // Pages count from 0 inside and from 1 on screen: page 0 with a last page of 2 reads "1/3".
    std::snprintf(szPage, sizeof szPage, "%d/%d", m_nPage + 1, m_nMaxPage + 1);
    m_staPage.SetWindowTextA(szPage);
    // Show uses this as well, to get from a hovered row to its record.
    m_nFirst = ROWS * m_nPage;
    for (int i = m_nFirst; i < m_nFirst + ROWS && i < static_cast<int>(m_records.size()); ++i) {
        const CHero::CRecommendedPartner& record = m_records[static_cast<size_t>(i)];
        // On page 2 the first record is 20, so record 23 lands in row 3.
        const int nRow = i - m_nFirst;
        m_imgHead[nRow].SetIcon(nullptr, record.face, record.body, 1, 0);
        m_staName[nRow].SetWindowTextA(record.name);
        m_staText[nRow].SetWindowTextA(GameText(kTextRowHint));
    }
}

void CDlgChatPartnerRecommend::OnPrevPage() {
    if (m_nPage <= 0) return;
    --m_nPage;
    Refresh();
}

void CDlgChatPartnerRecommend::OnNextPage() {
    // m_nMaxPage is itself a valid page, so moving on is refused only once it is reached.
    if (m_nPage >= m_nMaxPage) return;
    ++m_nPage;
    Refresh();
}

void CDlgChatPartnerRecommend::OnClose() {
    ShowWindow(SW_HIDE);
    // The hero's list was emptied in LoadList, so after closing there are no records until
    // LoadList runs again.
    m_records.clear();
}

int CDlgChatPartnerRecommend::NameRowAt(POINT pt) const {
    for (int i = 0; i < ROWS; ++i) {
        RECT rc{0, 0, 0, 0};
        m_staName[i].GetWindowRect(&rc);
        // A row without a name does not count as hit, so callers never get an empty name. -1 means
        // no row.
        if (platform::gui::RectContains(rc, pt) && !m_staName[i].GetWindowTextString().empty()) return i;
    }
    return -1;
}

void CDlgChatPartnerRecommend::OnNameClicked(POINT pt) {
    const int nRow = NameRowAt(pt);
    if (nRow < 0) return;
    // The name is kept in a member as well as posted.
    m_strClickedName = m_staName[nRow].GetWindowTextString();
    PostCmdName(kCmdPrivateTarget, m_strClickedName.c_str());
}

void CDlgChatPartnerRecommend::OnNameDoubleClicked(POINT pt) {
    const int nRow = NameRowAt(pt);
    if (nRow < 0) return;
    char szName[255];
    m_staName[nRow].GetText(szName, sizeof szName);
    // The order decides the notice: a partner found in both places is reported by the relation
    // record. A query is sent only when neither lookup finds the name.
    if (g_objHero.GetRelationRecordByName(szName)) {
        g_objChatMsgManager.AddMsgById(static_cast<int>(kTextAlreadyContact), kPartnerNoticeChannel, kPartnerNoticeColour);
    } else if (g_objHero.GetFriendByName(szName, 0)) {
        char szLine[64] = "";
        FormatGameText(szLine, sizeof szLine, GameText(kTextAlreadyFriend), {szName});
        g_objChatMsgManager.AddMsg(szLine, kPartnerNoticeChannel, kPartnerNoticeColour, 0, 0, 0);
    } else {
        g_objHero.SendFriendQuery(szName);
    }
}

BOOL CDlgChatPartnerRecommend::PreTranslateMessage(MSG* pMsg) {
    // A double click begins with an ordinary press, so its name is also posted as the private chat
    // target before the double click is handled.
    if (pMsg && pMsg->message == WM_LBUTTONDOWN) OnNameClicked(pMsg->pt);
    if (pMsg && pMsg->message == WM_LBUTTONDBLCLK) OnNameDoubleClicked(pMsg->pt);
    return CKvDialog::PreTranslateMessage(pMsg);
}

BOOL CDlgChatPartnerRecommend::Show() {
    const BOOL bShown = CKvDialog::Show();
    // A hidden list skips the hover work below.
    if (!IsWindowVisible()) return bShown;
    POINT pt{0, 0};
    if (GetGuiMgr()) GetGuiMgr()->GetCursorPos(&pt);
    const int nRow = NameRowAt(pt);
    // The card is marked for refilling only when the cursor enters another row, not on each draw.
    // Leaving the names resets the row to -1, so coming back to the same row fills it again.
    if (nRow >= 0 && nRow != m_nHover) {
        m_nHover = nRow;
        m_bCardDirty = true;
    } else if (nRow < 0) {
        m_nHover = -1;
    }
    if (m_nHover < 0) {
        m_card.ShowWindow(SW_HIDE);
        m_bCardDirty = false;
    } else if (m_bCardDirty) {
        int nDx = 0, nDy = 0;
        // The distance from name to card comes from the game texts as two numbers; a text that
        // yields none leaves the offset at 0, 0.
        std::sscanf(GameText(kTextCardOffset), "%d %d", &nDx, &nDy);
        const POINT ptName = m_staName[m_nHover].GetPos();
        // Shown before SetRecord, which hides the card again when it gets null. The other way
        // round an empty card would stay visible.
        m_card.ShowWindow(SW_SHOW);
        m_card.SetWindowPos(ptName.x + nDx, ptName.y + nDy);
        const size_t nRecord = static_cast<size_t>(m_nFirst + m_nHover);
        // A row past the end of the records gives null instead of an index out of range.
        m_card.SetRecord(nRecord < m_records.size() ? &m_records[nRecord] : nullptr);
        m_bCardDirty = false;
    }
    // Drawn after the base class, so the mark lies over the row. Without a data set or animation
    // the row simply has no mark.
    if (m_nHover >= 0 && m_nHover < ROWS) {
        IGameDataSet* pSet = GameDataSetQuery();
        if (platform::data::IDataAni* pAni = pSet ? pSet->GetDataAni(g_szControlAni, "HotkeySetSelect", 1, 30000) : nullptr) {
            RECT rc{0, 0, 0, 0};
            m_staName[m_nHover].GetWindowRect(&rc);
            // Stretched over the row it marks, whatever the row's width.
            pAni->ShowEx(0, rc.left, rc.top, nullptr, rc.right - rc.left, rc.bottom - rc.top, 255, 0);
        }
    }
    return bShown;
}
