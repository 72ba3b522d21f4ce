#pragma once
// The shot a firer takes next: one of its random templates, drawn without repeats until each
// has come up, or its one template when it has no random ones.
#include <optional>
#include <vector>

#include "engine/scene/AssetRefs.h"
#include "game/rules/levels/PesudoRandomGenerator.h"

namespace vorn::game {

class TemplatePicker {
public:
    // Made again from the list (the firer's first frame).
    void Reset(const std::vector<TemplateRef>& randomTemplates) {
        m_Generator.reset();
        if (randomTemplates.empty()) return;
        std::vector<int> pool(randomTemplates.size());
        for (size_t i = 0; i < pool.size(); ++i) pool[i] = static_cast<int>(i);
        m_Generator.emplace(std::move(pool));
    }
    bool HasRandom() const { return m_Generator.has_value(); }
    Object* Next(const std::vector<TemplateRef>& randomTemplates, const TemplateRef& single) {
        if (m_Generator && !randomTemplates.empty()) {
            const size_t i = static_cast<size_t>(m_Generator->Get());
            if (i < randomTemplates.size()) return randomTemplates[i].Get();
        }
        return single.Get();
    }

private:
    std::optional<PesudoRandomGenerator<int>> m_Generator;
};

}  // namespace vorn::game
