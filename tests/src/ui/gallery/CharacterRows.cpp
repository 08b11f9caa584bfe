// Gallery rows of the character window and its pages, the head portraits,
// the XP bar and the intone bar.
#include "base/MyData.h"
#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "role/Player.h"
#include "gui/SmallPrompts.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/GalleryWorld.h"
#include "tests/support/LuckAreaKit.h"
#include "ui/character/DlgHeads.h"
#include "ui/character/DlgIntoneProgress.h"
#include "ui/character/DlgIntroMoviePrompt.h"
#include "ui/character/DlgRoleDetailChild.h"
#include "ui/character/DlgRoleFrame.h"
#include "social/InvitationList.h"
#include "shell/MyShellDlg.h"
#include "ui/activities/DlgAscendPrompt.h"
#include "ui/character/DlgSkillTabs.h"
#include "ui/character/DlgXpBar.h"
#include "hero/Magic.h"
#include "tests/support/SkillTreeTables.h"
#include "ui/main/DlgMain.h"

#include <utility>

namespace {

// The hero's values as the server's user information gives them to a level
// 42 warrior; put back when the row ends.
void GiveHeroValues(testkit::GalleryKit& kit) {
    g_objHero.SetName("Varn");
    g_objHero.SetProfession(gallery_world::kHeroProfession);
    g_objHero.SetLevel(42);
    // Life stands at 260 of 400 (65 percent) and mana at 120 of 180 (about 67 percent), so neither
    // bar is full or empty in the picture.
    g_objHero.SetMaxLife(400);
    g_objHero.SetLife(260);
    g_objHero.SetMaxMana(180);
    g_objHero.SetMana(120);
    g_objHero.m_nOwnAttack = 180;
    g_objHero.m_nOwnDefence = 75;
    g_objHero.m_nOwnMagicAttack = 64;
    g_objHero.m_nOwnMagicDefence = 48;
    g_objHero.m_nDodge = 12;
    // His spirit, as the spirit page and the attributes page both show it.
    CPlayer* pSpirit = g_objHero.GetHolySpirit();
    pSpirit->SetLevel(gallery_world::kSpiritLevel);
    pSpirit->SetExp(1870);
    // The spirit is captured as a plain pointer, so the hero must keep the same spirit object
    // until this callback runs.
    kit.AtEnd([pSpirit] {
        g_objHero.m_nOwnAttack = g_objHero.m_nOwnDefence = g_objHero.m_nDodge = 0;
        g_objHero.m_nOwnMagicAttack = g_objHero.m_nOwnMagicDefence = 0;
        pSpirit->SetLevel(0);
        pSpirit->SetExp(0);
    });
}

}  // namespace

GALLERY_ROW(CDlgRoleFrame, "the main bar's role button") {
    GiveHeroValues(kit);
    // The click comes after the hero's values are in place, and the window opens by the button a
    // player would use.
    kit.ClickCtrl(GetDlgMain(), 1005);
    kit.RunFrames(2);
    return &GetDlgRoleFrame();
}

GALLERY_ROW(CDlgRoleEquip, "the main bar's role button: a hero in a helmet, armour, a weapon, shoes and on a mount") {
    GiveHeroValues(kit);
    // Each pair is an equipment position and an item type, in the order of the row's title. The
    // table is static so that the cleanup callback, which captures nothing, can still read it
    // after the row has returned.
    static const std::pair<int, DWORD> kWorn[] = {{1, 120005}, {3, 130005}, {4, 410005}, {8, 160005}, {9, 150001}};
    // The item id is derived from the position, so no two worn items share one: the weapon at
    // position 4 gets id 600004.
    for (const auto& worn : kWorn) g_objHero.SetEquipment(worn.first, new CItem(600000 + worn.first, worn.second));
    kit.AtEnd([] {
        for (const auto& worn : kWorn) {
            // The pointer must be fetched before the position is cleared, because afterwards the
            // hero no longer leads to the item. It is deleted last, so the hero never holds a
            // freed item.
            CItem* pItem = g_objHero.GetEquipment(worn.first);
            g_objHero.SetEquipment(worn.first, nullptr);
            delete pItem;
        }
    });
    kit.ClickCtrl(GetDlgMain(), 1005);
    kit.RunFrames(3);
    return &GetDlgRoleFrame();
}

