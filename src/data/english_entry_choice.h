// The choice between the verb and the nominal entries of an English source word.
#pragma once

namespace ombrix {

struct Engine;

/// Runs on a dictionary line with several entries for one English word (`EntryList`). Answers
/// true when it fetched an entry (the look-up ends), false to hand over to the generic choice.
bool Choose_English_Entry(Engine& e);

} // namespace ombrix
