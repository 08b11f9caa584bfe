// The castle and model placement preview: it follows the mouse, turns, checks
// the castle's limits and, when confirmed, is sent to the server.
#include <cstring>

#include "base/Assert.h"
#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "base/SharedHelpers.h"
#include "chat/ChatMsgManager.h"
#include "chat/NormalMsgBox.h"
#include "hero/Hero.h"
#include "map/GameMap.h"
#include "map/MapPlacement.h"
#include "messages/MsgNpcInfo.h"
#include "platform/core/Clock.h"
#include "platform/data/ClientData.h"
#include "platform/data/RoleData.h"
#include "role/GamePlayerSet.h"
#include "social/SocialManagers.h"

namespace {

// These three commands tell the windows that a preview has started, has ended, or must be
// refreshed.
constexpr DWORD kCmdPlaceStart = 1069;
constexpr DWORD kCmdPlaceEnd = 1070;
constexpr DWORD kCmdPlaceRefresh = 2201;
constexpr DWORD kPlaceRestrictText = 145570;
constexpr DWORD kPlaceLimitText = 145571;
constexpr DWORD kPlaceTipText = 145572;
constexpr DWORD kPlaceTipMs = 3000;
constexpr int kPreviewRoleKind = 17;
constexpr int kPlaceModelMode = 0;
constexpr int kPlaceCastleMode = 1;

// Null while there is no current map, so callers must test the result before using it.
CGamePlayerSet* PlaceSet() {
    CGameMap* pMap = GetGameMap();
    return pMap ? pMap->GetPlayerSet() : nullptr;
}

CPlayer* PreviewRole() {
    CGamePlayerSet* pSet = PlaceSet();
    return pSet ? pSet->GetPlayer(ID_PLACE_PREVIEW, FALSE) : nullptr;
}

// The role is looked up first, so calling this with no preview present does nothing.
void RemovePreviewRole() {
    if (CGamePlayerSet* pSet = PlaceSet(); pSet && pSet->GetPlayer(ID_PLACE_PREVIEW, FALSE))
        pSet->DelPlayer(ID_PLACE_PREVIEW, TRUE, FALSE);
}

// The map pointer is used without a test here, so a map must be loaded before a placement can ask
// for the mouse cell.
CMyPos MouseCell() {
    int mx = 0, my = 0;
    GetMousePos(&mx, &my);
    CMyPos cell{0, 0};
    GetGameMap()->Screen2Cell(mx, my, &cell.x, &cell.y);
    return cell;
}

// A new preview role with the fixed id, or null (logged).
CPlayer* NewPreviewRole(int nLine) {
    CPlayer* pRole = new CPlayer;
    if (!pRole) {
        LogAssert("pPlayer", nLine, MY_SOURCE_FILE);
        return nullptr;
    }
    // The fixed id is how later steps find the preview again; no member keeps a pointer to it.
    pRole->SetID(ID_PLACE_PREVIEW);
    pRole->SetName("");
    return pRole;
}

}  // namespace

// The code carries a direction in its last decimal digit and the type in the rest: 1234 is type
// 123, direction 4. With bByMap the map draws the preview as a terrain object; otherwise it is a
// role in the player set. Both forms share one id, so a leftover of either is removed before the
// new one is made.
void CHero::StartModelPlacement(DWORD dwCode, BOOL bByMap) {
    m_nPlaceMode = kPlaceModelMode;
    m_bPlaceByMap = bByMap;
    m_bPlaceIdle = 0;
    CGameMap* pMap = GetGameMap();
    RemovePreviewRole();
    pMap->RemoveTerrainObj(ID_PLACE_PREVIEW);
    if (!bByMap) {
        CPlayer* pRole = NewPreviewRole(__LINE__);
        if (!pRole) return;
        pRole->CreateRoleView(static_cast<int>(dwCode), 4);
        pRole->m_Info.nRoleKind = kPreviewRoleKind;
        IRoleData* pData = RoleDataQuery();
        const platform::data::CNpcTypeInfo* pInfo = pData ? pData->QueryInfo17(dwCode / 10) : nullptr;
        // Without type information the role is still placed, but it keeps its default direction
        // and gets no effect.
        if (!pInfo) {
            LogAssert("pInfo", __LINE__, MY_SOURCE_FILE);
        } else {
            pRole->SetDir(static_cast<int>(dwCode % 10));
            if (!pInfo->strEffect.empty()) pRole->m_objEffect.Add(pInfo->strEffect.c_str());
        }
        const CMyPos cell = MouseCell();
        // When the set does not take the role it is still owned here, so it is deleted, and the
        // start command is not posted.
        if (CGamePlayerSet* pSet = PlaceSet(); !pSet || !pSet->AddPlayer(pRole, cell.x, cell.y)) {
            delete pRole;
            return;
        }
        // Gives the role its world position at once instead of waiting for the next frame; it
        // relies on the mode and flags set at the top.
        FollowMouse();
    } else {
        const CMyPos cell = MouseCell();
        pMap->AddTerrainObj(dwCode / 10, static_cast<int>(dwCode % 10), ID_PLACE_PREVIEW, cell.x, cell.y);
    }
    PostCmd(kCmdPlaceStart, 0);
}

