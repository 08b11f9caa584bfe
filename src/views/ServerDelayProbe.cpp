#include "views/ServerDelayProbe.h"

CServerDelayProbe* GetServerDelayProbe() {
    static CServerDelayProbe* s_pProbe = new CServerDelayProbe;
    return s_pProbe;
}
