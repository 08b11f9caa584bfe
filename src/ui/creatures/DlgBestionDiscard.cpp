/*
 * Drives two confirm dialogs for giving up a bestion, which share one base that fills the card,
 * turns the figure and reads the mouse. An owner opens a dialog with a package index; `Fill` keeps
 * that index, and `Show` and the OK handlers look the creature up through it again. Nothing is
 * removed here: the answer leaves as a `PostCmd` code and the window hides. The show message
 * blanks the texts, so the dialog has to be opened after that message has been handled, or the
 * card stays empty.
 */
#include "ui/creatures/DlgBestionDiscard.h"

#include <cstdio>
#include <initializer_list>

#include "base/GameTextFormat.h"
#include "gui/KvImage.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "platform/core/Clock.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/ui/Input.h"
#include "platform/ui/Messages.h"
#include "ui/creatures/BestionValues.h"

namespace bestion_discard {

constexpr int kBestions = 1;
// Angle units per millisecond: holding a turn button for 250 ms turns the figure by 20.
constexpr float kTurnPerMs = 0.08f;
// The values fill `BestionDiscardIds` by position, so 2182 becomes `right` and 2175 `left`.
// Reordering the struct's fields would still compile but bind controls to the wrong ids in both
// tables.
constexpr BestionDiscardIds kPlainIds = {2173, 2183, 2184, 2182, 2175, 2174, 2176,
                                         2177, 2178, 2180, 2181, 2185, 2043, 2044};
constexpr BestionDiscardIds kStarIds = {2281, 2283, 2282, 2293, 2294, 2292, 2284,
                                        2285, 2286, 2288, 2289, 2287, 2291, 2290};

}  // namespace bestion_discard

namespace bd = bestion_discard;

// Gives null when the index holds no creature, so callers test the result before use.
CItem* CDlgBestionDiscardBase::GetBestion() const { return g_objHero.GetPackageItem(m_nIndex, bd::kBestions); }

void CDlgBestionDiscardBase::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, m_ids.background, m_imgBackground);
    DDX_Control(pDX, m_ids.type, m_imgType);
    DDX_Control(pDX, m_ids.model, m_staModel);
    DDX_Control(pDX, m_ids.right, m_btnRight);
    DDX_Control(pDX, m_ids.left, m_btnLeft);
    DDX_Control(pDX, m_ids.modelName, m_staModelName);
    DDX_Control(pDX, m_ids.name, m_staName);
    DDX_Control(pDX, m_ids.identity, m_staIdentity);
    DDX_Control(pDX, m_ids.level, m_staLevel);
    DDX_Control(pDX, m_ids.quality, m_staQuality);
    DDX_Control(pDX, m_ids.race, m_staRace);
    DDX_Control(pDX, m_ids.intimacy, m_imgIntimacy);
    DDX_Control(pDX, m_ids.ok, m_btnOk);
    DDX_Control(pDX, m_ids.cancel, m_btnCancel);
}

void CDlgBestionDiscardBase::MessageMap() {
    CKvDialog::MessageMap();
    // The handlers are virtual, so this one binding reaches the derived dialog's own answer.
    PushMsgMap(WM_COMMAND, static_cast<UINT>(m_ids.ok), [this] { OnBtnOk(); });
    PushMsgMap(WM_COMMAND, static_cast<UINT>(m_ids.cancel), [this] { OnBtnCancel(); });
}

BOOL CDlgBestionDiscardBase::OnInitDialog() {
    CKvDialog::OnInitDialog();
    // The list type is spelled out because the pointers are of different control classes and could
    // not be deduced to one type.
    for (CJxCtrl* p : std::initializer_list<CJxCtrl*>{&m_imgBackground, &m_imgType, &m_staModel, &m_btnRight, &m_btnLeft,
                                                       &m_staModelName, &m_staName, &m_staIdentity, &m_staLevel,
                                                       &m_staQuality, &m_staRace, &m_imgIntimacy, &m_btnOk,
                                                       &m_btnCancel})
        AddCtrl(p, 1);
    m_imgType.SetIconStyle("PetStyle01", 2, -1, nullptr);
    m_imgBackground.SetIconStyle("PetDropBG", 2, -1, nullptr);
    m_imgIntimacy.SetIconStyle("", 2, -1, nullptr);
    return TRUE;
}

LRESULT CDlgBestionDiscardBase::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SHOWWINDOW && wParam) {
        m_fAngle = 0.0f;
        // Restarting the clock here keeps the time spent hidden out of the first turn step.
        m_dwLastTime = timeGetTime();
        m_role.ResetLook();
        for (CKvStatic* p : {&m_staModelName, &m_staName, &m_staIdentity, &m_staLevel, &m_staQuality, &m_staRace})
            p->SetWindowTextA("");
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}

