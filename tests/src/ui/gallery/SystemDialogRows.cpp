// Gallery rows of the system dialogs: character registration and creation,
// the warning, lock and web pages, customer service.
#include <cstring>

#include "creatures/Pet.h"
#include "hero/Hero.h"
#include "items/ItemTypeData.h"
#include "map/GameMap.h"
#include "map/GameMapManager.h"
#include "items/PromptQueue.h"
#include "login/MonitorLink.h"
#include "shell/ClientState.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/HeroPackages.h"
#include "tests/support/SampleMap.h"
#include "ui/system/DlgAccountLock.h"
#include "ui/system/SystemDialogs.h"
#include "ui/system/DlgServiceHelpLogin.h"
#include "ui/system/DlgCreateRole.h"
#include "ui/system/DlgEmoneyCardWeb.h"
#include "ui/system/DlgOpenLinkPrompt.h"
#include "ui/system/DlgWebPopup.h"
#include "ui/activities/DlgLightDirection.h"
#include "ui/tasks/BeginnerPrompts.h"
#include "tests/support/Packet.h"
#include "views/LoginAnswerList.h"
#include "ui/system/DlgRoleRegist.h"
#include "ui/chat/DlgChatBar.h"

namespace {

// The login's "NEW_ROLE" opens the page (command 3), as for a new account.
// A new account makes its character before it enters the game: the game's
// chat bar, which the gallery's world has up, is not there yet.
void OpenRegistPageForGallery(testkit::GalleryKit& kit) {
    GetDlgChatBar().ShowWindow(SW_HIDE);
    kit.Command(3, 0);
    kit.RunFrames(3);
}

// The page's movie picks the first faction (the hero's Warriors) and the male
// sex, then registers.
void OpenCreateRoleForGallery(testkit::GalleryKit& kit) {
    OpenRegistPageForGallery(kit);
    CMovieControl* pMovie = GetDlgRoleRegist().GetMovie();
    if (!pMovie) return;
    pMovie->RaiseCommand("CMD_FACTION", "0");
    pMovie->RaiseCommand("CMD_SEX", "1");
    pMovie->RaiseCommand("RoleRigister", "");
    kit.Shell().Pump();
    kit.RunFrames(3);
}

void CloseCreateRoleForGallery() {
    GetDlgCreateRole().ShowWindow(SW_HIDE);
    GetDlgRoleRegist().ShowWindow(SW_HIDE);
    GetDlgChatBar().ShowWindow(SW_SHOW);
}

}  // namespace

GALLERY_ROW(CDlgRoleRegist, "a new account's login answer NEW_ROLE: the registration movie over the client") {
    OpenRegistPageForGallery(kit);
    kit.AtEnd(CloseCreateRoleForGallery);
    return testkit::GalleryWindow(&GetDlgRoleRegist(), [&kit](bool bShow) {
        if (bShow)
            OpenRegistPageForGallery(kit);
        else
            GetDlgRoleRegist().ShowWindow(SW_HIDE);
    });
}

GALLERY_ROW(CDlgCreateRole, "the movie's register command after the first faction: step 1, hair and clothes") {
    OpenCreateRoleForGallery(kit);
    kit.AtEnd(CloseCreateRoleForGallery);
    return &GetDlgCreateRole();
}

GALLERY_ROW(CDlgCreateRoleLook, "step 1 of creation: the hair row scrolled on and its third style picked") {
    OpenCreateRoleForGallery(kit);
    kit.AtEnd(CloseCreateRoleForGallery);
    CDlgCreateRoleLook& look = GetDlgCreateRole().m_dlgLook;
    kit.ClickCtrl(look, CDlgCreateRoleLook::kRightIds[0]);
    kit.ClickCtrl(look, CDlgCreateRoleLook::kImageIds[0][2]);
    kit.RunFrames(2);
    return &look;
}

GALLERY_ROW(CDlgCreateRoleName, "step 2 of creation after the next button, a name typed") {
    OpenCreateRoleForGallery(kit);
    kit.AtEnd(CloseCreateRoleForGallery);
    // The gallery runs in the game, where the main bar covers the step buttons.
    GetDlgCreateRole().OnBtnNext();
    kit.TypeInto(GetDlgCreateRole().m_dlgName, CDlgCreateRoleName::IDC_ROLE_NAME, "Varn");
    kit.RunFrames(2);
    return &GetDlgCreateRole().m_dlgName;
}

// The monitor library's report of kind 1, with the monitor switched on.
GALLERY_ROW(CDlgAntiFraudWarn, "the monitor library reports an event of kind 1: the warning over the game") {
    static CMonitorObserver s_observer(1, 1);
    auto report = [&kit]() {
        s_observer.OnNotify(0, 1);
        kit.RunFrames(2);
    };
    report();
    kit.AtEnd([] {
        if (g_pDlgAntiFraudWarn) g_pDlgAntiFraudWarn->OnOK();
    });
    return testkit::GalleryWindow(g_pDlgAntiFraudWarn, [report](bool bShow) {
        if (bShow)
            report();
        else if (g_pDlgAntiFraudWarn)
            g_pDlgAntiFraudWarn->OnOK();
    });
}

