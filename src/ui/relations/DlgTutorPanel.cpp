/*
 * Runs the dialog that shows the hero's tutor above a paged list of fellow students. A show
 * message reaches WindowProc, which calls Refresh: that blanks the tutor part, rebuilds the list
 * from the ITutor records through m_pages, copies the current page into m_aRow and then fills in
 * the tutor. Clicks are first examined in PreTranslateMessage, which turns the cursor position
 * into a row number and looks the person up by name. Row numbers are relative to the page, so the
 * selection is dropped before the page or the list changes.
 */
#include "ui/relations/DlgTutorPanel.h"

#include <cstdlib>
#include <cstring>

#include "base/BaseFunc.h"
#include "base/GameTextFormat.h"
#include "base/MyData.h"
#include "base/PostCmd.h"
#include "chat/ChatMsgManager.h"
#include "hero/Hero.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/gui/GuiDraw.h"
#include "platform/ui/Input.h"
#include "platform/ui/Messages.h"
#include "shell/MyShellDlg.h"
#include "social/FriendInfo.h"
#include "social/LeaveMsgManager.h"
#include "social/RoleListInfo.h"
#include "social/Tutor.h"
#include "ui/relations/RelationCardFields.h"
#include "ui/relations/RelationRows.h"
#include "ui/relations/RelationDialogs.h"

// OnRowDoubleClick fills this before it posts either of its commands. Fifteen characters and the
// terminator fit.
char g_szTutorLeaveMsgName[16] = {};

namespace {

// These five tables run in parallel: index i in each belongs to list row i, and each needs ROWS
// entries. The ids have gaps (the name ids jump from 1952 to 1964), so they cannot be computed
// from a first id.
constexpr int kTutorRowName[] = {1946, 1947, 1948, 1949, 1950, 1951, 1952, 1964, 1965};
constexpr int kTutorRowPower[] = {1984, 1985, 1986, 1987, 1988, 1989, 1990, 1991, 1992};
constexpr int kTutorRowView[] = {3484, 3485, 3486, 3487, 3488, 3489, 3490, 3491, 3492};
constexpr int kTutorRowMarker[] = {1187, 1188, 1189, 1190, 1191, 1192, 1955, 1970, 1971};
constexpr int kTutorRowButton[] = {1181, 1182, 1183, 1184, 1185, 1186, 1953, 1967, 1968};

// Names and power texts share these two colours. A row whose state is anything but 1 gets the
// offline one.
constexpr DWORD kTutorOnlineColor = 0xffffff;
constexpr DWORD kTutorOfflineColor = 0xff0000;

void TutorChatLine(const char* pszText) { g_objChatMsgManager.AddMsg(pszText, 2005, 0xff0000, 0, 0, 0); }

}  // namespace

CDlgTutorPanel::CDlgTutorPanel(CJxBaseWindow* pParent) : CKvDialog(IDD, pParent) {}

