#pragma once
// NetworkSocket: one TCP link to a server: its client, the sequence counters of both directions,
// the session cipher, the status and the heartbeat and resume times. It frames outgoing packets
// and examines received ones (8-byte header, sequence 1..200, byte-sum checksum, AES or XOR).
#include "net/AESCipher.h"
#include "net/NetworkAction.h"
#include "net/NetworkConstants.h"
#include "net/SERVER_TYPE.h"

#include "engine/net/MemoryStream.h"
#include "engine/net/TcpClient.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

class NetworkSocket {
public:
    enum class Examined { Incomplete, Rejected, Accepted };

    NetworkSocket() = default;
    ~NetworkSocket() { Disconnect(); }
    NetworkSocket(const NetworkSocket&) = delete;
    NetworkSocket& operator=(const NetworkSocket&) = delete;

    // A fresh client and cipher (new key) for the kind; counters 0.
    void Init(SERVER_TYPE kind);
    // After the TCP connect: counters 0, time-outs 1000 ms, status eCS_CONNECTED.
    void OnConnect();
    // Shuts down and closes the client; status eCS_WAIT, counters 0, cipher dropped.
    void Disconnect();
    // False when the socket polls readable and a one-byte peek gets nothing or fails.
    bool ConnectCheck();

    // Ciphers the packet's body into `buffer` at position + 8 and returns the header's
    // checksum, total size and sequence (the send counter is advanced); the header itself is
    // written by WriteHeader.
    void PacketEncrpt(const NetworkSend& packet, engine::net::MemoryStream& buffer, size_t position,
                      uint16_t& checksum, uint16_t& size, uint8_t& sequence);
    static void WriteHeader(engine::net::MemoryStream& buffer, size_t position, uint16_t size,
                            PACKET_ENCRYPT_TYPE kind, uint8_t sequence, uint16_t checksum, uint16_t id);
    // The packet at the start of `buffer`. Incomplete changes nothing; otherwise the receive
    // counter advances. Rejected gives the reason (one line's text); Accepted the deciphered body.
    Examined PacketDecrpt(std::span<const uint8_t> buffer, uint16_t& id, uint16_t& size, std::vector<uint8_t>& body,
                          std::string& reason);

    void IncSendCount() { m_SendCount = Next(m_SendCount); }
    void IncRecvCount() { m_RecvCount = Next(m_RecvCount); }
    static int32_t Next(int32_t count) { return count < NetworkConstants::MAX_PACKET_SEQUENCE ? count + 1 : 1; }
    static uint16_t CheckSum(std::span<const uint8_t> bytes);

    std::vector<uint8_t> CipherKey() const { return m_Cipher ? m_Cipher->GetKey() : std::vector<uint8_t>(); }
    float HeartBeat() const { return fHeartBeat; }
    void UpdateHeartBeat(float now) { fHeartBeat = now + 60.0f; }
    bool Connected() const { return mClient && mClient->Connected(); }

    std::unique_ptr<engine::net::TcpClient> mClient;
    SERVER_TYPE ServerType = SERVER_TYPE::SERVER_MAX;
    int32_t m_SendCount = 0;
    int32_t m_RecvCount = 0;
    std::unique_ptr<AESCipher> m_Cipher;
    CONNECTION_STATUS m_eConnectStatus = CONNECTION_STATUS::eCS_WAIT;
    float fHeartBeat = 0;
    bool IsPauseConnectionState = false;
    float fCheckTime = 0;
};
