#pragma once
// IProtocol: a scene's receive dispatcher. Initialize binds it to its own kind of scene and
// registers its receive handlers; Destroy unbinds it and changes the registrations as each
// protocol has it; OnRecvMessage is its game-server handler.
//
// A registered handler may outlive its protocol (a handler stays until the next registration),
// so handlers are registered through Bind: once the protocol is gone, a message that reaches
// its handler is dropped with a line instead of calling into it.
#include "net/PacketRead.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class IScene;

class IProtocol {
public:
    using Handler = std::function<void(uint16_t id, Net::PacketRead& reader)>;

    virtual ~IProtocol() = default;
    virtual bool Initialize(engine::Ref<IScene> scene) = 0;
    virtual void Destroy() = 0;
    virtual void OnRecvMessage(uint16_t id, Net::PacketRead& reader) = 0;

protected:
    IProtocol() = default;
    IProtocol(const IProtocol&) = delete;
    IProtocol& operator=(const IProtocol&) = delete;

    // The scene as the protocol's own scene type; none, with the failure line, for another.
    template <class S>
    static engine::Ref<S> SceneOf(const engine::Ref<IScene>& scene, const char* failure) {
        engine::Ref<S> own = engine::Ref<S>::Cast(scene);
        if (!own) engine::Log::Error(failure);
        return own;
    }
    // The "[ Tag ] RECV Packet >> {0} !!" line of a game-server message.
    static void LogRecv(const char* tag, uint16_t id);

    // Answers the match server's latency probe (E_MATCH_LATENCY: echo, latency) at once with
    // N_MATCH_LATENCY carrying the echo; gives the latency.
    static uint32_t AnswerLatency(Net::PacketRead& reader);
    // The match server's join answer (its reader logs a refusal with the server's code).
    static void OnRecv_A_USER_JOIN(Net::PacketRead& reader);
    static constexpr uint16_t kLatencyProbe = 10032;   // E_MATCH_LATENCY
    static constexpr uint16_t kLatencyAnswer = 10031;  // N_MATCH_LATENCY

    // A handler that calls `method` on this protocol while it lives.
    template <class P>
    Handler Bind(void (P::*method)(uint16_t, Net::PacketRead&), std::string name) {
        std::weak_ptr<int> alive = alive_;
        P* self = static_cast<P*>(this);
        return [alive, self, method, name = std::move(name)](uint16_t id, Net::PacketRead& reader) {
            if (alive.expired()) {
                engine::Log::Warning(engine::Format("[PROTOCOL] {0} is gone: message {1} dropped", name, id));
                return;
            }
            (self->*method)(id, reader);
        };
    }

private:
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};
