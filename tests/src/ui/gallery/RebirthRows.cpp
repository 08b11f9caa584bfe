// Gallery rows of the rebirth windows and of the keepers' creature services.
#include <utility>

#include "creatures/RebornBestionItem.h"
#include "hero/BestionRebornSelect.h"
#include "hero/Hero.h"
#include "hero/Magic.h"
#include "shell/MyShellDlg.h"
#include "social/Tutor.h"
#include "tests/support/BestionRoles.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/GalleryWorld.h"
#include "tests/support/HeroPackages.h"
#include "tests/support/Packet.h"
#include "tests/support/RebornCreatures.h"
#include "ui/creatures/CreatureDialogs.h"

namespace {

// The window is hidden before the selection and the creature bag, package 1, are emptied. The
// package is checked first, since the hero may have none.
void ForgetRebornCreatures() {
    GetDlgBestionRebornMain().ShowWindow(SW_HIDE);
    GetBestionRebornSelect()->Reset();
    if (CItemPackage* pPackage = g_objHero.GetPackage(1)) pPackage->Clear(TRUE);
}

// The hero's foxes, the same in every rebirth row: the main, Rust Fox, and
// five of its kind; Young Fox is old enough to be a deputy, not a main.
struct GalleryFox {
    DWORD idItem;
    const char* pszName;
    int nGrade;   // stored score: thousandths of a star
    DWORD dwLife; // first attribute
    DWORD dwLevel;
};
// A score of 4500 is 4.5 stars. The scores fall down the table, so the main has the highest; the
// first attribute does not follow that order, with Sand Fox highest at 45.
constexpr GalleryFox kFoxes[] = {
    {951, "Rust Fox", 4500, 10, 40}, {952, "Reed Fox", 3600, 30, 40}, {953, "Dune Fox", 3300, 35, 40},
    {954, "Sand Fox", 3000, 45, 40}, {955, "Moss Fox", 2700, 40, 40}, {956, "Young Fox", 2400, 28, 25},
};
constexpr DWORD kMainFox = 951;

// The foxes into the creature bag, for a level-50 hero.
void PutGalleryFoxes() {
    g_objHero.SetLevel(50);
    for (const GalleryFox& fox : kFoxes) {
        testkit::RebornCreature c{fox.idItem};
        c.nGrade = fox.nGrade;
        // The fixture has other names for these two values: the first attribute goes into dwA0 and
        // the level into dwRebirth.
        c.dwA0 = fox.dwLife;
        c.dwRebirth = fox.dwLevel;
        c.pszName = fox.pszName;
        testkit::PutRebornCreature(c);
    }
}

// The server's rebirth request (command 1199) with Rust Fox as the main and
// the first nDeputies of Reed Fox and Dune Fox put in.
CDlgBestionRebornMain& OpenRebirth(testkit::GalleryKit& kit, int nDeputies = 2) {
    // The foxes must be in the bag before the command opens the window, and the main is selected
    // before the deputies that are to join it.
    PutGalleryFoxes();
    kit.AtEnd(ForgetRebornCreatures);
    kit.Command(1199, 0);
    CDlgBestionRebornMain& main_ = GetDlgBestionRebornMain();
    main_.SelectMain(kMainFox);
    // The two tests add up: 0 puts in nobody, 1 puts Reed Fox into place 0, and 2 adds Dune Fox in
    // place 1. A larger number adds no more.
    if (nDeputies > 0) main_.TryAddDeputy(0, 952);
    if (nDeputies > 1) main_.TryAddDeputy(1, 953);
    kit.RunFrames(2);
    // Refers to the global window, so a row may return the address of one of its child panels.
    return main_;
}

}  // namespace

GALLERY_ROW(CDlgBestionRebornMain, "the server's rebirth request, a main and two deputies put in") {
    return &OpenRebirth(kit);
}

GALLERY_ROW(CDlgRebornMainSlot, "the rebirth window's main slot: the main creature, its stars and score, no deputy yet") {
    return &OpenRebirth(kit, 0).m_dlgMainSlot;
}

