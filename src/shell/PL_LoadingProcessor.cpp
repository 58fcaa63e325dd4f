/*
 * Gives a step its defaults: hooks that do nothing and a Load that finishes at once.
 */
#include "shell/PL_LoadingProcessor.h"

#include <algorithm>

namespace ProgressLoading {

void PL_LoadingProcessor::Prepare(const std::string&) {}
void PL_LoadingProcessor::Prepare(const std::string&, int) {}
float PL_LoadingProcessor::Load() { return 1.0f; }
void PL_LoadingProcessor::Begin() {}
void PL_LoadingProcessor::End() {}
bool PL_LoadingProcessor::Failed() const { return false; }

// 1.2 becomes 1 and -0.1 becomes 0.
float PL_LoadingProcessor::Progress(float p) { return std::clamp(p, 0.0f, 1.0f); }

} // namespace ProgressLoading
