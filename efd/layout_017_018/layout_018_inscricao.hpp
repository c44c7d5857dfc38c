#pragma once

// The state-registration check of the 0015 and 0150 staging: which registration of a
// participant goes to the file, and which participants go to the inconsistency report
// (key 7, CARACTER "I", NUMERO the entity).
//
//   - unchecked (staged as it is): a natural person, origin "FE", or the setting
//     validar_inscricao_estadual other than 1;
//   - invalid: the registration kept with the entity is staged; when that one is invalid too
//     the participant is reported;
//   - valid in PE: the entity's registration when it differs (reported when invalid);
//   - valid elsewhere: staged as it is.
// "ISENTO" is valid; the library is asked through shell::ValidaInscricaoEstadual (its errors
// end the run).

#include "efd/engine/run_context.hpp"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace efd::layout018 {

struct RegistroEntidade {
    std::string inscricao;  // digits, "ISENTO" blank
    std::string verificar;  // digits or "ISENTO"
    std::string uf;
};

struct Candidato {
    std::string inscricao;  // as staged when it stands: digits, blank for "ISENTO"
    std::string verificar;  // as the check reads it: digits or "ISENTO"
    std::string uf;
    std::int64_t entidade = 0;    // the participant entity (ID_ENTIDADE)
    std::string tipo;       // "J" legal person, "F" natural person
    std::string origem;     // document origin ("FE" a rural producer's entry)
};

using ConsultaEntidade = std::function<RegistroEntidade(std::int64_t entidade)>;
using Verifica = std::function<int(const std::string& inscricao, const std::string& uf)>;

// The registration to stage; records the participant in key 7 through `reporta`.
std::string inscricaoParaGravar(const Candidato& candidato, bool validar, const ConsultaEntidade& entidade,
                                const Verifica& verifica, const std::function<void(std::int64_t entidade)>& reporta);

// The same over the run: the entity's registration as the candidates' query brought it along
// (`registro`), else read with Q_entidade; the library's check, key 7.
std::string inscricaoParaGravar(engine::RunContext& run, const Candidato& candidato, bool validar,
                                const std::optional<RegistroEntidade>& registro = std::nullopt);

}
