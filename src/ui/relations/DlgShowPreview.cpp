/*
 * Plays a queue of short character scenes in a small window: a figure fades in, acts, speaks in a
 * bubble and fades out. ShowPreview turns a data tree into a queue entry and starts playback if
 * none is running; PlayFront loads an entry into the figure. Show draws the figure and the bubble
 * and then calls Animate, which moves the scene one step on, so playback advances only while the
 * window is visible and drawn.
 */
#include "ui/relations/DlgShowPreview.h"

#include "base/BaseFunc.h"
#include "platform/ui/Messages.h"
#include "ui/relations/RelationCardFields.h"
#include "views/ComeGoTable.h"

namespace {

// An integer key of the tree; 0 when missing or not an integer.
int IntKey(const CMyData& data, const char* pszKey) {
    const auto it = data.GetChildren().find(CMyString(pszKey));
    return it != data.GetChildren().end() && it->second && it->second->GetType() == CMyData::TYPE_INT
               ? it->second->GetInt()
               : 0;
}

// The text counterpart of IntKey: a missing key or one of another type gives an empty string.
std::string TextKey(const CMyData& data, const char* pszKey) {
    const auto it = data.GetChildren().find(CMyString(pszKey));
    return it != data.GetChildren().end() && it->second && it->second->GetType() == CMyData::TYPE_STRING
               ? std::string(it->second->GetString().c_str())
               : std::string();
}

}  // namespace

void CDlgShowPreview::PreSetParam() {
    CKvDialog::PreSetParam();
    m_imgEffect.SetIconStyle(nullptr, 2, 0, nullptr);
}

void CDlgShowPreview::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_EFFECT, m_imgEffect);
    DDX_Control(pDX, IDC_ROLE, m_staRole);
    DDX_Control(pDX, IDC_BUBBLE, m_staBubble);
    DDX_Control(pDX, IDC_NAME, m_staName);
}

BOOL CDlgShowPreview::OnInitDialog() {
    CKvDialog::OnInitDialog();
    AddCtrl(&m_imgEffect, TRUE);
    AddTextCtrl(*this, m_staName);
    return TRUE;
}

void CDlgShowPreview::ShowPreview(CMyData& data) {
    // An entry with neither a look nor an armor has no figure to show, so it is dropped before it
    // can open the window.
    if (IntKey(data, "LookFace") == 0 && IntKey(data, "ArmorType") == 0) return;
    // When the queue is full the new entry is dropped, but the window is still shown and playback
    // still started.
    if (static_cast<int>(m_queShow.size()) < MAX_QUEUED) {
        ShowEntry entry;
        entry.idAction = static_cast<DWORD>(IntKey(data, "Action"));
        entry.idEffect = static_cast<DWORD>(IntKey(data, "Effect"));
        entry.nLookFace = IntKey(data, "LookFace");
        entry.nHair = IntKey(data, "Hair");
        entry.nArmorType = IntKey(data, "ArmorType");
        entry.nSuit = IntKey(data, "DefaultSuit");
        entry.strWords = TextKey(data, "HelloWords");
        entry.strName = TextKey(data, "FriendName");
        m_queShow.push_back(entry);
    }
    if (!IsWindowVisible()) ShowWindow(SW_SHOW);
    StartNext();
}

BOOL CDlgShowPreview::StartNext() {
    // A running scene isn't cut short; new entries wait for Animate to reach them.
    if (m_bPlaying) return m_bPlaying;
    if (m_queShow.empty()) return m_bPlaying;
    return PlayFront();
}

// Moves on at the end of a scene. m_bPlaying is still TRUE then, so StartNext would do nothing and
// PlayFront is called directly.
BOOL CDlgShowPreview::PlayNextOrStop() {
    if (m_queShow.empty()) {
        m_bPlaying = FALSE;
        return FALSE;
    }
    return PlayFront();
}

BOOL CDlgShowPreview::PlayFront() {
    // Needs a queue that isn't empty, which both callers check. The entry is copied before the pop
    // because Animate still reads its words later.
    m_cur = m_queShow.front();
    m_queShow.pop_front();
    m_objDummy.SetAppearance(m_cur.nLookFace, m_cur.nHair, static_cast<DWORD>(m_cur.nArmorType), 0, 0);
    // The default suit is worn only when the entry names no armor.
    if (m_cur.nArmorType == 0) m_objDummy.SetCoat(static_cast<DWORD>(m_cur.nSuit));
    // Starts invisible, as the fade-in counts up from 0.
    m_objDummy.SetAlpha(0);
    m_staName.SetWindowTextA(m_cur.strName.c_str());
    const CSpecialComeGoTable& table = *GetSpecialComeGoTable();
    // An action's third value is the motion it plays, an effect's second text its 3D effect.
    if (const ComeGoAction* pAction = table.FindAction(m_cur.idAction))
        m_objDummy.SetAction(static_cast<int>(pAction->dwValue3), 0);
    if (const ComeGoEffect* pEffect = table.FindEffect(m_cur.idEffect)) {
        char szEffect[256];
        SafeStrCopy(szEffect, sizeof szEffect, pEffect->strText.c_str());
        AddWindowEffect(&m_imgEffect, szEffect, 0, false);
    }
    m_nPhase = PHASE_FADE_IN;
    m_bPlaying = TRUE;
    return TRUE;
}

BOOL CDlgShowPreview::Show() {
    const BOOL bShown = CKvDialog::Show();
    if (!IsWindowVisible()) return bShown;
    RECT rcRole{0, 0, 0, 0}, rcBubble{0, 0, 0, 0};
    m_staRole.GetWindowRect(&rcRole);
    m_staBubble.GetWindowRect(&rcBubble);
    m_objDummy.Show(rcRole.left, rcRole.top, 100, 0, 30, FALSE);
    m_objBubble.Show(rcBubble.left, rcBubble.top, 0, 0);
    Animate();
    return bShown;
}

// One step per drawn frame: fade in, wait for the motion to end, speak until the bubble closes,
// fade out.
void CDlgShowPreview::Animate() {
    if (!m_bPlaying) return;
    const int nAlpha = m_objDummy.GetAlpha();
    switch (m_nPhase) {
        case PHASE_FADE_IN:
            if (nAlpha != 255) {
                m_objDummy.SetAlpha(nAlpha + FADE_STEP);
                return;
            }
            // At full alpha the words still wait until the motion has ended.
            if (!m_objDummy.IsActionEnded()) return;
            if (!m_objBubble.IsShowing()) m_objBubble.SetText(m_cur.strWords.c_str(), WORDS_MS, 1.0f);
            m_nPhase = PHASE_SPEAK;
            return;
        case PHASE_SPEAK:
            // The bubble's own running time, WORDS_MS, sets the length of this phase.
            if (!m_objBubble.IsShowing()) m_nPhase = PHASE_FADE_OUT;
            return;
        default:
            if (nAlpha != 0) {
                m_objDummy.SetAlpha(nAlpha - FADE_STEP);
                return;
            }
            // Once the figure is gone the next entry is loaded at once; the window hides only when
            // the queue is empty.
            if (!PlayNextOrStop()) ShowWindow(SW_HIDE);
            return;
    }
}
