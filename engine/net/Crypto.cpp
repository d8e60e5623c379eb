/*
 * Serves random bytes from one of two sources, picked at each call by a process-wide flag that
 * starts out set to the seeded one.
 */
#include "engine/net/Crypto.h"

#include "engine/core/Exception.h"
#include "engine/core/Random.h"

#include <openssl/err.h>
#include <openssl/rand.h>

#include <atomic>
#include <climits>
#include <string>

namespace engine::net {
namespace {

// Atomic, so one thread may switch the source while another asks for bytes.
std::atomic<bool> gDeterministic{true};

} // namespace

std::vector<uint8_t> Crypto::RandomBytes(size_t count) {
    if (gDeterministic) return Random::Bytes(count);
    std::vector<uint8_t> out(count);
    if (count > static_cast<size_t>(INT_MAX)) throw ArgumentOutOfRangeException("random byte count");
    if (count > 0 && RAND_bytes(out.data(), static_cast<int>(count)) != 1)
        throw CryptoException("random bytes: OpenSSL error " + std::to_string(ERR_get_error()));
    return out;
}

void Crypto::SetDeterministic(bool deterministic) { gDeterministic = deterministic; }
bool Crypto::Deterministic() { return gDeterministic; }

} // namespace engine::net
