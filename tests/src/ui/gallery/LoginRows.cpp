// Gallery rows of the login road: the character offered at account
// selection, the security card's prompts and the login window.
#include "login/DlgLogin.h"
#include "login/DlgRoleSelectInfo.h"
#include "login/DlgSecurityCardInput.h"
#include "login/DlgSecurityCardRemove.h"
#include "shell/ClientState.h"
#include "shell/MyShellDlg.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/Packet.h"
#include "tests/support/ScrambledData.h"
#include "base/ScrambledFile.h"

GALLERY_ROW(CDlgRoleSelectInfo, "the login server's character of the account (message 1053): name, level, profession") {
    kit.Receive(testkit::PacketWriter(1053).U32(1000123).U16(34).U16(10).Text("Bramble", 16).Build());
    kit.RunFrames(2);
    kit.AtEnd([] {
        GetDlgRoleSelectInfo().ShowWindow(SW_HIDE);
        g_nStatus = _STATUS_NORMAL;
    });
    return &GetDlgRoleSelectInfo();
}

GALLERY_ROW(CDlgSecurityCardInput, "the server's card challenge in the game (string action 51, mode 1), two codes typed") {
    kit.Receive(testkit::PacketWriter(1015).U32(1).U16(51).Strings({"B7D"}).Build());
    kit.RunFrames(1);
    CDlgSecurityCardInput& input = kit.Shell().Dlg().m_dlgSecurityCardInput;
    kit.TypeInto(input, CDlgSecurityCardInput::IDC_EDT_CODE1, "42");
    kit.TypeInto(input, CDlgSecurityCardInput::IDC_EDT_CODE2, "07");
    kit.RunFrames(2);
    kit.AtEnd([&input] { input.ShowWindow(SW_HIDE); });
    return &input;
}

GALLERY_ROW(CDlgSecurityCardRemove, "the server's card notice (command 1619 with 0): the card number prompt, a number typed") {
    kit.Command(1619, 0);
    kit.RunFrames(1);
    CDlgSecurityCardRemove& remove = kit.Shell().Dlg().m_dlgSecurityCardRemove;
    kit.TypeInto(remove, CDlgSecurityCardRemove::IDC_EDT_NUMBER, "6021");
    kit.RunFrames(2);
    kit.AtEnd([&remove] { remove.ShowWindow(SW_HIDE); });
    return &remove;
}

// The client's server list as start-up reads it: two regions, the first
// with two servers.
constexpr const char kGalleryServerList[] =
    "[Header]\nGroupAmount=2\nGroup1=Northreach\nGroup2=Saltmarsh\n"
    "[Group1]\nServerAmount=2\nServer1=north-1\nServerName1=Ashford\nIp1=127.0.0.1:5816\n"
    "Server2=north-2\nServerName2=Brackenholm\nIp2=127.0.0.1:5817\n"
    "[Group2]\nServerAmount=1\nServer1=salt-1\nServerName1=Gullhaven\nIp1=127.0.0.1:5818\n";

// The main window's back-to-login command (7): the login movie over the
// whole client with the server lists, the first region picked.
GALLERY_ROW(CDlgLogin, "back to the login window (command 7): the login movie with its server lists, a region picked") {
    CDlgLogin& login = GetDlgLogin();
    kit.Shell().Folder().Write("server.dat", testkit::Scramble(kGalleryServerList, GetScrambleSeed()));
    login.LoadNormalServerList();
    kit.Command(7);
    kit.RunFrames(3);
    // The first region's button of the movie.
    kit.Shell().ClickScreen(390, 261);
    kit.RunFrames(2);
    kit.AtEnd([&login] {
        login.ShowWindow(SW_HIDE);
        login.ClearServerList();
    });
    return testkit::GalleryWindow(static_cast<CMyDialog*>(&login), [&login, &kit](bool bShow) {
        login.ShowWindow(bShow ? SW_SHOW : SW_HIDE);
        kit.RunFrames(1);
    });
}
