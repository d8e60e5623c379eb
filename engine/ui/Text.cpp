#include "engine/ui/Text.h"

#include "engine/ui/RectTransform.h"


namespace engine {

namespace {
engine::Rect RectOfText(const Text& t) {
    const RectTransform* r = t.rectTransform().Get();
    return r ? r->Rect() : engine::Rect();
}
} // namespace

TextSettings Text::Settings(int size, bool wrap) const {
    TextSettings s;
    s.fontSize = size;
    s.lineSpacing = lineSpacing;
    s.richText = richText;
    s.wrap = wrap && horizontalOverflow == HorizontalWrapMode::Wrap;
    s.width = RectOfText(*this).width;
    return s;
}

float Text::PreferredWidth() const { return TextGenerator(text, Settings(fontSize, false)).Width(); }

float Text::PreferredHeight() const { return TextGenerator(text, Settings(fontSize, true)).Height(); }

int Text::FontSizeUsed() const {
    if (!resizeTextForBestFit) return fontSize;
    engine::Rect rect = RectOfText(*this);
    for (int size = resizeTextMaxSize; size >= resizeTextMinSize; --size)
        if (TextGenerator(text, Settings(size, true)).Fits(rect.width, rect.height)) return size;
    return resizeTextMinSize;
}

std::string Text::VisibleText() const {
    TextGenerator layout(text, Settings(FontSizeUsed(), true));
    if (verticalOverflow == VerticalWrapMode::Overflow) return layout.Stripped();
    return layout.VisibleText(RectOfText(*this).height);
}

} // namespace engine
