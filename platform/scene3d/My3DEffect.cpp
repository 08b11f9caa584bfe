/*
 * Offers the shorter effect interface on top of an EffectSet and adds a kept drawing point, which
 * SetPos stores and ShowPlaced draws at.
 */
#include "platform/scene3d/My3DEffect.h"

#include "platform/scene3d/EffectSet.h"

namespace {

class My3DEffect final : public IMy3DEffect {
public:
    void Release() override { delete this; }
    // The loop argument is ignored. An effect whose definition loops does not end here, and as
    // this interface has no way to remove it, Process keeps answering 0 until the object is
    // released.
    int Add(const char* pszName, int) override { return m_set.Add(pszName); }
    int Test(const char* pszName) override { return m_set.Has(pszName) ? 1 : 0; }
    int Process() override { return m_set.Step() ? 1 : 0; }
    void Show(int x, int y, int nIndex) override {
        m_set.Draw(static_cast<float>(x), static_cast<float>(y), 0.0f, nIndex);
    }
    // The placement value means something only to the original library.
    void SetPos(float fX, float fY, int /*nValue*/) override {
        m_fX = fX;
        m_fY = fY;
    }
    // Draws at (0, 0) until SetPos has been called.
    void ShowPlaced(int nIndex) override { m_set.Draw(m_fX, m_fY, 0.0f, nIndex); }
    int GetFrameAmount(int nIndex) override { return m_set.FrameAmount(nIndex); }
    void SetFrame(int nFrame, int nIndex) override { m_set.SetFrame(nFrame, nIndex); }

private:
    platform::scene3d::EffectSet m_set;
    float m_fX = 0.0f;
    float m_fY = 0.0f;
};

}  // namespace

IMy3DEffect* My3DEffectCreate() { return new My3DEffect; }
