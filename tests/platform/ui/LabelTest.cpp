/*
 * Checks how a label turns marked-up text into drawn lines: where they break, how tags nest, and
 * how far text shrinks to its rectangle. AddLabel puts a label of a given size into a UIWorld, and
 * Describe flattens its drawn layout into one string to compare. The tag test calls the parser
 * directly and needs no world.
 */
#include <gtest/gtest.h>

#include "tests/support/UIWorld.h"

namespace {

// The lines between bars, with a caret at each change of style.
std::string Describe(const TextLayout& layout) {
    std::string text;
    for (const TextLine& line : layout.Lines) {
        if (&line != &layout.Lines.front()) text += '|';
        for (const TextRun& run : line.Runs) text += (&run == &line.Runs.front() ? "" : "^") + run.Span.Text;
    }
    return text;
}

Label& AddLabel(UIWorld& world, const std::string& text, Vector2 size) {
    auto& label = world.AddRect("Label", Rect::FromMinMax({}, size)).Object().AddComponent<Label>();
    label.SetText(text);
    return label;
}

}  // namespace

TEST(Label, BreaksLinesBetweenWordsAndKeepsWhatIsNoTag) {
    UIWorld world;
    // Wide enough for eight letters and a space, so a third word of four goes to the next line,
    // while a word of sixteen runs over unbroken.
    const float eightLetters = Font::Width("aaaa aaaa", 36) + 2;
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"aaaa aaaa aaaa", "aaaa aaaa|aaaa"},
        {"aaaaaaaaaaaaaaaa a", "aaaaaaaaaaaaaaaa|a"},
        {"a\n\nb<br>c", "a||b|c"},
        {"aaaaaa aa<color=red>aa</color>", "aaaaaa|aa^aa"},
        {"1 < 2 <i>", "1 < 2 <i>"},
        {"a</b><color=#12><size=0><", "a</b><color=#12><size=0><"},
    };
    for (const auto& [text, lines] : cases)
        EXPECT_EQ(Describe(AddLabel(world, text, {eightLetters, 50}).DrawnLayout()), lines);
}

TEST(Label, TagsNestAndUnwind) {
    // Base size 40 halves to 20 inside the size tag. Closing cyan brings back the red around it,
    // and after the last closing tag no colour is set.
    const auto spans =
        RichText::Parse("<color=#FF000080>a<size=50%><b><color=cyan>b</color>c</b></size></color>d", 40, false);
    ASSERT_EQ(spans.size(), 4u);
    const Color red(1, 0, 0, 128 / 255.0f);
    const auto style = [&](size_t index) {
        return std::tuple(spans[index].Size, spans[index].Bold, spans[index].OwnColor);
    };
    EXPECT_EQ(style(0), std::tuple(40, false, red));
    EXPECT_EQ(style(1), std::tuple(20, true, Color(0, 1, 1)));
    EXPECT_EQ(style(2), std::tuple(20, true, red));
    EXPECT_EQ(style(3), std::tuple(40, false, std::nullopt));
}

TEST(Label, ShrinksOnlyAsFarAsItsRectangleDemands) {
    UIWorld world;
    Label& label = AddLabel(world, "Congratulations", {200, 50});
    label.SetShrinkToFit(true);
    EXPECT_TRUE(label.DrawnLayout().Fits({200, 50}));
    // Tiny text would fit as well, so more than 180 of the 200 must still be used.
    EXPECT_GT(label.DrawnLayout().Size.x, 180);

    label.GetRectTransform().SetSizeDelta({900, 50});
    EXPECT_EQ(label.DrawnLayout().Size.x, label.PreferredWidth());
}