GALLERY_ROW(CDlgRoleEquipSpiritPage, "the role panel's spirit check: a level-3 spirit drawing on a luck area") {
    GiveHeroValues(kit);
    testkit::UseLuckArea(20, 2000001, 112, 86);
    // The luck area is state outside the hero, so GiveHeroValues does not cover it and the row
    // forgets it itself.
    kit.AtEnd([] { testkit::ForgetLuckArea(); });
    kit.ClickCtrl(GetDlgMain(), 1005);
    // One frame runs between opening the window and clicking inside it, so that the equipment page
    // is up when its spirit check is pressed.
    kit.RunFrames(1);
    kit.ClickCtrl(GetDlgRoleFrame().m_dlgRoleEquip, CDlgRoleEquip::IDC_SPIRIT);
    PostCmd(4031, 10);
    PostCmd(4031, 9);
    kit.RunFrames(3);
    // The row is named after the spirit page but hands back the whole role window, so the page is
    // pictured in its place there.
    return &GetDlgRoleFrame();
}

GALLERY_ROW(CDlgRoleDetail, "the character window's attributes button: a titled level-42 hero with a PK value") {
    GiveHeroValues(kit);
    // GiveHeroValues sets neither the PK value nor the title, so this row sets both before the
    // window opens and clears them in its own callback.
    g_objHero.m_nPkValue = 12;
    g_objHero.m_strTitleText = "Wanderer";
    kit.AtEnd([] {
        g_objHero.m_nPkValue = 0;
        g_objHero.m_strTitleText.clear();
    });
    kit.ClickCtrl(GetDlgMain(), 1005);
    kit.RunFrames(1);
    kit.ClickCtrl(GetDlgRoleFrame(), 1609);
    kit.RunFrames(2);
    return &GetDlgRoleFrame();
}

// A guest of Orrel's ascension on the event's map: the map entry's guest
// layout shows the prompt, whose button opens the list of who joined.
GALLERY_ROW(CDlgRoleDetailChild, "an ascension guest on the event's map: the prompt, its button opened the joined players") {
    CInvitationList* pList = GetInvitationList();
    // The invitation list is shared, so it is emptied first; guests left in it would otherwise
    // join the three added here.
    pList->Reset();
    pList->SetHost(1000801);
    pList->SetHostName("Orrel's ascension");
    // The first guest carries the host's id, 1000801, so Orrel is both the host and an entry in
    // the list.
    pList->AddGuest({"Orrel", 35, 1000801, 7});
    // The hero's entry takes his current id instead of a fixed one, so it matches him whatever id
    // he has when the row runs.
    pList->AddGuest({"Varn", 1, g_objHero.GetID(), 7});
    pList->AddGuest({"Tamsin", 41, 1000802, 7});
    kit.Shell().Dlg().ShowAscendGuest();
    kit.RunFrames(1);
    kit.ClickCtrl(GetDlgRoleDetailChild(), CDlgRoleDetailChild::IDC_BUTTON);
    kit.RunFrames(1);
    kit.AtEnd([] {
        GetDlgRoleDetailChild().ShowWindow(SW_HIDE);
        // The button opened a second window, so both are hidden here.
        GetDlgAscendHostList().ShowWindow(SW_HIDE);
        GetInvitationList()->Reset();
    });
    return &GetDlgRoleDetailChild();
}

GALLERY_ROW(CDlgTargetHead, "the hero selects a level-30 player standing beside it, with life, mana and stamina bars") {
    CPlayer* pOther = kit.AddPlayer(1000321, "Mira", 22, 20);
    // Her face, as the server's player information gives it.
    pOther->m_Info.usFace = 5;
    pOther->SetLevel(30);
    pOther->SetMaxLife(500);
    // The three bars get different lengths, which makes a mix-up visible: life 320 of 500 is 64
    // percent, mana 150 of 200 is 75 percent and stamina 60 of 100 is 60 percent.
    pOther->SetLife(320);
    pOther->SetMaxMana(200);
    pOther->SetMana(150);
    pOther->m_nEnergyLimit = 100;
    pOther->m_nEnergy = 60;
    // The command names its target by id, so this number must stay the same as the one given to
    // AddPlayer above.
    PostCmd(4301, 1000321);
    kit.RunFrames(2);
    return &GetDlgTargetHead();
}