void CDlgTutorPanel::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    for (int i = 0; i < ROWS; ++i) {
        DDX_Control(pDX, kTutorRowName[i], m_staName[i]);
        DDX_Control(pDX, kTutorRowPower[i], m_staPower[i]);
        DDX_Control(pDX, kRelationRowPortrait[i], m_imgPortrait[i]);
        DDX_Control(pDX, kTutorRowView[i], m_btnView[i]);
        DDX_Control(pDX, kTutorRowMarker[i], m_imgMarker[i]);
        DDX_Control(pDX, kTutorRowButton[i], m_btnRow[i]);
        // The frame ids are the one gapless run, 1973 for row 0 to 1981 for row 8, so they need no
        // table.
        DDX_Control(pDX, 1973 + i, m_staFrame[i]);
    }
    // Base-class pointers let statics, images, buttons and checks go through one loop. A control
    // added to the class must also be listed here to be tied to its template id.
    const struct {
        int nId;
        CJxCtrl* pCtrl;
    } kBind[] = {
        {IDC_TITLE, &m_staTitle}, {IDC_RECRUIT_TEXT, &m_staRecruit}, {IDC_TUTOR_NAME, &m_staTutorName},
        {IDC_TUTOR_LEVEL, &m_staTutorLevel}, {IDC_TUTOR_RELATION, &m_staTutorRelation},
        {IDC_POWER_TITLE, &m_staPowerTitle}, {IDC_POWER, &m_staTutorPower}, {IDC_POWER_SHARE, &m_staPowerShare},
        {IDC_NO_TUTOR, &m_staNoTutor}, {IDC_TUTOR_OFFLINE, &m_staTutorOffline}, {IDC_VIP_TEXT, &m_staVip},
        {IDC_PAGE, &m_staPage}, {IDC_LIST_BACK, &m_imgListBack}, {IDC_TUTOR_FRAME, &m_imgTutorFrame},
        {IDC_TUTOR_PORTRAIT, &m_imgTutorPortrait}, {IDC_TUTOR_GLOW, &m_imgTutorGlow}, {IDC_TEACHER, &m_btnTeacher},
        {IDC_EXPEL, &m_btnExpel}, {IDC_VIEW_CONTRIBUTION, &m_btnViewContribution}, {IDC_BOOK, &m_btnBook},
        {IDC_BLESSING, &m_btnBlessing}, {IDC_RECEIVE, &m_btnReceive}, {IDC_RECEIVE_EXP, &m_btnReceiveExp},
        {IDC_ADD_AS_FRIEND, &m_btnAddAsFriend}, {IDC_ADD_FRIEND, &m_btnAddFriend}, {IDC_PREV, &m_btnPrev},
        {IDC_NEXT, &m_btnNext}, {IDC_PREV2, &m_btnPrev2}, {IDC_NEXT2, &m_btnNext2}, {IDC_CLOSE, &m_btnClose},
        {IDC_CLOSE2, &m_btnClose2}, {IDC_HELP, &m_btnHelp}, {IDC_HELP2, &m_btnHelp2}, {IDC_OWN_TAB, &m_chkOwn},
        {1433, &m_chkFriends}, {1434, &m_chkEnemies}, {1435, &m_chkSect}, {1437, &m_chkPartners},
        {1440, &m_chkContacts}};
    for (const auto& bind : kBind) DDX_Control(pDX, bind.nId, *bind.pCtrl);
}

void CDlgTutorPanel::PreSetParam() {
    CKvDialog::PreSetParam();
    m_imgTutorGlow.SetIconStyle(nullptr, 2, -1, nullptr);
    m_imgListBack.SetIconStyle(nullptr, 2, -1, nullptr);
    m_imgTutorPortrait.SetIconStyle(nullptr, 3, -1, "");
    m_imgTutorFrame.SetIconStyle(nullptr, 3, -1, "");
    for (int i = 0; i < ROWS; ++i) {
        m_imgMarker[i].SetIconStyle("businesstime", 2, -1, nullptr);
        m_imgPortrait[i].SetIconStyle(nullptr, 3, -1, "");
    }
}

void CDlgTutorPanel::MessageMap() {
    CKvDialog::MessageMap();
    // Id 2 is the standard IDCANCEL, which a Windows dialog gets for Esc, so Esc closes the window
    // the same way as the two close buttons.
    for (UINT nId : {UINT{IDC_CLOSE}, UINT{IDC_CLOSE2}, UINT{2}}) PushMsgMap(WM_COMMAND, nId, &CDlgTutorPanel::OnClose);
    // Id 1 is the standard IDOK. Binding it to the empty handler gives Enter no effect of its own
    // here.
    for (UINT nId : {UINT{IDC_HELP}, UINT{IDC_HELP2}, UINT{IDC_EXPEL}, UINT{IDC_ADD_FRIEND}, UINT{1}}) PushMsgMap(WM_COMMAND, nId, &CDlgTutorPanel::OnNothing);
    const struct {
        UINT nId;
        int nTab;
    } kTabs[] = {{1433, 1}, {1435, 2}, {1437, 4}, {1440, 5}, {1434, 6}};
    // Pairs each tab's control id with the page number that OnTab posts: a click on 1437, for
    // example, posts command 836 with 4. The number is copied into a local and captured by value,
    // because the handler runs long after this loop and its table are gone.
    for (const auto& tab : kTabs) {
        const int nTab = tab.nTab;
        PushMsgMap(WM_COMMAND, tab.nId, [this, nTab] { OnTab(nTab); });
    }
    PushMsgMap(WM_COMMAND, IDC_OWN_TAB, &CDlgTutorPanel::Refresh);
    PushMsgMap(WM_COMMAND, IDC_TEACHER, &CDlgTutorPanel::OnTeacherButton);
    // Both button pairs lead to the same handlers, so it makes no difference to paging which pair
    // SetTutorSection leaves visible.
    for (UINT nId : {UINT{IDC_PREV}, UINT{IDC_PREV2}}) PushMsgMap(WM_COMMAND, nId, &CDlgTutorPanel::PrevPage);
    for (UINT nId : {UINT{IDC_NEXT}, UINT{IDC_NEXT2}}) PushMsgMap(WM_COMMAND, nId, &CDlgTutorPanel::NextPage);
    PushMsgMap(WM_COMMAND, IDC_BLESSING, [] { PostCmd(229, 1); });
    PushMsgMap(WM_COMMAND, IDC_BOOK, [] { PostCmd(835, 0); });
    PushMsgMap(WM_COMMAND, IDC_VIEW_CONTRIBUTION, [] { PostCmd(3918, 0); });
    PushMsgMap(WM_COMMAND, IDC_RECEIVE, &CDlgTutorPanel::OnReceive);
    PushMsgMap(WM_COMMAND, IDC_RECEIVE_EXP, &CDlgTutorPanel::OnReceiveExp);
    PushMsgMap(WM_COMMAND, IDC_ADD_AS_FRIEND, &CDlgTutorPanel::OnAddAsFriend);
}

