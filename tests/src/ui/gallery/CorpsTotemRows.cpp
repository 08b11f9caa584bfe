// Gallery rows of the corps totem posts, the creature-totem ranking and
// their two popups.
#include <cstdio>
#include <string>
#include <vector>

#include "creatures/PetTotemManager.h"
#include "hero/Hero.h"
#include "platform/data/DataLibraries.h"
#include "role/GamePlayerSet.h"
#include "role/GameUI.h"
#include "social/CorpsManager.h"
#include "social/SyndicateManager.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/Packet.h"
#include "ui/organisation/DlgCorpsTotemPost.h"
#include "ui/organisation/DlgCorpsTotemRank.h"
#include "ui/organisation/OrganisationDialogs.h"

namespace corps_totem_rows {

// The hero joins this corps and each post line sent to the client starts with the same id, so the
// posts read as those of the hero's own corps.
constexpr DWORD kSyn = 900031;

// The hero in a level-6 corps with a totem at 80 %.
void JoinCorps(testkit::GalleryKit& kit, int nRank) {
    GetPlayerSet().AddSynInfo(kSyn, 0, "Ember", "", 0);
    CSyndicateManager& syn = *g_objHero.GetSynMgr();
    syn.SetSynId(kSyn);
    syn.SetSynType(0, FALSE);
    syn.SetRank(nRank);
    syn.SetSynLevel(6);
    GetPetTotemManager()->SetTotemLevel(80);
    // The corps state sits in global managers that outlive the row. The clean-up therefore also
    // zeroes what the calling row adds after JoinCorps, such as the posts and kind values, or the
    // next row would start with them.
    kit.AtEnd([] {
        CSyndicateManager& s = *g_objHero.GetSynMgr();
        s.ClearPostTables(0);
        s.SetSynLevel(0);
        s.SetSynId(0);
        s.SetRank(0);
        s.ClearTotemList();
        s.m_usRosterKey = 0;
        for (DWORD& dw : s.m_dwKindValue[0]) dw = 0;
        GetCorpsManager()->ClearOwnRanks();
        GetPetTotemManager()->SetTotemLevel(0);
    });
}

// Builds message 1015 in wire order: the 32-bit data, the 16-bit action, then the strings. One
// frame runs afterwards so that the window can react before the caller goes on.
void ReceiveStrings(testkit::GalleryKit& kit, uint32_t dwData, uint16_t usAction, const std::vector<std::string>& lines) {
    kit.Receive(testkit::PacketWriter(1015).U32(dwData).U16(usAction).Strings(lines).Build());
    kit.RunFrames(1);
}

}  // namespace corps_totem_rows

GALLERY_ROW(CDlgCorpsTotemPost, "command 1828 in a level-6 corps with eleven posts, the first page") {
    corps_totem_rows::JoinCorps(kit, 1000);
    // The eleven keys are the post ids of kPosts below. The file has to be written before the
    // libraries are reloaded, since the reload is what brings the new text in.
    kit.Shell().Folder().Write("data/roledataex/14.tsv",
                               "Key\tValue\n890\t300\n850\t250\n690\t120\n680\t120\n650\t80\n592\t70\n591\t65\n"
                               "590\t60\n493\t50\n491\t45\n490\t40\n");
    platform::data::ReloadDataLibraries();
    // Leaves the table with its header line alone and reloads it, so that the eleven posts don't
    // stay loaded for later rows.
    kit.AtEnd([&kit] {
        kit.Shell().Folder().Write("data/roledataex/14.tsv", "Key\tValue\n");
        platform::data::ReloadDataLibraries();
    });
    CSyndicateManager& syn = *g_objHero.GetSynMgr();
    syn.AddRankPost(0, 890, 12000);
    syn.AddRankPost(0, 690, 4000);
    // Kinds 2 to 6 get 1000, 1500, 2000, 2500 and 3000.
    for (DWORD k = 2; k <= 6; ++k) syn.AddKindPost(0, k, 500 * k);
    syn.m_dwKindValue[0][2] = 5000;
    char sz[64];
    std::vector<std::string> lines;
    const int kPosts[][3] = {{890, 3, 4}, {850, 5, 6}, {690, 6, 10}, {680, 1, 3}, {650, 4, 0}, {592, 2, 0},
                             {591, 1, 0}, {590, 2, 0}, {493, 7, 0}, {491, 9, 0}, {490, 1, 0}};
    for (const auto& p : kPosts) {
        // Each line is the corps id, the post id and its two numbers, parted by blanks: the first
        // becomes "900031 890 3 4".
        std::snprintf(sz, sizeof sz, "%u %d %d %d", corps_totem_rows::kSyn, p[0], p[1], p[2]);
        lines.emplace_back(sz);
    }
    // The window asks for the posts as it opens; their answer fills it with 503.
    kit.Command(1828);
    corps_totem_rows::ReceiveStrings(kit, 0, 118, lines);
    kit.Command(503);
    kit.RunFrames(2);
    return &GetDlgCorpsTotemPost();
}

GALLERY_ROW(CDlgCorpsTotemRank, "command 544, then the server's first page of 14 registered creatures") {
    corps_totem_rows::JoinCorps(kit, 1000);
    kit.Command(544);
    kit.RunFrames(1);
    const char* const kNames[] = {"焰狐", "苇鹭", "灰狼", "苔蟾", "灰枭", "烬犬", "棘背", "暮翼", "髓猫", "石颚"};
    std::vector<std::string> lines;
    char sz[64];
    // The second field runs 9, 8, 7, 6, 5 and starts over at the sixth creature. The third falls
    // by 1130 a row from 18400 to 8230, so the list arrives in descending order, and the ids run
    // from 700100 to 700109.
    for (int i = 0; i < 10; ++i) {
        std::snprintf(sz, sizeof sz, "%s %d %d %u", kNames[i], 9 - i % 5, 18400 - i * 1130, 700100u + i);
        lines.emplace_back(sz);
    }
    // The data field carries the total of 14 while the packet holds ten lines, which is what makes
    // this the first page of a longer list.
    corps_totem_rows::ReceiveStrings(kit, 14, 107, lines);
    kit.RunFrames(2);
    return &GetDlgCorpsTotemRank();
}

GALLERY_ROW(CDlgSmallClose, "command 1476 with the bridge's prompt text") {
    GetGameUI()->SetPromptText("The corps hall opens its gates at dusk. Gather your members before the bell.");
    kit.Command(1476);
    kit.RunFrames(2);
    return &GetDlgSmallClose();
}

GALLERY_ROW(CDlgPlaceText, "command 3700 with a notice that names a place") {
    GetGameUI()->SetPromptText("军团集合通知，地点：北门广场。请各位成员准时到达。");
    kit.Command(3700);
    kit.RunFrames(2);
    return &GetDlgPlaceText();
}
