/*
 * Lets a group of shots stand in for one: the kind comes from the first, the data from a new draw,
 * so two calls can return different shots.
 */
#include "tables/CameraDataEx.h"

#include "engine/core/Random.h"

CameraType CameraDataEx::getType() const { return dataList.empty() ? CameraType::None : dataList.front()->type; }

const CameraData* CameraDataEx::getData() const {
    if (dataList.empty()) return nullptr;
    return dataList[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(dataList.size())))];
}