// An empty index returns FALSE before anything changes, so the previous index and texts stay. The
// affinity counts from 1 and the picture's frames from 0: affinity 3 shows frame 2, while 0 or
// less falls back to frame 0.
BOOL CDlgBestionDiscardBase::Fill(int nIndex) {
    const CItem* pItem = g_objHero.GetPackageItem(nIndex, bd::kBestions);
    if (!pItem) return FALSE;
    m_nIndex = nIndex;
    m_staName.SetWindowTextA(pItem->GetName());
    m_staModelName.SetWindowTextA(pItem->GetName());
    // The type picture is the bestion's affinity.
    m_imgType.SetFrame(bestion::Affinity(*pItem) > 0 ? bestion::Affinity(*pItem) - 1 : 0);
    char szText[64] = "";
    bestion::IdentityText(*pItem, szText, sizeof szText);
    m_staIdentity.SetWindowTextA(szText);
    std::snprintf(szText, sizeof szText, "%d", bestion::Level(*pItem));
    m_staLevel.SetWindowTextA(szText);
    m_staQuality.SetWindowTextA(pItem->GetStarText());
    m_staRace.SetWindowTextA(pItem->GetTypeName());
    m_imgIntimacy.SetIconStyle("Mood", 2, -1, nullptr);
    m_imgIntimacy.SetFrame(bestion::MoodFrame(bestion::Intimacy(*pItem)));
    return TRUE;
}

void CDlgBestionDiscardBase::PostDiscard(const CItem& item) {
    if (item.TestPetBits(8))
        PostCmd(369, 0);
    else
        PostCmd(159, 0);
}

BOOL CDlgBestionDiscardBase::Show() {
    CKvDialog::Show();
    const CItem* pItem = IsWindowVisible() ? GetBestion() : nullptr;
    if (!pItem) return TRUE;
    const DWORD dwNow = timeGetTime();
    if (GetKeyState(VK_LBUTTON) < 0) {
        // Scaling by elapsed time makes the turning speed independent of the frame rate. The
        // unsigned subtraction stays right when the millisecond counter wraps to 0. A 16 ms frame
        // adds 1.28, which is why the angle is kept as a float and cut to an integer only for
        // drawing.
        const float fDelta = bd::kTurnPerMs * static_cast<float>(dwNow - m_dwLastTime);
        if (IsCursorInWindow(&m_btnLeft)) m_fAngle -= fDelta;
        if (IsCursorInWindow(&m_btnRight)) m_fAngle += fDelta;
    }
    // Updated even while no button is held; otherwise a press would turn the figure by all the
    // time since the last one.
    m_dwLastTime = dwNow;
    RECT rc;
    m_staModel.GetWindowRect(&rc);
    // The look number is the last five digits of the type id: 1234567 would give 34567.
    m_role.SetPetLook(DSimpleRole{static_cast<int>(pItem->GetTypeID() % 100000), rc.left, rc.top,
                                  static_cast<int>(m_fAngle), 0, 0, 1.0f});
    if (IsCursorInWindow(&m_imgIntimacy)) {
        RECT rcMood;
        m_imgIntimacy.GetWindowRect(&rcMood);
        char szText[16] = "";
        std::snprintf(szText, sizeof szText, "%d", bestion::Intimacy(*pItem));
        CMyBitmap::ShowString(rcMood.left + 32, rcMood.top + 4, 0xFFFFFF, szText);
    }
    return TRUE;
}

CDlgBestionDiscard::CDlgBestionDiscard() : CDlgBestionDiscardBase(IDD, bd::kPlainIds) {}

void CDlgBestionDiscard::OnBtnOk() {
    if (const CItem* pItem = GetBestion()) {
        // A star bestion gets neither discard code from this dialog, only 158 with -2.
        if (pItem->IsStarBestion())
            PostCmd(158, static_cast<DWORD>(-2));
        else
            PostDiscard(*pItem);
    }
    ShowWindow(SW_HIDE);
}

CDlgStarBestionDiscard::CDlgStarBestionDiscard() : CDlgBestionDiscardBase(IDD, bd::kStarIds) {}

void CDlgStarBestionDiscard::DoDataExchange(CDataExchange* pDX) {
    CDlgBestionDiscardBase::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_NOTE1, m_staNote1);
    DDX_Control(pDX, IDC_NOTE2, m_staNote2);
}

BOOL CDlgStarBestionDiscard::OnInitDialog() {
    CDlgBestionDiscardBase::OnInitDialog();
    AddCtrl(&m_staNote1, 1);
    AddCtrl(&m_staNote2, 1);
    m_staNote1.SetWindowTextA(GameText(141920));
    m_staNote2.SetWindowTextA(GameText(141921));
    return TRUE;
}

void CDlgStarBestionDiscard::Open(int nIndex, int nMode) {
    // Tested before the mode and pictures change, so an empty index leaves the dialog as it was.
    if (!g_objHero.GetPackageItem(nIndex, bd::kBestions)) return;
    m_nMode = nMode;
    const bool bFusion = nMode == MODE_FUSION;
    m_imgBackground.SetIconStyle(bFusion ? "BGGolden" : "PetDropBG_Golden", 2, -1, nullptr);
    m_staNote1.ShowWindow(bFusion ? SW_SHOW : SW_HIDE);
    m_staNote2.ShowWindow(bFusion ? SW_SHOW : SW_HIDE);
    Fill(nIndex);
}

void CDlgStarBestionDiscard::OnBtnOk() {
    // Fusion is answered without looking the creature up: 254 carries -2 for OK and -1 for cancel.
    if (m_nMode == MODE_FUSION) {
        PostCmd(254, static_cast<DWORD>(-2));
    } else if (const CItem* pItem = GetBestion()) {
        PostDiscard(*pItem);
    }
    ShowWindow(SW_HIDE);
}

void CDlgStarBestionDiscard::OnBtnCancel() {
    // Only fusion reports a cancel; in discard mode the window just closes and no command is
    // posted.
    if (m_nMode == MODE_FUSION) PostCmd(254, static_cast<DWORD>(-1));
    ShowWindow(SW_HIDE);
}
