// How the program asks the C library to hand memory back.
#pragma once

namespace ombrix {

/// Large buffers (a text, a copy of it, a data file as read) get pages of their own, which go
/// back to the system as soon as the buffer is freed. The C library would otherwise raise that
/// size to the largest buffer freed so far, and every copy of a long text made after the first
/// would come from the program's own heap, where the pages stay after it is freed. Called once at
/// the start of a program.
void Return_Large_Buffers_To_System();

} // namespace ombrix
