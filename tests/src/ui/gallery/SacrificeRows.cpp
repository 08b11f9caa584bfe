// Gallery rows of the sacrifice progress window.
#include "hero/Hero.h"
#include "items/SacrificeRequester.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/Packet.h"
#include "ui/creatures/DlgStarProgressReward.h"
#include "tests/support/HeroPurse.h"

// Drives the sacrifice window through the client's own receive path with a hand-built packet, so
// the message handling fills the bars.
GALLERY_ROW(CDlgStarProgressReward, "the server's sacrifice progress (message 1035, action 7): 21-star bar full, 20-star bar at 90") {
    CHero& hero = g_objHero;
    hero.SetLevel(100);
    testkit::SetHeroStones(500);
    // The manager, level and stones are global, so they are put back when the row ends.
    kit.AtEnd([] {
        GetDlgStarProgressReward().ShowWindow(SW_HIDE);
        GetSacrificeMgr()->Clear();
        g_objHero.SetLevel(1);
        testkit::SetHeroStones(0);
    });
    testkit::PacketWriter w(1035);
    w.U16(7).U16(1).U32(testkit::GalleryKit::HERO_ID).U32(100).U32(90);
    kit.Receive(w.Build());
    kit.RunFrames(3);
    return &GetDlgStarProgressReward();
}
