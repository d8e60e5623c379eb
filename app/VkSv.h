#pragma once
// The protected value holders of the maker's namespace: one number each; a special
// holder accepts only a whole new value (set) and refuses add and sub with an error line. The
// user's money amounts are special 64-bit holders, changed only to what the server reports.
#include <cstdint>
#include <string>
#include <type_traits>

namespace Vark {

// The family's static companion.
class VkSvSet {
public:
    // True from the start; nothing reads it.
    static inline bool isSecurity = true;
    // Writes `log` as an error line, asks an attached debugger to pause, returns false.
    static bool LogBreak(const std::string& log);
};

// Tag: the holder's name in its error lines.
template <class V, class Tag>
class VkSvHolder {
public:
    explicit VkSvHolder(bool bIsSp = false) : isSp(bIsSp) {}

    V get() const { return oVar; }
    bool set(V value) {
        oVar = value;
        return true;
    }
    bool add(V value) {
        if (isSp) return VkSvSet::LogBreak(std::string(Tag::name) + " : add isn't possible");
        oVar = Wrap(oVar, value, false);
        return true;
    }
    bool sub(V value) {
        if (isSp) return VkSvSet::LogBreak(std::string(Tag::name) + " : sub isn't possible");
        oVar = Wrap(oVar, value, true);
        return true;
    }
    bool isSpecial() const { return isSp; }

private:
    V oVar = 0;
    bool isSp;

    // Integers wrap at the value's width; floats add as they are.
    static V Wrap(V a, V b, bool subtract) {
        if constexpr (std::is_integral_v<V>) {
            using Unsigned = std::make_unsigned_t<std::common_type_t<V, unsigned>>;
            Unsigned result = subtract ? static_cast<Unsigned>(static_cast<Unsigned>(a) - static_cast<Unsigned>(b))
                                       : static_cast<Unsigned>(static_cast<Unsigned>(a) + static_cast<Unsigned>(b));
            return static_cast<V>(result);
        } else {
            return subtract ? a - b : a + b;
        }
    }
};

struct VkSvByteTag { static constexpr const char* name = "VKSvByte"; };
struct VkSvShortTag { static constexpr const char* name = "VkSvShort"; };
struct VkSvIntTag { static constexpr const char* name = "VkSvInt"; };
struct VkSvLongTag { static constexpr const char* name = "VkSvLong"; };
struct VkSvFloatTag { static constexpr const char* name = "VkSvFloat"; };
struct VkSvDoubleTag { static constexpr const char* name = "VkSvDouble"; };

using VkSvByte = VkSvHolder<uint8_t, VkSvByteTag>;
using VkSvShort = VkSvHolder<int16_t, VkSvShortTag>;
using VkSvInt = VkSvHolder<int32_t, VkSvIntTag>;
using VkSvLong = VkSvHolder<int64_t, VkSvLongTag>;
using VkSvFloat = VkSvHolder<float, VkSvFloatTag>;
using VkSvDouble = VkSvHolder<double, VkSvDoubleTag>;

} // namespace Vark
