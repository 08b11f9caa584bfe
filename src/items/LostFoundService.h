// The lost-and-found service. So far: the question about a creature item of
// the lost-items warehouse (the lost-and-found windows fill the rest).
#pragma once

#include "platform/core/Types.h"

class CLostFoundService {
public:
    // String action 227 with the item id and one empty text.
    void QueryItem(DWORD idItem);
};

CLostFoundService& GetLostFoundService();
