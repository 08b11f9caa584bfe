// The depot exchange: what the server moved between the hero and the depot.
#include "messages/MsgHeroData1045.h"

#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "views/HeroDepot.h"
#include "items/Item.h"
#include "messages/MsgBuild.h"
#include "messages/MsgReader.h"

namespace {

// The fields of a received exchange.
struct DepotExchange {
    WORD usAction;
    BYTE ucKind;
    // True for a move from the hero into the depot, false for a move out of it.
    bool bInto;
    // For kinds 1 to 3 dwValue12 is an item id, for kinds 4 and 5 an amount. dwValue8 becomes the
    // owner id of an item that goes in.
    DWORD dwValue8, dwValue12;
    bool bSwitch1, bSwitch2;
};

// Into the depot: a copy of the staged item goes to nList, owned by the
// role; the staged one goes. FALSE when there is nothing to copy.
bool DepotStageInto(CHeroDepot& depot, const DepotExchange& ex, int nList) {
    CItem* pStaged = depot.GetStagedItem(ex.dwValue12);
    if (!pStaged) return false;
    // The staged item is removed only after its copy is in the list, so a failed Add leaves the
    // staged one where it was.
    CItem* pCopy = new CItem(*pStaged);
    pCopy->SetOwnerId(ex.dwValue8);
    if (!depot.Add(nList, pCopy)) {
        // The list did not take the copy, so this function still holds it and has to release it.
        pCopy->Release();
        return false;
    }
    depot.RemoveStagedItem(ex.dwValue12);
    return true;
}

// Kinds 1 and 2: the depot's own list with the second switch, else a linked container.
void DepotMoveListed(CHeroDepot& depot, const DepotExchange& ex, int nDepotList, DWORD dwDepotCmd, int nContainer,
                     DWORD dwContainerCmd) {
    // The second switch picks the list and the command together. Kind 1 with it set uses LIST_2
    // and 4215, without it LIST_A and 4214.
    const int nList = ex.bSwitch2 ? nDepotList : nContainer;
    const DWORD dwCmd = ex.bSwitch2 ? dwDepotCmd : dwContainerCmd;
    if (ex.bInto) {
        // When nothing was moved in, no command is posted; a removal posts its command whatever
        // the list held.
        if (!DepotStageInto(depot, ex, nList)) return;
    } else {
        depot.Del(nList, ex.dwValue12);
    }
    PostCmd(dwCmd, 0);
}

// Money and the value words grow into the depot and shrink out of it.
DWORD DepotStep(DWORD dwValue, DWORD dwAmount, bool bInto) { return bInto ? dwValue + dwAmount : dwValue - dwAmount; }

// Applies one exchange of action 3 to the depot. Kinds 1 to 3 move an item between lists, 4 and 5
// change an amount, and other kinds do nothing.
void DepotExchangeKind(const DepotExchange& ex) {
    CHeroDepot& depot = *GetHeroDepot();
    switch (ex.ucKind) {
    case 1: DepotMoveListed(depot, ex, CHeroDepot::LIST_2, 4215, CHeroDepot::LIST_A, 4214); break;
    case 2: DepotMoveListed(depot, ex, CHeroDepot::LIST_1, 4216, CHeroDepot::LIST_B, 4213); break;
    case 3:
        if (ex.bInto)
            DepotStageInto(depot, ex, CHeroDepot::LIST_C);
        else
            depot.Del(CHeroDepot::LIST_C, ex.dwValue12);
        PostCmd(4213, 0);
        break;
    case 4:
        // Either switch selects the 64-bit depot money; with both off the amount goes to a 32-bit
        // value. Each has its own command.
        if (ex.bSwitch1 || ex.bSwitch2) {
            const UI64 u64Money = depot.GetDepotMoney();
            depot.SetDepotMoney(ex.bInto ? u64Money + ex.dwValue12 : u64Money - ex.dwValue12);
            PostCmd(4215, 0);
        } else {
            depot.SetMoney(DepotStep(depot.GetValue2(), ex.dwValue12, ex.bInto));
            PostCmd(4214, 0);
        }
        break;
    case 5:
        depot.SetValue(DepotStep(depot.GetValue(), ex.dwValue12, ex.bInto));
        PostCmd(4214, 0);
        break;
    default: break;
    }
}

// Writes the header and the low 16 bits of the action: 0x10003 is sent as 3, while 0x10000 is
// refused because nothing is left of it.
BOOL HeroData1045Put(char* pBuf, DWORD dwAction) {
    if ((dwAction & 0xffff) == 0) return FALSE;
    msgbuild::PutHeader(pBuf, CMsgHeroData1045::MSG_SIZE, CMsgHeroData1045::MSG_TYPE);
    msgbuild::PutWord(pBuf + 4, static_cast<WORD>(dwAction));
    return TRUE;
}

}  // namespace

BOOL CMsgHeroData1045::Create(DWORD dwAction, DWORD dwValue8) {
    // Tested ahead of Init so that a refused call leaves the message as it was. It is the same
    // test as in HeroData1045Put, whose result can therefore be ignored below.
    if ((dwAction & 0xffff) == 0) return FALSE;
    Init();
    HeroData1045Put(m_bufMsg, dwAction);
    msgbuild::PutDword(m_bufMsg + 8, dwValue8);
    return TRUE;
}

BOOL CMsgHeroData1045::Create(DWORD dwAction, DWORD dwValue8, DWORD dwValue12, BYTE ucKind, BYTE ucDirection,
                              DWORD dwSwitch1, DWORD dwSwitch2) {
    if ((dwAction & 0xffff) == 0) return FALSE;
    Init();
    HeroData1045Put(m_bufMsg, dwAction);
    m_bufMsg[6] = static_cast<char>(ucKind);
    // Any direction but 0 is sent as 1; Process in turn reads any value but 0 as into the depot.
    m_bufMsg[7] = static_cast<char>(ucDirection != 0 ? 1 : 0);
    msgbuild::PutDword(m_bufMsg + 8, dwValue8);
    msgbuild::PutDword(m_bufMsg + 12, dwValue12);
    msgbuild::PutDword(m_bufMsg + 16, dwSwitch1);
    msgbuild::PutDword(m_bufMsg + 20, dwSwitch2);
    return TRUE;
}

void CMsgHeroData1045::Process(void* /*pInfo*/) {
    const CMsgReader r(*this);
    // The values are matched to the fields by position, so this list must follow the order of
    // DepotExchange.
    DepotExchange ex{r.U16(4), r.U8(6), r.U8(7) != 0, r.U32(8), r.U32(12), r.U32(16) != 0, r.U32(20) != 0};
    switch (ex.usAction) {
    case 1:
        // The command goes out only when the id at 8 is the hero's own.
        if (ex.dwValue8 == g_objHero.GetID()) PostCmd(4211, 0);
        break;
    // Actions 2 and 7 use the same command as action 1 and are told apart by its data: 0xFFFFFFFF
    // here, 0xFFFFFFFE for 7.
    case 2: PostCmd(4211, static_cast<DWORD>(-1)); break;
    case 7: PostCmd(4211, static_cast<DWORD>(-2)); break;
    case 3: DepotExchangeKind(ex); break;
    case 6:
        // The total replaces the old one, with the high half at 8 and the low half at 12: 1 and 5
        // give 4294967301. The widening must come before the shift, as a 32-bit value cannot be
        // shifted by 32.
        GetHeroDepot()->SetDepotMoney((static_cast<UI64>(ex.dwValue8) << 32) | ex.dwValue12);
        PostCmd(4215, 0);
        break;
    default: break;
    }
}