// Unlike the model preview, this one starts at the cell stored in the record, not under the mouse.
// The record's id and kind are kept, because CanPlace and ConfirmPlacement use them later to find
// the record and choose the message.
void CHero::StartCastlePlacement(const CastlePlacement* pRecord) {
    if (!pRecord) return;
    m_bPlaceIdle = 0;
    m_nPlaceMode = kPlaceCastleMode;
    m_idPlacement = pRecord->idRole;
    m_nPlaceKind = pRecord->nKind;
    CGameMap* pMap = GetGameMap();
    pMap->DelPlacedObj(ID_PLACE_PREVIEW);
    const DWORD dwCode = pRecord->idType;
    const int nFamily = static_cast<int>(dwCode / 10), nDir = static_cast<int>(dwCode % 10);
    // The building kind decides who shows the preview: kinds 0, 1 and 2 are objects of the map,
    // and the others are a role that the map also tracks as a placed object.
    switch (CCastleManager::GetBuildingKind(dwCode / 10)) {
    case 0:
        m_bPlaceByMap = 1;
        pMap->AddPlacedObj(nFamily, nDir, ID_PLACE_PREVIEW, pRecord->nPosX, pRecord->nPosY, PlaceObjInfo::KIND_LANDSCAPE);
        break;
    case 1:
        m_bPlaceByMap = 1;
        pMap->AddPlacedObj(nFamily, nDir, ID_PLACE_PREVIEW, pRecord->nPosX, pRecord->nPosY,
                           PlaceObjInfo::KIND_CASTLE_ITEM);
        break;
    case 2:
        m_bPlaceByMap = 1;
        // Here the undivided code goes in for both numbers, unlike the two cases above, which
        // split off the direction.
        pMap->AddPlacedObj(static_cast<int>(dwCode), static_cast<int>(dwCode), ID_PLACE_PREVIEW, pRecord->nPosX,
                           pRecord->nPosY, PlaceObjInfo::KIND_BUILDING1);
        break;
    default: {
        IClientDataMgr* pData = QueryClientDataMgr();
        // The look is found by the last three digits of the type: code 1234567 gives type 123456,
        // key 456 and direction 7.
        const DWORD dwKey = dwCode / 10 % 1000;
        const platform::data::CBuildingLookInfo* pType =
            pData && pData->GetTable21() ? pData->GetTable21()->Find(dwKey) : nullptr;
        if (!pType) break;
        CPlayer* pRole = NewPreviewRole(__LINE__);
        if (!pRole) break;
        pRole->SetName(pType->strName.c_str());
        pRole->CreateRoleView(static_cast<int>(pType->idLook), 1);
        pRole->m_Info.nRoleKind = kPreviewRoleKind;
        pRole->SetDir(nDir);
        CGamePlayerSet* pSet = PlaceSet();
        if (!pSet || !pSet->AddPlayer(pRole, pRecord->nPosX, pRecord->nPosY)) {
            delete pRole;
            break;
        }
        // Cleared only once the role is in the player set, since from here on FollowMouse and the
        // direction methods look for a role.
        m_bPlaceByMap = 0;
        // Kind 3 is registered with the area form of a role, and the remaining kinds with the
        // plain one.
        const int nKind = CCastleManager::GetBuildingKind(dwCode / 10) == 3 ? PlaceObjInfo::KIND_ROLE_AREA
                                                                            : PlaceObjInfo::KIND_ROLE;
        pMap->AddPlacedRole(pRole, ID_PLACE_PREVIEW, static_cast<int>(dwCode), pRecord->nPosX, pRecord->nPosY, nKind);
        break;
    }
    }
    PostCmd(kCmdPlaceStart, 0);
}

