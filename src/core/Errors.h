#pragma once

#include <stdexcept>
#include <string>
#include <typeinfo>

// The error kinds the game code raises. Arithmetic faults of the fixed-point
// types (division by zero, overflowing division) raise ArithmeticError
// instead of trapping; out-of-range arguments and missing keys use
// std::out_of_range, invalid operations std::logic_error, a wrong type where
// another is stored InvalidCastError.

class ArithmeticError : public std::domain_error {
public:
    explicit ArithmeticError(const std::string& what) : std::domain_error(what) {}
};

class NotImplementedError : public std::logic_error {
public:
    explicit NotImplementedError(const std::string& what) : std::logic_error(what) {}
};

// A value or listener of one type used where another type is stored (the
// event bus raises it for a listener of the wrong signature).
class InvalidCastError : public std::bad_cast {
public:
    explicit InvalidCastError(const std::string& what) : message_(what) {}
    const char* what() const noexcept override { return message_.what(); }

private:
    std::runtime_error message_; // holds the text; copies never throw
};
