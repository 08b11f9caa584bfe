/*
 * Four lesson windows that draw turning or moving models over their controls. The constructors
 * create the preview objects, OnInitDialog adds the controls and, except on the guide page, reads
 * looks, sizes, speeds or times from numbers kept in the game texts. OnShowWindow resets the state
 * of a showing, and Show first lets the base dialog draw and then places each model by the
 * rectangle of a control. The helpers in model_lessons parse the number texts, test what lies
 * under the cursor and turn the previews. Timers change actions in the spirit-beast introduction
 * and restart the flight.
 */
#include "ui/tasks/ModelLessons.h"

#include <cstdlib>

#include "base/GameTextFormat.h"
#include "hero/Hero.h"
#include "items/ItemTypeData.h"
#include "platform/core/Clock.h"
#include "platform/core/Rand.h"
#include "platform/ui/Input.h"
#include "platform/ui/Messages.h"
#include "role/Dummy.h"
#include "role/SimpleRole.h"
#include "ui/character/PreviewTurn.h"
#include "ui/tasks/BeginnerTaskManager.h"

namespace model_lessons {

constexpr int kTilt = -35;
constexpr int kFlightDirection = 90;
// Bounds for the number lists of the data-set texts.
constexpr size_t kMaxLooks = 256;

void ShowIf(CJxBaseWindow& wnd, bool bShow) { wnd.ShowWindow(bShow ? SW_SHOW : SW_HIDE); }

// The decimal numbers of a text separated by spaces, at most `nMax`; reading
// stops at the first thing that is no number.
std::vector<long> TextNumbers(DWORD idText, size_t nMax) {
    // A text "12 34 x 5" gives {12, 34}: the x ends the reading and the 5 is not reached.
    std::vector<long> out;
    const char* p = GameText(idText);
    while (p && *p && out.size() < nMax) {
        char* pEnd = nullptr;
        const long n = std::strtol(p, &pEnd, 10);
        // strtol leaves pEnd at p when it converts nothing, as on trailing spaces; without this
        // break the loop would stay at the same place for ever.
        if (pEnd == p) break;
        out.push_back(n);
        p = pEnd;
    }
    return out;
}

// The counterpart of TextNumbers for real numbers, with the same stops: "1.5 2 x 3" gives {1.5,
// 2}.
std::vector<float> TextReals(DWORD idText, size_t nMax) {
    std::vector<float> out;
    const char* p = GameText(idText);
    while (p && *p && out.size() < nMax) {
        char* pEnd = nullptr;
        const float f = std::strtof(p, &pEnd);
        if (pEnd == p) break;
        out.push_back(f);
        p = pEnd;
    }
    return out;
}

// Tests the cursor as it is now, which suits a button held down over several frames. The right and
// bottom edges are outside, so neighbouring rectangles do not both match. A hidden window does not
// match.
bool CursorIn(const CJxBaseWindow& wnd) {
    if (!wnd.IsWindowVisible()) return false;
    POINT pt{};
    GetCursorPos(&pt);
    RECT rc{};
    wnd.GetWindowRect(&rc);
    return pt.x >= rc.left && pt.x < rc.right && pt.y >= rc.top && pt.y < rc.bottom;
}

// Like CursorIn, but for a given point, so that a mouse message is judged by where it happened and
// not by where the cursor has gone since.
bool PointIn(const CJxBaseWindow& wnd, POINT pt) {
    RECT rc{};
    wnd.GetWindowRect(&rc);
    return wnd.IsWindowVisible() && pt.x >= rc.left && pt.x < rc.right && pt.y >= rc.top && pt.y < rc.bottom;
}

// The common turn of the lessons with one pair of turn buttons per preview:
// while the left button is held over a preview's "<<" it turns left, over
// its ">>" right, 0.08 degrees a millisecond since the last frame.
void TurnPreviews(DWORD& dwLastTick, float* pDirection, const CKvButton* pLeft, const CKvButton* pRight, int nAmount) {
    // The step of this frame while the button is held, 0 otherwise.
    const float fStep = PreviewTurnStep(dwLastTick, false, true);
    // Nothing is hit-tested in a frame without a turn.
    if (fStep == 0.0F) return;
    // At 0.08 degrees a millisecond, a frame of 50 ms turns the preview by 4 degrees. The angle is
    // not wrapped at 360 and grows for as long as the button is held.
    for (int i = 0; i < nAmount; ++i) {
        if (CursorIn(pLeft[i]))
            pDirection[i] -= fStep;
        else if (CursorIn(pRight[i]))
            pDirection[i] += fStep;
    }
}

// The models are placed at this corner of their control, read again on each draw so that they
// follow a moved window.
POINT TopLeftOf(const CJxBaseWindow& wnd) {
    RECT rc{};
    wnd.GetWindowRect(&rc);
    return POINT{rc.left, rc.top};
}

}  // namespace model_lessons

