#pragma once
// A network object with nothing connected, so the writers' packets stay on its send queue, the
// request locks empty, a waiting overlay whose count shows what the writers and readers raised,
// and a body builder that lays fields out as the wire does (little-endian, UTF-16LE texts).
#include "net/NetworkManager.h"
#include "net/Packet.h"
#include "net/PacketRead.h"
#include "net/tests/WireBytes.h"
#include "testing/ClientReset.h"
#include "testing/TableFixture.h"
#include "ui/WaitingUI.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace codec_test {

class CodecTest : public testing_support::TableFixture {
protected:
    void SetUp() override {
        TableFixture::SetUp();
        Unlock();
        NetworkManager::Initialize(nullptr);
        net().ResetSendQ();
        overlayObject = engine::Object::Create("Waiting");
        WaitingUI::main = overlayObject->AddComponent<WaitingUI>();
        engine::Log::Clear();
    }
    void TearDown() override {
        Unlock();
        net().Release();
        net().ResetSendQ();
        WaitingUI::main = {};
        TableFixture::TearDown();
    }
    static void Unlock() { testing_support::UnlockAllRequests(); }
    static NetworkManager& net() { return NetworkManager::Inst(); }
    static int overlay() { return WaitingUI::main ? WaitingUI::main->activeCount : -1; }
    // The last packet queued: its id and body.
    static uint16_t sentId() { return net().SendQ().empty() ? 0 : net().SendQ().back().packetType; }
    static std::vector<uint8_t> sentBody() {
        return net().SendQ().empty() ? std::vector<uint8_t>{} : net().SendQ().back()._buff;
    }
    static Net::PacketRead Reader(const Bytes& body, uint16_t id = 0) { return Net::PacketRead(id, body.out); }
    // Error lines logged since the fixture started (or the last Log::Clear).
    static int errorLines(const std::string& containing) {
        int n = 0;
        for (const std::string& line : engine::Log::Lines())
            if (line.find(containing) != std::string::npos) ++n;
        return n;
    }

    engine::Ref<engine::Object> overlayObject;
};

} // namespace codec_test
