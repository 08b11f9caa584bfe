/*
 * Builds one castle message per request and sends it from a shared sender.
 */
#include "items/WheelRequestSender.h"

#include "messages/MsgCastle.h"

namespace {
enum { WHEEL_SPIN = 50, WHEEL_ACTION150 = 150, WHEEL_ACTION151 = 151 };

// Send runs only if Create succeeded, so FALSE can mean either step failed.
BOOL SendWheelAction(WORD usAction) {
    CMsgCastle msg;
    return msg.Create(usAction, 0) && msg.Send();
}
}  // namespace

BOOL CWheelRequestSender::SendSpin(int a, int b) {
    CMsgCastle msg;
    // The casts keep the low 16 bits: 65537 goes out as 1.
    return msg.Create(WHEEL_SPIN, 1, static_cast<WORD>(a), static_cast<WORD>(b), 1, 1, 1) && msg.Send();
}

BOOL CWheelRequestSender::SendAction151() { return SendWheelAction(WHEEL_ACTION151); }

BOOL CWheelRequestSender::SendAction150() { return SendWheelAction(WHEEL_ACTION150); }

CWheelRequestSender* GetWheelRequestSender() {
    static CWheelRequestSender s_objSender;
    return &s_objSender;
}
