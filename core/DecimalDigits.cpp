#include "DecimalDigits.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

namespace gibomer {

namespace {

// 128-bit unsigned integers, which GCC and Clang provide on x86-64.
__extension__ typedef unsigned __int128 Wide;

// A non-negative integer of any size, least significant 32-bit limb first.
class Natural {
public:
    explicit Natural(std::uint64_t value)
        : limbs_{static_cast<std::uint32_t>(value), static_cast<std::uint32_t>(value >> 32)}
    {
        Trim();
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

    void MultiplyBy(std::uint64_t factor)
    {
        Wide carry = 0;
        for (std::uint32_t& limb : limbs_) {
            const Wide product = Wide{limb} * factor + carry;
            limb = static_cast<std::uint32_t>(product);
            carry = product >> 32;
        }
        for (; carry != 0; carry >>= 32)
            limbs_.push_back(static_cast<std::uint32_t>(carry));
        Trim();
    }

    Natural ShiftedRight(int bits) const
    {
        Natural out(0);
        const auto whole = static_cast<std::size_t>(bits / 32);
        const int part = bits % 32;
        for (std::size_t i = whole; i < limbs_.size(); ++i) {
            std::uint64_t pair = limbs_[i];
            if (i + 1 < limbs_.size())
                pair |= std::uint64_t{limbs_[i + 1]} << 32;
            out.limbs_.push_back(static_cast<std::uint32_t>(pair >> part));
        }
        out.Trim();
        return out;
    }

    // The lowest 128 bits.
    Wide Low128() const
    {
        Wide out = 0;
        for (std::size_t i = std::min<std::size_t>(limbs_.size(), 4); i-- > 0;)
            out = (out << 32) | limbs_[i];
        return out;
    }

    int BitLength() const
    {
        if (limbs_.empty())
            return 0;
        return static_cast<int>(32 * (limbs_.size() - 1) + std::bit_width(limbs_.back()));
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

// 5^n, for n up to the largest decimal scaling a normal extended value needs (below 4960).
// Worked out once: the powers 5^(13·j) are kept, and 5^n is one of them times 5^(n mod 13).
Natural PowerOfFive(int n)
{
    constexpr std::uint32_t FiveToThe13 = 1220703125; // the largest power of 5 in a limb
    constexpr int Largest = 4960;
    static const std::vector<Natural> steps = [] {
        std::vector<Natural> out;
        Natural power(1);
        for (int e = 0; e <= Largest; e += 13) {
            out.push_back(power);
            power.MultiplyBy(FiveToThe13);
        }
        return out;
    }();
    Natural out = steps.at(static_cast<std::size_t>(n / 13));
    std::uint32_t rest = 1;
    for (int i = n % 13; i > 0; --i)
        rest *= 5;
    out.MultiplyBy(rest);
    return out;
}

// The corrections below converge in a few steps when the integer arithmetic is right; one
// that does not is a fault in it, and is stopped with a message rather than left to loop.
constexpr int MostCorrections = 8;

[[noreturn]] void CorrectionFailed(const char* what)
{
    throw std::logic_error(std::string("decimal digits: ") + what +
                           " did not settle within the expected steps; the big-integer arithmetic is wrong");
}

// How the scaled value compares with the nearest integers around it.
struct ScaledValue {
    std::uint64_t whole = 0; // the value rounded down
    int remainder = 0;       // the rest against one half: -1 below, 0 exactly, 1 above
};

// numerator ÷ denominator, whose quotient must be below 2^64. The quotient is first
// estimated from the leading 128 bits of the numerator and the leading 64 of the
// denominator, which puts it within a few units, and then corrected exactly.
ScaledValue Divide(const Natural& numerator, const Natural& denominator)
{
    const int shift = std::max(denominator.BitLength() - 64, 0);
    const Wide leadingNumerator = numerator.ShiftedRight(shift).Low128();
    const Wide leadingDenominator = denominator.ShiftedRight(shift).Low128();
    const Wide estimate = leadingNumerator / leadingDenominator;
    auto q = static_cast<std::uint64_t>(std::min<Wide>(estimate, ~std::uint64_t{0}));

    Natural product = denominator;
    product.MultiplyBy(q);
    for (int step = 0; Compare(product, numerator) > 0; ++step) {
        if (step == MostCorrections)
            CorrectionFailed("the quotient's correction downwards");
        product.Subtract(denominator);
        --q;
    }
    Natural rest = numerator;
    rest.Subtract(product);
    for (int step = 0; Compare(rest, denominator) >= 0; ++step) {
        if (step == MostCorrections)
            CorrectionFailed("the quotient's correction upwards");
        rest.Subtract(denominator);
        ++q;
    }
    rest.ShiftLeft(1);
    return {q, Compare(rest, denominator)};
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
    int k = bits.exponent >= 0 ? bits.exponent * 30103 / 100000 : -((-bits.exponent * 30103 + 99999) / 100000);
    ScaledValue scaled;
    for (int step = 0;; ++step) {
        if (step == MostCorrections)
            CorrectionFailed("the decimal exponent");
        // magnitude × 10^t = significand × 2^(exponent − 63 + t) × 5^t, as a fraction of
        // two integers.
        const int t = 17 - k;
        const int twos = bits.exponent - 63 + t;
        Natural numerator = PowerOfFive(t > 0 ? t : 0);
        numerator.MultiplyBy(bits.significand);
        Natural denominator = PowerOfFive(t < 0 ? -t : 0);
        if (twos > 0)
            numerator.ShiftLeft(twos);
        else
            denominator.ShiftLeft(-twos);
        scaled = Divide(numerator, denominator);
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
