/*
 * Builds the step lists for the game's windows and for the way out, and defines most of the input
 * and lookup helpers that the other step lists use. A list is only laid here: its steps run later,
 * one call per frame, and a step that returns false is called again. Clicks and key presses
 * therefore keep their progress in shared state held by the step's closure. Targets are looked up
 * at the moment of the press, so a window or role that is not there yet simply delays the step.
 * Values compared across steps, such as a friend count or the newest refusal, are noted before the
 * click that should change them.
 */
#include <functional>
#include <string>
#include <vector>
#include <memory>

#include "chat/ChatMsgManager.h"
#include "demo/DemoInput.h"
#include "demo/DemoSteps.h"
#include "hero/Hero.h"
#include "hero/HeroTaskMgr.h"
#include "map/GameMap.h"
#include "platform/gui/JxCtrl.h"
#include "platform/ui/Input.h"
#include "platform/ui/WindowAttributes.h"
#include "role/GamePlayerSet.h"
#include "ui/character/DlgIntroMoviePrompt.h"
#include "ui/character/DlgRoleFrame.h"
#include "ui/character/DlgSkillTabs.h"
#include "ui/character/DlgSystemMenu.h"
#include "ui/main/DlgMain.h"
#include "ui/relations/DlgFriendTab.h"
#include "ui/system/DlgAltEcoTraining.h"
#include "ui/system/DlgContinueGame.h"
#include "ui/tasks/DlgNpcTalk.h"
#include "ui/tasks/DlgTaskJournal.h"
#include "ui/trade/DlgItemBag.h"

