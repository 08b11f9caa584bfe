// Gallery rows of the battle power windows and the other character windows of the hero.
#include <cstdio>

#include "hero/Hero.h"
#include "hero/HeroItems.h"
#include "creatures/Pet.h"
#include "creatures/RebornBestionItem.h"
#include "items/Item.h"
#include "items/ItemTypeData.h"
#include "role/Dummy.h"
#include "role/GamePlayerSet.h"
#include "views/BattlePowerManager.h"
#include "social/SyndicateManager.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/HeroPackages.h"
#include "tests/support/Packet.h"
#include "tests/support/RebornCreatures.h"
#include "ui/character/DlgAttribChange.h"
#include "ui/character/DlgBattlePowerDetail.h"
#include "ui/character/DlgBattlePowerOther.h"
#include "ui/character/DlgExpBallUse.h"
#include "ui/character/DlgGuideEvolvePrompt.h"
#include "ui/character/DlgPkMode.h"
#include "ui/character/DlgKillStatistics.h"
#include "ui/character/DlgPointsOverview.h"
#include "ui/character/DlgRoleFrame.h"
#include "ui/character/DlgSkillBar.h"
#include "ui/character/DlgTitle.h"
#include "ui/character/DlgTrainingNotice.h"
#include "ui/character/DlgViewEquip.h"
#include "ui/main/DlgMain.h"
#include "views/MonsterFace.h"
#include "views/TitleList.h"
#include "views/TitleManager.h"
#include "views/TrainingGroundMgr.h"

// Each creature needs an item in the hero's package as well as an entry among the attached pets,
// joined by the same id.
GALLERY_ROW(CDlgBattlePowerDetail, "the main bar's battle power button: a level-42 hero with two creatures out") {
    g_objHero.SetLevel(42);
    ItemTypeInfo info{};
    GetItemTypeData()->SetItemType(10700001, info);
    // Static storage lets the cleanup callback use the table without capturing it, and keeps it
    // alive after the row's body has returned.
    static const struct {
        DWORD id;
        const char* pszName;
        int nGrade;
    } kCreatures[] = {{820001, "Ember", 3000}, {820002, "Moss", 5000}};
    for (const auto& c : kCreatures) {
        CItem* pItem = new CItem;
        pItem->Create(c.id, 10700001);
        pItem->SetPetName(c.pszName);
        pItem->SetGrade(c.nGrade);
        g_objHero.AddPackageItem(pItem, false, false);
        g_objHero.AddAttachedPet(c.id);
    }
    // The undo runs against the order of the setup: a creature is detached first and its item
    // deleted after that, so no attached id is left without an item.
    kit.AtEnd([] {
        for (const auto& c : kCreatures) {
            g_objHero.RemoveAttachedPet(c.id);
            g_objHero.DelPackageItem(c.id, true);
        }
    });
    kit.ClickCtrl(GetDlgMain(), 1615);
    kit.RunFrames(2);
    return &GetDlgBattlePowerDetail();
}

GALLERY_ROW(CDlgBattlePowerOther, "an inspected player's other sources, as the server answers the breakdown's details button") {
    ItemTypeInfo info{};
    std::snprintf(info.szName, sizeof info.szName, "Lynx");
    GetItemTypeData()->SetItemType(10700001, info);
    // Post rank 0, legion power 0, peerage rank 3 (Duke) and power 6, status
    // 9, temporary -7, magic domain 3, castle 4, nascent soul 2.
    testkit::PacketWriter w(2061);
    // The values are packed with the low byte first. In 0xFFF90906 the byte 06 is the peerage
    // power, 09 the status, and the upper half 0xFFF9 is -7 as a signed 16-bit number. In
    // 0x02040003 the low half is magic domain 3, followed by castle 4 and nascent soul 2.
    w.U8(2).Zeros(7).U32(0x03000000u).U32(0xFFF90906u).U32(0x02040003u).U32(0);
    // The three strings that begin with 8 carry type 10700001, which was registered above under
    // the name Lynx before this packet arrives.
    w.Strings({"8 Ember 10700001 1 6 0", "8 Moss 10700001 7 0 0", "8 Flint 10700001 0 0 0", "9 Reed 12",
               "10 Sage 5", "15 0 0", "16 3 2", "17 5 4", "18 2 3 6"});
    kit.Receive(w.Build());
    kit.RunFrames(2);
    return &GetDlgBattlePowerOther();
}

