#pragma once
// The six damage elements. Every per-element value (hit amounts, multipliers, resistances, the
// talents' element bonuses, panel lines) is an array indexed by this enumeration, in this order.
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>

namespace vorn::game {

enum class Element { Physical, Fire, Cold, Lightning, Poison, Magic };

inline constexpr size_t kElementCount = 6;
inline constexpr std::array<Element, kElementCount> kElements = {
    Element::Physical, Element::Fire, Element::Cold, Element::Lightning, Element::Poison, Element::Magic};

constexpr size_t Index(Element e) {
    return static_cast<size_t>(e);
}

// The designer field name of each element, in content and in saved records.
constexpr const char* ElementName(Element e) {
    constexpr std::array<const char*, kElementCount> names = {"physical",  "fire",   "cold",
                                                              "lightning", "poison", "magic"};
    return names[Index(e)];
}

// A set of elements, for the talents that step several at once.
class ElementSet {
public:
    constexpr ElementSet() = default;
    constexpr ElementSet(std::initializer_list<Element> elements) {
        for (Element e : elements) m_Bits |= Bit(e);
    }
    static constexpr ElementSet All() {
        return {Element::Physical,  Element::Fire,   Element::Cold,
                Element::Lightning, Element::Poison, Element::Magic};
    }
    constexpr bool Contains(Element e) const { return (m_Bits & Bit(e)) != 0; }
    constexpr bool Empty() const { return m_Bits == 0; }

private:
    static constexpr uint8_t Bit(Element e) { return static_cast<uint8_t>(1u << Index(e)); }
    uint8_t m_Bits = 0;
};

// One float per element.
using ElementArray = std::array<float, kElementCount>;

}  // namespace vorn::game
