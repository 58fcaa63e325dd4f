#pragma once

namespace Engine {

// Registers the UI classes with the class registry under their own names
// ("RectTransform", "Canvas", "CanvasScaler", "CanvasGroup", "Image", "Text",
// "Button", "Toggle", "ToggleGroup", "Slider", "InputField", "ScrollRect",
// "RectMask2D", "LayoutElement", "HorizontalLayoutGroup",
// "VerticalLayoutGroup", "GridLayoutGroup"; fields in engine/README.md).
// RegisterPresentationComponents calls it.
void RegisterUiComponents();

} // namespace Engine
