#pragma once
// CameraDataEx: the shots of one camera kind; getData draws one uniformly from the engine's
// random source on every call. The shots are the table's own.
#include "tables/CameraData.h"
#include "tables/ICameraData.h"

#include <vector>

class CameraDataEx : public ICameraData {
public:
    explicit CameraDataEx(const std::vector<const CameraData*>& shots) : dataList(shots) {}

    bool isValid() const override { return !dataList.empty(); }
    // The kind of the first shot; None when empty.
    CameraType getType() const override;
    // None when empty (callers test isValid first).
    const CameraData* getData() const override;

    std::vector<const CameraData*> dataList;
};