BOOL CDlgTutorPanel::OnInitDialog() {
    CKvDialog::OnInitDialog();
    // The card pointers are null until this point, which is why their users test them first: a
    // show or hide message may come before the dialog is initialised.
    m_pFellowCard = &GetDlgPlayerInfo745();
    m_pTutorCard = &GetDlgPlayerInfo746();
    for (CKvImage* pImg : {&m_imgListBack, &m_imgTutorGlow, &m_imgTutorFrame, &m_imgTutorPortrait}) AddCtrl(pImg, FALSE);
    for (CKvStatic* pSta : {&m_staTitle, &m_staRecruit, &m_staTutorName, &m_staTutorLevel, &m_staTutorRelation,
                            &m_staPowerTitle, &m_staTutorPower, &m_staPowerShare, &m_staNoTutor, &m_staTutorOffline,
                            &m_staVip, &m_staPage})
        AddTextCtrl(*this, *pSta);
    for (int i = 0; i < ROWS; ++i) {
        AddCtrl(&m_staFrame[i], FALSE);
        AddCtrl(&m_imgPortrait[i], FALSE);
        AddTextCtrl(*this, m_staName[i]);
        AddTextCtrl(*this, m_staPower[i]);
        AddCtrl(&m_imgMarker[i], FALSE);
        AddCtrl(&m_btnView[i]);
        AddCtrl(&m_btnRow[i]);
        // View buttons and markers start hidden. SelectRow brings them up for a row that is
        // online.
        m_btnView[i].ShowWindow(SW_HIDE);
        m_imgMarker[i].ShowWindow(SW_HIDE);
    }
    for (CJxCtrl* pCtrl : std::initializer_list<CJxCtrl*>{
             &m_btnTeacher, &m_btnExpel, &m_btnViewContribution, &m_btnBook, &m_btnBlessing, &m_btnReceive,
             &m_btnReceiveExp, &m_btnAddAsFriend, &m_btnAddFriend, &m_btnPrev, &m_btnNext, &m_btnPrev2, &m_btnNext2,
             &m_btnClose, &m_btnClose2, &m_btnHelp, &m_btnHelp2})
        AddCtrl(pCtrl);
    for (CKvCheck* pChk : {&m_chkOwn, &m_chkFriends, &m_chkEnemies, &m_chkSect, &m_chkPartners, &m_chkContacts}) {
        pChk->SetAdjustStatus(TRUE);
        AddCtrl(pChk);
    }
    ShowTemplateLabel(*this, 1954);
    m_btnExpel.ShowWindow(SW_HIDE);
    m_btnTeacher.ShowWindow(SW_HIDE);
    m_btnTeacher.SetTipShow(GameText(161242));
    m_btnReceiveExp.SetTipShow(GameText(145919));
    m_btnReceive.SetTipShow(GameText(161234));
    m_chkOwn.SetTipShow(GameText(161230));
    m_chkSect.SetTipShow(GameText(230177));
    // This mark lasts only until the window is shown: WindowProc then clears all six checks and
    // marks m_chkOwn.
    m_chkFriends.SetChecked(1);
    m_staVip.SetWindowTextA(nullptr);
    m_staPowerTitle.SetWindowTextA(GameText(161076));
    m_staTutorOffline.SetFontFormat(0);
    SetWindowBackGround(&m_imgListBack, "Teacher_PrenticeDataBG");
    return TRUE;
}

