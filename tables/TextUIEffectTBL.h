#pragma once
// TextUIEffectTBL: text styles by id: a font size, a ContentsColor id and the gradient, outline
// and shadow rows of the style (file "TextUIEffect": TID, fontSize, defaultColorTID, gradientTID,
// outlineTID, shadowTID).
#include "common/Singleton.h"
#include "engine/core/OrderedMap.h"
#include "tables/ITable.h"

#include <string>

class TextUIEffectData {
public:
    int TID = 0;
    int fontSize = 0;
    int defaultColorTID = 0;
    int gradientTID = 0;
    int outlineTID = 0;
    int shadowTID = 0;
};

class TextUIEffectTBL : public Singleton<TextUIEffectTBL>, public ITable {
    friend class Singleton<TextUIEffectTBL>;

public:
    // None after "[TBL] {0} : TextUIEffectData ({1}) is not exists!".
    static const TextUIEffectData* GetData(int tid);

    std::string ToString() const override;
    bool Initialize() override { return LoadData("TBL", "TextUIEffect"); }
    void Destroy() override { dicData.Clear(); }
    bool LoadData(const std::string& path, const std::string& file);

    engine::OrderedMap<int, TextUIEffectData> dicData;

private:
    TextUIEffectTBL() = default;
};
