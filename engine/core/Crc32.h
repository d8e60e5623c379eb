#pragma once
// CRC-32 (IEEE 802.3, reflected polynomial 0xEDB88320), as used by zip and PNG.
#include <cstddef>
#include <cstdint>
#include <span>

namespace engine {

uint32_t Crc32(std::span<const uint8_t> bytes);

} // namespace engine
