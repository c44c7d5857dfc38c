#pragma once

// Query texts built of shared fragments: a line that reads `#include NAME` stands for the
// fragment NAME, which may name fragments in turn. A selection or a field form that several
// queries share is written once and each query says only how it differs. The line is not SQL,
// so a text read past this function fails at the server instead of running without its
// fragment.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace shell {

// The fragment of a name, or nothing when there is none.
using FragmentoSql = std::function<std::optional<std::string>(std::string_view nome)>;

// `texto` with every fragment line replaced by its fragment as `busca` finds it, fragments
// within fragments too; the fragment stands where its line stood, ending as the line did.
// Throws std::runtime_error, its message starting with `dono` ("EFD"), naming a fragment
// that is absent or that names itself through others, or a fragment line without a name.
std::string comFragmentos(std::string_view texto, const FragmentoSql& busca, std::string_view dono);

}
