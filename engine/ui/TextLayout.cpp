/*
 * Turns styled spans into positioned runs of text for one box. LayoutText first flattens the spans
 * into glyphs that carry their advance and span index, then cuts that list into line ranges, then
 * groups each range by span into runs and shifts the finished line by the alignment. Widths come
 * from the font at the layout's size, and a bold span falls back to the regular font when no bold
 * one is available. MeasureTextWidth adds up font advances without breaking lines.
 */
#include "engine/ui/TextLayout.h"

#include <SDL_ttf.h>

#include <algorithm>

#include "engine/ui/Font.h"
#include "engine/ui/Utf8.h"

namespace vorn {

namespace {

struct Glyph {
    char32_t cp;
    int span;
    float advance;
};

bool IsWide(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF);
}

// Characters that must not begin a line, and those that must not end one.
bool NoLineStart(char32_t c) {
    static constexpr std::u32string_view kClosing = U"，。、！？；：）》」』】〉”’…—·%,.!?;:)]}";
    return kClosing.find(c) != std::u32string_view::npos;
}
bool NoLineEnd(char32_t c) {
    static constexpr std::u32string_view kOpening = U"（《「『【〈“‘([{";
    return kOpening.find(c) != std::u32string_view::npos;
}

// The prohibitions are tested before the permissions, so a wide character followed by a closing
// mark stays joined to it. Two Latin letters in a row give no break.
bool CanBreakBefore(char32_t prev, char32_t next) {
    if (prev == 0x00A0 || next == 0x00A0) return false;
    if (NoLineStart(next) || NoLineEnd(prev)) return false;
    if (prev == U' ') return true;
    return IsWide(prev) || IsWide(next);
}

// Relies on the enum running row by row with three anchors to a row: MiddleRight, value 5, gives
// column 2 and a factor of 1 here, and row 1 and 0.5 in AnchorY.
float AnchorX(TextAnchor a) {
    int column = static_cast<int>(a) % 3;
    return column * 0.5f;
}
float AnchorY(TextAnchor a) {
    int row = static_cast<int>(a) / 3;
    return row * 0.5f;
}

}  // namespace

float TextLayoutResult::PreferredWidth() const {
    float w = 0;
    for (float l : lineWidths) w = std::max(w, l);
    return w;
}

bool LayoutText(const std::vector<TextSpan>& spans, const TextLayoutSettings& settings,
                TextLayoutResult& out) {
    out.runs.clear();
    out.lineWidths.clear();
    out.height = 0;
    Font* regular = FontLibrary::Get(settings.fontSize, false);
    if (!regular) return false;
    out.lineHeight = static_cast<float>(regular->LineSkip()) * settings.lineSpacing;

    std::vector<Glyph> glyphs;
    for (size_t s = 0; s < spans.size(); ++s) {
        Font* font = spans[s].bold ? FontLibrary::Get(settings.fontSize, true) : regular;
        if (!font) font = regular;
        const std::string& text = spans[s].text;
        for (size_t pos = 0; pos < text.size();) {
            char32_t cp = utf8::Next(text, pos);
            if (cp == U'\r') continue;
            glyphs.push_back(
                {cp, static_cast<int>(s), cp == U'\n' ? 0.0f : static_cast<float>(font->Advance(cp))});
        }
    }

    // Break into lines: [begin, end) glyph ranges, trailing spaces dropped at soft breaks.
    struct Line {
        size_t begin, end;
    };
    std::vector<Line> lines;
    const bool wrap = settings.wrap && settings.width > 0;
    const size_t n = glyphs.size();
    // The body runs at least once, so empty text still gives one empty line, and a text ending in
    // a newline gets an empty last line.
    for (size_t begin = 0;;) {
        float width = 0;
        size_t lastBreak = SIZE_MAX;  // a glyph the line may end before
        size_t end = n, next = n;
        bool hard = false, done = true;
        for (size_t i = begin; i < n; ++i) {
            char32_t cp = glyphs[i].cp;
            if (cp == U'\n') {
                end = i;
                next = i + 1;
                hard = true;
                done = false;
                break;
            }
            if (i > begin && CanBreakBefore(glyphs[i - 1].cp, cp)) lastBreak = i;
            // With a width of 100 and glyphs 40 wide, the third would reach 120 and starts the
            // next line. Spaces may overhang, since they are trimmed below. The i > begin test
            // leaves at least one glyph on a wrapped line, so a box narrower than a glyph cannot
            // make the loop run forever.
            if (wrap && i > begin && cp != U' ' && width + glyphs[i].advance > settings.width + 0.01f) {
                // A word too long for the box has no allowed break and is cut at the glyph that
                // overflows.
                end = lastBreak != SIZE_MAX ? lastBreak : i;
                next = end;
                done = false;
                break;
            }
            width += glyphs[i].advance;
        }
        size_t trimmed = end;
        if (!hard) {  // spaces at a soft break belong to neither line
            while (trimmed > begin && glyphs[trimmed - 1].cp == U' ') --trimmed;
            while (next < n && glyphs[next].cp == U' ') ++next;
        }
        lines.push_back({begin, trimmed});
        if (done) break;
        begin = next;
    }

    const float ax = AnchorX(settings.alignment), ay = AnchorY(settings.alignment);
    out.height = out.lineHeight * static_cast<float>(lines.size());
    // Negative when the lines are taller than a box aligned to the middle or bottom: 120 in a box
    // of 100, centred, starts at -10.
    const float top = (settings.height - out.height) * ay;
    for (size_t l = 0; l < lines.size(); ++l) {
        const Line& line = lines[l];
        const size_t firstRun = out.runs.size();
        float x = 0;
        float y = top + out.lineHeight * static_cast<float>(l);
        for (size_t k = line.begin; k < line.end;) {
            int span = glyphs[k].span;
            TextRun run;
            run.color = spans[static_cast<size_t>(span)].color;
            run.bold = spans[static_cast<size_t>(span)].bold;
            run.x = x;
            run.y = y;
            run.line = static_cast<int>(l);
            for (; k < line.end && glyphs[k].span == span; ++k) {
                utf8::Append(run.text, FontLibrary::DrawnAs(glyphs[k].cp));
                run.width += glyphs[k].advance;
            }
            if (run.bold) {
                // An emboldened run is as wide as the font sets it, overhang included.
                int w = 0, h = 0;
                Font* boldFont = FontLibrary::Get(settings.fontSize, true);
                if (boldFont && TTF_SizeUTF8(boldFont->Handle(), run.text.c_str(), &w, &h) == 0)
                    run.width = static_cast<float>(w);
            }
            x += run.width;
            out.runs.push_back(std::move(run));
        }
        // Aligned once the runs' widths are known.
        const float shift = (settings.width - x) * ax;
        for (size_t r = firstRun; r < out.runs.size(); ++r) out.runs[r].x += shift;
        out.lineWidths.push_back(x);
    }
    return true;
}

float MeasureTextWidth(std::string_view text, int fontSize, bool bold) {
    Font* font = FontLibrary::Get(fontSize, bold);
    if (!font) return 0;
    float w = 0;
    for (size_t pos = 0; pos < text.size();) w += static_cast<float>(font->Advance(utf8::Next(text, pos)));
    return w;
}

}  // namespace vorn
