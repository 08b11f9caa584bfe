// Gallery rows of the alternate characters' windows.
#include "hero/Hero.h"
#include "gui/DlgConfirmCmd.h"
#include "hero/KeyedDataMgr.h"
#include "login/DlgDeletedRoles.h"
#include "platform/data/DataLibraries.h"
#include "tests/support/GalleryKit.h"
#include "ui/system/DlgAltCharChoice.h"
#include "ui/system/DlgAltCharManager.h"
#include "ui/system/DlgAltEcoTraining.h"

namespace {

// Builds one alternate's record for the manager row. The last argument goes into ucMark. Fields
// not set here keep whatever KEYED_ROLE_INFO starts with.
KEYED_ROLE_INFO GalleryAlt(DWORD id, const char* pszName, DWORD dwKind, DWORD dwLevel, DWORD dwState, BYTE ucTraining) {
    KEYED_ROLE_INFO alt;
    alt.idRole = id;
    alt.strName = pszName;
    alt.dwKind = dwKind;
    alt.dwLevel = dwLevel;
    alt.dwState = dwState;
    alt.ucMark = ucTraining;
    return alt;
}

}  // namespace

// A row sets up the game, drives it through the kit and returns the window to be pictured, and
// AtEnd holds what must be undone afterwards. Command 745 is also used by the next row: without
// alternates it leads to this choice window, with alternates to the manager.
GALLERY_ROW(CDlgAltCharChoice, "the alternates' window (command 745) of a level 60 hero without alternates") {
    g_objHero.SetLevel(60);
    kit.AtEnd([] { g_objHero.SetLevel(1); });
    kit.Command(745);
    kit.RunFrames(2);
    return &GetDlgAltCharChoice();
}

GALLERY_ROW(CDlgAltCharManager, "the alternates' window (command 745) of a level 120 hero with three alternates") {
    g_objHero.SetLevel(120);
    CKeyedDataMgr* pKeyed = GetKeyedDataMgr();
    // The role list is shared by the whole program. It is emptied first so that the window shows
    // exactly the three roles added here.
    pKeyed->ClearRoles();
    pKeyed->AddRole(GalleryAlt(501, "Fern", 20, 86, 1, 1));
    pKeyed->AddRole(GalleryAlt(502, "Moss", 10, 52, 0, 0));
    pKeyed->AddRole(GalleryAlt(503, "Reed", 40, 61, 2, 0));
    kit.AtEnd([] {
        GetKeyedDataMgr()->ClearRoles();
        g_objHero.SetLevel(1);
    });
    kit.Command(745);
    kit.RunFrames(2);
    return &GetDlgAltCharManager();
}

GALLERY_ROW(CDlgAltEcoTraining, "the server's offline training question (command 1627)") {
    kit.Command(1627, 0);
    kit.RunFrames(2);
    return &GetDlgAltEcoTraining();
}

// A client whose role data has the alternate-character function (code 10001),
// with the VIP functions active and the day's password-protection tip seen.
GALLERY_ROW(CDlgConfirmCmd, "the offline training question (command 1627) with alternates and the VIP functions") {
    // The code table is kept as text, extended by one row and read again before the command is
    // sent, because the new code has no effect until the reload.
    testkit::ClientFolder& folder = kit.Shell().Folder();
    const std::string strCodes = folder.Read("data/roledataex/code.tsv");
    folder.Write("data/roledataex/code.tsv", strCodes + "10001\t1\t1\n");
    platform::data::ReloadRoleData();
    GetKeyedDataMgr()->SetVipActive(TRUE);
    // The old text is captured by value, since the local string is gone when the callback runs.
    // Writing the file back is not enough: the reload after it makes the running game forget code
    // 10001.
    kit.AtEnd([&folder, strCodes] {
        GetKeyedDataMgr()->SetVipActive(FALSE);
        GetDlgConfirmCmd().ShowWindow(SW_HIDE);
        folder.Write("data/roledataex/code.tsv", strCodes);
        platform::data::ReloadRoleData();
    });
    // The day's password-protection tip was already shown.
    g_objHero.CheckPwdProtectTip(TRUE);
    kit.Command(1627, 0);
    kit.RunFrames(2);
    return &GetDlgConfirmCmd();
}

// The deleted roles are put into the shared list before the command opens the window, and both the
// list and the window are cleared at the end.
GALLERY_ROW(CDlgDeletedRoles, "the alternates' deleted-characters button (command 742) of an account with two deleted") {
    CKeyedDataMgr* pKeyed = GetKeyedDataMgr();
    pKeyed->ClearDelRoles();
    const struct {
        // The time values, such as 2612181930, exceed the largest signed 32-bit number,
        // 2147483647. They need the unsigned type and the u suffix.
        DWORD idRole, dwLevel, dwProfession, dwKind, dwTime;
        const char* pszName;
    } kDeleted[] = {{601, 34, 10, 10, 2612181930u, "Bramble"}, {602, 12, 30, 30, 2612201005u, "Wren"}};
    for (const auto& d : kDeleted) {
        KEYED_DELROLE_INFO info;
        info.idRole = d.idRole;
        info.dwLevel = d.dwLevel;
        info.dwProfession = d.dwProfession;
        info.dwKind = d.dwKind;
        info.dwTime = d.dwTime;
        info.strName = d.pszName;
        pKeyed->AddDelRole(info);
    }
    kit.AtEnd([] {
        GetKeyedDataMgr()->ClearDelRoles();
        GetDlgDeletedRoles().ShowWindow(SW_HIDE);
    });
    kit.Command(742);
    kit.RunFrames(2);
    return &GetDlgDeletedRoles();
}