GALLERY_ROW(CDlgIntoneProgress, "the hero starts a two-second cast (data command 4042), half of it gone") {
    CMyData data;
    // The command's data goes by numbered keys: entry 0 is the name of the cast, entry 1 its
    // length in milliseconds.
    data["0_MY_DATA_INT_INDEX"].SetString("Fireball");
    data["1_MY_DATA_INT_INDEX"].SetInt(2000);
    PostCmdData(4042, data);
    // Half of the 2000 ms is 1000 ms, which fifty frames cover at 20 ms each. A change to the
    // cast's length needs a matching change here.
    kit.RunFrames(50);
    return &GetDlgIntoneProgress();
}

GALLERY_ROW(CDlgSkillLearnDone, "the tutorial's notice of a learnt skill") {
    GetDlgSkillLearnDone().ShowWindow(SW_SHOW);
    GetDlgSkillLearnDone().SetText(300460);
    kit.RunFrames(1);
    return &GetDlgSkillLearnDone();
}

GALLERY_ROW(CDlgRoleHead, "the game screen: the hero at level 42 with a worn stamina bar and a half-full experience ball") {
    g_objHero.SetLevel(42);
    g_objHero.SetMaxLife(400);
    g_objHero.SetLife(260);
    g_objHero.m_nEnergy = 150;
    g_objHero.m_nEnergyLimit = 200;
    CItem* pBall = new CItem(7001, 723000);
    pBall->SetKindName("Expball");
    pBall->m_nStoredExp = 50000;
    g_objHero.SetEquipment(12, pBall);
    kit.AtEnd([pBall] {
        g_objHero.SetEquipment(12, nullptr);
        // The row made the ball and deletes it, but only once position 12 no longer points to it.
        delete pBall;
        g_objHero.m_nEnergy = 0;
        // The limit goes back to 100 and not to zero, so the stamina bar keeps a usable maximum.
        g_objHero.m_nEnergyLimit = 100;
    });
    kit.RunFrames(2);
    return &GetDlgRoleHead();
}

GALLERY_ROW(CDlgIntroMoviePrompt, "the game's start with no showing counted yet") {
    GetDlgIntroMoviePrompt().ShowWindow(SW_SHOW);
    kit.RunFrames(1);
    return &GetDlgIntroMoviePrompt();
}

namespace {

// A level-32 hero of the first profession who knows five of the sample's
// normal skills (one at its top level, one passive) and has 6 skill points.
void GiveSkilledHero(testkit::GalleryKit& kit) {
    g_objHero.SetProfession(gallery_world::kHeroProfession);
    g_objHero.SetLevel(32);
    g_objHero.SetUserAttrib(87, 6);
    // Skills the hero already knows are dropped first, so that the trees show just the ones given
    // below.
    g_objHero.ClearMagic();
    testkit::GiveHeroMagic(1101, 2);
    testkit::GiveHeroMagic(1102, 1);
    testkit::GiveHeroMagic(1103, 0);
    testkit::GiveHeroMagic(1104, 0, TRUE);
    testkit::GiveHeroMagic(1105, 0);
    // This skill and the next are not among the five normal ones. They give the spirit and state
    // trees a learnt skill, whose quick button the key bar rows press.
    testkit::GiveHeroMagic(1201, 0);
    testkit::GiveHeroMagic(1301, 1);
    kit.AtEnd([] {
        g_objHero.ClearMagic();
        g_objHero.SetUserAttrib(87, 0);
    });
}

// The skilled hero's skill page opened by the main bar's skill button, then
// (when given) a click on a control of one of its pages.
testkit::GalleryWindow OpenSkillPage(testkit::GalleryKit& kit, CJxDialog* pPage = nullptr, int nCtrl = 0) {
    GiveSkilledHero(kit);
    kit.ClickCtrl(GetDlgMain(), 1022);
    if (pPage) {
        // The page's controls can be clicked only once the skill button has brought the page up,
        // hence the frame in between. Without a page the helper stops at the opened window.
        kit.RunFrames(1);
        kit.ClickCtrl(*pPage, nCtrl);
    }
    kit.RunFrames(2);
    return &GetDlgRoleFrame();
}

}  // namespace

GALLERY_ROW(CDlgSkillTabs, "the main bar's skill button: the normal tree of a level-32 hero with five skills") {
    return OpenSkillPage(kit);
}

GALLERY_ROW(CDlgSkillTreeSpirit, "the skill page's spirit tab") { return OpenSkillPage(kit, &GetDlgSkillTabs(), 1617); }

GALLERY_ROW(CDlgSkillTreeState, "the skill page's state tab") { return OpenSkillPage(kit, &GetDlgSkillTabs(), 1618); }

