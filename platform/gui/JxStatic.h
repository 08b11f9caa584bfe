// Static text and picture controls.
#pragma once

#include "platform/gui/JxCtrl.h"

class CJxStatic : public CJxCtrl {
public:
    CJxStatic() = default;
};

// An image control: its background picture, then the program's ShowImage.
class CJxImage : public CJxCtrl {
public:
    CJxImage() = default;
    // Draws the image of the control; the base draws nothing more than the background.
    virtual void ShowImage();

protected:
    void ShowContent() override;
};
