// The yes/no question clitic -ko/-kö: a Finnish question verb turned into the English question
// order.
#pragma once

namespace ombrix {

struct Engine;

/// Translates the verb in `LookupKey` that carries the question clitic -ko/-kö ("tuleeko",
/// "ostitko"): the English auxiliary takes the verb's slot with the verb held back in `HeldVerb`
/// or `HeldPhrase`, or the auxiliary and its subject go before the verb in the slot or into
/// `PendingWord`. Success is `WordFound` > 0. On a miss `WordFound` is 0, `TargetIndex` is as on
/// entry and `LookupKey` is the word as it came, or the word less its clitic and person ending
/// when that stem is a conditional in -isi. A word group (a key with a blank) is left alone.
void Translate_Finnish_Question_Clitic(Engine& e);

} // namespace ombrix
