// Under AddressSanitizer, whose operator new ends the program where memory
// runs out, the dialog's memory tests need a refusal to be std::bad_alloc:
// the sanitizer reads its options here first, and its malloc then gives null
// above 16 MB, for Qt's allocations too, which the counting operator new of
// corvane::counted_allocations turns into std::bad_alloc. The 16 is kSanitizerCap.

#include "SanitizerCap.h"

extern "C" const char* __asan_default_options()
{
    return "allocator_may_return_null=1:max_allocation_size_mb=16";
}
