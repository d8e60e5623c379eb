#pragma once
// BallDataED: a scene component holding one pitch trajectory's ten fields for viewing it in a
// scene. The point lists are copies: the component may outlive the table's records.
#include "engine/core/Object.h"
#include "engine/core/Vector3.h"
#include "tables/BallData.h"

#include <string>
#include <vector>

class BallDataED : public engine::Cloneable<BallDataED> {
public:
    // Takes every field of the trajectory.
    void SetData(const BallData& data);

    int TID = 0;
    std::string dataName;
    int count = 0;
    std::vector<engine::Vector3> SPMax;
    std::vector<engine::Vector3> SPMin;
    float inTime = 0.0f;
    float outTime = 0.0f;
    float minSpeed = 0.0f;
    float maxSpeed = 0.0f;
    float throwSpeedRatio = 0.0f;
};