GALLERY_ROW(CDlgRebornDeputySlot, "the rebirth window's deputy slots: one deputy put in, three places free") {
    return &OpenRebirth(kit, 1).m_dlgDeputySlot;
}

GALLERY_ROW(CDlgRebornPay, "the rebirth window's payment panel for the main and its deputies") {
    return &OpenRebirth(kit).m_dlgPay;
}

// Stages the window as OpenRebirth does with no deputies, but returns the panel of cards from
// which deputies are chosen.
GALLERY_ROW(CDlgRebornEchelon, "the server's rebirth request, a main chosen: the deputy cards") {
    PutGalleryFoxes();
    kit.AtEnd(ForgetRebornCreatures);
    kit.Command(1199, 0);
    CDlgBestionRebornMain& main = GetDlgBestionRebornMain();
    main.SelectMain(kMainFox);
    kit.RunFrames(2);
    return &main.m_dlgEchelon;
}

GALLERY_ROW(CDlgRebornList, "the server's rebirth request, the cards' \"all\" button before a main is chosen") {
    PutGalleryFoxes();
    kit.AtEnd(ForgetRebornCreatures);
    kit.Command(1199, 0);
    CDlgBestionRebornMain& main = GetDlgBestionRebornMain();
    // No main has been selected at this point, and that is the state in which this row wants the
    // full list.
    kit.ClickCtrl(main.m_dlgEchelon, CDlgRebornEchelon::IDC_ALL);
    kit.RunFrames(2);
    return &main.m_dlgList;
}

GALLERY_ROW(CDlgRebornSettle, "the settlement the rebirth window shows once the transform's answer came") {
    // Rust Fox took Reed Fox and Dune Fox: the answer raised its level and
    // stored the transform's score.
    PutGalleryFoxes();
    kit.AtEnd(ForgetRebornCreatures);
    kit.Command(1199, 0);
    CDlgBestionRebornMain& main = GetDlgBestionRebornMain();
    CRebornBestionItem& table = *GetRebornBestionItem();
    CRebornRecord before, after;
    // Copied before the creature is changed below, because the settlement compares the old record
    // with the new one.
    before.CopyFrom(*table.GetRecord(kMainFox));
    // The main comes first, followed by four places for deputies; 0 leaves a place empty.
    const DWORD ids[5] = {kMainFox, 952, 953, 0, 0};
    CRebornRecord preview;
    // Computed while the main still has its old values, so the result is that of the transform and
    // not of a creature already raised.
    table.ComputeResult(ids, &preview);
    CItem* pItem = g_objHero.FindItem(kMainFox, 1);
    // This field carries the creature's level: 41 is one above the 40 that Rust Fox has in the
    // table.
    pItem->m_dwAmountLimit = 41;
    pItem->GetPetInfo()->nGrade = preview.GetScore(FALSE);
    after.CopyFrom(*table.GetRecord(kMainFox));
    // The new record starts from the changed creature and takes these values from the computed
    // result, so both sides of the settlement come from the same transform.
    after.SetA(0, preview.GetA(0));
    after.SetSecondLevel(preview.GetSecondLevel());
    after.SetTalentValue(preview.GetTalentValue());
    main.SetMode(CDlgBestionRebornMain::MODE_SETTLE);
    main.m_dlgSettle.SetRecords(&before, &after);
    // The old score is read from entry 0 of the table, which has to stay the entry of kMainFox.
    main.m_dlgSettle.SetScores(static_cast<DWORD>(kFoxes[0].nGrade), static_cast<DWORD>(preview.GetScore(FALSE)));
    kit.RunFrames(2);
    return &main.m_dlgSettle;
}