// --- guide page 1002 ---------------------------------------------------------------------

CDlgGuidePage::CDlgGuidePage() : CKvDialog(IDD), m_pModel(std::make_unique<CSimpleRole>()) {}

// Defined here, where CSimpleRole is a complete type, as unique_ptr needs to delete it.
CDlgGuidePage::~CDlgGuidePage() = default;

void CDlgGuidePage::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TEXT, m_richText);
    DDX_Control(pDX, IDC_MODEL, m_staModel);
    DDX_Control(pDX, IDC_GOD_TITLE, m_staGodTitle);
    DDX_Control(pDX, IDC_ECO_TITLE, m_staEcoTitle);
    DDX_Control(pDX, IDC_NEXT, m_btnNext);
    DDX_Control(pDX, IDC_LEFT, m_btnLeft);
    DDX_Control(pDX, IDC_RIGHT, m_btnRight);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
    DDX_Control(pDX, IDC_OK, m_btnOk);
}

void CDlgGuidePage::MessageMap() {
    CKvDialog::MessageMap();
    // A click is complete only on release, so the handlers of both turn buttons end the turn; the
    // press that starts it is caught in PreTranslateMessage.
    PushMsgMap(WM_COMMAND, IDC_LEFT, [this] { m_nTurn = TURN_NONE; });
    PushMsgMap(WM_COMMAND, IDC_RIGHT, [this] { m_nTurn = TURN_NONE; });
    PushMsgMap(WM_COMMAND, IDC_NEXT, [this] {
        CBeginnerTaskManager& mgr = GetBeginnerTaskManager();
        // The step report of the current task; nothing without one.
        mgr.ReportTaskStart(mgr.GetCurTaskId());
        ShowWindow(SW_HIDE);
    });
    PushMsgMap(WM_COMMAND, IDC_CLOSE, [this] {
        // Closing stops the current task, while the next button reports its start; both then hide
        // the page.
        GetBeginnerTaskManager().StopCurrentTask();
        ShowWindow(SW_HIDE);
    });
    // "确定" only reaches the beginner tasks' button report.
    PushMsgMap(WM_COMMAND, IDC_OK, [] {});
}

BOOL CDlgGuidePage::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (CJxCtrl* pCtrl : std::initializer_list<CJxCtrl*>{&m_richText, &m_staModel, &m_staGodTitle, &m_staEcoTitle,
                                                          &m_btnNext, &m_btnLeft, &m_btnRight, &m_btnClose, &m_btnOk})
        AddCtrl(pCtrl, TRUE);
    return TRUE;
}

void CDlgGuidePage::OnShowWindow(BOOL bShow) {
    CKvDialog::OnShowWindow(bShow);
    // Each showing begins with kind 1 and no model. A caller that wants another page or a model
    // must call SetPage after the window is shown.
    if (bShow) SetPage(1, 0);
}

// Chooses the page and the model, and ends any turn by setting the angle back to 0. Model id 0
// means that no model is drawn.
void CDlgGuidePage::SetPage(int nKind, DWORD idModel) {
    m_nTurn = TURN_NONE;
    m_nAngle = 0;
    m_nPageKind = nKind;
    m_idModel = idModel;
    // Any other kind is stored together with its model, but the controls and the text stay as the
    // last page left them.
    if (nKind != 1 && nKind != 2) return;
    const bool bFirst = nKind == 1;
    // The page of kind 1 also names control 5631, which its template lacks.
    if (CJxCtrl* pKind1 = GetCtrl(IDC_KIND1)) model_lessons::ShowIf(*pKind1, bFirst);
    // Kind 1 shows m_staGodTitle with text 340200; kind 2 shows m_staEcoTitle and the next button
    // with text 340201.
    model_lessons::ShowIf(m_staGodTitle, bFirst);
    model_lessons::ShowIf(m_btnNext, !bFirst);
    model_lessons::ShowIf(m_staEcoTitle, !bFirst);
    m_richText.SetWindowTextA(GameText(bFirst ? 340200 : 340201));
}

