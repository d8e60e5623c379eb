#pragma once
// A network object with nothing connected, so the writers' packets stay on its send queue, the
// request locks empty, a waiting overlay whose count shows what the writers and readers raised,
// and a body builder that lays fields out as the wire does (little-endian, UTF-16LE texts).
#include "net/NetworkManager.h"
#include "net/Packet.h"
#include "net/PacketRead.h"
#include "testing/TableFixture.h"
#include "ui/WaitingUI.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace codec_test {

class Bytes {
public:
    Bytes& u8(int v) {
        out.push_back(static_cast<uint8_t>(v));
        return *this;
    }
    Bytes& i16(int v) { return le(static_cast<uint16_t>(v), 2); }
    Bytes& i32(int64_t v) { return le(static_cast<uint32_t>(v), 4); }
    Bytes& i64(int64_t v) { return le(static_cast<uint64_t>(v), 8); }
    Bytes& f64(double v) {
        uint64_t bits;
        std::memcpy(&bits, &v, 8);
        return le(bits, 8);
    }
    // UTF-16LE units as given, after their byte count.
    Bytes& units(std::initializer_list<uint16_t> text) {
        i16(static_cast<int>(text.size() * 2));
        for (uint16_t unit : text) i16(unit);
        return *this;
    }
    // An ASCII-only text as UTF-16LE.
    Bytes& text(const std::string& ascii) {
        i16(static_cast<int>(ascii.size() * 2));
        for (char c : ascii) i16(static_cast<unsigned char>(c));
        return *this;
    }
    Bytes& ascii(const std::string& bytes) {
        i16(static_cast<int>(bytes.size()));
        for (char c : bytes) u8(static_cast<unsigned char>(c));
        return *this;
    }
    Bytes& zeros(size_t n) {
        out.insert(out.end(), n, 0);
        return *this;
    }
    Bytes& append(const Bytes& more) {
        out.insert(out.end(), more.out.begin(), more.out.end());
        return *this;
    }
    // The body cut to its first n bytes.
    Bytes first(size_t n) const {
        Bytes cut;
        cut.out.assign(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(std::min(n, out.size())));
        return cut;
    }
    std::vector<uint8_t> out;

private:
    Bytes& le(uint64_t v, int n) {
        for (int i = 0; i < n; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
        return *this;
    }
};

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
    static void Unlock() {
        Net::Packet::UnlockAll();
        Net::Packet::UnlockAllAX();
        Net::Packet::UnlockAllLX();
    }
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
