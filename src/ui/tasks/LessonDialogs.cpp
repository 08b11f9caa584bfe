/*
 * Lesson windows built from tables: each constructor hands the base class its template, its text
 * controls with their text ids, and two lists of buttons. The base class creates one control
 * object per entry, binds it, registers its click handler and adds it to the window. A click on a
 * hiding button runs OnHidingButton and then hides the window, while the other buttons get an
 * empty handler. Derived classes add only what differs, such as a command posted on showing, a
 * picture, an event on closing or a choice of pages.
 */
#include "ui/tasks/LessonDialogs.h"

#include <utility>

#include "base/GameTextFormat.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "platform/ui/Messages.h"
#include "ui/tasks/BeginnerTaskManager.h"

namespace {

constexpr DWORD kCmdLessonShown = 823;
// A control bound without a text of its own.
constexpr DWORD kNoText = 0;

}  // namespace

// The control objects are made here, before DoDataExchange binds them, and their number stays
// fixed. m_vecStatic runs parallel to m_vecText; m_vecButton holds the hiding buttons first, then
// the others.
CDlgLessonBase::CDlgLessonBase(int nTemplateId, std::vector<TextEntry> texts, std::vector<int> hidingButtons,
                               std::vector<int> otherButtons)
    : CKvDialog(nTemplateId), m_vecText(std::move(texts)), m_vecHiding(std::move(hidingButtons)),
      m_vecOther(std::move(otherButtons)) {
    // The loops count the members because the parameters have already been moved from.
    for (size_t i = 0; i < m_vecText.size(); ++i) m_vecStatic.push_back(std::make_unique<CKvStatic>());
    for (size_t i = 0; i < m_vecHiding.size() + m_vecOther.size(); ++i) m_vecButton.push_back(std::make_unique<CKvButton>());
}

CKvStatic* CDlgLessonBase::GetText(int idCtrl) {
    for (size_t i = 0; i < m_vecText.size(); ++i)
        if (m_vecText[i].idCtrl == idCtrl) return m_vecStatic[i].get();
    return nullptr;
}

// Turns a control id into a place in m_vecButton. With hiding buttons {5351, 5352, 1180} and the
// other button {1113}, id 1180 is at index 2 and 1113 at 3 + 0 = 3.
CKvButton* CDlgLessonBase::GetButton(int idCtrl) {
    for (size_t i = 0; i < m_vecHiding.size(); ++i)
        if (m_vecHiding[i] == idCtrl) return m_vecButton[i].get();
    for (size_t i = 0; i < m_vecOther.size(); ++i)
        if (m_vecOther[i] == idCtrl) return m_vecButton[m_vecHiding.size() + i].get();
    return nullptr;
}

void CDlgLessonBase::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    for (size_t i = 0; i < m_vecText.size(); ++i) DDX_Control(pDX, m_vecText[i].idCtrl, *m_vecStatic[i]);
    // GetButton finds every id here, since it searches the same two lists.
    for (int id : m_vecHiding) DDX_Control(pDX, id, *GetButton(id));
    for (int id : m_vecOther) DDX_Control(pDX, id, *GetButton(id));
}

void CDlgLessonBase::MessageMap() {
    CKvDialog::MessageMap();
    // The id is captured by value because the handler outlives the loop. OnHidingButton runs while
    // the window is not yet hidden by this click.
    for (int id : m_vecHiding)
        PushMsgMap(WM_COMMAND, static_cast<UINT>(id), [this, id] {
            OnHidingButton(id);
            ShowWindow(SW_HIDE);
        });
    // These answer through the beginner task manager's button report only.
    for (int id : m_vecOther) PushMsgMap(WM_COMMAND, static_cast<UINT>(id), [] {});
}

BOOL CDlgLessonBase::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (size_t i = 0; i < m_vecText.size(); ++i) {
        AddCtrl(m_vecStatic[i].get(), TRUE);
        // An entry with kNoText is still bound and added, but its text is left alone.
        if (m_vecText[i].idText != kNoText) m_vecStatic[i]->SetWindowTextA(GameText(m_vecText[i].idText));
    }
    for (auto& pButton : m_vecButton) AddCtrl(pButton.get(), TRUE);
    return TRUE;
}

// --- the lessons -----------------------------------------------------------------------

CDlgActiveSkillIntro::CDlgActiveSkillIntro() : CDlgLessonBase(IDD, {{5294, 290199}}, {5295, 5296}, {}) {}

CDlgActiveSkillLearned::CDlgActiveSkillLearned() : CDlgLessonBase(IDD, {{5298, 290206}}, {5297}, {}) {}

void CDlgActiveSkillLearned::OnShowWindow(BOOL bShow) {
    CDlgLessonBase::OnShowWindow(bShow);
    // Hiding also arrives here, with bShow FALSE, and posts nothing.
    if (bShow) PostCmd(kCmdLessonShown, 0);
}