// Static and given the dialog as a parameter, so that another window can close through the same
// sequence. For this panel the hide also reaches WindowProc, which hides both cards and resets the
// mode, before command 443 is posted.
void CDlgTutorPanel::CloseTutorWindow(CKvDialog& dlg) {
    PostCmd(191, 197);
    PostCmd(229, 3);
    dlg.ShowWindow(SW_HIDE);
    PostCmd(443, 0);
}

void CDlgTutorPanel::OnClose() { CloseTutorWindow(*this); }

// Posts the chosen page's number and hides this panel. Showing the other page is left to whoever
// handles command 836.
void CDlgTutorPanel::OnTab(int nTab) {
    PostCmd(836, static_cast<DWORD>(nTab));
    ShowWindow(SW_HIDE);
}

void CDlgTutorPanel::OnReceive() {
    GetTutor()->SendTutorAction107();
    PostCmd(622, 0);
}

// Sends the same tutor request as OnReceive and posts the same command 622, then adds command 444.
void CDlgTutorPanel::OnReceiveExp() {
    GetTutor()->SendTutorAction107();
    PostCmd(622, 0);
    PostCmd(444, 0);
}

void CDlgTutorPanel::OnAddAsFriend() {
    // With no row selected the index would be -1, so the refusal must come before m_aRow is read.
    // Below, a name that is not among the hero's contacts ends the action silently.
    if (m_nSelRow < 0) {
        PostCmd(1197, 127371);
        return;
    }
    if (const CContactInfo* pContact = g_objHero.GetContactByName(m_aRow[m_nSelRow].strName.c_str()))
        g_objHero.ApplyAddFriend(pContact->id, 0);
}

// Puts the tutor part into a blank starting state for Refresh to fill. Texts, portrait and glow
// are cleared in both cases, so nothing of an earlier tutor remains when the tutor has changed,
// gone offline or left.
void CDlgTutorPanel::SetTutorSection(BOOL bHasTutor) {
    const int nShow = bHasTutor ? SW_SHOW : SW_HIDE;
    m_imgTutorPortrait.ShowWindow(nShow);
    m_imgTutorPortrait.ClearIcon();
    m_staTutorLevel.ShowWindow(nShow);
    m_staPowerTitle.ShowWindow(nShow);
    m_imgTutorGlow.ShowWindow(nShow);
    DelWindowEffect(&m_imgTutorGlow, nullptr);
    for (CKvStatic* pSta : {&m_staTutorName, &m_staTutorRelation, &m_staTutorPower, &m_staPowerShare, &m_staNoTutor,
                            &m_staTutorOffline})
        pSta->SetWindowTextA(nullptr);
    m_btnTeacher.SetTipShow(nullptr);
    m_btnExpel.SetTipShow(nullptr);
    for (CKvButton* pBtn : {&m_btnClose, &m_btnHelp, &m_btnPrev, &m_btnNext}) pBtn->ShowWindow(SW_SHOW);
    // The second set of close, help and page buttons stays hidden, as the first set is the one in
    // use on this page.
    for (CKvButton* pBtn : {&m_btnClose2, &m_btnHelp2, &m_btnNext2, &m_btnPrev2, &m_btnReceive}) pBtn->ShowWindow(SW_HIDE);
    m_btnAddFriend.SetBackGroundAni("AddFriendBtn");
    m_btnAddAsFriend.ShowWindow(SW_HIDE);
    m_btnBook.ShowWindow(SW_SHOW);
}

// The background is set again only when the mode changes. Hiding the window sets -1, so each new
// show counts as a change, while a Refresh of the open window leaves the background and the
// recruit text alone.
void CDlgTutorPanel::SetMode(int nMode) {
    if (nMode != m_nMode) {
        SetWindowBackGround(&m_imgListBack, "Teacher_BrotherDataBG");
        m_staRecruit.SetWindowTextA(nullptr);
    }
    m_nMode = nMode;
}

void CDlgTutorPanel::ClearTabMark() {
    // Takes effect only when the page mode is already on, that is, on a Refresh of the open
    // window. On the first Refresh after a show the mode is still -1.
    if (m_nMode == PAGE_MODE) m_chkOwn.SetChecked(0);
}

