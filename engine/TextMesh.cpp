/*
 * Copies the text and its look into the draw item, or returns false and leaves it untouched
 * without text.
 */
#include "engine/TextMesh.h"

namespace Engine {

bool TextMesh::Describe(WorldDraw& item) const
{
    if (text_.empty())
        return false;
    item.kind = WorldDraw::Kind::Text;
    item.text = text_;
    item.color = color_;
    item.fontSize = fontSize_;
    item.characterSize = characterSize_;
    item.material = Material();
    return true;
}

} // namespace Engine
