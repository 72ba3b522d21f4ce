/*
 * Walks SVG text once from left to right and records each start tag with its attributes, line and
 * nesting depth. Run jumps from one '<' to the next and passes comments, CDATA, declarations and
 * end tags to Skip, and start tags to StartTag. These share one position, line count and depth,
 * and the first failure ends the loop. ParseViewBox is separate and turns an attribute value into
 * four numbers.
 */
#include "engine/render/SvgScan.h"

#include <cctype>
#include <cstdlib>

namespace vorn {

// Matches the key exactly, prefix and case included, and takes the first if it is repeated. The
// pointer leads into this element's own storage, so it lasts only while the attributes stay
// unchanged.
const std::string* SvgElement::Attribute(std::string_view key) const {
    for (auto& [k, v] : attributes)
        if (k == key) return &v;
    return nullptr;
}

namespace {

// Holds a view of the text, which must outlive the scanner. Good for one run, since Run moves the
// result out.
class Scanner {
public:
    explicit Scanner(std::string_view text) : m_Text(text) {}

    SvgScan Run() {
        while (m_Pos < m_Text.size() && m_Result.error.empty()) {
            // Text between tags is passed over here, without being stored.
            size_t lt = m_Text.find('<', m_Pos);
            if (lt == std::string_view::npos) break;
            Advance(lt);
            // The longer openings are tested before "<!"; otherwise a comment such as "<!-- a > b
            // -->" would end at its first '>'.
            if (Starts("<!--")) {
                Skip("-->", "unterminated comment");
            } else if (Starts("<![CDATA[")) {
                Skip("]]>", "unterminated CDATA section");
            } else if (Starts("<?")) {
                Skip("?>", "unterminated processing instruction");
            } else if (Starts("<!")) {
                Skip(">", "unterminated declaration");
            } else if (Starts("</")) {
                Skip(">", "unterminated end tag");
                // End tags are not matched by name; they only lower the depth. The guard keeps a
                // stray one from taking it below 0.
                if (m_Depth > 0) --m_Depth;
            } else {
                StartTag();
            }
        }
        if (m_Result.error.empty() && m_Result.elements.empty()) Fail("no element found");
        return std::move(m_Result);
    }

private:
    bool Starts(std::string_view s) const { return m_Text.substr(m_Pos, s.size()) == s; }
    // Moves forward one character at a time to count newlines. Code that may cross a line break
    // must move through here, or later line numbers fall behind.
    void Advance(size_t to) {
        for (; m_Pos < to && m_Pos < m_Text.size(); ++m_Pos)
            if (m_Text[m_Pos] == '\n') ++m_Line;
    }
    void Fail(const std::string& message) {
        // Keeps the first error and its line.
        if (!m_Result.error.empty()) return;
        m_Result.error = message;
        m_Result.errorLine = m_Line;
    }
    void Skip(std::string_view terminator, const char* message) {
        size_t end = m_Text.find(terminator, m_Pos);
        if (end == std::string_view::npos) {
            // The position has not moved yet, so the error carries the line where the construct
            // opens, not the end of the text.
            Fail(message);
            return;
        }
        Advance(end + terminator.size());
    }
    static bool IsNameChar(char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == ':' || c == '-' || c == '_' || c == '.';
    }
    void SkipSpace() {
        while (m_Pos < m_Text.size() && std::isspace(static_cast<unsigned char>(m_Text[m_Pos])))
            Advance(m_Pos + 1);
    }
    // Moves the position directly, which is fine because no name character is a newline. Returns
    // an empty string when no name starts here, and callers treat that as malformed.
    std::string Name() {
        size_t start = m_Pos;
        while (m_Pos < m_Text.size() && IsNameChar(m_Text[m_Pos])) ++m_Pos;
        return std::string(m_Text.substr(start, m_Pos - start));
    }

    void StartTag() {
        SvgElement element;
        // Line and depth are taken before moving on, so a tag spread over several lines is
        // reported where it starts.
        element.line = m_Line;
        element.depth = m_Depth;
        Advance(m_Pos + 1);
        element.name = Name();
        if (element.name.empty()) {
            Fail("malformed tag");
            return;
        }
        for (;;) {
            SkipSpace();
            if (m_Pos >= m_Text.size()) {
                Fail("unterminated tag <" + element.name + ">");
                return;
            }
            if (Starts("/>")) {
                Advance(m_Pos + 2);
                // A self-closed element has no end tag to come, so the depth stays as it is.
                m_Result.elements.push_back(std::move(element));
                return;
            }
            if (m_Text[m_Pos] == '>') {
                Advance(m_Pos + 1);
                m_Result.elements.push_back(std::move(element));
                // Raised after the element is stored, so only what follows is deeper: in
                // "<svg><g/></svg>" svg gets 0 and g gets 1.
                ++m_Depth;
                return;
            }
            std::string key = Name();
            if (key.empty()) {
                Fail("malformed attribute in <" + element.name + ">");
                return;
            }
            SkipSpace();
            if (m_Pos >= m_Text.size() || m_Text[m_Pos] != '=') {
                Fail("attribute '" + key + "' in <" + element.name + "> has no value");
                return;
            }
            Advance(m_Pos + 1);
            SkipSpace();
            if (m_Pos >= m_Text.size() || (m_Text[m_Pos] != '"' && m_Text[m_Pos] != '\'')) {
                Fail("attribute '" + key + "' in <" + element.name + "> is not quoted");
                return;
            }
            char quote = m_Text[m_Pos];
            // Only the same kind of quote closes the value, so it may contain '>' or the other
            // quote. The text is stored raw, without decoding entities.
            size_t end = m_Text.find(quote, m_Pos + 1);
            if (end == std::string_view::npos) {
                Fail("unterminated attribute '" + key + "' in <" + element.name + ">");
                return;
            }
            std::string value(m_Text.substr(m_Pos + 1, end - m_Pos - 1));
            Advance(end + 1);
            element.attributes.emplace_back(std::move(key), std::move(value));
        }
    }

    std::string_view m_Text;
    size_t m_Pos = 0;
    int m_Line = 1;
    int m_Depth = 0;
    SvgScan m_Result;
};

}  // namespace

SvgScan ScanSvg(std::string_view text) {
    return Scanner(text).Run();
}

std::optional<SvgViewBox> ParseViewBox(std::string_view value) {
    float numbers[4];
    // strtof needs a terminated string, which a view does not promise.
    std::string copy(value);
    const char* p = copy.c_str();
    for (float& n : numbers) {
        while (*p == ' ' || *p == ',' || *p == '\t' || *p == '\n' || *p == '\r') ++p;
        char* end = nullptr;
        n = std::strtof(p, &end);
        // No number could be read, as in "0 0 64", where the fourth is absent.
        if (end == p) return std::nullopt;
        p = end;
    }
    while (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r') ++p;
    // Anything left over is refused, as is a zero or negative size: "0,0,64,32" passes, while "0 0
    // 64 32 5" and "0 0 0 32" do not.
    if (*p != '\0' || numbers[2] <= 0 || numbers[3] <= 0) return std::nullopt;
    return SvgViewBox{numbers[0], numbers[1], numbers[2], numbers[3]};
}

}  // namespace vorn
