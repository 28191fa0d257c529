#pragma once
// Whole numbers drawn from a fixed seed (a 64-bit linear congruential generator, its high
// bits), so that a test's random cases are the same on every run and every platform.
#include <cstdint>

namespace gibomer::test {

class SeededDraw {
public:
    explicit SeededDraw(std::uint64_t seed) : state_(seed) {}

    // From low to high, both included.
    int Between(int low, int high)
    {
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return low + static_cast<int>((state_ >> 33) % static_cast<std::uint64_t>(high - low + 1));
    }

private:
    std::uint64_t state_;
};

} // namespace gibomer::test
