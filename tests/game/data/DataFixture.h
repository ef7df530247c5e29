#pragma once
// A data directory of its own, a fixed device language and a running engine, so that scene
// starts of the game-data holder can be played one after another.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/data/JsonLoad.h"
#include "engine/core/Engine.h"
#include "engine/device/LogCapture.h"
#include "engine/device/SystemLanguage.h"
#include "engine/io/DataDir.h"
#include "engine/io/TempDir.h"

namespace test {

class DataFixture : public ::testing::Test {
protected:
    static constexpr const char* FileName = "dados";

    DataFixture() {
        eng::DataDir::SetOverride(dir.Path());
        eng::SystemLanguage::SetOverride("pt_BR.UTF-8");
    }
    ~DataFixture() override {
        eng::SystemLanguage::SetOverride(std::nullopt);
        eng::DataDir::SetOverride(std::nullopt);
    }

    // A new scene's holder: the holders of the previous scene go with it, the new one runs its
    // creation step and then its start step.
    data::JsonLoad& StartScene() {
        for (eng::GameObject* holder : holders) {
            engine.DestroyNow(*holder);
        }
        holders.clear();
        data::JsonLoad& load = AddHolder("JsonLoad");
        engine.Frame(0.02f);
        return load;
    }

    // One more holder in the running scene; its creation step runs at once.
    data::JsonLoad& AddHolder(const std::string& name) {
        eng::GameObject& object = engine.CreateObject(name);
        object.SetActive(false);
        auto& load = object.AddComponent<data::JsonLoad>();
        load.fileName = FileName;
        object.SetActive(true);
        holders.push_back(&object);
        return load;
    }

    std::filesystem::path DataFile() const { return dir / (std::string(FileName) + ".json"); }
    std::filesystem::path MarkerFile() const { return dir / (std::string(FileName) + ".data"); }

    TempDir dir;
    eng::Engine engine;
    eng::LogCapture log;
    std::vector<eng::GameObject*> holders;
};

} // namespace test