// The server ended the game: the account's code was changed elsewhere.
GALLERY_ROW(CDlgAccountLock, "the server's forced logout for a changed code (command 1648): the lock panel") {
    kit.Command(1648);
    kit.RunFrames(2);
    kit.AtEnd([] { GetDlgAccountLock().ShowWindow(SW_HIDE); });
    return &GetDlgAccountLock();
}

// A page window shown again by its command, hidden by the show operation.
testkit::GalleryWindow PageWindow(testkit::GalleryKit& kit, CMyDialog& dlg, DWORD dwCmd, DWORD dwData) {
    auto open = [&kit, dwCmd, dwData] {
        kit.Command(dwCmd, dwData);
        kit.RunFrames(2);
    };
    open();
    kit.AtEnd([&dlg] { dlg.ShowWindow(SW_HIDE); });
    return testkit::GalleryWindow(&dlg, [&dlg, open](bool bShow) {
        if (bShow)
            open();
        else
            dlg.ShowWindow(SW_HIDE);
    });
}

GALLERY_ROW(CDlgEmoneyCardWeb, "command 106: the e-money card page on its setting's address") {
    return PageWindow(kit, GetDlgEmoneyCardWeb(), 106, 0);
}

GALLERY_ROW(CDlgWebPopup, "a link button's command 68 with index 1: the web pop-up on the layout's address") {
    return PageWindow(kit, GetDlgWebPopup(), 68, 1);
}

// The login's answer that the character could not be restored.
GALLERY_ROW(CDlgOpenLinkPrompt, "the login answer ROLE_RESUME_ERR: the link prompt") {
    g_nStatus = _STATUS_LOGIN;
    g_objLoginAnswer.AddText("ROLE_RESUME_ERR", 0);
    kit.RunFrames(2);
    kit.AtEnd([] {
        GetDlgOpenLinkPrompt().ShowWindow(SW_HIDE);
        g_nStatus = _STATUS_NORMAL;
    });
    return &GetDlgOpenLinkPrompt();
}

GALLERY_ROW(CDlgServiceHelp, "the chat bar's keyword offer: the customer-service help menu") {
    // The gallery's hero has no chat record file, which the offer (3940) reads.
    GetDlgServiceHelp().ShowWindow(SW_SHOW);
    kit.RunFrames(2);
    kit.AtEnd([] { GetDlgServiceHelp().ShowWindow(SW_HIDE); });
    return &GetDlgServiceHelp();
}

// The second failed login of one account (command 3000 twice).
GALLERY_ROW(CDlgServiceHelpLogin, "a second failed login of the same account: the login help") {
    kit.Command(3000);
    kit.Command(3000);
    kit.RunFrames(2);
    kit.AtEnd([] {
        GetDlgServiceHelpLogin().ShowWindow(SW_HIDE);
        GetDlgServiceHelpLogin().SetAccount("");
        g_objLoginAnswer.Clear();
        g_nStatus = _STATUS_NORMAL;
    });
    return &GetDlgServiceHelpLogin();
}

// The server's complaint record of an item taken by mistake.
GALLERY_ROW(CDlgComplaintPrompt, "a complaint record of two items of a kind (kind 1, type 2): the complaint prompt") {
    ItemTypeInfo info{};
    std::strcpy(info.szName, "Jade Ring");
    GetItemTypeData()->SetItemType(1500101, info);
    GetPromptQueue()->ShowPrompt(1, 2, 1500101, 2, TRUE);
    kit.RunFrames(2);
    kit.AtEnd([] {
        GetDlgComplaintPrompt().ShowWindow(SW_HIDE);
        GetPromptQueue()->Reset();
    });
    return &GetDlgComplaintPrompt();
}

// Command 1902 with 1 (the server's string action 104), the silver type
// chosen from the list and an amount typed.
void FillReturnFormForGallery(testkit::GalleryKit& kit) {
    kit.Command(1902, 1);
    kit.RunFrames(1);
    CDlgReturnForm& form = GetDlgReturnForm();
    kit.ClickCtrl(form, CDlgReturnForm::IDC_TYPE_LIST);
    RECT rcRow{};
    form.m_dlgDropDownList.GetList().GetItemRect(2, &rcRow);
    kit.ClickAtPoint(POINT{(rcRow.left + rcRow.right) / 2, (rcRow.top + rcRow.bottom) / 2});
    kit.Shell().Pump();
    kit.TypeInto(form, CDlgReturnForm::IDC_FIRST, "80021");
    kit.TypeInto(form, CDlgReturnForm::IDC_AMOUNT, "1234567");
    kit.TypeInto(form, CDlgReturnForm::IDC_THIRD, "20261219");
    kit.RunFrames(2);
}

GALLERY_ROW(CDlgReturnForm, "the server's string action 104 (command 1902 with 1): silver chosen, 1234567 typed") {
    FillReturnFormForGallery(kit);
    kit.AtEnd([] { GetDlgReturnForm().ShowWindow(SW_HIDE); });
    return &GetDlgReturnForm();
}

