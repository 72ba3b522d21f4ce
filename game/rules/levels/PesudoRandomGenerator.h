#pragma once
// Draws the elements of a pool in random order without repeating one until every element has
// come up (bag order). The pool may grow while it is in use; a new element can come up in the
// current cycle.
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace vorn::game {

template <class T>
class PesudoRandomGenerator {
public:
    // Every user builds its picker from a non-empty pool.
    explicit PesudoRandomGenerator(std::vector<T> array, Random& random = Random::Game())
        : m_Array(std::move(array)), m_List(m_Array), m_Random(&random) {}

    // A new cycle starts when the current one is used up. An empty pool has nothing to give:
    // a default value, with an error.
    T Get() {
        if (m_Array.empty()) {
            Log::Error("random picker: drawing from an empty pool");
            return T{};
        }
        if (m_List.empty()) m_List = m_Array;
        size_t i = static_cast<size_t>(m_Random->Range(0, static_cast<int>(m_List.size())));
        T result = std::move(m_List[i]);
        m_List.erase(m_List.begin() + static_cast<std::ptrdiff_t>(i));
        return result;
    }

    void Add(T t) {
        m_Array.push_back(t);
        m_List.push_back(std::move(t));
    }

    // The pool's size, not what remains of the cycle.
    int count() const { return static_cast<int>(m_Array.size()); }

private:
    std::vector<T> m_Array;
    std::vector<T> m_List;
    Random* m_Random;
};

}  // namespace vorn::game