// Sees mouse messages before the controls do, because a button's command comes too late to start a
// turn while it is held. The message is always passed on, so the buttons still work as usual.
BOOL CDlgGuidePage::PreTranslateMessage(MSG* pMsg) {
    if (pMsg && pMsg->message == WM_LBUTTONDOWN) {
        if (model_lessons::PointIn(m_btnLeft, pMsg->pt))
            m_nTurn = TURN_LEFT;
        else if (model_lessons::PointIn(m_btnRight, pMsg->pt))
            m_nTurn = TURN_RIGHT;
    } else if (pMsg && pMsg->message == WM_LBUTTONUP) {
        // A release anywhere ends the turn, even when the cursor has left the button and no click
        // follows.
        m_nTurn = TURN_NONE;
    }
    return CKvDialog::PreTranslateMessage(pMsg);
}

BOOL CDlgGuidePage::Show() {
    const BOOL bShown = CKvDialog::Show();
    // Without a model the page is only its controls, and the angle does not move.
    if (!bShown || m_idModel == 0) return bShown;
    // The model turns by a fixed step per draw, so its speed follows the frame rate, unlike
    // TurnPreviews, which goes by time. The remainder keeps the sign: the angle stays between -359
    // and 359 and is negative after a left turn from 0.
    if (m_nTurn == TURN_LEFT)
        m_nAngle = (m_nAngle - TURN_DEGREES) % 360;
    else if (m_nTurn == TURN_RIGHT)
        m_nAngle = (m_nAngle + TURN_DEGREES) % 360;
    const POINT pt = model_lessons::TopLeftOf(m_staModel);
    // Only the last five digits of the id select the look: 1234567 gives 34567.
    m_pModel->SetPetLook(DSimpleRole{static_cast<int>(m_idModel % 100000), pt.x, pt.y, m_nAngle, 0, 0, 1.0F});
    return bShown;
}

// --- spirit-beast introduction 1536 ----------------------------------------------------

namespace model_lessons {

// The tables of this window are parallel: index i in each of them belongs to preview i. The order
// must also match the looks and sizes in texts 290464 and 290465 and the faction table in
// MarkFaction.
const int kBeastFaction[CDlgSpiritBeastIntro::PREVIEWS] = {5665, 5673, 5670, 5675};
const int kBeastBack[CDlgSpiritBeastIntro::PREVIEWS] = {5664, 5672, 5669, 5674};
const int kBeastPlace[CDlgSpiritBeastIntro::PREVIEWS] = {5666, 5668, 5671, 5676};
const int kBeastNote[CDlgSpiritBeastIntro::PREVIEWS] = {5667, 5677, 5678, 5679};
const int kBeastMark[CDlgSpiritBeastIntro::PREVIEWS] = {5686, 5687, 5688, 5689};
const int kBeastLeft[CDlgSpiritBeastIntro::PREVIEWS] = {1686, 1466, 1467, 1689};
const int kBeastRight[CDlgSpiritBeastIntro::PREVIEWS] = {1128, 1127, 1129, 1131};
constexpr char kMarkEffect[] = "newteach";

}  // namespace model_lessons

CDlgSpiritBeastIntro::CDlgSpiritBeastIntro() : CKvDialog(IDD) {
    for (auto& pPreview : m_pPreview) pPreview = std::make_unique<CDummy>();
}

CDlgSpiritBeastIntro::~CDlgSpiritBeastIntro() = default;

void CDlgSpiritBeastIntro::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TITLE, m_staTitle);
    DDX_Control(pDX, IDC_INTRO, m_staIntro);
    DDX_Control(pDX, IDC_OWNED_NOTE, m_staOwnedNote);
    for (int i = 0; i < PREVIEWS; ++i) {
        DDX_Control(pDX, model_lessons::kBeastFaction[i], m_staFaction[i]);
        DDX_Control(pDX, model_lessons::kBeastBack[i], m_staBack[i]);
        DDX_Control(pDX, model_lessons::kBeastPlace[i], m_staPlace[i]);
        DDX_Control(pDX, model_lessons::kBeastNote[i], m_staNote[i]);
        DDX_Control(pDX, model_lessons::kBeastMark[i], m_staMark[i]);
        DDX_Control(pDX, model_lessons::kBeastLeft[i], m_btnLeft[i]);
        DDX_Control(pDX, model_lessons::kBeastRight[i], m_btnRight[i]);
    }
    DDX_Control(pDX, IDC_HOW_TO_GET, m_btnHowToGet);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
}

