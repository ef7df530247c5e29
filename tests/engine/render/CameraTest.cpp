/*
 * Loads lights and cameras from scene text and checks the values that reach their fields, then
 * switches cameras on and off to see which one Camera::Main() returns. The tests build everything
 * through the fixture's engine, and Camera::Main() is asked without being handed that engine or a
 * scene.
 */
#include <gtest/gtest.h>

#include "engine/anim/ContentFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"

namespace {

using eng::Camera;
using RenderScene = test::ContentFixture;

TEST_F(RenderScene, CameraAndLightReadTheirSettingsFromAScene) {
    Write("scenes/lit.json", R"({"objects": [
        {"name": "Directional Light", "rotation": [50, -30, 0], "components": {"Light":
            {"shadows": "Soft", "intensity": 0.8, "color": "#ffeecc", "shadowStrength": 0.5}}},
        {"name": "Rig", "children": [{"name": "Main Camera", "components": {"Camera":
            {"orthographic": true, "orthographicSize": 7.5, "backgroundColor": [0, 0, 0]}}}]}]})");
    engine.scenes().Configure(content.Path());
    ASSERT_EQ(engine.scenes().LoadNow("lit"), std::nullopt);

    const eng::Light& light = *engine.Find("Directional Light")->GetComponent<eng::Light>();
    EXPECT_EQ(light.shadows, eng::LightShadows::Soft);
    EXPECT_FLOAT_EQ(light.intensity, 0.8f);
    EXPECT_FLOAT_EQ(light.shadowStrength, 0.5f);
    // The hex text is read as bytes over 255: ee is 238 and cc is 204. Alpha is not given and
    // comes out as 1.
    EXPECT_EQ(light.color, (eng::Color{1, 238 / 255.0f, 204 / 255.0f, 1}));
    Camera* main = Camera::Main();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->name(), "Main Camera");
    EXPECT_TRUE(main->orthographic);
    EXPECT_FLOAT_EQ(main->orthographicSize, 7.5f);
}

TEST_F(RenderScene, TheMainCameraIsTheFirstSwitchedOnCameraOnAnActiveObject) {
    EXPECT_EQ(Camera::Main(), nullptr);
    auto& off = engine.CreateObject("Off").AddComponent<Camera>();
    auto& hidden = engine.CreateObject("Hidden").AddComponent<Camera>();
    auto& shown = engine.CreateObject("Shown").AddComponent<Camera>();
    off.SetEnabled(false);
    hidden.gameObject().SetActive(false);
    // "Off" was created first but is disabled, and "Hidden" is enabled on an inactive object, so
    // the third camera wins.
    EXPECT_EQ(Camera::Main(), &shown);
    shown.SetEnabled(false);
    EXPECT_EQ(Camera::Main(), nullptr);
    off.SetEnabled(true);
    EXPECT_EQ(Camera::Main(), &off);
}

} // namespace