// The order matters: SetTutorSection blanks the tutor part first, RebuildList then derives the
// relation state and the teacher button, and the tutor's own data come last. Requests 105 and 120
// are only sent here; the texts are filled from the records as they stand at that moment.
void CDlgTutorPanel::Refresh() {
    ITutor* pTutor = GetTutor();
    const BOOL bHasTutor = pTutor->HasKind4Member();
    if (!bHasTutor) m_imgTutorFrame.ShowWindow(SW_SHOW);
    if (m_btnReceiveExp.IsWindowVisible()) m_btnReceiveExp.ShowWindow(SW_HIDE);
    pTutor->SendTutorAction105();
    SetTutorSection(bHasTutor);
    m_chkPartners.SetTipShow(nullptr);
    m_btnAddFriend.SetTipShow(nullptr);
    m_btnExpel.SetTipShow(nullptr);
    m_staVip.SetWindowTextA(nullptr);
    m_staTitle.SetWindowTextA(GameText(161177));
    if (!bHasTutor) m_staNoTutor.SetWindowTextA(GameText(161074));
    ClearTabMark();
    SetMode(PAGE_MODE);
    RebuildList();
    SelectRow(-1);
    for (CKvButton& btn : m_btnRow) btn.ShowWindow(SW_HIDE);

    if (const CRoleListInfo* pInfo = pTutor->GetKind4Member()) {
        m_btnViewContribution.ShowWindow(SW_SHOW);
        // An online tutor gets name, portrait, relation title, battle power and glow. For an
        // offline one the controls that SetTutorSection has just shown are hidden again, and a
        // single offline text takes their place.
        if (pInfo->IsOnline()) {
            pTutor->SendTutorAction120(pInfo->idRole);
            m_staTutorName.SetWindowTextA(pInfo->szName);
            ShowPortrait(m_imgTutorPortrait, pInfo->dwFace, pInfo->dwLook);
            m_staTutorRelation.SetWindowTextA(pInfo->GetRelationTitle());
            char szText[32];
            FormatGameText(szText, sizeof szText, "%d", {pInfo->GetBattlePower()});
            m_staTutorPower.SetWindowTextA(szText);
            AddWindowEffect(&m_imgTutorGlow, "amityup", 1, false);
        } else {
            m_staTutorLevel.ShowWindow(SW_HIDE);
            m_staPowerTitle.ShowWindow(SW_HIDE);
            m_imgTutorPortrait.ShowWindow(SW_HIDE);
            m_staTutorOffline.SetWindowTextA(GameText(161174));
            DelWindowEffect(&m_imgTutorGlow, nullptr);
        }
    } else {
        m_btnViewContribution.ShowWindow(SW_HIDE);
    }
    // Set after ClearTabMark, which may have taken the mark off, so the own tab ends up checked
    // after every Refresh.
    m_chkOwn.SetChecked(1);
    m_btnExpel.ShowWindow(SW_HIDE);
    m_btnBook.ShowWindow(bHasTutor ? SW_SHOW : SW_HIDE);
}

// Goes from the tutor's records to the screen: collect the fellow list, hand it to the pager, show
// the current page. The relation state must be updated before the teacher button, which reads it.
void CDlgTutorPanel::RebuildList() {
    SelectRow(-1);
    ITutor::RecordView list;
    GetTutor()->BuildSectList(list);
    m_pages.Fill(list);
    ShowPage();
    UpdateRelationState();
    UpdateTeacherButton();
}

