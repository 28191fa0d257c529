#pragma once
// The four errors that can end a calculation. Each carries its message exactly as the
// user sees it (before the error display adds its full stop).
#include <exception>
#include <string>
#include <string_view>
#include <utility>

namespace gibomer {

class CalcError : public std::exception {
public:
    explicit CalcError(std::string message) : message_(std::move(message)) {}
    // The whole message; a quoted field text may hold any byte, NUL included.
    const std::string& message() const noexcept { return message_; }
    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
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
