/*
 * Opens one font file through SDL_ttf at each pixel size and weight asked for, and keeps the
 * results in a single store until the process ends. Get looks there first and starts the library
 * or opens the file only on a miss. Advance and MissingGlyphs both pass characters through
 * DrawnAs, so measuring and the coverage check agree on what is substituted.
 */
#include "engine/ui/Font.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <map>
#include <memory>

#include "engine/core/Log.h"
#include "engine/ui/Utf8.h"

namespace vorn {

namespace {

struct Store {
    std::map<std::pair<int, bool>, std::unique_ptr<Font>> fonts;
    bool initialised = false;
    bool failed = false;
    // The fonts are released by hand because members are destroyed only after this body, and
    // TTF_CloseFont must run before TTF_Quit.
    ~Store() {
        fonts.clear();
        if (initialised) TTF_Quit();
    }
};

Store& GetStore() {
    static Store store;
    return store;
}

}  // namespace

Font::Font(TTF_Font* handle, int size, bool bold) : m_Handle(handle), m_Size(size), m_Bold(bold) {
    TTF_SetFontKerning(handle, 0);
    TTF_SetFontHinting(handle, TTF_HINTING_LIGHT);
    if (bold) TTF_SetFontStyle(handle, TTF_STYLE_BOLD);
    m_LineSkip = TTF_FontLineSkip(handle);
    m_Ascent = TTF_FontAscent(handle);
    m_Height = TTF_FontHeight(handle);
}

Font::~Font() {
    TTF_CloseFont(m_Handle);
}

int Font::Advance(char32_t cp) {
    // Substituting before the lookup lets a tab and a space share one cache entry.
    cp = FontLibrary::DrawnAs(cp);
    if (auto it = m_Advances.find(cp); it != m_Advances.end()) return it->second;
    int advance = 0;
    // Emboldening widens each glyph's metrics, yet glyphs are set at the regular advance with
    // the extra width once at the end of a run; the layout adds that per run.
    if (m_Bold) {
        // The regular font is itself a shared entry of the store, opened here on first need. The
        // recursion stops after one step, as that font is not bold.
        Font* regular = FontLibrary::Get(m_Size, false);
        advance = regular ? regular->Advance(cp) : 0;
    } else if (FontLibrary::NeedsNoGlyph(cp) && cp != U' ') {
        advance = 0;
    } else if (TTF_GlyphMetrics32(m_Handle, cp, nullptr, nullptr, nullptr, nullptr, &advance) != 0)
        advance = 0;
    m_Advances.emplace(cp, advance);
    return advance;
}

bool Font::HasGlyph(char32_t cp) const {
    return TTF_GlyphIsProvided32(m_Handle, cp) != 0;
}

Font* FontLibrary::Get(int pixelSize, bool bold) {
    Store& store = GetStore();
    // Clamping comes before the key is made, so sizes 0 and 1 share one font, as do 600 and 512.
    pixelSize = std::clamp(pixelSize, 1, 512);
    auto key = std::make_pair(pixelSize, bold);
    if (auto it = store.fonts.find(key); it != store.fonts.end()) return it->second.get();
    // One failure stops later attempts at every size, but fonts already open are still returned
    // because the lookup comes first.
    if (store.failed) return nullptr;
    if (!store.initialised) {
        if (TTF_Init() != 0) {
            store.failed = true;
            Log::Error(std::string("text: cannot start the font library: ") + TTF_GetError());
            return nullptr;
        }
        store.initialised = true;
    }
    TTF_Font* handle = TTF_OpenFont(kFontPath, pixelSize);
    if (!handle) {
        store.failed = true;
        Log::Error(std::string("text: cannot open the font ") + kFontPath + ": " + TTF_GetError() +
                   " (install fonts-wqy-microhei)");
        return nullptr;
    }
    auto& slot = store.fonts[key];
    // The store owns the font; callers hold a plain pointer that stays valid as the map grows,
    // since the object sits on the heap.
    slot = std::make_unique<Font>(handle, pixelSize, bold);
    return slot.get();
}

bool FontLibrary::NeedsNoGlyph(char32_t cp) {
    return cp < 0x20 || cp == 0x7F || cp == 0x200B || cp == 0xFEFF;
}

char32_t FontLibrary::DrawnAs(char32_t cp) {
    if (cp == U'\t') return U' ';
    if (cp == 0x00A0) {
        // The font is asked once, at the first no-break space, and the answer is kept. If no font
        // opens then, the answer is a plain space.
        static const bool kHasNbsp = [] {
            Font* f = Get(16);
            return f && f->HasGlyph(0x00A0);
        }();
        return kHasNbsp ? cp : U' ';
    }
    return cp;
}

std::vector<char32_t> FontLibrary::MissingGlyphs(std::string_view text) {
    std::vector<char32_t> missing;
    Font* font = Get(16);
    for (size_t pos = 0; pos < text.size();) {
        char32_t cp = utf8::Next(text, pos);
        if (NeedsNoGlyph(cp)) continue;
        char32_t drawn = DrawnAs(cp);
        // With no font, each character that needs a glyph counts as missing. The list receives the
        // original character, not its substitute.
        bool shown = font && drawn != utf8::kReplacement && font->HasGlyph(drawn);
        if (!shown && std::find(missing.begin(), missing.end(), cp) == missing.end()) missing.push_back(cp);
    }
    return missing;
}

}  // namespace vorn
