#pragma once

#include <stdexcept>

// An optional number for the amounts and rates of the UBL document model.
namespace morvant::foundation {

class NullableError : public std::logic_error {
  public:
    NullableError() : std::logic_error("Invalid operation, Nullable type has no value") {}
};

template <typename T>
class Nullable {
  public:
    // Absent.
    Nullable() = default;
    // Present, holding Value.
    Nullable(const T& Value) : FValue(Value), FHasValue(true) {}

    static Nullable Create(const T& Value) { return Nullable(Value); }

    bool HasValue() const { return FHasValue; }

    // Throws NullableError when absent.
    const T& Value() const {
        if (!FHasValue) {
            throw NullableError();
        }
        return FValue;
    }

    operator T() const { return Value(); }

    // Equal when both are present with equal values, or both absent.
    friend bool operator==(const Nullable& A, const Nullable& B) {
        if (A.FHasValue && B.FHasValue) {
            return A.FValue == B.FValue;
        }
        return A.FHasValue == B.FHasValue;
    }

  private:
    T FValue{};
    bool FHasValue = false;
};

}  // namespace morvant::foundation
