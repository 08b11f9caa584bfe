#include "creatures/PetSideMgr.h"

namespace {

class CPetSideMgr : public IPetSideMgr {
public:
    void Process() override {}
};

}  // namespace

IPetSideMgr* GetPetSideMgr() {
    static CPetSideMgr s_objMgr;
    return &s_objMgr;
}
