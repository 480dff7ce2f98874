// English word forms: -ing, past and participle, plural and third person of the last target word.
#pragma once

namespace ombrix {

struct Engine;

/// Turns the last written target word into its -ing form.
void Make_Ing_Form(Engine& e);
/// Turns the last written target word into its past form or participle (by `Tense`).
void Make_Past_Form(Engine& e);
/// Turns the last written target word into its plural or third-person form.
void Make_Plural_Form(Engine& e);

} // namespace ombrix
