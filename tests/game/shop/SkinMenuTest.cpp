// The main menu's skin choice: the snapping carousels of the characters and their styles, the
// choice copied into the current skin, and the developer keys.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Input.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "game/data/BancoDeDados.h"
#include "game/data/DataFixture.h"
#include "game/shop/AlinhamentoTop.h"
#include "game/shop/CarouselGlide.h"
#include "game/shop/SkinMenuManager.h"
#include "game/shop/SkinShowcase.h"

namespace test {
namespace {

using shop::CarouselGlide;

// Five edges cut the 0 to 1 range of the scrollbar into four equal segments, and each entry of
// Rest is the middle of its segment, such as 0.375 between 0.25 and 0.5. Item i lies between
// Bounds[i] and Bounds[i + 1] and rests at Rest[i], so a change to one list needs the matching
// change in the other.
const std::vector<float> Bounds{0, 0.25f, 0.5f, 0.75f, 1.0f};
const std::vector<float> Rest{0.125f, 0.375f, 0.625f, 0.875f};
constexpr float Step = 0.01f;

TEST(CarouselGlide, ALetGoCarouselStepsToTheNearestRestingPlaceAndSwingsAboutIt) {
    // Each row is one call of Step. From 0.30 the segment is 0.25 to 0.5 with its rest at 0.375,
    // so the value rises to 0.31, while 0.45 lies above that rest and falls to 0.44.
    const struct {
        float from;
        float after;
    } oneFrame[] = {
        {0.30f, 0.31f}, {0.45f, 0.44f}, {0.25f, 0.25f}, // exactly on a boundary: no rule moves it
        {0.05f, 0.06f}, {0.20f, 0.19f}, {0.95f, 0.94f}, {0.80f, 0.81f},
    };
    for (const auto& c : oneFrame)
        EXPECT_NEAR(CarouselGlide::Step(c.from, Bounds, Rest, Step), c.after, 1e-5f) << c.from;

    // The gap from 0.30 to 0.375 is 0.075: seven steps reach 0.37 and the eighth passes the rest
    // at 0.38. The limit of 100 frames ends the loop if the value never gets there.
    float v = 0.30f;
    int frames = 0;
    while (v < Rest[1] && frames < 100) {
        v = CarouselGlide::Step(v, Bounds, Rest, Step);
        ++frames;
    }
    EXPECT_EQ(frames, 8);
    // The glide does not land on the rest but crosses it back and forth, 0.38 to 0.37 and back, so
    // the check allows a distance of one step plus a little float rounding.
    for (int i = 0; i < 10; ++i) {
        v = CarouselGlide::Step(v, Bounds, Rest, Step);
        EXPECT_LE(std::abs(v - Rest[1]), Step + 1e-5f);
    }
}

TEST(CarouselGlide, TheItemInViewIsTheOneWhoseSegmentHoldsThePosition) {
    // A boundary belongs to the item above it, so 0.249 is item 0 and 0.25 is item 1. The top end
    // is the exception: 1.0 has no segment above it and stays with item 3.
    const struct {
        float at;
        int item;
    } cases[] = {{0, 0}, {0.249f, 0}, {0.25f, 1}, {0.6f, 2}, {0.75f, 3}, {1.0f, 3}};
    for (const auto& c : cases) EXPECT_EQ(CarouselGlide::ItemAt(c.at, Bounds), c.item) << c.at;
    EXPECT_EQ(CarouselGlide::Step(0.3f, {0, 1}, Rest, Step), 0.3f) << "a carousel without its boundaries stays";
}

// Builds the menu in code with sixteen marked skins and four identical carousels, so the tests
// know each value they expect without loading a scene.
class SkinMenuTest : public DataFixture {
protected:
    SkinMenuTest() {
        eng::GameObject& object = engine.CreateObject("SkinMenu");
        // The object stays inactive while its skins and carousels are assigned and is switched on
        // afterwards, so the menu does not come alive with those fields still empty.
        object.SetActive(false);
        menu = &object.AddComponent<shop::SkinMenuManager>();
        menu->So_Player = std::make_shared<shop::SOPlayer>();
        // The order matters: four styles for each character, in style order. The loop marks each
        // skin with its index, so character 3, style 3 is (3 - 1) * 4 + (3 - 1) = 10. The mark is
        // in volSfxWin as well because the choice leaves numberSkin alone and could not be
        // recognised by it.
        std::shared_ptr<shop::SOPlayer>* skins[] = {
            &menu->so_vovivTradicional,  &menu->so_vovivBreak,  &menu->so_VovivZumbi,  &menu->so_VovivNinja,
            &menu->so_ThompTradicional,  &menu->so_ThompBreak,  &menu->so_ThompZumbi,  &menu->so_ThompNinja,
            &menu->so_RizareTradicional, &menu->so_RizareBreak, &menu->so_RizareZumbi, &menu->so_RizareNinja,
            &menu->so_DezazTradicional,  &menu->so_DezazBreak,  &menu->so_DezazZumbi,  &menu->so_DezazNinja};
        for (int i = 0; i < 16; ++i) {
            *skins[i] = std::make_shared<shop::SOPlayer>();
            (*skins[i])->numberSkin = i;
            (*skins[i])->volSfxWin = static_cast<float>(i);
        }
        eng::Handle<shop::LojaRise>* carousels[] = {&menu->lgVoviv, &menu->lgVadazezi, &menu->lgRizare, &menu->lgDezaz};
        for (eng::Handle<shop::LojaRise>* carousel : carousels) *carousel = &AddCarousel();
        object.SetActive(true);
        Frame();
    }

