// The confirm box in the sample client: the main window made by ShellKit,
// requests posted to it as message 1128, typed openings as the main window
// makes them, clicks on the box's buttons through the GUI manager, and the
// answers the box posted (message 1124, the box's own 429 left out).
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "base/MyData.h"
#include "base/PostCmd.h"
#include "chat/ChatMsgManager.h"
#include "platform/data/DataLibraries.h"
#include "platform/data/RoleData.h"
#include "tests/support/ChatLines.h"
#include "tests/support/ConfirmBox.h"
#include "tests/support/ScopedBodies.h"
#include "tests/support/ShellKit.h"
#include "tests/support/TextTrace.h"
#include "ui/system/ConfirmRequests.h"
#include "ui/system/DlgConfirm.h"
#include "ui/system/DlgContinueGame.h"

namespace confirmkit {

using Answers = std::vector<std::pair<DWORD, DWORD>>;

class ConfirmTest : public ::testing::Test {
protected:
    explicit ConfirmTest(const std::string& texts = "") : kit(texts) {
        platform::data::SetSoundPlayer([this](const platform::data::CSoundRequest& r) { m_sounds.push_back(r.file); });
        g_objChatMsgManager.ClearLines(1);
        testkit::CloseBox();
        kit.Dlg().received.clear();
    }
    ~ConfirmTest() override {
        testkit::CloseBox();
        // An exit answer may have opened the continue countdown.
        GetDlgContinueGame().ShowWindow(SW_HIDE);
        platform::data::SetSoundPlayer(nullptr);
        g_objChatMsgManager.ClearLines(1);
    }

    // The main window's body of the training notice the box answers with
    // (1214) is kept away: it would answer on.
    testkit::ScopedBodies m_answerBodies{1214};

    CDlgConfirm& Box() { return GetDlgConfirm(); }
    // A request of a kind, as the client posts it; delivered at once.
    void Request(int nKind, const CMyData& data) {
        ASSERT_TRUE(PostCmdData1128(data, static_cast<DWORD>(nKind)));
        kit.Pump();
    }
    void Request(int nKind, const char* pszText) {
        CMyData data;
        data["strTextCFM"].SetString(pszText);
        Request(nKind, data);
    }
    // The commands posted since the last look, the box's 429 left out.
    Answers Posted() {
        kit.Pump();
        Answers out;
        for (const testkit::WindowMessage& m : kit.Dlg().received)
            if (m.message == WM_MY_MESSAGE && m.wParam != CONFIRM_CMD_SHOWN)
                out.emplace_back(static_cast<DWORD>(m.wParam), static_cast<DWORD>(m.lParam));
        kit.Dlg().received.clear();
        return out;
    }
    // A button of the box, clicked where the player sees it.
    void Click(int nCtrlId) {
        kit.ClickCtrl(Box(), nCtrlId);
        kit.Pump();
    }
    // One frame of the box's drawing.
    void Draw() { Box().Show(); }
    bool Visible(int nCtrlId) {
        CJxCtrl* pCtrl = Box().GetCtrl(nCtrlId);
        return pCtrl && pCtrl->IsWindowVisible();
    }
    // A control's place in box pixels.
    RECT Place(int nCtrlId) {
        RECT rc{};
        if (CJxCtrl* pCtrl = Box().GetCtrl(nCtrlId)) pCtrl->GetWindowRect(&rc);
        Box().ScreenToClient(&rc);
        return rc;
    }
    // The system channel's red lines, by their text.
    std::vector<std::string> RedLines() {
        std::vector<std::string> out;
        for (const CChatLine& line : testkit::ChatLines())
            if (line.dwChannel == 2005) out.push_back(line.strText);
        return out;
    }
    std::vector<std::string> TakeSounds() {
        std::vector<std::string> out;
        out.swap(m_sounds);
        return out;
    }
    void SetLanguage(const char* pszLanguage) {
        kit.Folder().Write("data/gamedata.ini", std::string("[GameData]\nLanguage=") + pszLanguage + "\n");
        platform::data::ReloadDataLibraries();
    }

    testkit::ShellKit kit;
    std::vector<std::string> m_sounds;
};

}  // namespace confirmkit
