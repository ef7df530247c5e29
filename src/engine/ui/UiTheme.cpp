/*
 * Reads a theme from JSON and copies its styles onto objects. Reading fills the palette and the
 * type scale first, because styles name entries of both and are resolved to plain values on the
 * spot. Apply therefore needs nothing but the finished sheet of a style. While reading, ctx.key
 * follows the entry at hand, and faults in the file or in an object's components end in ctx.Fail.
 */
#include "engine/ui/UiTheme.h"

#include "engine/anim/JsonAsset.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

namespace eng {

namespace {

// Kept for its initializer, which registers UiTheme as a JSON asset.
[[maybe_unused]] const bool uiThemeRegistered = RegisterJsonAsset<UiTheme>();

// Where an entry of the file is read: ctx.key becomes "at.key" while `read` runs.
template <class Read>
void At(LoadContext& ctx, const std::string& at, const std::string& key, Read read) {
    // "styles.card.image" with "cornerRadius" becomes "styles.card.image.cornerRadius"; with an
    // empty start the key stands alone, without a leading dot.
    ctx.key = at.empty() ? key : at + "." + key;
    read();
    ctx.key = at;
}

const Json& ObjectEntry(const Json& file, const char* key, LoadContext& ctx) {
    // Static because a reference to it is returned. A section left out of the file reads as an
    // empty object, so its loop simply does not run.
    static const Json empty = Json::object();
    if (!file.contains(key)) return empty;
    ctx.key = key;
    if (!file[key].is_object()) ctx.Fail("expected {name: value}");
    return file[key];
}

} // namespace

class ThemeReader {
public:
    // Both are kept as references, so the theme and the context must outlive the reader.
    ThemeReader(UiTheme& theme, LoadContext& ctx) : theme_(theme), ctx_(ctx) {}

    void Palette(const Json& entries) {
        // Named, not bound: lambdas capture structured bindings only from clang 16 on.
        for (const auto& entry : entries.items()) {
            const std::string& name = entry.key();
            const Json& value = entry.value();
            // Read by the codec rather than by Colour, so palette entries are not looked up in the
            // palette themselves.
            At(ctx_, "palette", name, [&] { codec::LoadColor(theme_.palette_[name], value, ctx_); });
        }
    }

    void TypeScale(const Json& entries) {
        for (const auto& entry : entries.items()) {
            const std::string& name = entry.key();
            const Json& value = entry.value();
            ctx_.key = "type." + name;
            CheckKeys(value, {"fontSize", "bold"}, ctx_);
            // The lookup creates the step with its defaults, and a key missing from the entry
            // leaves its default standing.
            UiTypeStep& step = theme_.typeScale_[name];
            if (value.contains("fontSize")) At(ctx_, ctx_.key, "fontSize", [&] { codec::LoadInt(step.fontSize, value["fontSize"], ctx_); });
            if (value.contains("bold")) At(ctx_, ctx_.key, "bold", [&] { codec::LoadBool(step.bold, value["bold"], ctx_); });
        }
    }

    void Styles(const Json& entries) {
        for (auto& [name, value] : entries.items()) {
            const std::string at = "styles." + name;
            ctx_.key = at;
            CheckKeys(value, {"image", "text", "shadow", "control"}, ctx_);
            UiStyleSheet& sheet = theme_.styles_[name];
            // A part the entry lacks stays unset in the sheet, and Apply then leaves that side of
            // the object as it was.
            if (value.contains("image")) sheet.image = Image(value["image"], at + ".image");
            if (value.contains("text")) sheet.text = Text(value["text"], at + ".text");
            if (value.contains("shadow")) sheet.shadow = Shadow(value["shadow"], at + ".shadow");
            if (value.contains("control")) sheet.control = Control(value["control"], at + ".control");
        }
    }

private:
    UiStyleSheet::ImageLook Image(const Json& entry, const std::string& at) {
        ctx_.key = at;
        CheckKeys(entry, {"color", "cornerRadius"}, ctx_);
        UiStyleSheet::ImageLook look;
        // A key left out keeps the look's own default. Apply copies both values, so that default,
        // not the object's earlier colour, is what the object ends up with.
        if (entry.contains("color")) look.color = Colour(entry["color"], at + ".color");
        if (entry.contains("cornerRadius")) At(ctx_, at, "cornerRadius", [&] { codec::LoadFloat(look.cornerRadius, entry["cornerRadius"], ctx_); });
        return look;
    }

    UiStyleSheet::TextLook Text(const Json& entry, const std::string& at) {
        ctx_.key = at;
        CheckKeys(entry, {"color", "type"}, ctx_);
        UiStyleSheet::TextLook look;
        if (entry.contains("color")) look.color = Colour(entry["color"], at + ".color");
        ctx_.key = at + ".type";
        std::string step;
        // Unlike the colour, the type is not skipped when it is missing: LoadString is handed a
        // null in its place.
        codec::LoadString(step, entry.value("type", Json()), ctx_);
        const auto found = theme_.typeScale_.find(step);
        // The line after relies on Fail not returning, as there is no step to read from.
        if (found == theme_.typeScale_.end()) ctx_.Fail("no step '" + step + "' in the type scale");
        // Copied into the look, so the style holds its own size and weight and no link to the
        // scale.
        look.type = found->second;
        return look;
    }

