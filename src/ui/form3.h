// The help window.
#pragma once

namespace ombrix {

struct Engine;

namespace form3 {

/// Shows the help text of the current interface language.
void Form_Activate(Engine& e);

} // namespace form3

} // namespace ombrix