void CDlgSpiritBeastIntro::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_CLOSE, [this] {
        // The window is hidden first, so the task manager handles the event with the lesson
        // already hidden. The how-to-get button hides it without an event.
        ShowWindow(SW_HIDE);
        GetBeginnerTaskManager().OnKindEvent(KIND_EVENT);
    });
    PushMsgMap(WM_COMMAND, IDC_HOW_TO_GET, [this] { ShowWindow(SW_HIDE); });
    // The turn buttons turn while held; their clicks do nothing more.
    for (int i = 0; i < PREVIEWS; ++i) {
        PushMsgMap(WM_COMMAND, model_lessons::kBeastLeft[i], [] {});
        PushMsgMap(WM_COMMAND, model_lessons::kBeastRight[i], [] {});
    }
}

BOOL CDlgSpiritBeastIntro::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (int i = 0; i < PREVIEWS; ++i) {
        AddCtrl(&m_staBack[i], TRUE);
        AddCtrl(&m_staFaction[i], TRUE);
        AddCtrl(&m_staPlace[i], TRUE);
        AddCtrl(&m_staNote[i], TRUE);
        AddCtrl(&m_staMark[i], TRUE);
        AddCtrl(&m_btnLeft[i], TRUE);
        AddCtrl(&m_btnRight[i], TRUE);
    }
    for (CJxCtrl* pCtrl : std::initializer_list<CJxCtrl*>{&m_staTitle, &m_staIntro, &m_staOwnedNote, &m_btnHowToGet,
                                                          &m_btnClose})
        AddCtrl(pCtrl, TRUE);
    m_staTitle.SetWindowTextA(GameText(290466));
    // The title and the faction names get their texts but stay hidden.
    m_staTitle.ShowWindow(SW_HIDE);
    m_staIntro.SetWindowTextA(GameText(290467));
    for (int i = 0; i < PREVIEWS; ++i) {
        // The text ids run in step with the previews: preview 2 takes 290470 for its faction and
        // 290474 for its note.
        m_staFaction[i].SetWindowTextA(GameText(290468 + i));
        m_staFaction[i].ShowWindow(SW_HIDE);
        m_staNote[i].SetWindowTextA(GameText(290472 + i));
    }
    const std::vector<long> vecLook = model_lessons::TextNumbers(290464, PREVIEWS);
    const std::vector<long> vecSize = model_lessons::TextNumbers(290465, PREVIEWS);
    const int nStand = g_objHero.GetRoleData(8);
    for (int i = 0; i < PREVIEWS; ++i) {
        // A list shorter than the previews is allowed: a missing size keeps the member's value,
        // and a missing look leaves the preview unloaded, so that Show skips it.
        if (i < static_cast<int>(vecSize.size())) m_nSize[i] = static_cast<int>(vecSize[i]);
        m_bLoaded[i] = i < static_cast<int>(vecLook.size()) &&
                       m_pPreview[i]->LoadSimpleRole(static_cast<DWORD>(vecLook[i]) % 100000);
        m_pPreview[i]->SetAction(nStand, 7);
    }
    const int nMotion = GameTextNumber(290485), nSwap = GameTextNumber(290513);
    // A number that is zero or negative is replaced, giving 3000 ms for the motion timer and 1000
    // ms for the swap timer.
    m_uMotionMs = nMotion > 0 ? static_cast<UINT>(nMotion) : 3000;
    m_uSwapMs = nSwap > 0 ? static_cast<UINT>(nSwap) : 1000;
    MarkFaction();
    return TRUE;
}

// Writes the note about the hero's own creature and puts the effect on the mark of his faction. It
// runs at initialisation and again on each showing.
void CDlgSpiritBeastIntro::MarkFaction() {
    // The faction's name and its creature, by the hero's faction.
    static const struct {
        // The row number is also the preview's index. For faction 20, row 1 fills text 290476 with
        // texts 61120 and 290479, and m_staMark[1] gets the effect. A faction that is not listed
        // changes nothing.
        int nFaction;
        DWORD idFaction, idCreature;
    } kFactions[PREVIEWS] = {{10, 61119, 290478}, {20, 61120, 290479}, {30, 61121, 290480}, {40, 260038, 290481}};
    const int nFaction = g_objHero.GetProfession();
    for (int i = 0; i < PREVIEWS; ++i) {
        if (kFactions[i].nFaction != nFaction) continue;
        char szNote[512] = "";
        FormatGameText(szNote, sizeof szNote, GameText(290476),
                       {GameText(kFactions[i].idFaction), GameText(kFactions[i].idCreature)});
        if (szNote[0]) m_staOwnedNote.SetWindowTextA(szNote);
        // The test keeps a second call from adding the same effect twice.
        if (!m_staMark[i].TestBgEffect(model_lessons::kMarkEffect))
            m_staMark[i].AddBgEffect(model_lessons::kMarkEffect);
    }
}

