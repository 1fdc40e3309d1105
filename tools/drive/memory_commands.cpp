/*
 * Measures the heap and lets a script limit its growth. memory-mark stores a figure that the later
 * commands subtract; until then the mark is zero and the whole heap counts as growth.
 */
#include <malloc.h>

#include "tools/drive/memory.h"
#include "tools/drive/script.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>
#define DRIVE_COUNTS_SANITIZER_HEAP 1
#endif
#endif

std::int64_t HeapBytesInUse() {
#ifdef DRIVE_COUNTS_SANITIZER_HEAP
    return static_cast<std::int64_t>(__sanitizer_get_current_allocated_bytes());
#else
    const struct mallinfo2 info = mallinfo2();
    // Large blocks that the allocator maps on their own are missing from uordblks, so hblkhd is
    // added.
    return static_cast<std::int64_t>(info.uordblks + info.hblkhd);
#endif
}

namespace {

constexpr std::int64_t kBytesPerKib = 1024;
std::int64_t markedBytes = 0;

std::int64_t PrintMemory(Driver& driver) {
    driver.Start();
    const std::int64_t bytes = HeapBytesInUse();
    std::printf("memory: %lld KiB in use, %+lld KiB since the mark\n", static_cast<long long>(bytes / kBytesPerKib),
                static_cast<long long>((bytes - markedBytes) / kBytesPerKib));
    std::fflush(stdout);
    return bytes;
}

const DriveCommand kMemory("memory", [](Driver& driver, const DriveArguments&) { PrintMemory(driver); });

const DriveCommand kMemoryMark("memory-mark", [](Driver& driver, const DriveArguments&) {
    // Cleared first, so the line printed here shows the whole heap as growth and not the change
    // since an older mark.
    markedBytes = 0;
    markedBytes = PrintMemory(driver);
});

const DriveCommand kExpectMemory("expect-memory-growth KIB", [](Driver& driver, const DriveArguments& arguments) {
    // The division drops fractions: growth of 2047 bytes counts as 1 KiB and passes a limit of 1.
    const std::int64_t growth = (PrintMemory(driver) - markedBytes) / kBytesPerKib;
    if (growth > ParseLong(arguments[0]))
        throw Error(Format("the heap has grown by {0} KiB since the mark, more than {1}", growth, arguments[0]));
});

}  // namespace
