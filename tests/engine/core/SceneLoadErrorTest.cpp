/*
 * Writes a broken scene into a temporary content folder, loads it and checks the error that comes
 * out. Each table row holds the files to write and the file, object, key and reason the error must
 * name. The parameterised test loads each row twice: first straight through SceneLoader, which
 * must throw a LoadError, then through the runner, which must return the same message and log it.
 * After both, the engine must have no roots. The rows range over bad field values, unresolved
 * references, missing or looping templates and bases, malformed JSON and excessive nesting.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <map>

#include "engine/backend/headless/HeadlessRunner.h"
#include "engine/core/SceneLoader.h"
#include "engine/device/LogCapture.h"
#include "engine/io/TempDir.h"

namespace test {

using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::Not;

// One row of the table. The keys of the file map are paths relative to the content folder, so a
// row can bring its own templates and base scenes along with the scene that is loaded.
struct LoadErrorCase {
    const char* name;
    std::map<std::string, std::string> files; // scenes/broken.json is the one loaded
    // Compared with the end of the reported path, because its front depends on the temporary
    // folder. It differs from the loaded scene when the fault lies in a base, as in BasesInALoop
    // and ErrorInsideTheBase.
    const char* file;
    // The path from the root, such as "Hud/Coin", or "" when the fault belongs to the scene as a
    // whole or to an object without a name. It is a std::string because one row computes it with
    // DeepestPath().
    std::string object;
    // Type and field joined by a dot for a component's field, the bare name for an unknown type or
    // key, and "" when the text cannot be read as JSON at all.
    const char* key;
    // Only a part of the message has to match, so the wording around it may change freely.
    const char* reason;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// LoadErrorCase. Failures then show the row's name instead of the bytes of the struct.
void PrintTo(const LoadErrorCase& c, std::ostream* out) { *out << c.name; }

// Takes the inside of the components braces, without the braces themselves. Passing
// "FieldSampler": {"count": 1.5} gives {"objects": [{"name": "Coin", "components":
// {"FieldSampler": {"count": 1.5}}}]}, which is why these rows expect the object "Coin".
std::string OneObject(const std::string& components) {
    return R"({"objects": [{"name": "Coin", "components": {)" + components + "}}]}";
}

// Serves both as the path to write and as the file expected in the error. Scenes refer to it as
// "broken-base", without folder or extension.
const char* const Base = "scenes/broken-base.json";

// Every level of NestedObjects nests an object and an array, so this makes about 40000 nested
// values, far beyond the 512 the reader accepts. The row using 100 levels stays near 200, which
// gets past that limit and meets the one of 64 object levels instead.
constexpr int TooDeep = 20000;

// An object "n" holding one child "n", and so on, depth objects in all.
std::string NestedObjects(int depth) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += R"({"name": "n", "children": [)";
    text += R"({"name": "n"})";
    // Each "]}" closes the children array and then the object of one opened level. The innermost
    // object has no children key, so it needs none.
    for (int i = 0; i < depth; ++i) text += "]}";
    return R"({"objects": [)" + text + "]}";
}

// The path of the object that asks for children one level deeper than the loader builds.
std::string DeepestPath() {
    std::string path = "n";
    // The first "n" is the root and the loop adds 64 more, so the path has 65 names.
    // NestedObjects(100) reaches well below that, so the object named really does have children to
    // refuse.
    for (int i = 0; i < 64; ++i) path += "/n";
    return path;
}

// A fault in a template is reported at the object or field that uses it, with the template's own
// file inside the reason, while a fault in a base is reported under the base's file. Loops print
// the whole chain, ending with the name that closes it. Range rows sit outside the limits: layer
// 32 is the first past 0..31. "remove": false fails too, since the key itself is unknown outside
// an override. In NotJsonOnALaterLine the third line has four spaces, then the object in columns 5
// to 17 and a comma in 18, so the second comma is column 19.
const LoadErrorCase LoadErrorCases[] = {
    {"UnknownComponentType",
     {{"scenes/broken.json", R"({"objects": [{"name": "Hud", "children": [{"name": "Coin", "components": {"Nonexistent": {}}}]}]})"}},
     "scenes/broken.json", "Hud/Coin", "Nonexistent", "unknown component type"},
    {"UnknownField", {{"scenes/broken.json", OneObject(R"("FieldSampler": {"colour": 1})")}},
     "scenes/broken.json", "Coin", "FieldSampler.colour", "unknown field"},
    {"TextForANumber", {{"scenes/broken.json", OneObject(R"("FieldSampler": {"count": "three"})")}},
     "scenes/broken.json", "Coin", "FieldSampler.count", "whole number"},
    {"FractionForAWholeNumber", {{"scenes/broken.json", OneObject(R"("FieldSampler": {"count": 1.5})")}},
     "scenes/broken.json", "Coin", "FieldSampler.count", "whole number"},
    {"NumberForAFlag", {{"scenes/broken.json", OneObject(R"("FieldSampler": {"flag": 1})")}},
     "scenes/broken.json", "Coin", "FieldSampler.flag", "true or false"},
    {"ByteOutOfRange", {{"scenes/broken.json", OneObject(R"("FieldSampler": {"level": 300})")}},
     "scenes/broken.json", "Coin", "FieldSampler.level", "0..255"},
    {"ShortVector", {{"scenes/broken.json", OneObject(R"("FieldSampler": {"offset": [1, 2]})")}},
     "scenes/broken.json", "Coin", "FieldSampler.offset", "3 numbers"},
    {"BadColour", {{"scenes/broken.json", OneObject(R"("FieldSampler": {"tint": "#12345"})")}},
     "scenes/broken.json", "Coin", "FieldSampler.tint", "colour"},
    {"ListItemOfTheWrongKind", {{"scenes/broken.json", OneObject(R"("FieldSampler": {"steps": [1, "two"]})")}},
     "scenes/broken.json", "Coin", "FieldSampler.steps", "whole number"},
    {"UnknownEnumMember", {{"scenes/broken.json", OneObject(R"("FieldSampler": {"mode": "Fly"})")}},
     "scenes/broken.json", "Coin", "FieldSampler.mode", "'Fly' is not a member"},
    {"EnumMemberByNumber", {{"scenes/broken.json", OneObject(R"("FieldSampler": {"mode": 1})")}},
     "scenes/broken.json", "Coin", "FieldSampler.mode", "name of a member"},
    {"SwitchThatIsNoFlag", {{"scenes/broken.json", OneObject(R"("FieldSampler": {"enabled": "no"})")}},
     "scenes/broken.json", "Coin", "FieldSampler.enabled", "true or false"},
    {"MissingReferencePath", {{"scenes/broken.json", OneObject(R"("FieldSampler": {"target": "Nowhere/Thing"})")}},
     "scenes/broken.json", "Coin", "FieldSampler.target", "no object at 'Nowhere/Thing'"},
    {"ReferencedObjectLacksTheComponent", {{"scenes/broken.json", OneObject(R"("FieldSampler": {"probe": "Coin"})")}},
     "scenes/broken.json", "Coin", "FieldSampler.probe", "no component"},
    {"ReferenceNamesAnUnknownType",
     {{"scenes/broken.json", OneObject(R"("FieldSampler": {"probe": "Coin:Nonexistent"})")}},
     "scenes/broken.json", "Coin", "FieldSampler.probe", "unknown component type 'Nonexistent'"},
    {"MissingTemplateInAField",
     {{"scenes/broken.json", OneObject(R"("FieldSampler": {"prefab": {"template": "tiles/none"}})")}},
     "scenes/broken.json", "Coin", "FieldSampler.prefab", "template 'tiles/none'"},
    {"TemplatePathOutsideTheContent", {{"scenes/broken.json", OneObject(R"("FieldSampler": {"prefab": "../secret"})")}},
     "scenes/broken.json", "Coin", "FieldSampler.prefab", "relative to the content folder"},
    {"MissingTemplateOfAnObject", {{"scenes/broken.json", R"({"objects": [{"name": "Wall", "template": "tiles/none"}]})"}},
     "scenes/broken.json", "Wall", "template", "template 'tiles/none'"},
    {"BrokenTemplate",
     {{"scenes/broken.json", R"({"objects": [{"name": "Wall", "template": "tiles/bad"}]})"},
      {"templates/tiles/bad.json", R"({"name": "Bad", "components": {"Nonexistent": {}}})"}},
     "scenes/broken.json", "Wall", "template", "templates/tiles/bad.json: object 'Bad': key 'Nonexistent'"},
    {"UnknownObjectKey", {{"scenes/broken.json", R"({"objects": [{"name": "Coin", "colour": "red"}]})"}},
     "scenes/broken.json", "Coin", "colour", "unknown key"},
    {"RemoveOutsideAnOverride", {{"scenes/broken.json", R"({"objects": [{"name": "Coin", "remove": false}]})"}},
     "scenes/broken.json", "Coin", "remove", "unknown key"},
    {"ObjectWithoutAName", {{"scenes/broken.json", R"({"objects": [{"tag": "Coin"}]})"}},
     "scenes/broken.json", "", "name", "needs a name"},
    {"LayerOutOfRange", {{"scenes/broken.json", R"({"objects": [{"name": "Coin", "layer": 32}]})"}},
     "scenes/broken.json", "Coin", "layer", "0..31"},
    {"UnknownSceneKey", {{"scenes/broken.json", R"({"objetcs": []})"}}, "scenes/broken.json", "", "objetcs", "unknown key"},
    {"NotJson", {{"scenes/broken.json", R"({"objects": [)"}}, "scenes/broken.json", "", "", "not valid JSON at line 1"},
    {"NotJsonOnALaterLine", {{"scenes/broken.json", "{\n  \"objects\": [\n    {\"name\": \"A\"},,\n  ]\n}"}},
     "scenes/broken.json", "", "", "not valid JSON at line 3, column 19: syntax error"},
    {"TemplateIncludingItself",
     {{"scenes/broken.json", R"({"objects": [{"name": "Wall", "template": "tiles/loop"}]})"},
      {"templates/tiles/loop.json", R"({"name": "Loop", "children": [{"name": "Again", "template": "tiles/loop"}]})"}},
     "scenes/broken.json", "Wall", "template", "templates include each other: tiles/loop -> tiles/loop"},
    {"TemplatesIncludingEachOtherThroughAField",
     {{"scenes/broken.json", R"({"objects": [{"name": "Wall", "template": "tiles/a"}]})"},
      {"templates/tiles/a.json", R"({"name": "A", "children": [{"name": "B", "template": "tiles/b"}]})"},
      {"templates/tiles/b.json", R"({"name": "B", "components": {"FieldSampler": {"prefab": {"template": "tiles/a"}}}})"}},
     "scenes/broken.json", "Wall", "template", "templates include each other: tiles/a -> tiles/b -> tiles/a"},
    {"ChildrenNestedTooDeep", {{"scenes/broken.json", NestedObjects(100)}}, "scenes/broken.json", DeepestPath(),
     "children", "objects nest deeper than 64 levels"},
    {"ValuesNestedTooDeep", {{"scenes/broken.json", NestedObjects(TooDeep)}}, "scenes/broken.json", "", "",
     "values nest deeper than 512 levels"},
    {"AbsoluteBase", {{"scenes/broken.json", R"({"base": "/tmp/x"})"}}, "scenes/broken.json", "", "base",
     "the base '/tmp/x' is not a scene of the content folder"},
    {"BaseOutsideTheContent", {{"scenes/broken.json", R"({"base": "../../x"})"}, {"x.json", R"({"objects": []})"}},
     "scenes/broken.json", "", "base", "the base '../../x' is not a scene of the content folder"},
    {"BasesInALoop",
     {{"scenes/broken.json", R"({"base": "broken-base"})"}, {Base, R"({"base": "broken"})"}},
     Base, "", "base", "scenes are each other's bases: broken -> broken-base -> broken"},
    {"MissingBase", {{"scenes/broken.json", R"({"base": "nothing"})"}}, "scenes/broken.json", "", "base",
     "no scene 'nothing'"},
    {"ErrorInsideTheBase",
     {{"scenes/broken.json", R"({"base": "broken-base"})"}, {Base, OneObject(R"("FieldSampler": {"colour": 1})")}},
     Base, "Coin", "FieldSampler.colour", "unknown field"},
    {"OverrideOfAMissingObject",
     {{"scenes/broken.json", R"({"base": "broken-base", "objects": [{"name": "Canvas/Gone", "override": true, "tag": "x"}]})"},
      {Base, R"({"objects": [{"name": "Canvas"}]})"}},
     "scenes/broken.json", "Canvas/Gone", "override", "no object at 'Canvas/Gone'"},
    {"ReferenceToARemovedObject",
     {{"scenes/broken.json", R"({"base": "broken-base", "objects": [
         {"name": "Hud/Icon", "override": true, "remove": true},
         {"name": "Level", "components": {"FieldSampler": {"target": "Hud/Icon"}}}]})"},
      {Base, R"({"objects": [{"name": "Hud", "children": [{"name": "Icon"}]}]})"}},
     "scenes/broken.json", "Level", "FieldSampler.target", "no object at 'Hud/Icon'"},
};

class SceneLoadErrors : public ::testing::TestWithParam<LoadErrorCase> {};

TEST_P(SceneLoadErrors, StopTheLoadNamingTheFileTheObjectAndTheKey) {
    const LoadErrorCase& c = GetParam();
    TempDir content;
    for (const auto& [path, text] : c.files) {
        // Rows put files into folders such as templates/tiles, so the whole chain of parents is
        // made first. Making a folder that already exists is no error, which lets several files
        // share one.
        std::filesystem::create_directories((content / path).parent_path());
        TempDir::WriteFile(content / path, text);
    }
    eng::HeadlessRunner runner(content.Path());
    try {
        // Goes round the scene manager so that the exception itself arrives here, with file,
        // object and key still apart. The runner hands back only the finished message.
        eng::SceneLoader::LoadScene(runner.engine(), content / "scenes", "broken");
        // Without this a scene that loads would throw nothing and the test would pass unnoticed.
        // FAIL also returns from the test.
        FAIL() << "the scene loaded";
    } catch (const eng::LoadError& e) {
        EXPECT_THAT(e.file(), EndsWith(c.file));
        EXPECT_EQ(e.object(), c.object);
        EXPECT_EQ(e.key(), c.key);
        EXPECT_THAT(e.what(), HasSubstr(c.reason));
        EXPECT_THAT(e.what(), Not(HasSubstr("json.exception"))) << "faults are told in the loader's words";

        eng::LogCapture log;
        // The second load happens inside the handler because the message of e is compared with it
        // and e lives only until the handler ends.
        const auto reported = runner.LoadScene("broken");
        // An assertion rather than an expectation, since the optional is dereferenced below and
        // must not be empty.
        ASSERT_TRUE(reported);
        EXPECT_TRUE(log.Contains(eng::LogLevel::Error, e.what()));
        EXPECT_EQ(*reported, e.what()) << "the scene manager reports the same message";
        EXPECT_TRUE(runner.engine().roots().empty()) << "nothing half-built enters the scene";
    }
}

// The generator turns each row's name into the test's suffix. GoogleTest wants such names unique
// and made of letters and digits, so a new row must not reuse a name or put spaces in it.
INSTANTIATE_TEST_SUITE_P(Content, SceneLoadErrors, ::testing::ValuesIn(LoadErrorCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace test
