// Row-vector matrices over GLM. Our rows copied into GLM's column-major memory
// give the transpose G = M^T, which is the column-vector form of the same
// transform: v M = (G v^T)^T, and (A B)^T = G_B G_A.
#include "platform/gfx/D3DX.h"

#include <cmath>
#include <cstring>

#include <glm/glm.hpp>
#include <glm/gtc/type_ptr.hpp>

namespace {

// Both types hold sixteen contiguous floats, so the raw copy turns row r of m into column r of g.
// The translation in m[3] thus lands in g[3], where GLM expects it.
glm::mat4 ToGlm(const D3DXMATRIX& m) {
    glm::mat4 g;
    std::memcpy(glm::value_ptr(g), m.m, sizeof m.m);
    return g;
}

D3DXMATRIX FromGlm(const glm::mat4& g) {
    D3DXMATRIX m;
    std::memcpy(m.m, glm::value_ptr(g), sizeof m.m);
    return m;
}

}  // namespace

// All zeros, not identity: a matrix used without one of the builders below collapses each point to
// the origin.
D3DXMATRIX::D3DXMATRIX() { std::memset(m, 0, sizeof m); }

D3DXMATRIX D3DXMATRIX::operator*(const D3DXMATRIX& o) const {
    D3DXMATRIX out;
    D3DXMatrixMultiply(&out, this, &o);
    return out;
}

D3DXMATRIX* D3DXMatrixIdentity(D3DXMATRIX* pOut) {
    *pOut = FromGlm(glm::mat4(1.0f));
    return pOut;
}

// A positive angle turns +y towards +z: at 90 degrees (0, 1, 0) picks up row 1 and becomes (0, 0,
// 1).
D3DXMATRIX* D3DXMatrixRotationX(D3DXMATRIX* pOut, float fAngle) {
    const float c = std::cos(fAngle), s = std::sin(fAngle);
    D3DXMatrixIdentity(pOut);
    pOut->m[1][1] = c;
    pOut->m[1][2] = s;
    pOut->m[2][1] = -s;
    pOut->m[2][2] = c;
    return pOut;
}

// The signs are mirrored against the X and Z versions because a positive angle turns +z towards
// +x: at 90 degrees (0, 0, 1) becomes (1, 0, 0).
D3DXMATRIX* D3DXMatrixRotationY(D3DXMATRIX* pOut, float fAngle) {
    const float c = std::cos(fAngle), s = std::sin(fAngle);
    D3DXMatrixIdentity(pOut);
    pOut->m[0][0] = c;
    pOut->m[0][2] = -s;
    pOut->m[2][0] = s;
    pOut->m[2][2] = c;
    return pOut;
}

// At 90 degrees (1, 0, 0) becomes (0, 1, 0).
D3DXMATRIX* D3DXMatrixRotationZ(D3DXMATRIX* pOut, float fAngle) {
    const float c = std::cos(fAngle), s = std::sin(fAngle);
    D3DXMatrixIdentity(pOut);
    pOut->m[0][0] = c;
    pOut->m[0][1] = s;
    pOut->m[1][0] = -s;
    pOut->m[1][1] = c;
    return pOut;
}

D3DXMATRIX* D3DXMatrixTranslation(D3DXMATRIX* pOut, float fX, float fY, float fZ) {
    D3DXMatrixIdentity(pOut);
    pOut->m[3][0] = fX;
    pOut->m[3][1] = fY;
    pOut->m[3][2] = fZ;
    return pOut;
}

D3DXMATRIX* D3DXMatrixScaling(D3DXMATRIX* pOut, float fX, float fY, float fZ) {
    D3DXMatrixIdentity(pOut);
    pOut->m[0][0] = fX;
    pOut->m[1][1] = fY;
    pOut->m[2][2] = fZ;
    return pOut;
}

// The factors are swapped because transposing reverses a product. Both inputs are copied into GLM
// matrices before pOut is written, which is what lets pOut alias either one.
D3DXMATRIX* D3DXMatrixMultiply(D3DXMATRIX* pOut, const D3DXMATRIX* pA, const D3DXMATRIX* pB) {
    *pOut = FromGlm(ToGlm(*pB) * ToGlm(*pA));
    return pOut;
}

D3DXVECTOR3* D3DXVec3TransformCoord(D3DXVECTOR3* pOut, const D3DXVECTOR3* pV, const D3DXMATRIX* pM) {
    const glm::vec4 v = ToGlm(*pM) * glm::vec4(pV->x, pV->y, pV->z, 1.0f);
    // With rotation, scaling and translation w stays 1; a zero w leaves the coordinates undivided
    // instead of producing infinities.
    const float w = v.w != 0.0f ? v.w : 1.0f;
    *pOut = D3DXVECTOR3(v.x / w, v.y / w, v.z / w);
    return pOut;
}

float D3DXVec3Length(const D3DXVECTOR3* pV) {
    return glm::length(glm::vec3(pV->x, pV->y, pV->z));
}
