/*
 * Evaluates an arithmetic expression in one pass from left to right, computing values as it reads
 * and building no tree. Each precedence level has its own method: Sum asks Product for operands,
 * Product asks Unary, Unary ends in Primary, and Primary returns to Sum inside parentheses. They
 * share one read position, and an empty result from a deeper level is passed straight up, so a
 * failure ends the evaluation. Names are resolved through the caller's lookup at the moment they
 * are read.
 */
#include "engine/anim/source/Expression.h"

#include <cctype>
#include <cstdlib>

namespace vorn {

namespace {

class Parser {
public:
    Parser(std::string_view text, const NameLookup& lookup, std::string& error)
        : m_Text(text), m_Lookup(lookup), m_Error(error) {}

    std::optional<double> Run() {
        auto v = Sum();
        SkipSpace();
        // Sum stops at the first character it cannot use, so leftovers have to be caught here: "2
        // 3" yields 2 and then fails on '3'.
        if (v && m_Pos != m_Text.size())
            return Fail("unexpected '" + std::string(m_Text.substr(m_Pos, 1)) + "'");
        return v;
    }

private:
    std::optional<double> Fail(std::string message) {
        // An earlier message is kept, so the string has to be empty at the start;
        // EvaluateExpression clears it.
        if (m_Error.empty()) m_Error = std::move(message);
        return std::nullopt;
    }
    void SkipSpace() {
        while (m_Pos < m_Text.size() && std::isspace(static_cast<unsigned char>(m_Text[m_Pos]))) ++m_Pos;
    }
    bool Eat(char c) {
        SkipSpace();
        if (m_Pos < m_Text.size() && m_Text[m_Pos] == c) {
            ++m_Pos;
            return true;
        }
        return false;
    }
    std::optional<double> Sum() {
        auto v = Product();
        // Looping instead of recursing keeps the operators left-associative: "10 - 4 - 3" goes to
        // 6 and then 3, where recursion on the right would give 9.
        while (v) {
            if (Eat('+')) {
                auto r = Product();
                if (!r) return r;
                *v += *r;
            } else if (Eat('-')) {
                auto r = Product();
                if (!r) return r;
                *v -= *r;
            } else {
                break;
            }
        }
        return v;
    }
    std::optional<double> Product() {
        auto v = Unary();
        while (v) {
            if (Eat('*')) {
                auto r = Unary();
                if (!r) return r;
                *v *= *r;
            } else if (Eat('/')) {
                auto r = Unary();
                if (!r) return r;
                if (*r == 0) return Fail("division by zero");
                *v /= *r;
            } else {
                break;
            }
        }
        return v;
    }
    // Signs and parentheses recurse; a hostile source must not exhaust the stack.
    std::optional<double> Unary() {
        // An operand with n signs or parentheses around it enters here at depth n, so 63 of them
        // pass and the 64th fails.
        if (m_Depth >= kMaxExpressionNesting)
            return Fail("nested deeper than " + std::to_string(kMaxExpressionNesting) + " levels");
        // The destructor lowers the depth on every return path, so operands side by side, as in "a
        // + b + c", do not add up.
        struct Deeper {
            int& depth;
            explicit Deeper(int& d) : depth(++d) {}
            ~Deeper() { --depth; }
        } deeper(m_Depth);
        if (Eat('-')) {
            auto v = Unary();
            if (v) *v = -*v;
            return v;
        }
        if (Eat('+')) return Unary();
        return Primary();
    }
    std::optional<double> Primary() {
        SkipSpace();
        if (m_Pos >= m_Text.size()) return Fail("expression ends too early");
        if (Eat('(')) {
            auto v = Sum();
            if (v && !Eat(')')) return Fail("missing ')'");
            return v;
        }
        char c = m_Text[m_Pos];
        if (std::isdigit(static_cast<unsigned char>(c)) || c == '.') {
            // Copied because strtod needs a terminated string, which a view does not promise.
            // Digits and dots are taken greedily, so "1.2.3" is rejected as a whole. Exponents are
            // not read: in "1e5" the number is 1 and the 'e' is left over.
            std::string number;
            while (m_Pos < m_Text.size() &&
                   (std::isdigit(static_cast<unsigned char>(m_Text[m_Pos])) || m_Text[m_Pos] == '.'))
                number += m_Text[m_Pos++];
            char* end = nullptr;
            double v = std::strtod(number.c_str(), &end);
            if (!end || *end != '\0') return Fail("bad number '" + number + "'");
            return v;
        }
        if (std::isalpha(static_cast<unsigned char>(c)) || c == '_') {
            size_t start = m_Pos;
            while (m_Pos < m_Text.size() &&
                   (std::isalnum(static_cast<unsigned char>(m_Text[m_Pos])) || m_Text[m_Pos] == '_'))
                ++m_Pos;
            std::string_view name = m_Text.substr(start, m_Pos - start);
            // Calling an empty std::function throws, so without a lookup every name counts as
            // unknown.
            auto v = m_Lookup ? m_Lookup(name) : std::nullopt;
            if (!v) return Fail("unknown name '" + std::string(name) + "'");
            return v;
        }
        return Fail("unexpected '" + std::string(1, c) + "'");
    }

    std::string_view m_Text;
    const NameLookup& m_Lookup;
    std::string& m_Error;
    size_t m_Pos = 0;
    int m_Depth = 0;
};

}  // namespace

std::optional<double> EvaluateExpression(std::string_view text, const NameLookup& lookup,
                                         std::string& error) {
    error.clear();
    return Parser(text, lookup, error).Run();
}

}  // namespace vorn
