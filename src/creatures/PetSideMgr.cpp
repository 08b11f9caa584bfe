#include "creatures/PetSideMgr.h"

#include "base/PostCmd.h"

namespace {

class CPetSideMgr : public IPetSideMgr {
public:
    void Process() override {}
    int GetMode() override { return m_nMode; }
    void SetMode(int nMode, OBJID idPartner) override {
        m_nMode = nMode;
        m_idPartner = idPartner;
        m_record.idFirst = idPartner;
    }
    CPetPairRecord* GetPairRecord() override { return &m_record; }
    BOOL IsPartner(OBJID idRole) override {
        return (m_nMode == 1 || m_nMode == 2) && idRole != 0 && idRole == m_idPartner;
    }
    void EndPartnership(int, int, int, int) override {
        if (m_nMode == 0)
            return;
        ++m_nEnded;
        m_nMode = 0;
        m_idPartner = 0;
        m_record = CPetPairRecord{};
        PostCmd(1969, 0);
    }
    void SendEndReport() override {}
    void SetWaiting(BYTE uc) override { m_ucWaiting = uc; }
    BYTE GetWaiting() override { return m_ucWaiting; }
    void SetStateWord(int nValue) override { m_nState = nValue; }
    int GetStateWord() override { return m_nState; }
    int GetEndCount() override { return m_nEnded; }

private:
    int m_nMode = 0;
    OBJID m_idPartner = 0;
    CPetPairRecord m_record{};
    BYTE m_ucWaiting = 0;
    int m_nState = 0;
    int m_nEnded = 0;
};

}  // namespace

IPetSideMgr* GetPetSideMgr() {
    static CPetSideMgr s_objMgr;
    return &s_objMgr;
}
