#include "effects/MagicFieldManager.h"

#include <algorithm>

#include "platform/core/Clock.h"
#include "platform/data/ClientDataRecords.h"

BOOL CMagicFieldManager::Keep(const CMagicField& field, const platform::data::CUseKindInfo& type, BOOL bFirst,
                              BOOL bVariant) {
    if (FindField(field.idField) || m_vecField.size() >= MAX_FIELDS) return FALSE;
    CMagicField kept = field;
    kept.dwEndTime = timeGetTime() + field.dwSeconds * 1000;
    kept.idLook = type.idLook;
    kept.bVariant = bVariant;
    kept.bFirst = bFirst;
    m_vecField.push_back(kept);
    return TRUE;
}

BOOL CMagicFieldManager::AddField(const CMagicField& field, const platform::data::CUseKindInfo& type, BOOL bFirst) {
    return Keep(field, type, bFirst, FALSE);
}

BOOL CMagicFieldManager::AddFieldB(const CMagicField& field, const platform::data::CUseKindInfo& type, BOOL bFirst) {
    return Keep(field, type, bFirst, TRUE);
}

BOOL CMagicFieldManager::RemoveField(DWORD idField, BOOL) {
    auto it = std::find_if(m_vecField.begin(), m_vecField.end(),
                           [idField](const CMagicField& f) { return f.idField == idField; });
    if (it == m_vecField.end()) return FALSE;
    m_vecField.erase(it);
    return TRUE;
}

const CMagicField* CMagicFieldManager::FindField(DWORD idField) const {
    for (const CMagicField& f : m_vecField)
        if (f.idField == idField) return &f;
    return nullptr;
}
