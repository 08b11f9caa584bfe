// The demo road end to end, headless, in this process: the main window on a
// copy of the sample client folder and the virtual clock, the test server
// with the demo world on ephemeral loopback ports, the road playing the
// player's part through the login window's fields and buttons.
#include <gtest/gtest.h>
#include <poll.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <vector>

#include "chat/ChatMsgManager.h"
#include "demo/DemoRoad.h"
#include "hero/Hero.h"
#include "demo/DemoInput.h"
#include "login/DlgLogin.h"
#include "login/DlgRoleSelectInfo.h"
#include "map/GameMap.h"
#include "role/GamePlayerSet.h"
#include "login/LoginKeyTable.h"
#include "login/ProtectedInput.h"
#include "network/GameRecorder.h"
#include "network/GameSocket.h"
#include "network/Network.h"
#include "network/ServerLogin.h"
#include "platform/core/Clock.h"
#include "platform/data/DataPicture.h"
#include "platform/gui/JxCtrl.h"
#include "platform/ui/MessageBox.h"
#include "shell/ClientState.h"
#include "tests/support/ScrambledData.h"
#include "tests/support/ShellKit.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/ConfirmBox.h"
#include "tests/support/TestServerProcess.h"
#include "base/PostCmd.h"
#include "base/ScrambledFile.h"
#include "tests/support/ChatLines.h"
#include "tests/support/HeroPackages.h"
#include "tests/support/RelationKit.h"
#include "ui/activities/DlgMissionDepart.h"
#include "ui/activities/DlgMissionLists.h"
#include "ui/activities/DlgMissionSignUp.h"
#include "ui/character/DlgSystemMenu.h"
#include "views/BattlePowerManager.h"
#include "views/MissionManager.h"
#include "ui/main/DlgChatAreaButtons.h"
#include "ui/main/DlgMain.h"
#include "ui/main/DlgMiniMap.h"
#include "ui/trade/DlgVipBar.h"
#include "platform/gfx/MyBitmap.h"
#include "ui/organisation/DlgCastleScene.h"
#include "ui/organisation/DlgFameHall.h"
#include "ui/organisation/DlgOccupyChallenge.h"
#include "ui/organisation/DlgSynJobInfo.h"
#include "ui/organisation/OrganisationDialogs.h"
#include "ui/relations/DlgFriendAmityPanel.h"
#include "ui/relations/DlgFriendTab.h"
#include "ui/relations/DlgPlayerInfoAmity.h"
#include "ui/system/DlgAltEcoTraining.h"
#include "ui/system/DlgContinueGame.h"
#include "ui/relations/DlgGroup.h"
#include "ui/relations/RelationRows.h"
#include "ui/relations/DlgTeamSearch.h"
#include "ui/tasks/DlgNpcTalk.h"
#include "ui/tasks/DlgTaskJournal.h"
#include "ui/tasks/DlgTaskTrace.h"
#include "hero/HeroTaskMgr.h"
#include "items/Item.h"
#include "items/SqliteDB.h"
#include "ui/character/DlgHeads.h"
#include "base/GameTextFormat.h"
#include "ui/character/DlgViewEquip.h"
#include "role/Dummy.h"
#include "messages/MsgDataArray.h"
#include "ui/creatures/CreatureDialogs.h"
#include "ui/creatures/DlgBestionBar.h"
#include "ui/creatures/DlgBestionMain.h"
#include "ui/character/DlgRoleFrame.h"
#include "ui/character/DlgSkillTabs.h"
#include "gui/KvImage.h"
#include "ui/chat/DlgChatBar.h"
#include "ui/trade/DlgItemBag.h"
#include "ui/trade/DlgItemMall.h"
#include "ui/trade/DlgShopBuyConfirm.h"
#include "ui/trade/DlgSellItems.h"
#include "ui/trade/DlgShopPurchase.h"
#include "ui/trade/DlgTrade.h"
#include "ui/system/DlgCreateRole.h"
#include "ui/system/DlgRoleRegist.h"
#include "ui/activities/DlgMindCompete.h"
#include "ui/activities/QuizRecord.h"

