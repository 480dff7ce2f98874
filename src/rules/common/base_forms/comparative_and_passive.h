// Finnish comparatives, participles and passive forms translated from the ending of the key.
#pragma once

namespace ombrix {

struct Engine;

/// Translates a comparative, superlative or participle in `LookupKey` (read, never changed):
/// success is `WordFound` > 0 with the English word at `TargetIndex`.
void Analyse_Finnish_Comparative(Engine& e);

/// Translates a Finnish passive form in `LookupKey` (-ttaan, -taan, -daan, -laan and their
/// front-vowel forms) into the English passive or first-person plural: success is
/// `WordFound` > 0; `PendingWord` and `Tense` stay as set, also when the caller rejects the hit.
void Analyse_Finnish_Passive(Engine& e);

} // namespace ombrix
