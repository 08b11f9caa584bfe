// Gallery rows of the creature placing prompt and the screenshot confirmation.
#include <string>

#include "creatures/Pet.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "shell/MyShellDlg.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/HeroPackages.h"
#include "tests/support/Packet.h"
#include "ui/creatures/BestionValues.h"
#include "ui/creatures/DlgBestionObjectTip.h"
#include "ui/creatures/DlgContentConfirm.h"

// Stages the two prompts by running the commands that raise them. The placing prompt needs more: a
// creature in the bag, a pet role that marks it as called out, the prompt opened, the creature
// dropped on its slot and then the server's answer with the checks. That order matters, because
// the answer is about the creature already put in. Cleanups hide the windows and empty what the
// hero was given.
GALLERY_ROW(CDlgBestionObjectTip, "the bridge's placing request (command 1226), a called-out creature put in, one check failed") {
    kit.AtEnd([] {
        GetDlgBestionObjectTip().ShowWindow(SW_HIDE);
        g_bHoldingIcon = 0;
        g_objHero.ClearPets(0);
        g_objHero.ClearPackages();
    });
    CItem* pItem = testkit::PutBestion(7501, 10700501, "Flame Fox", 1);
    pItem->SetBstAttr(bestion::ATTR_LEVEL, 45);
    pItem->SetBstAttr(bestion::ATTR_LIFE, 100);
    pItem->SetGrade(2000);  // two stars, too few for the bridge
    CPet* pPet = new CPet;
    pPet->SetID(2000007501u);
    pPet->SetItemId(7501);
    g_objHero.AddPetRole(pPet, 0);
    kit.Command(1226, 0);
    kit.RunFrames(1);
    // The held item is written directly instead of being picked up. Its key is the creature's item
    // id, 7501, and the holding flag makes the click on the slot a drop.
    kit.Shell().Dlg().GetHeld().dwGridCode = 63;
    kit.Shell().Dlg().GetHeld().dwKey = 7501;
    g_bHoldingIcon = 1;
    kit.ClickCtrl(GetDlgBestionObjectTip(), CDlgBestionObjectTip::IDC_SLOT);
    kit.RunFrames(2);
    testkit::PacketWriter w(2036);
    w.U8(78).U8(4).Zeros(2).U32(1).U32(1).U32(0).U32(37);
    kit.Receive(w.Build());
    kit.RunFrames(2);
    return &GetDlgBestionObjectTip();
}

GALLERY_ROW(CDlgContentConfirm, "a screenshot taken: the screenshot manager asks (command 5001)") {
    kit.AtEnd([] { GetDlgContentConfirm().ShowWindow(SW_HIDE); });
    kit.Command(5001, 0);
    kit.RunFrames(2);
    return &GetDlgContentConfirm();
}
