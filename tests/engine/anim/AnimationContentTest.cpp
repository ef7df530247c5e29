/*
 * Feeds broken animation content to the engine and checks that each error says where the mistake
 * is. Mistakes within one file, such as an unknown key or a key time past the end, show when the
 * clip or controller is loaded by itself. Mistakes that depend on the animated object, such as a
 * path to a missing child, show when a scene puts the clip on an object. Both kinds are tables of
 * content, expected key and expected reason, and each row gets files of its own.
 */
#include <gtest/gtest.h>

#include "AnimFixture.h"
#include "AnimProbes.h"
#include "engine/core/LoadError.h"

namespace {

using test::AnimFixture;

// One row of a table. The key is the place inside the JSON, written like "tracks[0].keys[1]" with
// indices from zero. The reason is a piece of the message, so the rest of its wording may change
// without breaking a test.
struct BadContent {
    const char* content;
    const char* key;
    const char* reason;
};

// Loads single assets straight from the asset store, with no object or scene involved, so only
// what a file says by itself can be wrong here.
class AnimationContent : public AnimFixture {
protected:
    // Each case is written to a file of its own and must fail to load with its key and reason.
    template <class Asset>
    void ExpectLoadErrors(const char* extension, const std::vector<BadContent>& cases) {
        // The index goes into the file name, giving "anims/bad0.clip.json", "anims/bad1.clip.json"
        // and so on, so a row can't meet an asset loaded for an earlier one.
        for (size_t i = 0; i < cases.size(); ++i) {
            SCOPED_TRACE(cases[i].content);
            const std::string path = "anims/bad" + std::to_string(i) + extension;
            Write(path, cases[i].content);
            // A load that succeeds goes on to ADD_FAILURE, which records the failure and lets the
            // remaining rows run. An exception of another type isn't caught here and ends the
            // test.
            try {
                engine.assets().Load<Asset>(path);
                ADD_FAILURE() << "loaded";
            } catch (const eng::LoadError& e) {
                // File and key must match exactly, while the reason only has to occur somewhere in
                // the message.
                EXPECT_EQ(e.file(), path);
                EXPECT_EQ(e.key(), cases[i].key);
                EXPECT_NE(std::string(e.what()).find(cases[i].reason), std::string::npos) << e.what();
            }
        }
    }
};

// The animated object is "Hud" with an AnimProbe, a child "Panel" and nothing with a colour.
TEST_F(AnimationContent, AClipThatDoesNotFitItsObjectStopsTheSceneLoad) {
    // These clips are well formed and are refused for what they ask of "Hud": an operation,
    // argument, child or component that isn't there. In the second row the first event is valid,
    // so the key has to carry index 1 and not just name the list.
    const BadContent cases[] = {
        {R"({"length": 1, "events": [{"time": 0, "call": "Missing"}]})", "events[0].call",
         "no component of the object has an operation 'Missing'"},
        {R"({"length": 1, "events": [{"time": 0, "call": "Ping"}, {"time": 1, "call": "TakeInt", "arg": "three"}]})",
         "events[1].arg", "takes an argument of kind int"},
        {R"({"length": 1, "events": [{"time": 0, "call": "Ping", "arg": 1}]})", "events[0].arg", "takes no argument"},
        {R"({"length": 1, "events": [{"time": 0, "call": "TakeObject", "arg": "Nowhere"}]})", "events[0].arg",
         "no object at 'Nowhere'"},
        {R"({"length": 1, "events": [{"time": 0, "call": "TakeController", "arg": "anims/none.controller.json"}]})",
         "events[0].arg", "asset 'anims/none.controller.json'"},
        {R"({"length": 1, "tracks": [{"path": "Panel/Gone", "property": "scale", "keys": [[0, [1, 1, 1]]]}]})",
         "tracks[0].path", "no object at 'Panel/Gone'"},
        {R"({"length": 1, "tracks": [{"path": "Panel", "property": "alpha", "keys": [[0, 1]]}]})", "tracks[0].path",
         "has no component with a colour"},
        {R"({"length": 1, "tracks": [{"path": "Panel", "property": "enabled", "component": "AnimProbe", "keys": [[0, false]]}]})",
         "tracks[0].component", "'Panel' has no AnimProbe"},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].content);
        const std::string name = "bad" + std::to_string(i);
        WriteOneStateController(cases[i].content, name);
        // A scene file of its own: the engine reads each scene file once per run.
        Write("scenes/hud-" + name + ".json", R"({"objects": [{"name": "Hud", "children": [{"name": "Panel"}],
            "components": {"AnimProbe": {}, "Animator": {"controller": "anims/)" + name + R"(.controller.json"}}}]})");
        // Called again in each round, after that round's scene file has been written.
        engine.scenes().Configure(content.Path());

        const auto error = engine.scenes().LoadNow("hud-" + name);

        // An assertion, since the lines below dereference the optional, which must hold a value
        // for that.
        ASSERT_TRUE(error.has_value());
        // The scene's error has to lead back to the clip file although the scene names only the
        // controller, so the path, the object and the key all have to be in the one message.
        EXPECT_NE(error->find("anims/" + name + ".clip.json"), std::string::npos) << *error;
        EXPECT_NE(error->find("object 'Hud'"), std::string::npos) << *error;
        EXPECT_NE(error->find(std::string("key '") + cases[i].key + "'"), std::string::npos) << *error;
        EXPECT_NE(error->find(cases[i].reason), std::string::npos) << *error;
        EXPECT_EQ(engine.Find("Hud"), nullptr) << "nothing of a failed load enters the scene";
    }
}

