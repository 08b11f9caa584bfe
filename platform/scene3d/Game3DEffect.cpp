/*
 * Puts the effect interface on top of an EffectSet, which does the playing and drawing, and keeps
 * a log of calls beside it. A logged call is recorded first and then passed to the set; some
 * operations are recorded and do nothing else, and some are passed on without a record. The log
 * can be read back through RecordedSlots, and the definitions behind all sets are reloaded through
 * LoadAdjustConfig.
 */
#include "platform/scene3d/Game3DEffect.h"

#include "platform/scene3d/EffectSet.h"
#include "platform/scene3d/Recorded.h"

namespace platform::scene3d {

namespace {

using namespace effectslot;

// A braced list of doubles refuses an int variable as a narrowing conversion, so integer arguments
// are converted first.
double D(int n) { return static_cast<double>(n); }

class Game3DEffect final : public IGame3DEffect {
public:
    void Release() override { delete this; }
    // A set that was empty to begin with also answers 1.
    int Process() override { return m_set.Step() ? 1 : 0; }
    void RemoveAll() override { m_set.RemoveAll(); }
    void Show(int x, int y, int nIndex) override {
        m_set.Draw(static_cast<float>(x), static_cast<float>(y), 0.0f, nIndex);
    }
    // The loop argument is recorded but does not make the effect repeat; that comes from its
    // definition, or from a later StartIndex or Clear. The result is the index for the other
    // calls, or -1 when the set is full.
    int Add(const char* pszName, int nLoop) override {
        m_log.Record(kSlotAdd, {static_cast<double>(nLoop)}, pszName);
        return m_set.Add(pszName);
    }
    void DeleteByIndex(int nIndex) override {
        m_log.Record(kSlotDeleteByIndex, {D(nIndex)});
        m_set.RemoveIndex(nIndex);
    }
    void Delete(const char* pszName) override { m_set.RemoveName(pszName); }
    // The last argument goes into the record and no further, as in SetScale, SetOffset and
    // SetColor.
    void SetRotation(float fX, float fY, float fZ, int nIndex, int n) override {
        m_log.Record(kSlotRotation, {fX, fY, fZ, D(nIndex), D(n)});
        m_set.SetRotation(fX, fY, fZ, nIndex);
    }
    void SetScale(float fX, float fY, float fZ, int nIndex, int n) override {
        m_log.Record(kSlotScale, {fX, fY, fZ, D(nIndex), D(n)});
        m_set.SetScale(fX, fY, fZ, nIndex);
    }
    void SetOffset(float fX, float fY, float fZ, int nIndex, int n) override {
        m_log.Record(kSlotOffset, {fX, fY, fZ, D(nIndex), D(n)});
        m_set.SetOffset(fX, fY, fZ, nIndex);
    }
    void BeginSettings() override { m_log.Record(kSlotBeginSettings, {}); }
    void SetHeight(float fHeight) override {
        m_log.Record(kSlotHeight, {fHeight});
        m_set.SetHeight(fHeight);
    }
    void SetColor(DWORD dwColor, int nIndex, int n) override {
        m_log.Record(kSlotColor, {static_cast<double>(dwColor), D(nIndex), D(n)});
        m_set.SetColour(dwColor, nIndex);
    }
    int GetFrameAmount(int nIndex) override { return m_set.FrameAmount(nIndex); }
    int Test(const char* pszName) override { return m_set.Has(pszName) ? 1 : 0; }
    // Does the same to the set as Clear, which leaves no record: the effect goes back to frame 0
    // and repeats from then on.
    void StartIndex(int nIndex) override {
        m_log.Record(kSlotStartIndex, {D(nIndex)});
        m_set.SetRepeat(nIndex);
    }
    void SetFrame(int nFrame, int nIndex) override {
        m_log.Record(kSlotFrame, {D(nFrame), D(nIndex)});
        m_set.SetFrame(nFrame, nIndex);
    }
    // Recorded only; playing and drawing do not depend on it.
    void SetOption(int nOption) override { m_log.Record(kSlotOption, {static_cast<double>(nOption)}); }
    void Clear(int nIndex) override { m_set.SetRepeat(nIndex); }
    int GetEffectIndex(const char* pszName) override { return m_set.IndexOf(pszName); }
    void SetAngle(int nAngle, int nIndex) override { m_set.SetAngle(nAngle, nIndex); }
    void SetFrameInterval(DWORD dwInterval, int nIndex) override { m_set.SetInterval(dwInterval, nIndex); }
    void SetPlayTime(DWORD dwTime, int nIndex) override { m_set.SetPlayTime(dwTime, nIndex); }
    // The pointer is recorded as 1 or 0 for set or null, since its address would differ from run
    // to run.
    void Slot17(int a, int b, int c, void* p) override {
        m_log.Record(kSlot17, {static_cast<double>(a), static_cast<double>(b), static_cast<double>(c),
                               p ? 1.0 : 0.0});
    }
    void Slot19(float fValue) override { m_log.Record(kSlot19, {fValue}); }
    void Slot32(int a, int b) override { m_log.Record(kSlot32, {static_cast<double>(a), static_cast<double>(b)}); }

    const SlotLog& Log() const { return m_log; }

private:
    EffectSet m_set;
    SlotLog m_log;
};

}  // namespace

// The cast gives null for a null pointer and for another implementation of the interface. The log
// is a member of the effect, so the pointer is good only until Release.
const SlotLog* RecordedSlots(const IGame3DEffect* effect) {
    const auto* own = dynamic_cast<const Game3DEffect*>(effect);
    return own ? &own->Log() : nullptr;
}

}  // namespace platform::scene3d

IGame3DEffect* Game3DEffectCreate(void*) { return new platform::scene3d::Game3DEffect; }

// Effects added before the reload keep the definition they started with; those added afterwards
// get the new one.
BOOL LoadAdjustConfig() {
    platform::scene3d::ReloadEffects();
    return TRUE;
}
