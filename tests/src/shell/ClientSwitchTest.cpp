// Switching the visible client between the clients of one user, the wait
// lock and the keep-alive that drops a silent client, on the virtual clock.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "base/PostCmd.h"
#include "chat/ChatMsgManager.h"
#include "hero/Hero.h"
#include "hero/KeyedDataMgr.h"
#include "network/Network.h"
#include "platform/core/Process.h"
#include "social/Team.h"
#include "network/ServerLogin.h"
#include "platform/data/DataLibraries.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Pump.h"
#include "platform/ui/Window.h"
#include "shell/MProcessManager.h"
#include "shell/MyCopyDataMsg.h"
#include "tests/support/ClientFolder.h"
#include "tests/support/VirtualClock.h"
#include "ui/system/DlgConfirm.h"
#include "ui/character/DlgSystemMenu.h"
#include "ui/tasks/AutoPathManager.h"
#include "tests/support/ChatLines.h"

namespace {

// What a window got: notices 1130 (code, value) and records (type, sub-code or kind, first value).
struct Received {
    std::vector<std::pair<WPARAM, LPARAM>> notices;
    // Each record is reduced to three values: its type, the word at offset 16 and a first value
    // whose place depends on the type.
    std::vector<std::vector<DWORD>> records;
};

// The manager, the keyed data, the account id and the main window handle are global, so the
// constructor and destructor put them back around each test. m_hMain plays this client's own frame
// window, and each further Received stands for another client on the same machine.
class ClientSwitchTest : public ::testing::Test {
protected:
    ClientSwitchTest() : m_clock(100000) {
        // The texts have to be on disk before the libraries are reloaded. 127997 and 240187 are
        // numbers stored as text, which the wait lock test depends on.
        m_folder.Write("data/text/switch.txt",
                       "127996\twait %d seconds\n127997\t0\n240187\t30\n300150\t%s leaves the team?\n");
        platform::data::ReloadDataLibraries();
        CMProcessManager::Instance()->Reset();
        GetKeyedDataMgr()->SetMainClient(TRUE);
        // Records carry the account they were made for, and one of another account is ignored, so
        // the id is fixed before any record is built.
        g_idAccount = 4242;
        // LastLine looks at the newest chat line, so lines of an earlier test must not remain.
        g_objChatMsgManager.ClearLines(1);
        m_hMain = Window(m_main);
        g_hwnd = m_hMain;
    }
    // The Received objects that tests declare as locals are already gone here, while their windows
    // still refer to them. The manager is reset before the windows are destroyed, and the handler
    // touches its Received only for the two message types it records.
    ~ClientSwitchTest() override {
        CMProcessManager::Instance()->Reset();
        CMProcessManager::Instance()->SetCommandRecord(CCommandRecord());
        GetKeyedDataMgr()->SetViewedId(0);
        GetKeyedDataMgr()->SetStripPos(0, 0);
        GetKeyedDataMgr()->SetMainClient(TRUE);
        g_hwnd = nullptr;
        for (HWND h : m_windows) DestroyWindow(h);
        // The quit some cases post goes with the rest of this thread's state.
        platform::ui::Reset();
        platform::data::ReloadDataLibraries();
    }
    // The handler keeps a reference to into, which must therefore live as long as messages can
    // reach the window. The handle is noted for the destructor and the Received for AddClient.
    HWND Window(Received& into) {
        HWND h = platform::ui::CreateWindowHandle([&into](HWND, UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
            if (message == WM_MPROCESS_NOTIFY) into.notices.emplace_back(wParam, lParam);
            if (message == WM_COPYDATA) {
                // The data belongs to the sender and is valid only during the call, so the values
                // are copied out at once.
                const auto* pData = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
                const auto* p = static_cast<const unsigned char*>(pData->lpData);
                // Numbers are put together from bytes, lowest first, which avoids unaligned reads:
                // E9 03 gives 0x03E9 = 1001.
                auto word = [p](int at) { return static_cast<DWORD>(p[at] | (p[at + 1] << 8)); };
                auto dword = [p](int at) { return static_cast<DWORD>(p[at] | (p[at + 1] << 8) | (p[at + 2] << 16) | (p[at + 3] << 24)); };
                // A command record (1001) has its first value as a double word at 20, a list
                // record (1003) has its entry count as a word at 18. So {1003, 1, 2} is a list
                // record of kind 1 with two entries.
                into.records.push_back({word(2), word(16), word(2) == 1001 ? dword(20) : word(18)});
            }
            return 1;
        });
        m_windows.push_back(h);
        m_received.push_back(&into);
        return h;
    }
    // A listed client; what its announcement sent and posted is dropped.
    HWND AddClient(Received& into, DWORD idRole) {
        // Announces the window with notice 2021 and then clears the records of each window made so
        // far, the main one included, and empties the main window's command queue. Notices are not
        // cleared. Tests can so count records from zero after the last AddClient.
        HWND h = Window(into);
        CMProcessManager::Instance()->OnClientNotice(2021, h, idRole, "alt");
        for (Received* p : m_received) p->records.clear();
        AllPostedToMain();
        return h;
    }
    // Takes every waiting command out of the queue and counts only the matching ones. A second
    // question therefore sees only what was posted in between, and other commands are lost: tests
    // that need several use AllPostedToMain.
    size_t PostedToMain(DWORD dwCmd, DWORD dwData) {
        MSG msg{};
        size_t n = 0;
        while (PeekMessageA(&msg, m_hMain, WM_MY_MESSAGE, WM_MY_MESSAGE, PM_REMOVE))
            n += msg.wParam == dwCmd && static_cast<DWORD>(msg.lParam) == dwData;
        return n;
    }
    // Empties the queue in posting order, so the result can be compared with a whole sequence.
    // Calling it without using the result serves to discard old commands.
    std::vector<std::pair<DWORD, DWORD>> AllPostedToMain() {
        MSG msg{};
        std::vector<std::pair<DWORD, DWORD>> out;
        while (PeekMessageA(&msg, m_hMain, WM_MY_MESSAGE, WM_MY_MESSAGE, PM_REMOVE))
            out.emplace_back(static_cast<DWORD>(msg.wParam), static_cast<DWORD>(msg.lParam));
        return out;
    }
    // Gives an empty string when there is no line, so a missing message shows as a plain mismatch.
    std::string LastLine() const {
        const auto& lines = testkit::ChatLines();
        return lines.empty() ? "" : lines.back().strText;
    }

