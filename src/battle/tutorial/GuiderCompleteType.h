#pragma once

// The kinds of a tutorial step's complete condition: the "CompleteType"
// column of c_guide_template.
enum class GuiderCompleteType {
    Touch = 1,
    Kill = 2,
    Duration = 3,
};
