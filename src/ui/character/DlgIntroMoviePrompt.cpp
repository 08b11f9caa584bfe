/*
 * Asks at start-up whether to see the introduction and keeps one number in the setup file that
 * decides if it is asked again. Closing adds one to that number, while ticking the check
 * overwrites it with 2 and unticking with 0. Both ways write through WriteFlag, so the last one
 * used builds on or replaces what the other left.
 */
#include "ui/character/DlgIntroMoviePrompt.h"

#include <cstdio>

#include "base/GameTextFormat.h"
#include "platform/core/Profile.h"

namespace {

constexpr const char* kSetupFile = "ini/GameSetup.ini";
constexpr const char* kSection = "FlashShow";
constexpr const char* kKey = "StartUpFlashShowFlag";
constexpr DWORD kTextPrompt = 280001;
constexpr DWORD kTextNoMore = 280002;
// Any value above 1 keeps the prompt hidden at start-up.
constexpr int kNeverShow = 2;

void WriteFlag(int nValue) {
    char szValue[16];
    std::snprintf(szValue, sizeof(szValue), "%d", nValue);
    WritePrivateProfileStringA(kSection, kKey, szValue, kSetupFile);
}

}  // namespace

CDlgIntroMoviePrompt::CDlgIntroMoviePrompt(CJxBaseWindow* pParent) : CKvDialog(IDD, pParent) {}

void CDlgIntroMoviePrompt::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_PLAY, m_btnPlay);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
    DDX_Control(pDX, IDC_NO_MORE, m_chkNoMore);
    DDX_Control(pDX, IDC_TEXT, m_staText);
    DDX_Control(pDX, IDC_NO_MORE_TEXT, m_staNoMoreText);
}

void CDlgIntroMoviePrompt::MessageMap() {
    CKvDialog::MessageMap();
    // The play button starts nothing.
    PushMsgMap(WM_COMMAND, IDC_PLAY, [] {});
    PushMsgMap(WM_COMMAND, IDC_CLOSE, [this] { OnClose(); });
    PushMsgMap(WM_COMMAND, IDC_NO_MORE, [this] { OnNoMore(); });
}

BOOL CDlgIntroMoviePrompt::OnInitDialog() {
    CKvDialog::OnInitDialog();
    AddCtrl(&m_btnPlay);
    AddCtrl(&m_btnClose);
    AddCtrl(&m_chkNoMore);
    AddCtrl(&m_staText, FALSE);
    AddCtrl(&m_staNoMoreText, FALSE);
    // The check shows the flag, which starts off: ticking it is what turns the
    // prompt off for good.
    m_chkNoMore.SetChecked(m_bNoMore);
    m_staText.SetMutiLine(1);
    m_staText.SetWindowTextA(GameText(kTextPrompt));
    m_staNoMoreText.SetWindowTextA(GameText(kTextNoMore));
    return TRUE;
}

// The member, not the box, holds the state: it is flipped here and then put into the box, whatever
// the click did to the mark.
void CDlgIntroMoviePrompt::OnNoMore() {
    m_bNoMore = !m_bNoMore;
    m_chkNoMore.SetChecked(m_bNoMore);
    WriteFlag(m_bNoMore ? kNeverShow : 0);
}

void CDlgIntroMoviePrompt::OnClose() {
    // A missing key reads as 0, so the first close writes 1 and the second 2, which ends the
    // showings. With the check ticked the file holds 2 and closing makes it 3, still above 1;
    // after unticking, closing turns 0 into 1 and leaves one more showing.
    const int nShown = static_cast<int>(GetPrivateProfileIntA(kSection, kKey, 0, kSetupFile));
    WriteFlag(nShown + 1);
    ShowWindow(SW_HIDE);
}
