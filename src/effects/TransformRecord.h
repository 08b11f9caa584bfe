// The transformation state of a player: whether a transformation is active
// and which one.
#pragma once

class CTransformRecord {
public:
    bool IsActive() const { return m_idTransform != 0; }
    int GetTransformId() const { return m_idTransform; }
    void SetTransformId(int id) { m_idTransform = id; }

private:
    int m_idTransform = 0;
};
