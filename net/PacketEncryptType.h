#pragma once
// PACKET_ENCRYPT_TYPE: how a packet's body is ciphered, one byte of its header.
#include "engine/core/Enum.h"

#include <cstdint>

ENGINE_ENUM_T(PACKET_ENCRYPT_TYPE, uint8_t, (pET_AES, 13), (pET_NONE, 14), (pET_XOR, 25))
