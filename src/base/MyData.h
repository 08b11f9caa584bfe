// The named-value tree: a node is empty, an integer, a text, or a container of
// child nodes found by name. A list is a container whose children are named
// "%d_MY_DATA_INT_INDEX" by their index. A node owns its children.
#pragma once

#include <map>

#include "base/MyString.h"
#include "platform/core/Types.h"

class CMyData {
public:
    enum {
        TYPE_EMPTY = 0,
        TYPE_CONTAINER = 1,
        TYPE_INT = 2,
        TYPE_STRING = 3,
    };
    typedef std::map<CMyString, CMyData*> CHILD_MAP;

    CMyData();
    // With bParse set the text is read as the tree's text form, otherwise it
    // becomes the node's text value.
    CMyData(const char* pszText, BOOL bParse);
    ~CMyData();
    CMyData(const CMyData&) = delete;
    CMyData& operator=(const CMyData&) = delete;

    // A new empty root; null when it cannot be allocated.
    static CMyData* CreateNew();

    // The child of that name, created empty when absent.
    CMyData& operator[](const char* pszName);
    CMyData& FirstChild(const char* pszName);  // also sets the current index to 0
    CMyData& Child(const CMyString& strName);
    CMyData& Item(int nIndex);  // sets the current index to nIndex

    void SetInt(int nValue);
    void SetString(const char* pszText);
    void AssignString(const CMyString& strText);

    // Empties the node (its children are deleted).
    void Init();
    // Deletes every child; the node's own type and values stay.
    void ClearChildren();
    // Every ancestor becomes a container whose item count covers its current index.
    void UpdateParents();
    // Makes this node a copy of the other (its current index and parent stay).
    void CopyString(const CMyData& other);
    // Takes over the other node's value; a container's children are merged in.
    void Assign(const CMyData& other);
    // Merges copies of the given children into this node.
    void CopyChildren(const CHILD_MAP& mapChildren);
    void SetParent(CMyData* pParent) { m_pParent = pParent; }

    int GetType() const { return m_nType; }
    int GetInt() const { return m_nValue; }
    const CMyString& GetString() const { return m_strValue; }
    int GetItemCount() const { return m_nItemCount; }
    int GetCurIndex() const { return m_nCurIndex; }
    CMyData* GetParent() const { return m_pParent; }
    const CHILD_MAP& GetChildren() const { return m_mapChildren; }
    // The tree's text form, written into the node's name buffer.
    const char* GetText();

private:
    bool HoldsInSubtree(const CMyData* pNode) const;

    int m_nType;
    CMyString m_strValue;
    CMyString m_strIndexKey;  // scratch for the names of index children
    int m_nValue;
    int m_nItemCount;
    int m_nCurIndex;
    CMyData* m_pParent;
    CHILD_MAP m_mapChildren;
};

// The suffix of the names of list items.
extern const char MY_DATA_INT_INDEX_SUFFIX[];