namespace {

constexpr const char* kDemoRoadPassword = "road7pass";
// The demo world's monster.
constexpr OBJID kWolf = 400101;
constexpr OBJID kBooth = 2000002;

std::string ReadHostFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class DemoRoadTest : public ::testing::Test {
protected:
    DemoRoadTest() : m_kit("", false) {}
    ~DemoRoadTest() override {
        // A road that went all the way leaves the continue prompt counting
        // down to the exit, and the hero waiting on it.
        GetDlgContinueGame().ShowWindow(SW_HIDE);
        g_objHero.ClearStatusBit74();
        demo::ResetDemoRoad();
    }

    // The demo world with the script lines added, the server list naming the
    // server's ports, then the main window's start-up.
    void StartServer(const std::string& extra = "") {
        std::string script = ReadHostFile(VARNEL_DEMO_WORLD);
        script += "account demo 4242 " + std::string(kDemoRoadPassword) + "\n" + extra;
        m_kit.Folder().Write("server/script.txt", script);
        m_kit.Folder().Write("server/log.txt", "");
        m_server = std::make_unique<testkit::TestServerProcess>(VARNEL_TESTSERVER, m_kit.Folder().Path(),
                                                                m_kit.Folder().HostPath("server/script.txt"),
                                                                m_kit.Folder().HostPath("server/log.txt"));
        ASSERT_TRUE(m_server->Started());
        const std::string list = "[Header]\nGroupAmount=1\nGroup1=Demo\n[Group1]\nServerAmount=1\nServer1=demo\n"
                                 "ServerName1=Demo\nIp1=" +
                                 testkit::TestServerProcess::Address(m_server->AccountPort()) +
                                 "\nKeyIp1=" + testkit::TestServerProcess::Address(m_server->KeyPort()) +
                                 "\nBindIp1=" + testkit::TestServerProcess::Address(m_server->BindPort()) + "\n";
        m_kit.Folder().Write("server.dat", testkit::Scramble(list, GetScrambleSeed()));
        // The kit leaves the login window marked shown; the start-up shows it
        // as a fresh start does.
        GetDlgLogin().ShowWindow(SW_HIDE);
        // The session is recorded, as scripts/run records it.
        m_kit.Folder().Write("log/record/GameRecord.on", "");
        m_kit.Folder().Write("log/record/RecordSetup.ini",
                             "[GameRecord]\nRecordStatus=1\nRecordFile=./log/record/Record.dat\n");
        GetGameRecorder()->Restart();
        ASSERT_TRUE(m_kit.Create());
    }

    // The bytes of every file the run left in the debug log, the record and
    // the screens folders hold no password, login key or session key.
    void ExpectNoSecrets() {
        CProtectedInput input;
        input.BuildCodeTable("demo");
        std::string codes;
        for (char ch : std::string(kDemoRoadPassword))
            codes += static_cast<char>(input.EncodeKey(static_cast<BYTE>(CProtectedInput::CharToKey(ch))));
        const DWORD dwGameKey = 0x5EED1234;
        const DWORD dwSession = BuildSessionKey(4242, dwGameKey);
        std::vector<std::string> secrets = {kDemoRoadPassword, codes, "5eed1234", "5EED1234",
                                            std::to_string(dwGameKey), std::to_string(dwSession)};
        char hex[16];
        std::snprintf(hex, sizeof hex, "%x", dwSession);
        secrets.push_back(hex);
        std::string table;
        for (BYTE b : m_keyTable) {
            std::snprintf(hex, sizeof hex, "%02x", b);
            table += hex;
        }
        if (!m_keyTable.empty()) {
            secrets.push_back(table);
            secrets.push_back(std::string(m_keyTable.begin(), m_keyTable.begin() + 16));
        }
        int nFiles = 0;
        for (const char* folder : {"debug", "log/record", "screens"}) {
            std::error_code ec;
            for (const auto& entry : std::filesystem::recursive_directory_iterator(m_kit.Folder().HostPath(folder), ec)) {
                if (!entry.is_regular_file()) continue;
                ++nFiles;
                const std::string bytes = ReadHostFile(entry.path().string());
                for (const std::string& secret : secrets)
                    EXPECT_EQ(std::string::npos, bytes.find(secret)) << entry.path() << " holds " << secret;
            }
        }
        EXPECT_GE(nFiles, 3);
    }

    void StartRoad(int nStepFrames = 600) {
        demo::DemoRoadOptions options;
        options.strAccount = "demo";
        options.strPassword = kDemoRoadPassword;
        options.strShotFolder = m_kit.Folder().HostPath("screens");
        options.nStepFrames = nStepFrames;
        std::error_code ec;
        std::filesystem::create_directories(options.strShotFolder, ec);
        demo::StartDemoRoad(options);
        EXPECT_TRUE(options.strPassword.empty());
    }

    // Frames as the application runs them, the road's step before each;
    // every change of the client state and of the road's step is noted.
    // Until the road is over, the frames are spent or `done` says so.
    void RunRoad(int nFrames, const std::function<bool()>& done = nullptr) {
        for (int i = 0; i < nFrames && !demo::IsDemoRoadOver() && !(done && done()); ++i) {
            NoteWorld(demo::DemoRoadStepName());
            demo::DemoFrameHook();
            if (m_statuses.empty() || m_statuses.back() != g_nStatus) m_statuses.push_back(g_nStatus);
            const std::string step = demo::DemoRoadStepName();
            if (m_steps.empty() || m_steps.back() != step) m_steps.push_back(step);
            m_kit.RunAppFrame();
            NoteTalk();
            for (const std::string& line : testkit::ChatLineTexts()) m_linesSeen.insert(line);
            // The account link's key table while it is held.
            if (std::any_of(std::begin(g_bufLoginKeyTable), std::end(g_bufLoginKeyTable), [](BYTE b) { return b != 0; }))
                m_keyTable.assign(std::begin(g_bufLoginKeyTable), std::end(g_bufLoginKeyTable));
        }
    }

    // Where the hero and the two walking players stand when the walk begins
    // and when the road is about to exit.
    struct WorldNote {
        bool bSeen = false;
        int nStatus = 0;
        CMyPos hero{0, 0};
        std::map<OBJID, CMyPos> roles;
        std::map<OBJID, std::string> names;
        std::map<OBJID, int> kinds;
        std::multiset<DWORD> carried;  // the item types in the bag
        bool bLotusTask = false;
        bool bWolfInView = false;
        DWORD dwMoney = 0;
        int nTeamMembers = -1;
        int nFriends = 0;
        bool bOrrelFriend = false;
    };
    void NoteWorld(const std::string& step) {
        // Every cell each player is seen on while the hero walks.
        if (step == "the walk" || step == "the walk seen") {
            CGamePlayerSet* pSet = GetGameMap() ? GetGameMap()->GetPlayerSet() : nullptr;
            for (OBJID id : {OBJID{1000200}, OBJID{1000201}}) {
                CPlayer* pRole = pSet ? pSet->GetPlayer(id, FALSE) : nullptr;
                CMyPos pos{0, 0};
                if (pRole) pRole->GetPos(pos);
                if (pRole) m_cellsSeen[id].insert({pos.x, pos.y});
            }
        }
        WorldNote* pNote = step == "the click on the map" ? &m_atWalk : step == "the exit" ? &m_atExit : nullptr;
        if (!pNote || pNote->bSeen) return;
        pNote->bSeen = true;
        pNote->nStatus = g_nStatus;
        g_objHero.GetPos(pNote->hero);
        for (int i = 0; i < g_objHero.GetPackageAmount(0); ++i)
            if (const CItem* pItem = g_objHero.GetPackageItem(i, 0)) pNote->carried.insert(pItem->GetTypeID());
        pNote->bLotusTask = GetHeroTask()->FindTask(1001) != nullptr;
        pNote->dwMoney = g_objHero.GetMoneyAmount();
        pNote->nTeamMembers = g_objHero.GetTeamMemberAmount();
        pNote->nFriends = g_objHero.GetFriendAmount(0);
        pNote->bOrrelFriend = g_objHero.GetFriend(1000201, 0) != nullptr;
        CGamePlayerSet* pSet = GetGameMap() ? GetGameMap()->GetPlayerSet() : nullptr;
        pNote->bWolfInView = pSet && pSet->GetPlayer(kWolf, FALSE) != nullptr;
        for (OBJID id : {OBJID{1000200}, OBJID{1000201}, OBJID{2000001}, kBooth}) {
            CPlayer* pRole = pSet ? pSet->GetPlayer(id, FALSE) : nullptr;
            if (!pRole) continue;
            CMyPos pos{0, 0};
            pRole->GetPos(pos);
            pNote->roles[id] = pos;
            pNote->names[id] = pRole->GetName();
            pNote->kinds[id] = pRole->m_Info.nRoleKind;
        }
    }

    // The player's relayed line: when it reaches the chat, the bubble over
    // the player then, and the first frame the bubble no longer shows.
    struct TalkNote {
        bool bSeen = false;
        DWORD dwChannel = 0;
        std::string strSender, strText, strBubble;
        DWORD dwDuration = 0;
        bool bShowing = false;
        DWORD dwAt = 0;
        DWORD dwStart = 0;
        int nFramesAfter = 0;
        int nWrongFrames = 0;
    };
    void NoteTalk() {
        CGamePlayerSet* pSet = GetGameMap() ? GetGameMap()->GetPlayerSet() : nullptr;
        CPlayer* pTamsin = pSet ? pSet->GetPlayer(1000200, FALSE) : nullptr;
        if (!m_talk.bSeen) {
            for (const CChatLine& line : testkit::ChatLines()) {
                if (line.strText.find("Welcome to the sample map!") == std::string::npos) continue;
                m_talk.bSeen = true;
                m_talk.dwChannel = line.dwChannel;
                m_talk.strSender = line.strSender;
                m_talk.strText = line.strText;
                m_talk.dwAt = timeGetTime();
                if (pTamsin) {
                    const CSpeechBubble& bubble = pTamsin->GetSpeechBubble();
                    m_talk.strBubble = bubble.GetText();
                    m_talk.dwDuration = bubble.GetDuration();
                    m_talk.bShowing = bubble.IsShowing() != FALSE;
                    m_talk.dwStart = bubble.GetStart();
                }
                break;
            }
        } else if (pTamsin) {
            ++m_talk.nFramesAfter;
            const bool bDue = timeGetTime() - m_talk.dwStart < 6000;
            m_talk.nWrongFrames += (pTamsin->GetSpeechBubble().IsShowing() != FALSE) != bDue;
        }
    }

    // The statuses appear in this order (others may come between them).
    void ExpectStatuses(std::initializer_list<int> wanted) {
        std::string statuses;
        for (int n : m_statuses) statuses += std::to_string(n) + " ";
        auto at = m_statuses.begin();
        for (int status : wanted) {
            at = std::find(at, m_statuses.end(), status);
            ASSERT_NE(at, m_statuses.end()) << status << " in " << statuses;
        }
    }

    bool Passed(const std::string& step) const {
        return std::find(m_steps.begin(), m_steps.end(), step) != m_steps.end() && demo::DemoRoadStepName() != step;
    }

    // A click as the player makes it: the pointer comes to the point first
    // (the talk window answers the option under it), then the left button.
    void ClickAt(POINT pt) {
        m_kit.MoveAsApplication(pt.x, pt.y);
        m_kit.RunAppFrame();
        demo::DemoMouse(pt, true);
        m_kit.RunAppFrame();
        demo::DemoMouse(pt, false);
        for (int i = 0; i < 3; ++i) m_kit.RunAppFrame();
    }
    static POINT Centre(CJxBaseWindow& wnd) {
        RECT r{};
        wnd.GetWindowRect(&r);
        return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    }
    void ClickCtrl(CJxDialog& dlg, int nCtrlId) {
        CJxCtrl* pCtrl = dlg.GetCtrl(nCtrlId);
        ASSERT_TRUE(pCtrl) << nCtrlId;
        ClickAt(Centre(*pCtrl));
    }

    std::string ServerLog() { return m_kit.Folder().Read("server/log.txt"); }
    bool SawLineWith(const std::string& part) const {
        return std::any_of(m_linesSeen.begin(), m_linesSeen.end(),
                           [&part](const std::string& line) { return line.find(part) != std::string::npos; });
    }

    // Frames do not wait under the virtual clock: between them the wait
    // gives the server's answer a bounded while to come.
    bool WaitForServer(const std::function<bool()>& done) {
        for (int i = 0; i < 1000 && !done(); ++i) {
            if (CGameSocket* pSocket = g_objNetwork.GetSocket(); pSocket && pSocket->GetSocket() != INVALID_SOCKET) {
                pollfd p{static_cast<int>(pSocket->GetSocket()), POLLIN, 0};
                ::poll(&p, 1, 20);
            }
            m_kit.RunAppFrame();
        }
        return done();
    }

    // A PNG of the screen's size whose pixels are not all one colour.
    void ExpectScreenPng(const std::string& name) {
        const std::string path = m_kit.Folder().HostPath("screens/" + name);
        auto picture = platform::data::CDataPicture::File(path);
        ASSERT_TRUE(picture) << name;
        ASSERT_EQ(1024, picture->GetWidth()) << name;
        ASSERT_EQ(768, picture->GetHeight()) << name;
        const DWORD* pixels = picture->GetPixels();
        bool bVaried = false;
        for (int i = 1; i < 1024 * 768 && !bVaried; ++i) bVaried = pixels[i] != pixels[0];
        EXPECT_TRUE(bVaried) << name;
    }

    testkit::ShellKit m_kit;
    std::unique_ptr<testkit::TestServerProcess> m_server;
    std::vector<int> m_statuses;
    std::vector<std::string> m_steps;
    std::vector<char> m_keyTable;
    WorldNote m_atWalk, m_atExit;
    TalkNote m_talk;
    std::map<OBJID, std::set<std::pair<int, int>>> m_cellsSeen;
    // Every chat line the road's frames saw (the system list keeps only its
    // last three).
    std::set<std::string> m_linesSeen;
};

TEST_F(DemoRoadTest, LogsInEntersTheWorldWalksAndExits) {
    StartServer();
    StartRoad();
    RunRoad(3000);
    // The login screen came first, the server chosen, the fields typed.
    ASSERT_TRUE(Passed("the login screen saved")) << demo::DemoRoadStepName();
    ExpectScreenPng("login.png");
    // The account server accepted the typed password; the game server took the hand-over.
    ASSERT_TRUE(Passed("the login")) << demo::DemoRoadStepName() << "\n" << ServerLog();
    EXPECT_NE(std::string::npos, ServerLog().find("account: 1095 from demo accepted")) << ServerLog();
    EXPECT_NE(std::string::npos, ServerLog().find("game: demo logged in"));
    ASSERT_GE(m_statuses.size(), 3u);
    EXPECT_EQ(_STATUS_NONE, m_statuses[0]);
    EXPECT_EQ(_STATUS_ACCOUNT, m_statuses[1]);
    EXPECT_NE(std::find(m_statuses.begin(), m_statuses.end(), _STATUS_LOGIN), m_statuses.end());
    // The hero's data came and the map was entered on the server's side.
    EXPECT_NE(std::string::npos, ServerLog().find("game: map 1001 entered")) << ServerLog();
    EXPECT_NE(std::string::npos, ServerLog().find("game: player Tamsin 1000200 shown at 10,18"));
    EXPECT_NE(std::string::npos, ServerLog().find("game: npc Elder 2000001 shown at 13,15"));
    // The world: the game state, the hero where the server put it, the two
    // walking players in the player set with their names.
    ASSERT_TRUE(Passed("the map entered")) << demo::DemoRoadStepName() << "\n" << ServerLog();
    ASSERT_TRUE(m_atWalk.bSeen);
    EXPECT_EQ(_STATUS_NORMAL, m_atWalk.nStatus);
    EXPECT_EQ(6, m_atWalk.hero.x);
    EXPECT_EQ(12, m_atWalk.hero.y);
    // The players, the non-player character and the booth, with their names, kinds and cells.
    ASSERT_EQ(4u, m_atWalk.roles.size()) << ServerLog();
    EXPECT_EQ("Tamsin", m_atWalk.names[1000200]);
    EXPECT_EQ("Orrel", m_atWalk.names[1000201]);
    EXPECT_EQ("Elder", m_atWalk.names[2000001]);
    EXPECT_EQ(11, m_atWalk.kinds[1000200]);
    EXPECT_EQ(11, m_atWalk.kinds[1000201]);
    EXPECT_EQ(2, m_atWalk.kinds[2000001]);
    EXPECT_EQ("Marlo", m_atWalk.names[kBooth]);
    EXPECT_EQ(34, m_atWalk.kinds[kBooth]);
    EXPECT_EQ(13, m_atWalk.roles[2000001].x);
    EXPECT_EQ(15, m_atWalk.roles[2000001].y);
    // The walk: ten cells east, each step confirmed by the server, and the
    // players stepped along.
    ASSERT_TRUE(demo::IsDemoRoadOver());
    EXPECT_EQ(0, demo::DemoRoadResult()) << demo::DemoRoadStepName() << "\n" << ServerLog();
    ASSERT_TRUE(m_atExit.bSeen);
    EXPECT_EQ(_STATUS_NORMAL, m_atExit.nStatus);
    // The road ends where the wolf fell: the hero picked up its drop there.
    EXPECT_EQ(17, m_atExit.hero.x);
    EXPECT_EQ(11, m_atExit.hero.y);
    EXPECT_NE(std::string::npos, ServerLog().find("game: hero step at")) << ServerLog();
    EXPECT_EQ(std::string::npos, ServerLog().find("refused"));
    ASSERT_EQ(4u, m_atExit.roles.size());
    // Both players were seen on more than one cell while the hero walked.
    EXPECT_GE(m_cellsSeen[1000200].size(), 2u);
    EXPECT_GE(m_cellsSeen[1000201].size(), 2u);
    EXPECT_NE(std::string::npos, ServerLog().find("game: Tamsin walks to 11,17"));
    EXPECT_NE(std::string::npos, ServerLog().find("game: Orrel runs to 19,6"));
    ExpectScreenPng("world.png");
    // In the world the road opens the windows a player spends the game in,
    // the way a player opens them, saves each screen and closes each with
    // Esc: the bag with the two items the hero carries, the Elder's talk
    // (a click on him) whose first answer gives the lotus task, the task
    // journal, the friends page, the character window and its skill page; then the fight
    // with the wolf and the item it left on the ground; then Marlo's booth
    // and the ware bought from it; then a team with Tamsin, made and left.
    std::string previous = m_kit.Folder().Read("screens/world.png");
    for (const char* name : {"chat.png", "bag.png", "npc-talk.png", "task.png", "friends.png", "character.png", "skills.png", "shop.png",
                             "shop-sold.png", "fight.png", "loot.png", "booth.png", "booth-bought.png", "team.png", "creature.png", "exit.png"}) {
        SCOPED_TRACE(name);
        ExpectScreenPng(name);
        const std::string picture = m_kit.Folder().Read(std::string("screens/") + name);
        EXPECT_NE(previous, picture) << "the same screen as before";
        previous = picture;
    }
    EXPECT_NE(std::string::npos, ServerLog().find("game: 2 carried items sent")) << ServerLog();
    // The wolf: in view when the walk began, three swings of 60 against its
    // 180 life, each sent by a click on it; its drop picked up into the bag
    // from its cell; its body left the map when it fell.
    EXPECT_NE(std::string::npos, ServerLog().find("game: monster Wolf 400101 shown at 17,11 with 180 life"));
    EXPECT_TRUE(m_atWalk.bWolfInView);
    size_t nHits = 0;
    for (size_t at = ServerLog().find("game: the hero hits Wolf for 60"); at != std::string::npos;
         at = ServerLog().find("game: the hero hits Wolf for 60", at + 1))
        ++nHits;
    EXPECT_EQ(3u, nHits) << ServerLog();
    EXPECT_NE(std::string::npos, ServerLog().find("game: the hero hits Wolf for 60, 0 life left"));
    EXPECT_NE(std::string::npos, ServerLog().find("game: Wolf dies and drops 1070001 at 17,11")) << ServerLog();
    EXPECT_NE(std::string::npos, ServerLog().find("game: the hero picks up 1070001 from 17,11")) << ServerLog();
    EXPECT_EQ(std::string::npos, ServerLog().find("swing at the dead")) << ServerLog();
    EXPECT_FALSE(m_atExit.bWolfInView);
    // The hero's battle value, which the wolf's battle level line measures
    // against, came with the hero's data.
    EXPECT_NE(std::string::npos, ServerLog().find("game: battle value 64 sent")) << ServerLog();
    EXPECT_EQ(64, GetBattlePowerManager()->GetBattleValue());
    EXPECT_EQ(GetGameMap()->GetMapItemAt(17, 11), 0u);
    // Marlo's booth: its stall site and five wares shown, the first bought for
    // its 300 gold into the bag, which the server's notice names; the panel
    // closed with Esc.
    EXPECT_NE(std::string::npos, ServerLog().find("game: stall site 2000002 of Marlo, number 1")) << ServerLog();
    EXPECT_NE(std::string::npos, ServerLog().find("game: booth 2000002 shows 5 wares")) << ServerLog();
    EXPECT_NE(std::string::npos, ServerLog().find("(type 1090001) bought from booth 2000002 for 300 gold, 4655 left"))
        << ServerLog();
    EXPECT_EQ(m_atExit.dwMoney, 4655u);
    EXPECT_TRUE(SawLineWith("at Marlo's booth for 300 gold."));
    // The team: made from the team window with Tamsin, then left through the
    // confirmed leave button; no team at the end.
    EXPECT_NE(std::string::npos, ServerLog().find("game: team of Varn and Tamsin made")) << ServerLog();
    EXPECT_NE(std::string::npos, ServerLog().find("game: Varn leaves the team")) << ServerLog();
    EXPECT_EQ(m_atExit.nTeamMembers, 0);
    // The creature: the creature window's first row called out, the hero's
    // creature limit of the demo world leaving room for it.
    EXPECT_NE(std::string::npos, ServerLog().find("game: bestion 3000021 (Cinder) called out")) << ServerLog();
    // Orrel, a chat friend of friendliness 300, asked with the friends page's
    // make-friends button and a click on him, accepts and joins the list.
    EXPECT_NE(std::string::npos, ServerLog().find("game: 1 chat friends sent")) << ServerLog();
    EXPECT_NE(std::string::npos, ServerLog().find("game: Orrel accepts the friend request")) << ServerLog();
    EXPECT_EQ(m_atExit.nFriends, 3);
    EXPECT_TRUE(m_atExit.bOrrelFriend);
    // Hesk's shop: opened by the answer of his talk, a lantern bought for its
    // 55 gold from the shop's grid into the bag, the carried map sold back
    // for a third of its 30, each told by the server's notice.
    EXPECT_NE(std::string::npos, ServerLog().find("game: talk with 2000003, 2 lines sent")) << ServerLog();
    EXPECT_NE(std::string::npos, ServerLog().find("game: shop of 2000003 opened")) << ServerLog();
    EXPECT_NE(std::string::npos, ServerLog().find("game: 1060013 bought from shop 2000003 for 55 gold, 4945 left"))
        << ServerLog();
    EXPECT_NE(std::string::npos, ServerLog().find("(type 1060012) sold to shop 2000003 for 10 gold, 4955 now"))
        << ServerLog();
    EXPECT_TRUE(SawLineWith("from Hesk for 55 gold."));
    EXPECT_TRUE(SawLineWith("to Hesk for 10 gold."));
    EXPECT_EQ(m_atExit.carried, (std::multiset<DWORD>{1060011, 1060013, 1070001, 1090001}));
    EXPECT_NE(std::string::npos, ServerLog().find("game: talk with 2000001, 3 lines sent")) << ServerLog();
    EXPECT_NE(std::string::npos, ServerLog().find("game: talk answer 1")) << ServerLog();
    EXPECT_TRUE(m_atExit.bLotusTask);
    for (CJxBaseWindow* pWnd : std::initializer_list<CJxBaseWindow*>{&GetDlgItemBag(), &GetDlgNpcTalk(),
                                                                     &GetDlgTaskJournal(), &GetDlgFriendTab(),
                                                                     &GetDlgRoleFrame(), &GetDlgShopPurchase(),
                                                                     &GetDlgSellItems(), &GetDlgGroup()})
        EXPECT_FALSE(pWnd->IsWindowVisible());
    GetHeroTask()->ClearAll();
    // The way out: the system menu's exit asks the server to leave; its answer
    // brings the training offer, whose OK starts the countdown to the exit.
    EXPECT_NE(std::string::npos, ServerLog().find("game: the hero asks to leave, answered")) << ServerLog();
    EXPECT_FALSE(GetDlgSystemMenu().IsWindowVisible());
    EXPECT_FALSE(GetDlgAltEcoTraining().IsWindowVisible());
    EXPECT_TRUE(GetDlgContinueGame().IsWindowVisible());
    EXPECT_EQ(GetDlgContinueGame().GetKind(), 0);
    // The player's line: on channel 2007 from Tamsin, and as a bubble over
    // Tamsin for 6000 ms of the clock.
    ASSERT_TRUE(m_talk.bSeen) << ServerLog();
    EXPECT_NE(std::string::npos, ServerLog().find("game: Tamsin says a line on 2007"));
    EXPECT_EQ(2007u, m_talk.dwChannel);
    EXPECT_EQ("Tamsin", m_talk.strSender);
    EXPECT_EQ("Welcome to the sample map!", m_talk.strBubble);
    EXPECT_EQ(6000u, m_talk.dwDuration);
    EXPECT_TRUE(m_talk.bShowing);
    // While the player stayed in view the bubble showed exactly for its 6000 ms.
    EXPECT_GE(m_talk.nFramesAfter, 10);
    EXPECT_EQ(0, m_talk.nWrongFrames);
    // Every state of the road, in order: the login screen, the account
    // login, the game server's login, the game; the account's character is
    // taken straight in, no dialog 692 on the way.
    ExpectStatuses({_STATUS_NONE, _STATUS_ACCOUNT, _STATUS_LOGIN, _STATUS_NORMAL});
    EXPECT_EQ(m_statuses.end(), std::find(m_statuses.begin(), m_statuses.end(), _STATUS_ACCOUNT_SELECT));
    EXPECT_EQ(std::string::npos, ServerLog().find("offered"));
    EXPECT_FALSE(m_kit.Folder().Exists("screens/character-selection.png"));
    EXPECT_TRUE(m_kit.Folder().Exists("log/record/Record.dat"));
    ExpectNoSecrets();
    // Every text the road showed or read is in the sample client folder.
    EXPECT_EQ(std::string::npos, m_kit.Log().find("GetStr: no text")) << m_kit.Log();
}

// The game server cuts the connection right after the first hit of the
// fight: the client goes back to the login window with the lost-connection
// text, and the chat history on disk holds the lines said before the cut
// (what a second connection to the file reads, so none waits in a batch).
TEST_F(DemoRoadTest, ACutInTheFightReturnsToTheLoginWindowAndTheChatHistoryKeepsItsLines) {
    platform::ui::ClearMessageBoxes();
    StartServer("cut fight\n");
    StartRoad(100000);
    int nAfter = 0;
    RunRoad(20000, [&] {
        const bool bBack = Passed("the click on the monster") && g_nStatus == _STATUS_NONE &&
                           GetDlgLogin().IsWindowVisible();
        return bBack && ++nAfter > 50;
    });
    ASSERT_TRUE(Passed("the click on the monster")) << demo::DemoRoadStepName() << "\n" << ServerLog();
    EXPECT_NE(std::string::npos, ServerLog().find("game: cut in the fight")) << ServerLog();
    EXPECT_EQ(_STATUS_NONE, g_nStatus);
    EXPECT_TRUE(GetDlgLogin().IsWindowVisible());
    const auto& boxes = platform::ui::MessageBoxes();
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ("You have been disconnected from the game server.", boxes.back().strText);
    // This week's file and last week's, under the client's "log" folder.
    std::set<std::string> lines;
    int nFiles = 0;
    std::error_code ec;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(m_kit.Folder().HostPath("log"), ec)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".db") continue;
        ++nFiles;
        CSqliteDB db;
        ASSERT_TRUE(db.Open(entry.path().string())) << entry.path();
        if (SqliteTable* pTable = db.GetTable("select msg from msgnormal"))
            for (int r = 0; r < pTable->nRow; ++r) lines.insert(pTable->Cell(r, 0));
        db.Close();
    }
    EXPECT_EQ(2, nFiles);
    for (const char* said : {"hello from the demo", "Welcome to the sample map!", "Fine weather for a walk #00"})
        EXPECT_EQ(1u, lines.count(said)) << said << " in " << testing::PrintToString(lines);
}

