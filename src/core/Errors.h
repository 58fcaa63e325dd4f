#pragma once

#include <stdexcept>
#include <string>

// The error kinds the game code raises. Arithmetic faults of the fixed-point
// types (division by zero, overflowing division) raise ArithmeticError
// instead of trapping; out-of-range arguments and missing keys use
// std::out_of_range, invalid operations std::logic_error.

class ArithmeticError : public std::domain_error {
public:
    explicit ArithmeticError(const std::string& what) : std::domain_error(what) {}
};

class NotImplementedError : public std::logic_error {
public:
    explicit NotImplementedError(const std::string& what) : std::logic_error(what) {}
};
