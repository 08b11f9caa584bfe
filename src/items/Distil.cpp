#include "items/Distil.h"

CDistil* GetDistil() {
    static CDistil distil;
    return &distil;
}
