#pragma once
// Vark::Models::Graphics::IShaderConvert: carries the slot lists of one shader table version
// into the current layout (8 texture, 8 colour, 18 value slots). Each Convert* takes a source
// list of the version's count, a destination and the default for inserted slots; a source of
// another length copies nothing and answers false. Element types: bool, int, float and text.
#include <string>
#include <vector>

namespace Vark::Models::Graphics {

class IShaderConvert {
public:
    static constexpr int kTextureCount = 8;
    static constexpr int kColorCount = 8;
    static constexpr int kValueCount = 18;

    virtual ~IShaderConvert() = default;

    virtual int shaderVersion() const = 0;
    virtual int shaderTextureCount() const = 0;
    virtual int shaderColorCount() const = 0;
    virtual int shaderValueCount() const = 0;

    template <class T>
    bool ConvertShaderTexture(const std::vector<T>& source, std::vector<T>& destination, const T& fallback) const {
        return Convert(source, destination, fallback, shaderTextureCount(), kTextureCount,
                       &IShaderConvert::TextureSource);
    }
    template <class T>
    bool ConvertShaderColor(const std::vector<T>& source, std::vector<T>& destination, const T& fallback) const {
        return Convert(source, destination, fallback, shaderColorCount(), kColorCount, &IShaderConvert::ColorSource);
    }
    template <class T>
    bool ConvertShaderValue(const std::vector<T>& source, std::vector<T>& destination, const T& fallback) const {
        return Convert(source, destination, fallback, shaderValueCount(), kValueCount, &IShaderConvert::ValueSource);
    }

protected:
    // The source slot of a current slot, -1 for the default.
    virtual int TextureSource(int slot) const = 0;
    virtual int ColorSource(int slot) const = 0;
    virtual int ValueSource(int slot) const = 0;

private:
    template <class T>
    bool Convert(const std::vector<T>& source, std::vector<T>& destination, const T& fallback, int sourceCount,
                 int currentCount, int (IShaderConvert::*sourceOf)(int) const) const {
        if (static_cast<int>(source.size()) != sourceCount) return false;
        destination.assign(static_cast<size_t>(currentCount), fallback);
        for (int slot = 0; slot < currentCount; ++slot) {
            int from = (this->*sourceOf)(slot);
            if (from >= 0 && from < sourceCount)
                destination[static_cast<size_t>(slot)] = source[static_cast<size_t>(from)];
        }
        return true;
    }
};

} // namespace Vark::Models::Graphics
