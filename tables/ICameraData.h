#pragma once
// ICameraData: what the camera set-up keeps per camera kind: one shot (CameraData) or a set of
// shots of one kind of which one is drawn each time (CameraDataEx).
#include "tables/CameraType.h"

class CameraData;

class ICameraData {
public:
    virtual ~ICameraData() = default;
    virtual bool isValid() const = 0;
    virtual CameraType getType() const = 0;
    virtual const CameraData* getData() const = 0;
};
