// The transformation state of a player: whether a transformation is active
// and which one.
#pragma once

class CTransformRecord {
public:
    bool IsActive() const { return m_idTransform != 0; }
    int GetTransformId() const { return m_idTransform; }
    void SetTransformId(int id) { m_idTransform = id; }
    // The avatars' two changes: a transformation and a shape, each (id,
    // value); TRUE when the record now holds a transformation to show.
    bool Transform(int idTransform, int nValue) {
        m_idTransform = idTransform;
        m_nValue = nValue;
        return idTransform > 0;
    }
    bool Shape(int idShape, int nValue) {
        m_idTransform = idShape;
        m_nValue = nValue;
        return idShape > 0;
    }
    int GetValue() const { return m_nValue; }

private:
    int m_idTransform = 0;
    int m_nValue = 0;
};
