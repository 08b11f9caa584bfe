// What each command kind of a script sequence does when it is played or
// skipped: the part that needs no role, then the part on the resolved role.
#include <cstdio>

#include "role/GamePlayerSet.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/data/GameDataSet.h"
#include "effects/ScreenPictureList.h"
#include "effects/AttribTipManager.h"
#include "base/FunctionHideMgr.h"
#include "base/MyData.h"
#include "base/PostCmd.h"
#include "base/SharedHelpers.h"
#include "hero/Hero.h"
#include "map/GameMap.h"
#include "platform/core/Clock.h"
#include "platform/data/ClientData.h"
#include "platform/data/RoleData.h"
#include "role/CommandInfo.h"
#include "role/Player.h"
#include "role/ScreenEffectManager.h"
#include "scripts/ScriptSayHelloMgr.h"
#include "scripts/ScriptSequence.h"
#include "scripts/ScriptStream.h"
#include "views/CameraController.h"

namespace {

// Turns one recorded command into calls on the stream, map, camera, interface or role. Two
// switches over the same kind number share the work: RunRoleFree comes first and may end the
// command, and RunRolePart then acts on the role. Kind 67 alone has a case in both, releasing the
// camera in the first and following a role in the second. In skip mode passing things such as tips
// and speech are left out, while lasting ones such as looks, names and scale still apply. Kinds
// that carry several values to the interface pack them into a CMyData under numbered keys.
void SetKey(CMyData& data, int nIndex, int nValue) {
    char szKey[64];
    std::snprintf(szKey, sizeof szKey, "%d_MY_DATA_INT_INDEX", nIndex);
    data[szKey].SetInt(nValue);
}

// Text and numbers share one key space, so an index can hold only one of them within a message:
// index 8 becomes "8_MY_DATA_INT_INDEX" in either overload. A null text is stored as an empty one.
void SetKey(CMyData& data, int nIndex, const char* pszText) {
    char szKey[64];
    std::snprintf(szKey, sizeof szKey, "%d_MY_DATA_INT_INDEX", nIndex);
    data[szKey].SetString(pszText ? pszText : "");
}

// A role command built fresh: every field zero, then the kind and target.
CommandInfo RoleCommand(int iType, int nMode, int nX, int nY) {
    // Only the mode and target are filled in here; callers add nParam, nData and the rest
    // afterwards, and what they leave alone keeps the value MakeCommand gave it.
    CommandInfo cmd = MakeCommand(iType);
    cmd.usPosMode = static_cast<SHORT>(nMode);
    cmd.posTarget = CMyPos{nX, nY};
    return cmd;
}

void Give(CPlayer* pRole, const CommandInfo& cmd) { pRole->SetCommand(&cmd, 1); }

// The view variables of the look and part kinds.
int LookVariable(int nKind) {
    // The part numbers follow no order that could be computed from the kind: 55 gives 6 but 56
    // gives 5. Kind 54 is absent because ApplyArmor handles it. A new look kind needs an entry
    // here as well as in the case list of RunRolePart, or it would reach SetViewPart as -1.
    switch (nKind) {
    case 33: return 0;
    case 52: return 1;
    case 53: return 24;
    case 55: return 6;
    case 56: return 5;
    case 57: return 35;
    case 58: return 45;
    case 59: return 7;
    case 60: return 60;
    case 61: return 41;
    default: return -1;
    }
}

// Looks the suit up in a table and sets each part the record names. With a record found, parts 41
// and 45 are overwritten too, the same ones that kinds 61 and 58 set, so those commands must come
// after the armour to keep their effect.
void ApplyArmor(CPlayer* pRole, int nSuit) {
    if (!pRole->m_pIRoleView) return;
    DWORD idSuit = static_cast<DWORD>(nSuit);
    // A short suit number is completed with the role's body kind: suit 1350 on body kind 2 becomes
    // 2001350. A number of 1000000 or more is taken as complete already.
    if (idSuit < 1000000) idSuit += 1000000u * pRole->m_usBodyKind;
    IClientDataMgr* pData = QueryClientDataMgr();
    const platform::data::CGarmentInfo* pInfo = pData ? pData->GetTable40()->Find(idSuit) : nullptr;
    // Without a record the number goes to part 3 just as the script gave it, without the body
    // prefix, and the other parts stay as they were.
    if (!pInfo) {
        pRole->SetViewPart(3, nSuit);
        return;
    }
    // The remainder drops the body prefix again, so a garment 2001350 is set as 1350. The other
    // ids are passed on whole.
    pRole->SetViewPart(3, static_cast<int>(pInfo->idGarment % 1000000));
    pRole->SetViewPart(4, static_cast<int>(pInfo->idHead));
    pRole->SetViewPart(41, static_cast<int>(pInfo->idPart2));
    pRole->SetViewPart(42, static_cast<int>(pInfo->idPart3));
    pRole->SetViewPart(45, static_cast<int>(pInfo->idPart4));
}

// A tip placed in percent of the screen from its centre; colour 0 is red.
void ShowScriptTip(const ScriptCmd& cmd) {
    // The width and height are held in 64 bits so that multiplying by the percentage cannot
    // overflow an int. On an 800 pixel wide screen, -25 gives -200 + 400 = 200, and 0 is the
    // centre.
    const long long W = CMyBitmap::GetScreenWidth(), H = CMyBitmap::GetScreenHeight();
    const int x = static_cast<int>(W * cmd.nPosX / 100 + W / 2);
    const int y = static_cast<int>(H * cmd.nPosY / 100 + H / 2);
    const DWORD dwColor = cmd.nValue1 ? static_cast<DWORD>(cmd.nValue1) : 0xFF0000;
    IGameDataSet* pData = GameDataSetQuery();
    const char* pszText = pData ? pData->GetStr(static_cast<DWORD>(cmd.nValue2)) : nullptr;
    // Converting a float that does not fit an unsigned is undefined, so zero, negative,
    // not-a-number and values from 4e9 upwards all become 0 first.
    const unsigned uMs = cmd.fValue > 0 && cmd.fValue < 4e9f ? static_cast<unsigned>(cmd.fValue) : 0;
    if (pszText) GetAttribTipManager()->AddTip(pszText, dwColor, 0, x, y, uMs);
}

}  // namespace