// The server that offers the account's one character instead (dialog 692):
// its restore button takes it into the game; its create button goes to the
// character registration page instead.
TEST_F(DemoRoadTest, TheOfferedCharacterIsRestored) {
    StartServer("offer 1 10\n");
    StartRoad();
    RunRoad(3000);
    ASSERT_EQ(0, demo::DemoRoadResult()) << demo::DemoRoadStepName() << "\n" << ServerLog();
    ExpectStatuses({_STATUS_NONE, _STATUS_ACCOUNT, _STATUS_LOGIN, _STATUS_ACCOUNT_SELECT, _STATUS_RESTORE_ACCOUNT,
                    _STATUS_NORMAL});
    EXPECT_NE(std::string::npos, ServerLog().find("game: character Varn 1000123 offered"));
    EXPECT_NE(std::string::npos, ServerLog().find("game: character 1000123 chosen"));
    ExpectScreenPng("character-selection.png");
    ASSERT_TRUE(m_atExit.bSeen);
    EXPECT_EQ(17, m_atExit.hero.x);
    EXPECT_EQ(std::string::npos, m_kit.Log().find("GetStr: no text")) << m_kit.Log();
}

// The registration page itself is the command dispatch's (command 3).
TEST_F(DemoRoadTest, TheCreateButtonOfTheOfferAsksForTheRegistrationPage) {
    StartServer("offer 1 10\n");
    StartRoad();
    CDlgRoleSelectInfo& info = GetDlgRoleSelectInfo();
    RunRoad(3000, [&] { return g_nStatus == _STATUS_ACCOUNT_SELECT && info.IsWindowVisible(); });
    ASSERT_TRUE(info.IsWindowVisible()) << demo::DemoRoadStepName() << "\n" << ServerLog();
    ASSERT_TRUE(info.GetCtrl(CDlgRoleSelectInfo::IDC_NAME));
    EXPECT_EQ("Varn", info.GetCtrl(CDlgRoleSelectInfo::IDC_NAME)->GetWindowTextString());
    CJxCtrl* pCreate = info.GetCtrl(CDlgRoleSelectInfo::IDC_BTN_CREATE);
    ASSERT_TRUE(pCreate);
    RECT r{};
    pCreate->GetWindowRect(&r);
    const POINT pt{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    demo::DemoMouse(pt, true);
    m_kit.RunAppFrame();
    demo::DemoMouse(pt, false);
    for (int i = 0; i < 5; ++i) m_kit.RunAppFrame();
    EXPECT_EQ(_STATUS_NONE, g_nStatus);
    EXPECT_FALSE(info.IsWindowVisible());
    const std::vector<DWORD> commands = m_kit.Dlg().Commands();
    EXPECT_NE(commands.end(), std::find(commands.begin(), commands.end(), 3u));
    EXPECT_EQ(std::string::npos, ServerLog().find("chosen"));
}

// A new account: the server answers "NEW_ROLE", the road picks a faction and
// a sex in the registration movie, goes on to the creation window, types the
// two names and creates the character, which the world then serves.
TEST_F(DemoRoadTest, ANewAccountCreatesItsCharacterAndEntersTheWorld) {
    StartServer("newrole demo\n");
    StartRoad();
    RunRoad(4000);
    ASSERT_EQ(0, demo::DemoRoadResult()) << demo::DemoRoadStepName() << "\n" << ServerLog();
    ExpectStatuses({_STATUS_LOGIN, _STATUS_NONE, _STATUS_REGISTER, _STATUS_NORMAL});
    const std::string log = ServerLog();
    EXPECT_NE(std::string::npos, log.find("game: demo has no character, NEW_ROLE sent")) << log;
    // Faction index 1 is profession 20; head 1 of the male heads, sex 1.
    EXPECT_NE(std::string::npos, log.find("game: character Varn (creature Pip, look 10001, hair ")) << log;
    EXPECT_NE(std::string::npos, log.find(", profession 20, coat ")) << log;
    EXPECT_STREQ("Varn", g_objHero.GetName());
    EXPECT_FALSE(GetDlgRoleRegist().IsWindowVisible());
    EXPECT_FALSE(GetDlgCreateRole().IsWindowVisible());
    ExpectScreenPng("registration.png");
    ExpectScreenPng("creation-look.png");
    ExpectScreenPng("creation-name.png");
    ASSERT_TRUE(m_atExit.bSeen);
    EXPECT_EQ(17, m_atExit.hero.x);
}

// The server refuses: the Elder's task is not given, the shop's tea and the
// booth's ware are sold out and Tamsin declines the team. Each refusal stands
// in the chat, the client keeps what it had (no task, no goods or ware in the
// bag, no gold spent, no team) and the road goes on to its end.
TEST_F(DemoRoadTest, ARefusedTaskPurchasesAndTeamLeaveTheHeroAsItWas) {
    StartServer("refuse ware\nrefuse team\nrefuse task\nrefuse shop\n");
    StartRoad();
    RunRoad(3000);
    ASSERT_EQ(0, demo::DemoRoadResult()) << demo::DemoRoadStepName() << "\n" << ServerLog();
    EXPECT_NE(std::string::npos, ServerLog().find("refused: sold out")) << ServerLog();
    EXPECT_NE(std::string::npos, ServerLog().find("game: team refused by Tamsin")) << ServerLog();
    EXPECT_EQ(std::string::npos, ServerLog().find("leaves the team")) << "nothing to leave";
    for (const char* pszLine : {"You cannot take on that task now.", "That is out of stock.", "That ware is sold out.",
                                "Tamsin declines the team."})
        EXPECT_EQ(1u, m_linesSeen.count(pszLine)) << pszLine;
    EXPECT_NE(std::string::npos, ServerLog().find("game: task 1001 refused")) << ServerLog();
    EXPECT_NE(std::string::npos, ServerLog().find("refused: out of stock")) << ServerLog();
    ASSERT_TRUE(m_atExit.bSeen);
    EXPECT_FALSE(m_atExit.bLotusTask);
    // The sale to the shop is not refused: the carried map for 10 gold.
    EXPECT_EQ(m_atExit.dwMoney, 5010u);
    EXPECT_EQ(m_atExit.carried, (std::multiset<DWORD>{1060011, 1070001}));
    EXPECT_EQ(m_atExit.nTeamMembers, 0);
    EXPECT_FALSE(GetDlgShopPurchase().IsWindowVisible());
    EXPECT_FALSE(GetDlgGroup().IsWindowVisible());
}

// A player that steps 19 cells away from the hero's confirmed cell leaves
// the player set; the other stays.
TEST_F(DemoRoadTest, APlayerSteppingOutOfViewIsRemoved) {
    StartServer("leave 1000200 2\n");
    StartRoad();
    RunRoad(3000);
    ASSERT_EQ(0, demo::DemoRoadResult()) << demo::DemoRoadStepName() << "\n" << ServerLog();
    // Its last step went 19 cells east of the hero's confirmed cell.
    const std::string log = ServerLog();
    const size_t nFar = log.rfind("game: Tamsin walks to ");
    ASSERT_NE(std::string::npos, nFar) << log;
    const size_t nHero = log.rfind("game: hero step at ", nFar);
    ASSERT_NE(std::string::npos, nHero) << log;
    const int nHeroX = std::atoi(log.c_str() + nHero + std::strlen("game: hero step at "));
    EXPECT_EQ(nHeroX + 19, std::atoi(log.c_str() + nFar + std::strlen("game: Tamsin walks to "))) << log;
    ASSERT_TRUE(m_atExit.bSeen);
    EXPECT_EQ(0u, m_atExit.roles.count(1000200));
    EXPECT_EQ(1u, m_atExit.roles.count(1000201));
    EXPECT_EQ(std::string::npos, ServerLog().find("role 1000200 asked for"));
}

// In the world, the fame hall asks for its first page when it opens; the test
// server answers with the ranks of its script (1143) and the rows show them.
TEST_F(DemoRoadTest, TheFameHallShowsThePageTheServerAnswers) {
    StartServer("fame 1 1000311 Aldric 91234\nfame 2 1000312 Brenna 88000\nfame 21 1000313 Corwin 5000\n");
    StartRoad();
    RunRoad(3000, [&] { return Passed("the map entered"); });
    ASSERT_TRUE(Passed("the map entered")) << demo::DemoRoadStepName() << "\n" << ServerLog();
    CDlgFameHall& hall = GetDlgFameHall();
    hall.ShowWindow(SW_SHOW);
    for (int i = 0; i < 300 && hall.GetCtrl(3294)->GetWindowTextString() != "Brenna"; ++i) m_kit.RunAppFrame();
    EXPECT_NE(std::string::npos, ServerLog().find("game: fame page 0 with 2 ranks")) << ServerLog();
    EXPECT_EQ(hall.GetCtrl(3290)->GetWindowTextString(), "Aldric");
    EXPECT_EQ(hall.GetCtrl(3291)->GetWindowTextString(), "91234");
    EXPECT_EQ(hall.GetCtrl(3294)->GetWindowTextString(), "Brenna");
    EXPECT_TRUE(hall.GetCtrl(3292)->IsWindowVisible());
    // Rank 21 is on the next page.
    EXPECT_FALSE(hall.GetCtrl(3298)->IsWindowVisible());
}

// In the world the creature windows' first depot tab (command 875 with
// window 0 and depot kind 1) asks the server for the creature depot, whose
// answer the depot window lists: the demo world's two creatures and egg.
TEST_F(DemoRoadTest, TheFirstDepotTabListsTheDemoWorldsCreaturesAndEgg) {
    StartServer();
    StartRoad();
    RunRoad(3000, [&] { return Passed("the map entered"); });
    ASSERT_TRUE(Passed("the map entered")) << demo::DemoRoadStepName() << "\n" << ServerLog();
    PostCmd(875, 1);
    CDlgBestionData& depot = GetDlgBestionData();
    const int nLastName = CDlgBestionData::kRowId[CDlgBestionData::NAME][2];
    for (int i = 0; i < 300 && depot.GetCtrl(nLastName)->GetWindowTextString().empty(); ++i) m_kit.RunAppFrame();
    ASSERT_TRUE(depot.IsWindowVisible());
    EXPECT_NE(std::string::npos, ServerLog().find("game: creature depot")) << ServerLog();
    EXPECT_NE(std::string::npos, ServerLog().find("sends 3 creatures and eggs")) << ServerLog();
    const char* const kNames[] = {"EmberFox", "ReedHeron", "FoxEgg"};
    for (int r = 0; r < 3; ++r)
        EXPECT_EQ(depot.GetCtrl(CDlgBestionData::kRowId[CDlgBestionData::NAME][r])->GetWindowTextString(), kNames[r])
            << r;
    EXPECT_EQ(depot.GetCtrl(CDlgBestionData::kRowId[CDlgBestionData::NAME][3])->GetWindowTextString(), "");
    EXPECT_EQ(depot.GetCtrl(CDlgBestionData::IDC_PAGE)->GetWindowTextString(), "Page 1/2");
}

// The counsellor window's appoint button asks the server for the post's
// candidates; the first one, confirmed, is appointed by the server's answer.
TEST_F(DemoRoadTest, ACounsellorIsAppointedFromTheServersCandidates) {
    StartServer();
    StartRoad();
    RunRoad(3000, [&] { return Passed("the map entered"); });
    ASSERT_TRUE(Passed("the map entered")) << demo::DemoRoadStepName() << "\n" << ServerLog();
    PostCmd(1467, 0);
    m_kit.RunAppFrame();
    CDlgCounsellor& counsellor = GetDlgCounsellor();
    ASSERT_TRUE(counsellor.IsWindowVisible());
    ASSERT_EQ(counsellor.GetPostState(1), 2);
    m_kit.ClickCtrl(counsellor, CDlgCounsellor::kSetId[0]);
    m_kit.RunAppFrame();
    EXPECT_EQ(counsellor.GetSelPost(), 1);
    CDlgCandidate& candidates = GetDlgCandidate();
    const int nFirstName = CDlgCandidate::kNameId[0];
    for (int i = 0; i < 300 && candidates.GetCtrl(nFirstName)->GetWindowTextString().empty(); ++i) m_kit.RunAppFrame();
    ASSERT_TRUE(candidates.IsWindowVisible()) << ServerLog();
    EXPECT_NE(std::string::npos, ServerLog().find("game: counsellor post 1 page 1 sends 2 candidates")) << ServerLog();
    EXPECT_EQ(candidates.GetCtrl(nFirstName)->GetWindowTextString(), "Brindle");
    EXPECT_EQ(candidates.GetCtrl(CDlgCandidate::kNameId[1])->GetWindowTextString(), "Reedling");
    m_kit.ClickCtrl(candidates, CDlgCandidate::kAppointId[0]);
    for (int i = 0; i < 50 && !testkit::BoxShown(); ++i) m_kit.RunAppFrame();
    ASSERT_TRUE(testkit::BoxShown());
    testkit::Box().OnOk();
    for (int i = 0; i < 300 && counsellor.GetPostState(1) != 3; ++i) m_kit.RunAppFrame();
    EXPECT_EQ(counsellor.GetPostState(1), 3) << ServerLog();
    EXPECT_NE(std::string::npos, ServerLog().find("game: counsellor 3000011 appointed to post 1")) << ServerLog();
    EXPECT_EQ(counsellor.GetCtrl(CDlgCounsellor::kNameId[0])->GetWindowTextString(), "Brindle");
}

// The hero enters the world with three bestions at home: the bestion bar
// shows them, the bestion button's window lists them, and its call-out
// button asks the server (1009 action 31), whose answer brings the bestion
// out, so the button turns to recalling it.
TEST_F(DemoRoadTest, TheHerosThreeBestionsShowOnTheBarAndInTheWindowAndOneIsCalledOut) {
    StartServer();
    StartRoad();
    RunRoad(3000, [&] { return Passed("the map entered"); });
    ASSERT_TRUE(Passed("the map entered")) << demo::DemoRoadStepName() << "\n" << ServerLog();
    for (int i = 0; i < 300 && g_objHero.GetPackageAmount(1) < 3; ++i) m_kit.RunAppFrame();
    EXPECT_NE(std::string::npos, ServerLog().find("game: 3 bestions sent with their roles")) << ServerLog();
    ASSERT_EQ(g_objHero.GetPackageAmount(1), 3);
    for (DWORD id : {3000021u, 3000022u, 3000023u})
        EXPECT_NE(g_objHero.FindPetRoleByItemId(id, 0), nullptr) << "the role of " << id << " at home";
    CDlgBestionBar& bar = GetDlgBestionBar();
    for (int i = 0; i < 100 && bar.GetRoster().size() < 3; ++i) m_kit.RunAppFrame();
    EXPECT_TRUE(bar.IsWindowVisible());
    EXPECT_EQ(bar.GetRoster().size(), 3u);

    CDlgBestionMain& window = GetDlgBestionMain();
    ClickCtrl(GetDlgMain(), 1009);  // the main bar's bestion button
    ASSERT_TRUE(window.IsWindowVisible());
    EXPECT_EQ(window.PageText().GetWindowTextString(), "1/1");
    // The most stars first; equal ones by level, the highest first.
    const DWORD expected[] = {3000021, 3000022, 3000023};
    for (int n = 0; n < 3; ++n) EXPECT_EQ(window.Head(n).GetIconData(), expected[n]) << "row " << n;
    EXPECT_EQ(window.NameText(0).GetWindowTextString(), "Cinder");
    EXPECT_FALSE(window.Head(3).IsWindowVisible());
    ASSERT_TRUE(window.CallOutButton(0).IsWindowVisible());
    EXPECT_STREQ(window.CallOutButton(0).GetBackGroundAni(), "PetGo1");

    // The demo world's hero may have two creatures out (its hero data).
    EXPECT_EQ(2, g_objHero.GetPetLimit());
    ClickCtrl(window, CDlgBestionMain::s_idCallOut[0]);
    for (int i = 0; i < 300 && ServerLog().find("called out") == std::string::npos; ++i) m_kit.RunAppFrame();
    EXPECT_NE(std::string::npos, ServerLog().find("game: bestion 3000021 (Cinder) called out")) << ServerLog();
    for (int i = 0; i < 100 && !g_objHero.GetPetByItemId(3000021); ++i) m_kit.RunAppFrame();
    EXPECT_NE(g_objHero.GetPetByItemId(3000021), nullptr);
    window.RefreshList();
    EXPECT_STREQ(window.CallOutButton(0).GetBackGroundAni(), "PetRecall");
}

// A map the hero's family may challenge: the server's occupation data opens
// the challenger's view with the map's occupier and the challenge fee; the
// leader applies through the confirm box, and the server's answer names the
// family as challenger, which turns the apply button into the cancel one.
TEST_F(DemoRoadTest, TheOccupationDataShowsTheFeeAndTheFamilyAppliesForTheMap) {
    StartServer("occupation 1001 810009 Slate 5000\n");
    StartRoad();
    RunRoad(3000, [&] { return Passed("the map entered"); });
    ASSERT_TRUE(Passed("the map entered")) << demo::DemoRoadStepName() << "\n" << ServerLog();
    CDlgOccupyChallenge& dlg = GetDlgOccupyChallenge();
    ASSERT_TRUE(WaitForServer([&] { return dlg.IsWindowVisible() != 0; })) << ServerLog();
    EXPECT_NE(std::string::npos, ServerLog().find("game: occupation of map 1001 held by Slate, fee 5000 sent"))
        << ServerLog();
    EXPECT_EQ(dlg.GetCtrl(2233)->GetWindowTextString(), "5000");
    EXPECT_EQ(dlg.GetCtrl(2232)->GetWindowTextString(), "Slate");
    ASSERT_TRUE(dlg.GetCtrl(2458)->IsWindowVisible());
    ClickCtrl(dlg, 2458);
    ASSERT_TRUE(WaitForServer([] { return testkit::BoxShown(); }));
    EXPECT_NE(std::string::npos, testkit::BoxMessage().find("5000")) << testkit::BoxMessage();
    ClickCtrl(testkit::Box(), CDlgConfirm::IDC_OK);
    ASSERT_TRUE(WaitForServer([&] {
        return ServerLog().find("game: family 810001 challenges map 1001") != std::string::npos &&
               dlg.IsWindowVisible() && dlg.GetCtrl(2459)->IsWindowVisible();
    })) << ServerLog();
    EXPECT_EQ(g_objHero.GetFamily().idChallengedMap, 1001u);
    EXPECT_FALSE(dlg.GetCtrl(2458)->IsWindowVisible());
    dlg.ShowWindow(SW_HIDE);
    g_objHero.SetFamilyBattleMap(0);
    g_objHero.SetChallengeFee(0);
    g_objHero.SetOccupierName("");
}

// In the world the hero wears what the server sends on entering (a helmet,
// armour, a weapon and shoes); the main bar's role button opens the character
// window on its equipment page, whose slots show the four.
TEST_F(DemoRoadTest, TheRoleButtonShowsTheEquipmentTheHeroEntersIn) {
    StartServer();
    StartRoad();
    RunRoad(3000, [&] { return Passed("the map entered") && g_objHero.GetEquipment(8); });
    ASSERT_TRUE(Passed("the map entered")) << demo::DemoRoadStepName() << "\n" << ServerLog();
    EXPECT_NE(std::string::npos, ServerLog().find("game: 4 worn items sent")) << ServerLog();
    ClickCtrl(GetDlgMain(), 1005);
    for (int i = 0; i < 3; ++i) m_kit.RunAppFrame();
    CDlgRoleFrame& frame = GetDlgRoleFrame();
    ASSERT_TRUE(frame.IsWindowVisible());
    EXPECT_EQ(frame.GetPage(), CDlgRoleFrame::PAGE_EQUIP);
    ASSERT_TRUE(frame.m_dlgRoleEquip.IsWindowVisible());
    const struct {
        int nPosition, nSlot;
        DWORD idType;
    } kWorn[] = {{1, 1438, 120005}, {3, 1472, 130005}, {4, 1565, 410005}, {8, 1449, 160005}};
    for (const auto& w : kWorn) {
        SCOPED_TRACE(w.nSlot);
        const CItem* pItem = g_objHero.GetEquipment(w.nPosition);
        ASSERT_NE(pItem, nullptr);
        EXPECT_EQ(pItem->GetTypeID(), w.idType);
        const auto* pSlot = dynamic_cast<const CKvImage*>(frame.m_dlgRoleEquip.GetCtrl(w.nSlot));
        ASSERT_NE(pSlot, nullptr);
        EXPECT_TRUE(pSlot->HasIcon());
    }
    // The necklace slot stays empty.
    const auto* pEmpty = dynamic_cast<const CKvImage*>(frame.m_dlgRoleEquip.GetCtrl(1470));
    ASSERT_NE(pEmpty, nullptr);
    EXPECT_FALSE(pEmpty->HasIcon());
}

// The character page shows what the server sent: life and mana with their
// most, and the fighting values the worn pieces' type records carry; the
// skill page lists the skills the server sent with the hero's skill points.
TEST_F(DemoRoadTest, TheCharacterAndSkillPagesShowTheHerosValuesAndSkills) {
    StartServer();
    StartRoad();
    RunRoad(3000, [&] {
        return Passed("the map entered") && g_objHero.GetEquipment(8) && g_objHero.GetMagicAmount() == 7 &&
               g_objHero.GetUserAttrib(87) == 6;
    });
    ASSERT_TRUE(Passed("the map entered")) << demo::DemoRoadStepName() << "\n" << ServerLog();
    EXPECT_EQ(g_objHero.GetProfession(), 10);
    ClickCtrl(GetDlgMain(), 1005);
    for (int i = 0; i < 3; ++i) m_kit.RunAppFrame();
    CDlgRoleEquip& equip = GetDlgRoleFrame().m_dlgRoleEquip;
    ASSERT_TRUE(equip.IsWindowVisible());
    const char* const kValues[] = {"1240/1240", "380/380", "185", "73", "60", "48"};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(equip.m_staValue[i].GetWindowTextString(), kValues[i]) << "value " << i;
    ClickCtrl(GetDlgMain(), 1022);
    for (int i = 0; i < 3; ++i) m_kit.RunAppFrame();
    const CDlgSkillTreeNormal& tree = GetDlgSkillTabs().m_dlgTreeNormal;
    ASSERT_TRUE(tree.IsWindowVisible());
    EXPECT_FALSE(tree.GetEntries().empty());
}

// In the world the hero picks Tamsin, and the head portrait's menu views her
// equipment: the server answers the inspection (9576) with her worn pieces
// and the look query (string action 16) with her name, and the view opens
// with them.
TEST_F(DemoRoadTest, InspectingTamsinOpensTheViewWithTheEquipmentTheServerAnswers) {
    StartServer();
    StartRoad();
    RunRoad(3000, [&] { return Passed("the map entered") && GetPlayerSet().GetPlayer(1000200, FALSE); });
    ASSERT_TRUE(Passed("the map entered")) << demo::DemoRoadStepName() << "\n" << ServerLog();
    PostCmd(4301, 1000200);
    for (int i = 0; i < 3; ++i) m_kit.RunAppFrame();
    CDlgTargetHead& head = GetDlgTargetHead();
    ASSERT_TRUE(head.IsWindowVisible());
    const POINT ptName = Centre(*head.GetCtrl(CDlgTargetHead::IDC_NAME));
    m_kit.RightClickAsApplication(ptName.x, ptName.y);
    for (int i = 0; i < 3; ++i) m_kit.RunAppFrame();
    ASSERT_TRUE(head.IsMenuOpen());
    // The menu's entry as the menu reports it (its template is the menu window's own).
    head.m_dlgMenu.OnItem(CDlgTargetHead::MENU_VIEW_EQUIP);
    m_kit.RunAppFrame();
    CDlgViewEquip& view = GetDlgViewEquip();
    CDummy* pDummy = GetEquipViewDummy();
    ASSERT_TRUE(WaitForServer([&] {
        return view.IsWindowVisible() && pDummy->GetEquipment(8) &&
               ServerLog().find("game: look query for Tamsin answered") != std::string::npos;
    })) << ServerLog();
    EXPECT_NE(std::string::npos, ServerLog().find("game: equipment of 1000200 sent, 4 pieces")) << ServerLog();
    EXPECT_EQ(pDummy->GetCopiedId(), 1000200u);
    EXPECT_EQ(view.GetCtrl(CDlgViewEquip::IDC_NAME)->GetWindowTextString(), "Tamsin");
    for (const auto& worn : {std::make_pair(1, 120005u), std::make_pair(3, 130005u), std::make_pair(4, 410005u),
                             std::make_pair(8, 160005u)}) {
        const CItem* pItem = pDummy->GetEquipment(worn.first);
        ASSERT_NE(pItem, nullptr) << worn.first;
        EXPECT_EQ(pItem->GetTypeID(), worn.second);
    }
}

// In the world the hero's two friends arrive with the friend list; the main
// bar's friend button opens the friends page, the online friend's row button
// asks for the details and the server's answer opens the friend card. The
// team button, then the column's make-team button, makes a team that the
// server answers with the hero and Tamsin, whose row the team column shows.
TEST_F(DemoRoadTest, TheFriendsPageShowsTheCardAndTheTeamColumnTamsinsRow) {
    StartServer();
    StartRoad();
    RunRoad(3000, [&] { return Passed("the map entered") && g_objHero.GetFriendAmount(0) == 2; });
    ASSERT_TRUE(Passed("the map entered")) << demo::DemoRoadStepName() << "\n" << ServerLog();
    ASSERT_EQ(g_objHero.GetFriendAmount(0), 2) << ServerLog();
    ClickCtrl(GetDlgMain(), 1026);
    CDlgFriendTab& tab = GetDlgFriendTab();
    ASSERT_TRUE(tab.IsWindowVisible());
    const int nRow = testkit::RowOf(tab, "Tamsin");
    ASSERT_GE(nRow, 0);
    EXPECT_GE(testkit::RowOf(tab, "Brannoc"), 0);
    ClickCtrl(tab, kRelationRowMessage9[nRow]);
    CDlgFriendCard& card = GetDlgFriendCard();
    for (int i = 0; i < 300 && !card.IsWindowVisible(); ++i) m_kit.RunAppFrame();
    ASSERT_TRUE(card.IsWindowVisible()) << ServerLog();
    EXPECT_NE(std::string::npos, ServerLog().find("game: friend 1000200 details sent")) << ServerLog();
    EXPECT_EQ(card.m_fields.m_staName.GetWindowTextString(), "Tamsin");
    EXPECT_EQ(card.m_fields.m_staLevel.GetWindowTextString(), "Lv 42");

    ClickCtrl(GetDlgMain(), 1011);
    CDlgGroup& group = GetDlgGroup();
    ASSERT_TRUE(group.IsWindowVisible());
    ClickCtrl(group, CDlgGroup::IDC_BTN_TEAM);
    for (int i = 0; i < 300 && group.GetRowMemberId(1) == 0; ++i) m_kit.RunAppFrame();
    EXPECT_NE(std::string::npos, ServerLog().find("game: team of Varn and Tamsin made")) << ServerLog();
    EXPECT_EQ(group.GetRowMemberId(1), 1000200u);
    const CTeamMemberInfo* pMate = g_objHero.GetTeamMember(1000200);
    ASSERT_NE(pMate, nullptr);
    EXPECT_STREQ(pMate->szName, "Tamsin");
    EXPECT_EQ(pMate->usLevel, 42) << "the level of her friend record";
    for (int i = 0; i < 100 && g_objHero.GetTeamMember(1000200)->dwMaxLife == 0; ++i) m_kit.RunAppFrame();
    EXPECT_EQ(g_objHero.GetTeamMember(1000200)->dwMaxLife, 980u) << "her life comes as her attributes";
    EXPECT_EQ(g_objHero.GetTeamMember(1000200)->dwLife, 980u);
    EXPECT_TRUE(group.RowHasMember(1));
    EXPECT_FALSE(group.RowHasMember(2));
    EXPECT_EQ(group.GetTeamState(), CDlgGroup::TEAM_LEADER);
}

// The main screen after login with a team: the team column, the bars and the
// chat lines each keep their own place, on the screen and clear of one
// another, also once the player has pulled the chat area up to its most
// lines with the strip's height handle.
TEST_F(DemoRoadTest, TheTeamColumnTheBarsAndTheChatLinesLieClearOfEachOther) {
    StartServer();
    StartRoad();
    RunRoad(3000, [&] { return Passed("the map entered"); });
    ASSERT_TRUE(Passed("the map entered")) << demo::DemoRoadStepName() << "\n" << ServerLog();
    ClickCtrl(GetDlgMain(), 1011);
    CDlgGroup& group = GetDlgGroup();
    ASSERT_TRUE(group.IsWindowVisible());
    ClickCtrl(group, CDlgGroup::IDC_BTN_TEAM);
    for (int i = 0; i < 300 && group.GetRowMemberId(1) == 0; ++i) m_kit.RunAppFrame();
    ASSERT_TRUE(group.RowHasMember(1)) << ServerLog();

    struct Place {
        const char* pszName;
        RECT rc;
    };
    auto placeOf = [](const char* pszName, const CJxBaseWindow& wnd) {
        Place place{pszName, {}};
        wnd.GetWindowRect(&place.rc);
        return place;
    };
    // The chat lines from their bottom up to the top of the rows shown, with
    // the strip of buttons beside them.
    auto chatArea = [] {
        CChatMsgManager& chat = GetChatMsgManager();
        const POINT pt = chat.GetWindowPos();
        RECT rcStrip{};
        GetDlgChatAreaButtons().GetWindowRect(&rcStrip);
        const RECT rcLines{pt.x, chat.GetWindowTop(), pt.x + chat.GetWindowWidth(), pt.y};
        return Place{"the chat area", RECT{std::min(rcLines.left, rcStrip.left), std::min(rcLines.top, rcStrip.top),
                                           std::max(rcLines.right, rcStrip.right),
                                           std::max(rcLines.bottom, rcStrip.bottom)}};
    };
    // The windows that stay on the screen, then those that come and go.
    auto standing = [&] {
        return std::vector<Place>{chatArea(),
                                  placeOf("the team column", group),
                                  placeOf("the main bar", GetDlgMain()),
                                  placeOf("the chat bar", GetDlgChatBar()),
                                  placeOf("the role head", GetDlgRoleHead()),
                                  placeOf("the bestion bar", GetDlgBestionBar()),
                                  placeOf("the mini map", GetDlgMiniMap()),
                                  placeOf("the VIP bar", GetDlgVipBar())};
    };
    auto expectClear = [&](const char* pszWhen, std::vector<Place> places) {
        SCOPED_TRACE(pszWhen);
        const int nWidth = CMyBitmap::GetScreenWidth(), nHeight = CMyBitmap::GetScreenHeight();
        for (size_t i = 0; i < places.size(); ++i) {
            const RECT& a = places[i].rc;
            // The bestion bar stands two rows above the screen's top, where
            // the top layout puts it.
            EXPECT_TRUE(a.left >= 0 && a.top >= -2 && a.right <= nWidth && a.bottom <= nHeight)
                << places[i].pszName << " lies off the screen";
            for (size_t j = i + 1; j < places.size(); ++j) {
                const RECT& b = places[j].rc;
                const bool bOverlap = a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
                EXPECT_FALSE(bOverlap) << places[i].pszName << " (" << a.left << ", " << a.top << ", " << a.right
                                       << ", " << a.bottom << ") lies over " << places[j].pszName << " ("
                                       << b.left << ", " << b.top << ", " << b.right << ", " << b.bottom << ")";
            }
        }
    };
    std::vector<Place> places = standing();
    places.push_back(placeOf("the task trace", GetDlgTaskTrace()));
    places.push_back(placeOf("the small task trace", GetDlgTaskTraceSmall()));
    places.push_back(placeOf("the target head", GetDlgTargetHead()));
    expectClear("after login with a team", places);

    // The battle power's digits and the experience text are drawn on the
    // main bar, where no other bar covers them.
    {
        RECT rcMain{}, rcChat{}, rcExpBar{}, rcExpText{};
        GetDlgMain().GetWindowRect(&rcMain);
        GetDlgChatBar().GetWindowRect(&rcChat);
        GetDlgMain().GetCtrl(1875)->GetWindowRect(&rcExpBar);
        GetDlgMain().GetCtrl(5471)->GetWindowRect(&rcExpText);
        const int x = GameTextNumber(127901), y = GameTextNumber(127902), w = GameTextNumber(127903);
        const RECT rcDigits{x, y, x + w, y + 16};
        EXPECT_TRUE(rcDigits.left >= rcMain.left && rcDigits.top >= rcMain.top && rcDigits.right <= rcMain.right &&
                    rcDigits.bottom <= rcMain.bottom)
            << "the battle power's digits lie off the main bar";
        EXPECT_GE(rcDigits.top, rcChat.bottom) << "the battle power's digits lie under the chat bar";
        EXPECT_TRUE(rcExpText.left >= rcExpBar.left && rcExpText.right <= rcExpBar.right)
            << "the experience text lies beside the experience bar, not over it";
    }

    // The character window stands clear of the bars and heads, which are
    // drawn over it, so no button of its lies under a bar.
    const struct {
        const char* pszName;
        int nButton;
        CJxBaseWindow& wnd;
    } kOpened[] = {
        {"the character window", 1005, GetDlgRoleFrame()},
    };
    for (const auto& opened : kOpened) {
        ClickCtrl(GetDlgMain(), opened.nButton);
        ASSERT_TRUE(opened.wnd.IsWindowVisible()) << opened.pszName;
        std::vector<Place> withOpened(places.begin() + 1, places.end());  // the chat lines lie beneath windows
        withOpened.push_back(placeOf(opened.pszName, opened.wnd));
        const Place& mine = withOpened.back();
        for (size_t i = 0; i + 1 < withOpened.size(); ++i) {
            const RECT& a = withOpened[i].rc;
            const RECT& b = mine.rc;
            EXPECT_FALSE(a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom)
                << withOpened[i].pszName << " lies over " << opened.pszName;
        }
        opened.wnd.ShowWindow(SW_HIDE);
    }

    // The height handle pulled far up: the chat shows its most lines.
    CDlgChatAreaButtons& strip = GetDlgChatAreaButtons();
    const int nLinesBefore = GetChatMsgManager().GetVisibleLineCount();
    const POINT ptHandle = Centre(strip.m_btnHeight);
    m_kit.MoveAsApplication(ptHandle.x, ptHandle.y);
    m_kit.MouseAsApplication(WM_LBUTTONDOWN, MK_LBUTTON, ptHandle.x, ptHandle.y);
    m_kit.MouseAsApplication(WM_MOUSEMOVE, MK_LBUTTON, ptHandle.x, ptHandle.y - 700);
    m_kit.MouseAsApplication(WM_LBUTTONUP, 0, ptHandle.x, ptHandle.y - 700);
    for (int i = 0; i < 3; ++i) m_kit.RunAppFrame();
    ASSERT_GT(GetChatMsgManager().GetVisibleLineCount(), nLinesBefore);
    expectClear("with the chat area at its most lines", standing());
}

// In the world the friendliness panel lists the online friend first; a press
// on Tamsin's name asks the server for her details, whose answer opens the
// information window with her friendliness.
TEST_F(DemoRoadTest, TheFriendlinessPanelOpensTheOnlineFriendsInformation) {
    StartServer();
    StartRoad();
    RunRoad(3000, [&] { return Passed("the map entered") && g_objHero.GetFriendAmount(0) == 2; });
    ASSERT_EQ(g_objHero.GetFriendAmount(0), 2) << ServerLog();
    CDlgFriendAmityPanel& panel = GetDlgFriendAmityPanel();
    panel.ShowWindow(SW_SHOW);
    m_kit.RunAppFrame();
    ASSERT_EQ(panel.GetRow(0).strName, "Tamsin") << "the online friend first";
    ClickCtrl(panel, CDlgFriendPanel::kNameIds[0]);
    CDlgPlayerInfoAmity& info = GetDlgPlayerInfoAmity();
    for (int i = 0; i < 300 && !info.IsWindowVisible(); ++i) m_kit.RunAppFrame();
    ASSERT_TRUE(info.IsWindowVisible()) << ServerLog();
    EXPECT_NE(std::string::npos, ServerLog().find("game: friend 1000200 details sent")) << ServerLog();
    EXPECT_EQ(info.GetShownName(), "Tamsin");
    info.ShowWindow(SW_HIDE);
    panel.ShowWindow(SW_HIDE);
}

// In the world the hero talks to the Elder: the server's talk lines open the
// talk window with the speech and two answers; the first answer gives the
// hero the lotus task, which the trace follows at once with its target line.
// The task journal lists it as traced, and its untrack button drops the trace.
TEST_F(DemoRoadTest, TheEldersTalkGivesATaskThatTheJournalListsAndTheTraceFollows) {
    StartServer();
    StartRoad();
    RunRoad(3000, [&] { return Passed("the map entered"); });
    ASSERT_TRUE(Passed("the map entered")) << demo::DemoRoadStepName() << "\n" << ServerLog();
    // What a click on the character sends.
    g_objHero.TalkToNpc(2000001, 0);
    CDlgNpcTalk& talk = GetDlgNpcTalk();
    for (int i = 0; i < 300 && !talk.IsWindowVisible(); ++i) m_kit.RunAppFrame();
    ASSERT_TRUE(talk.IsWindowVisible()) << ServerLog();
    EXPECT_NE(std::string::npos, ServerLog().find("game: talk with 2000001, 3 lines sent")) << ServerLog();
    EXPECT_EQ(talk.GetSpeechText(), "Elder: the lotus flowers by the pond are in bloom. Will you pick five for me?");
    ASSERT_EQ(talk.GetOptions().size(), 2u);
    EXPECT_EQ(talk.GetOptions()[0].strText, "I will pick them.");
    EXPECT_EQ(talk.GetOptions()[1].strText, "Not now.");
    RECT rcTalk{};
    talk.GetWindowRect(&rcTalk);
    const RECT& rcHit = talk.GetOptions()[0].rcHit;
    ClickAt(POINT{rcTalk.left + rcHit.left + 20, rcTalk.top + rcHit.top + 12});
    for (int i = 0; i < 300 && !GetHeroTask()->FindTask(1001); ++i) m_kit.RunAppFrame();
    ASSERT_TRUE(GetHeroTask()->FindTask(1001)) << ServerLog();
    EXPECT_NE(std::string::npos, ServerLog().find("game: talk answer 1")) << ServerLog();

    CDlgTaskTrace& trace = GetDlgTaskTrace();
    for (int i = 0; i < 10 && trace.GetTraces().empty(); ++i) m_kit.RunAppFrame();
    ASSERT_TRUE(trace.IsWindowVisible());
    ASSERT_EQ(trace.GetTraces().size(), 1u);
    EXPECT_EQ(trace.GetTraces()[0].idTask, 1001u);
    std::vector<std::string> drawn;
    for (const TraceText& t : trace.GetDrawnTexts()) drawn.push_back(t.strText);
    EXPECT_NE(std::find(drawn.begin(), drawn.end(), "Lotus flowers picked: 0/5"), drawn.end())
        << testing::PrintToString(drawn);

    ClickCtrl(GetDlgMain(), 1027);
    CDlgTaskJournal& journal = GetDlgTaskJournal();
    ASSERT_TRUE(journal.IsWindowVisible());
    EXPECT_EQ(journal.GetSelectedTask(), 1001u) << "the first accepted task is chosen";
    ASSERT_TRUE(journal.GetCtrl(CDlgTaskJournal::IDC_UNTRACK)->IsWindowVisible()) << "it is traced already";
    EXPECT_FALSE(journal.GetCtrl(CDlgTaskJournal::IDC_TRACK)->IsWindowVisible());
    ClickCtrl(journal, CDlgTaskJournal::IDC_UNTRACK);
    for (int i = 0; i < 10; ++i) m_kit.RunAppFrame();
    EXPECT_TRUE(trace.GetTraces().empty());
    EXPECT_TRUE(journal.GetCtrl(CDlgTaskJournal::IDC_TRACK)->IsWindowVisible());
    EXPECT_FALSE(journal.GetCtrl(CDlgTaskJournal::IDC_UNTRACK)->IsWindowVisible());
    trace.ClearTraces();
    GetHeroTask()->ClearAll();
}

// In the world the hero trades with Tamsin: the player menu of her portrait
// asks for the trade, the server opens the window with her 500 gold and 20
// stones; the hero offers 1,000 gold and agrees, Tamsin agrees and the trade
// is done. Then the chat bar's shop button opens the item mall, whose
// goods the hero buys two of with magic stones; the server puts them into
// the bag and takes the price.
TEST_F(DemoRoadTest, TheHeroTradesWithTamsinAndBuysMallGoods) {
    StartServer();
    StartRoad();
    RunRoad(3000, [&] { return Passed("the map entered"); });
    ASSERT_TRUE(Passed("the map entered")) << demo::DemoRoadStepName() << "\n" << ServerLog();
    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) m_kit.RunAppFrame();
    };
    auto click = [&](CJxDialog& dlg, int nCtrlId) {
        CJxCtrl* pCtrl = dlg.GetCtrl(nCtrlId);
        ASSERT_TRUE(pCtrl && pCtrl->IsWindowVisible() && pCtrl->IsWindowEnabled()) << nCtrlId;
        ClickCtrl(dlg, nCtrlId);
    };
    auto type = [&](CJxDialog& dlg, int nCtrlId, const std::string& text) {
        click(dlg, nCtrlId);
        dlg.GetCtrl(nCtrlId)->SetWindowTextA("");
        m_kit.TypeGui(text);
        frames(2);
    };
    auto waitFor = [&](const std::function<bool()>& done) { return WaitForServer(done); };
    CHero& hero = g_objHero;
    ASSERT_EQ(hero.GetMoneyAmount(), 5000u) << "the hero's purse";
    ASSERT_EQ(hero.GetMagicStone(), 100u);
    ASSERT_EQ(hero.GetMoney2(), 30u) << "the tokens";
    // Tamsin is in view before the hero picks her.
    ASSERT_TRUE(waitFor([&] {
        CGamePlayerSet* pSet = GetGameMap() ? GetGameMap()->GetPlayerSet() : nullptr;
        return pSet && pSet->GetPlayer(1000200, FALSE) != nullptr;
    })) << ServerLog();

    // What choosing Tamsin as the target posts; her portrait's menu asks for the trade.
    CKvDialog::PostCmd(4301, 1000200);
    CDlgTargetHead& head = GetDlgTargetHead();
    ASSERT_TRUE(waitFor([&] { return head.IsWindowVisible() != FALSE; }));
    const POINT ptName = Centre(*head.GetCtrl(CDlgTargetHead::IDC_NAME));
    m_kit.RightClickAsApplication(ptName.x, ptName.y);
    frames(3);
    ASSERT_TRUE(head.m_dlgMenu.IsWindowVisible());
    // The menu's entries are not laid out yet: the trade entry's own handler.
    head.m_dlgMenu.OnItem(CDlgTargetHead::MENU_TRADE);
    CDlgTrade& trade = GetDlgTrade();
    ASSERT_TRUE(waitFor([&] { return trade.IsWindowVisible() != FALSE; })) << ServerLog();
    EXPECT_NE(std::string::npos, ServerLog().find("game: trade with Tamsin opened, 500 gold and 20 stones offered"))
        << ServerLog();
    ASSERT_TRUE(waitFor([&] { return trade.GetCtrl(1143)->GetWindowTextString() == "20"; }));
    EXPECT_EQ(trade.GetCtrl(1142)->GetWindowTextString(), "500");
    frames(10);
    m_kit.SavePng(m_kit.Folder().HostPath("screens/trade.png"));
    ExpectScreenPng("trade.png");

    type(trade, 1094, "1000");
    click(trade, 1145);
    EXPECT_TRUE(waitFor([&] { return ServerLog().find("game: hero offers 1000 gold") != std::string::npos; }))
        << ServerLog();
    EXPECT_EQ(hero.GetMoneyAmount(), 4000u) << "the offer is held back";
    click(trade, 1139);
    ASSERT_TRUE(waitFor([&] { return !trade.IsWindowVisible(); })) << ServerLog();
    EXPECT_NE(std::string::npos, ServerLog().find("game: trade done, the hero has 4500 gold and 120 stones"));
    EXPECT_EQ(hero.GetMoneyAmount(), 4500u);
    EXPECT_EQ(hero.GetMagicStone(), 120u);

    // The mall: the chat bar's shop button, the moon lantern's cell, Buy.
    click(GetDlgChatBar(), CDlgChatBar::IDC_VIPSHOP);
    CDlgItemMall& mall = GetDlgItemMall();
    ASSERT_TRUE(mall.IsWindowVisible());
    int nCell = -1;
    for (int i = 0; i < CDlgItemMall::CELLS; ++i)
        if (mall.GetCellKey(i) == 1060013) nCell = i;
    ASSERT_GE(nCell, 0) << "the sample mall lists the moon lantern";
    // The base image of each goods cell, and the buy button.
    constexpr int kCellBase[CDlgItemMall::CELLS] = {5593, 5602, 5608, 5614, 5620, 5626};
    constexpr int kBuy = 3274;
    click(mall, kCellBase[nCell]);
    EXPECT_TRUE(mall.IsCellSelected(nCell));
    frames(5);
    m_kit.SavePng(m_kit.Folder().HostPath("screens/mall.png"));
    ExpectScreenPng("mall.png");
    click(mall, kBuy);
    CDlgShopBuyConfirm& confirm = GetDlgShopBuyConfirm();
    ASSERT_TRUE(waitFor([&] { return confirm.IsWindowVisible() != FALSE; }));
    EXPECT_EQ(confirm.GetMode(), CDlgShopBuyConfirm::MODE_AMOUNT);
    type(confirm, 1093, "2");
    click(confirm, 2234);
    ASSERT_TRUE(waitFor([&] { return confirm.GetMode() == CDlgShopBuyConfirm::MODE_PAY; }));
    click(confirm, 2234);
    ASSERT_TRUE(waitFor([&] { return hero.GetMagicStone() == 10; })) << ServerLog();
    EXPECT_NE(std::string::npos, ServerLog().find("game: 2 x 1060013 bought for 110 stones, 10 left")) << ServerLog();
    int nLanterns = 0;
    for (int i = 0; i < CHero::GetPackageCapacity(0); ++i)
        if (CItem* pItem = hero.GetPackageItem(i, 0); pItem && pItem->GetTypeID() == 1060013) ++nLanterns;
    EXPECT_EQ(nLanterns, 2);
    EXPECT_FALSE(confirm.IsWindowVisible());
    EXPECT_EQ(std::string::npos, ServerLog().find("refused")) << ServerLog();
    EXPECT_EQ(std::string::npos, m_kit.Log().find("GetStr: no text")) << m_kit.Log();
}