void CDlgTutorPanel::ShowPage() {
    // All rows are emptied first because the second loop stops at the first missing entry. With 12
    // entries the second page fills rows 0 to 2, and rows 3 to 8 would otherwise keep the people
    // of the page before.
    for (int i = 0; i < ROWS; ++i) {
        m_aRow[i] = TutorRow{};
        m_staName[i].SetWindowTextA(nullptr);
        m_staPower[i].SetWindowTextA(nullptr);
        m_imgPortrait[i].ClearIcon();
    }
    for (int i = 0; i < ROWS; ++i) {
        const TutorRow* pEntry = m_pages.GetPageRow(i);
        if (!pEntry) break;
        const TutorRow& entry = *pEntry;
        // The row is copied, so its state is that of the moment the page was filled. Code that
        // needs the present state looks the person up again by name.
        m_aRow[i] = entry;
        m_staName[i].SetWindowTextA(entry.strName.c_str());
        m_staName[i].SetFontColor(entry.nState == 1 ? kTutorOnlineColor : kTutorOfflineColor);
        char szText[128];
        // The record is tested as well as the state, since power and portrait are read from it.
        // Without a record the row shows the offline text and no portrait, even if its name has
        // the online colour.
        if (entry.nState == 1 && entry.pRecord) {
            FormatGameText(szText, sizeof szText, GameText(127712), {entry.pRecord->GetBattlePower()});
            m_staPower[i].SetWindowTextA(szText);
            m_staPower[i].SetFontColor(kTutorOnlineColor);
            ShowPortrait(m_imgPortrait[i], entry.pRecord->dwFace, entry.pRecord->dwLook);
        } else {
            m_staPower[i].SetWindowTextA(GameText(230149));
            m_staPower[i].SetFontColor(kTutorOfflineColor);
        }
    }
}

void CDlgTutorPanel::NextPage() {
    // When the pager cannot move on, nothing changes and the selection stays.
    if (!m_pages.NextPage()) return;
    // Row 3 of the next page is another person, so a kept selection would point OnAddAsFriend at
    // the wrong name.
    SelectRow(-1);
    ShowPage();
}

void CDlgTutorPanel::PrevPage() {
    if (!m_pages.PrevPage()) return;
    SelectRow(-1);
    ShowPage();
}

void CDlgTutorPanel::SelectRow(int nRow) {
    // Accepts -1 for no selection and 0 to 8 for a row; other numbers are ignored, as is the row
    // already selected.
    if (nRow < -1 || nRow >= ROWS || nRow == m_nSelRow) return;
    m_nSelRow = nRow;
    // Only an online row gets the view button and the marker; an offline row is just selected.
    if (nRow >= 0 && m_aRow[nRow].nState == 1) {
        m_btnView[nRow].ShowWindow(SW_SHOW);
        m_imgMarker[nRow].ShowWindow(SW_SHOW);
    }
}

void CDlgTutorPanel::UpdateRelationState() {
    const CRoleListInfo* pTutor = GetTutor()->GetKind4Member();
    if (!pTutor)
        m_nRelationState = RELATION_NONE;
    else
        m_nRelationState = pTutor->GetValue8() != 0 ? RELATION_FLAGGED : RELATION_TUTOR;
}

void CDlgTutorPanel::UpdateTeacherButton() {
    m_btnTeacher.SetTipShow(nullptr);
    m_btnExpel.SetTipShow(nullptr);
    // The caption says what the picture shows.
    m_btnTeacher.ShowWindow(SW_SHOW);
    // Only the plain tutor state offers leaving. With no tutor, or with a flagged one (state 5),
    // the button offers asking for a tutor. OnTeacherButton tests the same condition, so the two
    // must change together or the caption will not match the action.
    if (m_nRelationState == RELATION_TUTOR) {
        m_btnTeacher.SetBackGroundAni("Teac_panshi");
        m_btnTeacher.SetWindowTextA(GameText(161242));
        m_btnTeacher.SetTipShow(GameText(161242));
    } else {
        m_btnTeacher.SetBackGroundAni("Teac_baishi");
        m_btnTeacher.SetWindowTextA(GameText(290319));
    }
}

void CDlgTutorPanel::OnTeacherButton() {
    m_staVip.SetWindowTextA(nullptr);
    if (m_nRelationState != RELATION_TUTOR) {
        PostCmd(146, 0);
    } else if (g_objHero.IsAccountLocked()) {
        PostCmd(3204, 1);
    } else {
        PostCmd(150, 1);
    }
}

void CDlgTutorPanel::ConfirmLeaveTutor() {
    GetTutor()->SendAction9604();
    if (m_pTutorCard) m_pTutorCard->ShowWindow(SW_HIDE);
}

DWORD CDlgTutorPanel::BlinkColor(unsigned nCounter, int nPeriod) {
    // A period text that is not a count above -1 does not blink.
    if (nPeriod < 0) return 0xffffff00;
    // Adding one as unsigned keeps the modulus at least 1, so a period of 0 does not divide by
    // zero, and avoids signed overflow at the largest int. With a period of 10 the modulus is 11:
    // remainders 0 to 5 give the first colour, 6 to 10 the second.
    const unsigned nModulus = static_cast<unsigned>(nPeriod) + 1;
    return static_cast<int>(nCounter % nModulus) > nPeriod / 2 ? 0xff0000ff : 0xffffff00;
}

