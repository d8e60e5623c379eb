/*
 * Enabling a text adds it to one shared live list and disabling removes it; Live and LiveVersion
 * read that list, and Reset empties it.
 */
#include "engine/render/Text3D.h"

#include "engine/render/LiveList.h"

namespace engine {

uint64_t Text3DChanges::changes = 0;
namespace {

LiveList<Text3D>& LiveTexts() {
    static LiveList<Text3D> texts;
    return texts;
}

} // namespace

void Text3D::OnEnable() { LiveTexts().Add(this); }
void Text3D::OnDisable() { LiveTexts().Remove(this); }
const std::vector<Ref<Text3D>>& Text3D::Live() { return LiveTexts().Items(); }
uint64_t Text3D::LiveVersion() { return LiveTexts().Version(); }
void Text3D::Reset() { LiveTexts().Clear(); }

} // namespace engine
