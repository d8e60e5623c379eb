#pragma once
// PartsRescPathTBL: the resource folders of part meshes, materials and textures (file
// "PartsRescPath": resource type and kind by member name, item tag, team check, path), the rules
// of each resource type in file order. An empty kind fits every kind, an empty tag every item.
#include "common/Singleton.h"
#include "engine/core/Enum.h"
#include "engine/core/OrderedMap.h"
#include "tables/ITable.h"
#include "tables/partsType.h"

#include <string>
#include <vector>

ENGINE_ENUM(PartsRescType, (Mesh, 0), (Material, 1), (Texture, 2), (Normal, 3), (Decal, 4))

class PartsRescPathData {
public:
    bool isReplacePartsType() const;
    bool isReplaceTeamCode() const;
    bool isValidPath() const { return !rescPath.empty(); }
    bool isCheckPartsType() const { return partsType != ::partsType::total; }
    bool isCheckItemTag() const { return !itemTag.empty(); }
    // "{0}" becomes the kind's member name and "{1}" the team name.
    std::string GetRescPath(::partsType kind, const std::string& teamName) const;

    PartsRescType rescType = PartsRescType::Mesh;
    ::partsType partsType = ::partsType::total;
    std::string itemTag;
    bool isTeamCheck = false;
    std::string rescPath;
};

class PartsRescPathTBL : public Singleton<PartsRescPathTBL>, public ITable {
    friend class Singleton<PartsRescPathTBL>;

public:
    // The first rule of the type that fits the kind and whose tag is in the item name; none with
    // "[TBL] {0} : RescType({1}) is not exists!" or "[TBL] {0} : RescPath find failed! : {1}, {2}, {3}".
    static const PartsRescPathData* GetData(PartsRescType rescType, partsType kind, const std::string& itemName);

    std::string ToString() const override;
    bool Initialize() override { return LoadData("TBL", "PartsRescPath"); }
    void Destroy() override { dicData.Clear(); }
    bool LoadData(const std::string& path, const std::string& file);

    engine::OrderedMap<PartsRescType, std::vector<PartsRescPathData>> dicData;

private:
    PartsRescPathTBL() = default;
};