BOOL CDlgTutorPanel::Show() {
    if (!IsWindowVisible()) return FALSE;
    char szText[64];
    // The pager counts from 0, so page 0 with last page 2 reads 1/3.
    FormatGameText(szText, sizeof szText, "%d/%d", {m_pages.GetPage() + 1, m_pages.GetLastPage() + 1});
    m_staPage.SetWindowTextA(szText);
    if (!GetTutor()->HasKind4Member()) m_btnTeacher.ShowWindow(SW_SHOW);
    m_btnViewContribution.ShowWindow(SW_SHOW);
    // The dialog is drawn first so that the frame and the selection mark lie on top of it.
    CKvDialog::Show();
    ShowNameMarks(m_staName, ROWS, m_nBlinkCounter, m_nSelRow);
    return TRUE;
}

void CDlgTutorPanel::ShowNameMarks(CKvStatic* aName, int nRows, unsigned& nBlinkCounter, int nSelRow) {
    // The high bit of GetKeyState says that the key is down; the low bit is only its toggle state
    // and is masked out.
    const BOOL bAlt = (GetKeyState(VK_MENU) & 0x8000) != 0;
    const int nPeriod = GameTextNumber(160156);
    for (int i = 0; i < nRows; ++i) {
        // Counts once for each row, not once for each draw: nine rows advance the counter by 9. It
        // runs on while Alt is up, so pressing Alt does not restart the blink.
        ++nBlinkCounter;
        if (!bAlt || !aName[i].IsMouseIntersect() || aName[i].GetWindowTextLengthA() == 0) continue;
        RECT rc;
        aName[i].GetWindowRect(&rc);
        CMyBitmap::ShowRect(rc.left, rc.top, rc.right, rc.bottom, BlinkColor(nBlinkCounter, nPeriod));
    }
    // Any number outside the rows, -1 included, draws no mark.
    if (nSelRow >= 0 && nSelRow < nRows) {
        RECT rc;
        aName[nSelRow].GetWindowRect(&rc);
        // The mark is stretched over the row it marks, whatever the row's width.
        platform::gui::DrawPictureStretched(g_szControlAni, "HotkeySetSelect", 0, rc);
    }
}

void CDlgTutorPanel::PostAltClickedNames(CKvStatic* aName, int nRows, std::string& strName) {
    if ((GetKeyState(VK_MENU) & 0x8000) == 0) return;
    for (int i = 0; i < nRows; ++i) {
        if (!aName[i].IsMouseIntersect() || aName[i].GetWindowTextLengthA() == 0) continue;
        // The text is stored in the caller's string before its pointer is handed over, so the
        // pointer stays usable after this function returns, until the string is next changed.
        strName = aName[i].GetWindowTextString();
        PostCmdName(837, strName.c_str());
    }
}

// Rows without a name are passed over, so a click in the unused part of a short last page counts
// as no row.
int CDlgTutorPanel::HitTestRow() const {
    for (int i = 0; i < ROWS; ++i) {
        char szName[64];
        m_staName[i].GetWindowTextA(szName, sizeof szName);
        if (m_staName[i].IsMouseIntersect() && szName[0] != '\0') return i;
    }
    return -1;
}

void CDlgTutorPanel::OnLButtonDown(UINT nFlags, POINT pt) {
    CKvDialog::OnLButtonDown(nFlags, pt);
    PostAltClickedNames(m_staName, ROWS, m_strName);
}

// PreTranslateMessage calls this only with a valid row whose state is -1.
void CDlgTutorPanel::OnRowDoubleClick(int nRow) {
    if (m_pFellowCard) m_pFellowCard->ShowWindow(SW_HIDE);
    SafeStrCopy(g_szTutorLeaveMsgName, sizeof g_szTutorLeaveMsgName, m_aRow[nRow].strName.c_str());
    // If messages are held under this name, command 86 carries it in a data packet; if there are
    // none, command 796 carries it directly. The second way uses the member string, which outlives
    // this call.
    if (GetLeaveMsgManager()->GetAmountByName(g_szTutorLeaveMsgName) > 0) {
        CMyData data;
        data["0_MY_DATA_STR_INDEX"].SetString(g_szTutorLeaveMsgName);
        PostCmdData(86, data);
    } else {
        m_strName = g_szTutorLeaveMsgName;
        PostCmdName(796, m_strName.c_str());
    }
}

