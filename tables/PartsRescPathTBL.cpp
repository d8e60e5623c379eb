/*
 * Loads path rules grouped by resource type, picks the first that fits a part, and fills the kind
 * and team into its path. A caller gets a rule from GetData and then asks that rule for the
 * finished path.
 */
#include "tables/PartsRescPathTBL.h"

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "tables/TableLoad.h"

bool PartsRescPathData::isReplacePartsType() const { return rescPath.find("{0}") != std::string::npos; }

bool PartsRescPathData::isReplaceTeamCode() const { return rescPath.find("{1}") != std::string::npos; }

std::string PartsRescPathData::GetRescPath(::partsType kind, const std::string& teamName) const {
    if (!isReplacePartsType() && !isReplaceTeamCode()) return rescPath;
    // With kind name K and team T, "a/{0}/{1}" becomes "a/K/T"; the kind goes in first, then the
    // team.
    return engine::Replace(engine::Replace(rescPath, "{0}", engine::EnumName(kind)), "{1}", teamName);
}

const PartsRescPathData* PartsRescPathTBL::GetData(PartsRescType rescType, partsType kind,
                                                   const std::string& itemName) {
    const PartsRescPathTBL& table = Inst();
    const std::vector<PartsRescPathData>* rules = table.dicData.Find(rescType);
    if (!rules) {
        engine::Log::Error(engine::Format("[TBL] {0} : RescType({1}) is not exists!", table.ToString(), rescType));
        return nullptr;
    }
    // Since the first fit wins, a rule with no kind and no tag hides every later rule of its type,
    // so narrow rules belong above general ones in the file.
    for (const PartsRescPathData& rule : *rules) {
        if (rule.isCheckPartsType() && rule.partsType != kind) continue;
        // The tag may stand anywhere in the item name, and upper and lower case differ.
        if (rule.isCheckItemTag() && itemName.find(rule.itemTag) == std::string::npos) continue;
        return &rule;
    }
    engine::Log::Error(engine::Format("[TBL] {0} : RescPath find failed! : {1}, {2}, {3}", table.ToString(), rescType,
                                      kind, itemName));
    return nullptr;
}

std::string PartsRescPathTBL::ToString() const {
    return engine::Format("PartsRescPathTBL({0})", static_cast<int>(dicData.Size()));
}

bool PartsRescPathTBL::LoadData(const std::string& path, const std::string& file) {
    return TableLoad::EachRow(path, file, [this](const TableRow& row) {
        PartsRescPathData data;
        data.rescType = row.Enum<PartsRescType>(0);
        // The member total stands for any kind, which is what isCheckPartsType tests.
        data.partsType = row.Text(1).empty() ? partsType::total : row.Enum<partsType>(1);
        data.itemTag = row.Text(2);
        // Any text in the cell sets the flag, even "0".
        data.isTeamCheck = !row.Text(3).empty();
        data.rescPath = row.Text(4);
        // A row without a path is dropped here, so a type with only such rows counts as missing in
        // GetData.
        if (!data.isValidPath()) return;
        dicData[data.rescType].push_back(std::move(data));
    });
}
