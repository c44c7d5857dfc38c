#pragma once

// Identifiers as a real ERP holds them, for the fixtures of every layout: a CNPJ or CPF from its
// first digits with its check digits, and the access key of a document from the state, month,
// issuer, model, series and number it stands for, with its check digit. Header-only.

#include <string>

namespace efdtest {

namespace identifiers {

// Modulo 11 over `digits`, the weights 2, 3, ... from the right, restarting after `maxWeight`;
// a rest below 2 gives 0.
inline int modulo11(const std::string& digits, int maxWeight)
{
    int sum = 0;
    int weight = 2;
    for (std::size_t i = digits.size(); i-- > 0;) {
        sum += (digits[i] - '0') * weight;
        weight = weight == maxWeight ? 2 : weight + 1;
    }
    const int rest = sum % 11;
    return rest < 2 ? 0 : 11 - rest;
}

inline std::string leftPadded(const std::string& text, std::size_t size)
{
    return text.size() >= size ? text.substr(text.size() - size) : std::string(size - text.size(), '0') + text;
}

}

// "112223330001" -> "11222333000181".
inline std::string cnpjWithDigits(std::string first12)
{
    first12 += char('0' + identifiers::modulo11(first12, 9));
    first12 += char('0' + identifiers::modulo11(first12, 9));
    return first12;
}

// "123456789" -> "12345678909".
inline std::string cpfWithDigits(std::string first9)
{
    first9 += char('0' + identifiers::modulo11(first9, 11));
    first9 += char('0' + identifiers::modulo11(first9, 11));
    return first9;
}

// The 44 digits of an access key: state (IBGE code), year and month (YYMM), the issuer's CNPJ
// (or CPF, padded to 14), model, series, number, the form of issue and a numeric code, the check
// digit last.
inline std::string accessKey(const std::string& state, const std::string& yearMonth, const std::string& issuer,
                             const std::string& model, const std::string& series, const std::string& number,
                             const std::string& issueForm = "1", const std::string& code = "12345678")
{
    std::string key = state + yearMonth + identifiers::leftPadded(issuer, 14) + model
                      + identifiers::leftPadded(series, 3) + identifiers::leftPadded(number, 9) + issueForm
                      + identifiers::leftPadded(code, 8);
    return key + char('0' + identifiers::modulo11(key, 9));
}

}