// Looks at mouse messages before normal handling and passes every one on to the base class, so the
// controls still receive their clicks.
BOOL CDlgTutorPanel::PreTranslateMessage(MSG* pMsg) {
    if (!pMsg) return CKvDialog::PreTranslateMessage(pMsg);
    ITutor* pTutor = GetTutor();
    if (pMsg->message == WM_LBUTTONDOWN) {
        for (int i = 0; i < ROWS; ++i) {
            // Hidden view buttons are skipped, since the cursor may well be over the place of one.
            // The loop stops at the first hit, but the same click still goes on to the row test
            // below.
            if (!m_btnView[i].IsWindowVisible() || !m_btnView[i].IsMouseIntersect() || !m_pFellowCard) continue;
            m_pFellowCard->ShowWindow(SW_SHOW);
            m_pFellowCard->ShowPlayer(m_aRow[i].strName.c_str(), m_nMode);
            break;
        }
        const int nRow = HitTestRow();
        if (nRow >= 0) {
            SelectRow(nRow);
            const TutorRow& row = m_aRow[nRow];
            if (row.nState == 1 && m_nMode == PAGE_MODE) {
                // Looked up again because the row's state was copied when the page was filled; the
                // fellow may have left or gone offline since. The card opens only if the present
                // record is online too.
                const CRoleListInfo* pFellow = pTutor->FindSectMemberByName(row.strName.c_str());
                if (pFellow && pFellow->IsOnline() && m_pFellowCard) {
                    m_pFellowCard->ShowWindow(SW_SHOW);
                    m_pFellowCard->ShowPlayer(pFellow->szName, m_nMode);
                }
            } else if (row.nState == -1) {
                if (m_pFellowCard) m_pFellowCard->ShowWindow(SW_HIDE);
                // An offline fellow has no card to open. If the name is still known, a chat line
                // is written with it.
                if (const CRoleListInfo* pMember = pTutor->GetMemberByName(row.strName.c_str())) {
                    char szText[256];
                    if (FormatGameText(szText, sizeof szText, GameText(230125), {pMember->szName}))
                        TutorChatLine(szText);
                }
            }
        }
    } else if (pMsg->message == WM_LBUTTONUP && m_imgTutorFrame.IsMouseIntersect()) {
        // The tutor's card takes the place of a fellow's card, and only for an online tutor; an
        // offline one gives a refusal. Without a tutor the click on the frame does nothing.
        if (const CRoleListInfo* pInfo = pTutor->GetKind4Member()) {
            if (!pInfo->IsOnline()) {
                RelationRefusal(161079);
            } else {
                if (m_pFellowCard) m_pFellowCard->ShowWindow(SW_HIDE);
                if (m_pTutorCard) {
                    m_pTutorCard->ShowWindow(SW_SHOW);
                    m_pTutorCard->ShowPlayer(pInfo->szName);
                }
                g_objHero.SendNumber(pInfo->idRole, 0);
            }
        }
    } else if (pMsg->message == WM_LBUTTONDBLCLK) {
        // Windows sends an ordinary button-down before the double-click, so the row has normally
        // been selected by now.
        const int nRow = HitTestRow();
        if (nRow >= 0 && m_aRow[nRow].nState == -1) OnRowDoubleClick(nRow);
    }
    return CKvDialog::PreTranslateMessage(pMsg);
}

LRESULT CDlgTutorPanel::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SHOWWINDOW) {
        if (wParam != 0) {
            BringWindowToTop();
            // The marks are reset at each show because another tab may have been checked when the
            // user left for that page.
            for (CKvCheck* pChk : {&m_chkOwn, &m_chkFriends, &m_chkEnemies, &m_chkSect, &m_chkPartners, &m_chkContacts})
                pChk->SetChecked(0);
            m_chkOwn.SetChecked(1);
            Refresh();
        } else {
            if (m_pFellowCard) m_pFellowCard->ShowWindow(SW_HIDE);
            if (m_pTutorCard) m_pTutorCard->ShowWindow(SW_HIDE);
            // Dropping the mode makes the next show set the background afresh.
            SetMode(-1);
        }
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}
