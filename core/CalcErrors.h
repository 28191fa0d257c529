#pragma once
// The four errors that can end a calculation. Each carries its message exactly as the
// user sees it (before the error display adds its full stop).
#include <stdexcept>
#include <string>
#include <string_view>

namespace gibomer {

class CalcError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A field text that is not a number; the message quotes the text byte for byte.
class ConversionError : public CalcError {
public:
    explicit ConversionError(std::string_view text);
};

class DivisionByZeroError : public CalcError {
public:
    DivisionByZeroError();
};

class InvalidOperationError : public CalcError {
public:
    InvalidOperationError();
};

class OverflowError : public CalcError {
public:
    OverflowError();
};

} // namespace gibomer