void CDlgSpiritBeastIntro::OnShowWindow(BOOL bShow) {
    CKvDialog::OnShowWindow(bShow);
    if (bShow) {
        // Each showing starts with all previews facing forward at angle 0 and with no earlier tick
        // to measure a turn from.
        for (float& f : m_fDirection) f = 0.0F;
        m_dwLastTick = 0;
        // The window is built before the hero is known: his faction is marked again.
        MarkFaction();
        // Both timers are stopped before they are set, so a repeated showing starts full periods
        // again.
        KillTimer(TIMER_MOTION);
        KillTimer(TIMER_SWAP);
        SetTimer(TIMER_MOTION, m_uMotionMs);
        SetTimer(TIMER_SWAP, m_uSwapMs);
        return;
    }
    // MarkFaction only adds an effect and takes none off, so the cleanup belongs here, before a
    // later showing for a hero of another faction.
    for (CKvStatic& mark : m_staMark) mark.DeleteBgEffect(nullptr);
    KillTimer(TIMER_MOTION);
    KillTimer(TIMER_SWAP);
}

// Drives the actions of the previews with two timers, by looking at the action each preview is in.
// An action that no branch names is left to go on.
void CDlgSpiritBeastIntro::OnTimer(UINT_PTR id) {
    CKvDialog::OnTimer(id);
    CHero& hero = g_objHero;
    // The motion timer moves a preview on from an action it has reached: 100 leads to the action
    // in role data 15, 110 and 111 to that in 118, and 401 to that in 8, the one set at
    // initialisation.
    if (id == TIMER_MOTION) {
        for (auto& pPreview : m_pPreview) {
            const int nAction = pPreview->GetAction();
            if (nAction == 100) {
                pPreview->SetAction(hero.GetRoleData(15), 7);
                m_bSwapped = FALSE;
            } else if (nAction == 110 || nAction == 111) {
                pPreview->SetAction(hero.GetRoleData(118), 7);
            } else if (nAction == 401) {
                pPreview->SetAction(hero.GetRoleData(8), 7);
            }
        }
    } else if (id == TIMER_SWAP) {
        // The swap timer switches a preview between the actions in role data 15 and 14: one in the
        // first goes to the second, and on the next tick back again. Previews in other actions
        // wait until the motion timer brings them into the pair. m_bSwapped is one flag for all
        // previews, so the last one switched decides it.
        const int nFirst = hero.GetRoleData(15), nSecond = hero.GetRoleData(14);
        for (auto& pPreview : m_pPreview) {
            const int nAction = pPreview->GetAction();
            if (nAction == nFirst) {
                pPreview->SetAction(nSecond, 7);
                m_bSwapped = TRUE;
            } else if (nAction == nSecond) {
                pPreview->SetAction(nFirst, 7);
                m_bSwapped = FALSE;
            }
        }
    }
}

BOOL CDlgSpiritBeastIntro::Show() {
    const BOOL bShown = CKvDialog::Show();
    if (!bShown) return bShown;
    // The angles are updated before the drawing, so a turn is visible in the same frame.
    model_lessons::TurnPreviews(m_dwLastTick, m_fDirection, m_btnLeft, m_btnRight, PREVIEWS);
    for (int i = 0; i < PREVIEWS; ++i) {
        if (!m_bLoaded[i]) continue;
        const POINT pt = model_lessons::TopLeftOf(m_staPlace[i]);
        // The direction is kept as a float, so small steps add up, and is cut to whole degrees
        // only for drawing: 3.9 is drawn as 3.
        m_pPreview[i]->Show(pt.x, pt.y, m_nSize[i], model_lessons::kTilt, static_cast<int>(m_fDirection[i]), TRUE);
    }
    return bShown;
}

// --- spirit-beast riding lesson 1307 ---------------------------------------------------

namespace model_lessons {

// Parallel tables again: index i names the controls of slot i, whichever look the slot currently
// holds.
const int kRideName[CDlgSpiritRideLesson::SLOTS] = {5634, 5638, 5642, 5646};
const int kRidePlace[CDlgSpiritRideLesson::SLOTS] = {5635, 5639, 5643, 5647};
const int kRideLeft[CDlgSpiritRideLesson::SLOTS] = {5636, 5640, 5644, 5648};
const int kRideRight[CDlgSpiritRideLesson::SLOTS] = {5637, 5641, 5645, 5649};

}  // namespace model_lessons

CDlgSpiritRideLesson::CDlgSpiritRideLesson() : CKvDialog(IDD) {
    for (auto& pPreview : m_pPreview) pPreview = std::make_unique<CDummy>();
}

