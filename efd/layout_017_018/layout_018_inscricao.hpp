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
#include <string_view>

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

// The fields of 0150 whose size the guide fixes and the master data may pass (the same in every
// guide version): CNPJ of exactly 14 digits, CPF of exactly 11, IE of at most 14 characters.
// The scratch-list key of the participants whose field did not fit (campoParaGravar).
inline constexpr int ChaveCampo0150 = 17;

struct Campo0150 {
    std::string_view nome;
    std::size_t tamanho;
    bool exato;
};
inline constexpr Campo0150 CampoCnpj{"CNPJ", 14, true};
inline constexpr Campo0150 CampoCpf{"CPF", 11, true};
inline constexpr Campo0150 CampoIe{"IE", 14, false};

// Whether `valor`, without its blanks, fits the field; an empty value always does.
bool cabeNoCampo(const Campo0150& campo, std::string_view valor);

// The value of the field to stage: `valor` when it fits, else empty, and the participant goes to
// the inconsistency report (key 17, CARACTER the field and the value, NUMERO the entity), so
// that the file holds no field the validator refuses and the staging no value its column
// cannot take.
std::string campoParaGravar(engine::RunContext& run, const Campo0150& campo, std::int64_t entidade,
                            std::string valor);

// The same over the run: the entity's registration as the candidates' query brought it along
// (`registro`), else read with Q_entidade; the library's check, key 7.
std::string inscricaoParaGravar(engine::RunContext& run, const Candidato& candidato, bool validar,
                                const std::optional<RegistroEntidade>& registro = std::nullopt);

}
