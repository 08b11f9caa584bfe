// Gallery rows of the system menu and its settings pages, the face and hair
// shops, the nascent soul's looks, the model placement turn, remote browsing
// and the luck-area name list.
#include "hero/Hero.h"
#include "hero/LuckTerraMgr.h"
#include "items/ItemTypeData.h"
#include "items/ShopData.h"
#include "items/ShopList.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/ShopKit.h"
#include "ui/character/DlgChangeLook.h"
#include "ui/character/DlgIntroMoviePrompt.h"
#include "ui/character/DlgModelTurnConfirm.h"
#include "ui/character/DlgNameDelList.h"
#include "ui/character/DlgRemoteBrowseConfirm.h"
#include "ui/character/DlgSoulFormPreview.h"
#include "ui/character/DlgSystemMenu.h"
#include "ui/main/DlgMain.h"
#include "views/GameUtilitySet.h"

namespace {

// Brings the system menu, the look shops and several single windows into a fixed state and hands
// each window to the gallery. The menu rows start from OpenMenu, and those for other tabs click
// the tab before they touch its page. The two shop rows first call WriteLookShop, because the shop
// and item data must exist before a shop window opens. State set in global objects is undone
// through AtEnd where a row registers it.
constexpr int kSetupButton = 1008;

CDlgSystemMenu& OpenMenu(testkit::GalleryKit& kit) {
    // The start-up prompt is closed first.
    GetDlgIntroMoviePrompt().ShowWindow(SW_HIDE);
    CDlgSystemMenu& menu = GetDlgSystemMenu();
    // The button is clicked only while the menu is hidden, so a menu that is already open is left
    // as it is.
    if (!menu.IsWindowVisible()) kit.ClickCtrl(GetDlgMain(), kSetupButton);
    kit.RunFrames(2);
    return menu;
}

// A look shop of the NPC 7301: nine faces and two hair styles with colours.
void WriteLookShop(testkit::GalleryKit& kit) {
    // The first nine types are the faces and the last five the hair items. The loops below split
    // at index 9, so a change here must also change their bounds and both ItemAmount values.
    const DWORD kTypes[] = {500010, 500011, 500012, 500013, 500014, 500015, 500016, 500017, 500018,
                            600010, 600011, 600012, 600020, 600021};
    std::string text = "[Header]\nAmount=2\n[Shop]\nID=7301\nName=Looks\nType=0\nItemAmount=9\n";
    for (int i = 0; i < 9; ++i) text += "Item" + std::to_string(i) + "=" + std::to_string(kTypes[i]) + "\n";
    text += "[Shop]\nID=7302\nName=Hair\nType=0\nItemAmount=5\n";
    // Item keys start again at 0 in each shop: index 9 gives Item0=600010 and index 13 gives
    // Item4=600021.
    for (int i = 9; i < 14; ++i) text += "Item" + std::to_string(i - 9) + "=" + std::to_string(kTypes[i]) + "\n";
    for (DWORD idType : kTypes) {
        ItemTypeInfo info;
        info.SetName("look");
        // The last two digits vary the price: type 500010 costs 510 and type 600021 costs 521.
        info.dwPrice = 500 + idType % 100;
        GetItemTypeData()->SetItemType(idType, info);
    }
    testkit::WriteShopFile(kit.Shell().Folder(), text);
    g_objHero.m_ucSex = 1;
    kit.AtEnd([] {
        g_objShopList.Close();
        GetShopData().Clear();
        g_objHero.SetInteractRoleId(0);
    });
}

}  // namespace

GALLERY_ROW(CDlgSystemMenu, "the main bar's setup button") { return &OpenMenu(kit); }

GALLERY_ROW(CDlgSetupGraph, "the main bar's setup button: the graphics page it opens on") {
    CDlgSystemMenu& menu = OpenMenu(kit);
    // The click goes to the graphics page, which owns this control, while the row returns the menu
    // that holds the page.
    kit.ClickCtrl(menu.m_dlgSetupGraph, CDlgSetupGraph::IDC_NAMES_OFF);
    kit.RunFrames(1);
    return &menu;
}

GALLERY_ROW(CDlgSetupSound, "the system menu's music and sound tab: music switched off at 40") {
    CDlgSystemMenu& menu = OpenMenu(kit);
    kit.ClickCtrl(menu, CDlgSystemMenu::IDC_TAB_SOUND);
    // The channel is set by a call instead of through the page's controls, and before the two
    // refreshing calls, so that they work from the new values.
    menu.m_dlgSetupSound.SetChannel(CDlgSetupSound::CHANNEL_MUSIC, 40, FALSE);
    menu.m_dlgSetupSound.RefreshState();
    menu.m_dlgSetupSound.ShowValues();
    kit.RunFrames(1);
    return &menu;
}

GALLERY_ROW(CDlgSetupHotkey, "the system menu's hot-key tab with the sample's seven bindings, the second row selected") {
    // The bindings are loaded before the menu opens, so the hot-key page has them from its first
    // showing.
    GetGameUtilitySet()->GetHotKeyTable().LoadDefault();
    kit.AtEnd([] { GetGameUtilitySet()->GetHotKeyTable().Clear(); });
    CDlgSystemMenu& menu = OpenMenu(kit);
    kit.ClickCtrl(menu, CDlgSystemMenu::IDC_TAB_HOTKEY);
    // Rows count from zero here, so 1 is the second row.
    menu.m_dlgSetupHotkey.SelectRow(1);
    kit.RunFrames(1);
    return &menu;
}

