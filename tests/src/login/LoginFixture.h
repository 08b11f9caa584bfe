// Shared set-up of the login tests: the network fixture with the login
// window's texts, a server list naming loopback servers, the login window and
// the login callback's calls recorded.
#pragma once

#include <string>
#include <vector>

#include "login/DlgLogin.h"
#include "login/LoginKeyTable.h"
#include "login/MachineId.h"
#include "platform/ui/MessageBox.h"
#include "tests/src/network/NetFixture.h"

struct LoginCallbackCall {
    int code, data, data2;
    bool operator==(const LoginCallbackCall& o) const {
        return code == o.code && data == o.data && data2 == o.data2;
    }
};

class LoginTest : public NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        m_folder.Write("data/text/login.txt",
                       "159002\taccount %s is not bound here\n159003\tbound elsewhere\n159004\tbind server down\n"
                       "10397\taccount server down\n100100\tgame server unreachable\n");
        // The login window's template (dialog 379).
        m_folder.Write("res/379.dlg", "DIALOG 379 0 0 1024 768\nEND\n");
        platform::data::ReloadDataLibraries();
        platform::ui::ClearMessageBoxes();
        g_nStatus = _STATUS_NONE;
        std::strcpy(g_szMachineId, "0a1b2c3d4e5f-12345678");
        SetLoginCallbackObserver([this](int c, int d, int d2) { m_calls.push_back({c, d, d2}); });
        CDlgLogin& dlg = Dlg();
        dlg.ClearServerList();
        dlg.SetLocalBinding("bound1", {});
        dlg.SetBoundIndex(0);
        dlg.ResetLoginState();
        dlg.ClearLoginAttempt();
        dlg.SetAccount("player");
        dlg.SetPassword("");
        dlg.SetProtectCode("");
        dlg.GetProtectedInput().ClearSoftKeyMarks();
        dlg.ShowWindow(1);
        ClearLoginKeyTable();
    }

    void TearDown() override {
        Dlg().ClearServerList();
        g_szMachineId[0] = '\0';
        NetTest::TearDown();
    }

    static CDlgLogin& Dlg() { return GetDlgLogin(); }

    // A server list in "ini/oem.dat" with one group and one server, and the
    // selection of that server (which asks for the picture key when KeyIp has one).
    void UseServer(const std::string& ip, const std::string& keyIp, const std::string& bindIp,
                   const std::string& extra = "") {
        m_folder.Write("ini/oem.dat", "[Header]\nGroupAmount=1\nGroup1=First\n[Group1]\nServerAmount=1\n"
                                      "Server1=srv-one\nServerName1=One\nIp1=" + ip + "\nKeyIp1=" + keyIp +
                                          "\nBindIp1=" + bindIp + "\n" + extra);
        Dlg().ClearServerList();
        ASSERT_TRUE(Dlg().LoadOemServerList("ini/oem.dat"));
        Dlg().SelectServer(1, 1);
        m_calls.clear();
    }

    // An address of 127.0.0.1 at a port nothing listens on.
    static std::string DeadAddress();

    std::vector<LoginCallbackCall> m_calls;
};
