/*
 * Runs one link from Init through OnConnect to Disconnect, and turns packets into frames and back.
 * Sending takes two steps: PacketEncrpt places the body behind a gap for the header, then
 * WriteHeader fills that gap with the values it returned. PacketDecrpt undoes both in one call.
 * The two ends must count packets in step, because the counter is both the expected sequence and
 * the XOR key.
 */
#include "net/NetworkSocket.h"

#include "engine/core/Exception.h"
#include "engine/core/Format.h"

namespace {

// Low byte first: 0x2C, 0x01 reads as 300. The caller must make sure that at + 1 lies inside the
// span.
uint16_t ReadU16(std::span<const uint8_t> bytes, size_t at) {
    return static_cast<uint16_t>(bytes[at] | (bytes[at + 1] << 8));
}

} // namespace

void NetworkSocket::Init(SERVER_TYPE kind) {
    // Must come before the new cipher is made, since Disconnect drops the cipher along with the
    // client.
    if (mClient) Disconnect();
    m_Cipher = std::make_unique<AESCipher>();
    mClient = std::make_unique<engine::net::TcpClient>();
    ServerType = kind;
    m_SendCount = 0;
    m_RecvCount = 0;
}

void NetworkSocket::OnConnect() {
    // From 0, the first packet in each direction carries sequence 1. Init must have run before, as
    // the client is used without a check.
    m_SendCount = 0;
    m_RecvCount = 0;
    mClient->SetReceiveTimeout(1000);
    mClient->SetSendTimeout(1000);
    mClient->SetNoDelay(true);
    m_eConnectStatus = CONNECTION_STATUS::eCS_CONNECTED;
}

void NetworkSocket::Disconnect() {
    if (mClient) {
        try {
            if (mClient->Connected()) mClient->Shutdown(engine::net::SocketShutdown::Both);
        } catch (const engine::IoException&) {
            // already gone: closing is all that is left
        }
        // Reached even when Shutdown threw, so the socket is closed either way. A second
        // Disconnect finds no client and only resets the state again.
        mClient->Close();
        mClient.reset();
    }
    m_eConnectStatus = CONNECTION_STATUS::eCS_WAIT;
    m_SendCount = 0;
    m_RecvCount = 0;
    m_Cipher.reset();
}

bool NetworkSocket::ConnectCheck() {
    if (!mClient) return false;
    try {
        // The zero wait keeps this from blocking. An idle link is not readable and counts as
        // connected; a link closed by the peer turns readable with no bytes to give. Peek leaves a
        // waiting byte in place for the real read.
        if (!mClient->Poll(engine::net::SelectMode::Read, 0)) return true;
        return mClient->Peek(1) > 0;
    } catch (const engine::IoException&) {
        return false;
    }
}

uint16_t NetworkSocket::CheckSum(std::span<const uint8_t> bytes) {
    uint32_t sum = 0;
    for (uint8_t b : bytes) sum += b;
    // Keeps the low 16 bits: 258 bytes of 255 add up to 65790, which gives 254.
    return static_cast<uint16_t>(sum);
}

void NetworkSocket::PacketEncrpt(const NetworkSend& packet, engine::net::MemoryStream& buffer, size_t position,
                                 uint16_t& checksum, uint16_t& size, uint8_t& sequence) {
    // The sequence this packet will carry, worked out before the counter moves because it keys the
    // XOR. IncSendCount below arrives at the same value.
    const auto next = static_cast<uint8_t>(Next(m_SendCount));
    buffer.SetPosition(position + NetworkConstants::HEADER_SIZE);
    std::vector<uint8_t> ciphered;
    // A frame of the header alone is refused by every link: an empty body goes as one 0 byte
    // (ciphered, it is one block already).
    static constexpr uint8_t kEmpty[1] = {0};
    const bool pad = packet._buff.empty() && packet.eENC != PACKET_ENCRYPT_TYPE::pET_AES;
    std::span<const uint8_t> body = pad ? std::span<const uint8_t>(kEmpty) : std::span<const uint8_t>(packet._buff);
    if (packet.eENC == PACKET_ENCRYPT_TYPE::pET_AES) {
        ciphered = m_Cipher ? m_Cipher->Encrypt(body) : std::vector<uint8_t>();
        body = ciphered;
    } else if (packet.eENC == PACKET_ENCRYPT_TYPE::pET_XOR) {
        ciphered = AESCipher::EncryptXOR(body, next);
        body = ciphered;
    }
    buffer.Write(body);
    // Taken over the bytes as sent, after ciphering, because the receiver checks the sum before it
    // deciphers.
    checksum = CheckSum(body);
    size = static_cast<uint16_t>(body.size() + NetworkConstants::HEADER_SIZE);
    IncSendCount();
    sequence = static_cast<uint8_t>(m_SendCount);
}

