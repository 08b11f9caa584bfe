#include "demo/DemoRoad.h"

#include <poll.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "demo/DemoInput.h"
#include "demo/DemoSteps.h"
#include "gui/MovieControl.h"
#include "hero/Hero.h"
#include "login/DlgLogin.h"
#include "login/DlgRoleSelectInfo.h"
#include "map/GameMap.h"
#include "network/GameSocket.h"
#include "network/Network.h"
#include "platform/core/Clock.h"
#include "platform/gfx/Screen.h"
#include "platform/ui/Input.h"
#include "platform/ui/WindowAttributes.h"
#include "platform/gui/JxCtrl.h"
#include "shell/ClientState.h"
#include "shell/MyShellApp.h"
#include "shell/MyShellDlg.h"
#include "chat/ChatMsgManager.h"
#include "ui/chat/DlgChatBar.h"
#include "ui/system/DlgCreateRole.h"
#include "ui/system/DlgRoleRegist.h"

namespace demo {
namespace {

struct RoadState {
    bool bStarted = false;
    int nResult = 0;
    DemoRoadOptions options;
    std::vector<RoadStep> steps;
    size_t nStep = 0;
    int nStepFrames = 0;
    // The step's frames that waited the whole poll for the server in vain.
    int nStepIdlePolls = 0;
    // The key being typed: its index in the text, the frames it was held or released.
    size_t nKey = 0;
    int nKeyFrames = 0;
    bool bKeyDown = false;
    int nFieldLength = 0;
    // The walk.
    CMyPos posTarget{0, 0};
    int nSelectFrames = 0;
    bool bClicked = false;
    // The line said on the public channel, and the server's echo of it.
    std::string strChatLine = "hello from the demo";
    // A new account's character: the step of its creation and its frames.
    int nCreateStep = 0;
    int nCreateFrames = 0;
    // Frame hashes.
    std::string strHashFile;
    std::vector<std::pair<unsigned, uint64_t>> hashes;
    unsigned nSeenFlips = 0;
};

RoadState& Road() {
    static RoadState s_road;
    return s_road;
}

}  // namespace

void Say(const char* pszFormat, const std::string& strText) {
    std::printf(pszFormat, strText.c_str());
    std::printf("\n");
    std::fflush(stdout);
}

void Shoot(const char* pszName) {
    RoadState& road = Road();
    if (road.options.strShotFolder.empty()) return;
    const std::string strPath = road.options.strShotFolder + "/" + pszName;
    if (platform::gfx::SavePng(platform::gfx::ScreenImage(), strPath)) Say("  screen saved: %s", strPath);
}

std::function<bool()> WaitFrames(int nFrames) {
    auto pnLeft = std::make_shared<int>(nFrames);
    return [=] { return --*pnLeft <= 0; };
}

bool GainsDropped() {
    const CHeroItemValues& gains = g_objHero.GetItemValues();
    return gains.idLastGainType[0] == 0 && gains.idLastGainType[1] == 0 && g_objHero.m_dwMoney3Gain == 0;
}

std::function<bool()> WaitGainsShown(int nFrames) {
    auto wait = WaitFrames(nFrames);
    return [wait] { return wait() && GainsDropped(); };
}

namespace {

void WipeText(std::string& strText) {
    volatile char* p = strText.empty() ? nullptr : &strText[0];
    for (size_t i = 0; p && i < strText.size(); ++i) p[i] = 0;
    strText.clear();
}

// The centre of a movie's button or field, on the screen.
bool MovieItemPoint(CMovieControl* pMovie, const char* pszKey, const char* pszArgs, POINT* pPoint) {
    RECT r{};
    if (!pMovie || !pMovie->GetSafeHwnd() || !pMovie->FindItemRect(pszKey, pszArgs, &r)) return false;
    POINT pt{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    ::ClientToScreen(pMovie->GetSafeHwnd(), &pt);
    *pPoint = pt;
    return true;
}

// The centre of a button or field of the login movie, on the screen.
bool MoviePoint(const char* pszKey, const char* pszArgs, POINT* pPoint) {
    return MovieItemPoint(GetDlgLogin().GetMovie(), pszKey, pszArgs, pPoint);
}

// A click takes two frames: down, then up.
std::function<bool()> ClickMovie(const char* pszKey, const char* pszArgs) {
    auto bDown = std::make_shared<bool>(false);
    return [=] {
        POINT pt{};
        if (!MoviePoint(pszKey, pszArgs, &pt)) return false;
        DemoMouse(pt, !*bDown);
        *bDown = !*bDown;
        return !*bDown;
    };
}

// Types a text into the focused login field key by key: each key is held
// until the field took it (the field's input repeats a held key only after
// a pause, so a doubled letter needs the key released in between).
std::function<bool()> TypeInto(const std::string* pText, std::function<int()> fieldLength) {
    return [=] {
        RoadState& road = Road();
        if (road.nKey >= pText->size()) {
            road.nKey = 0;
            return true;
        }
        const char ch = (*pText)[road.nKey];
        const SHORT vkScan = VkKeyScanA(ch);
        if (vkScan < 0) {
            ++road.nKey;
            return false;
        }
        const int vk = vkScan & 0xFF;
        const bool bShift = (vkScan & 0x100) != 0;
        if (!road.bKeyDown) {
            if (road.nKeyFrames < 2) {
                ++road.nKeyFrames;
                return false;
            }
            road.nFieldLength = fieldLength();
            if (bShift) DemoKey(VK_SHIFT, true);
            DemoKey(vk, true, ch);
            road.bKeyDown = true;
            road.nKeyFrames = 0;
            return false;
        }
        ++road.nKeyFrames;
        if (fieldLength() == road.nFieldLength && road.nKeyFrames < 40) return false;
        DemoKey(vk, false);
        if (bShift) DemoKey(VK_SHIFT, false);
        road.bKeyDown = false;
        road.nKeyFrames = 0;
        ++road.nKey;
        return false;
    };
}

// The offered character (dialog 692): a few frames of it on the screen, its
// picture, then a click on its restore button, which takes it into the game.
void ChooseOfferedCharacter() {
    RoadState& road = Road();
    CDlgRoleSelectInfo& info = GetDlgRoleSelectInfo();
    if (!info.IsWindowVisible()) return;
    if (++road.nSelectFrames < 5) return;
    if (road.nSelectFrames == 5) {
        Shoot("character-selection.png");
        return;
    }
    CJxCtrl* pButton = info.GetCtrl(CDlgRoleSelectInfo::IDC_BTN_RESTORE);
    if (!pButton || !pButton->IsWindowVisible()) return;
    RECT r{};
    pButton->GetWindowRect(&r);
    const POINT pt{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    DemoMouse(pt, road.nSelectFrames % 2 == 0);
}

// The centre of a control of a GUI dialog, on the screen.
bool CtrlPoint(CJxDialog& dlg, int nId, POINT* pPoint) {
    CJxCtrl* pCtrl = dlg.GetCtrl(nId);
    if (!pCtrl || !pCtrl->IsWindowVisible()) return false;
    RECT r{};
    pCtrl->GetWindowRect(&r);
    *pPoint = DemoScreenPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    return true;
}

// Types a text into the focused edit, a key a frame.
bool TypeText(const char* pszText, int nFrame) {
    const size_t nLength = std::strlen(pszText);
    const size_t nKey = static_cast<size_t>(nFrame / 2);
    if (nKey >= nLength) return true;
    const char ch = pszText[nKey];
    const SHORT vkScan = VkKeyScanA(ch);
    const int vk = vkScan < 0 ? 0 : vkScan & 0xFF;
    DemoKey(vk, nFrame % 2 == 0, ch);
    return false;
}

// A new account's character, as a player makes it: on the registration
// page a faction, a sex and the register button; in the creation window the
// next step, the two names typed into their fields and the create button.
void CreateNewCharacter() {
    static const char* const kRoleName = "Varn";
    static const char* const kPetName = "Pip";
    RoadState& road = Road();
    CDlgRoleRegist& regist = GetDlgRoleRegist();
    CDlgCreateRole& create = GetDlgCreateRole();
    const int nFrame = road.nCreateFrames++;
    POINT pt{};
    auto click = [&](bool bFound, int nNextStep) {
        if (!bFound) return;
        DemoMouse(pt, nFrame % 2 == 0);
        if (nFrame % 2 == 1) {
            road.nCreateStep = nNextStep;
            road.nCreateFrames = 0;
        }
    };
    switch (road.nCreateStep) {
    case 0:
        if (!regist.IsWindowVisible() || !regist.GetMovie() || nFrame < 5) return;
        if (nFrame == 5) {
            Shoot("registration.png");
            return;
        }
        click(MovieItemPoint(regist.GetMovie(), "CMD_FACTION", "1", &pt), 1);
        break;
    case 1: click(MovieItemPoint(regist.GetMovie(), "CMD_SEX", "1", &pt), 2); break;
    case 2: click(MovieItemPoint(regist.GetMovie(), "RoleRigister", "", &pt), 3); break;
    case 3:
        if (!create.IsWindowVisible() || nFrame < 5) return;
        if (nFrame == 5) {
            Shoot("creation-look.png");
            return;
        }
        click(CtrlPoint(create, CDlgCreateRole::IDC_NEXT, &pt), 4);
        break;
    case 4: click(CtrlPoint(create.m_dlgName, CDlgCreateRoleName::IDC_ROLE_NAME, &pt), 5); break;
    case 5:
        if (TypeText(kRoleName, nFrame)) {
            road.nCreateStep = 6;
            road.nCreateFrames = 0;
        }
        break;
    case 6: click(CtrlPoint(create.m_dlgName, CDlgCreateRoleName::IDC_PET_NAME, &pt), 7); break;
    case 7:
        if (TypeText(kPetName, nFrame)) {
            road.nCreateStep = 8;
            road.nCreateFrames = 0;
            Shoot("creation-name.png");
        }
        break;
    case 8: click(CtrlPoint(create, CDlgCreateRole::IDC_NEXT, &pt), 9); break;
    default: break;
    }
}

bool HeroInWorld() {
    CGameMap* pMap = GetGameMap();
    return g_nStatus == _STATUS_NORMAL && pMap && pMap->GetDocID() != 0 && g_objHero.GetID() != 0;
}

CMyPos HeroCell() {
    CMyPos pos{0, 0};
    g_objHero.GetPos(pos);
    return pos;
}

// A click on a control of the chat bar, in two frames.
std::function<bool()> ClickChatBar(int nCtrlId) {
    auto bDown = std::make_shared<bool>(false);
    return [=] {
        CJxCtrl* pCtrl = GetDlgChatBar().GetCtrl(nCtrlId);
        if (!pCtrl || !pCtrl->IsWindowVisible()) return false;
        RECT r{};
        pCtrl->GetWindowRect(&r);
        DemoMouse(DemoScreenPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2), !*bDown);
        *bDown = !*bDown;
        return !*bDown;
    };
}

// The server's echo of the hero's line on the public channel: the client
// shows the line itself as it sends it; the echo comes back into that line
// (it flashes) or, where the line has scrolled away, as a second one. The
// same words of another player are no echo.
bool ChatLineHeard(const std::string& strLine) {
    for (int i = 0; i < CChatMsgManager::LIST_AMOUNT; ++i) {
        int nLines = 0;
        for (const CChatLine* pLine : g_objChatMsgManager.GetLineList(i)) {
            if (!pLine || pLine->dwChannel != 2007 || pLine->strSender != g_objHero.GetName() ||
                pLine->strText.find(strLine) == std::string::npos)
                continue;
            if ((pLine->usFlags & CHAT_FLAG_FLASH) != 0 || ++nLines >= 2) return true;
        }
    }
    return false;
}

void BuildRoad(RoadState& road) {
    CDlgLogin& login = GetDlgLogin();
    auto& steps = road.steps;
    steps.push_back({"the login window", [&login] { return login.IsWindowVisible() && login.IsShown() && login.GetMovie(); }, false});
    steps.push_back({"a few frames of the login screen", WaitFrames(10), false});
    steps.push_back({"the region", ClickMovie("CMD_SELECTGROUP", "1"), false});
    steps.push_back({"the server", ClickMovie("CMD_SELECTSERVER", "1"), false});
    steps.push_back({"the server chosen", [&login] {
                         char szName[64] = "";
                         login.GetServerName(login.GetGroupIndex(), login.GetServerIndex(), szName);
                         Say("server chosen: %s", std::string(szName) + " at " + login.GetServerIpText());
                         return true;
                     },
                     false});
    steps.push_back({"the account field", ClickMovie("VAR_LOGINUSER", nullptr), false});
    steps.push_back({"the account typed", TypeInto(&road.options.strAccount, [&login] { return login.GetAccount().GetLength(); }), false});
    steps.push_back({"the password field", ClickMovie(CDlgLogin::GetPasswordVarName(), nullptr), false});
    steps.push_back({"the password typed", TypeInto(&road.options.strPassword, [&login] { return login.GetPassword().GetLength(); }), false});
    steps.push_back({"the typed fields shown", WaitFrames(3), false});
    steps.push_back({"the login screen saved", [&road] {
                         WipeText(road.options.strPassword);
                         Shoot("login.png");
                         return true;
                     },
                     false});
    steps.push_back({"the enter button", ClickMovie("CMD_ENTERGAME", ""), false});
    steps.push_back({"the login", [] {
                         if (g_nStatus != _STATUS_LOGIN && g_nStatus != _STATUS_ACCOUNT_SELECT && g_nStatus != _STATUS_NORMAL)
                             return false;
                         Say("logged in: %s", Road().options.strAccount);
                         return true;
                     },
                     true});
    steps.push_back({"the character", [] {
                         if (g_nStatus == _STATUS_ACCOUNT_SELECT) {
                             ChooseOfferedCharacter();
                             return false;
                         }
                         if (g_nStatus == _STATUS_NONE || g_nStatus == _STATUS_REGISTER) {
                             CreateNewCharacter();
                             return false;
                         }
                         // Chosen: the hero's data has come.
                         if (g_nStatus != _STATUS_NORMAL && g_nStatus != _STATUS_RESTORE_ACCOUNT) return false;
                         if (g_objHero.GetID() == 0 || !g_objHero.GetName()[0]) return false;
                         Say(Road().nCreateStep > 0 ? "character created: %s" : "character selected: %s", g_objHero.GetName());
                         return true;
                     },
                     true});
    steps.push_back({"the world", [] { return HeroInWorld(); }, true});
    steps.push_back({"the roles in view", WaitFrames(25), true});
    steps.push_back({"the map entered", [&road] {
                         const CMyPos pos = HeroCell();
                         char szText[96];
                         std::snprintf(szText, sizeof szText, "entered map %u at (%d, %d)",
                                       static_cast<unsigned>(GetGameMap()->GetDocID()), pos.x, pos.y);
                         Say("%s", szText);
                         road.posTarget = CMyPos{pos.x + road.options.nWalkCells, pos.y};
                         return true;
                     },
                     true});
    steps.push_back({"the click on the map", [&road] {
                         CGameMap* pMap = GetGameMap();
                         int nX = 0, nY = 0;
                         pMap->Cell2Screen(road.posTarget.x, road.posTarget.y, &nX, &nY);
                         DemoMouse(DemoScreenPoint(nX, nY), !road.bClicked);
                         road.bClicked = !road.bClicked;
                         return !road.bClicked;
                     },
                     true});
    steps.push_back({"the walk", [&road] {
                         const CMyPos pos = HeroCell();
                         return pos.x == road.posTarget.x && pos.y == road.posTarget.y;
                     },
                     true});
    steps.push_back({"the walk seen", WaitFrames(10), true});
    steps.push_back({"the world saved", [&road] {
                         char szText[64];
                         std::snprintf(szText, sizeof szText, "walked to (%d, %d)", road.posTarget.x, road.posTarget.y);
                         Say("%s", szText);
                         Shoot("world.png");
                         return true;
                     },
                     false});
    steps.push_back({"the chat input", ClickChatBar(CDlgChatBar::IDC_INPUT), false});
    steps.push_back({"the chat line typed",
                     TypeInto(&road.strChatLine, [] { return static_cast<int>(GetDlgChatBar().GetInputText().size()); }),
                     false});
    steps.push_back({"the chat line sent", ClickChatBar(CDlgChatBar::IDC_SEND), false});
    steps.push_back({"the chat line heard", [&road] {
                         if (!ChatLineHeard(road.strChatLine)) return false;
                         Say("chat heard: %s", road.strChatLine);
                         return true;
                     },
                     true});
    steps.push_back({"the chat seen", WaitFrames(5), true});
    steps.push_back({"the chat saved", [] {
                         Shoot("chat.png");
                         return true;
                     },
                     false});
    AddWindowSteps(steps);
    AddShopSteps(steps);
    AddFightSteps(steps);
    AddBoothSteps(steps);
    AddTeamSteps(steps);
    AddCreatureSteps(steps);
    AddExitSteps(steps);
}

// With the virtual clock the frames run as fast as they can, while the
// server answers in real time: a step that awaits it waits up to a poll's
// length a frame for its bytes. A step whose frames wait in vain (the answer
// already came, or none will) stops waiting after a few, so a step of many
// frames does not cost a poll each.
constexpr int kPollMs = 20;
constexpr int kIdlePollsAStep = 25;

void AwaitServer(RoadState& road) {
    if (road.nStepIdlePolls >= kIdlePollsAStep) return;
    CGameSocket* pSocket = g_objNetwork.GetSocket();
    if (!pSocket || pSocket->GetSocket() == INVALID_SOCKET) return;
    pollfd p{static_cast<int>(pSocket->GetSocket()), POLLIN, 0};
    if (::poll(&p, 1, kPollMs) == 0) ++road.nStepIdlePolls;
}

void StepRoad() {
    RoadState& road = Road();
    if (!road.bStarted || road.nResult != 0) return;
    // The road's last step set the game leaving: it has a step's frames to go.
    if (road.nStep >= road.steps.size()) {
        if (++road.nStepFrames < road.options.nStepFrames) return;
        Say("demo: the game did not leave");
        road.nResult = 1;
        if (g_pShellDlg) g_pShellDlg->OnExitRequest(1);
        return;
    }
    RoadStep& step = road.steps[road.nStep];
    if (step.bAwaitsServer && platform::clock::IsVirtual()) AwaitServer(road);
    if (step.tick()) {
        ++road.nStep;
        road.nStepFrames = 0;
        road.nStepIdlePolls = 0;
        return;
    }
    if (++road.nStepFrames < road.options.nStepFrames) return;
    Say("demo: %s did not happen", step.pszName);
    road.nResult = 1;
    if (g_pShellDlg) g_pShellDlg->OnExitRequest(1);
}

// FNV-1a over the pixels, in four interleaved lanes (a pixel a step, not a
// byte) so that hashing a frame costs far less than drawing it.
uint64_t HashScreen() {
    const platform::gfx::Surface& screen = platform::gfx::ScreenImage();
    constexpr uint64_t kPrime = 1099511628211ull;
    uint64_t lanes[4] = {1469598103934665603ull, 1469598103934665603ull ^ 1, 1469598103934665603ull ^ 2,
                         1469598103934665603ull ^ 3};
    const size_t n = screen.pixels.size();
    size_t i = 0;
    for (; i + 4 <= n; i += 4)
        for (int j = 0; j < 4; ++j) lanes[j] = (lanes[j] ^ screen.pixels[i + j]) * kPrime;
    for (; i < n; ++i) lanes[0] = (lanes[0] ^ screen.pixels[i]) * kPrime;
    uint64_t h = lanes[0];
    for (int j = 1; j < 4; ++j) h = (h ^ lanes[j]) * kPrime;
    return h;
}

void NoteFlips() {
    RoadState& road = Road();
    if (road.strHashFile.empty()) return;
    const unsigned nFlips = platform::gfx::FrameCount();
    if (nFlips == road.nSeenFlips) return;
    road.nSeenFlips = nFlips;
    road.hashes.emplace_back(nFlips, HashScreen());
}

}  // namespace

void StartDemoRoad(DemoRoadOptions& options) {
    RoadState& road = Road();
    road.options = options;
    WipeText(options.strPassword);
    road.bStarted = true;
    BuildRoad(road);
}

bool IsDemoRoadStarted() { return Road().bStarted; }

bool IsDemoRoadOver() {
    const RoadState& road = Road();
    return road.bStarted && (road.nResult != 0 || road.nStep >= road.steps.size());
}

const char* DemoRoadStepName() {
    const RoadState& road = Road();
    return road.bStarted && road.nResult == 0 && road.nStep < road.steps.size() ? road.steps[road.nStep].pszName : "";
}

void ResetDemoRoad() {
    RoadState& road = Road();
    WipeText(road.options.strPassword);
    road = RoadState();
}

int DemoRoadResult() {
    const RoadState& road = Road();
    if (!road.bStarted) return 0;
    return road.nResult != 0 || road.nStep < road.steps.size() ? 1 : 0;
}

void StartFrameHashes(const std::string& strFile) { Road().strHashFile = strFile; }

void WriteFrameHashes() {
    RoadState& road = Road();
    if (road.strHashFile.empty()) return;
    NoteFlips();
    FILE* fp = std::fopen(road.strHashFile.c_str(), "w");
    if (!fp) return;
    for (const auto& entry : road.hashes)
        std::fprintf(fp, "frame %u %016llx\n", entry.first, static_cast<unsigned long long>(entry.second));
    // The frames the run took: a playback of its record runs as many.
    std::fprintf(fp, "frames %u\n", theApp.GetFrameCount());
    std::fclose(fp);
}

void DemoFrameHook() {
    NoteFlips();
    StepRoad();
}

}  // namespace demo