GALLERY_ROW(CDlgRebirthCountClaim, "the tutor window's claim button: seven bestions, page 1 of 2, one gold, one blocked") {
    // The rebirth rows' foxes and one more; Rust Fox's rebirth value is gold.
    const char* const kNames[] = {"Rust Fox", "Reed Fox", "Dune Fox", "Sand Fox", "Moss Fox", "Young Fox", "Fern Fox"};
    const int kGrades[] = {4500, 3600, 3300, 3000, 2700, 2400, 1500};
    for (int i = 0; i < 7; ++i) {
        // Ids 981 to 987, apart from those of the rebirth rows.
        CItem* pItem = testkit::PutBestion(981 + static_cast<DWORD>(i), testkit::kRebornFourType, kNames[i]);
        pItem->SetName(kNames[i]);
        pItem->SetBstAttr(20, static_cast<unsigned>(2 + i));
        pItem->SetBstAttr(41, 12);
        pItem->GetPetInfo()->nGrade = kGrades[i];
        // Rises by 5 a creature, from 0 for Rust Fox to 30 for Fern Fox, so the entries can be
        // told apart.
        pItem->GetPetInfo()->nRebornToday = 5 * i;
        // Only Rust Fox gets this attribute, which makes its value the gold one.
        if (i == 0) pItem->SetBstAttr(25, 4500);
        // Dune Fox is the blocked one of the seven.
        if (i == 2) pItem->GetPetInfo()->dwDead = 1;
    }
    GetTutor()->SetTutorExpInfo(0, 0, 1250);
    kit.AtEnd([] {
        GetDlgRebirthCountClaim().ShowWindow(SW_HIDE);
        GetTutor()->SetTutorExpInfo(0, 0, 0);
        if (CItemPackage* pPackage = g_objHero.GetPackage(1)) pPackage->Clear(TRUE);
    });
    kit.Command(618, 0);
    kit.RunFrames(2);
    return &GetDlgRebirthCountClaim();
}

GALLERY_ROW(CDlgBestionTransform, "the keeper's hosting record of a creature that may take a hosted transform") {
    constexpr DWORD kKeeper = 400123, kCreature = 991;
    // Kind 90 ties the row together: the store is opened with it, the creature is added under it,
    // the packet names it and the cleanup empties it.
    g_objHero.OpenStore(kKeeper, 90, -1, true);
    CItem* pItem = testkit::MakeBestion(kCreature, testkit::kRebornFourType, "Ember Fox");
    pItem->SetName("Ember Fox");
    g_objHero.AddStoreItem(pItem, 90);
    kit.AtEnd([] {
        GetDlgBestionTransform().ShowWindow(SW_HIDE);
        g_objHero.ClearStorage(90);
        g_objHero.SetOpenStoreKind(0);
    });
    testkit::PacketWriter w(1117);
    w.U32(kKeeper).U32(0).U8(5).U8(90).U32(0).U16(0);
    // The record begins with the id of the creature in the store, so the window can find the item
    // that belongs to it.
    w.U32(kCreature).U32(120).Zeros(12).U32(2).Zeros(8).U32(300).Zeros(28);
    w.U32(20).U32(gallery_world::kFoxStarScore).U32(0);
    // Fills the message up to 172 by what is already written, so a field added above shortens the
    // padding by itself. The fields must stay within that length.
    w.Zeros(172 - w.Length());
    kit.Receive(w.Build());
    kit.RunFrames(2);
    return &GetDlgBestionTransform();
}

namespace {

// Creatures of 30 stars or more kept with the ranking keeper: four may take a
// star raise, one had it.
void KeepStarCreatures() {
    g_objHero.SetOpenStoreKind(131);
    // Not the foxes of the bag: these are far older.
    const char* const kNames[] = {"Blaze Fox", "Cliff Fox", "Ash Fox", "Storm Fox", "Mist Fox", "Old Fox"};
    for (int i = 0; i < 6; ++i) {
        CItem* pItem = testkit::MakeBestion(1001 + static_cast<DWORD>(i), testkit::kRebornFourType, kNames[i]);
        pItem->SetName(kNames[i]);
        pItem->SetBstAttr(6, 100);
        // The level falls by 3 from one creature to the next, from 60 to 45.
        pItem->SetBstAttr(10, static_cast<unsigned>(60 - i * 3));
        CCreatureRecord record{};
        // Storm Fox, at index 3, is the one that already had its raise; the others are in state 1.
        record.dwState = i == 3 ? 2 : 1;
        // The scores run from 42000 down by 2500: 42, 39.5, 37, 34.5, 32 and 29.5 stars. Old Fox
        // therefore falls just short of 30 and stays off the list.
        record.dwKey1 = static_cast<DWORD>(42000 - i * 2500);
        pItem->GetPetInfo()->nGrade = static_cast<int>(record.dwKey1);
        record.dwKey3 = static_cast<DWORD>(4 + i);
        record.dwExtraAllowance = 20;
        // Names the hero as the place where the creature is recorded.
        record.idLocation = g_objHero.GetID();
        pItem->SetCreatureRecord(record);
        g_objHero.AddStorageItem(pItem, 0);
    }
}

// Hides both windows, so the row of the list and the row of the raise can share it.
void ForgetStarCreatures() {
    GetDlgBestionRankPreview().ShowWindow(SW_HIDE);
    GetDlgBestionStarRaise().ShowWindow(SW_HIDE);
    g_objHero.ClearStorage(0);
    g_objHero.SetOpenStoreKind(0);
}

}  // namespace

