/*
 * Builds and sends the value query, and hands out one shared static helper.
 */
#include "views/MercenaryHelper.h"

#include "messages/MsgMercenary2531.h"

BOOL CMercenaryHelper::SendQuery() {
    CMsgMercenary2531 msg;
    return msg.Create(1) && msg.Send();
}

CMercenaryHelper* GetMercenaryHelper() {
    static CMercenaryHelper s_objHelper;
    return &s_objHelper;
}
