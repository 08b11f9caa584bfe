#include "ui/chat/DlgPigeonQueue.h"

CDlgPigeonQueue& GetDlgPigeonQueue(int nQueue) {
    static CDlgPigeonQueue s_queue[3];
    return s_queue[nQueue >= 1 && nQueue <= 3 ? nQueue - 1 : 0];
}
