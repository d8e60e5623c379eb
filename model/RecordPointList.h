#pragma once
// Point lists: a value range mapped to points. The first entry in list order whose range holds
// the value gives the points; ranges need be neither sorted nor disjoint.
#include <cstdint>
#include <vector>

class FloatRecordPoint {
public:
    // The upper bound is excluded.
    bool IsRange(float value) const { return minValue <= value && value < maxValue; }

    float minValue = 0.0f;
    float maxValue = 0.0f;
    int32_t point = 0;
};

class Int32RecordPoint {
public:
    // Both bounds are included.
    bool IsRange(int32_t value) const { return minValue <= value && value <= maxValue; }

    int32_t minValue = 0;
    int32_t maxValue = 0;
    int32_t point = 0;
};

template <class Point, class V>
class RecordPointList {
public:
    int Count() const { return static_cast<int>(lstPoint.size()); }
    void Add(const Point& point) { lstPoint.push_back(point); }
    void Clear() { lstPoint.clear(); }
    // 0 when no range holds the value.
    int32_t GetPoint(V value) const {
        for (const Point& entry : lstPoint)
            if (entry.IsRange(value)) return entry.point;
        return 0;
    }

    std::vector<Point> lstPoint;
};

using FloatRecordPointList = RecordPointList<FloatRecordPoint, float>;
using Int32RecordPointList = RecordPointList<Int32RecordPoint, int32_t>;
