#pragma once
// A stadium's lighting as the match drives it: a registered setting of `steps` time steps (period
// 0 by day, 1 from nightFrom on; time value = step) and one ambient setter with a record for every
// step's key at every quality, searched. Removed with its objects when it goes.
#include "engine/core/Object.h"
#include "presentation/Graphics.h"
#include "presentation/GraphicsEnv.h"
#include "presentation/GraphicsSetters.h"

namespace testing_support {

class TestLighting {
public:
    explicit TestLighting(int steps, int nightFrom = 1 << 20) {
        using namespace Vark::Models::Graphics;
        root = engine::Object::Create("TestLighting");
        component = root->AddComponent<Graphics_EnvSetting>();
        engine::Ref<Graphics_AmbientSetter> ambient = root->AddComponent<Graphics_AmbientSetter>();
        ambient->table.key = EnvKey::MakeKey(3, 0, 2, steps);
        ambient->table.mask = EnvKey::MaskKey(ambient->table);
        for (int i = 0; i < steps; ++i) {
            const int period = i >= nightFrom ? 1 : 0;
            component->setting.timeSteps.push_back(TimeStep{static_cast<float>(i), 0.0f, period});
            for (int q = 0; q < 3; ++q) {
                Ambient record;
                record.key = EnvKey::MakeKey(q, 0, period, i);
                record.ambientColor = engine::Color32(static_cast<uint8_t>(i), 0, 0, 255);
                ambient->table.datas.push_back(record);
            }
        }
        Search();
    }
    ~TestLighting() {
        if (root) engine::Object::DestroyImmediate(root);
    }
    TestLighting(const TestLighting&) = delete;
    TestLighting& operator=(const TestLighting&) = delete;

    Vark::Models::Graphics::EnvSetting& setting() { return component->setting; }

    engine::Ref<engine::Object> root;
    engine::Ref<Vark::Models::Graphics::Graphics_EnvSetting> component;
};

} // namespace testing_support
