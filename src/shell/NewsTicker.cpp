#include "shell/NewsTicker.h"

CNewsTicker& GetNewsTicker() {
    static CNewsTicker s_ticker;
    return s_ticker;
}
