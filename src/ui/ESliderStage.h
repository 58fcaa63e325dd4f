#pragma once

// How many stage bars a stage slider lays out.
enum class ESliderStage { Single = 1, Double = 2, Trible = 3 };
