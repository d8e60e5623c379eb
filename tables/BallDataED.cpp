#include "tables/BallDataED.h"

void BallDataED::SetData(const BallData& data) {
    TID = data.TID;
    dataName = data.dataName;
    count = data.count;
    SPMax = data.SPMax;
    SPMin = data.SPMin;
    inTime = data.inTime;
    outTime = data.outTime;
    minSpeed = data.minSpeed;
    maxSpeed = data.maxSpeed;
    throwSpeedRatio = data.throwSpeedRatio;
}
