// The character offered at account selection (dialog 692) and the deleted
// characters (dialog 803) on the main window, with the commands that open,
// refresh and answer them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hero/Hero.h"
#include "hero/KeyedDataMgr.h"
#include "login/DlgDeletedRoles.h"
#include "login/DlgRoleSelectInfo.h"
#include "network/Network.h"
#include "platform/core/Shell.h"
#include "platform/gui/DiZarMgr.h"
#include "platform/gui/JxCtrl.h"
#include "role/GameUI.h"
#include "shell/ClientState.h"
#include "tests/support/Gbk.h"
#include "tests/support/LoopbackPeer.h"
#include "tests/support/Packet.h"
#include "tests/support/ShellKit.h"
#include "ui/main/DlgMain.h"
#include "tests/support/ConfirmBox.h"

namespace {

constexpr const char kRoleSelectTexts[] =
    "161565\tfirst\\nline\n161566\tName\n161567\tLevel\n161568\tProfession\n161569\tsecond\\ttip\n"
    "161570\tthird\\rtip\n240201\t%d/%d/%d\n240204\t%s is back\n";

class RoleSelectTest : public ::testing::Test {
protected:
    RoleSelectTest() : kit(kRoleSelectTexts) {
        kit.Folder().Write("ini/ProfessionalName.ini", "21,Archer\n12,Mage\n");
        kit.Folder().Write("data/clientdata/61.tsv", "Type\tName\n3\tHuman\n");
        platform::data::ReloadDataLibraries();
        g_objHero.m_objProfession.Load();
        Mgr().ClearRoles();
        Mgr().ClearDelRoles();
    }
    ~RoleSelectTest() override {
        Mgr().ClearRoles();
        Mgr().ClearDelRoles();
        GetDlgRoleSelectInfo().ShowWindow(SW_HIDE);
        GetDlgDeletedRoles().ShowWindow(SW_HIDE);
        g_objNetwork.Destroy();
        platform::SetShellHandler(nullptr);
        g_nStatus = _STATUS_NONE;
    }
    static CKeyedDataMgr& Mgr() { return *GetKeyedDataMgr(); }
    static std::string Text(CJxDialog& dlg, int id) {
        CJxCtrl* pCtrl = dlg.GetCtrl(id);
        return pCtrl ? pCtrl->GetWindowTextString() : "<none>";
    }
    void Run(const std::string& packet) {
        CNetMsg* pMsg = CreateMsg(packet.data(), static_cast<int>(packet.size()));
        ASSERT_NE(nullptr, pMsg);
        ProcessMsgGuarded(pMsg);
        kit.Pump();
    }
    void Post(DWORD dwCmd, DWORD dwData = 0) {
        kit.Dlg().PostMessage(WM_MY_MESSAGE, dwCmd, dwData);
        kit.Pump();
    }
    std::vector<DWORD> CommandsFrom(size_t nFrom) {
        const std::vector<DWORD> all = kit.Dlg().Commands();
        return std::vector<DWORD>(all.begin() + static_cast<long>(std::min(nFrom, all.size())), all.end());
    }
    static KEYED_DELROLE_INFO Deleted(DWORD id, const char* name, DWORD time = 1012251530) {
        KEYED_DELROLE_INFO info;
        info.idRole = id;
        info.strName = name;
        info.dwLevel = 60 + id % 10;
        info.dwKind = 3;
        info.dwProfession = 12;
        info.dwTime = time;
        return info;
    }
    void Connect() {
        ASSERT_TRUE(g_objNetwork.Create(testkit::LoopbackPeer::Address(), peer.Port(), 5));
        ASSERT_TRUE(peer.Accept());
    }
    // The next packet the client sent.
    std::string Sent(size_t n) {
        g_objNetwork.Flush();
        return peer.Receive(n);
    }