void NetworkSocket::WriteHeader(engine::net::MemoryStream& buffer, size_t position, uint16_t size,
                                PACKET_ENCRYPT_TYPE kind, uint8_t sequence, uint16_t checksum, uint16_t id) {
    const uint8_t header[NetworkConstants::HEADER_SIZE] = {
        static_cast<uint8_t>(size),     static_cast<uint8_t>(size >> 8),     static_cast<uint8_t>(kind),
        sequence,                       static_cast<uint8_t>(checksum),      static_cast<uint8_t>(checksum >> 8),
        static_cast<uint8_t>(id),       static_cast<uint8_t>(id >> 8)};
    // The header goes in behind data already written, so the end is remembered and restored for
    // the next packet. With position 0 and a 16-byte body, end is 24: the header fills bytes 0 to
    // 7 and writing resumes at 24.
    const size_t end = buffer.Position();
    buffer.SetPosition(position);
    buffer.Write(header);
    buffer.SetPosition(std::max(end, position + NetworkConstants::HEADER_SIZE));
}

NetworkSocket::Examined NetworkSocket::PacketDecrpt(std::span<const uint8_t> buffer, uint16_t& id, uint16_t& size,
                                                    std::vector<uint8_t>& body, std::string& reason) {
    if (buffer.size() < static_cast<size_t>(NetworkConstants::HEADER_SIZE)) return Examined::Incomplete;
    size = ReadU16(buffer, 0);
    // The counter has not moved yet, so the same bytes can be examined again once more have
    // arrived.
    if (buffer.size() < size) return Examined::Incomplete;
    IncRecvCount();
    const auto kind = static_cast<PACKET_ENCRYPT_TYPE>(buffer[2]);
    const uint8_t sequence = buffer[3];
    const uint16_t checksum = ReadU16(buffer, 4);
    id = ReadU16(buffer, 6);
    // The counter was advanced just above, so it now holds the sequence expected here: 1 for the
    // first packet, and 1 again after 200.
    if (sequence != m_RecvCount) {
        reason = engine::Format("Network!! Packet sequence error!! btSequence:{0}, m_RecvCount:{1}", sequence, m_RecvCount);
        return Examined::Rejected;
    }
    // Must precede the subspan below, where a size under the header's would turn the subtraction
    // into a huge length.
    if (size <= NetworkConstants::HEADER_SIZE) {
        reason = engine::Format("Network!! Packet size error!! size:{0}", size);
        return Examined::Rejected;
    }
    const std::span<const uint8_t> sent = buffer.subspan(NetworkConstants::HEADER_SIZE, size - NetworkConstants::HEADER_SIZE);
    const uint16_t sum = CheckSum(sent);
    if (sum != checksum) {
        reason = engine::Format("Network!! Packet Check sum error!! usCheckSum:{0}, packetCheckSum:{1}", sum, checksum);
        return Examined::Rejected;
    }
    if (kind == PACKET_ENCRYPT_TYPE::pET_XOR) {
        // The counter equals the packet's sequence at this point, which is the key the sender
        // used.
        body = AESCipher::DecryptXOR(sent, static_cast<uint8_t>(m_RecvCount));
    } else if (kind == PACKET_ENCRYPT_TYPE::pET_AES) {
        if (!m_Cipher) {
            reason = "Network!! Packet decipher error!! no session key";
            return Examined::Rejected;
        }
        try {
            body = m_Cipher->Decrypt(sent);
        } catch (const engine::ArgumentException& e) {
            reason = std::string("Network!! Packet decipher error!! ") + e.what();
            return Examined::Rejected;
        }
    } else if (kind == PACKET_ENCRYPT_TYPE::pET_NONE) {
        body.assign(sent.begin(), sent.end());
    } else {
        reason = engine::Format("Network!! Packet cipher kind error!! kind:{0}", static_cast<int>(buffer[2]));
        return Examined::Rejected;
    }
    return Examined::Accepted;
}