    UiStyleSheet::ShadowLook Shadow(const Json& entry, const std::string& at) {
        ctx_.key = at;
        CheckKeys(entry, {"color", "distance", "softness"}, ctx_);
        UiStyleSheet::ShadowLook look;
        if (entry.contains("color")) look.color = Colour(entry["color"], at + ".color");
        // Reads two numbers, x then y, straight into the vector's components.
        if (entry.contains("distance")) At(ctx_, at, "distance", [&] { codec::LoadFloats(&look.distance[0], 2, entry["distance"], ctx_); });
        if (entry.contains("softness")) At(ctx_, at, "softness", [&] { codec::LoadFloat(look.softness, entry["softness"], ctx_); });
        return look;
    }

    UiStyleSheet::ControlLook Control(const Json& entry, const std::string& at) {
        ctx_.key = at;
        CheckKeys(entry, {"pressedColor", "disabledColor"}, ctx_);
        // Starts from the defaults of Selectable, so a style that gives only pressedColor sets the
        // disabled colour back to its default.
        UiStyleSheet::ControlLook look{Selectable::DefaultPressed, eng::Selectable::DefaultDisabled};
        if (entry.contains("pressedColor")) look.pressedColor = Colour(entry["pressedColor"], at + ".pressedColor");
        if (entry.contains("disabledColor")) look.disabledColor = Colour(entry["disabledColor"], at + ".disabledColor");
        return look;
    }

    // A palette name, or the colour itself.
    Color Colour(const Json& value, const std::string& at) {
        ctx_.key = at;
        Color colour;
        // The JSON type decides: a string is looked up in the palette and nowhere else, and any
        // other value goes to the codec as a colour.
        if (!value.is_string()) {
            codec::LoadColor(colour, value, ctx_);
            return colour;
        }
        const auto found = theme_.palette_.find(value.get<std::string>());
        if (found == theme_.palette_.end()) ctx_.Fail("no colour '" + value.get<std::string>() + "' in the palette");
        return found->second;
    }

    UiTheme& theme_;
    LoadContext& ctx_;
};

UiTheme UiTheme::Read(const Json& file, LoadContext& ctx) {
    if (!file.is_object()) ctx.Fail("a theme is a JSON object");
    CheckKeys(file, {"palette", "type", "styles"}, ctx);
    UiTheme theme;
    ThemeReader reader(theme, ctx);
    // The order matters: Styles looks names up in the palette and the type scale, so with either
    // still empty every such name would fail.
    reader.Palette(ObjectEntry(file, "palette", ctx));
    reader.TypeScale(ObjectEntry(file, "type", ctx));
    reader.Styles(ObjectEntry(file, "styles", ctx));
    return theme;
}

const UiStyleSheet* UiTheme::Find(const std::string& style) const {
    const auto found = styles_.find(style);
    // Null for an unknown name. The pointer leads into the theme's own map, so it is good only
    // while the theme lives and keeps that entry.
    return found == styles_.end() ? nullptr : &found->second;
}

void UiTheme::Apply(const std::string& style, GameObject& object, LoadContext& ctx) const {
    const UiStyleSheet* sheet = Find(style);
    // Everything below reads through sheet, which relies on Fail not returning.
    if (!sheet) ctx.Fail("no style '" + style + "' in " + DefaultPath);
    // Parts are applied in turn, so a text that turns out to be missing is found after the image
    // has already been changed.
    if (sheet->image) {
        auto* image = object.GetComponent<UiImage>();
        if (!image) ctx.Fail("style '" + style + "' styles an Image, and the object has none");
        image->color = sheet->image->color;
        image->cornerRadius = sheet->image->cornerRadius;
    }
    if (sheet->text) {
        auto* text = object.GetComponent<eng::Text>();
        if (!text) ctx.Fail("style '" + style + "' styles a Text, and the object has none");
        text->color = sheet->text->color;
        text->fontSize = sheet->text->type.fontSize;
        text->bold = sheet->text->type.bold;
    }
    if (sheet->shadow) {
        auto* shadow = object.GetComponent<eng::Shadow>();
        // A shadow is the one component a style adds by itself. One that is already there is
        // reused, so applying a style again does not stack a second.
        if (!shadow) shadow = &object.AddComponent<eng::Shadow>();
        shadow->effectColor = sheet->shadow->color;
        shadow->effectDistance = sheet->shadow->distance;
        shadow->softness = sheet->shadow->softness;
    }
    // Reaches every control on the object; with none there the loop does nothing, where a missing
    // image or text would stop the load.
    if (sheet->control)
        for (Selectable* control : object.GetComponents<Selectable>()) {
            control->pressedColor = sheet->control->pressedColor;
            control->disabledColor = sheet->control->disabledColor;
        }
}

} // namespace eng