    testkit::ClientFolder m_folder;
    testkit::VirtualClock m_clock;
    Received m_main;
    HWND m_hMain = nullptr;
    std::vector<HWND> m_windows;
    std::vector<Received*> m_received;
};

TEST_F(ClientSwitchTest, ARequestSendsThePositionToEveryClientAndAsksTheTarget) {
    CMProcessManager* pMgr = CMProcessManager::Instance();
    Received first, second;
    HWND hFirst = AddClient(first, 1000001);
    AddClient(second, 1000002);
    // The value 7 is arbitrary; it has to come back from the getter and inside the request record
    // to the target.
    ASSERT_TRUE(pMgr->RequestSwitch(hFirst, 7));
    EXPECT_TRUE(pMgr->IsSwitchPending());
    EXPECT_EQ(pMgr->GetRequestTarget(), hFirst);
    EXPECT_EQ(pMgr->GetRequestValue(), 7);
    // The target: the position, then the request with the value.
    ASSERT_EQ(first.records.size(), 2u);
    EXPECT_EQ(first.records[0], (std::vector<DWORD>{1001, 2028, 0}));
    EXPECT_EQ(first.records[1], (std::vector<DWORD>{1001, 2003, 7}));
    // The other client gets the position alone. A second record here would mean that it too was
    // asked to take over.
    ASSERT_EQ(second.records.size(), 1u);
    EXPECT_EQ(second.records[0][1], 2028u);
}

TEST_F(ClientSwitchTest, AnUnansweredRequestGivesTheMessageBoxAfterTwoSeconds) {
    CMProcessManager* pMgr = CMProcessManager::Instance();
    Received first;
    HWND hFirst = AddClient(first, 1000001);
    pMgr->RequestSwitch(hFirst, 0);
    // After one second the request must still be open; the second timer call, at 2000 ms, closes
    // it and posts command 1197 with text number 240222.
    m_clock.Advance(1000);
    pMgr->OnTimer();
    EXPECT_TRUE(pMgr->IsSwitchPending());
    EXPECT_EQ(PostedToMain(1197, 240222), 0u);
    m_clock.Advance(1000);
    pMgr->OnTimer();
    EXPECT_FALSE(pMgr->IsSwitchPending());
    EXPECT_EQ(PostedToMain(1197, 240222), 1u);
    // An answered request ends the time-out (this frame window is not shown:
    // nothing else happens).
    pMgr->RequestSwitch(hFirst, 0);
    // This answer is processed as a received record, while OnSwitchReply further down is called
    // directly. Only the direct call may end the request here.
    CMyCommandMsg answer;
    ASSERT_TRUE(answer.Create(m_hMain, 2004, 0));
    answer.Process(0);
    EXPECT_TRUE(pMgr->IsSwitchPending());  // not for this frame window: the record is ignored
    pMgr->OnSwitchReply(hFirst, 0);
    EXPECT_FALSE(pMgr->IsSwitchPending());
    // Three seconds are more than the time-out, so a request still open would have posted the
    // message again.
    m_clock.Advance(3000);
    pMgr->OnTimer();
    EXPECT_EQ(PostedToMain(1197, 240222), 0u);
}

TEST_F(ClientSwitchTest, TheTimeOutKeepsCountingAcrossTheMillisecondWrap) {
    // 200 ms before the 32-bit millisecond count wraps.
    platform::clock::UseVirtual(0xFFFFFFFFu - 200);
    // The clock was moved before the client is added and the request made, so that both take their
    // times just below the wrap.
    CMProcessManager* pMgr = CMProcessManager::Instance();
    Received first;
    HWND hFirst = AddClient(first, 1000001);
    pMgr->RequestSwitch(hFirst, 0);
    // The count goes from 0xFFFFFFFF - 200 past zero to 299. As an unsigned 32-bit difference that
    // is 500 ms; comparing the raw values would give a wrong answer.
    m_clock.Advance(500);  // across the wrap: not yet a second
    pMgr->OnTimer();
    EXPECT_TRUE(pMgr->IsSwitchPending());
    // 1500 ms have passed since the request, still below the two seconds.
    m_clock.Advance(1000);
    pMgr->OnTimer();
    EXPECT_TRUE(pMgr->IsSwitchPending());
    EXPECT_EQ(PostedToMain(1197, 240222), 0u);
    // 2500 ms in total, so this timer call ends the request.
    m_clock.Advance(1000);
    pMgr->OnTimer();
    EXPECT_FALSE(pMgr->IsSwitchPending());
    EXPECT_EQ(PostedToMain(1197, 240222), 1u);
}

TEST_F(ClientSwitchTest, ASecondRequestInsideTheWaitLockIsRefused) {
    CMProcessManager* pMgr = CMProcessManager::Instance();
    Received first;
    HWND hFirst = AddClient(first, 1000001);
    // Two limits start here: switching is refused for 10 seconds, while the lock itself lasts 30.
    pMgr->StartWaitLock();
    EXPECT_TRUE(pMgr->IsWaitLocked());
    m_clock.Advance(9000);
    // At 9 seconds the request fails. The refusal writes the chat line from text 127996 and sends
    // no record to the target.
    EXPECT_FALSE(pMgr->RequestSwitch(hFirst, 0));  // text 127997 gives 0: 10 seconds
    EXPECT_EQ(LastLine(), "wait 10 seconds");
    EXPECT_TRUE(first.records.empty());
    m_clock.Advance(1000);
    // At exactly 10 seconds the request passes although the lock is still on, as the check at 29
    // seconds shows.
    EXPECT_TRUE(pMgr->RequestSwitch(hFirst, 0));
    // The lock itself ends after text 240187's 30 seconds.
    m_clock.Advance(19000);
    pMgr->OnTimer();
    EXPECT_TRUE(pMgr->IsWaitLocked());
    // 10 + 19 + 1 = 30 seconds. The lock ends in the timer call, not by the passing of time alone,
    // and posts 3735 once.
    m_clock.Advance(1000);
    pMgr->OnTimer();
    EXPECT_FALSE(pMgr->IsWaitLocked());
    EXPECT_EQ(PostedToMain(3735, 0), 1u);
}

TEST_F(ClientSwitchTest, TheKeepAliveDropsAClientSilentForMoreThan120000Ms) {
    // The two clients are heard one millisecond apart, so that a single timer call falls between
    // them and shows that the limit is exceeded only above 120000.
    CMProcessManager* pMgr = CMProcessManager::Instance();
    Received late, fresh;
    HWND hLate = AddClient(late, 1000001);  // heard at 100,000
    m_clock.Advance(1);
    HWND hFresh = AddClient(fresh, 1000002);  // heard at 100,001
    m_clock.Advance(112000);                  // 212,001
    // Started late, so that neither client has reached the limit yet and the one timer call below
    // decides about both.
    pMgr->StartKeepAlive();
    m_clock.Advance(8000);  // 220,001: 120,001 and 120,000 ms
    pMgr->OnTimer();
    // Notices are posted and reach the windows only through the message loop; the records checked
    // below need no pump.
    platform::ui::Pump();
    ASSERT_EQ(pMgr->GetAccountCount(), 1);
    EXPECT_EQ(pMgr->GetAccount(0)->hWnd, hFresh);
    // The dropped client is told to end; the other hears the removal.
    ASSERT_FALSE(late.records.empty());
    // 2026 is the command that makes a listed client's receiver end, as a later test shows from
    // the receiving side.
    EXPECT_EQ(late.records.back(), (std::vector<DWORD>{1001, 2026, 0}));
    ASSERT_FALSE(fresh.records.empty());
    // Type 1003 with kind 3 is the removal of a list entry.
    EXPECT_EQ(fresh.records.back()[0], 1003u);
    EXPECT_EQ(fresh.records.back()[1], 3u);
    // Both got the keep-alive notice first.
    EXPECT_EQ(fresh.notices.size(), 1u);
    EXPECT_EQ(fresh.notices[0].first, 2001u);
    (void)hLate;
    // Dropping a client does not stop the check for those that remain.
    EXPECT_TRUE(pMgr->IsKeepAliveRunning());
}

TEST_F(ClientSwitchTest, AnAnnouncedClientIsToldToAllAndAGoneOneIsRemovedFromAll) {
    CMProcessManager* pMgr = CMProcessManager::Instance();
    // The role has to be known before its client is announced, since the announcement sets the
    // state of the existing role entry, read back below as 1.
    KEYED_ROLE_INFO info;
    info.idRole = 1000002;
    GetKeyedDataMgr()->AddRole(info);
    Received first, second;
    HWND hFirst = AddClient(first, 1000001);
    // Made with Window, not AddClient, because AddClient would clear the very records this test is
    // about.
    HWND hSecond = Window(second);
    pMgr->OnClientNotice(2021, hSecond, 1000002, "Second");
    ASSERT_EQ(pMgr->GetAccountCount(), 2);
    EXPECT_TRUE(g_objHero.IsOwnClientRole(1000002));
    EXPECT_EQ(GetKeyedDataMgr()->FindRole(1000002)->dwState, 1u);
    // The newcomer gets the whole list, the others the new entry.
    ASSERT_EQ(second.records.size(), 1u);
    EXPECT_EQ(second.records[0], (std::vector<DWORD>{1003, 1, 2}));
    ASSERT_EQ(first.records.size(), 1u);
    EXPECT_EQ(first.records[0], (std::vector<DWORD>{1003, 2, 1}));
    // The exact sequence is compared, so an extra command or a changed order fails too.
    EXPECT_EQ(AllPostedToMain(), (std::vector<std::pair<DWORD, DWORD>>{{3723, 0}, {3727, 0}}));

    // Announced again: its name and time only.
    m_clock.Advance(300);
    // No further record or command may follow: the newcomer's count stays at one and the main
    // window's queue is empty.
    pMgr->OnClientNotice(2021, hSecond, 1000002, "Renamed");
    EXPECT_STREQ(pMgr->FindById(1000002)->szName, "Renamed");
    EXPECT_EQ(pMgr->FindById(1000002)->dwLastTime, timeGetTime());
    EXPECT_EQ(second.records.size(), 1u);
    EXPECT_TRUE(AllPostedToMain().empty());

    // A keep-alive by role id (the notice has no window) refreshes; an
    // unknown one adds nothing.
    m_clock.Advance(300);
    pMgr->OnClientNotice(2001, nullptr, 1000001, "");
    EXPECT_EQ(pMgr->FindById(1000001)->dwLastTime, timeGetTime());
    // The id is not in the list, and with no window there is nothing to list, so the count stays
    // at two.
    pMgr->OnClientNotice(2001, nullptr, 1000009, "");
    EXPECT_EQ(pMgr->GetAccountCount(), 2);

    // Gone by role id: removed, forgotten, and the others hear the removal.
    pMgr->OnClientNotice(2022, nullptr, 1000002, "");
    // The removal undoes both effects of the announcement: the role is no longer an own client and
    // its state goes back to 0.
    ASSERT_EQ(pMgr->GetAccountCount(), 1);
    EXPECT_EQ(pMgr->GetAccount(0)->hWnd, hFirst);
    EXPECT_FALSE(g_objHero.IsOwnClientRole(1000002));
    EXPECT_EQ(GetKeyedDataMgr()->FindRole(1000002)->dwState, 0u);
    ASSERT_EQ(first.records.size(), 2u);
    EXPECT_EQ(first.records[1], (std::vector<DWORD>{1003, 3, 1}));
    EXPECT_EQ(second.records.size(), 1u);
    EXPECT_EQ(AllPostedToMain(), (std::vector<std::pair<DWORD, DWORD>>{{3723, 0}, {3727, 0}}));
    // Gone twice: nothing more.
    pMgr->OnClientNotice(2022, hSecond, 0, "");
    // The second time the client is named by its window with role id 0, and nothing is found to
    // remove.
    EXPECT_TRUE(AllPostedToMain().empty());
    GetKeyedDataMgr()->ClearRoles();
    pMgr->Reset();
    // The first client was still listed, so this shows that Reset also takes the listed roles away
    // from the hero.
    EXPECT_FALSE(g_objHero.IsOwnClientRole(1000001));
}

TEST_F(ClientSwitchTest, TheCommandRecordGettersAndTheAccountSetupSwitch) {
    CMProcessManager* pMgr = CMProcessManager::Instance();
    CCommandRecord record;
    // The line has 17 fields separated by spaces. Fields 14 and 15 hold their own positions as
    // values, so a parser that is off by one place shows at once.
    ASSERT_TRUE(ParseCommandRecord("2 4242 0 0 77 127.0.0.1 5816 9 3 1000001 Abc 1 1020 14 15 "
                                   "abcdefghijklmnopqrstuvwxyz 0",
                                   record));
    pMgr->SetCommandRecord(record);
    int n14 = 0, n15 = 0;
    pMgr->GetFields1415(n14, n15);
    EXPECT_EQ(n14, 14);
    EXPECT_EQ(n15, 15);
    // Eight bytes hold seven characters and the terminator, so the 26 letters are cut to
    // "abcdefg".
    char szShort[8];
    pMgr->GetText16(szShort, sizeof szShort);
    EXPECT_STREQ(szShort, "abcdefg");
    // Reapplied: the kept record's index and logging come back.
    g_nChildIndex = 0;
    // Index and logging are changed by hand first; otherwise the values below could be left over
    // from SetCommandRecord. The index 3 and the logging 1 both come from the line above.
    pMgr->SetLogging(0);
    pMgr->ReapplyCommandRecord();
    EXPECT_EQ(g_nChildIndex, 3);
    EXPECT_EQ(pMgr->GetLogging(), 1);
    // The index is global and the fixture's destructor does not reset it.
    g_nChildIndex = 0;

    EXPECT_FALSE(CMProcessManager::IsAccountSetup());
    // The answer follows the file at each call, with no reload in between: false without the file,
    // true for type 2 and false again for type 0.
    m_folder.Write("ini/oem.dat", "[AccountSetup]\nType=2\n");
    EXPECT_TRUE(CMProcessManager::IsAccountSetup());
    m_folder.Write("ini/oem.dat", "[AccountSetup]\nType=0\n");
    EXPECT_FALSE(CMProcessManager::IsAccountSetup());

    // Destroyed, the next use starts from a fresh manager.
    CMProcessManager::Destroy();
    // The old pointer is dead after Destroy, so the instance has to be fetched again.
    pMgr = CMProcessManager::Instance();
    EXPECT_EQ(pMgr->GetCommandRecord().nField14, 0);
    EXPECT_EQ(pMgr->GetAccountCount(), 0);
}

TEST_F(ClientSwitchTest, TheListRecordReplacesAddsAndRemovesEntries) {
    CMProcessManager* pMgr = CMProcessManager::Instance();
    // The handles 900 to 903 are plain numbers, not windows. This test looks at the list the
    // manager keeps, not at what the clients receive.
    pMgr->OnClientNotice(2021, reinterpret_cast<HWND>(900), 1000900, "old");
    const MP_CLIENT_ENTRY entries[] = {{reinterpret_cast<HWND>(901), 0, 1000901, "one"},
                                       {reinterpret_cast<HWND>(902), 0, 1000902, "two"}};
    CMyClientListMsg list;
    // To this client (target 0 is any client of the account).
    ASSERT_TRUE(list.Create(reinterpret_cast<HWND>(1), 1, 2, entries));
    CMyClientListMsg received;
    // Takes a record through the whole path of a received one: built for window 1, changed to
    // target any client, parsed from its bytes and processed. The kinds are 1 to replace the list,
    // 2 to add and 3 to remove.
    auto deliver = [&](WORD usKind, int nCount, const MP_CLIENT_ENTRY* pEntries) {
        CMyClientListMsg msg;
        ASSERT_TRUE(msg.Create(reinterpret_cast<HWND>(1), usKind, nCount, pEntries));
        // the target word says any client
        std::vector<char> block(msg.GetBuffer(), msg.GetBuffer() + msg.GetSize());
        // Bytes 12 to 15 are the target window. Left at 1 they would name a window that is not
        // this client's.
        std::memset(block.data() + 12, 0, 4);
        ASSERT_TRUE(received.Parse(block.data(), static_cast<DWORD>(block.size())));
        received.Process(0);
    };
    deliver(1, 2, entries);
    ASSERT_EQ(pMgr->GetAccountCount(), 2);
    // The old entry is gone, which tells replacing from adding.
    EXPECT_EQ(pMgr->FindById(1000900), nullptr);
    EXPECT_STREQ(pMgr->FindById(1000902)->szName, "two");
    const MP_CLIENT_ENTRY third[] = {{reinterpret_cast<HWND>(903), 0, 1000903, "three"}};
    // Time moves on so that the refreshed entry can be told from one that kept its first time.
    m_clock.Advance(500);
    deliver(2, 1, third);
    deliver(2, 1, entries);  // listed: only its time
    EXPECT_EQ(pMgr->GetAccountCount(), 3);
    EXPECT_EQ(pMgr->FindById(1000901)->dwLastTime, timeGetTime());
    // entries + 1 points at the second entry, 1000902, so only that one leaves the list.
    deliver(3, 1, entries + 1);
    EXPECT_EQ(pMgr->GetAccountCount(), 2);
    EXPECT_EQ(pMgr->FindById(1000902), nullptr);
    deliver(9, 1, third);  // unknown kind
    EXPECT_EQ(pMgr->GetAccountCount(), 2);
    // Another account's list is ignored.
    g_idAccount = 5555;
    CMyClientListMsg other;
    ASSERT_TRUE(other.Create(reinterpret_cast<HWND>(1), 1, 1, third));
    g_idAccount = 4242;
    std::vector<char> block(other.GetBuffer(), other.GetBuffer() + other.GetSize());
    // The target is opened here too, so that the account is the only reason left to ignore the
    // record.
    std::memset(block.data() + 12, 0, 4);
    ASSERT_TRUE(received.Parse(block.data(), static_cast<DWORD>(block.size())));
    received.Process(0);
    EXPECT_EQ(pMgr->GetAccountCount(), 2);
    (void)list;
}

TEST_F(ClientSwitchTest, TheViewedRoleGoesFirstAndEveryClientHearsTheList) {
    CMProcessManager* pMgr = CMProcessManager::Instance();
    Received first, second;
    AddClient(first, 1000001);
    AddClient(second, 1000002);
    // The clients were added in the order 1000001, 1000002, so viewing the second makes the move
    // visible at index 0.
    GetKeyedDataMgr()->SetViewedId(1000002);
    pMgr->MoveCurrentFirst();
    EXPECT_EQ(pMgr->GetAccount(0)->idRole, 1000002u);
    EXPECT_EQ(PostedToMain(3727, 0), 1u);
    ASSERT_FALSE(first.records.empty());
    EXPECT_EQ(first.records.back()[0], 1003u);
    EXPECT_EQ(first.records.back()[1], 1u);
    ASSERT_FALSE(second.records.empty());
    // An update skips the entry's own window.
    first.records.clear();
    second.records.clear();
    // The entry at index 0 is now the second client's, so its own window is left out and only the
    // first hears the update.
    pMgr->SendListUpdate(2, nullptr, pMgr->GetAccount(0));
    EXPECT_EQ(first.records.size(), 1u);
    EXPECT_TRUE(second.records.empty());
    // A child never lists itself alone.
    GetKeyedDataMgr()->SetMainClient(FALSE);
    // As a child the call leaves the list at two entries; as the main client the same call leaves
    // a list of one.
    pMgr->AddSelf();
    EXPECT_EQ(pMgr->GetAccountCount(), 2);
    GetKeyedDataMgr()->SetMainClient(TRUE);
    pMgr->AddSelf();
    EXPECT_EQ(pMgr->GetAccountCount(), 1);
}

TEST_F(ClientSwitchTest, CommandSubCodesByCase) {
    CMProcessManager* pMgr = CMProcessManager::Instance();
    Received peer;
    HWND hPeer = AddClient(peer, 1000001);
    GetKeyedDataMgr()->SetStripPos(40, 50);
    // Makes a command as if the peer had sent it. Create fills in this client's own data, so
    // target and sender are patched in the bytes before the record is parsed and processed.
    auto deliver = [&](WORD usCode, DWORD v1, DWORD v2 = 0, DWORD v3 = 0) {
        CMyCommandMsg msg;
        ASSERT_TRUE(msg.Create(reinterpret_cast<HWND>(1), usCode, v1, v2, v3));
        std::vector<char> block(msg.GetBuffer(), msg.GetBuffer() + msg.GetSize());
        std::memset(block.data() + 12, 0, 4);  // any client of the account
        // the sender is the peer
        const DWORD dwPeer = static_cast<DWORD>(reinterpret_cast<uintptr_t>(hPeer));
        // Bytes 8 to 11 name the sender. Codes such as 2018 send their answer back to that window,
        // so the peer must stand here.
        std::memcpy(block.data() + 8, &dwPeer, 4);
        CMyCommandMsg received;
        ASSERT_TRUE(received.Parse(block.data(), static_cast<DWORD>(block.size())));
        received.Process(0);
    };
    deliver(2027, 0);
    // The command data is a 32-bit value, so -2 is compared in its unsigned form.
    EXPECT_EQ(PostedToMain(4211, static_cast<DWORD>(-2)), 1u);
    // The main client answers a position request with the shared position.
    deliver(2029, static_cast<DWORD>(reinterpret_cast<uintptr_t>(hPeer)));
    ASSERT_FALSE(peer.records.empty());
    EXPECT_EQ(peer.records.back(), (std::vector<DWORD>{1001, 2029, 40}));
    // A child stores the position it is given.
    GetKeyedDataMgr()->SetMainClient(FALSE);
    // The same code 2029 works both ways: on the main client it is a question whose value is the
    // window to answer, on a child it is the answer with x and y.
    deliver(2029, 70, 80);
    int nStripX = 0, nStripY = 0;
    GetKeyedDataMgr()->GetStripPos(nStripX, nStripY);
    EXPECT_EQ(nStripX, 70);
    EXPECT_EQ(nStripY, 80);
    GetKeyedDataMgr()->SetMainClient(TRUE);
    // The registration target, and only it, gets the answer.
    deliver(2016, static_cast<DWORD>(reinterpret_cast<uintptr_t>(hPeer)));
    EXPECT_EQ(pMgr->GetRegistrationTarget(), hPeer);
    peer.records.clear();
    // A window that did not register gets false and no record, so exactly one record remains after
    // the second call.
    EXPECT_FALSE(pMgr->AnswerRegistration(m_hMain));
    EXPECT_TRUE(pMgr->AnswerRegistration(hPeer));
    ASSERT_EQ(peer.records.size(), 1u);
    EXPECT_EQ(peer.records[0][1], 2023u);
    // The main client's order to delete the character reaches the system
    // menu: with no other character listed the main window asks (790).
    GetKeyedDataMgr()->ClearRoles();
    // Commands left from the steps above are thrown away, so that the count covers what 2006
    // posts.
    AllPostedToMain();
    deliver(2006, 0);
    EXPECT_EQ(PostedToMain(790, 0), 1u);
    // The main client's position exchange: 0, 1 and 2 post their commands.
    AllPostedToMain();
    deliver(2014, 0, 11);
    // The first value picks the command and the second travels with it: 1 with 12 becomes command
    // 4211 with 12. The value 3 posts nothing, so four records give three commands.
    deliver(2014, 1, 12);
    deliver(2014, 2, 13);
    deliver(2014, 3, 14);
    EXPECT_EQ(AllPostedToMain(), (std::vector<std::pair<DWORD, DWORD>>{{867, 11}, {4211, 12}, {868, 13}}));
    // A go-to request moves only a child.
    GetAutoPathManager()->Stop();
    // Sent while this client is still the main one, so no search may begin.
    deliver(2015, 30, 40);
    EXPECT_FALSE(GetAutoPathManager()->IsSearching());
    GetKeyedDataMgr()->SetMainClient(FALSE);
    deliver(2015, 30, 40);
    GetKeyedDataMgr()->SetMainClient(TRUE);
    int nTargetX = 0, nTargetY = 0;
    // Reads the target the child's request has set; the main client flag is already back by then.
    GetAutoPathManager()->GetTarget(&nTargetX, &nTargetY);
    EXPECT_EQ(nTargetX, 30);
    EXPECT_EQ(nTargetY, 40);
    GetAutoPathManager()->Stop();
    // A position query is answered with the map and the hero's cell.
    peer.records.clear();
    deliver(2018, 0);
    ASSERT_EQ(peer.records.size(), 1u);
    // The question is 2018 but the answer goes out as 2014, the position exchange used above.
    EXPECT_EQ(peer.records[0][1], 2014u);
}

TEST_F(ClientSwitchTest, OnlyTheMainClientOrAListedClientMayEndThisOne) {
    CMProcessManager* pMgr = CMProcessManager::Instance();
    Received listed, stranger;
    HWND hListed = AddClient(listed, 1000001);
    // A real window that was never announced, so it is missing from the list although records from
    // it can arrive.
    HWND hStranger = Window(stranger);
    EXPECT_TRUE(pMgr->IsTrustedSender(hListed));
    EXPECT_FALSE(pMgr->IsTrustedSender(hStranger));
    EXPECT_FALSE(pMgr->IsTrustedSender(nullptr));
    // Builds the end command 2026 with a chosen sender; everything else about the record is the
    // same for both windows, so the sender alone decides.
    auto deliverFrom = [](HWND hFrom) {
        CMyCommandMsg msg;
        ASSERT_TRUE(msg.Create(reinterpret_cast<HWND>(1), 2026, 0));
        std::vector<char> block(msg.GetBuffer(), msg.GetBuffer() + msg.GetSize());
        std::memset(block.data() + 12, 0, 4);
        const DWORD dwFrom = static_cast<DWORD>(reinterpret_cast<uintptr_t>(hFrom));
        std::memcpy(block.data() + 8, &dwFrom, 4);
        CMyCommandMsg received;
        ASSERT_TRUE(received.Parse(block.data(), static_cast<DWORD>(block.size())));
        received.Process(0);
    };
    // The stranger comes first: once a quit is posted it stays visible, and the reverse order
    // would prove nothing.
    deliverFrom(hStranger);
    EXPECT_FALSE(platform::ui::QuitPosted());
    deliverFrom(hListed);
    EXPECT_TRUE(platform::ui::QuitPosted());
}

TEST_F(ClientSwitchTest, AChildThatCannotConnectTellsItsMainClientAndEnds) {
    Received mainClient;
    HWND hMain = Window(mainClient);
    CCommandRecord record;
    record.nKind = 2;
    // Port 0 gives no server to reach, so the connection fails without any network traffic.
    record.dwServerPort = 0;
    record.dwMainWnd = static_cast<DWORD>(reinterpret_cast<uintptr_t>(hMain));
    CMProcessManager* pMgr = CMProcessManager::Instance();
    pMgr->SetCommandRecord(record);
    EXPECT_FALSE(pMgr->ConnectChild());
    // The notice to the main client is posted, so it arrives only when the queue is pumped.
    platform::ui::Pump();
    ASSERT_FALSE(mainClient.notices.empty());
    EXPECT_EQ(mainClient.notices.back(), (std::pair<WPARAM, LPARAM>{2002, 240220}));
    EXPECT_TRUE(platform::ui::QuitPosted());
}

TEST_F(ClientSwitchTest, AChildsEventsItsPositionRequestAndTheMainClientItFollows) {
    Received mainClient, other;
    HWND hMain = Window(mainClient);
    CCommandRecord record;
    // The record names the main client's window, where a child sends its questions and events
    // until it follows another client.
    record.idRole = 1000010;
    record.dwMainWnd = static_cast<DWORD>(reinterpret_cast<uintptr_t>(hMain));
    CMProcessManager* pMgr = CMProcessManager::Instance();
    pMgr->SetCommandRecord(record);
    GetKeyedDataMgr()->SetMainClient(FALSE);
    pMgr->AskMainPosition();
    ASSERT_EQ(mainClient.records.size(), 1u);
    EXPECT_EQ(mainClient.records[0][1], 2029u);
    pMgr->OnChildEvent(2020);
    ASSERT_EQ(mainClient.records.size(), 2u);
    EXPECT_EQ(mainClient.records[1][1], 2020u);
    // Another client becomes the main client once its role is the viewed one.
    HWND hOther = AddClient(other, 1000011);
    GetKeyedDataMgr()->SetViewedId(1000011);
    // Looks up the listed client whose role is the viewed one and makes its window the new main
    // window.
    pMgr->FollowCurrent();
    EXPECT_EQ(pMgr->GetMainWnd(), hOther);
    // The select notice, and the exit event that ends the child.
    pMgr->PostSelect(hOther, 2011);
    pMgr->PostSelect(hOther, 2012);
    // The exit event now goes to the followed client, not to the window in the command record. It
    // arrives as notice 2002 with text number 240221.
    pMgr->OnChildEvent(2008);
    platform::ui::Pump();
    // Two notices for three calls: the select with 2011 leaves no trace here, the one with 2012
    // arrives with value 0.
    ASSERT_EQ(other.notices.size(), 2u);
    EXPECT_EQ(other.notices[0], (std::pair<WPARAM, LPARAM>{2012, 0}));
    EXPECT_EQ(other.notices[1], (std::pair<WPARAM, LPARAM>{2002, 240221}));
    EXPECT_TRUE(platform::ui::QuitPosted());
    GetKeyedDataMgr()->SetMainClient(TRUE);
}

// A command record another client sends: sub-code and three values.
void DeliverCommand(HWND hSender, WORD usCode, DWORD dwValue1, DWORD dwValue2, DWORD dwValue3) {
    // The block is laid out by hand: size at 0, type at 2, account at 4, sender at 8, target at
    // 12, sub-code at 16 and the values from 20. It starts as zeros, so the target stays 0, which
    // means any client of the account.
    std::vector<char> block(48, 0);
    auto put = [&block](size_t at, DWORD v) {
        for (int k = 0; k < 4; ++k) block[at + k] = static_cast<char>((v >> (8 * k)) & 0xff);
    };
    block[0] = 48;
    // 1001 is 0x03E9, stored as E9 and then 03.
    block[2] = static_cast<char>(1001 & 0xff);
    block[3] = static_cast<char>(1001 >> 8);
    put(4, g_idAccount);
    put(8, static_cast<DWORD>(reinterpret_cast<uintptr_t>(hSender)));
    block[16] = static_cast<char>(usCode & 0xff);
    block[17] = static_cast<char>(usCode >> 8);
    put(20, dwValue1);
    put(24, dwValue2);
    put(28, dwValue3);
    CMyCopyDataMsg* pMsg = CMyCopyDataMsg::CreateFromBlock(block.data(), 48);
    // A failed assertion leaves only this helper, not the test that called it.
    ASSERT_NE(pMsg, nullptr);
    pMsg->Process(0);
}

TEST_F(ClientSwitchTest, TeamEventsOfAnotherClientRegisterAskOrClear) {
    Received alt;
    HWND hAlt = AddClient(alt, 1000001);
    // The team belongs to the global hero, so members and registration of an earlier test are
    // cleared first, and the team is cleared again at the end.
    CTeam& team = g_objHero.GetTeam();
    team.Clear();
    team.ClearRegistration();
    GetDlgConfirm().ShowWindow(SW_HIDE);
    // A join request of an unlisted role does nothing.
    DeliverCommand(hAlt, 2013, 1000099, 1, 1);
    EXPECT_EQ(team.GetRegisteredRole(), 0u);
    EXPECT_TRUE(alt.records.empty());
    // Without a team the listed role is registered with its listed name;
    // value 3 asks the main window for the invitation (4212 with 6).
    DeliverCommand(hAlt, 2013, 1000001, 1, 1);
    EXPECT_EQ(team.GetRegisteredRole(), 1000001u);
    EXPECT_EQ(team.GetRegisteredName(), "alt");
    EXPECT_EQ(PostedToMain(4212, 6), 1u);
    // With a team the sender hears 2027.
    team.AddMember(CTeamMemberInfo{1000050, 100, 100});
    // In these records the second value is the event: 1 joins, 2 leaves and 0 asks the user. The
    // third value adds a step, such as the invitation above.
    DeliverCommand(hAlt, 2013, 1000001, 1, 0);
    ASSERT_EQ(alt.records.size(), 1u);
    EXPECT_EQ(alt.records[0][1], 2027u);
    // Leaving with value 3 at 0 clears only when the role leads the team.
    DeliverCommand(hAlt, 2013, 1000001, 2, 0);
    // The team is led by 1000050, so the registration stays.
    EXPECT_EQ(team.GetRegisteredRole(), 1000001u);
    team.Clear();
    // The first member added counts as the leader, so the same record now clears the registration.
    team.AddMember(CTeamMemberInfo{1000001, 100, 100});
    DeliverCommand(hAlt, 2013, 1000001, 2, 0);
    EXPECT_EQ(team.GetRegisteredRole(), 0u);
    // With value 3 the user is asked about the listed role, by its name.
    team.SetRegistration(1000001, "alt");
    DeliverCommand(hAlt, 2013, 1000001, 0, 1);
    EXPECT_EQ(std::string(GetDlgConfirm().GetMessage()), "alt leaves the team?");
    // The question alone already drops the registration; no answer to the box is needed.
    EXPECT_EQ(team.GetRegisteredRole(), 0u);
    // The hero's own team events go to the client of the leader.
    EXPECT_TRUE(CMProcessManager::Instance()->SendTeamEvent(3, 4));
    ASSERT_EQ(alt.records.size(), 2u);
    // The event goes to the window listed for the leader, 1000001, with the hero's own id as the
    // first value.
    EXPECT_EQ(alt.records[1], (std::vector<DWORD>{1001, 2013, g_objHero.GetID()}));
    team.Clear();
    // With the team cleared there is no leader to send to.
    EXPECT_FALSE(CMProcessManager::Instance()->SendTeamEvent(3, 4));
    GetDlgConfirm().ShowWindow(SW_HIDE);
}

TEST_F(ClientSwitchTest, AChildOutsideTheMainClientsMapAnswersThePositionQueryWithTwo) {
    CCommandRecord record;
    record.dwMainWnd = static_cast<DWORD>(reinterpret_cast<uintptr_t>(m_hMain));
    CMProcessManager::Instance()->SetCommandRecord(record);
    GetKeyedDataMgr()->SetMainClient(FALSE);
    DeliverCommand(m_hMain, 2014, 1001, 12, 13);
    ASSERT_EQ(m_main.records.size(), 1u);
    // The answer uses the same code 2014 with 2 as its first value, the value the test's name
    // gives for being on a different map.
    EXPECT_EQ(m_main.records[0], (std::vector<DWORD>{1001, 2014, 2}));
    GetKeyedDataMgr()->SetMainClient(TRUE);
}

// Children are this program started again; the 17 fields travel in its input.
class ChildStartTest : public ClientSwitchTest {
protected:
    ChildStartTest() {
        // The starter notes each request and reports success, so no real process runs and a test
        // can read what would have been started.
        platform::SetProcessStarter([this](const platform::ProcessRequest& r) {
            m_starts.push_back(r);
            return true;
        });
        g_nChildIndex = 0;
    }
    ~ChildStartTest() override {
        platform::SetProcessStarter(nullptr);
        // The server address and the child index are global and would otherwise reach the next
        // test.
        g_objNetwork.SetServerAddr("", 0);
        g_nChildIndex = 0;
    }
    std::vector<platform::ProcessRequest> m_starts;
};

TEST_F(ChildStartTest, NoChildStartsWithoutAGameServer) {
    g_objNetwork.SetServerAddr("", 0);
    EXPECT_FALSE(CMProcessManager::Instance()->StartVisibleChild());
    // An address without a port is not enough either; both parts are needed.
    g_objNetwork.SetServerAddr("127.0.0.1", 0);
    EXPECT_FALSE(CMProcessManager::Instance()->StartHiddenChild(5));
    EXPECT_TRUE(m_starts.empty());
    // A refused start must not use up a child number.
    EXPECT_EQ(g_nChildIndex, 0);
}

TEST_F(ChildStartTest, TheLineGoesThroughTheInputNeverTheArguments) {
    g_objNetwork.SetServerAddr("127.0.0.1", 5816);
    g_objNetwork.SetServerId(987654321);
    CMProcessManager* pMgr = CMProcessManager::Instance();
    ASSERT_TRUE(pMgr->StartVisibleChild());
    ASSERT_TRUE(pMgr->StartHiddenChild(31));
    ASSERT_EQ(m_starts.size(), 2u);
    // The expected differences: a visible child has kind 1 and show value 5, a hidden one kind 2
    // and show value 0 and carries the value it was started for. The index counts on from 1 to 2.
    struct Want {
        int nKind;
        DWORD dwValue;
        int nShow;
        int nIndex;
    } const wants[] = {{1, 0, 5, 1}, {2, 31, 0, 2}};
    for (size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const platform::ProcessRequest& r = m_starts[i];
        EXPECT_TRUE(r.vecArgs.empty());
        EXPECT_EQ(r.nShowCmd, wants[i].nShow);
        // The program to start is the running one, which here is the test binary itself.
        EXPECT_NE(r.strProgram.find("test_src_shell"), std::string::npos);
        CCommandRecord record;
        // Parsing the input with the child's own parser checks writer and reader together.
        ASSERT_TRUE(ParseCommandRecord(r.strInput.c_str(), record));
        EXPECT_LT(r.strInput.size(), 260u);
        EXPECT_EQ(record.nKind, wants[i].nKind);
        EXPECT_EQ(record.idAccount, 4242u);
        EXPECT_EQ(record.dwHiddenValue, wants[i].dwValue);
        EXPECT_EQ(record.nShowCmd, wants[i].nShow);
        EXPECT_STREQ(record.szServerIp, "127.0.0.1");
        EXPECT_EQ(record.dwServerPort, 5816u);
        EXPECT_EQ(record.dwServerId, 987654321u);
        EXPECT_EQ(record.nChildIndex, wants[i].nIndex);
        EXPECT_EQ(record.nVersion, g_nMsgVer);
        // The text field cannot be blank, since the fields are separated by spaces; the word
        // "null" holds its place.
        EXPECT_STREQ(record.szText16, "null");
    }
    // The fixture resets the address but not the server id, so the test does it.
    g_objNetwork.SetServerId(0);
}

TEST_F(ChildStartTest, TheAutomaticStartTakesOnePendingValueEveryTwentySeconds) {
    g_objNetwork.SetServerAddr("127.0.0.1", 5816);
    CMProcessManager* pMgr = CMProcessManager::Instance();
    // Two idle characters of the account wait in the start queue.
    CKeyedDataMgr* pKeyed = GetKeyedDataMgr();
    pKeyed->Reset();
    for (DWORD id : {71u, 72u}) {
        KEYED_ROLE_INFO info;
        info.idRole = id;
        pKeyed->AddRole(info);
    }
    // The queue is built from the roles known at this moment, so both are added first.
    pKeyed->PrepareStartQueue();
    pMgr->StartAutoChildTimer();
    // One second short of the 20-second period, so nothing may start yet.
    m_clock.Advance(19000);
    pMgr->OnTimer();
    EXPECT_TRUE(m_starts.empty());
    std::vector<DWORD> values;
    // Four further timer calls for two queued roles: each call takes at most one, and once the
    // queue is empty the others start nothing.
    for (int i = 0; i < 4; ++i) {
        m_clock.Advance(20000);
        pMgr->OnTimer();
    }
    for (const platform::ProcessRequest& r : m_starts) {
        CCommandRecord record;
        ASSERT_TRUE(ParseCommandRecord(r.strInput.c_str(), record));
        EXPECT_EQ(record.nKind, 2);
        values.push_back(record.dwHiddenValue);
    }
    // The role id travels as the hidden value, and the roles start in the order they were added.
    EXPECT_EQ(values, (std::vector<DWORD>{71, 72}));
    pKeyed->Reset();
}

}  // namespace
