// One drag-and-drop operation at a time between dialogs: a source dialog
// registers under its id and starts a drag with a description of what is
// dragged, the main window draws it under the cursor every frame, and a
// button release cancels it, telling the source.
#pragma once

#include <functional>
#include <map>

#include "platform/core/Types.h"

// What a drag carries.
struct DragInfo {
    int nSourceId;  // dialog id of the source
    int nParam;     // the item id carried
    int nKind;      // 4: a creature, drawn as a 3D preview
    int nValue1;
    int nValue2;
    int nValue3;
};

constexpr int DRAG_KIND_CREATURE = 4;

// Implemented by a source dialog besides its dialog base.
class IDragSource {
public:
    virtual ~IDragSource() = default;
    // Command 18 with the source's id: the source starts its drag.
    virtual void BeginDrag() {}
    // A drop (commands 19 and 710) on the source's panel id.
    virtual void CancelRebornDrag() {}
    virtual void OnDragCancel() = 0;
};

// Draws the main window's preview role at a screen point with its size in
// percent and three further drawing values.
using DragPreviewDrawer = std::function<void(int x, int y, int nScale, int nView, int nAngle, int nNoLoop)>;

class CDragMgr {
public:
    CDragMgr();

    void Reset();
    // A null source is ignored; an id registered again takes the new source.
    void RegisterSource(int nDialogId, IDragSource* pSource);
    IDragSource* FindSource(int nDialogId) const;
    void StartDrag(int nState, const DragInfo& info);
    // FALSE without a drag. A creature is drawn 100 pixels above the point.
    BOOL DrawDrag(int x, int y);
    // Tells the source (when registered) and ends the drag; the info stays.
    void CancelDrag();

    // The main window hands over the drawing of its preview role.
    void SetPreviewDrawer(DragPreviewDrawer drawer) { m_fnPreview = std::move(drawer); }
    int GetDragState() const { return m_nDragState; }
    BOOL IsDragging() const { return m_nDragState != 0; }
    int GetSourceId() const { return m_info.nSourceId; }
    DWORD GetItemId() const { return static_cast<DWORD>(m_info.nParam); }
    const DragInfo& GetInfo() const { return m_info; }

private:
    int m_nDragState = 0;
    int m_nReserved = 0;
    DragInfo m_info{};
    std::map<int, IDragSource*> m_mapSource;
    DragPreviewDrawer m_fnPreview;
};