CDlgSpiritRideLesson::~CDlgSpiritRideLesson() = default;

void CDlgSpiritRideLesson::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TITLE, m_staTitle);
    DDX_Control(pDX, IDC_HINT, m_staHint);
    DDX_Control(pDX, IDC_TEXT, m_staText);
    for (int i = 0; i < SLOTS; ++i) {
        DDX_Control(pDX, model_lessons::kRideName[i], m_staName[i]);
        DDX_Control(pDX, model_lessons::kRidePlace[i], m_staPlace[i]);
        DDX_Control(pDX, model_lessons::kRideLeft[i], m_btnLeft[i]);
        DDX_Control(pDX, model_lessons::kRideRight[i], m_btnRight[i]);
    }
    DDX_Control(pDX, IDC_PAGE_LEFT, m_btnPageLeft);
    DDX_Control(pDX, IDC_PAGE_RIGHT, m_btnPageRight);
    DDX_Control(pDX, IDC_BENEFITS, m_btnBenefits);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
}

void CDlgSpiritRideLesson::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_PAGE_LEFT, &CDlgSpiritRideLesson::PageLeft);
    PushMsgMap(WM_COMMAND, IDC_PAGE_RIGHT, &CDlgSpiritRideLesson::PageRight);
    PushMsgMap(WM_COMMAND, IDC_BENEFITS, [this] { ShowWindow(SW_HIDE); });
    // "关闭" reaches the beginner tasks' button report; the step waiting for it closes the lesson.
    PushMsgMap(WM_COMMAND, IDC_CLOSE, [] {});
    // The turn buttons act while held, through TurnPreviews in Show; their clicks need no action.
    for (int i = 0; i < SLOTS; ++i) {
        PushMsgMap(WM_COMMAND, model_lessons::kRideLeft[i], [] {});
        PushMsgMap(WM_COMMAND, model_lessons::kRideRight[i], [] {});
    }
}

BOOL CDlgSpiritRideLesson::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (CJxCtrl* pCtrl : std::initializer_list<CJxCtrl*>{&m_staTitle, &m_staHint, &m_staText})
        AddCtrl(pCtrl, TRUE);
    for (int i = 0; i < SLOTS; ++i) {
        AddCtrl(&m_staPlace[i], TRUE);
        AddCtrl(&m_staName[i], TRUE);
        AddCtrl(&m_btnLeft[i], TRUE);
        AddCtrl(&m_btnRight[i], TRUE);
    }
    for (CJxCtrl* pCtrl :
         std::initializer_list<CJxCtrl*>{&m_btnPageLeft, &m_btnPageRight, &m_btnBenefits, &m_btnClose})
        AddCtrl(pCtrl, TRUE);
    m_staHint.SetWindowTextA(GameText(240370));
    m_staText.SetWindowTextA(GameText(240371));
    // The list is emptied first, so running this again does not double it. It may be longer than
    // the slots; m_nFirst picks the part that is seen.
    m_vecLook.clear();
    for (long n : model_lessons::TextNumbers(240372, model_lessons::kMaxLooks))
        m_vecLook.push_back(static_cast<DWORD>(n));
    const int nSize = GameTextNumber(240373);
    // A size that is zero or negative becomes 100.
    m_nSize = nSize > 0 ? nSize : 100;
    return TRUE;
}

void CDlgSpiritRideLesson::OnShowWindow(BOOL bShow) {
    CKvDialog::OnShowWindow(bShow);
    if (!bShow) return;
    // Each showing starts at the beginning of the list. Refresh must come after this, since it
    // loads the looks counted from m_nFirst.
    m_nFirst = 0;
    m_dwLastTick = 0;
    Refresh();
}

// The look in slot i of the visible part, or 0 when the slot lies past the end of the list. With
// m_nFirst 2 and five looks, slot 2 holds index 4 and slot 3 is empty.
DWORD CDlgSpiritRideLesson::GetSlotLook(int i) const {
    const int nIndex = m_nFirst + i;
    if (i < 0 || i >= SLOTS || nIndex < 0 || nIndex >= static_cast<int>(m_vecLook.size())) return 0;
    return m_vecLook[static_cast<size_t>(nIndex)];
}

