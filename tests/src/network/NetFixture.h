// Shared set-up of the network tests: a client folder with the few game texts
// the network shows, the virtual clock, program exits caught as exceptions,
// and the connection, pump, recorder and client state as at start-up.
#pragma once

#include <gtest/gtest.h>
#include <poll.h>

#include <string>
#include <vector>

#include "base/DebugLog.h"
#include "base/PostCmd.h"
#include "hero/KeyedDataMgr.h"
#include "items/MultiInfoManager.h"
#include "network/GameRecorder.h"
#include "network/NetSettings.h"
#include "network/Network.h"
#include "network/PlaybackQueue.h"
#include "platform/core/Exit.h"
#include "platform/data/DataLibraries.h"
#include "platform/ui/Input.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Pump.h"
#include "platform/ui/Window.h"
#include "role/GameUI.h"
#include "shell/ClientState.h"
#include "views/LoginAnswerList.h"
#include "shell/LoginCallback.h"
#include "shell/LoginStep.h"
#include "tests/support/ClientFolder.h"
#include "tests/support/Gbk.h"
#include "tests/support/LoopbackPeer.h"
#include "tests/support/Packet.h"
#include "tests/support/VirtualClock.h"
#include "ui/system/DlgConfirm.h"

class NetTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_folder.Write("data/text/network.txt", "100116\tlost connection\n10397\tdisconnected\n220180\trecorder\n");
        platform::data::ReloadDataLibraries();
        ReloadNetSettings();
        CDebugConsole::SetOutputFile("debug/console.txt");
        platform::SetExitHook([](int code) { throw platform::ExitCalled{code}; });
        platform::ui::Reset();
        m_hwnd = platform::ui::CreateWindowHandle([this](HWND, UINT message, WPARAM wParam, LPARAM lParam) {
            if (message == WM_MY_MESSAGE) m_commands.push_back({static_cast<DWORD>(wParam), static_cast<DWORD>(lParam)});
            if (message == WM_MY_NOTICE) m_notices.push_back({static_cast<DWORD>(wParam), static_cast<DWORD>(lParam)});
            if (message == WM_MY_DATA) m_dataCommands.push_back({static_cast<DWORD>(wParam), static_cast<DWORD>(lParam)});
            if (message == WM_MY_SYNJOB) m_synJobs.push_back({static_cast<DWORD>(wParam), static_cast<DWORD>(lParam)});
            if (message == WM_MY_COMMAND2) m_commands2.push_back({static_cast<DWORD>(wParam), static_cast<DWORD>(lParam)});
            // Confirm requests reach the confirm box's record, as in the main window.
            if (message == WM_MY_CONFIRM) {
                const DWORD dwId = static_cast<DWORD>(lParam);
                GetDlgConfirm().OnRequest(static_cast<DWORD>(wParam), GetMultiInfoManager()->GetMyData(dwId));
                GetMultiInfoManager()->DelMyData(dwId);
            }
            return LRESULT{0};
        });
        g_hwnd = m_hwnd;
        ResetNetwork();
    }

    void TearDown() override {
        ResetNetwork();
        g_hwnd = nullptr;
        platform::ui::Reset();
        platform::SetExitHook(nullptr);
        CDebugConsole::SetOutputFile(nullptr);
    }

    struct Command {
        DWORD dwCmd;
        DWORD dwData;
    };
    // The commands posted to the main window so far.
    const std::vector<Command>& Commands() {
        platform::ui::Pump();
        return m_commands;
    }
    // The ids of the commands posted so far, oldest first.
    std::vector<DWORD> CommandIds() {
        std::vector<DWORD> ids;
        for (const Command& c : Commands()) ids.push_back(c.dwCmd);
        return ids;
    }
    // Forgets the commands posted so far.
    void ClearCommands() {
        Commands();
        m_commands.clear();
    }
    size_t CountCommands(DWORD dwCmd) {
        size_t n = 0;
        for (const Command& c : Commands()) n += c.dwCmd == dwCmd;
        return n;
    }
    // The data of each command of that id posted so far, oldest first.
    std::vector<DWORD> CommandData(DWORD dwCmd) {
        std::vector<DWORD> out;
        for (const Command& c : Commands())
            if (c.dwCmd == dwCmd) out.push_back(c.dwData);
        return out;
    }
    // The commands with a parameter tree (window message 1127) posted so far.
    size_t CountDataCommands(DWORD dwCmd) {
        platform::ui::Pump();
        size_t n = 0;
        for (const Command& c : m_dataCommands) n += c.dwCmd == dwCmd;
        return n;
    }
    // The window-procedure commands (window message 1129) posted so far.
    size_t CountCommands2(DWORD dwCmd) {
        platform::ui::Pump();
        size_t n = 0;
        for (const Command& c : m_commands2) n += c.dwCmd == dwCmd;
        return n;
    }
    // The notices (window message 1126) posted so far, by number.
    size_t CountNotices(DWORD dwNotice) {
        platform::ui::Pump();
        size_t n = 0;
        for (const Command& c : m_notices) n += c.dwCmd == dwNotice;
        return n;
    }

    // A packet whose handling can be seen: the battle-map message's target
    // pick (action 2) stores the request id and posts command 4047.
    static std::string PickPacket(DWORD idRequest, DWORD idCursor = 0) {
        return testkit::PacketWriter(2532)
            .U32(0).Zeros(8).U32(0).U32(idRequest).U32(idCursor).U16(2).U8(0)
            .Build();
    }

    // A reserved message: known to the factory, nothing done with it.
    static std::string Filler(size_t size) { return testkit::PacketWriter(1002).Zeros(size - 4).Build(); }

    // Filler packets of n bytes in all (0, or 4 and more).
    static std::string Fillers(int n) {
        std::string bytes;
        while (n > 0) {
            // Never leave a rest shorter than a header.
            const int size = n >= 1024 + 4 ? 1024 : (n > 1024 ? 512 : n);
            bytes += Filler(static_cast<size_t>(size));
            n -= size;
        }
        return bytes;
    }

    // Brings the empty ring's read position to nPos with filler packets, one
    // pump each.
    void MoveRingReadTo(int nPos) {
        CGameSocket* pSocket = g_objNetwork.GetSocket();
        ASSERT_NE(pSocket, nullptr);
        ASSERT_EQ(pSocket->GetRingCount(), 0);
        int left = (nPos - pSocket->GetRingRead() + CGameSocket::RING_SIZE) % CGameSocket::RING_SIZE;
        while (left > 0) {
            // Never leave a rest shorter than a header.
            const int size = left >= 1024 + 4 ? 1024 : (left > 1024 ? 512 : left);
            ASSERT_TRUE(m_peer.Send(Filler(size)));
            WaitForData();
            g_objNetwork.ProcessMsg(TRUE);
            left -= size;
        }
        ASSERT_EQ(pSocket->GetRingRead(), nPos);
        ASSERT_EQ(pSocket->GetRingCount(), 0);
    }

    static void ResetNetwork() {
        g_objNetwork.Destroy();
        g_nStatus = _STATUS_NORMAL;
        g_nLoginStep = 0;
        g_objLoginAnswer.Clear();
        g_objRegisterAnswer.Clear();
        GetKeyedDataMgr()->SetMainClient(1);
        GetGameUI()->Reset();
        GetPlaybackQueue()->Reset();
        GetGameRecorder()->Restart();
        platform::ui::ResetInput();
        SetLoginCallbackObserver(nullptr);
    }

    // Today's debug log.
    std::string Log() const {
        char name[64];
        GetDebugLogName(name, sizeof name);
        return m_folder.Read(name);
    }
    bool Logged(const std::string& gbk) const { return Log().find(gbk) != std::string::npos; }
    size_t CountLogged(const std::string& gbk) const {
        const std::string log = Log();
        size_t n = 0;
        for (size_t at = log.find(gbk); at != std::string::npos; at = log.find(gbk, at + 1)) ++n;
        return n;
    }

    // Connects g_objNetwork to the peer and takes the connection there.
    void Connect() {
        ASSERT_TRUE(g_objNetwork.Create(testkit::LoopbackPeer::Address(), m_peer.Port(), 5));
        ASSERT_TRUE(m_peer.Accept());
    }

    // Waits (bounded) until the client's socket has something to read, so that
    // the next pump finds what the peer sent.
    static bool WaitForData() {
        CGameSocket* pSocket = g_objNetwork.GetSocket();
        if (!pSocket || !pSocket->IsConnected()) return false;
        pollfd p{pSocket->GetSocket(), POLLIN, 0};
        return ::poll(&p, 1, 10000) > 0;
    }

    // Runs `call` and answers the exit code it ended the program with (-1: none).
    template <typename F>
    static int ExitCodeOf(F call) {
        try {
            call();
        } catch (const platform::ExitCalled& e) {
            return e.code;
        }
        return -1;
    }

    HWND m_hwnd = nullptr;
    std::vector<Command> m_commands;
    std::vector<Command> m_notices;
    std::vector<Command> m_commands2;
    std::vector<Command> m_dataCommands;
    std::vector<Command> m_synJobs;
    testkit::ClientFolder m_folder;
    testkit::VirtualClock m_clock{100000, testkit::LocalTime(2024, 3, 7, 14, 5, 9)};
    testkit::LoopbackPeer m_peer;
};