CDlgSpiritSkillIntro::CDlgSpiritSkillIntro() : CDlgLessonBase(IDD, {{5350, 290246}}, {5351, 5352, 1180}, {1113}) {}

CDlgLessonCongrats::CDlgLessonCongrats() : CDlgLessonBase(IDD, {{5353, 290247}}, {1180}, {1113}) {}

void CDlgLessonCongrats::OnShowWindow(BOOL bShow) {
    CDlgLessonBase::OnShowWindow(bShow);
    if (bShow) PostCmd(kCmdLessonShown, 0);
}

CDlgLessonIntro::CDlgLessonIntro() : CDlgLessonBase(IDD, {{5684, 290487}}, {}, {1194}) {}

CDlgSpiritBasicLesson::CDlgSpiritBasicLesson()
    : CDlgLessonBase(IDD, {{3237, 240244}, {1457, kNoText}}, {}, {1623, 1180}) {}

void CDlgSpiritBasicLesson::DoDataExchange(CDataExchange* pDX) {
    CDlgLessonBase::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_PICTURE, m_imgPicture);
}

BOOL CDlgSpiritBasicLesson::OnInitDialog() {
    CDlgLessonBase::OnInitDialog();
    AddCtrl(&m_imgPicture, TRUE);
    return TRUE;
}

CDlgSpiritListLesson::CDlgSpiritListLesson() : CDlgSpiritListLesson(IDD, 240245) {}

// Shared by both lessons, which differ only in the template and the text of control 3237.
CDlgSpiritListLesson::CDlgSpiritListLesson(int nTemplateId, DWORD idText)
    : CDlgLessonBase(nTemplateId, {{3237, idText}, {1457, kNoText}}, {}, {1114, 1258}) {}

CDlgSpiritHatchLesson::CDlgSpiritHatchLesson() : CDlgSpiritListLesson(IDD, 290459) {}

CDlgLessonDone::CDlgLessonDone()
    : CDlgLessonBase(IDD, {{1457, 290482}, {5682, 290483}, {5683, 290484}, {5685, 290500}}, {5684, IDC_CLOSE}, {}) {}

// Button 5684 also hides the window but reports no event.
void CDlgLessonDone::OnHidingButton(int idCtrl) {
    if (idCtrl == IDC_CLOSE) GetBeginnerTaskManager().OnKindEvent(KIND_EVENT);
}

CDlgSpiritTipLesson::CDlgSpiritTipLesson() : CDlgLessonBase(IDD, {{2302, 310265}}, {3290}, {}) {}

CDlgSpiritReviveTip::CDlgSpiritReviveTip() : CDlgLessonBase(IDD, {{2302, 310191}, {1457, 310192}}, {}, {1180}) {}

CDlgSpiritTransformLesson::CDlgSpiritTransformLesson()
    : CDlgLessonBase(IDD, {{IDC_TEXT, kNoText}, {3591, kNoText}, {3593, kNoText}, {1457, kNoText}},
                     {1623, 3586, 3592, 3290}, {}) {}

// Each showing goes back to the start page, so a page chosen before the window is shown does not
// last.
void CDlgSpiritTransformLesson::OnShowWindow(BOOL bShow) {
    CDlgLessonBase::OnShowWindow(bShow);
    if (bShow) SetPage(0);
}

// Hides the controls of all pages, then shows those of the chosen one, so pages can follow in any
// order. IDC_TEXT is on every page and only changes its text.
void CDlgSpiritTransformLesson::SetPage(int nPage) {
    m_nPage = nPage;
    for (int id : {3290, 3591, 3592, 1457, 3586, 1623, 3593})
        if (CJxCtrl* pCtrl = GetCtrl(id)) pCtrl->ShowWindow(SW_HIDE);
    const auto show = [this](std::initializer_list<int> ids) {
        for (int id : ids)
            if (CJxCtrl* pCtrl = GetCtrl(id)) pCtrl->ShowWindow(SW_SHOW);
    };
    CKvStatic* pText = GetText(IDC_TEXT);
    if (!pText) return;
    if (nPage == 1) {
        show({3591, 3592});
        pText->SetWindowTextA(GameText(240242));
    } else if (nPage == 2) {
        show({3593, 3290});
        // The name is looked up once, here, so m_idItem must be set before page 2 is chosen. If
        // the hero has no such item, the text is formatted with an empty name.
        const CItem* pItem = g_objHero.FindItem(m_idItem, false);
        char szText[1024] = "";
        FormatGameText(szText, sizeof szText, GameText(240243), {pItem ? pItem->GetName() : ""});
        pText->SetWindowTextA(szText);
    } else {
        show({1457, 3586, 1623});
        pText->SetWindowTextA(GameText(240241));
    }
}
