#pragma once
// The game's one typeface (the CJK font) opened at the pixel sizes texts use, with cached
// glyph advances, and the glyph-coverage check the content check runs over every text.
#include <string_view>
#include <unordered_map>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace vorn {

class Font {
public:
    Font(TTF_Font* handle, int size, bool bold);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    TTF_Font* Handle() const { return m_Handle; }
    int Size() const { return m_Size; }
    bool Bold() const { return m_Bold; }
    int LineSkip() const { return m_LineSkip; }
    int Ascent() const { return m_Ascent; }
    int Height() const { return m_Height; }
    // Horizontal advance in pixels; kerning is off, so a run's width is the sum of these.
    int Advance(char32_t cp);
    bool HasGlyph(char32_t cp) const;

private:
    TTF_Font* m_Handle;
    int m_Size;
    bool m_Bold;
    int m_LineSkip = 0, m_Ascent = 0, m_Height = 0;
    std::unordered_map<char32_t, int> m_Advances;
};

class FontLibrary {
public:
    static constexpr const char* kFontPath = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

    // Null (reported once) when the font file cannot be opened; texts then draw nothing.
    static Font* Get(int pixelSize, bool bold = false);
    // Characters of the text that the font cannot show, each once, in order of appearance.
    // Line breaks and other layout characters need no glyph.
    static std::vector<char32_t> MissingGlyphs(std::string_view text);
    // What is drawn for a character: the no-break space becomes a space if the font lacks it.
    static char32_t DrawnAs(char32_t cp);
    static bool NeedsNoGlyph(char32_t cp);
};

}  // namespace vorn
