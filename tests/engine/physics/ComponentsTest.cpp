// The physics components as content describes them, and their copies.
#include "engine/core/Assets.h"
#include "engine/io/TempDir.h"
#include "engine/physics/PhysicsFixture.h"

namespace physics_test {
namespace {

// Points the engine at a content folder of its own for one test.
class ContentFolder {
public:
    // The old folder has to be read before the body replaces it, because the destructor puts it
    // back.
    ContentFolder() : before_(eng::Assets::ContentDir()) {
        std::filesystem::create_directories(dir.Path() / "templates");
        eng::Assets::SetContentDir(dir.Path());
    }
    // A destructor's body runs before its members are destroyed, so the engine is pointed
    // elsewhere before dir is removed.
    ~ContentFolder() { eng::Assets::SetContentDir(before_); }
    test::TempDir dir;

private:
    std::filesystem::path before_;
};

TEST(PhysicsComponents, AreReadFromContentAndCopiedWithTheirValues) {
    const ContentFolder content;
    test::TempDir::WriteFile(content.dir / "templates/crate.json", R"({
        "name": "Crate", "position": [3, 0, 0],
        "components": {"BoxCollider": {"size": [2, 1, 0.5], "center": [0, 0.5, 0], "isTrigger": true},
                       "Rigidbody": {"isKinematic": true}}})");
    // Declared after content, so the engine starts with the folder set and is gone before the
    // folder is.
    eng::Engine engine;
    eng::GameObject& crate = engine.Instantiate(engine.assets().LoadTemplate("crate"));
    const auto& box = *crate.GetComponent<eng::BoxCollider>();
    EXPECT_EQ(box.size(), Vec3(2, 1, 0.5f));
    EXPECT_EQ(box.center(), Vec3(0, 0.5f, 0));
    EXPECT_TRUE(box.isTrigger());
    EXPECT_TRUE(crate.GetComponent<eng::Rigidbody>()->isKinematic);
    EXPECT_EQ(box.attachedRigidbody(), crate.GetComponent<eng::Rigidbody>());
    // Position (3, 0, 0) plus center (0, 0.5, 0) minus half the size (1, 0.5, 0.25) gives (2, 0,
    // -0.25).
    EXPECT_EQ(box.bounds().min, Vec3(2, 0, -0.25f));

    std::vector<std::string> log;
    eng::GameObject& visitor = engine.CreateObject("Visitor");
    visitor.transform().SetPosition(Vec3(3.5f, 0.5f, 0));
    // The visitor has no Rigidbody; the crate's kinematic one is enough for the trigger message.
    visitor.AddComponent<eng::BoxCollider>();
    visitor.AddComponent<MessageLog>(log);
    // The frame lasts one fixed step, and the overlap is heard once.
    engine.Frame(eng::Time::fixedDeltaTime());
    EXPECT_EQ(log, std::vector<std::string>{"Visitor: TriggerEnter Crate"});
}

} // namespace
} // namespace physics_test