GALLERY_ROW(CDlgDropDownList, "the return form's type button: the type list under the type field") {
    kit.Command(1902, 1);
    kit.RunFrames(1);
    kit.ClickCtrl(GetDlgReturnForm(), CDlgReturnForm::IDC_TYPE_LIST);
    kit.RunFrames(2);
    kit.AtEnd([] { GetDlgReturnForm().ShowWindow(SW_HIDE); });
    return &GetDlgReturnForm();
}

GALLERY_ROW(CDlgSubmitForm, "the server's string action 103 (command 1901): the submit form, a line typed") {
    kit.Command(1901);
    kit.RunFrames(1);
    kit.TypeInto(GetDlgSubmitForm(), CDlgSubmitForm::IDC_TEXT, "A7Q-2291");
    kit.RunFrames(2);
    kit.AtEnd([] { GetDlgSubmitForm().ShowWindow(SW_HIDE); });
    return &GetDlgSubmitForm();
}

// Command 1235 with the hero's creature out, its item dropped on the model.
GALLERY_ROW(CDlgAwardClaim, "command 1235, a creature item of the hero dropped on the model area") {
    testkit::PutBestion(930001, 10700010, "Tide Crab", 1, {{10, 35}})->SetName("Tide Crab");  // level 35
    CPet* pPet = new CPet;
    pPet->SetID(2000930001u);
    pPet->SetItemId(930001);
    pPet->SetName("Tide Crab");
    g_objHero.AddPetRole(pPet, 0);
    kit.Command(1235);
    kit.RunFrames(1);
    g_bHoldingIcon = 1;
    kit.Shell().Dlg().m_objHeld.dwKey = 930001;
    kit.ClickCtrl(GetDlgAwardClaim(), CDlgAwardClaim::IDC_MODEL);
    kit.RunFrames(2);
    kit.AtEnd([] {
        GetDlgAwardClaim().ShowWindow(SW_HIDE);
        g_objHero.ClearPets(0);
        g_bHoldingIcon = 0;
    });
    return &GetDlgAwardClaim();
}

// Command 865 with the sample map's document: its map loaded, half zoomed in.
GALLERY_ROW(CDlgMapDocInfo, "command 865 with the sample map's document: the map zooming in") {
    auto open = [&kit] {
        kit.Command(865, testkit::kSampleMapDoc);
        GetGameMapManager()->JoinLoaders();
        kit.Shell().Pump();
        kit.RunFrames(30);
    };
    open();
    kit.AtEnd([] {
        CDlgMapDocInfo& doc = GetDlgMapDocInfo();
        if (doc.GetSafeHwnd() && doc.IsWindowEnabled()) doc.EnableWindow(FALSE);
    });
    return testkit::GalleryWindow(&GetDlgMapDocInfo(), [open](bool bShow) {
        CDlgMapDocInfo& doc = GetDlgMapDocInfo();
        if (bShow)
            open();
        else if (doc.GetSafeHwnd() && doc.IsWindowEnabled())
            doc.EnableWindow(FALSE);
    });
}

// The invitation answer that builds an event's map (2231 action 137): the map
// view window opens on it with the crystal ball toggle.
GALLERY_ROW(CDlgLightDirection, "the invitation answer 137 with the event's map: the map view window on it") {
    auto open = [&kit] {
        testkit::PacketWriter w(2231);
        w.U8(137).Zeros(3).U32(1000444).U32(0).U32(0).U32(testkit::kSampleMapDoc).Strings({"Host"});
        kit.Receive(w.Build());
        // The host is not in the event's map yet: the view looks at the map's middle.
        CDlgLightDirection& view = GetDlgLightDirection();
        if (CGameMap* pMap = view.GetMap()) {
            int x = 0, y = 0;
            pMap->Cell2World(12, 12, &x, &y);
            view.SetViewCentrePoint(POINT{x, y});
        }
        kit.RunFrames(3);
    };
    open();
    kit.AtEnd([] {
        GetDlgLightDirection().EnableWindow(FALSE);
        GetDlgCrystalBallToggle().ShowWindow(SW_HIDE);
    });
    return testkit::GalleryWindow(&GetDlgLightDirection(), [open](bool bShow) {
        if (bShow)
            open();
        else
            GetDlgLightDirection().EnableWindow(FALSE);
    });
}

GALLERY_ROW(CDlgCasinoList, "the casino button (command 118) with three entries of the hero's casino data") {
    CHeroCasino& casino = g_objHero.GetCasino();
    casino.AddPlayer("Lin", 1200, 0);
    casino.AddPlayer("Varnholt", 350, 0);
    casino.AddPlayer("Ossa", 75, 0);
    kit.Command(118);
    kit.RunFrames(2);
    kit.AtEnd([] {
        GetDlgCasinoList().ShowWindow(SW_HIDE);
        g_objHero.GetCasino().Reset();
    });
    return &GetDlgCasinoList();
}
