#pragma once
// A key of the string table (content/text/strings.json), declared once in code. Every declared
// key is listed for the content check, so a key the table lacks, or a text that does not show the
// values the code puts into it, is a content fault and not a surprise on screen.
#include <string_view>
#include <vector>

namespace vorn::game {

// What the table must hold for one key: a text that shows {0} … {arguments - 1}.
struct TextKeyUse {
    std::string_view id;
    int arguments = 0;
};

class TextKeyBase {
public:
    TextKeyBase(const TextKeyBase&) = delete;
    TextKeyBase& operator=(const TextKeyBase&) = delete;

    std::string_view Id() const { return m_Use.id; }
    // Every key declared in code, by id.
    static std::vector<TextKeyUse> Declared();

protected:
    TextKeyBase(std::string_view id, int arguments);

private:
    TextKeyUse m_Use;
};

// A key whose text takes `Arguments` values; the count is part of the type, so a call that
// passes another number of values does not compile.
template <int Arguments = 0>
class TextKey : public TextKeyBase {
public:
    explicit TextKey(std::string_view id) : TextKeyBase(id, Arguments) {}
};

}  // namespace vorn::game