GALLERY_ROW(CDlgPkMode, "the main bar's PK mode button, the hero in team PK mode") {
    // The mode is a plain global. It is set before the button is clicked, and the callback puts it
    // back to 1 so that later rows do not start in team mode.
    g_nPkMode = 2;
    kit.AtEnd([] { g_nPkMode = 1; });
    kit.ClickCtrl(GetDlgMain(), 3237);
    kit.RunFrames(2);
    return &GetDlgPkMode();
}

GALLERY_ROW(CDlgDamageNotice, "a training hit: the server's string action 497") {
    // Message 1015 carries an action number and its strings. The name and both numbers travel in a
    // single string divided by spaces, so a name containing a space would shift the parts.
    kit.Receive(testkit::PacketWriter(1015).U32(0).U16(497).Strings({"Dummy 35 120"}).Build());
    kit.RunFrames(2);
    return &GetDlgDamageNotice();
}

GALLERY_ROW(CDlgSandbagNotice, "a sandbag broken in training: the server's string action 498") {
    kit.Receive(testkit::PacketWriter(1015).U32(0).U16(498).Strings({"Sandbag 1234"}).Build());
    kit.RunFrames(2);
    return &GetDlgSandbagNotice();
}

GALLERY_ROW(CDlgGuideEvolvePrompt, "a creature of the hero reached its evolve stars (command 3941)") {
    kit.Command(3941, 760001);
    kit.RunFrames(2);
    return &GetDlgGuideEvolvePrompt();
}

GALLERY_ROW(CDlgPointsOverview, "the castle scene's points button (command 538) with the hero's counters") {
    static const DWORD kCounters[] = {1200, 340, 85, 60, 12, 7, 3};
    // The seven counters go to slots 2 to 8 of the first line, so 1200 lands in slot 2 and 3 in
    // slot 8.
    for (size_t i = 0; i < 7; ++i) g_objHero.GetSynMgr()->m_dwKindValue[0][i + 2] = kCounters[i];
    kit.AtEnd([] {
        // The loop variable is a reference, so the zeros reach the table itself. It clears the
        // whole line, not just the seven slots used above.
        for (DWORD& dw : g_objHero.GetSynMgr()->m_dwKindValue[0]) dw = 0;
    });
    kit.Command(538, 0);
    kit.RunFrames(2);
    return &GetDlgPointsOverview();
}

// The ball must lie in the package before command 1324 names it by its id, 7101. The two answers
// that follow are both message 1009 with the same field layout and differ in their values.
GALLERY_ROW(CDlgExpBallUse, "the exp ball window for the hero (window 40) with a full ball, three used and two levels and a half to gain") {
    g_objHero.SetLevel(60);
    CItem* pBall = new CItem(7101, 1088001);
    pBall->m_nStoredExp = 100000;
    g_objHero.GetPackage(0)->AddItem(pBall, FALSE);
    kit.AtEnd([] {
        g_objHero.GetPackage(0)->DelItem(7101, TRUE);
        // The accessor gives the hero's own record, so assigning a fresh one wipes the counts and
        // the preview that the two answers left behind.
        g_objHero.GetItemValues() = CHeroItemValues{};
    });
    kit.Command(1202, 0);
    kit.Command(1324, 7101);
    // The server's count and preview answers.
    kit.Receive(testkit::PacketWriter(1009).U32(0).U8(3).U8(0).U32(0).U16(62).U32(0).U16(0).Build());
    kit.Receive(testkit::PacketWriter(1009).U32(0).U8(0).U8(2).U32(50000).U16(50).U32(0).U16(0).Build());
    kit.RunFrames(3);
    return &GetDlgExpBallUse();
}

