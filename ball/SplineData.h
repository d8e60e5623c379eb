#pragma once
// SplineData: the precomputed spline tables of the table file "SPLData": four weight tables
// SPPosition0 .. SPPosition3 of SPL_WEIGHT + 1 floats, then rapGTable4 .. rapGTable10 of d x d
// floats (d = 4 .. 10), stored as raw little-endian 32-bit floats in that order, 5,596 bytes with
// no header.
#include <array>
#include <cstdint>
#include <vector>

class SplineData {
public:
    static constexpr int SPL_WEIGHT = 256;
    // The size of "SPLData" in bytes.
    static constexpr int DataSize = 5596;

    // Sizes the eleven tables and reads the file into them; true.
    bool Initialize();
    // False, with an error line and the tables unchanged, when the file is missing or is not
    // DataSize bytes long.
    bool ReadSplineData();
    // The same from the file's bytes.
    bool ReadSplineData(const std::vector<uint8_t>& bytes);
    // SPPosition0 .. SPPosition3 for pos 0 .. 3; nullptr otherwise.
    const std::vector<float>* GetPositionData(int pos) const;
    // rapGTable4 .. rapGTable10 for dim 4 .. 10; nullptr otherwise.
    const std::vector<float>* GetRapGTable(int dim) const;
    // Drops all eleven tables.
    void Clear();
    void Update() {}

    std::vector<float> SPPosition0, SPPosition1, SPPosition2, SPPosition3;
    std::vector<float> rapGTable4, rapGTable5, rapGTable6, rapGTable7, rapGTable8, rapGTable9, rapGTable10;

private:
    static constexpr int TableCount = 11;
    // The eleven tables in file order.
    std::array<std::vector<float>*, TableCount> Tables();
    std::array<const std::vector<float>*, TableCount> Tables() const;
};
