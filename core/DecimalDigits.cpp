#include "DecimalDigits.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace gibomer {

namespace {

// A non-negative integer of any size, least significant 32-bit limb first.
class Natural {
public:
    explicit Natural(std::uint64_t value)
        : limbs_{static_cast<std::uint32_t>(value), static_cast<std::uint32_t>(value >> 32)}
    {
        Trim();
    }

    void MultiplyBy(std::uint32_t factor)
    {
        std::uint64_t carry = 0;
        for (std::uint32_t& limb : limbs_) {
            const std::uint64_t product = std::uint64_t{limb} * factor + carry;
            limb = static_cast<std::uint32_t>(product);
            carry = product >> 32;
        }
        if (carry != 0)
            limbs_.push_back(static_cast<std::uint32_t>(carry));
    }

    void MultiplyByPowerOfFive(int n)
    {
        constexpr std::uint32_t FiveToThe13 = 1220703125; // the largest power of 5 in a limb
        for (; n >= 13; n -= 13)
            MultiplyBy(FiveToThe13);
        std::uint32_t rest = 1;
        for (; n > 0; --n)
            rest *= 5;
        MultiplyBy(rest);
    }

    void ShiftLeft(int bits)
    {
        const auto whole = static_cast<std::size_t>(bits / 32);
        const int part = bits % 32;
        if (part != 0) {
            std::uint32_t carry = 0;
            for (std::uint32_t& limb : limbs_) {
                const std::uint32_t next = limb >> (32 - part);
                limb = (limb << part) | carry;
                carry = next;
            }
            if (carry != 0)
                limbs_.push_back(carry);
        }
        limbs_.insert(limbs_.begin(), whole, 0);
    }

    void HalveExactly()
    {
        std::uint32_t carry = 0;
        for (std::size_t i = limbs_.size(); i-- > 0;) {
            const std::uint32_t next = limbs_[i] << 31;
            limbs_[i] = (limbs_[i] >> 1) | carry;
            carry = next;
        }
        Trim();
    }

    // Requires *this ≥ other.
    void Subtract(const Natural& other)
    {
        std::uint64_t borrow = 0;
        for (std::size_t i = 0; i < limbs_.size(); ++i) {
            const std::uint64_t otherLimb = i < other.limbs_.size() ? other.limbs_[i] : 0;
            const std::uint64_t subtrahend = otherLimb + borrow;
            borrow = limbs_[i] < subtrahend ? 1 : 0;
            const std::uint64_t minuend = (borrow << 32) + limbs_[i];
            limbs_[i] = static_cast<std::uint32_t>(minuend - subtrahend);
        }
        Trim();
    }

    friend int Compare(const Natural& a, const Natural& b)
    {
        if (a.limbs_.size() != b.limbs_.size())
            return a.limbs_.size() < b.limbs_.size() ? -1 : 1;
        for (std::size_t i = a.limbs_.size(); i-- > 0;) {
            if (a.limbs_[i] != b.limbs_[i])
                return a.limbs_[i] < b.limbs_[i] ? -1 : 1;
        }
        return 0;
    }

private:
    void Trim()
    {
        while (!limbs_.empty() && limbs_.back() == 0)
            limbs_.pop_back();
    }

    std::vector<std::uint32_t> limbs_;
};

// How the scaled value compares with the nearest integers around it.
struct ScaledValue {
    std::uint64_t whole = 0; // the value rounded down
    int remainder = 0;       // the rest against one half: -1 below, 0 exactly, 1 above
};

// numerator ÷ denominator, whose quotient must be below 2^64; consumes the numerator.
ScaledValue Divide(Natural numerator, const Natural& denominator)
{
    ScaledValue out;
    Natural shifted = denominator;
    shifted.ShiftLeft(63);
    for (int bit = 63; bit >= 0; --bit) {
        if (Compare(numerator, shifted) >= 0) {
            numerator.Subtract(shifted);
            out.whole |= std::uint64_t{1} << bit;
        }
        shifted.HalveExactly();
    }
    numerator.ShiftLeft(1);
    out.remainder = Compare(numerator, denominator);
    return out;
}

// The x87 extended format: the 64-bit significand with its explicit integer bit, then the
// sign and the 15-bit biased exponent.
struct ExtendedBits {
    std::uint64_t significand = 0;
    int exponent = 0; // unbiased: the magnitude lies in [2^exponent, 2^(exponent+1))
};

ExtendedBits BitsOf(long double magnitude)
{
    unsigned char bytes[sizeof(long double)];
    std::memcpy(bytes, &magnitude, sizeof bytes);
    ExtendedBits out;
    std::memcpy(&out.significand, bytes, 8);
    const int signAndExponent = bytes[8] | (bytes[9] << 8);
    out.exponent = (signAndExponent & 0x7FFF) - 16383;
    return out;
}

constexpr std::uint64_t TenToThe17 = 100000000000000000ULL;
constexpr std::uint64_t TenToThe18 = 1000000000000000000ULL;

} // namespace

DecimalDigits EighteenDigits(long double magnitude)
{
    const ExtendedBits bits = BitsOf(magnitude);
    // The decimal exponent, first guessed from the binary one (log10 2 ≈ 0.30103) and then
    // corrected until the value × 10^(17 − k) has exactly 18 integer digits.
    int k = bits.exponent >= 0 ? bits.exponent * 30103 / 100000
                               : -((-bits.exponent * 30103 + 99999) / 100000);
    ScaledValue scaled;
    for (;;) {
        // magnitude × 10^t = significand × 2^(exponent − 63 + t) × 5^t, as a fraction of
        // two integers.
        const int t = 17 - k;
        const int twos = bits.exponent - 63 + t;
        Natural numerator(bits.significand);
        Natural denominator(1);
        if (t > 0)
            numerator.MultiplyByPowerOfFive(t);
        else
            denominator.MultiplyByPowerOfFive(-t);
        if (twos > 0)
            numerator.ShiftLeft(twos);
        else
            denominator.ShiftLeft(-twos);
        scaled = Divide(std::move(numerator), denominator);
        if (scaled.whole < TenToThe17)
            --k;
        else if (scaled.whole >= TenToThe18)
            ++k;
        else
            break;
    }
    std::uint64_t digits = scaled.whole;
    if (scaled.remainder > 0 || (scaled.remainder == 0 && digits % 2 == 1))
        ++digits;
    if (digits == TenToThe18) { // 99…9 rounded up into the next decade
        digits = TenToThe17;
        ++k;
    }
    return {std::to_string(digits), k};
}

} // namespace gibomer
