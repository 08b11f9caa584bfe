// An item of the hero's packages and stores.
#pragma once

#include "platform/core/Types.h"

class CItem {
public:
    CItem(DWORD id, DWORD idType) : m_id(id), m_idType(idType) {}
    virtual ~CItem() = default;
    DWORD GetID() const { return m_id; }
    DWORD GetTypeID() const { return m_idType; }

private:
    DWORD m_id;
    DWORD m_idType;
};
