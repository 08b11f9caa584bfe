// Gallery rows of the counsellor window and its candidates.
#include <string>
#include <vector>

#include "creatures/CounsellorManager.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "items/ItemBestionAttr.h"
#include "tests/support/HeroPackages.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/Packet.h"
#include "ui/creatures/CreatureDialogs.h"

namespace counsellor_rows {

// A hero of level 75 with a profession: posts 1 to 3 and 6 to 9 open, a
// Scholar appointed.
void PrepareHero(testkit::GalleryKit& kit) {
    g_objHero.SetLevel(75);
    g_objHero.SetRoleDataKey(1, FALSE);
    // The record names the hero as owner through nValue3 and carries post code 10, the same code
    // the second candidate in CandidateAnswer has. It must be stored before a row opens the
    // counsellor window.
    CCounsellorRecord holder;
    holder.idItem = 9101;
    holder.nPosCode = 10;
    holder.nValue2 = 10700013;
    holder.nValue3 = g_objHero.GetID();
    holder.ucFlag = 1;
    holder.nValue = 2500;
    holder.ucLevel = 40;
    holder.strName = "Ashcoat";
    GetCounsellorManager()->SetCounsellor(holder);
    // One clean-up serves each row that calls PrepareHero, so it hides both windows even where a
    // row opened just the counsellor window, and then empties the manager's lists.
    kit.AtEnd([] {
        GetDlgCandidate().ShowWindow(SW_HIDE);
        GetDlgCounsellor().ShowWindow(SW_HIDE);
        GetCounsellorManager()->ClearCounsellors();
        GetCounsellorManager()->ClearCreatures();
        g_objHero.SetRoleDataKey(0, FALSE);
    });
}

// Plays the server's answer to the appoint button as message 1040. After the head come the
// candidates, each as six 32-bit numbers, two bytes, a name field of 16 and two zero bytes. The
// order and widths have to match what the client reads, as a shift in one row would garble the
// rows after it.
std::string CandidateAnswer() {
    struct Row {
        DWORD idItem, nPosCode, nStar;
        const char* pszName;
    };
    // The three differ on purpose: one with stars and post code 0, one that already has post code
    // 10, and one with no stars at all.
    const std::vector<Row> rows{{7001, 0, 4500, "Brindle"}, {7002, 10, 2400, "Reedling"}, {7003, 0, 0, "Moss"}};
    testkit::PacketWriter w(1040);
    // The row count comes from the vector, so the head stays right when a candidate is added.
    w.U32(3).U16(1).U16(static_cast<uint16_t>(rows.size()));
    for (const Row& r : rows) {
        w.U32(r.idItem).U32(10700013).U32(g_objHero.GetID()).U32(r.nPosCode).U32(r.nStar).U32(0);
        w.U8(30).U8(1).Text(r.pszName, 16).Zeros(2);
    }
    return w.Build();
}

}  // namespace counsellor_rows

namespace cr = counsellor_rows;

GALLERY_ROW(CDlgCounsellor, "the battle-power guide's counsellor button: nine posts, a Scholar appointed") {
    cr::PrepareHero(kit);
    kit.Command(1467, 0);
    kit.RunFrames(2);
    return &GetDlgCounsellor();
}

GALLERY_ROW(CDlgCandidate, "the Vanguard's appoint button: the server's three candidates, page 1") {
    cr::PrepareHero(kit);
    kit.Command(1467, 0);
    // The click stands for the request, and the answer is fed in by hand straight after it. The
    // candidate window can then fill during the frames that follow.
    kit.ClickCtrl(GetDlgCounsellor(), CDlgCounsellor::kSetId[2]);
    kit.Receive(cr::CandidateAnswer());
    kit.RunFrames(3);
    return &GetDlgCandidate();
}

GALLERY_ROW(CDlgBestionSelect, "a soul pact binder used from the bag: five creatures to sign with, one bound") {
    const char* const kNames[] = {"Brindle", "Reedling", "Moss", "Ashcoat", "Thistle"};
    // The scores fall from 3000 to 1000 in steps of 500. The index is unsigned, but with five
    // creatures the subtraction stays well above zero.
    for (DWORD i = 0; i < 5; ++i) {
        CItem* pItem = testkit::PutBestion(6100 + i, 10700013);
        pItem->SetName(kNames[i]);
        // The star score the list sorts by and the stored score it shows agree.
        pItem->SetBstAttr(25, 3000 - 500 * i);
        pItem->SetGrade(static_cast<int>(3000 - 500 * i));
        CItemBestionAttr attr;
        // The second creature, Reedling, gets the value 8 and is the bound one; the other four
        // keep 0.
        attr.ucF18 = i == 1 ? 8 : 0;
        pItem->SetBestionAttr(attr);
    }
    testkit::PutInPackage(6199, 1200020, 0);
    // Both packages are emptied because the row fills them with creatures and the binder.
    // GetPackage may return null, hence the check before Clear.
    kit.AtEnd([] {
        GetDlgBestionSelect().ShowWindow(SW_HIDE);
        for (int k : {0, 1})
            if (CItemPackage* pPackage = g_objHero.GetPackage(k)) pPackage->Clear(TRUE);
    });
    // The shift puts 21 into the high word of the parameter and leaves the low word 0, which makes
    // 1376256.
    kit.Command(21, 21u << 16);
    kit.RunFrames(2);
    return &GetDlgBestionSelect();
}

GALLERY_ROW(CDlgBestionSkillBook, "the Scholar's book button of the counsellor window: the post's secret-book lines") {
    cr::PrepareHero(kit);
    kit.Command(1467, 0);
    kit.ClickCtrl(GetDlgCounsellor(), CDlgCounsellor::kSecretId[0]);
    // PrepareHero's clean-up doesn't cover this window, so the row adds its own.
    kit.AtEnd([] { GetDlgBestionSkillBook().ShowWindow(SW_HIDE); });
    kit.RunFrames(2);
    return &GetDlgBestionSkillBook();
}

GALLERY_ROW(CDlgBestionRankQuery, "the server's ranking answer for the creature window's creature: its places, ranked rows with their buttons") {
    // The creature is made as "Ember Fox" and then given a name of its own, "Cinder".
    CItem* pItem = testkit::PutBestion(6201, 10700013, "Ember Fox");
    pItem->SetName("Cinder");
    // The first two rows are the star score's, both at place 12.
    const int kRanks[19] = {12, 12, 101, 5, 0, 44, 0, 3, 0, 77, 0, 0, 9, 0, 150, 0, 21, 0, 60};
    // Eleven of the 19 places are above zero and eight are 0, so the window has both ranked and
    // unranked rows to show. Each place is narrowed to a WORD, which the largest, 150, fits
    // easily.
    for (int r = 0; r < 19; ++r) pItem->SetPetAttr(r, static_cast<WORD>(kRanks[r]));
    kit.AtEnd([] {
        GetDlgBestionRankQuery().ShowWindow(SW_HIDE);
        if (CItemPackage* pPackage = g_objHero.GetPackage(1)) pPackage->Clear(TRUE);
    });
    kit.Command(1222, 0);
    kit.RunFrames(2);
    return &GetDlgBestionRankQuery();
}