// Brings the whole window in line with m_nFirst: arrows, models and names. Whatever changes
// m_nFirst must call it, or the slots keep showing the old looks.
void CDlgSpiritRideLesson::Refresh() {
    // After a move a slot holds another look, so the angles start again at 0.
    for (float& f : m_fDirection) f = 0.0F;
    const int nCount = static_cast<int>(m_vecLook.size());
    model_lessons::ShowIf(m_btnPageLeft, m_nFirst > 0);
    // The right arrow shows only while looks remain beyond the last slot. With six looks it shows
    // at m_nFirst 0 and 1, and at 2 it is hidden, as 2 + 4 reaches the count.
    model_lessons::ShowIf(m_btnPageRight, nCount >= 5 && m_nFirst + SLOTS < nCount);
    CItemTypeData* pTypes = GetItemTypeData();
    for (int i = 0; i < SLOTS; ++i) {
        const DWORD idLook = GetSlotLook(i);
        // The model is loaded by the last five digits of the look, while the name below is found
        // with the whole number as an item type.
        m_bLoaded[i] = idLook != 0 && m_pPreview[i]->LoadSimpleRole(idLook % 100000);
        // Cleared first, so an empty slot or an unknown item type does not keep the name of the
        // look shown before.
        m_staName[i].SetWindowTextA("");
        const ItemTypeInfo* pType = pTypes && idLook ? pTypes->GetItemType(idLook) : nullptr;
        if (pType) m_staName[i].SetWindowTextA(pType->szName);
    }
}

// Moves the view back by one look, not by a full set of slots, and stops at the start of the list.
void CDlgSpiritRideLesson::PageLeft() {
    if (m_nFirst > 0) --m_nFirst;
    Refresh();
}

// Moves the view on by one look and holds it at the last full set of slots. With six looks, 0 goes
// to 1; from 1, 1 + 5 reaches 6 and gives 6 - 4 = 2; from 2 it stays at 2. With fewer than five
// looks everything fits and the view stays at 0.
void CDlgSpiritRideLesson::PageRight() {
    const int nCount = static_cast<int>(m_vecLook.size());
    const int nOld = m_nFirst;
    m_nFirst = nOld + 1;
    if (nCount < 5)
        m_nFirst = 0;
    else if (nOld + 5 >= nCount)
        m_nFirst = nCount - SLOTS;
    Refresh();
}

BOOL CDlgSpiritRideLesson::Show() {
    const BOOL bShown = CKvDialog::Show();
    if (!bShown) return bShown;
    model_lessons::TurnPreviews(m_dwLastTick, m_fDirection, m_btnLeft, m_btnRight, SLOTS);
    for (int i = 0; i < SLOTS; ++i) {
        if (!m_bLoaded[i]) continue;
        const POINT pt = model_lessons::TopLeftOf(m_staPlace[i]);
        // All slots share one size, unlike the introduction, where each preview has its own.
        m_pPreview[i]->Show(pt.x, pt.y, m_nSize, model_lessons::kTilt, static_cast<int>(m_fDirection[i]), TRUE);
    }
    return bShown;
}

// --- riding-pet flight lesson 1309 -----------------------------------------------------

namespace model_lessons {

// Index i joins the star control and the row of flight i. The row's rectangle is the track along
// which the preview moves.
const int kFlightStars[CDlgRideFlightLesson::PREVIEWS] = {5656, 5658, 5660};
const int kFlightRow[CDlgRideFlightLesson::PREVIEWS] = {5657, 5659, 5661};

}  // namespace model_lessons

CDlgRideFlightLesson::CDlgRideFlightLesson() : CKvDialog(IDD) {
    for (auto& pPreview : m_pPreview) pPreview = std::make_unique<CDummy>();
}

CDlgRideFlightLesson::~CDlgRideFlightLesson() = default;

void CDlgRideFlightLesson::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TITLE, m_staTitle);
    DDX_Control(pDX, IDC_HINT, m_staHint);
    for (int i = 0; i < PREVIEWS; ++i) {
        DDX_Control(pDX, model_lessons::kFlightStars[i], m_staStars[i]);
        DDX_Control(pDX, model_lessons::kFlightRow[i], m_staRow[i]);
    }
    DDX_Control(pDX, IDC_FIGHT, m_btnFight);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
}

void CDlgRideFlightLesson::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_FIGHT, [this] { ShowWindow(SW_HIDE); });
    // "关闭" reaches the beginner tasks' button report; the step waiting for it closes the lesson.
    PushMsgMap(WM_COMMAND, IDC_CLOSE, [] {});
}