// Kinds 0, 1, 45, 46 and 74 end here with FALSE. The rest, unknown kinds included, return TRUE and
// go on to the role part, where most of them have no case.
BOOL CScriptSequence::RunRoleFree(ScriptCmd& cmd, int bSkip, CPlayer* pRole, bool bHeroOwner) {
    CGameMap* pMap = GetGameMap();
    CCameraController* pCamera = GetCameraController();
    switch (cmd.nKind) {
    case 0:
        // Role numbers below 2 are never added from here, and a number the stream already knows is
        // left alone, so a repeated command does not add the role twice.
        if (cmd.nValue1 >= 2 && !m_pStream->GetRole(cmd.nValue1)) {
            CellPos start{cmd.nPosX, cmd.nPosY};
            // With a resolved role the recorded position is an offset from that role's cell: a
            // role at 100,200 and an offset of 3,-2 give 103,198. Without one it is used as an
            // absolute cell.
            if (pRole) {
                CMyPos cell{0, 0};
                pRole->GetPos(&cell);
                start.x += cell.x;
                start.y += cell.y;
            }
            m_pStream->AddRole(cmd.nValue1, cmd.nValue2, start, cmd.nValue3, cmd.nValue4);
        }
        return FALSE;
    case 1:
        m_pStream->DelRole(cmd.nRole);
        return FALSE;
    case 43:
        GetScreenEffectManager()->AddEffect(CMyPos{cmd.nPosX, cmd.nPosY}, cmd.strText, TRUE);
        break;
    case 44:
        GetScreenEffectManager()->DelEffect(cmd.strText);
        break;
    case 45:
        pMap->AddMapEffect(CMyPos{cmd.nPosX, cmd.nPosY}, cmd.strText, TRUE, FALSE, 0);
        return FALSE;
    case 46: {
        CMyPos pos{cmd.nPosX, cmd.nPosY};
        // The recorded point is converted to background coordinates before the removal, whereas
        // kind 45 hands it to the map as recorded.
        pMap->World2Bg(pos.x, pos.y, &pos.x, &pos.y);
        pMap->DelMapEffect(cmd.strText, &pos);
        return FALSE;
    }
    case 65:
        pCamera->Reset();
        break;
    case 66: {
        CMyPos cell{cmd.nPosX, cmd.nPosY};
        // With the flag set, the position is relative to the cell at the middle of the screen,
        // found by adding half a screen to the view position. If that cell is 50,60, a recorded
        // 5,-3 moves the camera to 55,57.
        if (cmd.nFlag) {
            CMyPos view{0, 0};
            pMap->GetViewPos(&view);
            int cx = 0, cy = 0;
            pMap->World2Cell(view.x + CCameraController::kHalfScreenX, view.y + CCameraController::kHalfScreenY,
                             &cx, &cy);
            cell.x += cx;
            cell.y += cy;
        }
        pCamera->MoveTo(cell, cmd.nValue1);
        // Marks that this stream has taken hold of the camera. Kinds 71, 72 and the follow half of
        // 67 set it too, and neither the reset of kind 65 nor the release in kind 67 clears it.
        m_pStream->m_bUseCamera = TRUE;
        break;
    }
    case 67:
        // The release half of kind 67, kept here because it needs no role. Following one is done
        // in RunRolePart.
        if (!cmd.nFlag) pCamera->SetMode(0);
        break;
    case 71:
        pCamera->Shake(cmd.nValue1, static_cast<DWORD>(cmd.nValue5), cmd.nValue2, cmd.usMode);
        m_pStream->m_bUseCamera = TRUE;
        break;
    case 72:
        pCamera->Zoom(cmd.nValue1, cmd.fValue, cmd.usMode);
        m_pStream->m_bUseCamera = TRUE;
        break;
    case 74:
        if (IRoleData* pData = RoleDataQuery()) pData->PlaySoundEx(cmd.strText, cmd.nValue1, cmd.nValue2);
        return FALSE;
    case 81:
        PostCmd(cmd.nFlag ? 4005 : 4006, 0);
        break;
    case 86: {
        CMyData data;
        SetKey(data, 0, static_cast<const char*>(cmd.strText));
        SetKey(data, 1, cmd.nPosX);
        SetKey(data, 2, cmd.nPosY);
        SetKey(data, 3, cmd.nValue3);
        SetKey(data, 4, cmd.nValue4);
        PostCmdData(4032, data);
        break;
    }
    case 87: {
        CMyData data;
        // Indexes 6 and 7 carry the position here as in kind 90. Index 8 is not filled, since
        // kinds 89 and 90 use it for text. Whoever reads the message relies on these numbers.
        SetKey(data, 5, cmd.nValue2);
        SetKey(data, 6, cmd.nPosX);
        SetKey(data, 7, cmd.nPosY);
        SetKey(data, 9, cmd.nFlag);
        PostCmdData(4033, data);
        break;
    }
    case 88: {
        // Values 0 to 2 pass unchanged, 3 becomes 4, and anything else, such as -1 or 7, falls
        // back to 0.
        const int nMode = cmd.nValue2 >= 0 && cmd.nValue2 <= 2 ? cmd.nValue2 : cmd.nValue2 == 3 ? 4 : 0;
        GetFunctionHideMgr()->SetHidePlayerMode(nMode);
        break;
    }
    case 89:
        // When the stream reports its steps, there is neither a pause nor a message and playback
        // simply goes on. Otherwise the pause comes before the message, so the stream is already
        // halted when the request goes out.
        if (!m_pStream->m_bReportSteps) {
            m_pStream->SetPaused(TRUE);
            CMyData data;
            SetKey(data, 5, 1001);
            SetKey(data, 8, static_cast<const char*>(cmd.strText));
            PostCmdData(4034, data);
        }
        break;
    case 91:
        PostCmd(4040, static_cast<DWORD>(cmd.nFlag));
        break;
    case 82:
        if (bHeroOwner) PostCmd1129(static_cast<DWORD>(cmd.nValue1));
        break;
    case 93:
        PreloadAniGroup(cmd.strText);
        break;
    case 77:
        if (!bSkip) ShowScriptTip(cmd);
        break;
    case 83:
        if (cmd.nFlag)
            GetScreenPictureList()->Add(cmd.strText, cmd.nPosX, cmd.nPosY, cmd.nValue2, cmd.nValue1);
        else
            GetScreenPictureList()->Remove(cmd.strText);
        break;
    case 92:
        pMap->ShowMapObj(cmd.nValue2, cmd.nFlag);
        break;
    case 76:
        if (!bSkip) GetScriptSayHelloMgr()->Add(cmd.strText, CMyPos{cmd.nPosX, cmd.nPosY}, static_cast<DWORD>(cmd.nValue1));
        break;
    default:
        break;
    }
    (void)bSkip;
    return TRUE;
}

