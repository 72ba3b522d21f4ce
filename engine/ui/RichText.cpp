/*
 * Splits marked-up text into spans of one look. ParseRichText walks the string, asks ReadTag at
 * each '<', and flushes the text gathered since the last tag before the new tag changes the
 * current colour or boldness. StripRichText runs the same parser and joins the spans, so both
 * agree on what counts as markup.
 */
#include "engine/ui/RichText.h"

#include <cctype>

namespace vorn {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

struct Tag {
    enum Kind { None, ColorOpen, ColorClose, BoldOpen, BoldClose } kind = None;
    Color color;
    size_t length = 0;
};

// Recognises a tag at markup[pos] (which is '<').
Tag ReadTag(std::string_view markup, size_t pos) {
    size_t end = markup.find('>', pos);
    // With no closing '>' the kind stays None, and the caller keeps the '<' as text.
    if (end == std::string_view::npos) return {};
    std::string_view body = markup.substr(pos + 1, end - pos - 1);
    Tag tag;
    // Counts both brackets, so an opening bold tag is 3 long and the caller can jump right past
    // it.
    tag.length = end - pos + 1;
    if (body == "b")
        tag.kind = Tag::BoldOpen;
    else if (body == "/b")
        tag.kind = Tag::BoldClose;
    else if (body == "/color")
        tag.kind = Tag::ColorClose;
    else if (body.substr(0, 6) == "color=") {
        std::string_view value = body.substr(6);
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
            value.back() == value.front())
            value = value.substr(1, value.size() - 2);
        // An unknown colour leaves the kind at None, so the whole tag stays visible.
        if (ParseColorName(value, tag.color)) tag.kind = Tag::ColorOpen;
    }
    if (tag.kind == Tag::None) return {};
    return tag;
}

}  // namespace

bool ParseColorName(std::string_view name, Color& out) {
    if (!name.empty() && name.front() == '#') {
        std::string_view hex = name.substr(1);
        if (hex.size() != 6 && hex.size() != 8) return false;
        // Alpha stays 1 when only six digits are given: "#ff8000" becomes 1, 128/255, 0, 1. A bad
        // digit returns before out is touched.
        float channels[4] = {1, 1, 1, 1};
        for (size_t i = 0; i < hex.size() / 2; ++i) {
            int hi = HexDigit(hex[2 * i]), lo = HexDigit(hex[2 * i + 1]);
            if (hi < 0 || lo < 0) return false;
            channels[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
        }
        out = {channels[0], channels[1], channels[2], channels[3]};
        return true;
    }
    struct Named {
        const char* name;
        Color color;
    };
    static const Named kNames[] = {
        {"white", {1, 1, 1, 1}},
        {"black", {0, 0, 0, 1}},
        {"red", {1, 0, 0, 1}},
        {"green", {0, 0.5f, 0, 1}},
        {"lime", {0, 1, 0, 1}},
        {"blue", {0, 0, 1, 1}},
        {"yellow", {1, 0.92f, 0.016f, 1}},
        {"orange", {1, 0.65f, 0, 1}},
        {"cyan", {0, 1, 1, 1}},
        {"magenta", {1, 0, 1, 1}},
        {"grey", {0.5f, 0.5f, 0.5f, 1}},
        {"gray", {0.5f, 0.5f, 0.5f, 1}},
        {"brown", {0.65f, 0.16f, 0.16f, 1}},
        {"purple", {0.5f, 0, 0.5f, 1}},
    };
    for (const Named& n : kNames)
        if (name == n.name) {
            out = n.color;
            return true;
        }
    return false;
}

std::vector<TextSpan> ParseRichText(std::string_view markup, Color baseColor, bool baseBold) {
    std::vector<TextSpan> spans;
    // A stack, so closing a nested colour brings back the one around it. The base colour at the
    // bottom is never popped, which keeps back() valid.
    std::vector<Color> colors{baseColor};
    int bold = baseBold ? 1 : 0;
    auto append = [&](std::string_view text) {
        if (text.empty()) return;
        Color c = colors.back();
        bool b = bold > 0;
        // An empty bold pair between two letters adds no text and restores the look, so both
        // letters end up in one span.
        if (spans.empty() || spans.back().color != c || spans.back().bold != b) spans.push_back({"", c, b});
        spans.back().text += text;
    };
    size_t start = 0;
    for (size_t pos = 0; pos < markup.size();) {
        if (markup[pos] != '<') {
            ++pos;
            continue;
        }
        Tag tag = ReadTag(markup, pos);
        if (tag.kind == Tag::None) {
            // Steps over the '<' alone and leaves start where it is, so the character is kept as
            // text and a real tag soon after a stray '<' is still found.
            ++pos;
            continue;
        }
        append(markup.substr(start, pos - start));
        switch (tag.kind) {
            case Tag::ColorOpen:
                colors.push_back(tag.color);
                break;
            case Tag::ColorClose:
                if (colors.size() > 1) colors.pop_back();
                break;
            case Tag::BoldOpen:
                ++bold;
                break;
            case Tag::BoldClose:
                // A surplus closing tag cannot go below the starting depth, so text that is bold
                // by default stays bold.
                if (bold > (baseBold ? 1 : 0)) --bold;
                break;
            case Tag::None:
                break;
        }
        pos += tag.length;
        start = pos;
    }
    append(markup.substr(start));
    return spans;
}

std::string StripRichText(std::string_view markup) {
    std::string out;
    for (const TextSpan& s : ParseRichText(markup, Color::White())) out += s.text;
    return out;
}

}  // namespace vorn
