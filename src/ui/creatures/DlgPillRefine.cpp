/*
 * Shows up to five distillates with a countdown each, and a separate row of marks for the items
 * being distilled. Rebuild decides which controls are visible and which icon each holds; it runs
 * when the window is shown and on event 12. Between rebuilds Show only renews the countdown texts.
 * Presses and hover tips use the same index into the distillate list as Rebuild, so a change of
 * that list needs a rebuild before pictures and items match again.
 */
#include "ui/creatures/DlgPillRefine.h"

#include <algorithm>
#include <string>

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "chat/NormalMsgBox.h"
#include "items/Distil.h"
#include "items/Item.h"
#include "platform/ui/Messages.h"
#include "ui/tasks/BeginnerTaskManager.h"

namespace pill_refine {

// Three parallel tables: entry i of each belongs to strip place i. The ids have gaps (3583, then
// 3587), so they cannot be computed from a first id.
constexpr int kImageIds[CDlgPillRefine::ENTRIES] = {3583, 3587, 3588, 3589, 3590};
constexpr int kTextIds[CDlgPillRefine::ENTRIES] = {2302, 2343, 2344, 2345, 2346};
constexpr int kMarkIds[CDlgPillRefine::ENTRIES] = {2307, 2308, 2309, 2310, 2311};
constexpr DWORD kCmdFeed = 3744;
constexpr DWORD kTextTime = 240264, kTextTip = 240265;
constexpr DWORD kTutorialTask = 21;

// The entries shown: the demon pills of the main package, at most five.
int ShownEntries() { return std::min(GetDistil()->CountDistillates(), static_cast<int>(CDlgPillRefine::ENTRIES)); }

// Splits the seconds into minutes and seconds: 125 becomes 2 and 5.
void SetTime(CKvStatic& text, int nSeconds) {
    char szText[64] = "";
    FormatGameText(szText, sizeof szText, GameText(kTextTime), {nSeconds / 60, nSeconds % 60});
    text.SetWindowTextA(szText);
}

}  // namespace pill_refine

namespace pr = pill_refine;

// Registers for the one event that OnEvent answers with a rebuild.
CDlgPillRefine::CDlgPillRefine() : CKvDialog(IDD) { RegisterEvent(EVENT_REBUILD); }

void CDlgPillRefine::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    for (int i = 0; i < ENTRIES; ++i) {
        DDX_Control(pDX, pr::kImageIds[i], m_imgPill[i]);
        DDX_Control(pDX, pr::kTextIds[i], m_staTime[i]);
        DDX_Control(pDX, pr::kMarkIds[i], m_imgMark[i]);
    }
}

void CDlgPillRefine::PreSetParam() {
    CKvDialog::PreSetParam();
    for (CKvImage& image : m_imgPill) image.SetIconStyle(nullptr, 1, -1, nullptr);
}

BOOL CDlgPillRefine::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (int i = 0; i < ENTRIES; ++i) {
        AddCtrl(&m_imgPill[i], 1);
        AddCtrl(&m_staTime[i], 1);
        AddCtrl(&m_imgMark[i], 1);
    }
    return TRUE;
}

LRESULT CDlgPillRefine::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // Showing the strip refreshes it at once, since the list may have changed while it was hidden;
    // hiding it ends the tutorial task tied to it.
    if (message == WM_SHOWWINDOW) {
        if (wParam)
            OnEvent(EVENT_REBUILD);
        else
            GetBeginnerTaskManager().AbortTaskById(pr::kTutorialTask, TRUE);
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}

BOOL CDlgPillRefine::OnEvent(int nEvent) {
    const BOOL bHandled = CKvDialog::OnEvent(nEvent);
    if (nEvent == EVENT_REBUILD) Rebuild();
    return bHandled;
}