// Shows a stored record as a resting preview on its own cell and hides the record itself, so the
// two are not seen together.
BOOL CHero::PlaceCastleRecordAt(OBJID idPlacement) {
    CCastleManager* pCastle = GetCastleManager();
    const CastlePlacement* pRecord = pCastle->GetPlacement(idPlacement);
    if (!pRecord) return FALSE;
    StartCastlePlacement(pRecord);
    pCastle->HidePlacement(idPlacement);
    // Must come after StartCastlePlacement, which clears the flag; otherwise the next frame would
    // pull the preview to the mouse.
    m_bPlaceIdle = 1;
    PostCmd(kCmdPlaceEnd, 0);
    PostCmd(kCmdPlaceRefresh, 0);
    return TRUE;
}

// Runs each frame from Process. The by-map flag and the mode together choose which of the map's or
// the player set's objects is moved, and the idle flag stops the movement.
void CHero::FollowMouse() {
    CGameMap* pMap = GetGameMap();
    if (!m_bPlaceByMap) {
        CPlayer* pRole = PreviewRole();
        if (!pRole) return;
        // The preview role gets its frame step even while idle; only the move below is skipped.
        pRole->Process(0);
        if (m_bPlaceIdle) return;
        const CMyPos cell = MouseCell();
        pRole->SetPos(cell.x, cell.y);
        // A model role is known only to the player set, so its world position is set here. A
        // castle role is also a placed object, and the map's entry has to move with it.
        if (m_nPlaceMode == kPlaceModelMode) {
            int wx = 0, wy = 0;
            pMap->Cell2World(cell.x, cell.y, &wx, &wy);
            pRole->SetWorldPos(wx, wy);
        } else {
            pMap->MovePlacedObj(ID_PLACE_PREVIEW, cell.x, cell.y);
        }
        return;
    }
    if (m_bPlaceIdle) return;
    const CMyPos cell = MouseCell();
    if (m_nPlaceMode == kPlaceModelMode)
        pMap->MoveTerrainObj(ID_PLACE_PREVIEW, cell.x, cell.y);
    else
        pMap->MovePlacedObj(ID_PLACE_PREVIEW, cell.x, cell.y);
}

// Answers whether the castle record may stand where the preview is, and tells the player in the
// chat when a restriction or the object limit refuses it.
BOOL CHero::CanPlace() {
    CCastleManager* pCastle = GetCastleManager();
    const CastlePlacement* pRecord = pCastle->GetPlacement(m_idPlacement);
    if (!pRecord) return FALSE;
    const int nKind = CCastleManager::GetBuildingKind(pRecord->idType / 10);
    // A conflict refuses only with a restriction to name; a landscape object
    // of building kind 4 passes whatever the map holds.
    if (!GetGameMap()->IsPlacementFree() && m_nPlaceMode == kPlaceCastleMode && !(pRecord->nKind == 4 && nKind == 4)) {
        const int nRestriction = pCastle->GetPlaceRestriction(pRecord->idType);
        if (nRestriction != 0) {
            char szText[256];
            FormatGameText(szText, sizeof szText, GameText(kPlaceRestrictText), {nRestriction});
            g_objChatMsgManager.AddMsg(szText, 2005, 0xff0000, 0, 0, 0);
            // Starts the time during which ShowPlaceTip draws its text by the mouse.
            m_dwPlaceTipTime = timeGetTime();
            return FALSE;
        }
    }
    // The limit applies to records of kind 1 only. With a capacity of 10, nine objects still allow
    // another and ten refuse it.
    if (GetGameMap()->IsPlacementFree() && m_nPlaceMode == kPlaceCastleMode && pRecord->nKind == 1 &&
        pCastle->GetLevelCapacity() <= pCastle->GetObjectAmount()) {
        g_objChatMsgManager.AddMsgById(kPlaceLimitText, 2005, 0xff0000, 0, 0, 0);
        return FALSE;
    }
    return TRUE;
}