// Where two keys clash, the later one is blamed: times 0.5 and 0.5 give "tracks[0].keys[1]", so
// equal times count as not increasing. A key at 1.5 or an event at 2 lies outside a clip of length
// 1. A length of zero is reported under "loop" when the clip asks to loop.
TEST_F(AnimationContent, AMalformedClipIsALoadErrorNamingItsKey) {
    ExpectLoadErrors<eng::AnimationClip>(".clip.json", {
        {R"({"length": 1, "lenght": 2})", "lenght", "unknown key"},
        {R"({"loop": true})", "length", "needs a length"},
        {R"({"length": 0, "loop": true})", "loop", "length above zero"},
        {R"({"length": 1, "tracks": [{"property": "size", "keys": [[0, 1]]}]})", "tracks[0].property", "'size'"},
        {R"({"length": 1, "tracks": [{"property": "scale", "keys": [[0.5, [1, 1, 1]], [0.5, [2, 2, 2]]]}]})",
         "tracks[0].keys[1]", "increasing time"},
        {R"({"length": 1, "tracks": [{"property": "scale", "keys": [[0, [1, 1, 1]], [1.5, [2, 2, 2]]]}]})",
         "tracks[0].keys[1]", "outside the clip"},
        {R"({"length": 1, "tracks": [{"property": "active", "keys": [[0, 1]]}]})", "tracks[0].keys[0]", "true or false"},
        {R"({"length": 1, "tracks": [{"property": "position", "keys": []}]})", "tracks[0].keys", "list of [time, value]"},
        {R"({"length": 1, "tracks": [{"property": "enabled", "keys": [[0, false]]}]})", "tracks[0].component",
         "names the component it switches"},
        {R"({"length": 1, "tracks": [{"property": "scale", "component": "BoxCollider", "keys": [[0, [1, 1, 1]]]}]})",
         "tracks[0].component", "only an enabled track"},
        {R"({"length": 1, "events": [{"time": 2, "call": "Ping"}]})", "events[0].time", "outside the clip"},
        {R"({"length": 1, "events": [{"time": 0, "cal": "Ping"}]})", "events[0].cal", "unknown key"},
    });
}

// Names are checked across the sections of the file: the default and both ends of a transition
// must be states, and a condition must name a declared parameter. A transition with neither
// conditions nor an exit time is refused, and the error then names the whole entry,
// "transitions[0]".
TEST_F(AnimationContent, AMalformedControllerIsALoadErrorNamingItsKey) {
    ExpectLoadErrors<eng::AnimatorController>(".controller.json", {
        {R"({"default": "A", "states": {}})", "states", "at least one state"},
        {R"({"default": "B", "states": {"A": {}}})", "default", "no state named 'B'"},
        {R"({"default": "A", "states": {"A": {"clp": "x"}}})", "states.A.clp", "unknown key"},
        {R"({"parameters": {"Action": 0}, "default": "A", "states": {"A": {}}})", "parameters.Action", "true or false"},
        {R"({"default": "A", "states": {"A": {}}, "transitions": [{"from": "A", "to": "C", "exitTime": true}]})",
         "transitions[0].to", "no state named 'C'"},
        {R"({"default": "A", "states": {"A": {}}, "transitions": [{"from": "A", "to": "A"}]})", "transitions[0]",
         "needs conditions or an exit time"},
        {R"({"default": "A", "states": {"A": {}}, "transitions": [{"from": "A", "to": "A", "when": {"Go": true}}]})",
         "transitions[0].when.Go", "no parameter named 'Go'"},
    });
}

} // namespace
