/*
 * Holds the interface colours, text effects and fonts as three lists in one shared instance.
 * Initialize makes the lists anew and copies the colour table in, so the table must be loaded
 * first. The setters append and create a missing list themselves, while the readers treat a
 * missing list as empty. Lookups by id scan from the front, so the earliest record of a repeated
 * id wins.
 */
#include "ui/ColorRegister.h"

#include "tables/ContentsColorTBL.h"

void ColorRegister::Initialize() {
    ColorRegister& reg = Inst();
    reg.mColorList = std::make_unique<std::vector<std::unique_ptr<ColorData>>>();
    reg.mEffectList = std::make_unique<std::vector<std::unique_ptr<EffectData>>>();
    reg.mFontList = std::make_unique<std::vector<engine::Ref<engine::Font>>>();
    LoadColor();
}

void ColorRegister::LoadColor() {
    const auto& rows = ContentsColorTBL::GetDicData();
    if (rows.Empty()) return;
    // Appends without clearing; Initialize gets a fresh set because it replaces the lists first.
    for (const auto& [id, row] : rows) SetColor(id, row.color);
}

void ColorRegister::Destroy() {
    ColorRegister& reg = Inst();
    reg.mColorList.reset();
    reg.mEffectList.reset();
    reg.mFontList.reset();
}

int ColorRegister::colorSize() {
    const auto& list = Inst().mColorList;
    return list ? static_cast<int>(list->size()) : 0;
}

int ColorRegister::effectSize() {
    const auto& list = Inst().mEffectList;
    return list ? static_cast<int>(list->size()) : 0;
}

int ColorRegister::fontSize() {
    const auto& list = Inst().mFontList;
    return list ? static_cast<int>(list->size()) : 0;
}

void ColorRegister::SetColor(int32_t id, const engine::Color& color) {
    auto& list = Inst().mColorList;
    if (!list) list = std::make_unique<std::vector<std::unique_ptr<ColorData>>>();
    // Each record has its own allocation, so pointers handed out earlier stay valid when the
    // vector grows.
    list->push_back(std::make_unique<ColorData>(id, color));
}

const ColorRegister::ColorData* ColorRegister::GetColorData(int32_t id) {
    const auto& list = Inst().mColorList;
    if (!list) return nullptr;
    for (const auto& data : *list)
        if (data->ID == id) return data.get();
    return nullptr;
}

engine::Color ColorRegister::GetColor(int32_t id) {
    const ColorData* data = GetColorData(id);
    return data ? data->color : engine::Color::white;
}

const ColorRegister::ColorData* ColorRegister::GetColorByIndex(int index) {
    const auto& list = Inst().mColorList;
    // The index is a position in insertion order, not a colour id: with 3 records, 0 to 2 give a
    // record and 3 gives none.
    if (!list || index < 0 || index >= static_cast<int>(list->size())) return nullptr;
    return (*list)[static_cast<size_t>(index)].get();
}

void ColorRegister::SetEffect(int32_t id, int32_t effectType, const engine::Color& color, engine::Vector2 distance,
                              bool isGraphicAlpha) {
    auto& list = Inst().mEffectList;
    if (!list) list = std::make_unique<std::vector<std::unique_ptr<EffectData>>>();
    list->push_back(std::make_unique<EffectData>(id, effectType, color, distance, isGraphicAlpha));
}

const ColorRegister::EffectData* ColorRegister::GetEffectData(int32_t id) {
    const auto& list = Inst().mEffectList;
    if (!list) return nullptr;
    for (const auto& data : *list)
        if (data->ID == id) return data.get();
    return nullptr;
}

engine::Ref<engine::Font> ColorRegister::GetFont(ColorSetter::FontStyle style) {
    // The style doubles as the list index, Midium 0 and Bold 1. Rejecting other values first keeps
    // None (-1) from turning into a huge unsigned index. With one font listed, Bold gives index 1,
    // which is not below size 1, so the result is empty.
    if (style != ColorSetter::FontStyle::Midium && style != ColorSetter::FontStyle::Bold) return {};
    const auto& list = Inst().mFontList;
    const auto index = static_cast<size_t>(style);
    if (!list || index >= list->size()) return {};
    return (*list)[index];
}
