#pragma once
// A step run in a child process whose address space is limited: whether it works within that much
// memory. A step that asks for more gets std::bad_alloc in the child, and the test process goes on.

#include <QString>

#include <functional>

namespace testfixture {

// True in a build whose sanitizers reserve more address space than any limit a test sets (the shadow
// memory of AddressSanitizer): such a build cannot run a step under a limit, and the test skips.
bool sanitizersReserveAddressSpace();

// Runs step in a forked child whose address space (RLIMIT_AS) is limited to `bytes`. "" when the step
// returned true; else what happened: "false", "std::bad_alloc", or how the child ended.
QString runUnderAddressLimit(qint64 bytes, const std::function<bool()>& step);

} // namespace testfixture