// A line typed into the chat bar on the public channel goes to the server
// as talk on channel 2007; the server shows it to everyone there, and the
// client, hearing its own line back, shows it in the chat.
TEST_F(DemoRoadTest, ATypedLineComesBackFromTheServerIntoTheChat) {
    StartServer();
    StartRoad();
    RunRoad(3000, [&] { return Passed("the map entered"); });
    ASSERT_TRUE(Passed("the map entered")) << demo::DemoRoadStepName() << "\n" << ServerLog();
    CDlgChatBar& bar = GetDlgChatBar();
    ASSERT_EQ(bar.GetChannel(), CDlgChatBar::CHANNEL_PUBLIC);
    const size_t nLinesBefore = testkit::ChatLines().size();
    ClickCtrl(bar, CDlgChatBar::IDC_INPUT);
    m_kit.TypeGui("hello from the bridge");
    m_kit.RunAppFrame();
    ClickCtrl(bar, CDlgChatBar::IDC_SEND);
    ASSERT_TRUE(WaitForServer([&] { return ServerLog().find("game: talk on 2007: hello from the bridge") != std::string::npos; }))
        << ServerLog();
    auto echoed = [&] {
        const testkit::ChatLineView lines = testkit::ChatLines();
        for (size_t i = nLinesBefore; i < lines.size(); ++i)
            if (lines[i].strText.find("hello from the bridge") != std::string::npos && lines[i].dwChannel == 2007)
                return true;
        return false;
    };
    EXPECT_TRUE(WaitForServer(echoed)) << testkit::LastChatLine();
    EXPECT_EQ(bar.GetInputText(), "");
}

