// The road's creature: the main bar's creature button opens the creature
// window, the call-out button of its first row calls the creature out (the
// hero's creature limit, from its hero data, leaves room), then the window
// is closed with Esc.
#include <memory>
#include <string>
#include <vector>

#include "demo/DemoSteps.h"
#include "hero/Hero.h"
#include "ui/creatures/DlgBestionMain.h"
#include "ui/main/DlgMain.h"

namespace demo {
namespace {

constexpr int kBtnCreatures = 1009;

CJxBaseWindow& CreatureMainBar() { return GetDlgMain(); }
CJxBaseWindow& CreatureWindow() { return GetDlgBestionMain(); }

}  // namespace

void AddCreatureSteps(std::vector<RoadStep>& steps) {
    steps.push_back({"the creature button", ClickCtrl(CreatureMainBar, kBtnCreatures), false});
    steps.push_back({"the creature window", [] { return GetDlgBestionMain().IsWindowVisible(); }, false});
    auto pidItem = std::make_shared<DWORD>(0);
    auto pLineBefore = std::make_shared<ChatMark>();
    auto callOut = ClickCtrl(CreatureWindow, CDlgBestionMain::s_idCallOut[0]);
    steps.push_back({"the call-out button", [pidItem, pLineBefore, callOut] {
                         *pidItem = GetDlgBestionMain().Head(0).GetIconData();  // the row's creature item
                         *pLineBefore = NewestRefusal();
                         return callOut();
                     },
                     false});
    // Out, or refused with a line: then nothing came out.
    steps.push_back({"the creature out", [pidItem, pLineBefore] {
                         if (*pidItem != 0 && g_objHero.GetPetByItemId(*pidItem)) return true;
                         const ChatMark line = NewestRefusal();
                         if (!line.IsAfter(*pLineBefore)) return false;
                         Say("refused: %s", line.strText);
                         return true;
                     },
                     true});
    steps.push_back({"the creature seen", WaitFrames(kShowFrames), false});
    steps.push_back({"the creature saved", [pidItem] {
                         if (g_objHero.GetPetByItemId(*pidItem))
                             Say("creature called out: %s", GetDlgBestionMain().NameText(0).GetWindowTextString());
                         Shoot("creature.png");
                         return true;
                     },
                     false});
    auto esc = PressEsc();
    steps.push_back({"the creature window closed", [esc] {
                         return !GetDlgBestionMain().IsWindowVisible() ||
                                (esc() && !GetDlgBestionMain().IsWindowVisible());
                     },
                     false});
}

}  // namespace demo