    shop::LojaRise& AddCarousel() {
        eng::GameObject& object = engine.CreateObject("Styles");
        auto& carousel = object.AddComponent<shop::LojaRise>();
        carousel.scrollBar = &engine.CreateObject("bar", &object.transform()).AddComponent<eng::Scrollbar>();
        carousel.valorbetweenSkins = Bounds;
        carousel.valorPosSkins = Rest;
        for (int i = 0; i < 4; ++i) {
            carousel.skinsRect.push_back(
                &engine.CreateObject("item", &object.transform()).AddComponent<eng::RectTransform>());
            // The words carry the item's index, which lets a test tell from the shown text which
            // item is in view.
            carousel.nameSkins.push_back("name" + std::to_string(i));
            carousel.frasesSkins.push_back("phrase" + std::to_string(i));
        }
        carousel.textName = &engine.CreateObject("name", &object.transform()).AddComponent<eng::Text>();
        carousel.textFrase = &engine.CreateObject("phrase", &object.transform()).AddComponent<eng::Text>();
        return carousel;
    }

    void Frame() { engine.Frame(1.0f / 60); }
    // Characters are counted from 1 here, but the item passed to ScaleOf indexes skinsRect from 0.
    shop::LojaRise& Styles(int animal) { return *menu->Carousel(animal); }
    float ScaleOf(int animal, int item) {
        return Styles(animal).skinsRect[static_cast<size_t>(item)]->transform().localScale().x;
    }

