// English-source word pass: rules over the English source before the word translation stage.
#pragma once

namespace ombrix {

struct Engine;

/// Runs the English-source rules for the current word.
void Apply_English_Source_Rules(Engine& e);

} // namespace ombrix