GALLERY_ROW(CDlgBestionRankPreview, "the ranking keeper's list: five bestions of 30 stars or more (a sixth has fewer), one already raised") {
    KeepStarCreatures();
    kit.AtEnd(ForgetStarCreatures);
    kit.Command(1906, 0);
    kit.RunFrames(2);
    return &GetDlgBestionRankPreview();
}

GALLERY_ROW(CDlgBestionStarRaise, "the ranking's raise button of its first bestion") {
    KeepStarCreatures();
    kit.AtEnd(ForgetStarCreatures);
    kit.Command(1906, 0);
    kit.ClickCtrl(GetDlgBestionRankPreview(), CDlgBestionRankPreview::kRaiseId[0]);
    // The list has done its part once its button is clicked; hidden, it leaves the raise window
    // alone in the picture.
    GetDlgBestionRankPreview().ShowWindow(SW_HIDE);
    kit.RunFrames(2);
    return &GetDlgBestionStarRaise();
}

namespace {

// The creature has two ids: the role that stands in the world and the item in the bag. CallOut
// below joins them.
constexpr OBJID kServiceKeeper = 400779, kServiceRole = 2000000403;
constexpr DWORD kServiceCreature = 1011;

// A level-80 creature of the bag (not the Ember Fox of the other pictures),
// called out, picked up in the creature panel and carried onto the portrait
// of the keeper's window that opened for it.
void CarryToService(testkit::GalleryKit& kit, DWORD dwOpen, CJxDialog& dlg, int nPortrait) {
    CItem* pItem = testkit::PutBestion(kServiceCreature, testkit::kRebornFourType, "Flint Fox");
    pItem->SetName("Flint Fox");
    pItem->SetBstAttr(10, 80);
    pItem->SetBstAttr(6, 900);
    // Attack 120 to 150, defence 64, magic attack 88 to 110, magic defence 40.
    for (const auto& [nAttr, nValue] : {std::pair<int, unsigned>{1, 120}, {0, 150}, {4, 64}, {3, 88}, {2, 110}, {5, 40}})
        pItem->SetBstAttr(nAttr, nValue);
    pItem->m_ucGrade = 2;
    pItem->m_ucTalent[0] = 5;
    pItem->m_ucTalent[1] = 9;
    // Created with new because the role must outlive this function; the cleanup below holds the
    // pointer and deletes it.
    auto* pRoles = new testkit::BestionRoles;
    pRoles->CallOut(kServiceRole, kServiceCreature);
    for (DWORD idType : {3001u, 3002u, 3003u}) {
        // Only the type id is filled in; the rest of the record stays zero.
        MagicTypeRecord info{};
        info.idMagicType = idType;
        g_objHero.InsertMagic(new CMagic(info), 2);
    }
    // The windows and the held icon go first, and the called-out role is deleted before the bag
    // that holds its creature is emptied. The reference to dlg stays valid because the callers
    // pass global windows.
    kit.AtEnd([pRoles, &dlg] {
        dlg.ShowWindow(SW_HIDE);
        GetDlgBestionMain().ShowWindow(SW_HIDE);
        g_bHoldingIcon = 0;
        g_objHero.ClearMagic();
        delete pRoles;
        if (CItemPackage* pPackage = g_objHero.GetPackage(1)) pPackage->Clear(TRUE);
    });
    // The keeper has to be the hero's partner before the command opens the keeper's window.
    g_objHero.SetInteractRoleId(kServiceKeeper, 0);
    kit.Command(dwOpen, 0);
    GetDlgBestionMain().m_nSelIndex = 0;
    kit.Command(18, 63);
    // The creature is in hand after command 18, so this click drops it on the portrait instead of
    // merely pressing it.
    kit.ClickCtrl(dlg, nPortrait);
}

}  // namespace

