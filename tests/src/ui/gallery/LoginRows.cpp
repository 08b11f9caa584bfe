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

GALLERY_ROW(CDlgRoleSelectInfo, "the login server's character of the account (message 1053): name, level, profession") {
    kit.Receive(testkit::PacketWriter(1053).U32(1000123).U16(45).U16(20).Text("Bramble", 16).Build());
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
