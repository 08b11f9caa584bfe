// Gallery rows of the friend panels, the player information windows, the
// relation trips, invitations, flowers, nobility, shows and rankings.
#include "hero/Hero.h"
#include "social/FriendInfo.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/RelationKit.h"
#include "ui/relations/DlgPlayerInfo.h"

namespace {

using testkit::RelationPerson;

// A friend whose details answer came: syndicate post, spouse, family, power.
CFriendInfo* AddDetailedFriend(const RelationPerson& p) {
    CFriendInfo* pInfo = testkit::AddFriend(p);
    SafeStrCopy(pInfo->spouseName, sizeof pInfo->spouseName, "Bryony");
    SafeStrCopy(pInfo->detailText, sizeof pInfo->detailText, "Oakhearts");
    pInfo->detailValue = 4120;
    pInfo->pkValue = 3;
    pInfo->infoFlags = 1;
    return pInfo;
}

}  // namespace

GALLERY_ROW(CDlgPlayerInfo, "a friend's row in the friend panel: the information window of that friend") {
    testkit::ClearRelations();
    g_objHero.SetName("Varn");
    AddDetailedFriend(RelationPerson{2000301, "Alder", TRUE, 62, 40002});
    CDlgPlayerInfo& info = GetDlgPlayerInfo();
    info.ShowWindow(SW_SHOW);
    info.SetPlayerInfo("Alder", CDlgPlayerInfo::KIND_FRIEND);
    kit.RunFrames(2);
    return &info;
}
