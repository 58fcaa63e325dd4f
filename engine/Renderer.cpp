/*
 * Keeps a shared list of renderers that the constructor appends to and the destructor erases from,
 * and writes a property block's floats and colours into the renderer's own material.
 */
#include "engine/Renderer.h"

#include <algorithm>

namespace Engine {

std::vector<Renderer*>& Renderer::List()
{
    static std::vector<Renderer*> renderers;
    return renderers;
}

Renderer::Renderer() { List().push_back(this); }

Renderer::~Renderer() { std::erase(List(), this); }

void Renderer::SetPropertyBlock(const MaterialPropertyBlock& block)
{
    for (const auto& [name, value] : block.Floats())
        material_.SetFloat(name, value);
    for (const auto& [name, value] : block.Colors())
        material_.SetColor(name, value);
}

} // namespace Engine
