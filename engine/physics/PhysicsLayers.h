#pragma once
// Layer names and the collision matrix: which layers make contacts with which. A crowded lane
// would otherwise pair every zombie with every other. Content keeps the matrix in
// content/project/physics_layers.json; without one, every layer meets every layer.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace vorn {

using LayerMask = uint32_t;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};

class PhysicsLayers {
public:
    static constexpr int kCount = 32;

    PhysicsLayers();

    // -1 when no layer has that name.
    int IndexOf(std::string_view name) const;
    const std::string& Name(int layer) const;
    void SetName(int layer, std::string name);

    bool Meet(int a, int b) const { return (m_Masks[Clamp(a)] >> Clamp(b)) & 1u; }
    void SetMeet(int a, int b, bool meet);
    void SetAllMeet(bool meet);
    LayerMask MaskOf(int layer) const { return m_Masks[Clamp(layer)]; }

    // Replaces names and matrix with the file's. On a missing or malformed file the matrix is
    // left as it was and the logged message names the file and the entry; returns false then.
    bool LoadFile(const std::string& path);
    bool LoadJson(std::string_view text, const std::string& sourceName);
    // The same without logging: `error` says what is wrong.
    bool Parse(std::string_view text, std::string& error);

    // Layers outside 0..31 count as layer 0.
    static int Clamp(int layer) { return layer >= 0 && layer < kCount ? layer : 0; }
    static LayerMask Bit(int layer) { return LayerMask{1} << Clamp(layer); }

    // Grows with every change, so the world knows to filter its contacts again.
    uint64_t Version() const { return m_Version; }

private:
    std::array<std::string, kCount> m_Names;
    std::array<LayerMask, kCount> m_Masks{};
    uint64_t m_Version = 0;
};

}  // namespace vorn
