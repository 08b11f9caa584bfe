// The sample client with the game started and the system menu reached from
// the main bar's setup button: its pages, the commands the main window got
// and the string actions sent.
#pragma once

#include <string>
#include <vector>

#include "hero/Hero.h"
#include "hero/KeyedDataMgr.h"
#include "tests/src/ui/main/MainPanelFixture.h"
#include "ui/character/DlgSystemMenu.h"

extern int g_nShadowMode;

namespace testkit {

constexpr int kSetupButton = 1008;

class SystemMenuFixture : public MainPanelFixture {
protected:
    explicit SystemMenuFixture(const std::string& texts = "",
                               const std::vector<std::pair<std::string, std::string>>& files = {})
        : MainPanelFixture(texts, files) {}
    ~SystemMenuFixture() override {
        g_objHero.m_nAccountLock = 0;
        GetKeyedDataMgr()->ClearRoles();
        g_nShadowMode = 2;
    }
    CDlgSystemMenu& Menu() { return M().m_dlgSystemMenu; }
    CDlgSetupGraph& Graph() { return Menu().m_dlgSetupGraph; }
    void Open() {
        if (!Menu().IsWindowVisible()) kit.ClickCtrl(Panel(), kSetupButton);
        ASSERT_TRUE(Menu().IsWindowVisible());
        Commands();
    }
    // The tabs that are checked, by page.
    std::vector<int> CheckedTabs() {
        std::vector<int> out;
        for (int i = 0; i < CDlgSystemMenu::PAGE_COUNT; ++i)
            if (Menu().m_chkTab[i].GetCheckValue()) out.push_back(i);
        return out;
    }
    std::vector<CKvDialog*> Pages() {
        return {&Menu().m_dlgSetupGraph, &Menu().m_dlgSetupSound, &Menu().m_dlgSetupHotkey, &Menu().m_dlgSetupChat,
                &Menu().m_dlgSetupAttach};
    }
    std::vector<int> ShownPages() {
        std::vector<int> out;
        for (size_t i = 0; i < Pages().size(); ++i)
            if (Pages()[i]->IsWindowVisible()) out.push_back(static_cast<int>(i));
        return out;
    }
    bool Posted(const std::vector<std::pair<DWORD, DWORD>>& commands, DWORD dwCmd, DWORD dwData) {
        for (const auto& c : commands)
            if (c.first == dwCmd && c.second == dwData) return true;
        return false;
    }
    // The string actions 427 sent: their data words.
    std::vector<DWORD> LookActions() {
        std::vector<DWORD> out;
        for (const std::string& p : Sent().OfType(1015)) {
            testkit::PacketReader r(p);
            r.Seek(4);
            const DWORD dwData = r.U32();
            if (r.U16() == 427) out.push_back(dwData);
        }
        return out;
    }
};

}  // namespace testkit