// Three sources feed this window: the player in the scene, the values in the battle power manager
// and the viewing dummy with the equipment. The cleanup therefore resets the dummy and the manager
// as well as the syndicate's name.
GALLERY_ROW(CDlgViewEquip, "the hero inspects a small account in the scene, at the second cultivation level, who wears a complete set of the fourth quality") {
    CPlayer* pPlayer = kit.AddPlayer(1000931, "Lantern");
    pPlayer->m_Info.nRoleKind = 11;
    pPlayer->SetProfession(20);
    pPlayer->SetXiuZhenLevel(2);
    GetBattlePowerManager()->SetOtherBattleValue(4321);
    GetBattlePowerManager()->SetOtherPower(250);
    // A senior member of a syndicate whose name has come.
    ::GetPlayerSet().GetSynName(800031);
    ::GetPlayerSet().SetSynNames(800031, "Lantern Guild", "");
    pPlayer->GetSynMgr()->SetSynId(800031);
    pPlayer->GetSynMgr()->SetRank(200);
    kit.AtEnd([] {
        ::GetPlayerSet().SetSynNames(800031, "", "");
        GetEquipViewDummy()->SetOwnerName("");
        GetEquipViewDummy()->ReleaseEquipment();
        GetBattlePowerManager()->SetOtherBattleValue(0);
        GetBattlePowerManager()->SetOtherPower(0);
    });
    // The dummy takes over the player here, before the equipment records that carry the same
    // player id, 1000931.
    GetEquipViewDummy()->CopyPlayer(1000931, FALSE, 0, 0);
    // The server's records of the player's equipment.
    for (int nPosition : {1, 2, 3, 4, 6, 7, 8, 9, 12, 13, 14, 15}) {
        // Position 1 gives type 130014 and position 15 gives 130154. Steps of ten leave the last
        // digit at 4 for the whole set. The positions 5, 10 and 11 are left out.
        const DWORD idType = 130004 + static_cast<DWORD>(nPosition) * 10;
        // A blank entry is added just for a type the table does not know, so existing types keep
        // their own data.
        if (!GetItemTypeData()->GetItemType(idType)) GetItemTypeData()->SetItemType(idType, ItemTypeInfo{});
        testkit::PacketWriter w(1008);
        w.U32(1000931).U32(static_cast<uint32_t>(930000 + nPosition)).U32(idType).U16(1).U16(1).U8(4).U8(0);
        w.U8(static_cast<uint8_t>(nPosition)).Zeros(52);
        kit.Receive(w.Build());
    }
    // The server names the account that owns this one (string action 256).
    kit.Receive(testkit::PacketWriter(1015).U32(1).U16(256).Strings({"Bellfounder"}).Build());
    kit.RunFrames(3);
    return &GetDlgViewEquip();
}

GALLERY_ROW(CDlgAttribChange, "a bestion placed for conversion (command 912) whose life and defence change") {
    kit.Shell().Folder().Write("ini/BestionScoreInfo.ini", "[10700011]\ninfo=\n[10710011]\ninfo=\n");
    // Drops the score tables that may already be in memory, so that the file written above is the
    // one that gets read. The cleanup does it again, or the two types from this row would stay
    // loaded for later ones.
    GetRebornBestionItem()->UnloadScoreTables();
    ItemTypeInfo info{};
    GetItemTypeData()->SetItemType(10700011, info);
    CItem* pItem = new CItem;
    pItem->Create(861001, 10700011);
    testkit::SetConversionValues(*pItem, {{7, 520}, {1, 12}, {0, 34}, {4, 6}, {3, 56}, {2, 78}, {5, 20}});
    // The item goes into package 1 under id 861001. Command 912 names that id, and the cleanup
    // deletes it from the same package.
    g_objHero.GetPackage(1)->AddItem(pItem, FALSE);
    kit.AtEnd([] {
        g_objHero.GetPackage(1)->DelItem(861001, TRUE);
        GetRebornBestionItem()->UnloadScoreTables();
    });
    kit.Command(912, 861001);
    kit.RunFrames(2);
    return &GetDlgAttribChange();
}