void CScriptSequence::RunRolePart(ScriptCmd& cmd, int bSkip, CPlayer* pRole, bool bScriptRole, bool bHeroOwner) {
    // A steered role gets real movement commands from the script. The two flags are not
    // interchangeable, though: when a movement is skipped, only a script role is moved.
    const bool bSteered = bScriptRole || bHeroOwner;
    const CellPos pos{cmd.nPosX, cmd.nPosY};
    switch (cmd.nKind) {
    case 2:
        // Brings the value into the eight directions, so 11 becomes 3.
        pRole->SetDir(cmd.nValue6 % 8);
        break;
    case 3:
        Give(pRole, MakeCommand(_COMMAND_STAND));
        break;
    case 4:
    case 5:
    case 6:
        if (bSkip) {
            if (bScriptRole) PlaceRole(pRole, cmd.nKind == 6 ? 1 : cmd.usMode, pos);
        } else if (bSteered) {
            // Kinds 4 and 5 become role commands 4 and 3, in that crossed order, and kind 6
            // becomes command 5, stamped with the current clock in nParam.
            if (cmd.nKind == 6) {
                CommandInfo jump = RoleCommand(5, 1, pos.x, pos.y);
                jump.nData = -1;
                jump.nParam = static_cast<int>(timeGetTime());
                jump.nParam2 = 0;
                Give(pRole, jump);
            } else {
                Give(pRole, RoleCommand(cmd.nKind == 4 ? 4 : 3, cmd.usMode, pos.x, pos.y));
            }
        } else {
            SetArrivalMark(pRole, cmd.usMode, pos);
        }
        break;
    case 12:
        if (!bSkip) {
            CommandInfo action = RoleCommand(_COMMAND_ACTION, 1, pos.x, pos.y);
            action.nParam = cmd.nValue1;
            action.nData = cmd.nValue2;
            action.nDir = cmd.nValue6;
            action.nIncX = cmd.nValue3;
            action.nIncY = cmd.nValue4;
            Give(pRole, action);
        }
        break;
    case 13:
        // A skipped cycle is still given when its flag is set and its duration is zero, as no time
        // limit would have ended it. With a duration of 3000 it is left out.
        if (!bSkip || (cmd.nFlag && cmd.nValue5 == 0)) {
            CommandInfo cyc = MakeCommand(40);
            cyc.nParam = cmd.nValue1;
            cyc.nData = cmd.nValue2;
            cyc.nParam2 = cmd.nFlag;
            cyc.nDuration = cmd.nValue5;
            Give(pRole, cyc);
        }
        break;
    case 18:
        if (bSkip) {
            if (bScriptRole) PlaceRole(pRole, cmd.usMode, pos);
        } else {
            // Unlike the walk, run and jump above, this is given to any resolved role, steered or
            // not.
            CommandInfo glide = RoleCommand(41, cmd.usMode, pos.x, pos.y);
            glide.nParam = cmd.nValue1;
            glide.nData = cmd.nValue2;
            glide.nIncX = cmd.nValue3;
            glide.nIncY = cmd.nValue4;
            Give(pRole, glide);
        }
        break;
    case 20: {
        CommandInfo move = RoleCommand(42, cmd.usMode, pos.x, pos.y);
        move.nParam2 = cmd.nFlag;
        Give(pRole, move);
        // The command is given in both modes. When skipping, SyncPos has to follow it, because it
        // acts on the movement just set.
        if (bSkip) pRole->SyncPos(0);
        break;
    }
    case 22:
        // The static action with the packed value and its time.
        if (!bSkip) {
            CommandInfo still = MakeCommand(_COMMAND_TIMEDFRAMES);
            still.nData = cmd.nValue2;
            still.nParam = cmd.nValue1;  // high part x 10000 + low part
            still.nDuration = cmd.nValue5;
            Give(pRole, still);
        }
        break;
    case 33: case 52: case 53: case 55: case 56: case 57: case 58: case 59: case 60: case 61:
        pRole->SetViewPart(LookVariable(cmd.nKind), cmd.nValue2);
        break;
    case 34:
        // Stored as a point in time, not a length: 1500 at clock 50000 gives 51500. Skipping
        // leaves the role's earlier value untouched.
        if (!bSkip) pRole->m_dwScriptDelayTime = timeGetTime() + static_cast<DWORD>(cmd.nValue1);
        break;
    case 35:
        pRole->SetScaleTarget(cmd.nValue2, cmd.nValue1);
        break;
    case 36:
        pRole->Transform(cmd.nValue1);
        break;
    case 39:
        pRole->SetARGB(static_cast<DWORD>(cmd.nValue1));
        break;
    case 40:
    case 41:
        // Skipping still starts the fade but with a time of 0 instead of the recorded one, so the
        // change of visibility is not lost.
        pRole->StartFade(cmd.nKind == 40 ? 255 : 0, bSkip ? 0 : static_cast<DWORD>(cmd.nValue1));
        break;
    case 42:
        pRole->m_Info.bFading = FALSE;
        break;
    case 47:
        pRole->AddPartEffect(cmd.nValue2, cmd.strText);
        break;
    case 48:
        pRole->DelPartEffect(cmd.nValue2, cmd.strText);
        break;
    case 49:
        pRole->ShowRoleEffectAt(cmd.strText, CMyPos{cmd.nValue3, cmd.nValue4}, TRUE);
        break;
    case 50:
        pRole->DelRoleEffect(cmd.strText);
        break;
    case 54:
        ApplyArmor(pRole, cmd.nValue2);
        break;
    case 73:
        pRole->SetActionReplace(cmd.nFlag, cmd.nValue1, cmd.nValue2);
        break;
    case 75:
        if (!bSkip) pRole->SetSpeechText(cmd.strText, static_cast<DWORD>(cmd.nValue1), 1.0f);
        break;
    case 79:
        pRole->SetShadow(cmd.nFlag);
        break;
    case 80:
        pRole->SetName(cmd.strText);
        break;
    case 84:
        pRole->StartTint(static_cast<DWORD>(cmd.nValue1), static_cast<DWORD>(cmd.nValue0));
        break;
    case 85:
        pRole->m_Info.bTinting = FALSE;
        break;
    case 67:
        // The offset is set before following starts, and the camera keeps the role's id rather
        // than this pointer.
        if (cmd.nFlag) {
            CCameraController* pCamera = GetCameraController();
            pCamera->SetFollowOffset(CMyPos{cmd.nPosX, cmd.nPosY});
            pCamera->FollowRole(pRole->GetID());
            m_pStream->m_bUseCamera = TRUE;
        }
        break;
    case 21:
        // The follower is tied to the stream's owner, looked up afresh by id each time. If the
        // owner or the map is not there, the command does nothing. The flag chooses between adding
        // and removing.
        if (bScriptRole) {
            CGameMap* pMap = GetGameMap();
            CPlayer* pOwner = pMap && pMap->GetPlayerSet() ? pMap->GetPlayerSet()->GetPlayer(m_pStream->m_idOwner, TRUE)
                                                           : nullptr;
            if (pOwner && cmd.nFlag)
                pOwner->AddFollower(pRole->GetID(), cmd.usMode, cmd.nValue1, cmd.nValue2);
            else if (pOwner)
                pOwner->DelFollower(pRole->GetID());
        }
        break;
    case 90: {
        CMyData data;
        // With the flag set the face comes from the command, otherwise from the role's own look. A
        // resolved role is needed in both cases, because this kind is handled only here.
        SetKey(data, 10, cmd.nFlag ? cmd.nValue1 : static_cast<int>(pRole->GetLookFace()));
        SetKey(data, 6, cmd.nPosX);
        SetKey(data, 7, cmd.nPosY);
        SetKey(data, 8, static_cast<const char*>(cmd.strText));
        SetKey(data, 11, cmd.nValue0);
        PostCmdData(4035, data);
        break;
    }
    default:
        break;
    }
}
