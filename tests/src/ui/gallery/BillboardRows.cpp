// The dialog gallery's rows of the billboards.
#include "hero/Hero.h"
#include "tests/support/GalleryKit.h"
#include "ui/trade/DlgBillboardList.h"
#include "ui/trade/DlgBillboardPublish.h"

// Shows the billboard list over notices kept in g_objHero, and the publishing window as a command
// opens it. Boards 0 and 2 get a name and words, which leaves board 1 as the empty one.
GALLERY_ROW(CDlgBillboardList, "the billboards with two advertisements and an empty board") {
    g_objHero.SetNoticeName(0, "Marlo");
    g_objHero.SetNoticeWords(0, "Fine swords at the east gate, cheap today.");
    g_objHero.SetNoticeName(2, "Tamsin");
    g_objHero.SetNoticeWords(2, "Healing tea for sale.");
    GetDlgBillboardList().ShowWindow(SW_SHOW);
    kit.RunFrames(400);
    kit.AtEnd([] {
        GetDlgBillboardList().ShowWindow(SW_HIDE);
        // Empties all three boards, including the one this row left alone.
        for (int i = 0; i < 3; ++i) {
            g_objHero.SetNoticeName(i, "");
            g_objHero.SetNoticeWords(i, "");
        }
    });
    return &GetDlgBillboardList();
}

GALLERY_ROW(CDlgBillboardPublish, "a new advertisement for the second billboard before it is typed") {
    kit.Command(257, 2);
    kit.RunFrames(1);
    // Nothing is typed or published, so hiding the window is the whole cleanup.
    kit.AtEnd([] { GetDlgBillboardPublish().ShowWindow(SW_HIDE); });
    return &GetDlgBillboardPublish();
}
