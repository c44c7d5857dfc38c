#pragma once

#include <cstdint>

namespace services::boleto {

// The kind of a JSON value of the boleto registration API.
enum class TJSONTipoCampo : std::uint8_t { tpString, tpNumeric, tpInteger, tpBoolean, tpDate, tpDateTime, tpMoney };

}
