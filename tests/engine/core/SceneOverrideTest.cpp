// A later entry that sets a reference field again replaces the earlier value, and with it the
// earlier path: that path is never resolved, so it may name an object the later entries removed.
#include <gtest/gtest.h>

#include <sstream>

#include "engine/backend/headless/HeadlessRunner.h"
#include "engine/core/FieldSampler.h"
#include "engine/io/TempDir.h"

namespace test {
namespace {

// One row of the table. `level` is the inside of a JSON array, so several entries are separated by
// commas. `targets` holds either the listing that Targets() should give or "error: " followed by
// the last part of the load error.
struct OverrideCase {
    const char* name;
    const char* level; // objects of scenes/level.json, which starts from the base below
    const char* targets;
};

// GoogleTest finds this by the argument's namespace and prints the row's name instead of its raw
// bytes.
void PrintTo(const OverrideCase& c, std::ostream* out) { *out << c.name; }

// Two samplers aim at Hud/Icon, one also lists Hud/Icon and Hud/Label.
const char* const Base = R"({"objects": [
    {"name": "Hud", "children": [{"name": "Icon"}, {"name": "Label"}, {"name": "Badge"}]},
    {"name": "Level", "components": {"FieldSampler": {"target": "Hud/Icon", "links": ["Hud/Icon", "Hud/Label"]}}},
    {"name": "Other", "components": {"FieldSampler": {"target": "Hud/Icon"}}}]})";

// The base names Hud/Icon three times: in both targets and in the first link of Level. The first
// row can remove that object only because its later entries replace all three. In the last row the
// final entry sets just the title, so the target set before it still stands and the load must
// fail.
const OverrideCase OverrideCases[] = {
    {"ANewTargetForgetsTheRemovedOne",
     R"({"name": "Hud/Icon", "override": true, "remove": true},
        {"name": "Level", "override": true, "components": {"FieldSampler": {"target": "Hud/Label", "links": []}}},
        {"name": "Other", "override": true, "components": {"FieldSampler": {"target": "Hud"}}})",
     "Level target=Hud/Label links=\nOther target=Hud links=\n"},
    {"TheLastOfSeveralOverridesWins",
     R"({"name": "Other", "override": true, "components": {"FieldSampler": {"target": "Hud/Badge"}}},
        {"name": "Other", "override": true, "components": {"FieldSampler": {"target": "Hud/Label"}}},
        {"name": "Hud/Badge", "override": true, "remove": true})",
     "Level target=Hud/Icon links=Hud/Icon,Hud/Label,\nOther target=Hud/Label links=\n"},
    {"AShorterListReplacesTheWholeList",
     R"({"name": "Level", "override": true, "components": {"FieldSampler": {"links": ["Hud/Label"]}}})",
     "Level target=Hud/Icon links=Hud/Label,\nOther target=Hud/Icon links=\n"},
    {"AnotherFieldOfTheSameComponentKeepsTheReference",
     R"({"name": "Level", "override": true, "components": {"FieldSampler": {"title": "x", "count": 2}}})",
     "Level target=Hud/Icon links=Hud/Icon,Hud/Label,\nOther target=Hud/Icon links=\n"},
    {"TheSameFieldOfAnotherComponentKeepsItsReference",
     R"({"name": "Other", "override": true, "components": {"FieldSampler": {"target": "Hud/Label"}}})",
     "Level target=Hud/Icon links=Hud/Icon,Hud/Label,\nOther target=Hud/Label links=\n"},
    {"AnOverrideOfAnOverrideStillNeedsItsTarget",
     R"({"name": "Level", "override": true, "components": {"FieldSampler": {"target": "Hud/Label"}}},
        {"name": "Hud/Label", "override": true, "remove": true},
        {"name": "Level", "override": true, "components": {"FieldSampler": {"title": "x"}}})",
     "error: no object at 'Hud/Label'"},
};

std::string ObjectPath(const eng::GameObject* object) {
    std::string path = object->name();
    // Climbs to the root and puts each ancestor's name in front, so Label under Hud becomes
    // "Hud/Label". The object must not be null.
    for (const eng::Transform* t = object->transform().parent(); t; t = t->parent())
        path = t->gameObject().name() + "/" + path;
    return path;
}

// Where every sampler of the scene points.
std::string Targets(eng::Engine& engine) {
    std::ostringstream out;
    // Only roots are looked at, and their order decides the order of the lines: the expected texts
    // need Level before Other. Hud has no sampler and gives no line.
    for (const eng::GameObject* root : engine.roots()) {
        const auto* s = root->GetComponent<FieldSampler>();
        if (!s) continue;
        out << root->name() << " target=" << (s->target ? ObjectPath(s->target.Get()) : "none") << " links=";
        // A comma follows each link, the last one too, so an empty list ends at "links=" and a
        // single link reads "links=Hud/Label,".
        for (const auto& link : s->links) out << (link ? ObjectPath(link.Get()) : "none") << ",";
        out << "\n";
    }
    return out.str();
}

class SceneOverrides : public ::testing::TestWithParam<OverrideCase> {};

TEST_P(SceneOverrides, ALaterValueOfAReferenceReplacesTheEarlierOne) {
    TempDir content;
    std::filesystem::create_directories(content / "scenes");
    TempDir::WriteFile(content / "scenes/base.json", Base);
    TempDir::WriteFile(content / "scenes/level.json", std::string(R"({"base": "base", "objects": [)") + GetParam().level + "]}");
    eng::HeadlessRunner runner(content.Path());
    const auto error = runner.LoadScene("level");
    if (error) {
        // Keeps what follows the last ": ", so the table need not spell out what the message puts
        // in front.
        const std::string reason = error->substr(error->rfind(": ") + 2);
        // The "error: " prefix keeps the two outcomes apart: a row that expects a listing fails
        // when the load fails, and an error row fails when the load succeeds.
        EXPECT_EQ("error: " + reason, GetParam().targets) << *error;
    } else {
        EXPECT_EQ(Targets(runner.engine()), GetParam().targets);
    }
}

// Row names become part of the test names, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Content, SceneOverrides, ::testing::ValuesIn(OverrideCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace test
