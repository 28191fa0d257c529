// The checked arithmetic: which operation fails, with which error, and what stays silent.
#include "CalcErrors.h"
#include "support/core/ExpectedTexts.h"
#include "Extended.h"
#include "NumberText.h"

#include <gtest/gtest.h>

#include <cfloat>

namespace gibomer {
namespace {

using test::Comma;

long double Read(const char* text)
{
    return TextToNumber(text, Comma);
}

TEST(Arithmetic, DivisionByZeroAndZeroByZero)
{
    EXPECT_THROW(Extended(5) / 0, DivisionByZeroError);
    EXPECT_THROW(Extended(-5) / 0, DivisionByZeroError);
    EXPECT_THROW(Extended(5) / -0.0L, DivisionByZeroError);
    EXPECT_THROW(Extended(0) / 0, InvalidOperationError);
    EXPECT_THROW(Extended(-0.0L) / 0, InvalidOperationError);
}

TEST(Arithmetic, OverflowIsAnErrorUnderflowIsNot)
{
    EXPECT_THROW(Extended(Read("1E4000")) * Read("1E4000"), OverflowError);
    EXPECT_THROW(Extended(LDBL_MAX) + LDBL_MAX, OverflowError);
    EXPECT_THROW(Extended(-LDBL_MAX) - LDBL_MAX, OverflowError);
    EXPECT_THROW(Extended(LDBL_MAX) / 0.5L, OverflowError);
    EXPECT_EQ((Extended(Read("1E-4000")) * Read("1E-4000")).value(), 0.0L);
    EXPECT_GT((Extended(LDBL_MIN) / 4).value(), 0.0L); // a subnormal, silently
}

TEST(Arithmetic, MessagesAreExact)
{
    EXPECT_EQ(DivisionByZeroError().what(), test::DivisionByZeroMessage);
    EXPECT_EQ(InvalidOperationError().what(), test::InvalidOperationMessage);
    EXPECT_EQ(OverflowError().what(), test::OverflowMessage);
    EXPECT_EQ(ConversionError("").message(), test::ConversionMessage(""));
}

TEST(Arithmetic, EveryErrorSharesOneBase)
{
    EXPECT_THROW(throw ConversionError("x"), CalcError);
    EXPECT_THROW(throw DivisionByZeroError(), CalcError);
    EXPECT_THROW(throw InvalidOperationError(), CalcError);
    EXPECT_THROW(throw OverflowError(), CalcError);
}

TEST(Arithmetic, StoringIntoADoubleRoundsAndMayOverflow)
{
    EXPECT_THROW(StoreDouble(Read("1E400")), OverflowError);
    EXPECT_THROW(StoreDouble(-Read("1E400")), OverflowError);
    EXPECT_EQ(StoreDouble(Read("1E-400")), 0.0); // below the double range: silently zero
    EXPECT_EQ(StoreDouble(Read("0,1")), 0.1);    // rounded to the nearest double
    EXPECT_EQ(StoreDouble(DBL_MAX), DBL_MAX);
    // Just past DBL_MAX but still rounding down to it is no overflow.
    EXPECT_EQ(StoreDouble(static_cast<long double>(DBL_MAX) * (1 + 0x1p-55L)), DBL_MAX);
}

TEST(Arithmetic, EachOperationIsRoundedToExtended)
{
    // 0.1 + 0.2 in extended renders as 0,3; in double it would carry a trailing 4.
    const Extended sum = Extended(Read("0,1")) + Read("0,2");
    EXPECT_EQ(NumberToText(sum.value(), Comma), "0,3");
    EXPECT_NE(sum.value(), static_cast<long double>(0.1 + 0.2));
}

} // namespace
} // namespace gibomer