// The line the client shows as it sends it is not the server's echo: with
// a server that keeps the line back, the road's chat step does not pass.
TEST_F(DemoRoadTest, TheChatStepWaitsForTheServersEchoOfTheLine) {
    StartServer("refuse talk\n");
    StartRoad();
    RunRoad(20000);
    ASSERT_TRUE(demo::IsDemoRoadOver());
    EXPECT_EQ(1, demo::DemoRoadResult());
    EXPECT_NE(m_steps.end(), std::find(m_steps.begin(), m_steps.end(), "the chat line heard"));
    EXPECT_EQ(m_steps.end(), std::find(m_steps.begin(), m_steps.end(), "the chat seen"));
    EXPECT_NE(std::string::npos, ServerLog().find("game: talk line kept back")) << ServerLog();
    // The client showed the line itself all the same.
    EXPECT_TRUE(std::any_of(m_linesSeen.begin(), m_linesSeen.end(), [](const std::string& line) {
        return line.find("hello from the demo") != std::string::npos;
    }));
}

// Three players on one server: this client plays the demo account's hero
// (Varn) and two demo road processes the accounts "demo2" and "demo3"
// (heroes Demo2 and Demo3 of their own, near the start). Once in the world
// this client waits until it has seen both walk and heard both say their
// line; then every road goes to its end, each with its own wolf and purse.
TEST_F(DemoRoadTest, ThreePlayersSeeEachOtherWalkHearEachOtherAndAllFinishTheirRoads) {
    const std::string peerPassword = "peer5pass";
    StartServer("account demo2 4243 " + peerPassword + "\naccount demo3 4244 " + peerPassword + "\n");
    StartRoad();
    RunRoad(3000, [&] { return Passed("the map entered"); });
    ASSERT_TRUE(Passed("the map entered")) << demo::DemoRoadStepName() << "\n" << ServerLog();
    EXPECT_STREQ("Varn", g_objHero.GetName());

    struct Peer {
        std::string account, name;
        OBJID id;
        std::unique_ptr<testkit::BackgroundChild> process;
        std::set<std::pair<int, int>> cells;
        bool bHeard = false;
    };
    Peer peers[2] = {{"demo2", "Demo2", 1104243, nullptr, {}, false}, {"demo3", "Demo3", 1104244, nullptr, {}, false}};
    for (Peer& peer : peers) {
        const std::string home = m_kit.Folder().HostPath("peer-" + peer.account);
        std::filesystem::copy(VARNEL_SAMPLE_DIR, home, std::filesystem::copy_options::recursive);
        std::filesystem::copy_file(m_kit.Folder().HostPath("server.dat"), home + "/server.dat",
                                   std::filesystem::copy_options::overwrite_existing);
        std::filesystem::create_directories(home + "/config");
        peer.process = std::make_unique<testkit::BackgroundChild>(
            std::vector<std::string>{VARNEL_EXE, "--home", home, "--virtual-clock", "--demo", peer.account, "emberwake"},
            std::vector<std::string>{"VARNEL_DEMO_PASSWORD=" + peerPassword, "XDG_CONFIG_HOME=" + home + "/config"},
            home + "/out.txt", home + "/err.txt");
        ASSERT_TRUE(peer.process->Started());
    }
    // Frames of this client, its road held, while the others play theirs.
    auto metBoth = [&] {
        CGamePlayerSet* pSet = GetGameMap() ? GetGameMap()->GetPlayerSet() : nullptr;
        for (Peer& peer : peers) {
            if (CPlayer* pRole = pSet ? pSet->GetPlayer(peer.id, FALSE) : nullptr) {
                CMyPos pos{0, 0};
                pRole->GetPos(pos);
                peer.cells.insert({pos.x, pos.y});
                EXPECT_EQ(peer.name, pRole->GetName());
            }
            for (const CChatLine& line : testkit::ChatLines())
                if (line.strSender == peer.name && line.dwChannel == 2007 &&
                    line.strText.find("hello from the demo") != std::string::npos)
                    peer.bHeard = true;
        }
        return std::all_of(std::begin(peers), std::end(peers),
                           [](const Peer& peer) { return peer.cells.size() >= 2 && peer.bHeard; });
    };
    bool bMet = false;
    for (int i = 0; i < 5 && !bMet; ++i) bMet = WaitForServer(metBoth);
    for (const Peer& peer : peers)
        EXPECT_TRUE(peer.cells.size() >= 2 && peer.bHeard)
            << peer.name << ": " << peer.cells.size() << " cells, heard " << peer.bHeard << "\n" << ServerLog();
    ASSERT_TRUE(bMet);

    // This client's walk and line, which reach the others; then, its road
    // held again, the others end their roads and leave its view.
    RunRoad(20000, [&] { return Passed("the chat seen"); });
    ASSERT_TRUE(Passed("the chat seen")) << demo::DemoRoadStepName() << "\n" << ServerLog();
    auto peersGone = [&] {
        CGamePlayerSet* pSet = GetGameMap() ? GetGameMap()->GetPlayerSet() : nullptr;
        return std::none_of(std::begin(peers), std::end(peers), [&](Peer& peer) {
            return peer.process->Running() || (pSet && pSet->GetPlayer(peer.id, FALSE));
        });
    };
    bool bGone = false;
    for (int i = 0; i < 5 && !bGone; ++i) bGone = WaitForServer(peersGone);
    EXPECT_TRUE(bGone) << ServerLog();
    // The rest of this client's road: its own wolf, purchases and exit.
    RunRoad(20000);
    EXPECT_TRUE(demo::IsDemoRoadOver());
    EXPECT_EQ(0, demo::DemoRoadResult()) << demo::DemoRoadStepName() << "\n" << ServerLog();
    for (Peer& peer : peers) {
        EXPECT_FALSE(peer.process->Running()) << peer.name;
        const std::string out = ReadHostFile(m_kit.Folder().HostPath("peer-" + peer.account + "/out.txt"));
        EXPECT_NE(std::string::npos, out.find("character selected: " + peer.name)) << out;
        EXPECT_NE(std::string::npos, out.find("chat heard: hello from the demo")) << out;
        EXPECT_NE(std::string::npos, out.find("leaving in")) << out;
        EXPECT_EQ(std::string::npos, out.find("did not happen")) << out;
    }
    // Each hero was shown to the other two, and each one's line reached
    // them; this hero's steps reached both (the server's log names who).
    const std::string log = ServerLog();
    const std::string names[] = {"Varn", "Demo2", "Demo3"};
    for (const std::string& a : names)
        for (const std::string& b : names) {
            if (a == b) continue;
            EXPECT_TRUE(log.find(a + " and " + b + " see each other") != std::string::npos ||
                        log.find(b + " and " + a + " see each other") != std::string::npos)
                << a << " " << b << "\n" << log;
            EXPECT_NE(std::string::npos, log.find(a + "'s line reaches " + b)) << a << " " << b << "\n" << log;
        }
    for (const std::string peer : {"Demo2", "Demo3"}) {
        EXPECT_TRUE(std::regex_search(log, std::regex("Varn's step to [0-9]+,[0-9]+ reaches " + peer))) << log;
        EXPECT_NE(std::string::npos, log.find(peer + " leaves the view of Varn")) << log;
    }
    EXPECT_EQ(std::string::npos, log.find("refused")) << log;
}