    // Points at the component made in the constructor; the fixture does not own it.
    shop::SkinMenuManager* menu = nullptr;
};

TEST_F(SkinMenuTest, OnlyTheChosenCharactersCarouselIsLive) {
    // The rows share one menu and depend on their order: 5 is stored in numberAnimal like any
    // other number, but the live carousel is still the one the row before it chose.
    const struct {
        int chosen;
        int live;
    } cases[] = {{3, 3}, {1, 1}, {5, 1}}; // a number past the characters keeps the carousels as they were
    for (const auto& c : cases) {
        menu->SwitchValorSkin(c.chosen);
        EXPECT_EQ(menu->numberAnimal, c.chosen);
        for (int animal = 1; animal <= 4; ++animal) {
            EXPECT_EQ(Styles(animal).enabled(), animal == c.live) << c.chosen << " " << animal;
            EXPECT_EQ(Styles(animal).selectAnimal, animal == c.live) << c.chosen << " " << animal;
            EXPECT_EQ(Styles(animal).gameObject().activeSelf(), animal == c.live) << c.chosen << " " << animal;
        }
    }
}

TEST_F(SkinMenuTest, TheStyleInViewGrowsShowsItsWordsAndIsTheOneChosen) {
    menu->SwitchValorSkin(3);
    // 0.6 lies in the third segment, so the glide heads for 0.625. The forty frames also give the
    // item time to grow to its full scale.
    Styles(3).scrollBar->SetValue(0.6f);
    for (int i = 0; i < 40; ++i) Frame();
    // selectedSkin and valorSkinActual count styles from 1, so item 2 in view reads as 3 in both.
    EXPECT_EQ(Styles(3).selectedSkin, 3);
    EXPECT_EQ(menu->valorSkinActual, 3);
    EXPECT_NEAR(ScaleOf(3, 2), shop::LojaRise::GrownScale, 0.011f);
    EXPECT_FLOAT_EQ(ScaleOf(3, 0), 1);
    EXPECT_EQ(Styles(3).textName->text, "name2");
    EXPECT_EQ(Styles(3).textFrase->text, "phrase2");
    EXPECT_NEAR(Styles(3).scrollBar->value(), Rest[2], Step + 1e-5f);

    // The chosen skin carries 10 in both marked fields, yet the copy brings over volSfxWin and
    // leaves numberSkin at 0.
    menu->SelectedSkin();
    EXPECT_EQ(menu->So_Player->volSfxWin, 10) << "Rizare's third style is her zombie";
    EXPECT_EQ(menu->So_Player->numberSkin, 0) << "the current skin keeps its own number";
}

TEST_F(SkinMenuTest, WordsGivenInEveryLanguageShowInTheSavedOne) {
    data::JsonLoad& load = StartScene();
    shop::LojaRise& styles = Styles(1);
    // With several languages the names form one flat list, a group of four per language. Language
    // 4 and item 2 give entry 4 * 4 + 2 = 18, "de2", while language 6 would need entry 26 of a
    // list of 24. The phrases keep their single group of four, so "phrase2" shows whatever the
    // language is.
    styles.nameSkins.clear();
    for (int item = 0; item < 4; ++item)
        for (const char* language : {"en", "pt", "es", "fr", "de", "it"})
            styles.nameSkins.push_back(std::string(language) + std::to_string(item));
    const struct {
        int language;
        const char* shown;
    } cases[] = {{0, "en2"}, {4, "de2"}, {6, "de2"}}; // a code without a group keeps what is shown
    // The last row relies on the one before it, because "de2" is the text still standing when no
    // group matches.
    for (const auto& c : cases) {
        load.valores.language = c.language;
        styles.ScaleText(2);
        EXPECT_EQ(styles.textName->text, c.shown) << c.language;
        EXPECT_EQ(styles.textFrase->text, "phrase2");
    }
}

TEST_F(SkinMenuTest, AHeldCarouselDoesNotGlide) {
    menu->SwitchValorSkin(2);
    // False means a finger holds the carousel and true lets it go. The same 0.3 stays put in the
    // first case and moves one step to 0.31 in the second.
    Styles(2).BoolTouchActive(false);
    Styles(2).scrollBar->SetValue(0.3f);
    Frame();
    EXPECT_FLOAT_EQ(Styles(2).scrollBar->value(), 0.3f);
    Styles(2).BoolTouchActive(true);
    Frame();
    EXPECT_NEAR(Styles(2).scrollBar->value(), 0.31f, 1e-5f);
}

TEST_F(SkinMenuTest, TheCharacterCarouselChoosesTheCharacterItGlidesTo) {
    eng::GameObject& top = engine.CreateObject("Characters");
    auto& characters = top.AddComponent<shop::AlinhamentoTop>();
    characters.scrollBar = &engine.CreateObject("bar", &top.transform()).AddComponent<eng::Scrollbar>();
    characters.valorbetweenSkins = Bounds;
    characters.valorPosSkins = Rest;
    characters.skinMenu = menu;
    // 0.9 falls in the last segment, item 3, which the menu receives as character 4. After the
    // hold, 0.1 would mean character 1, so a number still at 4 shows that the choice was not
    // passed on.
    characters.scrollBar->SetValue(0.9f);
    Frame();
    EXPECT_EQ(menu->numberAnimal, 4);
    EXPECT_TRUE(Styles(4).enabled());
    characters.BoolActive(false);
    characters.scrollBar->SetValue(0.1f);
    Frame();
    EXPECT_EQ(menu->numberAnimal, 4) << "held, it chooses nothing";
}

TEST_F(SkinMenuTest, DeveloperKeysActOnlyWhenTheScenesDeveloperSettingIsOn) {
    data::BancoDeDados::Store("Coins", 5);
    data::BancoDeDados::Store("BuyCow", 1);
    // Update is called directly with the key set for that one call, and the input is emptied
    // afterwards so that the key does not leak into the next press.
    const auto press = [this](eng::Key key) {
        eng::Input::SetFrame({}, {key});
        menu->Update();
        eng::Input::SetFrame({}, {});
    };
    // The first F1 comes with the setting off and must leave the 5 coins alone. With it on, F1
    // adds 1000, F3 clears the bought cow and F2 empties the coins.
    press(eng::Key::F1);
    EXPECT_EQ(data::BancoDeDados::Read("Coins"), 5);
    menu->developerKeys = true;
    press(eng::Key::F1);
    EXPECT_EQ(data::BancoDeDados::Read("Coins"), 1005);
    press(eng::Key::F3);
    EXPECT_EQ(data::BancoDeDados::Read("BuyCow"), 0);
    press(eng::Key::F2);
    EXPECT_EQ(data::BancoDeDados::Read("Coins"), 0);
}

TEST_F(SkinMenuTest, TheModelOnShowWearsTheChosenSkin) {
    eng::GameObject& showcase = engine.CreateObject("Showcase");
    auto& filter = showcase.AddComponent<eng::MeshFilter>();
    auto& renderer = showcase.AddComponent<eng::MeshRenderer>();
    // The showcase shares the menu's current skin record, so a choice that rewrites the record
    // reaches the model without a new assignment.
    showcase.AddComponent<shop::SkinShowcase>().skin = menu->So_Player;
    menu->so_DezazNinja->myMesh = std::make_shared<eng::Mesh>();
    menu->so_DezazNinja->myMaterial = std::make_shared<eng::Material>();
    Frame();
    EXPECT_FALSE(filter.mesh) << "a skin without a model leaves the model as it is";
    menu->SwitchValorSkin(4);
    Styles(4).scrollBar->SetValue(0.9f);
    // This frame lets the carousel report the fourth style before SelectedSkin reads it, and the
    // frame after the choice lets the showcase put the new mesh and material on.
    Frame();
    menu->SelectedSkin();
    Frame();
    EXPECT_EQ(filter.mesh, menu->so_DezazNinja->myMesh);
    EXPECT_EQ(renderer.material, menu->so_DezazNinja->myMaterial);
}

} // namespace
} // namespace test
