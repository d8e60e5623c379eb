#pragma once
// BallDataED: a scene component holding one pitch trajectory's ten fields for viewing it in a
// scene. The point lists are copies: the component may outlive the table's records.
#include "engine/core/Object.h"
#include "tables/BallData.h"

class BallDataED : public engine::Cloneable<BallDataED>, public BallData {
public:
    // Takes every field of the trajectory.
    void SetData(const BallData& data);
};