GALLERY_ROW(CDlgFKeyBarNormal, "the quick button of a learnt skill on the normal tree") {
    // The window is kept in a variable because the cursor still has to move before the row can
    // return it.
    const testkit::GalleryWindow page = OpenSkillPage(kit, &GetDlgSkillTabs().m_dlgTreeNormal, 5360);
    // The cursor leaves the skill for the key menu, so that the skill's tip goes.
    kit.Shell().MoveScreen(600, 560);
    kit.RunFrames(2);
    return page;
}

GALLERY_ROW(CDlgSkillTreeNormal, "the normal tree page of the skilled hero, the cursor resting on its third skill: that skill's tip") {
    OpenSkillPage(kit);
    CDlgSkillTreeNormal& tree = GetDlgSkillTabs().m_dlgTreeNormal;
    // The third skill of the top row.
    kit.MoveToCtrl(tree, CDlgSkillTreeBase::IDC_CELL_FIRST + 2);
    // The tip comes only after the cursor has rested on the cell, so this row waits fifty frames
    // instead of the usual two.
    kit.RunFrames(50);
    return &tree;
}

GALLERY_ROW(CDlgFKeyBarSpirit, "the spirit tab, then the quick button of a learnt spirit skill") {
    OpenSkillPage(kit, &GetDlgSkillTabs(), CDlgSkillTabs::IDC_SPIRIT);
    CDlgSkillTreeSpirit& tree = GetDlgSkillTabs().m_dlgTreeSpirit;
    kit.ClickCtrl(tree, CDlgSkillTreeBase::s_idQuick[0]);
    // Moving on to the first key takes the cursor off the skill, so its tip does not cover the key
    // bar.
    kit.MoveToCtrl(tree.m_dlgFKeyBar, CDlgFKeyBar::IDC_FIRST_KEY);
    kit.RunFrames(2);
    return &tree.m_dlgFKeyBar;
}

GALLERY_ROW(CDlgFKeyBarState, "the state tab, then the quick button of a learnt state skill") {
    OpenSkillPage(kit, &GetDlgSkillTabs(), CDlgSkillTabs::IDC_STATE);
    CDlgSkillTreeState& tree = GetDlgSkillTabs().m_dlgTreeState;
    kit.ClickCtrl(tree, CDlgSkillTreeBase::s_idQuick[0]);
    kit.MoveToCtrl(tree.m_dlgFKeyBar, CDlgFKeyBar::IDC_FIRST_KEY);
    kit.RunFrames(2);
    // The key bar belongs to the state tree, so it is reached through the tree and returned alone,
    // without the role window.
    return &tree.m_dlgFKeyBar;
}

GALLERY_ROW(CDlgAgreePrompt, "the upgrade button of a learnt skill on the normal tree: the offer of its next level") {
    OpenSkillPage(kit);
    // The offset counts from zero, so this is the second upgrade button.
    kit.ClickCtrl(GetDlgSkillTabs().m_dlgTreeNormal, CDlgSkillTreeBase::IDC_UPGRADE_FIRST + 1);
    kit.RunFrames(2);
    // The prompt is a window of its own, which the skilled hero's cleanup does not hide.
    kit.AtEnd([] { GetDlgAgreePrompt().ShowWindow(SW_HIDE); });
    return &GetDlgAgreePrompt();
}

GALLERY_ROW(CDlgXpBar, "the hero's XP is full (command 1037) with three XP skills") {
    g_objHero.ClearMagic();
    for (DWORD idType : {1401u, 1402u, 1403u}) {
        // The braces zero the whole record, so the fields not set below have a defined value.
        MagicTypeRecord info{};
        info.idMagicType = idType;
        info.dwKind = 1;
        // The row keeps no pointer to the new skills; ClearMagic in the callback takes them off
        // the hero.
        g_objHero.InsertMagic(new CMagic(info), 0);
    }
    g_objHero.SetUserAttrib(35, 100);
    kit.AtEnd([] {
        GetDlgXpBar().ShowWindow(SW_HIDE);
        // Hiding the bar is not enough: the active flag is cleared too, so that the bar does not
        // count as running in a later row.
        GetDlgXpBar().m_bXpActive = FALSE;
        g_objHero.ClearMagic();
        g_objHero.SetUserAttrib(35, 0);
    });
    // The command goes out last, when the skills and the full XP value are already there for the
    // bar to show.
    kit.Command(1037);
    kit.RunFrames(2);
    return &GetDlgXpBar();
}