// A server that breaks the login off leaves the client at the login window
// with the text of a lost connection (the game server's); nothing crashes.
struct BrokenLogin {
    const char* script;
    const char* text;
};

class DemoRoadBrokenTest : public DemoRoadTest, public ::testing::WithParamInterface<BrokenLogin> {};

TEST_P(DemoRoadBrokenTest, ReturnsToTheLoginWindow) {
    platform::ui::ClearMessageBoxes();
    StartServer(GetParam().script);
    StartRoad(100000);
    // Back at the login screen after the attempt, and a few frames more.
    int nAfter = 0;
    RunRoad(1500, [&] {
        const bool bBack = Passed("the enter button") && g_nStatus == _STATUS_NONE && GetDlgLogin().IsWindowVisible();
        return bBack && ++nAfter > 50;
    });
    EXPECT_TRUE(Passed("the enter button")) << demo::DemoRoadStepName();
    EXPECT_FALSE(demo::IsDemoRoadOver());
    std::string statuses;
    for (int n : m_statuses) statuses += std::to_string(n) + " ";
    EXPECT_EQ(_STATUS_NONE, g_nStatus) << statuses << "\n" << ServerLog() << m_kit.Log();
    EXPECT_TRUE(GetDlgLogin().IsWindowVisible());
    const auto& boxes = platform::ui::MessageBoxes();
    if (GetParam().text) {
        ASSERT_FALSE(boxes.empty());
        EXPECT_EQ(GetParam().text, boxes.back().strText);
    }
    EXPECT_EQ(std::string::npos, m_kit.Log().find("crash")) << m_kit.Log();
}