void CHero::ShowPlaceTip() {
    // Zero means no tip is due. The tip shows up to 2999 ms after the refusal and is gone at 3000;
    // the unsigned difference stays right when the clock wraps.
    if (m_dwPlaceTipTime == 0 || timeGetTime() - m_dwPlaceTipTime >= kPlaceTipMs) return;
    const CMyPos cell = MouseCell();
    int sx = 0, sy = 0;
    GetGameMap()->Cell2Screen(cell.x, cell.y, &sx, &sy);
    const char* pszTip = GameText(kPlaceTipText);
    // The text is moved left by half its length in bytes, so a tip of 20 bytes starts 10 units
    // left of the cell.
    ShowNormalMsgBox(pszTip, sx - static_cast<int>(std::strlen(pszTip)) / 2, sy, 12, -1, 0);
}

// Freezes the preview where it stands and drops the tip, but removes nothing; that is left to
// EndPlacement.
int CHero::PlacementDone() {
    m_dwPlaceTipTime = 0;
    m_bPlaceIdle = 1;
    PostCmd(kCmdPlaceEnd, 0);
    return 1;
}

// Asks whichever owner holds the preview. A missing role answers 0, which is also a real
// direction.
int CHero::GetPlacementDir() {
    CGameMap* pMap = GetGameMap();
    if (m_bPlaceByMap)
        return m_nPlaceMode == kPlaceCastleMode ? pMap->GetPlacedObjDir(ID_PLACE_PREVIEW)
                                                : pMap->GetTerrainObjDir(ID_PLACE_PREVIEW);
    CPlayer* pRole = PreviewRole();
    return pRole ? pRole->GetDir() : 0;
}

void CHero::SetPlacementDir(int nDir) {
    CGameMap* pMap = GetGameMap();
    if (m_bPlaceByMap) {
        if (m_nPlaceMode == kPlaceCastleMode)
            pMap->SetPlacedObjDir(ID_PLACE_PREVIEW, nDir);
        else
            pMap->SetTerrainObjDir(ID_PLACE_PREVIEW, nDir);
        return;
    }
    // Keeps a role's direction within 0 to 7 when it is turned step by step: 8 becomes 0 and -1
    // becomes 7.
    if (CPlayer* pRole = PreviewRole()) pRole->SetDir(nDir < 0 ? 7 : nDir % 8);
}

void CHero::ConfirmPlacement() {
    CGameMap* pMap = GetGameMap();
    if (m_nPlaceMode == kPlaceModelMode) {
        if (m_bPlaceByMap) return;
        CPlayer* pRole = PreviewRole();
        if (!pRole) return;
        CMyPos cell{0, 0};
        pRole->GetPos(cell);
        CMsgNpcInfo msg;
        if (msg.Create(static_cast<WORD>(cell.x), static_cast<WORD>(cell.y),
                       static_cast<DWORD>(pRole->GetViewInfo(0))))
            msg.Send();
        // The cell and view were read from the role above, because this call deletes it. It runs
        // even when the message could not be built.
        EndPlacement();
        return;
    }
    // Direction and cell are taken from the map's object, which holds the state of the preview
    // after moves and turns, and must be read before EndPlacement deletes it.
    const int nDir = pMap->GetPlacedObjDir(ID_PLACE_PREVIEW);
    int aCell[2] = {0, 0};
    pMap->GetPlacedObjPos(ID_PLACE_PREVIEW, aCell);
    const CMyPos cell{aCell[0], aCell[1]};
    CCastleManager* pCastle = GetCastleManager();
    // The record may have gone since the preview began; then nothing is sent and the preview just
    // ends.
    if (pCastle->GetPlacement(m_idPlacement)) {
        switch (m_nPlaceKind) {
        case 1: pCastle->SendPlacement20(m_idPlacement, nDir, cell.x, cell.y); break;
        // Kind 4 sends the direction alone, without a cell.
        case 4: pCastle->SendPlacement23(m_idPlacement, nDir); break;
        case 2:
        case 3: pCastle->SendPlacement22(m_idPlacement, nDir, cell.x, cell.y); break;
        default: break;
        }
    }
    EndPlacement();
}

// Clears the preview from each place it can live without asking which mode was used, so it suits
// both. The idle flag then keeps FollowMouse from moving anything.
void CHero::EndPlacement() {
    RemovePreviewRole();
    CGameMap* pMap = GetGameMap();
    pMap->RemoveTerrainObj(ID_PLACE_PREVIEW);
    pMap->DelPlacedObj(ID_PLACE_PREVIEW);
    m_bPlaceIdle = 1;
    m_idPlacement = 0;
}

// Sees only a preview that is a role; one drawn by the map as an object answers FALSE.
BOOL CHero::HasPreviewRole() { return PreviewRole() != nullptr; }
