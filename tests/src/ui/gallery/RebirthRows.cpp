// Gallery rows of the rebirth window.
#include "creatures/RebornBestionItem.h"
#include "hero/BestionRebornSelect.h"
#include "hero/Hero.h"
#include "shell/MyShellDlg.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/RebornCreatures.h"
#include "ui/creatures/CreatureDialogs.h"

namespace {

void ForgetRebornCreatures() {
    GetDlgBestionRebornMain().ShowWindow(SW_HIDE);
    GetBestionRebornSelect()->Reset();
    if (CItemPackage* pPackage = g_objHero.GetPackage(1)) pPackage->Clear(TRUE);
}

}  // namespace

GALLERY_ROW(CDlgBestionRebornMain, "the server's rebirth request, a main and two deputies put in") {
    g_objHero.SetLevel(50);
    testkit::RebornCreature main{951};
    main.nGrade = 4500;
    main.pszName = "Ember Fox";
    testkit::PutRebornCreature(main);
    for (DWORD id : {952u, 953u}) {
        testkit::RebornCreature deputy{id};
        deputy.dwA0 = 20 + id % 10 * 5;
        deputy.pszName = "Reed Fox";
        testkit::PutRebornCreature(deputy);
    }
    kit.AtEnd(ForgetRebornCreatures);
    kit.Command(1199, 0);
    CDlgBestionRebornMain& main_ = GetDlgBestionRebornMain();
    main_.SelectMain(951);
    main_.TryAddDeputy(0, 952);
    main_.TryAddDeputy(1, 953);
    kit.RunFrames(2);
    return &main_;
}