GALLERY_ROW(CDlgSetupChat, "the system menu's chat tab: the colours with the palette open") {
    CDlgSystemMenu& menu = OpenMenu(kit);
    kit.ClickCtrl(menu, CDlgSystemMenu::IDC_TAB_CHAT);
    menu.m_dlgSetupChat.ApplyColorRecord("034215");
    kit.ClickCtrl(menu.m_dlgSetupChat, 1597);
    kit.RunFrames(1);
    return &menu;
}

GALLERY_ROW(CDlgSetupAttach, "the system menu's bestion settings tab in the automatic order") {
    CDlgSystemMenu& menu = OpenMenu(kit);
    kit.ClickCtrl(menu, CDlgSystemMenu::IDC_TAB_ATTACH);
    menu.m_dlgSetupAttach.LoadMode();
    kit.RunFrames(1);
    return &menu;
}

GALLERY_ROW(CDlgChangeFace, "an NPC's face shop with nine faces, the second chosen") {
    WriteLookShop(kit);
    // The window is shown directly, so the row itself must name the NPC first. The number has to
    // match the ID of the face shop written above.
    g_objHero.SetInteractRoleId(7301);
    GetDlgIntroMoviePrompt().ShowWindow(SW_HIDE);
    CDlgChangeFace& dlg = GetDlgChangeFace();
    dlg.ShowWindow(SW_SHOW);
    // Slots count from one, unlike the hot-key rows: 2 is the second face.
    dlg.SelectSlot(2);
    kit.RunFrames(2);
    return &dlg;
}

GALLERY_ROW(CDlgChangeHair, "an NPC's hair shop: the first style in its second colour") {
    WriteLookShop(kit);
    GetDlgIntroMoviePrompt().ShowWindow(SW_HIDE);
    // The shop number goes in as an argument here, so no interacting role is set; 7302 is the hair
    // shop's ID.
    GetDlgMain().OpenChangeHair(7302);
    CDlgChangeHair& dlg = GetDlgChangeHair();
    // The style comes before the colour, because colour 2 is meant within the chosen style.
    dlg.SelectSlot(1);
    dlg.SelectColour(2);
    kit.RunFrames(2);
    return &dlg;
}

GALLERY_ROW(CDlgSoulFormPreview, "the nascent soul's looks of a profession-10 hero, second form") {
    // Profession and sex are set before the window is shown and initialised, since the looks on
    // offer are those of this hero.
    g_objHero.SetProfession(10);
    g_objHero.m_ucSex = 1;
    GetDlgIntroMoviePrompt().ShowWindow(SW_HIDE);
    CDlgSoulFormPreview& dlg = GetDlgSoulFormPreview();
    dlg.ShowWindow(SW_SHOW);
    dlg.Init();
    // One step on from the first form gives the second.
    kit.ClickCtrl(dlg, CDlgSoulFormPreview::IDC_FORM_NEXT);
    kit.RunFrames(2);
    return &dlg;
}

GALLERY_ROW(CDlgModelTurnConfirm, "a model being placed (command 1070)") {
    kit.Command(1070);
    kit.RunFrames(1);
    return &GetDlgModelTurnConfirm();
}

GALLERY_ROW(CDlgRemoteBrowseConfirm, "switching remote browsing on (command 528)") {
    GetDlgIntroMoviePrompt().ShowWindow(SW_HIDE);
    kit.Command(528);
    kit.RunFrames(1);
    return &GetDlgRemoteBrowseConfirm();
}

GALLERY_ROW(CDlgNameDelList, "the luck-area names: twelve names, the hero's own among them") {
    // A copy of the name is kept, so that it survives the SetName call below and can be restored
    // at the end.
    const std::string strName = g_objHero.GetName();
    g_objHero.SetName("Varn");
    CLuckTerraMgr* pMgr = GetLuckTerraMgr();
    // The empty entry at index 1 is a place for the hero's name. The loop fills it after the
    // renaming, so member 701 is "Varn"; the ids run from 700 to 711.
    const char* const kNames[] = {"Alder", "", "Bryony", "Corin", "Dara", "Fenn", "Ysolde", "Oriel", "Tamsin", "Osric", "Maud", "Lark"};
    for (int i = 0; i < 12; ++i)
        pMgr->AddMember(LuckTerraMember{static_cast<DWORD>(700 + i), 0, i == 1 ? g_objHero.GetName() : kNames[i]});
    // The name is captured by value because the function's locals are gone when this runs.
    kit.AtEnd([strName] {
        GetLuckTerraMgr()->ClearMembers();
        g_objHero.SetName(strName.c_str());
    });
    CDlgNameDelList& dlg = GetDlgNameDelList();
    dlg.ShowWindow(SW_SHOW);
    kit.RunFrames(1);
    return &dlg;
}
