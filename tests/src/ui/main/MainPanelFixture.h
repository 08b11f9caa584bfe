// The sample client with the game started, for the main panel's tests: the
// panel and its members, the commands it posted to the main window, the red
// lines of the system channel, the sounds played and, once connected, the
// packets sent to a loopback game server.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "base/GameTextFormat.h"
#include "chat/ChatMsgManager.h"
#include "network/Network.h"
#include "platform/data/RoleData.h"
#include "tests/support/ChatLines.h"
#include "tests/support/LoopbackPeer.h"
#include "tests/support/SentPackets.h"
#include "tests/support/ShellKit.h"
#include "ui/main/DlgMain.h"
#include "ui/main/DlgMainMembers.h"

namespace testkit {

class MainPanelFixture : public ::testing::Test {
protected:
    // `texts`: further game texts ("<id>\t<text>" lines); `files`: client
    // files (client name, bytes) written before the game starts.
    explicit MainPanelFixture(const std::string& texts = "",
                              const std::vector<std::pair<std::string, std::string>>& files = {})
        : kit("130006\tThe buttons are locked\n161466\tClose the open list first\n" + texts, false) {
        for (const auto& file : files) kit.Folder().Write(file.first, file.second);
        platform::data::SetSoundPlayer([this](const platform::data::CSoundRequest& r) { m_vecSound.push_back(r.file); });
        EXPECT_TRUE(kit.Create());
        kit.Dlg().StartGame();
        kit.Pump();
        m_nSeen = kit.Dlg().received.size();
    }
    ~MainPanelFixture() override {
        platform::data::SetSoundPlayer(nullptr);
        if (m_pPeer) g_objNetwork.Destroy();
    }

    CDlgMain& Panel() { return GetDlgMain(); }
    CDlgMainMembers& M() { return GetDlgMain().Members(); }

    // The commands posted to the main window since the last call.
    std::vector<DWORD> Commands() {
        kit.Pump();
        std::vector<DWORD> out;
        const auto& received = kit.Dlg().received;
        for (size_t i = m_nSeen; i < received.size(); ++i)
            if (received[i].message == WM_MY_MESSAGE) out.push_back(static_cast<DWORD>(received[i].wParam));
        m_nSeen = received.size();
        return out;
    }
    // The same with their data.
    std::vector<std::pair<DWORD, DWORD>> CommandsWithData() {
        kit.Pump();
        std::vector<std::pair<DWORD, DWORD>> out;
        const auto& received = kit.Dlg().received;
        for (size_t i = m_nSeen; i < received.size(); ++i)
            if (received[i].message == WM_MY_MESSAGE)
                out.emplace_back(static_cast<DWORD>(received[i].wParam), static_cast<DWORD>(received[i].lParam));
        m_nSeen = received.size();
        return out;
    }

    void ClearChat() { g_objChatMsgManager.ClearLines(1); }
    // The red lines of the system channel with a numbered text.
    size_t RedLines(DWORD idText) {
        size_t n = 0;
        for (const CChatLine& line : ChatLines())
            n += line.dwChannel == 2005 && (line.dwColor & 0xffffff) == 0xff0000 && line.strText == GameText(idText);
        return n;
    }
    size_t RedLines(const std::string& strText) {
        size_t n = 0;
        for (const CChatLine& line : ChatLines())
            n += line.dwChannel == 2005 && (line.dwColor & 0xffffff) == 0xff0000 && line.strText == strText;
        return n;
    }

    // The role data's sounds asked for.
    bool PlayedSound(const std::string& strFile) const {
        return std::find(m_vecSound.begin(), m_vecSound.end(), strFile) != m_vecSound.end();
    }

    // Connects the client to a loopback game server.
    void Connect() {
        m_pPeer = std::make_unique<LoopbackPeer>();
        ASSERT_TRUE(g_objNetwork.Create(LoopbackPeer::Address(), m_pPeer->Port(), 5));
        ASSERT_TRUE(m_pPeer->Accept());
        m_pSent = std::make_unique<SentPackets>(*m_pPeer);
    }
    SentPackets& Sent() { return *m_pSent; }

    ShellKit kit;

private:
    size_t m_nSeen = 0;
    std::vector<std::string> m_vecSound;
    std::unique_ptr<LoopbackPeer> m_pPeer;
    std::unique_ptr<SentPackets> m_pSent;
};

}  // namespace testkit
