#pragma once
// ColorRegister: every interface colour named by a colour id, copied from the contents colour
// table when the application data is built; also room for registered text effects and two fonts,
// which nothing fills at start-up. A list may be absent (before Initialize, after Destroy) and
// then counts as empty.
//
//   ColorRegister::Initialize();          // after the tables have loaded
//   engine::Color c = ColorRegister::GetColor(20008);   // white for an unknown id
#include "common/Singleton.h"
#include "engine/core/Asset.h"
#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/ui/Font.h"
#include "model/UIColor.h"
#include "ui/color/ColorSetter.h"

#include <cstdint>
#include <memory>
#include <vector>

class ColorRegister : public Singleton<ColorRegister> {
    friend class Singleton<ColorRegister>;

public:
    class ColorData {
    public:
        ColorData(int32_t id, engine::Color c) : ID(id), color(c) {}
        virtual ~ColorData() = default;
        UIColor uiColor() const { return UIColor(color.r, color.g, color.b, color.a); }

        int32_t ID = 0;
        engine::Color color;
    };

    class EffectData : public ColorData {
    public:
        EffectData(int32_t id, int32_t type, engine::Color c, engine::Vector2 dist, bool graphicAlpha)
            : ColorData(id, c), effectType(type), distance(dist), isGraphicAlpha(graphicAlpha) {}

        // A ColorSetter::Effect value.
        int32_t effectType = 0;
        engine::Vector2 distance;
        bool isGraphicAlpha = false;
    };

    // New empty lists (replacing earlier ones), then LoadColor.
    static void Initialize();
    // One colour record per row of the contents colour table, in table order.
    static void LoadColor();
    // Clears and drops every list.
    static void Destroy();

    static int colorSize();
    static int effectSize();
    static int fontSize();

    static void SetColor(int32_t id, const engine::Color& color);
    // The first record of that id, or none. Records stay valid until Destroy or Initialize.
    static const ColorData* GetColorData(int32_t id);
    // Opaque white when the id has no record.
    static engine::Color GetColor(int32_t id);
    // None outside 0 .. colorSize - 1.
    static const ColorData* GetColorByIndex(int index);

    static void SetEffect(int32_t id, int32_t effectType, const engine::Color& color, engine::Vector2 distance,
                          bool isGraphicAlpha);
    static const EffectData* GetEffectData(int32_t id);
    // None for None, Max, any other value, or a list holding fewer fonts.
    static engine::Ref<engine::Font> GetFont(ColorSetter::FontStyle style);

    std::unique_ptr<std::vector<std::unique_ptr<ColorData>>> mColorList;
    std::unique_ptr<std::vector<std::unique_ptr<EffectData>>> mEffectList;
    std::unique_ptr<std::vector<engine::Ref<engine::Font>>> mFontList;

private:
    ColorRegister() = default;
};