namespace demo {
namespace {

constexpr OBJID kElder = 2000001;
constexpr OBJID kOrrel = 1000201;
constexpr DWORD kEldersTask = 1001;
// Main bar buttons.
constexpr int kBtnRole = 1005;
constexpr int kBtnBag = 1007;
constexpr int kBtnTaskLog = 1027;
constexpr int kBtnFriend = 1026;
constexpr int kBtnSkill = 1022;
constexpr int kBtnSystem = 1008;
constexpr DWORD kSystemChannel = 2005;
// Refusals are red; the server's notices of what was done are not.
constexpr DWORD kRefusalColor = 0xFF0000;

// The windows are looked up when the step runs: the main panel the road
// clicks is the one of the game's main window, made after the road was laid.
CJxBaseWindow& MainPanel() { return GetDlgMain(); }

// A window opened from the main bar: the click, the window shown, a few
// frames of it, its picture, then Esc until it is gone.
void AddPanelSteps(std::vector<RoadStep>& steps, const char* pszButton, const char* pszShown, const char* pszSaved,
                   const char* pszClosed, int nButton, WindowOf window, const char* pszPicture,
                   std::function<void()> report) {
    // The step keeps the bare name pointers and the later closures copy them, so callers must pass
    // text that outlives the road, such as string literals.
    steps.push_back({pszButton, ClickCtrl(MainPanel, nButton), false});
    auto wait = WaitFrames(kShowFrames);
    // The visibility test comes first, so the wait is not called until the window shows and its
    // frames are not used up beforehand.
    steps.push_back({pszShown, [window, wait] { return window().IsWindowVisible() && wait(); }, false});
    // The report reads the live window or hero state, so it has to run here, while the window is
    // still open, and not when the list is built.
    steps.push_back({pszSaved, [=] {
                         report();
                         Shoot(pszPicture);
                         return true;
                     },
                     false});
    auto esc = PressEsc();
    // The Esc call comes first and is true only on the release frame, when the window is tested.
    // If it still shows, the next frame presses Esc again.
    steps.push_back({pszClosed, [window, esc] { return esc() && !window().IsWindowVisible(); }, false});
}

bool ElderPoint(POINT* pPoint) { return RolePoint(kElder, pPoint); }

// The midpoint in whole pixels, halves dropped: left 100 and right 181 give 140.
POINT Centre(const RECT& r) { return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

// The friends page's make-friends button, the page closed with Esc (it
// covers the player), a click on the chat friend walking nearby, whom the
// server's answer brings into the friend list, then the page again.
void AddFriendSteps(std::vector<RoadStep>& steps) {
    // A lambda without captures converts to the plain function pointer that WindowOf is; one that
    // captured something would not compile here.
    WindowOf friends = []() -> CJxBaseWindow& { return GetDlgFriendTab(); };
    steps.push_back({"the friend button", ClickCtrl(MainPanel, kBtnFriend), false});
    steps.push_back({"the friends page", [friends] { return friends().IsWindowVisible(); }, false});
    auto pnBefore = std::make_shared<int>(0);
    auto makeFriends = ClickCtrl(friends, CDlgFriendTab::IDC_MAKE_FRIENDS);
    // The count is noted before the click goes out, so the step after the click on Orrel can tell
    // a new friend from those already listed.
    steps.push_back({"the make-friends button", [pnBefore, makeFriends] {
                         *pnBefore = g_objHero.GetFriendAmount(0);
                         return makeFriends();
                     },
                     false});
    auto esc = PressEsc();
    // The page has to be gone before the next step, because a press is answered by whatever window
    // lies under the pointer.
    steps.push_back({"the friends page put away", [friends, esc] { return esc() && !friends().IsWindowVisible(); },
                     false});
    steps.push_back({"the click on Orrel", ClickAt([](POINT* pPoint) { return RolePoint(kOrrel, pPoint); }), false});
    // Done when the list has grown: with 2 friends before, it waits for 3. Looking up Orrel only
    // chooses the name in the report; a different new friend ends the step as well.
    steps.push_back({"Orrel befriended", [pnBefore] {
                         if (g_objHero.GetFriendAmount(0) <= *pnBefore) return false;
                         Say("befriended: %s", g_objHero.GetFriend(kOrrel, 0) ? "Orrel" : "another player");
                         return true;
                     },
                     true});
    AddPanelSteps(steps, "the friend button again", "the friends page again", "the friends page saved",
                  "the friends page closed", kBtnFriend, friends, "friends.png",
                  [] { Say("friends: %s", std::to_string(g_objHero.GetFriendAmount(0))); });
}

}  // namespace

// The answer's rectangle is relative to the talk window, so the window's screen corner is added,
// then a small inset to land inside the answer. With the window at 300,200 and the answer at 15,90
// the point is 335,302. False while the talk is hidden or has no answers, which makes ClickAt try
// again next frame.
bool FirstAnswerPoint(POINT* pPoint) {
    CDlgNpcTalk& talk = GetDlgNpcTalk();
    if (!talk.IsWindowVisible() || talk.GetOptions().empty()) return false;
    RECT rcTalk{};
    talk.GetWindowRect(&rcTalk);
    const RECT& rcHit = talk.GetOptions()[0].rcHit;
    *pPoint = POINT{rcTalk.left + rcHit.left + 20, rcTalk.top + rcHit.top + 12};
    return true;
}

// Controls are reached through CJxDialog, hence the cast; a window of another kind, a hidden
// dialog, or a missing or hidden control gives no point, and the step keeps waiting. The lookup
// happens only for the press, and the release reuses the point found then.
std::function<bool()> ClickCtrl(WindowOf dialog, int nCtrlId) {
    return ClickAt([dialog, nCtrlId](POINT* pPoint) {
        auto* pDlg = dynamic_cast<CJxDialog*>(&dialog());
        CJxCtrl* pCtrl = pDlg && pDlg->IsWindowVisible() ? pDlg->GetCtrl(nCtrlId) : nullptr;
        if (!pCtrl || !pCtrl->IsWindowVisible()) return false;
        RECT r{};
        pCtrl->GetWindowRect(&r);
        *pPoint = Centre(r);
        return true;
    });
}

// The first call sends the key down and returns false, the second sends it up and returns true,
// and a third starts over with a new press. Copies of the returned function share one flag, so the
// alternation survives copying the step.
std::function<bool()> PressEsc() {
    auto pbDown = std::make_shared<bool>(false);
    return [=] {
        DemoKey(VK_ESCAPE, !*pbDown);
        *pbDown = !*pbDown;
        return !*pbDown;
    };
}

// Searches every list of the chat manager, since the newest line may be in any of them. Without a
// match the mark stays empty, which IsAfter treats as no line.
ChatMark NewestRefusal() {
    ChatMark mark;
    bool bFound = false;
    for (int i = 0; i < CChatMsgManager::LIST_AMOUNT; ++i)
        for (const CChatLine* pLine : g_objChatMsgManager.GetLineList(i)) {
            // Only the low 24 bits of the colour are compared, so 0xFFFF0000 counts as the same
            // red as 0xFF0000.
            if (pLine->dwChannel != kSystemChannel || (pLine->dwColor & 0xFFFFFF) != kRefusalColor) continue;
            // The signed difference keeps the order right when the tick counter wraps: 5 against
            // 0xFFFFFFFA gives 11, so 5 is newer. On equal ticks the line met later replaces the
            // earlier one.
            if (bFound && static_cast<int>(pLine->dwCreateTick - mark.dwTick) < 0) continue;
            mark = ChatMark{pLine->dwCreateTick, pLine->strText};
            bFound = true;
        }
    return mark;
}

CPlayer* RoleInView(OBJID idRole) {
    CGameMap* pMap = GetGameMap();
    CGamePlayerSet* pSet = pMap ? pMap->GetPlayerSet() : nullptr;
    return pSet ? pSet->GetPlayer(idRole, FALSE) : nullptr;
}

// A little above the cell the role stands on, on its figure.
bool RolePoint(OBJID idRole, POINT* pPoint) {
    // A role found here implies that the map exists, as RoleInView returns null without one; that
    // is why the map is used below without a test.
    CPlayer* pRole = RoleInView(idRole);
    if (!pRole) return false;
    CGameMap* pMap = GetGameMap();
    CMyPos cell{0, 0};
    pRole->GetPos(cell);
    int nX = 0, nY = 0;
    // The cell becomes map-view coordinates, then the point is raised by 30, so a y of 400 becomes
    // 370, before DemoScreenPoint turns it into the point the pointer functions take.
    pMap->Cell2Screen(cell.x, cell.y, &nX, &nY);
    *pPoint = DemoScreenPoint(nX, nY - 30);
    return true;
}

// Takes two successful calls: the press returns false, the release returns true and clears the
// flag, so the same function can click again. The point is stored at the press, and the release
// goes to that spot even if the role has walked on.
std::function<bool()> ClickAt(std::function<bool(POINT*)> where) {
    auto pbDown = std::make_shared<bool>(false);
    auto pPoint = std::make_shared<POINT>(POINT{0, 0});
    return [=] {
        if (!*pbDown) {
            if (!where(pPoint.get())) return false;
            DemoMouse(*pPoint, true);
            *pbDown = true;
            return false;
        }
        DemoMouse(*pPoint, false);
        *pbDown = false;
        return true;
    };
}

// Needs no shared state, unlike ClickAt: one frame with a point moves the pointer and finishes.
std::function<bool()> PointAt(std::function<bool(POINT*)> where) {
    return [where] {
        POINT pt{};
        if (!where(&pt)) return false;
        DemoPointer(pt);
        return true;
    };
}

void AddWindowSteps(std::vector<RoadStep>& steps) {
    // The introduction's offer first, as a player would answer it: no.
    auto closePrompt = ClickCtrl([]() -> CJxBaseWindow& { return GetDlgIntroMoviePrompt(); },
                                 CDlgIntroMoviePrompt::IDC_CLOSE);
    // Ends only when the prompt is not shown, whether it never came or the click closed it. The
    // click's own result is ignored, so clicking repeats for as long as the prompt stays.
    steps.push_back({"the introduction declined", [closePrompt] {
                         if (!GetDlgIntroMoviePrompt().IsWindowVisible()) return true;
                         closePrompt();
                         return false;
                     },
                     false});
    AddPanelSteps(steps, "the bag button", "the bag", "the bag saved", "the bag closed", kBtnBag, [] () -> CJxBaseWindow& { return GetDlgItemBag(); },
                  "bag.png", [] {
                      Say("bag opened: %s items", std::to_string(g_objHero.GetPackageAmount(0)));
                  });

    // Also waits for the Elder to come into view, since without a point no press is sent.
    steps.push_back({"the click on the Elder", ClickAt(ElderPoint), true});
    auto talkShown = WaitFrames(kShowFrames);
    steps.push_back({"the Elder's talk", [talkShown] { return GetDlgNpcTalk().IsWindowVisible() && talkShown(); },
                     true});
    steps.push_back({"the talk saved", [] {
                         Say("the Elder says: %s", GetDlgNpcTalk().GetSpeechText());
                         Shoot("npc-talk.png");
                         return true;
                     },
                     false});
    auto pLineBefore = std::make_shared<ChatMark>();
    // The answer's click is made once and kept in the closure, while the mark is renewed on each
    // call up to the release, so an older refusal is not taken for the reply.
    steps.push_back({"the first answer", [pLineBefore, answer = ClickAt(FirstAnswerPoint)] {
                         *pLineBefore = NewestRefusal();
                         return answer();
                     },
                     false});
    // Given, or refused with the server's line: the road goes on either way.
    steps.push_back({"the task given", [pLineBefore] {
                         const ChatMark line = NewestRefusal();
                         if (line.IsAfter(*pLineBefore)) {
                             Say("refused: %s", line.strText);
                             return true;
                         }
                         // Without a new refusal the step waits until the task is found among the
                         // hero's tasks.
                         return GetHeroTask()->FindTask(kEldersTask) != nullptr;
                     },
                     true});
    AddPanelSteps(steps, "the task button", "the task journal", "the task journal saved", "the task journal closed",
                  kBtnTaskLog, [] () -> CJxBaseWindow& { return GetDlgTaskJournal(); }, "task.png",
                  [] { Say("task %s in the journal", std::to_string(GetDlgTaskJournal().GetSelectedTask())); });

    AddFriendSteps(steps);
    AddPanelSteps(steps, "the character button", "the character window", "the character window saved",
                  "the character window closed", kBtnRole, [] () -> CJxBaseWindow& { return GetDlgRoleFrame(); }, "character.png",
                  [] { Say("character window of %s", g_objHero.GetName()); });
    AddPanelSteps(steps, "the skill button", "the skill page", "the skill page saved", "the skill page closed",
                  kBtnSkill, [] () -> CJxBaseWindow& { return GetDlgSkillTabs(); }, "skills.png",
                  [] { Say("skill page of %s", g_objHero.GetName()); });
}

// Each click here is followed by a wait for the window it should open, since the next click needs
// that window on the screen. The last step only reads and saves the prompt, leaving it open so
// that its countdown can run out.
void AddExitSteps(std::vector<RoadStep>& steps) {
    steps.push_back({"the exit", ClickCtrl(MainPanel, kBtnSystem), false});
    steps.push_back({"the system menu", [] { return GetDlgSystemMenu().IsWindowVisible(); }, false});
    steps.push_back({"the leave button",
                     ClickCtrl([]() -> CJxBaseWindow& { return GetDlgSystemMenu(); }, CDlgSystemMenu::IDC_EXIT), false});
    steps.push_back({"the training offer", [] { return GetDlgAltEcoTraining().IsWindowVisible(); }, true});
    steps.push_back({"the offer's OK",
                     ClickCtrl([]() -> CJxBaseWindow& { return GetDlgAltEcoTraining(); }, CDlgAltEcoTraining::IDC_OK),
                     false});
    auto shown = WaitFrames(kShowFrames);
    steps.push_back({"the leave countdown", [shown] { return GetDlgContinueGame().IsWindowVisible() && shown(); },
                     true});
    steps.push_back({"the leave countdown saved", [] {
                         Say("leaving in %s seconds", std::to_string(GetDlgContinueGame().GetCountdown()));
                         Shoot("exit.png");
                         return true;
                     },
                     false});
}

}  // namespace demo
