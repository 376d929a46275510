/*
 * Breaks styled spans into lines at line breaks and between words, measuring each piece with the
 * font. Build feeds the spans to a LineBreaker, which holds back the current word and the spaces
 * before it until a space, a line break or the end of the text completes that word; only then can
 * it tell whether they still fit the line. Pieces point into the caller's spans, so these must
 * stay in place until Finish has returned.
 */
#include "platform/ui/text/TextLayout.h"

#include <algorithm>
#include <utility>

#include "platform/render/Font.h"

namespace {

// A rectangle sized to its text must not wrap or shrink it over a rounding error.
constexpr float FitSlack = 0.05f;

// Takes text word by word and fills lines with it.
class LineBreaker {
public:
    LineBreaker(float maxWidth, float scale) : maxWidth(maxWidth), scale(scale) {}

    void Add(const TextSpan& span) {
        for (std::string_view rest = span.Text; !rest.empty();) {
            // A separator at the front gives 0, raised to 1 so that it forms a piece of its own;
            // with no separator left, npos makes substr take the rest.
            const size_t length = std::max<size_t>(rest.find_first_of(" \n"), 1);
            const std::string_view piece = rest.substr(0, length);
            rest.remove_prefix(piece.size());
            lastSize = span.Size * scale;
            if (piece == " " || piece == "\n") PlaceWord();
            if (piece == "\n") {
                EndLine();
            } else {
                (piece == " " ? spaces : word).push_back({&span, piece, Font::Width(piece, lastSize, span.Bold)});
            }
        }
    }

    TextLayout Finish() {
        PlaceWord();
        // Without any text lastSize is still 0 and no line is made, while text that ends in a line
        // break gets an empty last line.
        if (lastSize > 0) EndLine();
        return std::move(layout);
    }

private:
    // A word may be made of pieces in several styles.
    struct Piece {
        const TextSpan* Span;
        std::string_view Text;
        float Width;
    };

    static float WidthOf(const std::vector<Piece>& pieces) {
        float width = 0;
        for (const Piece& piece : pieces) width += piece.Width;
        return width;
    }

    void PlaceWord() {
        if (word.empty()) return;
        // With maxWidth 100, a line of 60, a space of 5 and a word of 40 make 105, so the word
        // wraps and EndLine drops the space. A word wider than a whole line is not split and
        // overhangs.
        if (!line.Runs.empty() && line.Width + WidthOf(spaces) + WidthOf(word) > maxWidth + FitSlack) EndLine();
        Append(spaces);
        Append(word);
    }

    void Append(std::vector<Piece>& pieces) {
        for (const Piece& piece : pieces) {
            if (line.Runs.empty() || piece.Span != runSpan) {
                runSpan = piece.Span;
                line.Runs.push_back({{"", runSpan->Size * scale, runSpan->Bold, runSpan->OwnColor}, line.Width});
            }
            line.Runs.back().Span.Text += piece.Text;
            line.Width += piece.Width;
        }
        pieces.clear();
    }

    void EndLine() {
        // An empty line has no runs to measure, so it takes its height from the last piece seen,
        // which may be the line break itself.
        float size = line.Runs.empty() ? lastSize : 0;
        for (const TextRun& run : line.Runs) size = std::max(size, run.Span.Size);
        line.Baseline = nextTop + Font::Ascent(size);
        nextTop += Font::LineHeight(size);
        layout.Size = {std::max(layout.Size.x, line.Width), line.Baseline + Font::Descent(size)};
        layout.Lines.push_back(std::exchange(line, {}));
        spaces.clear();
    }

    float maxWidth;
    float scale;
    TextLayout layout;
    TextLine line;
    const TextSpan* runSpan = nullptr;
    std::vector<Piece> spaces;  // before the word; dropped at the end of a line
    std::vector<Piece> word;
    float lastSize = 0;
    float nextTop = 0;
};

}  // namespace

TextLayout TextLayout::Build(const std::vector<TextSpan>& spans, float maxWidth, float scale) {
    LineBreaker breaker(maxWidth, scale);
    for (const TextSpan& span : spans) breaker.Add(span);
    return breaker.Finish();
}

bool TextLayout::Fits(Vector2 box) const { return Size.x <= box.x + FitSlack && Size.y <= box.y + FitSlack; }
