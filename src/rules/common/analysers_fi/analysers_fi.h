// Finnish-to-English word analysers: unknown Finnish words, clock times, hyphenated words,
// abbreviations, word pairs, fixed phrases and the necessive construction.
#pragma once

namespace ombrix {

struct Engine;

/// Translates a Finnish word in `LookupKey` that holds a hyphen (number-led forms too). On
/// success the English stands in the next slot and `WordFound` > 0; otherwise `WordFound` is 0,
/// `TargetIndex` and `LookupKey` are as they came. Acts once per word and source position
/// (`LastSplitSourceIndex`, `LastHyphenWord`, shared with `Split_Finnish_Compound`).
void Translate_Finnish_Hyphen_Word(Engine& e);
/// Second chance for a Finnish word the plain look-up missed. A word it translates stands in the
/// next slot with `WordFound` > 0. With `WordFound` 0 it may hand the caller a new `LookupKey`
/// to look up (a two-word group, with `SourceIndex` on its second word).
void Analyse_Finnish_Word(Engine& e);
/// A short list of last-resort rules; `Result` = 1 when one of them wrote a translation.
void Apply_Finnish_Rescue_Rules(Engine& e, int& Result);
/// The necessive ("must") construction with a participle; `Fired` = 1 when it acted.
void Translate_Finnish_Necessive(Engine& e, int& Fired);
/// Expressions decided by the word with its neighbour; sets `Fired` = 1 when it wrote.
void Translate_Finnish_Word_Pair(Engine& e, int& Fired);
/// Abbreviations and numbers with colon case endings.
void Translate_Finnish_Abbreviation(Engine& e);
/// A few fixed phrases; sets `Fired` = 1 when it wrote.
void Translate_Finnish_Fixed_Phrase(Engine& e, int& Fired);
/// Clock times after "klo" or "kello".
void Translate_Finnish_Clock_Time(Engine& e);

/// Comparatives, superlatives, present participles and -ton forms of `LookupKey`; on
/// success a find as the look-up leaves one. `LookupKey` stays as it is.
void Analyse_Finnish_Comparative(Engine& e);
/// Present passives of `LookupKey` (-ttaan, -taan, -daan, -laan) as the English participle with
/// "is", "are" or "will be" held in `PendingWord` ("let's" at a sentence's start), and last a
/// noun with a possessive suffix; on success a find as the look-up leaves one.
void Analyse_Finnish_Passive(Engine& e);

} // namespace ombrix
