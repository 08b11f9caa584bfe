// The two hand-over messages of the account server (1055, 1057).
#include "messages/MsgServerRelay.h"

#include "messages/MsgReader.h"
#include "messages/MsgServerRelay2.h"
#include "messages/ServerHandOver.h"

namespace {

// Serves both message types; the flag tells whether the second port and address are used.
void ProcessServerRelay(const CNetMsg& msg, bool bTwoRoutes) {
    const CMsgReader reader(msg);
    // One byte longer than the field, leaving room for the terminator after a full 32-byte
    // address.
    char szAddr[CMsgServerRelay::ADDR_SIZE + 1];
    reader.Text(20, CMsgServerRelay::ADDR_SIZE, szAddr, sizeof szAddr);
    const DWORD idAccount = reader.U32(4);
    // With id 0 the value at 8 is the refusal code instead of the login key.
    if (idAccount == 0) {
        RefuseServerHandOver(reader.U32(8), szAddr, bTwoRoutes);
        return;
    }
    char szAddr2[CMsgServerRelay2::ADDR_SIZE + 1];
    reader.Text(56, CMsgServerRelay2::ADDR_SIZE, szAddr2, sizeof szAddr2);
    ServerHandOver handOver;
    handOver.idAccount = idAccount;
    handOver.dwKey = reader.U32(8);
    handOver.nPort = reader.I32(12);
    handOver.dwServerNo = reader.U32(16);
    // Points into this function's local buffer, so the address is valid only until the function
    // returns.
    handOver.pszAddr = szAddr;
    if (bTwoRoutes) {
        handOver.nPort2 = reader.I32(52);
        handOver.pszAddr2 = szAddr2;
    }
    RunServerHandOver(handOver);
}

}  // namespace

void CMsgServerRelay::Process(void*) { ProcessServerRelay(*this, false); }

void CMsgServerRelay2::Process(void*) { ProcessServerRelay(*this, true); }
