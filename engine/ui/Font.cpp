/*
 * Keeps one font per name in a process-wide list that owns them; a lookup scans it by name, and
 * clearing the list destroys the fonts.
 */
#include "engine/ui/Font.h"

#include <memory>
#include <vector>

namespace engine {

namespace {
std::vector<std::unique_ptr<Font>>& Fonts() {
    static std::vector<std::unique_ptr<Font>> fonts;
    return fonts;
}
} // namespace

Ref<Font> Font::Dynamic(const std::string& name) {
    for (auto& font : Fonts())
        if (font->Name() == name) return Ref<Font>(font.get());
    Fonts().push_back(std::make_unique<Font>(name));
    return Ref<Font>(Fonts().back().get());
}

void Font::ResetAll() { Fonts().clear(); }

} // namespace engine
