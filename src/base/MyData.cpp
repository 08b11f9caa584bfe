/*
 * Holds a tree whose nodes are empty, a number, a string or a container of named children, which
 * the node owns and deletes. Looking up a child creates it when missing, and writing a value turns
 * the nodes above it into containers through the parent pointers. Indexed items are ordinary
 * children under a key built from the index, with a count kept beside them. Copies duplicate whole
 * subtrees, by way of a temporary when the source lies inside the target.
 */
#include "base/MyData.h"

#include <climits>
#include <cstring>
#include <memory>
#include <new>

#include "base/MyDataParser.h"

const char MY_DATA_INT_INDEX_SUFFIX[] = "_MY_DATA_INT_INDEX";

CMyData::CMyData()
    : m_nType(TYPE_EMPTY), m_nValue(0), m_nItemCount(0), m_nCurIndex(0), m_pParent(nullptr) {}

CMyData::CMyData(const char* pszText, BOOL bParse) : CMyData() {
    if (bParse) {
        MyDataFromText(pszText, *this);
    } else {
        SetString(pszText);
    }
}

CMyData::~CMyData() { ClearChildren(); }

CMyData* CMyData::CreateNew() { return new (std::nothrow) CMyData(); }

CMyData& CMyData::Child(const CMyString& strName) {
    auto it = m_mapChildren.find(strName);
    if (it != m_mapChildren.end()) return *it->second;
    // The new node stays owned here until the map has taken it, so a failing insert does not leak
    // it.
    std::unique_ptr<CMyData> child(new CMyData());
    child->m_pParent = this;
    CMyData* raw = child.get();
    m_mapChildren.emplace(strName, raw);
    child.release();
    return *raw;
}

CMyData& CMyData::operator[](const char* pszName) { return Child(CMyString(pszName)); }

CMyData& CMyData::FirstChild(const char* pszName) {
    m_nCurIndex = 0;
    return (*this)[pszName];
}

// Remembers the index, from which a later write below raises the count: Item(4).SetInt(7) on an
// empty node gives a count of 5, while Item(4) alone leaves it at 0.
CMyData& CMyData::Item(int nIndex) {
    m_nCurIndex = nIndex;
    m_strIndexKey.Format("%d_MY_DATA_INT_INDEX", nIndex);
    return Child(m_strIndexKey);
}

void CMyData::SetInt(int nValue) {
    ClearChildren();
    m_nValue = nValue;
    m_nType = TYPE_INT;
    UpdateParents();
}

void CMyData::SetString(const char* pszText) {
    ClearChildren();
    unsigned n = pszText ? static_cast<unsigned>(std::strlen(pszText)) : 0;
    m_strValue.Assign(pszText, 0, n, n);
    m_nType = TYPE_STRING;
    UpdateParents();
}

void CMyData::AssignString(const CMyString& strText) {
    ClearChildren();
    m_strValue = strText;
    m_nType = TYPE_STRING;
    UpdateParents();
}

// Also cuts the link to the parent, so a node that stays in a tree needs m_pParent put back
// afterwards.
void CMyData::Init() {
    ClearChildren();
    m_nType = TYPE_EMPTY;
    m_nValue = 0;
    m_nItemCount = 0;
    m_nCurIndex = 0;
    m_pParent = nullptr;
}

void CMyData::ClearChildren() {
    CHILD_MAP children;
    // Swapped out first, so the member map holds no pointers to nodes being deleted.
    children.swap(m_mapChildren);
    for (auto& entry : children) delete entry.second;
}

void CMyData::UpdateParents() {
    for (CMyData* p = m_pParent; p; p = p->m_pParent) {
        p->m_nType = TYPE_CONTAINER;
        // An item at the highest index leaves the count at its largest value.
        if (p->m_nCurIndex >= p->m_nItemCount) {
            p->m_nItemCount = p->m_nCurIndex < INT_MAX ? p->m_nCurIndex + 1 : INT_MAX;
        }
    }
}

// Walks up from pNode's parent, so a node does not count as part of its own subtree.
bool CMyData::HoldsInSubtree(const CMyData* pNode) const {
    for (const CMyData* p = pNode ? pNode->m_pParent : nullptr; p; p = p->m_pParent) {
        if (p == this) return true;
    }
    return false;
}

// Replaces this node wholly, children included, whatever the source's type; Assign instead merges
// a container's children into those already here.
void CMyData::CopyString(const CMyData& other) {
    if (&other == this) return;
    if (HoldsInSubtree(&other)) {
        // Clearing this node would delete the source: copy it out first.
        CMyData copy;
        copy.CopyString(other);
        CopyString(copy);
        return;
    }
    ClearChildren();
    m_strValue = other.m_strValue;
    m_strIndexKey = other.m_strIndexKey;
    m_nValue = other.m_nValue;
    m_nItemCount = other.m_nItemCount;
    m_nType = other.m_nType;
    CopyChildren(other.m_mapChildren);
    UpdateParents();
}

void CMyData::Assign(const CMyData& other) {
    if (&other == this) return;
    if (HoldsInSubtree(&other)) {
        CMyData copy;
        copy.CopyString(other);
        Assign(copy);
        return;
    }
    switch (other.m_nType) {
        case TYPE_CONTAINER:
            // Existing children stay: those with a matching name are assigned to, and the others
            // are added.
            CopyChildren(other.m_mapChildren);
            break;
        case TYPE_INT:
            ClearChildren();
            m_nValue = other.m_nValue;
            m_nType = TYPE_INT;
            UpdateParents();
            break;
        case TYPE_STRING:
            ClearChildren();
            m_strValue = other.m_strValue;
            m_nType = TYPE_STRING;
            UpdateParents();
            break;
        default: {
            // Emptied, but still the child of its parent.
            CMyData* pParent = m_pParent;
            Init();
            m_pParent = pParent;
            break;
        }
    }
    m_strIndexKey = other.m_strIndexKey;
    // Set after the children, since copying them runs UpdateParents on this node and may change
    // its count and type.
    m_nItemCount = other.m_nItemCount;
    m_nType = other.m_nType;
    UpdateParents();
}

void CMyData::CopyChildren(const CHILD_MAP& mapChildren) {
    if (mapChildren.empty()) return;
    // Children in one map share a parent, so the first one tells whose map this is; a node's own
    // map needs no copying.
    const CMyData* owner = mapChildren.begin()->second->m_pParent;
    if (owner == this) return;
    if (owner && HoldsInSubtree(owner)) {
        // The source lies inside this subtree, which the merge changes.
        CMyData copy;
        copy.CopyChildren(mapChildren);
        CopyChildren(copy.m_mapChildren);
        return;
    }
    for (const auto& entry : mapChildren) {
        const CMyData* source = entry.second;
        auto it = m_mapChildren.find(entry.first);
        if (it != m_mapChildren.end()) {
            it->second->Assign(*source);
            continue;
        }
        std::unique_ptr<CMyData> node(new CMyData());
        node->m_strValue = source->m_strValue;
        node->m_strIndexKey = source->m_strIndexKey;
        node->m_nValue = source->m_nValue;
        node->m_nItemCount = source->m_nItemCount;
        node->m_nType = source->m_nType;
        node->CopyChildren(source->m_mapChildren);
        // Linked after its own children are copied, so their UpdateParents calls stop at this node
        // and the call below informs the nodes above.
        node->m_pParent = this;
        node->UpdateParents();
        m_mapChildren.emplace(entry.first, node.get());
        node.release();
    }
}