BOOL CDlgRideFlightLesson::OnInitDialog() {
    CKvDialog::OnInitDialog();
    AddCtrl(&m_staTitle, TRUE);
    AddCtrl(&m_staHint, TRUE);
    for (int i = 0; i < PREVIEWS; ++i) {
        AddCtrl(&m_staStars[i], TRUE);
        AddCtrl(&m_staRow[i], TRUE);
    }
    AddCtrl(&m_btnFight, TRUE);
    AddCtrl(&m_btnClose, TRUE);
    m_staHint.SetWindowTextA(GameText(240374));
    const std::vector<float> vecSpeed = model_lessons::TextReals(240375, PREVIEWS);
    // TextReals returns at most PREVIEWS numbers, so the index stays within m_fSpeed. Flights
    // without a number keep the speed they had.
    for (size_t i = 0; i < vecSpeed.size(); ++i) m_fSpeed[i] = vecSpeed[i];
    // An empty text leaves the size or the restart time as it is.
    if (GameText(240376)[0]) m_nSize = GameTextNumber(240376);
    if (GameText(240377)[0]) m_uRestartMs = static_cast<UINT>(GameTextNumber(240377));
    return TRUE;
}

void CDlgRideFlightLesson::OnShowWindow(BOOL bShow) {
    CKvDialog::OnShowWindow(bShow);
    // Stopped on showing and on hiding alike, so a hidden window has no restart timer and a new
    // showing gets a full period.
    KillTimer(TIMER_RESTART);
    if (!bShow) return;
    const std::vector<long> vecLook = model_lessons::TextNumbers(240372, model_lessons::kMaxLooks);
    // One look is drawn at random for each showing, from the same text that fills the riding
    // lesson. An empty list gives 0, which also avoids a remainder by zero.
    const DWORD idBase =
        vecLook.empty() ? 0 : static_cast<DWORD>(vecLook[static_cast<size_t>(rand()) % vecLook.size()]);
    const int nAction = GameTextNumber(240378);
    CHero& hero = g_objHero;
    const CRoleInfo& info = hero.m_Info;
    for (int i = 0; i < PREVIEWS; ++i) {
        CDummy& preview = *m_pPreview[i];
        // The previews are dressed from the hero on each showing, not at initialisation, so they
        // wear what he has on now.
        preview.SetAppearance(static_cast<int>(hero.GetLookFace()), info.usHair, info.idGarment, info.idRWeapon,
                              info.idLWeapon);
        preview.SetRideType(static_cast<WORD>(hero.GetMountWord() & 0xffff));
        // The three previews take consecutive looks: a base of 1200344 gives 344, 345 and 346.
        preview.SetRideLook((idBase + static_cast<DWORD>(i)) % 100000);
        preview.SetAction(nAction, 7);
    }
    // Called on each showing so that the first frame does not count the time the window was
    // hidden.
    Restart();
    SetTimer(TIMER_RESTART, m_uRestartMs);
}

// Puts all previews back at the left end of their rows. The tick must be renewed together with the
// offsets, or the next frame would add the time that passed before the restart.
void CDlgRideFlightLesson::Restart() {
    for (float& f : m_fOffset) f = 0.0F;
    m_dwLastTick = timeGetTime();
}

void CDlgRideFlightLesson::OnTimer(UINT_PTR id) {
    CKvDialog::OnTimer(id);
    if (id == TIMER_RESTART) Restart();
}

BOOL CDlgRideFlightLesson::Show() {
    const BOOL bShown = CKvDialog::Show();
    if (!bShown) return bShown;
    const DWORD dwNow = timeGetTime();
    // The subtraction is done on unsigned values before the conversion, so it stays right when
    // timeGetTime wraps: from 0xFFFFFFF0 to 0x10 is 32 ms.
    const float fElapsed = static_cast<float>(dwNow - m_dwLastTick);
    m_dwLastTick = dwNow;
    for (int i = 0; i < PREVIEWS; ++i) {
        RECT rc{};
        m_staRow[i].GetWindowRect(&rc);
        const float fWidth = static_cast<float>(rc.right - rc.left);
        float& fOffset = m_fOffset[i];
        // The speed is in pixels a second, hence the 0.001: at speed 100, a frame of 50 ms moves
        // the preview by 5 pixels. The movement therefore does not depend on the frame rate.
        fOffset += fElapsed * m_fSpeed[i] * 0.001F;
        // A preview stays at the end of its row until the flight starts again.
        if (fOffset > fWidth) fOffset = fWidth;
        // With a negative speed the preview would leave the row on the left; it is held at the
        // start instead.
        if (fOffset < 0.0F) fOffset = 0.0F;
        // The offset stays a float between frames, so slow flights do not lose their fractions;
        // only the drawn place is cut to whole pixels.
        m_pPreview[i]->Show(rc.left + static_cast<int>(fOffset), rc.top, m_nSize, model_lessons::kTilt,
                            model_lessons::kFlightDirection, TRUE);
    }
    return bShown;
}