// The hero and his two creatures must exist before the practice starts, because the skill messages
// name their owner by role id. Skill 1101 goes to the hero and to Ember, while Moss receives no
// message and so has nothing to practise.
GALLERY_ROW(CDlgSkillBar, "the server starts the hero's practice of Cleave (string action 245), two creatures out, the cursor on the hero's bar") {
    g_objHero.SetName("Varn");
    g_objHero.SetLevel(30);
    g_objHero.SetUserAttrib(39, 2);
    // The hero's Cleave at level 1 with 300 of 800; Ember knows it, Moss does not.
    kit.Receive(testkit::PacketWriter(1103).U32(testkit::GalleryKit::HERO_ID).U32(300).U16(1101).U16(1).Zeros(4).Build());
    static const struct {
        DWORD idItem;
        const char* pszName;
    } kPets[] = {{851001, "Ember"}, {851002, "Moss"}};
    for (const auto& pet : kPets) {
        testkit::PutBestion(pet.idItem, 10700001, pet.pszName, 1);
        CPet* pPet = new CPet;
        // The role id of a creature is 2000000000 plus its item id, so Ember is 2000851001. The
        // same sum is used for the active pet and for Ember's skill message, and all three have to
        // agree.
        pPet->SetID(2000000000u + pet.idItem);
        pPet->SetItemId(pet.idItem);
        g_objHero.AddPetRole(pPet, 0);
        g_objHero.AddActivePet(2000000000u + pet.idItem);
    }
    kit.Receive(testkit::PacketWriter(1103).U32(2000000000u + 851001).U32(120).U16(1101).U16(0).Zeros(4).Build());
    kit.RunFrames(1);
    kit.AtEnd([] {
        // The practice is forgotten before the bar is hidden, because hiding the bar would
        // otherwise end a running practice.
        GetTrainingGroundMgr()->Reset();
        GetDlgSkillBar().ShowWindow(SW_HIDE);
        g_objHero.ClearActivePets();
        g_objHero.ClearPets(0);
        for (const auto& pet : kPets) g_objHero.GetPackage(1)->DelItem(pet.idItem, TRUE);
        g_objHero.ClearMagic();
        g_objHero.SetUserAttrib(39, 0);
    });
    // Action 246 goes first with 0, then action 245 with the skill id 1101. The bar and its
    // progress controls must be there before the cursor can be moved onto one of them.
    kit.Receive(testkit::PacketWriter(1015).U32(0).U16(246).Strings({}).Build());
    kit.Receive(testkit::PacketWriter(1015).U32(1101).U16(245).Strings({}).Build());
    kit.RunFrames(2);
    kit.MoveToCtrl(GetDlgSkillBar(), CDlgSkillBar::IDC_FIRST_PROGRESS);
    kit.RunFrames(1);
    // Hiding the bar ends the practice: for the picture it is forgotten, then started again.
    return testkit::GalleryWindow(&GetDlgSkillBar(), [&kit](bool bShow) {
        if (!bShow) {
            GetTrainingGroundMgr()->Reset();
            GetDlgSkillBar().ShowWindow(SW_HIDE);
            return;
        }
        // Showing the bar again sets the practice state directly and sends command 1486, instead
        // of replaying the two server messages. The callback refers to the kit, which must
        // therefore outlive the returned window.
        GetTrainingGroundMgr()->SetActive(TRUE);
        GetTrainingGroundMgr()->SetValue(1101);
        kit.Command(1486, 0);
    });
}

GALLERY_ROW(CDlgKillStatistics, "a level-35 hero's statistics page button, answered with the first page of kills: four kinds, their total") {
    // The level is remembered and restored by value, as the local variable is gone by the time the
    // callback runs.
    const int nLevel = g_objHero.GetLevel();
    g_objHero.SetLevel(35);
    kit.ClickCtrl(GetDlgMain(), 1005);
    kit.ClickCtrl(GetDlgRoleFrame(), CDlgRoleFrame::IDC_STATISTICS);
    kit.AtEnd([nLevel] {
        GetMonsterFace()->Reset();
        g_objHero.SetLevel(nLevel);
    });
    // The total first: the kinds listed are all the hero has fought.
    static const std::pair<uint32_t, int> kCounts[] = {
        {1000000000u, 1523 + 874 + 96 + 3}, {1000000101u, 1523}, {1000000102u, 874}, {1000000103u, 96}, {1000000104u, 3}};
    testkit::PacketWriter w(1028);
    // The 5 counts the entries that follow: the total and four kinds. The total is 1523 + 874 + 96
    // + 3 = 2496, so changing a kind's count must change the sum too.
    w.U32(testkit::GalleryKit::HERO_ID).U8(1).U8(5).U16(1);
    for (const auto& c : kCounts) w.U32(c.first).U32(static_cast<uint32_t>(c.second));
    kit.Receive(w.Build());
    kit.RunFrames(2);
    // The page is a member of the role frame, not a window with its own accessor, so the address
    // of that member is returned.
    return &GetDlgRoleFrame().m_dlgKillStatistics;
}

GALLERY_ROW(CDlgTitle, "the character details' titles button (command 709), the hero wearing one of three titles, one clicked") {
    // The sample's title table, as the game's start reads it.
    GetTitleManager()->Load();
    CTitleList& titles = g_objHero.m_objTitleList;
    for (DWORD id : {1u, 2u, 3u}) titles.AddTitle(id, 1);
    titles.SetCurrentTitle(2, 1);
    kit.AtEnd([] {
        g_objHero.m_objTitleList = CTitleList();
        // The hero's list has just been replaced by an empty one. The refresh keeps the window
        // from holding on to the three old titles.
        GetDlgTitle().Refresh();
    });
    kit.Command(709, 0);
    kit.Command(3042, 0);
    RECT rc{};
    // Items count from zero, so index 2 is the third line. The middle of its rectangle is clicked,
    // which stays on the line whatever its size.
    GetDlgTitle().List().GetItemRect(2, &rc);
    kit.ClickAtPoint(POINT{(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2});
    kit.RunFrames(2);
    return &GetDlgTitle();
}
