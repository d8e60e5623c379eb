/*
 * Measures and cuts a label's string by laying it out with TextGenerator. The preferred sizes go
 * through two mutable caches, width_ for the unwrapped layout and height_ for the wrapped one,
 * each laid out again when the text or a setting that affects it differs. Best fit and the visible
 * text bypass the caches and lay the string out at every call.
 */
#include "engine/ui/Text.h"

#include "engine/ui/RectTransform.h"

namespace engine {

uint64_t TextChanges::changes = 0;

namespace {
engine::Rect RectOfText(const Text& t) {
    const RectTransform* r = t.rectTransform().Get();
    return r ? r->Rect() : engine::Rect();
}
} // namespace

float Text::RectWidth() const {
    if (rectOwner_ != Owner()) {
        rectOwner_ = Owner();
        rect_ = rectTransform().Get();
    }
    return rect_ ? rect_->Rect().width : 0.0f;
}

TextSettings Text::Settings(int size, bool wrap) const {
    TextSettings s;
    s.fontSize = size;
    s.lineSpacing = lineSpacing;
    s.richText = richText;
    s.wrap = wrap && horizontalOverflow == HorizontalWrapMode::Wrap;
    // The width only counts where lines wrap.
    s.width = s.wrap ? RectWidth() : 0.0f;
    return s;
}

namespace {
int64_t& Measurements() {
    static int64_t count = 0;
    return count;
}

// Width matters only between wrapped layouts, so resizing the rect leaves an unwrapped measurement
// valid.
bool SameSettings(const TextSettings& a, const TextSettings& b) {
    return a.fontSize == b.fontSize && a.lineSpacing == b.lineSpacing && a.richText == b.richText &&
           a.wrap == b.wrap && (!a.wrap || a.width == b.width);
}
} // namespace

int64_t Text::MeasureCount() { return Measurements(); }
void Text::ResetMeasureCount() { Measurements() = 0; }

const Text::Measured& Text::Measure(Measured& cache, const TextSettings& settings) const {
    if (cache.valid && SameSettings(cache.settings, settings) && cache.text == text) return cache;
    ++Measurements();
    TextGenerator layout(text.value(), settings);
    cache.valid = true;
    cache.text = text;
    cache.settings = settings;
    cache.width = layout.Width();
    cache.height = layout.Height();
    return cache;
}

float Text::PreferredWidth() const { return Measure(width_, Settings(fontSize, false)).width; }

float Text::PreferredHeight() const {
    const TextSettings wrapped = Settings(fontSize, true);
    // Lines no wider than the rect break nowhere: the unwrapped measurement holds.
    const Measured& unwrapped = Measure(width_, Settings(fontSize, false));
    // In a rect 200 wide, an unwrapped width of 150 returns here without a second layout, while
    // 260 needs one. That one goes to height_, so the result in width_ survives for the next call.
    if (!wrapped.wrap || unwrapped.width <= wrapped.width) return unwrapped.height;
    return Measure(height_, wrapped).height;
}

int Text::FontSizeUsed() const {
    if (!resizeTextForBestFit) return fontSize;
    engine::Rect rect = RectOfText(*this);
    // Each candidate is a full layout, up to 31 of them for the default 10 to 40. Only the base
    // size shrinks; characters inside a size tag keep the tag's size. A minimum above the maximum
    // skips the loop.
    for (int size = resizeTextMaxSize; size >= resizeTextMinSize; --size)
        if (TextGenerator(text.value(), Settings(size, true)).Fits(rect.width, rect.height)) return size;
    return resizeTextMinSize;
}

std::string Text::VisibleText() const {
    TextGenerator layout(text.value(), Settings(FontSizeUsed(), true));
    if (verticalOverflow == VerticalWrapMode::Overflow) return layout.Stripped();
    return layout.VisibleText(RectOfText(*this).height);
}

} // namespace engine