GALLERY_ROW(CDlgBestionRebuild, "the keeper's rebuild: a creature carried onto the portrait, the three offered growths, the second chosen") {
    CDlgBestionRebuild& rebuild = GetDlgBestionRebuild();
    CarryToService(kit, 1168, rebuild, CDlgBestionRebuild::IDC_PORTRAIT);
    testkit::PacketWriter w(2036);
    // The last three values are the three growths on offer.
    w.U8(70).U8(3).U16(0).U32(0x0C2238).U32(0x142A3C).U32(0x0A0B0C);
    kit.Receive(w.Build());
    kit.RunFrames(1);
    // A frame has passed since the answer, so the offers are in the window when the click comes.
    // Index 1 is the second of them.
    kit.ClickCtrl(rebuild, CDlgBestionRebuild::kGrowthTitleId[1][0]);
    kit.RunFrames(2);
    return &rebuild;
}

GALLERY_ROW(CDlgBestionCalcine, "the keeper's calcine: a creature carried onto the portrait, a talent and its open skill cell marked") {
    CDlgBestionCalcine& calcine = GetDlgBestionCalcine();
    CarryToService(kit, 1169, calcine, CDlgBestionCalcine::IDC_PORTRAIT);
    // The talent is marked before the skill cell that goes with it. Cell 0 holds the first talent
    // that CarryToService gave the creature.
    kit.ClickCtrlCell(calcine, CDlgBestionCalcine::IDC_TALENTS, 0);
    kit.ClickCtrlCell(calcine, CDlgBestionCalcine::IDC_SKILLS, 0);
    kit.RunFrames(2);
    return &calcine;
}

GALLERY_ROW(CDlgBestionFusionSuccess, "a fusion's report with details: the bonus line, three gains, the verdict") {
    g_objHero.SetLevel(50);
    testkit::RebornCreature c{991};
    c.nGrade = 42000;
    c.pszName = "Dusk Fox";
    CItem* pItem = testkit::PutRebornCreature(c);
    CCreatureRecord record{};
    // The score equals the creature's grade. Against the previous 41000 in the report it is a gain
    // of 1000, one star.
    record.dwKey1 = 42000;
    record.dwKey2 = 17;
    // The three gains are at indexes 0, 1 and 3; index 2 stays zero from the initialiser. The dice
    // of the report use the same three indexes.
    record.usGain[0] = 150;
    record.usGain[1] = 40;
    record.usGain[3] = 25;
    pItem->SetCreatureRecord(record);
    kit.AtEnd(ForgetRebornCreatures);
    CFusionReport report;
    report.nMode = 0;
    // Must be the id of the creature put into the bag above.
    report.idMain = 991;
    report.bHasResult = TRUE;
    report.bDetails = TRUE;
    report.ucOptions = 1;
    report.dwOptionValue = 3;
    report.dwPrevScore = 41000;
    report.dwPackageLevel = 55;
    report.usDice[0] = 3;
    report.usDice[1] = 5;
    report.usDice[3] = 1;
    CDlgBestionFusionSuccess& dlg = GetDlgBestionFusionSuccess();
    // The window keeps its report, so an empty one replaces it; otherwise it would still name a
    // creature that has left the bag.
    kit.AtEnd([] { GetDlgBestionFusionSuccess().SetReport(CFusionReport{}); });
    dlg.SetReport(report);
    dlg.ShowWindow(SW_SHOW);
    kit.RunFrames(2);
    return &dlg;
}
