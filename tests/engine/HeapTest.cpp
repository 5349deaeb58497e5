/*
 * Checks, through the plain C allocation calls, that blocks of 8 MiB and more lie in memory the
 * kernel may back with huge pages, while a small block does not, and that contents, zeroing and
 * alignment still hold. After each big allocation the test asks the kernel's own map of the
 * process. It skips itself where huge pages are switched off or the sanitizer replaces the heap.
 */
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/base/Content.h"
#include "support/GameTest.h"

namespace {

#if defined(__SANITIZE_ADDRESS__)
TEST(Heap, BigBlocksAskForHugePagesAndBehaveAsBefore) {
    GTEST_SKIP() << "the address sanitizer keeps the heap itself";
}
#else
// Whether the mapping that holds the address may be backed by huge pages, as /proc/self/smaps tells.
bool HugePagesMayBack(const void* address) {
    const auto wanted = reinterpret_cast<std::uintptr_t>(address);
    std::istringstream maps(engine::ReadFile("/proc/self/smaps").value_or(""));
    bool inside = false;
    for (std::string line; std::getline(maps, line);) {
        std::uintptr_t from = 0, to = 0;
        char dash = 0;
        // Only a header such as "7f00-7f80 rw-p" parses as two hexadecimal numbers with a dash
        // between. Field names can begin with hexadecimal letters too, so the dash is checked as
        // well.
        if (std::istringstream(line) >> std::hex >> from >> dash >> to && dash == '-') {
            inside = from <= wanted && wanted < to;
        } else if (inside && line.starts_with("THPeligible:")) {
            return line.find('1') != std::string::npos;
        }
    }
    return false;
}

TEST(Heap, BigBlocksAskForHugePagesAndBehaveAsBefore) {
    const std::string setting = engine::ReadFile("/sys/kernel/mm/transparent_hugepage/enabled").value_or("[never]");
    if (setting.find("[never]") != std::string::npos) GTEST_SKIP() << "this system has no huge pages";

    constexpr std::size_t kBig = std::size_t(8) << 20, kSmall = 4096;
    auto* big = static_cast<char*>(std::malloc(kBig));
    auto* small = static_cast<char*>(std::malloc(kSmall));
    ASSERT_TRUE(big && small);
    EXPECT_TRUE(HugePagesMayBack(big + kBig / 2));
    EXPECT_FALSE(HugePagesMayBack(small));

    std::memset(big, 7, kBig);
    // Growing may move the block, so the old pointer is overwritten and the last old byte is read
    // back.
    big = static_cast<char*>(std::realloc(big, 2 * kBig));
    ASSERT_TRUE(big);
    EXPECT_EQ(big[kBig - 1], 7);
    EXPECT_TRUE(HugePagesMayBack(big + kBig));

    auto* zeroed = static_cast<char*>(std::calloc(kBig, 1));
    ASSERT_TRUE(zeroed);
    EXPECT_EQ(zeroed[kBig / 2], 0);
    EXPECT_TRUE(HugePagesMayBack(zeroed + kBig / 2));

    void* aligned = nullptr;
    ASSERT_EQ(posix_memalign(&aligned, 4096, kBig), 0);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(aligned) % 4096, 0u);
    EXPECT_TRUE(HugePagesMayBack(static_cast<char*>(aligned) + kBig / 2));
    // An alignment of 3 is not a power of two. The pointer must keep its earlier block, which is
    // freed below.
    EXPECT_EQ(posix_memalign(&aligned, 3, 16), EINVAL);

    std::free(big), std::free(small), std::free(zeroed), std::free(aligned);
}
#endif

}  // namespace
