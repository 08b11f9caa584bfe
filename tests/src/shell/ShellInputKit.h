// The main window on the hero's free map, as the mouse handlers see it: a
// window of its own, the current map sized 64 x 64 with the hero at (10, 10),
// the game state, and the sounds played.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "base/MyData.h"
#include "base/PostCmd.h"
#include "chat/ChatClick.h"
#include "chat/ChatMsgManager.h"
#include "items/MultiInfoManager.h"
#include "map/3DMapEffect.h"
#include "map/InteractiveLayer.h"
#include "platform/data/RoleData.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/Messages.h"
#include "shell/MyShellDlg.h"
#include "role/GamePlayerSet.h"
#include "role/Player.h"
#include "social/LeaveMsgManager.h"
#include "social/RelationRequestHelper.h"
#include "tests/src/hero/HeroTestKit.h"
#include "ui/chat/DlgChatBar.h"

namespace shellinput {

constexpr UINT kShift = 4;
constexpr UINT kCtrl = 8;

class ShellInputTest : public herokit::HeroTest {
protected:
    void SetUp() override {
        HeroTest::SetUp();
        m_folder.Write("data/text/click.txt",
                       "161339\tno running here\n310024\trun locked\n130006\tcontinue\n");
        m_folder.Write("data/roledata/sound.tsv", "Sound\tFile\n10001\tsound/click.wav\n");
        platform::data::ReloadDataLibraries();
        CGameMap* pMap = GetGameMap();
        pMap->SetMapSize(64, 64);
        pMap->SetFlag(0, 0);
        g_objHero.SetLayer(pMap->GetInteractiveLayer());
        g_objHero.CRole::SetCellPos(10, 10);
        g_nStatus = _STATUS_NORMAL;
        platform::data::SetSoundPlayer([this](const platform::data::CSoundRequest& r) { m_sounds.push_back(r.file); });
        RECT rc{0, 0, 1024, 768};
        ASSERT_TRUE(m_dlg.CreateEx(0, "AfxWnd", "shell", WS_POPUP, rc, nullptr, 0));
        GetChatClickState() = CChatClickState{};
        GetChatMsgManager().SetHoveredLink(nullptr);
        GetDlgChatBar().Reset();
        GetLeaveMsgManager()->Clear();
        g_bHoldingIcon = 0;
    }
    void TearDown() override {
        platform::data::SetSoundPlayer(nullptr);
        GetGameMap()->DelAllMapEffects();
        g_objHero.m_bRunLock = FALSE;
        g_objHero.m_bWalkLock = FALSE;
        g_objHero.m_bThrowStatus = FALSE;
        g_objHero.m_vecClickRequest.clear();
        g_objHero.ClearPackages();
        GetRelationRequestHelper()->GetCache() = CNoBotherCache{};
        GetGameMap()->GetPlayerSet()->DelAllPlayer(0);
        GetLeaveMsgManager()->Clear();
        m_dlg.DestroyWindow();
        g_nStatus = _STATUS_NONE;
        HeroTest::TearDown();
    }

    // Presses at the screen point of a cell.
    void PressCell(int nCellX, int nCellY, UINT nFlags = 0) {
        int nX = 0, nY = 0;
        GetGameMap()->Cell2Screen(nCellX, nCellY, &nX, &nY);
        m_dlg.OnLButtonDown(nFlags, CPoint(nX, nY));
    }
    int CountMarks() {
        CInteractiveLayer* pLayer = GetGameMap()->GetInteractiveLayer();
        int n = 0;
        for (int i = 0; i < pLayer->GetObjAmount(); ++i) {
            auto* pEffect = dynamic_cast<C3DMapEffect*>(pLayer->GetObjByIndex(i));
            if (pEffect && std::string(pEffect->GetName()) == "mouse") ++n;
        }
        return n;
    }

    // The confirm-box requests (message 1128) posted and not yet delivered,
    // taken off the queue with their trees. Message boxes (plain requests
    // without an OK command or listener, as ShowMsgBox posts) are kept apart: TakeMsgBox answers the text of
    // the last one.
    struct ConfirmRequest {
        DWORD dwKind;
        std::string strText;
        int nOkCmd;
        int nTarget;
    };
    std::vector<ConfirmRequest> TakeConfirms() {
        DrainConfirms();
        std::vector<ConfirmRequest> out;
        out.swap(m_vecConfirm);
        return out;
    }
    std::string TakeMsgBox() {
        DrainConfirms();
        std::string out;
        out.swap(m_strMsgBox);
        return out;
    }

    // The role requests sent since the last look, as (type, action, role id):
    // talk and map-role removal (2031), interaction (1022), team (1023),
    // combat (1030), trade (1056), family (2051) and player record (2200).
    using RoleRequest = std::tuple<int, int, OBJID>;
    std::vector<RoleRequest> SentRoleRequests() {
        struct Layout {
            int nType, nActionAt, nActionSize, nIdAt;
        };
        static const Layout kLayouts[] = {{2031, 12, 2, 4}, {1022, 20, 2, 12}, {1023, 4, 2, 8}, {1030, 12, 2, 8},
                                          {1056, 8, 2, 4},  {2051, 4, 2, 8},   {2200, 4, 1, 12}};
        std::vector<RoleRequest> out;
        for (const std::string& p : SentPackets()) {
            testkit::PacketReader r(p);
            for (const Layout& l : kLayouts) {
                if (r.Type() != l.nType) continue;
                r.Seek(l.nActionAt);
                const int nAction = l.nActionSize == 1 ? r.U8() : r.U16();
                r.Seek(l.nIdAt);
                out.emplace_back(l.nType, nAction, r.U32());
            }
        }
        m_received.clear();
        return out;
    }
    // True when no role request was sent or recorded by the hero since the last look.
    bool NoRoleRequest() { return SentRoleRequests().empty() && g_objHero.m_vecClickRequest.empty(); }

    CMyShellDlg m_dlg;
    std::vector<ConfirmRequest> m_vecConfirm;
    std::string m_strMsgBox;

private:
    void DrainConfirms() {
        MSG msg{};
        while (PeekMessageA(&msg, nullptr, WM_MY_CONFIRM, WM_MY_CONFIRM, PM_REMOVE)) {
            CMultiInfoManager* pManager = GetMultiInfoManager();
            CMyData* pData = pManager->GetMyData(static_cast<DWORD>(msg.lParam));
            if (!pData) continue;
            const std::string strText = (*pData)["strTextCFM"].GetString().c_str();
            const bool bMsgBox = msg.wParam == 100001 && !pData->GetChildren().count(CMyString("PostCmdOkIdCFM")) &&
                                 !pData->GetChildren().count(CMyString("EventIdOkCFM"));
            if (bMsgBox) {
                m_strMsgBox = strText;
            } else {
                m_vecConfirm.push_back(ConfirmRequest{static_cast<DWORD>(msg.wParam), strText,
                                                      (*pData)["PostCmdOkIdCFM"].GetInt(),
                                                      (*pData)["targetIDCFM"].GetInt()});
            }
            pManager->DelMyData(static_cast<DWORD>(msg.lParam));
        }
    }

protected:
    std::vector<std::string> m_sounds;
};

}  // namespace shellinput