INSTANTIATE_TEST_SUITE_P(Servers, DemoRoadBrokenTest,
                         ::testing::Values(BrokenLogin{"cut account\n", "The connection to the server was lost. Please log in again."},
                                           BrokenLogin{"malformed account\n",
                                                       "The connection to the server was lost. Please log in again."},
                                           BrokenLogin{"cut game\n", "You have been disconnected from the game server."},
                                           BrokenLogin{"malformed game\n",
                                                       "You have been disconnected from the game server."}));

// In the world an egg keeper's talk answer opens the batch hatching store
// (action 9836), whose query lists the keeper's egg; the server grants a free
// identification, so identifying the one egg is affordable, and the
// confirmed identification reaches the server: the count, then the egg.
TEST_F(DemoRoadTest, AnEggKeepersStoreListsItsEggAndAFreeIdentificationReachesTheServer) {
    StartServer("talk 2000003 2 Show me your eggs.\nhatch 2000003 2 45\negg 3100001 10700013 FoxEgg\n");
    StartRoad();
    RunRoad(3000, [&] { return Passed("the map entered"); });
    ASSERT_TRUE(Passed("the map entered")) << demo::DemoRoadStepName() << "\n" << ServerLog();
    g_objHero.TalkToNpc(2000003, 0);
    CDlgNpcTalk& talk = GetDlgNpcTalk();
    for (int i = 0; i < 300 && !talk.IsWindowVisible(); ++i) m_kit.RunAppFrame();
    ASSERT_TRUE(talk.IsWindowVisible()) << ServerLog();
    ASSERT_EQ(talk.GetOptions().size(), 2u);
    RECT rcTalk{};
    talk.GetWindowRect(&rcTalk);
    const RECT& rcHit = talk.GetOptions()[1].rcHit;
    ClickAt(POINT{rcTalk.left + rcHit.left + 20, rcTalk.top + rcHit.top + 12});
    CDlgBatchHatch& hatch = GetDlgBatchHatch();
    for (int i = 0; i < 300 && !(hatch.IsWindowVisible() && g_objHero.QueryHatchFreeRight(FALSE) != 0 &&
                                 hatch.GetEggCount() == 1);
         ++i)
        m_kit.RunAppFrame();
    ASSERT_TRUE(hatch.IsWindowVisible()) << ServerLog();
    EXPECT_EQ(hatch.GetCapacity(), 45);
    EXPECT_NE(std::string::npos, ServerLog().find("game: egg keeper 2000003 opens a store of 45 places")) << ServerLog();
    EXPECT_NE(std::string::npos, ServerLog().find("game: egg store sends 1 eggs")) << ServerLog();
    ASSERT_EQ(hatch.GetEggCount(), 1) << ServerLog();
    EXPECT_EQ(g_objHero.GetStorageItemByIndex(0, -1)->GetID(), 3100001u);
    ASSERT_NE(g_objHero.QueryHatchFreeRight(FALSE), 0);
    // With a main creature (the sample's item types have no egg of a stage-0
    // type to match it, so it is set here) identifying the one egg asks (558
    // with 1) and the box's OK (558 with 0) sends it.
    testkit::PutBestion(3100900, 10700013, "Main", 1);
    hatch.m_idMainBestion = 3100900;
    ClickCtrl(hatch, CDlgBatchHatch::IDC_IDENTIFY_ALL);
    PostCmd(558, 0);
    for (int i = 0; i < 300 && ServerLog().find("identifies item 3100001") == std::string::npos; ++i)
        m_kit.RunAppFrame();
    EXPECT_NE(std::string::npos, ServerLog().find("game: egg store identifies 1 eggs")) << ServerLog();
    EXPECT_NE(std::string::npos, ServerLog().find("game: egg store identifies item 3100001 (sub 13)")) << ServerLog();
}

// The team column's search button (command 613) asks the server for the
// teams recruiting; its six teams open the team search on the first of two
// pages, and applying to the first team reaches the server (1023 action 34).
TEST_F(DemoRoadTest, TheTeamSearchListsTheServersRecruitingTeamsAndAnApplicationReachesIt) {
    StartServer();
    StartRoad();
    RunRoad(3000, [&] { return Passed("the map entered"); });
    ASSERT_TRUE(Passed("the map entered")) << demo::DemoRoadStepName() << "\n" << ServerLog();
    PostCmd(613, 0);
    CDlgTeamSearch& search = GetDlgTeamSearch();
    ASSERT_TRUE(WaitForServer([&] { return search.IsWindowVisible() != FALSE; })) << ServerLog();
    EXPECT_NE(std::string::npos, ServerLog().find("game: 6 recruiting teams sent")) << ServerLog();
    EXPECT_EQ(search.m_staPage.GetWindowTextString(), "1/2");
    EXPECT_EQ(search.m_row[0].staLeader.GetWindowTextString(), "Aldric (Lv 62)");
    m_kit.ClickCtrl(search, 3035);
    ASSERT_TRUE(WaitForServer([&] { return ServerLog().find("game: team action 34 for 1000401") != std::string::npos; }))
        << ServerLog();
}

