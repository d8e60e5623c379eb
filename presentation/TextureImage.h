#pragma once
// Vark::TextureImage: the image a texture file names ("image": the resource path of a PNG of the
// texture's size), checked when the texture is first loaded.
#include <cstdint>
#include <string>
#include <vector>

namespace Vark::TextureImage {

// Why PNG bytes are unusable (not a PNG, cut short, a damaged chunk, no image header or end,
// another size than width x height); empty when they are whole.
std::string Fault(const std::vector<uint8_t>& bytes, int width, int height);

// False, with one error line naming the image and the texture, when the texture file at the
// resource path names an image that is missing or unusable. True when the image is whole, when
// the file names none and when the texture has no file (a bundle's).
bool Check(const std::string& texturePath);

} // namespace Vark::TextureImage
