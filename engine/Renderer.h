#pragma once

#include "engine/Backend.h"
#include "engine/Behaviour.h"
#include "engine/MaterialPropertyBlock.h"

#include <vector>

namespace Engine {

// Base of what the render seam draws: a sorting order (lower drawn first)
// and the renderer's material values, set through a property block.
class Renderer : public Behaviour {
public:
    Renderer();
    ~Renderer() override;

    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    // Copies the block's values over the renderer's (a value the block does
    // not name is kept); GetPropertyBlock copies them out.
    void SetPropertyBlock(const MaterialPropertyBlock& block);
    void GetPropertyBlock(MaterialPropertyBlock& block) const { block = material_; }
    // The renderer's own material values.
    MaterialPropertyBlock& Material() { return material_; }
    const MaterialPropertyBlock& Material() const { return material_; }

    // Fills the item and tells whether there is anything to draw.
    virtual bool Describe(WorldDraw& item) const = 0;

    // Every renderer in order of creation.
    static const std::vector<Renderer*>& All() { return List(); }

private:
    int sortingOrder_ = 0;
    MaterialPropertyBlock material_;
    static std::vector<Renderer*>& List();
};

} // namespace Engine
