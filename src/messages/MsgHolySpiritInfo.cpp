/*
 * Keeps companion spirits in step with the server, with the byte at 60 choosing what a message
 * means. Case 0 refreshes the hero's own spirit in full, 1 and 2 the face of another player's, 5
 * passes a look on for preview, and 6 creates a spirit beside its owner. Apart from the preview,
 * looks are not taken from the packet: ApplySpiritLook finds them in table 87 by the owner's
 * profession sort, look digit and spirit level, and its flags say which parts to apply.
 */
#include "messages/MsgHolySpiritInfo.h"

#include "base/DebugLog.h"
#include "base/MyData.h"
#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "map/GameMap.h"
#include "map/GameMapManager.h"
#include "messages/MsgReader.h"
#include "platform/data/ClientData.h"
#include "role/GamePlayerSet.h"
#include "role/HolySpirit.h"
#include "views/HolySpiritMgr.h"

void ApplySpiritLook(CHolySpirit& spirit, const CPlayer& owner, int nLookDigit, int nLevel, int nParts) {
    IClientDataMgr* pData = QueryClientDataMgr();
    platform::data::CSpiritLookInfo look{};
    // Without a record for this sort, digit and level the spirit keeps its present look entirely.
    if (!pData || !pData->GetTable87()->GetSpiritLook(owner.GetProfessionSort(), nLookDigit, nLevel, look)) return;
    const int nLook = static_cast<int>(look.idLook);
    // A record with look 0 skips the view, look, face and value, but its hair and effect are still
    // applied.
    if (nLook != 0 && (nParts & SPIRIT_LOOK_VIEW)) spirit.CreateRoleView(nLook, 1);
    if (nParts & SPIRIT_LOOK_HAIR) spirit.SetHair(static_cast<int>(look.idHair));
    if (nLook != 0) {
        spirit.SetLook(nLook);
        // The face is the look without its last four digits: 1234567 gives 123.
        if (nParts & SPIRIT_LOOK_FACE) spirit.SetFace(nLook / 10000);
        if (nParts & SPIRIT_LOOK_VALUE_A) spirit.SetValueA(look.nValue4);
    }
    if (nParts & SPIRIT_LOOK_EFFECT) {
        // The old effects go even if the record names no new one.
        spirit.m_objEffect.Clear();
        if (!look.strEffect.empty()) spirit.m_objEffect.Add(look.strEffect.c_str(), 0, 0, 0, 0);
    }
}

void CMsgHolySpiritInfo::Process(void* /*pInfo*/) {
    const CMsgReader reader(*this);
    const OBJID idOwner = reader.U32(4);
    const DWORD dwLook = reader.U32(12);
    const int nLevel = reader.I32(16);
    const bool bHero = idOwner == g_objHero.GetID();
    switch (reader.U8(60)) {
        case 0: {
            // The full record is only for the hero's own spirit, which must already exist; this
            // case does not create one.
            if (!bHero) return;
            CHolySpirit* pHolySpirit = dynamic_cast<CHolySpirit*>(g_objHero.GetHolySpirit());
            if (!pHolySpirit) {
                LogMsg("★ASSERT(pHolySpirit) in %d line of %s★", __LINE__, "MsgHolySpiritInfo");
                return;
            }
            PostCmd(3426, 0);
            pHolySpirit->SetID(idOwner);
            pHolySpirit->SetLevel(nLevel);
            // The last decimal digit of the owner's look is part of the table key: a look of 1003
            // gives 3.
            const int nDigit = g_objHero.m_Info.usLook % 10;
            ApplySpiritLook(*pHolySpirit, g_objHero, nDigit, nLevel,
                            SPIRIT_LOOK_VIEW | SPIRIT_LOOK_HAIR | SPIRIT_LOOK_FACE | SPIRIT_LOOK_VALUE_A);
            pHolySpirit->SetLevel(nLevel);
            pHolySpirit->SetExp(static_cast<long long>(reader.U64(20)));
            pHolySpirit->SetLife(reader.U32(28));
            pHolySpirit->SetMana(reader.U32(32));
            pHolySpirit->m_dwValue36 = reader.U32(36);
            pHolySpirit->SetValueB(reader.U32(40));
            pHolySpirit->SetMaxLife(reader.U32(44));
            pHolySpirit->m_dwValue48 = reader.U32(48);
            pHolySpirit->m_dwValue52 = reader.U32(52);
            pHolySpirit->m_dwValue56 = reader.U32(56);
            pHolySpirit->m_nLookDigit = nDigit;
            SendMainWndMsg(2028, 0, 0);
            PostCmd(4031, 30);
            break;
        }
        case 1:
        case 2: {
            // The look is only tested for 0 here; the face applied below comes from the table. The
            // hero is left out because case 0 serves him.
            if (bHero || idOwner == 0 || dwLook == 0) return;
            CGameMap* pMap = GetGameMap();
            // Each step needs the one before it, so a missing map, player set, owner or spirit
            // ends the case without a change.
            CGamePlayerSet* pSet = pMap ? pMap->GetPlayerSet() : nullptr;
            CPlayer* pOwner = pSet ? pSet->GetPlayer(idOwner, FALSE) : nullptr;
            CHolySpirit* pSpirit = pOwner ? g_objHolySpiritMgr.GetSpirit(idOwner) : nullptr;
            if (!pSpirit) return;
            ApplySpiritLook(*pSpirit, *pOwner, pOwner->m_Info.usLook % 10, nLevel, SPIRIT_LOOK_FACE);
            break;
        }
        case 5: {
            if (dwLook == 0) return;
            CMyData data;
            data["look"].SetInt(static_cast<int>(dwLook));
            data["hair"].SetInt(reader.I32(8));
            PostCmdData(3770, data);
            break;
        }
        case 6: {
            CHolySpirit* pSpirit = g_objHolySpiritMgr.CreateSpirit(idOwner);
            if (!pSpirit) return;
            pSpirit->SetLevel(nLevel);
            // If no map holds the owner, the spirit still exists with its level and action speed,
            // but without position, name or look.
            if (CPlayer* pOwner = GetGameMapManager()->FindRoleInAllMaps(idOwner, TRUE)) {
                CMyPos pos{0, 0};
                pOwner->GetPos(pos);
                pSpirit->SetPos(pos.x, pos.y);
                pSpirit->SetName(pOwner->GetName());
                pSpirit->m_nLookDigit = pOwner->m_Info.usLook % 10;
                // Face and value are not requested here, whereas the effect is, unlike in case 0.
                ApplySpiritLook(*pSpirit, *pOwner, pSpirit->m_nLookDigit, nLevel,
                                SPIRIT_LOOK_VIEW | SPIRIT_LOOK_HAIR | SPIRIT_LOOK_EFFECT);
            }
            pSpirit->SetActionSpeed(100, TRUE);
            break;
        }
        default: break;
    }
}
