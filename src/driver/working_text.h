// The working text of a run: `TextParts`(1), the whole marked text, read behind the closing marks
// that the tokenizer splits off its words (`SplitOffMarks`, the latest last). The text reads as
// those marks, the latest first, and then `TextParts`(1); the driver takes marks and blanks off
// its front. The marks are kept apart so that no sentence copies the whole text.
#pragma once

#include <string>
#include <string_view>

namespace ombrix {

struct Engine;

namespace working_text {

/// Sets the working text afresh, with no marks in front.
void Set(Engine& e, std::string text);
/// Puts a closing mark in front of the working text.
void PutMarkInFront(Engine& e, std::string_view mark);
/// The working text written out in one string, marks first (for tests and messages: it copies
/// the whole text).
std::string WrittenOut(const Engine& e);
/// The length of the working text, marks included.
size_t Length(const Engine& e);
bool StartsWith(const Engine& e, std::string_view prefix);
/// Removes the first `n` characters (marks first).
void DropFront(Engine& e, size_t n);
/// Removes blanks at both ends.
void Trim(Engine& e);
/// True when the working text holds nothing but blanks.
bool Blank(const Engine& e);
/// Appends `text` at the end.
void Append(Engine& e, std::string_view text);
/// The 1-based position of the first occurrence of `needle` at or after position `start`, 0 when
/// there is none; the same as InStr(start, text, needle) on the working text written out.
int Find(const Engine& e, int start, std::string_view needle);

} // namespace working_text

} // namespace ombrix
