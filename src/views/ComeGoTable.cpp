#include "views/ComeGoTable.h"

CSpecialComeGoTable* GetSpecialComeGoTable() {
    static CSpecialComeGoTable s_objTable;
    return &s_objTable;
}