// A transform of two of the hero's bestions (data-array action 242, as the
// rebirth window sends it) is answered with the main's new stored score and
// the confirmation the rebirth window waits for; a transform of a bestion the
// hero does not own is refused.
TEST_F(DemoRoadTest, TheServerTakesATransformOfTheHerosBestionsAndRefusesAStrangersOne) {
    StartServer();
    StartRoad();
    RunRoad(3000, [&] { return Passed("the map entered") && g_objHero.GetPackageAmount(1) == 3; });
    ASSERT_EQ(g_objHero.GetPackageAmount(1), 3) << ServerLog();
    CDlgBestionRebornMain& reborn = GetDlgBestionRebornMain();
    auto transform = [](std::vector<DWORD> values) {
        CMsgDataArray msg;
        return msg.Create(242, static_cast<int>(values.size()), values.data()) && msg.Send();
    };
    ASSERT_TRUE(transform({0, 3000021, 3000023}));
    for (int i = 0; i < 300 && !reborn.IsResultArrived(); ++i) m_kit.RunAppFrame();
    EXPECT_TRUE(reborn.IsResultArrived()) << ServerLog();
    EXPECT_NE(std::string::npos, ServerLog().find("game: rebirth of 3000021 with 1 deputies, score 500")) << ServerLog();
    CItem* pMain = g_objHero.FindItem(3000021, 1);
    ASSERT_NE(pMain, nullptr);
    EXPECT_EQ(pMain->GetBstAttr(25), 500u) << "the stored score the answer carried";

    ASSERT_TRUE(transform({0, 3000021, 3999999}));
    for (int i = 0; i < 300 && ServerLog().find("game: rebirth refused") == std::string::npos; ++i)
        m_kit.RunAppFrame();
    EXPECT_NE(std::string::npos, ServerLog().find("game: rebirth refused")) << ServerLog();
    EXPECT_EQ(pMain->GetBstAttr(25), 500u);
}

// The mission list (command 3804) shows the demo world's two missions open
// for sign-up; the sign-up window's button takes a seat, so the departure
// window shows the seats the server answers and the countdown bar runs; a
// seat's click brings its player's detail.
TEST_F(DemoRoadTest, TheHeroListsMissionsSignsUpAndSeesTheSeatsAndTheCountdown) {
    StartServer();
    StartRoad();
    RunRoad(3000, [&] { return Passed("the map entered"); });
    ASSERT_TRUE(Passed("the map entered")) << demo::DemoRoadStepName() << "\n" << ServerLog();
    CMissionManager* pMgr = GetMissionManager();
    PostCmd(3804, 0);
    ASSERT_TRUE(WaitForServer([&] { return pMgr->GetListCount(false) == 2; })) << ServerLog();
    EXPECT_NE(std::string::npos, ServerLog().find("game: mission list 2 with 2 missions")) << ServerLog();
    ASSERT_TRUE(GetDlgVipMission().IsWindowVisible());
    CDlgMissionSignUp& signUp = GetDlgMissionSignUp();
    ASSERT_TRUE(WaitForServer([&] { return signUp.IsWindowVisible() && signUp.GetKey() == 21; }))
        << "the first suitable mission is chosen";
    CJxCtrl* pSignUp = signUp.GetCtrl(CDlgMissionSignUp::IDC_SIGN_UP);
    ASSERT_TRUE(pSignUp && pSignUp->IsWindowVisible()) << "one of two seats is taken";

    m_kit.ClickCtrl(signUp, CDlgMissionSignUp::IDC_SIGN_UP);
    CDlgMissionDepart& depart = GetDlgMissionDepart();
    ASSERT_TRUE(WaitForServer([&] { return depart.IsWindowVisible() && pMgr->FindStage(2) != nullptr; }))
        << ServerLog();
    EXPECT_NE(std::string::npos, ServerLog().find("game: mission 21 signed up, seat 2")) << ServerLog();
    EXPECT_NE(std::string::npos, ServerLog().find("game: mission 21 seat list with 2 seats")) << ServerLog();
    const std::vector<std::string> lines = testkit::ChatLineTexts();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Varn has a seat in Sunken Keep"), lines.end());
    EXPECT_FALSE(signUp.IsWindowVisible());
    ASSERT_NE(pMgr->FindStage(1), nullptr);
    EXPECT_EQ(pMgr->FindStage(1)->dwA, 1000200u) << "the seats are kept as stages";
    EXPECT_EQ(depart.GetCtrl(CDlgMissionDepart::IDC_NAME)->GetWindowTextString(), "Sunken Keep");

    // The countdown bar counts down to the departure, under ten minutes.
    CDlgMissionCountdown& bar = GetDlgMissionCountdown();
    ASSERT_TRUE(bar.IsWindowVisible());
    m_kit.RunAppFrame();
    const std::string strLeft = bar.GetCtrl(CDlgMissionCountdown::IDC_TIME)->GetWindowTextString();
    int nMinutes = -1, nSeconds = -1;
    ASSERT_EQ(std::sscanf(strLeft.c_str(), "%d:%d", &nMinutes, &nSeconds), 2) << strLeft;
    EXPECT_GE(nMinutes * 60 + nSeconds, 500) << strLeft;
    EXPECT_LE(nMinutes * 60 + nSeconds, 600) << strLeft;

    // Tamsin's seat asks for her detail.
    m_kit.ClickCtrl(depart, CDlgMissionDepart::SeatCtrl(1));
    ASSERT_TRUE(WaitForServer([&] { return depart.m_dlgSeat.IsWindowVisible() != FALSE; })) << ServerLog();
    EXPECT_EQ(depart.m_dlgSeat.GetCtrl(CDlgMissionSeat::IDC_NAME)->GetWindowTextString(), "Tamsin");
    EXPECT_EQ(depart.m_dlgSeat.GetCtrl(CDlgMissionSeat::IDC_SEAT)->GetWindowTextString(), "A1");
    EXPECT_EQ(depart.m_dlgSeat.GetCtrl(CDlgMissionSeat::IDC_LEGION)->GetWindowTextString(), "Greywater");
    depart.m_dlgSeat.ShowWindow(SW_HIDE);
    depart.ShowWindow(SW_HIDE);
    bar.ShowWindow(SW_HIDE);
    GetDlgVipMission().ShowWindow(SW_HIDE);
    ReleaseMissionManager();
}

// A scripted quiz question reaches the strip with its question and its four
// answers in the question coding the client reads.
TEST_F(DemoRoadTest, AScriptedQuizQuestionShowsItsQuestionAndAnswersOnTheStrip) {
    StartServer("quiz 4 30 Which river runs through the meadow? | Harl Mirn Wend Tarn\n");
    StartRoad();
    RunRoad(3000, [&] { return Passed("the map entered") && GetDlgMindCompete() != nullptr; });
    ASSERT_NE(GetDlgMindCompete(), nullptr) << ServerLog();
    for (int i = 0; i < 300 && GetDlgMindCompete()->GetQuestion().nQuestionLength == 0; ++i) m_kit.RunAppFrame();
    // The strip draws the record's bytes unscrambled.
    const QuizRecord& record = GetDlgMindCompete()->GetQuestion();
    std::string strQuestion, strAnswers;
    for (int i = 0; i < record.nQuestionLength; ++i)
        strQuestion += static_cast<char>(UnscrambleQuizQuestionByte(static_cast<BYTE>(record.szQuestion[i]), i));
    for (int i = 0; i < record.nAnswersLength; ++i)
        strAnswers += static_cast<char>(UnscrambleQuizAnswerByte(static_cast<BYTE>(record.szAnswers[i]), i));
    EXPECT_EQ(record.nQuestion, 4);
    EXPECT_EQ(strQuestion, "Which river runs through the meadow?");
    EXPECT_EQ(strAnswers, "Harl Mirn Wend Tarn");
    EXPECT_NE(std::string::npos, ServerLog().find("game: quiz question 4 of 30 seconds")) << ServerLog();
    DeleteDlgMindCompete();
}

// The demo hero is a senior member of a syndicate and leads a family. The main bar's
// syndicate button opens the corps and family window; its corps button opens
// the syndicate window, whose members tab (string action 11) and ranking tab
// (string action 106) the server answers with a member page and a ranking;
// the family view asks for the family's record; the base tab of a fresh
// corps and family window opens the corps hall.
TEST_F(DemoRoadTest, TheSyndicateButtonLeadsToTheSyndicatesTabsTheFamilyPageAndTheCorpsHall) {
    StartServer();
    StartRoad();
    CSyndicateManager& syn = *g_objHero.GetSynMgr();
    RunRoad(3000, [&] { return Passed("the map entered") && syn.GetSynId() != 0 && g_objHero.GetSynInfo().idSyn != 0; });
    ASSERT_TRUE(Passed("the map entered")) << demo::DemoRoadStepName() << "\n" << ServerLog();
    ASSERT_EQ(syn.GetSynId(), 800001u) << ServerLog();
    EXPECT_EQ(std::string(syn.GetSynName()), "Emberwatch");
    EXPECT_EQ(syn.GetRank(), 200);

    // A senior member has no job notice waiting on entering.
    EXPECT_FALSE(GetDlgSynJobInfo().IsWindowVisible());

    ClickCtrl(GetDlgMain(), 1024);
    CDlgCorpsFamily& corps = GetDlgCorpsFamily();
    ASSERT_TRUE(corps.IsWindowVisible());
    EXPECT_EQ(corps.GetPage(), CDlgCorpsFamily::PAGE_BASE);
    ClickCtrl(corps, CDlgCorpsFamily::IDC_CORPS_BUTTON);
    CDlgSyndicate& syndicate = GetDlgSyndicate();
    ASSERT_TRUE(syndicate.IsWindowVisible());
    EXPECT_TRUE(syndicate.IsInfoPageShown());

    // The members tab: the first page of ten, of two.
    ClickCtrl(syndicate, CDlgSyndicate::s_aTab[CDlgSyndicate::TAB_MEMBERS]);
    CDlgCorpsPost& post = syndicate.m_dlgCorpsPost;
    auto* pMembers = dynamic_cast<CJxList*>(post.GetCtrl(CDlgCorpsPost::IDC_LIST));
    ASSERT_NE(pMembers, nullptr);
    ASSERT_TRUE(WaitForServer([&] { return post.IsWindowVisible() && pMembers->GetCount() > 0; })) << ServerLog();
    EXPECT_NE(std::string::npos, ServerLog().find("game: syndicate member page 0 of 2 sends 10 members")) << ServerLog();
    EXPECT_EQ(syn.m_usMemberPages, 2);
    EXPECT_NE(syn.GetMember(1000302), nullptr) << "Brenna is on the first page";
    EXPECT_EQ(syn.GetMember(1000311), nullptr) << "Kessa is on the second";
    EXPECT_EQ(post.GetCtrl(CDlgCorpsPost::IDC_PAGE)->GetWindowTextString(), "1/2");

    // The ranking tab switches when the ranking has come.
    ClickCtrl(syndicate, CDlgSyndicate::s_aTab[CDlgSyndicate::TAB_RANKING]);
    CDlgCorpsMemberInfo& ranking = syndicate.m_dlgCorpsMemberInfo;
    auto* pRanking = dynamic_cast<CJxList*>(ranking.GetCtrl(CDlgCorpsMemberInfo::IDC_LIST));
    ASSERT_NE(pRanking, nullptr);
    ASSERT_TRUE(WaitForServer([&] { return ranking.IsWindowVisible() && pRanking->GetCount() == 4; })) << ServerLog();
    EXPECT_NE(std::string::npos, ServerLog().find("game: syndicate ranking kind 1 page 0 of 1 sends 4 entries"))
        << ServerLog();
    EXPECT_TRUE(syndicate.IsTabChecked(CDlgSyndicate::TAB_RANKING));
    EXPECT_NE(std::string(pRanking->GetText(0)).find("Aldric"), std::string::npos) << pRanking->GetText(0);
    EXPECT_NE(std::string(pRanking->GetText(2)).find("Varn"), std::string::npos) << pRanking->GetText(2);
    ClickCtrl(syndicate, CDlgSyndicate::IDC_CLOSE);
    ASSERT_FALSE(syndicate.IsWindowVisible());

    // The syndicate window put the corps and family window away; opened
    // again, its family view asks for the family's record.
    ASSERT_FALSE(corps.IsWindowVisible());
    ClickCtrl(GetDlgMain(), 1024);
    ASSERT_TRUE(corps.IsWindowVisible());
    auto familyRecords = [&] {
        const std::string log = ServerLog();
        int n = 0;
        for (size_t at = log.find("game: family record Greywater sent"); at != std::string::npos;
             at = log.find("game: family record Greywater sent", at + 1))
            ++n;
        return n;
    };
    const int nRecords = familyRecords();
    ClickCtrl(corps, CDlgCorpsFamily::IDC_FAMILY_VIEW);
    ASSERT_TRUE(WaitForServer([&] { return familyRecords() > nRecords; })) << ServerLog();
    for (int i = 0; i < 3; ++i) m_kit.RunAppFrame();
    EXPECT_EQ(corps.GetView(), CDlgCorpsFamily::VIEW_FAMILY);
    EXPECT_TRUE(corps.m_dlgFamilyInfo.IsWindowVisible());
    EXPECT_EQ(std::string(g_objHero.GetFamily().szName), "Greywater");
    EXPECT_EQ(std::string(g_objHero.GetFamily().szLeader), "Varn");

    // Closed and opened again, the base page keeps the tab the family view
    // showed: it opens the corps hall.
    ClickCtrl(GetDlgMain(), 1024);
    ASSERT_FALSE(corps.IsWindowVisible());
    ClickCtrl(GetDlgMain(), 1024);
    ASSERT_TRUE(corps.IsWindowVisible());
    ClickCtrl(corps, CDlgCorpsFamily::IDC_TAB_BASE);
    for (int i = 0; i < 5; ++i) m_kit.RunAppFrame();
    EXPECT_FALSE(corps.IsWindowVisible());
    EXPECT_TRUE(GetDlgCastleScene().IsWindowVisible());
    EXPECT_TRUE(WaitForServer([&] { return ServerLog().find("game: action 9841") != std::string::npos; }))
        << ServerLog();
}

}  // namespace