// Runs in two independent passes. The first fills the pictures and times, the second the marks,
// whose number comes from another count; mark i therefore says nothing about pill i.
void CDlgPillRefine::Rebuild() {
    CDistil* pDistil = GetDistil();
    const int n = pr::ShownEntries();
    for (int i = 0; i < ENTRIES; ++i) {
        if (i >= n) {
            m_imgPill[i].ShowWindow(SW_HIDE);
            m_staTime[i].ShowWindow(SW_HIDE);
            continue;
        }
        m_imgPill[i].ShowWindow(SW_SHOW);
        m_staTime[i].ShowWindow(SW_SHOW);
        const CItem* pPill = pDistil->GetDistillate(i);
        if (!pPill) continue;
        m_imgPill[i].SetIcon(nullptr, pPill->GetID(), 0, 1, 0);
        // A pill whose time is up still takes its place in the list, so its picture and text are
        // hidden again and the later entries do not move up.
        const int nSeconds = pPill->GetSecondsLeft();
        if (nSeconds > 0) {
            pr::SetTime(m_staTime[i], nSeconds);
        } else {
            m_imgPill[i].ShowWindow(SW_HIDE);
            m_staTime[i].ShowWindow(SW_HIDE);
        }
    }
    const int m = std::min(pDistil->CountDistilling(), static_cast<int>(ENTRIES));
    for (int i = 0; i < ENTRIES; ++i) {
        if (i < m) {
            m_imgMark[i].ShowWindow(SW_SHOW);
            // Taken off before it is put on, so a mark that was already showing starts its effect
            // afresh.
            m_imgMark[i].DeleteFgEffect("bsteat_sme");
            m_imgMark[i].AddFgEffect("bsteat_sme", FALSE, TRUE);
        } else {
            m_imgMark[i].ShowWindow(SW_HIDE);
            m_imgMark[i].DeleteFgEffect(nullptr);
        }
    }
}

// Changes texts only. Hiding an entry is left to Rebuild.
void CDlgPillRefine::UpdateTimes() {
    CDistil* pDistil = GetDistil();
    const int n = pr::ShownEntries();
    for (int i = 0; i < n; ++i) {
        const CItem* pPill = pDistil->GetDistillate(i);
        if (!pPill) continue;
        // A time that ran out keeps its last value until the next rebuild.
        if (const int nSeconds = pPill->GetSecondsLeft(); nSeconds > 0) pr::SetTime(m_staTime[i], nSeconds);
    }
}

BOOL CDlgPillRefine::Show() {
    // Goes straight to CJxDialog, past the Show of CKvDialog.
    CJxDialog::Show();
    if (IsWindowVisible()) UpdateTimes();
    return TRUE;
}

BOOL CDlgPillRefine::PreTranslateMessage(MSG* pMsg) {
    if (pMsg && pMsg->message == WM_LBUTTONDOWN && IsWindowVisible() && GetDistil()->HasDistillate()) {
        for (int i = 0; i < ENTRIES; ++i) {
            // Hidden pictures are passed over, so an entry that Rebuild hid for its spent time
            // cannot be opened. At most one picture takes the press, and the press still reaches
            // the base class.
            if (!m_imgPill[i].IsWindowVisible() || !IsCursorInWindow(&m_imgPill[i])) continue;
            if (const CItem* pPill = GetDistil()->GetDistillate(i)) PostCmd(pr::kCmdFeed, pPill->GetID());
            break;
        }
    }
    return CKvDialog::PreTranslateMessage(pMsg);
}

// Puts the tip at the top left corner of the picture under the cursor, and stops at the first
// entry that qualifies.
void CDlgPillRefine::ShowFlyTip() {
    CKvDialog::ShowFlyTip();
    if (!IsWindowVisible()) return;
    const int n = pr::ShownEntries();
    for (int i = 0; i < n; ++i) {
        if (!m_imgPill[i].IsWindowVisible() || !IsCursorInWindow(&m_imgPill[i])) continue;
        const CItem* pPill = GetDistil()->GetDistillate(i);
        if (!pPill || !pPill->IsDistillate()) continue;
        const char* pszTip = GameText(pr::kTextTip);
        RECT rc;
        m_imgPill[i].GetWindowRect(&rc);
        ShowNormalMsgBox(pszTip, rc.left, rc.top, static_cast<int>(std::char_traits<char>::length(pszTip)), 0xFFFFFFFF, 0);
        return;
    }
}
