// The bestion main window's test fixture: bestions put into the hero's
// package, their roles at home or called out, the window opened by the main
// panel's bestion button, and what it sent or said.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/GameTextFormat.h"
#include "creatures/CounsellorManager.h"
#include "creatures/Pet.h"
#include "hero/Hero.h"
#include "hero/KeyedDataMgr.h"
#include "items/Item.h"
#include "platform/data/DataLibraries.h"
#include "tests/src/ui/trade/GoodsTestKit.h"
#include "tests/support/BestionRoles.h"
#include "tests/support/ChatLines.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/HeroPackages.h"
#include "ui/creatures/CreatureDialogs.h"
#include "ui/creatures/DlgBestionMain.h"
#include "ui/main/DlgMain.h"

namespace bestion_main_test {

constexpr int kBestions = 1;
constexpr DWORD kType = 10700010;

struct Bestion {
    DWORD id;
    unsigned stars = 0;
    unsigned identity = 0;
    unsigned level = 1;
    unsigned intimacy = 100;
    DWORD type = kType;
};

class BestionMain : public ::testing::Test {
protected:
    void SetUp() override {
        Main().ShowWindow(SW_HIDE);
        g_objHero.SetLevel(30);
        m_nLimit = g_objHero.GetPetLimit();
        g_objHero.SetUserAttrib(39, 2);
        g_objChatMsgManager.ClearLines(1);
    }
    void TearDown() override {
        Main().ShowWindow(SW_HIDE);
        m_roles.Release();
        g_objHero.m_vecActivePet.clear();
        g_objHero.m_vecAttachedPet.clear();
        g_objHero.SetUserAttrib(39, m_nLimit);
        g_objHero.SetLevel(m_nHeroLevel);
        g_objHero.m_nAccountLock = 0;
        if (CItemPackage* pPackage = g_objHero.GetPackage(kBestions)) pPackage->Clear(TRUE);
        g_objChatMsgManager.ClearLines(1);
    }
    static CDlgBestionMain& Main() { return GetDlgBestionMain(); }
    static CItem* Give(const Bestion& b) {
        return testkit::PutBestion(b.id, b.type, "Bestion", kBestions,
                                   {{6, 500}, {7, 1000}, {8, b.intimacy}, {10, b.level}, {23, b.identity}, {25, b.stars}});
    }
    // Bestions 101, 102 ... in the window's order (each a level below the last).
    static void GiveMany(int nAmount) {
        for (int i = 0; i < nAmount; ++i) Give({static_cast<DWORD>(101 + i), 0, 0, static_cast<unsigned>(90 - i)});
    }
    // The bestion button of the main panel opens the window.
    // The game start's introduction offer is declined first: it would stand
    // over the window and take its hover.
    void Open() {
        kit.DeclineStartOffer();
        if (!Main().IsWindowVisible()) GetDlgMain().OnBtnPet();
        kit.RunFrames(1);
    }
    std::vector<DWORD> ShownHeads() {
        std::vector<DWORD> ids;
        for (int n = 0; n < CDlgBestionMain::ROWS; ++n)
            if (Main().Head(n).IsWindowVisible()) ids.push_back(Main().Head(n).GetIconData());
        return ids;
    }
    std::vector<DWORD> PackageOrder() {
        std::vector<DWORD> ids;
        for (int i = 0; i < g_objHero.GetPackageAmount(kBestions); ++i) ids.push_back(g_objHero.GetPackageItem(i, kBestions)->GetID());
        return ids;
    }
    // The bestion's role among the hero's creatures, at home.
    CPet* Home(DWORD idItem) { return m_roles.Home(2000200000u + idItem, idItem); }
    // The bestion's role, called out by the hero.
    CPet* CallOut(DWORD idItem) { return m_roles.CallOut(2000200000u + idItem, idItem); }
    std::vector<goodskit::ItemRequest> Requests() { return goodskit::ItemRequests(kit.Sent(goodskit::kMsgItem)); }
    static bool Chat(DWORD idText) {
        for (const std::string& line : testkit::ChatLineTexts())
            if (line.find(GameText(idText)) != std::string::npos) return true;
        return false;
    }
    testkit::GalleryKit kit;
    testkit::BestionRoles m_roles;
    int m_nLimit = 0;
    const int m_nHeroLevel = g_objHero.GetLevel();
};

}  // namespace bestion_main_test
