/*
 * Decodes eleven float tables from one binary asset and hands them out by number. The order in
 * Tables() is the shared key: sizes, decoding and both getters index by it, so they must change
 * together. Initialize fills the tables with zeros before reading, so a failed read leaves zeros
 * at full size.
 */
#include "ball/SplineData.h"

#include "app/AssetManager.h"
#include "app/Log.h"
#include "engine/core/Asset.h"

#include <bit>

namespace {

constexpr int kPositionTables = 4;
constexpr int kFirstDim = 4;
constexpr int kLastDim = 10;

// Indexes 0 to 3 give 257 entries; index 4 gives 4 x 4 = 16 and index 10 gives 10 x 10 = 100.
size_t TableSize(size_t index) {
    if (index < kPositionTables) return SplineData::SPL_WEIGHT + 1;
    const size_t dim = index - kPositionTables + kFirstDim;
    return dim * dim;
}

// Shifting the bytes together makes the result independent of the host's byte order: 00 00 80 3F
// becomes 0x3F800000, which is 1.0.
float LittleEndianFloat(const uint8_t* bytes) {
    const uint32_t bits = static_cast<uint32_t>(bytes[0]) | static_cast<uint32_t>(bytes[1]) << 8 |
                          static_cast<uint32_t>(bytes[2]) << 16 | static_cast<uint32_t>(bytes[3]) << 24;
    return std::bit_cast<float>(bits);
}

} // namespace

std::array<std::vector<float>*, SplineData::TableCount> SplineData::Tables() {
    return {&SPPosition0, &SPPosition1, &SPPosition2, &SPPosition3, &rapGTable4, &rapGTable5,
            &rapGTable6,  &rapGTable7,  &rapGTable8,  &rapGTable9,  &rapGTable10};
}

std::array<const std::vector<float>*, SplineData::TableCount> SplineData::Tables() const {
    return {&SPPosition0, &SPPosition1, &SPPosition2, &SPPosition3, &rapGTable4, &rapGTable5,
            &rapGTable6,  &rapGTable7,  &rapGTable8,  &rapGTable9,  &rapGTable10};
}

bool SplineData::Initialize() {
    const auto tables = Tables();
    for (size_t i = 0; i < tables.size(); ++i) tables[i]->assign(TableSize(i), 0.0f);
    ReadSplineData();
    return true;
}

bool SplineData::ReadSplineData() {
    engine::Ref<engine::TextAsset> asset =
        AssetManager::Inst().LoadAssetRes<engine::TextAsset>(RESOURCE_TYPE::TBL, "", "SPLData");
    if (!asset) {
        Vark::Log::Error("[BALL]", " SPLData is missing");
        return false;
    }
    return ReadSplineData(asset->Bytes());
}

bool SplineData::ReadSplineData(const std::vector<uint8_t>& bytes) {
    // 4 x 257 weights plus 371 square-table entries make 1399 floats, or 5596 bytes. This exact
    // match keeps the unchecked pointer below inside the buffer.
    if (bytes.size() != static_cast<size_t>(DataSize)) {
        Vark::Log::Error("[BALL]", " SPLData holds {0} bytes instead of {1}", static_cast<int>(bytes.size()), DataSize);
        return false;
    }
    const auto tables = Tables();
    std::vector<std::vector<float>> read(tables.size());
    const uint8_t* at = bytes.data();
    for (size_t i = 0; i < tables.size(); ++i) {
        read[i].resize(TableSize(i));
        for (float& value : read[i]) {
            value = LittleEndianFloat(at);
            at += sizeof(float);
        }
    }
    for (size_t i = 0; i < tables.size(); ++i) *tables[i] = std::move(read[i]);
    return true;
}

// The pointer refers to the member vector itself, so after Clear it is still not null but leads to
// an empty table.
const std::vector<float>* SplineData::GetPositionData(int pos) const {
    if (pos < 0 || pos >= kPositionTables) return nullptr;
    return Tables()[static_cast<size_t>(pos)];
}

const std::vector<float>* SplineData::GetRapGTable(int dim) const {
    if (dim < kFirstDim || dim > kLastDim) return nullptr;
    return Tables()[static_cast<size_t>(kPositionTables + dim - kFirstDim)];
}

void SplineData::Clear() {
    // clear() alone keeps the capacity; shrink_to_fit asks for the memory back.
    for (std::vector<float>* table : Tables()) {
        table->clear();
        table->shrink_to_fit();
    }
}