    testkit::ShellKit kit;
    testkit::LoopbackPeer peer;
};

TEST_F(RoleSelectTest, TheOfferedCharacterIsShownWithItsTipsAndTheSelectionState) {
    Run(testkit::PacketWriter(1053).U32(1000777).U16(45).U16(21).Text("Hero", 16).Build());
    CDlgRoleSelectInfo& info = GetDlgRoleSelectInfo();
    EXPECT_TRUE(info.IsWindowVisible());
    EXPECT_EQ(g_nStatus, _STATUS_ACCOUNT_SELECT);
    EXPECT_EQ(Text(info, CDlgRoleSelectInfo::IDC_NAME), "Hero");
    EXPECT_EQ(Text(info, CDlgRoleSelectInfo::IDC_LEVEL), "45");
    EXPECT_EQ(Text(info, CDlgRoleSelectInfo::IDC_PROFESSION), "Archer");
    EXPECT_EQ(Text(info, CDlgRoleSelectInfo::IDC_TIP1), "first\nline");
    EXPECT_EQ(Text(info, CDlgRoleSelectInfo::IDC_TIP2), "second\ttip");
    EXPECT_EQ(Text(info, CDlgRoleSelectInfo::IDC_TIP3), "third\rtip");
    EXPECT_EQ(Text(info, CDlgRoleSelectInfo::IDC_NAME_LABEL), "Name");
    EXPECT_EQ(Text(info, CDlgRoleSelectInfo::IDC_PROFESSION_LABEL), "Profession");

    // An unknown profession leaves the cell as it was.
    Run(testkit::PacketWriter(1053).U32(5).U16(7).U16(99).Text("Other", 16).Build());
    EXPECT_EQ(Text(info, CDlgRoleSelectInfo::IDC_NAME), "Other");
    EXPECT_EQ(Text(info, CDlgRoleSelectInfo::IDC_PROFESSION), "Archer");
    // The account-selection frame draws it.
    kit.RunFrame();
}

TEST_F(RoleSelectTest, CreateRestoreAndLinkEachTakeTheirWay) {
    Connect();
    Run(testkit::PacketWriter(1053).U32(1000777).U16(45).U16(21).Text("Hero", 16).Build());
    CDlgRoleSelectInfo& info = GetDlgRoleSelectInfo();

    size_t nSeen = kit.Dlg().Commands().size();
    info.WindowProc(WM_COMMAND, CDlgRoleSelectInfo::IDC_BTN_CREATE, 0);
    kit.Pump();
    EXPECT_EQ(g_nStatus, _STATUS_NONE);
    EXPECT_FALSE(info.IsWindowVisible());
    EXPECT_EQ(CommandsFrom(nSeen), (std::vector<DWORD>{3}));

    Post(1933);
    info.WindowProc(WM_COMMAND, CDlgRoleSelectInfo::IDC_BTN_RESTORE, 0);
    EXPECT_EQ(g_nStatus, _STATUS_RESTORE_ACCOUNT);
    EXPECT_FALSE(info.IsWindowVisible());
    const std::string sent = Sent(28);
    EXPECT_EQ(sent, testkit::PacketWriter(1053).U32(1000777).Zeros(20).Build());

    std::vector<std::string> opened;
    platform::SetShellHandler([&](HWND, const char*, const char* file, const char*, const char*, int) {
        opened.push_back(file ? file : "");
        return 42;
    });
    nSeen = kit.Dlg().Commands().size();
    info.WindowProc(WM_COMMAND, CDlgRoleSelectInfo::IDC_BTN_LINK, 0);
    kit.Pump();
    EXPECT_EQ(CommandsFrom(nSeen), (std::vector<DWORD>{705}));
    EXPECT_EQ(opened, (std::vector<std::string>{"http://127.0.0.1/help"}));

    // Only an http or https address is opened; an empty one is not looked at.
    const struct {
        const char* value;
        size_t opens;
    } cases[] = {{"file:///etc/passwd", 0}, {"", 0}, {"https://example.invalid/x", 1}};
    for (const auto& c : cases) {
        opened.clear();
        kit.Folder().Write("data/roledataex/code.tsv", std::string("Code\tValue\tText\n20010\t0\t") + c.value + "\n");
        platform::data::ReloadDataLibraries();
        Post(705);
        EXPECT_EQ(opened.size(), c.opens) << c.value;
    }
}

TEST_F(RoleSelectTest, TheDeletedListShowsItsRowsAndRestoresTheOneUnderTheMouse) {
    Connect();
    for (DWORD id = 1; id <= 3; ++id) Mgr().AddDelRole(Deleted(900 + id, ("Gone" + std::to_string(id)).c_str()));
    GetDlgMain().SetPanelKind(2, 77);
    Post(742);
    CDlgDeletedRoles& roles = GetDlgDeletedRoles();
    ASSERT_TRUE(roles.IsWindowVisible());
    EXPECT_EQ(GetDlgMain().GetPanelKind(2), 249);
    EXPECT_EQ(Text(roles, 1477), "Gone2");
    EXPECT_EQ(Text(roles, 1441), "62");
    EXPECT_EQ(Text(roles, 1433), "Human");
    EXPECT_EQ(Text(roles, 3382), "Mage");
    EXPECT_EQ(Text(roles, 3387), "10/12/25");
    EXPECT_TRUE(roles.GetCtrl(3393)->IsWindowVisible());
    // Rows 4 and 5 stay empty with their buttons hidden.
    EXPECT_EQ(Text(roles, 1392), "");
    EXPECT_EQ(Text(roles, 3389), "");
    EXPECT_FALSE(roles.GetCtrl(3394)->IsWindowVisible());
    EXPECT_FALSE(roles.GetCtrl(3395)->IsWindowVisible());

    // A press over row 2's button asks for the second record and is consumed.
    IDiZarMgr* pMgr = kit.Dlg().GetGuiMgr();
    auto pressOver = [&](int ctrlId) {
        RECT rc;
        roles.GetCtrl(ctrlId)->GetWindowRect(&rc);
        const LPARAM at = static_cast<LPARAM>((((rc.top + rc.bottom) / 2) << 16) | ((rc.left + rc.right) / 2));
        pMgr->MsgDispatcher(WM_MOUSEMOVE, 0, at);
        MSG msg{nullptr, WM_LBUTTONDOWN, MK_LBUTTON, at, 0, {0, 0}};
        return roles.PreTranslateMessage(&msg);
    };
    EXPECT_TRUE(pressOver(3392));
    const testkit::PacketReader r(Sent(56));
    testkit::PacketReader body = r;
    EXPECT_EQ(r.Type(), 1044);
    body.Seek(4);
    EXPECT_EQ(body.U16(), 5);
    body.Seek(12);
    EXPECT_EQ(body.U32(), 902u);
    // A button whose record has gone sends nothing; a press elsewhere is not taken.
    Mgr().ClearDelRoles();
    Mgr().AddDelRole(Deleted(901, "Gone1"));
    EXPECT_FALSE(pressOver(3393));
    EXPECT_FALSE(pressOver(1477));
    g_objNetwork.Flush();
    EXPECT_EQ(peer.ReceiveAvailable(), "");

    // 742 again while shown changes nothing; 3721 refreshes it.
    Post(742);
    EXPECT_EQ(Text(roles, 1477), "Gone2");
    Post(3721);
    EXPECT_EQ(Text(roles, 1477), "");
    EXPECT_FALSE(roles.GetCtrl(3392)->IsWindowVisible());
    EXPECT_EQ(Text(roles, 1476), "Gone1");

    // Close goes back to the alternate-character window.
    const size_t nSeen = kit.Dlg().Commands().size();
    roles.WindowProc(WM_COMMAND, CDlgDeletedRoles::IDC_BTN_CLOSE, 0);
    kit.Pump();
    EXPECT_FALSE(roles.IsWindowVisible());
    EXPECT_EQ(CommandsFrom(nSeen), (std::vector<DWORD>{745}));
}

TEST_F(RoleSelectTest, AFullAccountHidesTheListAndARestorationIsAnnounced) {
    const int nLevel = g_objHero.GetLevel();
    g_objHero.SetLevel(60);
    Mgr().AddDelRole(Deleted(901, "Gone1"));
    Post(3721);
    CDlgDeletedRoles& roles = GetDlgDeletedRoles();
    ASSERT_TRUE(roles.IsWindowVisible());
    // Three characters of three: full.
    for (DWORD id = 1; id <= 2; ++id) {
        KEYED_ROLE_INFO info;
        info.idRole = id;
        Mgr().AddRole(info);
    }
    Mgr().AddDelRole(Deleted(902, "Gone2"));
    Post(3724);
    EXPECT_TRUE(roles.IsWindowVisible());
    EXPECT_EQ(Text(roles, 1477), "Gone2");
    KEYED_ROLE_INFO back;
    back.idRole = 903;
    back.strName = "Back%s";
    Mgr().AddRole(back);
    Post(3724);
    EXPECT_FALSE(roles.IsWindowVisible());

    Post(3726, 903);
    ASSERT_TRUE(testkit::BoxShown());
    EXPECT_EQ(testkit::BoxMessage(), "Back%s is back");
    testkit::CloseBox();
    Post(3726, 4444);
    EXPECT_FALSE(testkit::BoxShown());
    g_objHero.SetLevel(nLevel);
}

TEST(DeletedRolesTime, YearMonthAndDayOfTheDeletionTime) {
    testkit::ShellKit kit("240201\t%02d-%02d-%02d\n");
    char szText[128];
    EXPECT_EQ(CDlgDeletedRoles::FormatDelTime(1012251530, szText, sizeof szText), 1);
    EXPECT_STREQ(szText, "10-12-25");
    EXPECT_EQ(CDlgDeletedRoles::FormatDelTime(4294967295u, szText, sizeof szText), 1);
    EXPECT_STREQ(szText, "42-94-96");
    EXPECT_EQ(CDlgDeletedRoles::FormatDelTime(1012251530, szText, 4), 1);
    EXPECT_STREQ(szText, "10-");
    EXPECT_EQ(CDlgDeletedRoles::FormatDelTime(1012251530, nullptr, 8), 0);
}

}  // namespace
